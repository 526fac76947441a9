// MPolygonPrismEx: the prism over a regular polygon of a number of sides
// and a side length, with its height: labels of a base edge and the
// height, the base's apothem, and a net of n rectangles with a polygon on
// either side.
#pragma once

#include "geometry/elements/MLabel.h"
#include "geometry/solids/MPrismEx.h"

class MPolygonPrismEx : public MPrismEx
{
    DV_DECLARE_SERIAL(MPolygonPrismEx)

public:
    explicit MPolygonPrismEx(CString name = CString());
    MPolygonPrismEx(int sides, double sideLength, double height, CString name);
    MPolygonPrismEx(MPolygonPrismEx const& other);
    MPolygonPrismEx& operator=(MPolygonPrismEx const& other);
    ~MPolygonPrismEx() override;

    void initObject();
    int getSides() const { return m_sides; }
    double getSideLength() const { return m_sideLength; }
    double getPrismHeight() const { return m_prismHeight; }

    // On base side 1, outside; on lateral edge 2. The base edge, the
    // apothem and the net need 3 to 100 sides, else they give null.
    MLabel* labelBaseEdge(MLabel const& label);
    MLabel* labelHeight(MLabel const& label);
    // The apothem to the middle of side n with its bracket and centre dot,
    // labelled at the end of a curved arrow.
    MLabel* drawAndLabelApothem(MLabel const& label);

    // Layout 0: both polygons beside one random rectangle; 1: each beside
    // its own; 2: both beside the middle one. Null above 2. The caller owns
    // the net and the outline (faces only) when asked for.
    MShape* drawNet(MLabel baseEdge, MLabel height, MLabel apothem, int layout, MShape** outline);

    void Serialize(CArchive& ar) override;

private:
    void createShape();

    int m_sides = 0;
    double m_sideLength = 0;
    double m_prismHeight = 0;
};
