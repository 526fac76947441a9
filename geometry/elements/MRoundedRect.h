// MRoundedRect: the figure form of a box with rounded corners, a Bezier
// figure whose curve is the rounded rectangle. Only the curve's points are
// stored, not the box's measures.
#pragma once

#include "geometry/shapes/MBezierFigure.h"

class MRoundedRect : public MBezierFigure
{
    DV_DECLARE_SERIAL(MRoundedRect)

public:
    explicit MRoundedRect(CString name = CString());
    // The box from (0, 0) to (width, height); the height comes first.
    MRoundedRect(double height, double width, double radius, CString name);
    MRoundedRect(double left, double right, double top, double bottom, double radius, CString name);
    MRoundedRect(MRoundedRect const& other);
    MRoundedRect& operator=(MRoundedRect const& other);
    ~MRoundedRect() override;

    void Serialize(CArchive& ar) override;
};
