// The general quadrilateral, built from the bottom side (side 4), the left
// side (side 1) and the angles at V1, V2 and V4; the angle at V3 is what is
// left of 360. Angles outside the open range 0 to 180 leave it empty.
#pragma once

#include "geometry/shapes/MPolygon.h"

class MQuadrilateral : public MPolygon
{
    DV_DECLARE_SERIAL(MQuadrilateral)

public:
    explicit MQuadrilateral(CString name = CString());
    MQuadrilateral(double bottom, double left, double angle1, double angle2, double angle4,
                   CString name);
    MQuadrilateral(MQuadrilateral const& other);

    // Two neighbouring angles nearly supplementary (a nearly parallel pair
    // of sides) or two neighbouring sides nearly equal: it looks like a
    // trapezoid or a kite.
    bool looksLikeOtherQuadrilateral(double percent);

    void Serialize(CArchive& ar) override;
};
