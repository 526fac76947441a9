// MSpiral: a Bezier figure whose curve winds about the origin from a start
// angle and radius to an end angle and radius, the radius growing evenly
// with the angle swept; one cubic piece per quarter turn and one for the
// rest. Equal radii give a circular arc. Angles are in degrees,
// counter-clockwise from the x axis.
#pragma once

#include "geometry/shapes/MBezierFigure.h"

class MSpiral : public MBezierFigure
{
    DV_DECLARE_SERIAL(MSpiral)

public:
    explicit MSpiral(CString name = CString());
    MSpiral(double startAngle, double endAngle, double startRadius, double endRadius, CString name);
    // growth is the radius gained per degree; the tag only picks this form.
    MSpiral(double startAngle, double endAngle, double startRadius, double growth, int tag, CString name);
    MSpiral(MSpiral const& other);
    MSpiral& operator=(MSpiral const& other);
    ~MSpiral() override;

    // Replaces the curve; other children stay. A negative radius or no sweep
    // leaves the curve as it was.
    void createSpiral(double startAngle, double endAngle, double startRadius, double endRadius);
    void createSpiral(double startAngle, double endAngle, double startRadius, double growth, int tag);

    void Serialize(CArchive& ar) override;
};

// radius × (cos angle, sin angle), the angle in degrees.
MPoint getSpiralPoint(double radius, double angle);
// The direction of travel at the angle (degrees) on a spiral gaining
// growthPerRadian of radius per radian, turning clockwise when the flag is
// set.
MVector getSpiralTangent(double growthPerRadian, double radius, double angle, int clockwise);
