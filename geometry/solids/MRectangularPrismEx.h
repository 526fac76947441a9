// MRectangularPrismEx: a box from its length (base sides 1 and 3), width
// (base sides 2 and 4) and height, with labels and a net of six rectangles.
#pragma once

#include "geometry/elements/MLabel.h"
#include "geometry/solids/MPrismEx.h"

class MRectangularPrismEx : public MPrismEx
{
    DV_DECLARE_SERIAL(MRectangularPrismEx)

public:
    explicit MRectangularPrismEx(CString name = CString());
    MRectangularPrismEx(double length, double width, double height, CString name);
    // A fixed view for slicing; the flag is not used.
    MRectangularPrismEx(double length, double width, double height, bool, CString name);
    MRectangularPrismEx(MRectangularPrismEx const& other);
    MRectangularPrismEx& operator=(MRectangularPrismEx const& other);
    ~MRectangularPrismEx() override;

    void initObject();
    double getLength() const { return m_length; }
    double getWidth() const { return m_width; }
    double getPrismHeight() const { return m_prismHeight; }

    MLabel* labelLength(MLabel const& label);
    MLabel* labelWidth(MLabel const& label);
    // On lateral edge 2 or 4, picked from the base's area alone.
    MLabel* labelHeight(MLabel const& label);
    int getHeightEdgeNumber() const;

    // Layout 0: both end faces beside the third lateral face; 1: each beside
    // a random lateral face. Null above 1. The caller owns the net and the
    // outline (faces only) when asked for.
    MShape* drawNet(MLabel length, MLabel width, MLabel height, int layout, MShape** outline);

    void Serialize(CArchive& ar) override;

private:
    void createTurned(double turn, double viewAngle);

    double m_length = 0;
    double m_width = 0;
    double m_prismHeight = 0;
};
