// MPolygonPyramidEx: the pyramid over a regular polygon of a number of
// sides and a side length, with its height, drawn in a random readable
// view, possibly mirrored. It labels a base edge, its height, slant height
// and apothem, and draws a net with the base in the middle or the faces
// fanned around the apex.
#pragma once

#include "geometry/elements/MLabel.h"
#include "geometry/solids/MPyramidEx.h"

class MPolygonPyramidEx : public MPyramidEx
{
    DV_DECLARE_SERIAL(MPolygonPyramidEx)

public:
    explicit MPolygonPyramidEx(CString name = CString());
    MPolygonPyramidEx(int sides, double sideLength, double height, CString name);
    MPolygonPyramidEx(MPolygonPyramidEx const& other);
    MPolygonPyramidEx& operator=(MPolygonPyramidEx const& other);
    ~MPolygonPyramidEx() override;

    void initObject();
    int getSides() const { return m_sides; }
    double getSideLength() const { return m_sideLength; }
    double getPyramidHeight() const { return m_pyramidHeight; }
    int getMirrored() const { return m_mirrored; }

    // Base side sides - 1, outside, without a line. The base edge, the
    // apothem and the net need 3 to 100 sides, else they give null.
    MLabel* labelBaseEdge(MLabel const& label);
    // Dashed red marks with a bracket, labelled at the end of a red curved
    // arrow: the height from the apex to the base's centre, the slant
    // height to the middle of side 1, the apothem to the middle of side n.
    MLabel* drawAndLabelHeight(MLabel const& label);
    MLabel* drawAndLabelSlantHeight(MLabel const& label);
    MLabel* drawAndLabelApothem(MLabel const& label);

    // Labels: a base side, the apothem, the slant height. Layout 0: the
    // base with a triangle on each side; 1: the faces fanned around the
    // apex, the base on a random one. Null from 2 on; a negative code gives
    // a net that only carries its description.
    MShape* drawNet(MLabel baseEdge, MLabel apothem, MLabel slantHeight, int layout,
                    MShape** outline);

    void Serialize(CArchive& ar) override;

private:
    int m_sides = 0;
    double m_sideLength = 0;
    double m_pyramidHeight = 0;
    int m_mirrored = 0;
};
