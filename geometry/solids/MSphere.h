// MSphere: a sphere drawn flat at the origin as its outline and a dashed
// equator ring tilted by the view angle, with radius and diameter marks.
#pragma once

#include "geometry/shapes/MShape.h"

class MLineSegment;
class MSimpleEllipse;

class MSphere : public MShape
{
    DV_DECLARE_SERIAL(MSphere)

public:
    explicit MSphere(CString name = CString());
    // A view angle of 0 draws a random whole one from 50 to 80.
    MSphere(double radius, double viewAngle, CString name);
    MSphere(MSphere const& other);
    MSphere& operator=(MSphere const& other);
    ~MSphere() override;

    double getRadius() const { return m_radius; }
    double getViewAngle() const { return m_viewAngle; }

    // Marked segments added to the sphere; an empty name takes the shape's
    // name + " Radius" / " Diameter".
    MLineSegment* addRadius(CString name);
    MLineSegment* addDiameter(CString name);
    // A new point at the ring's centre that the caller owns.
    MPointElement* markCenter(CString name);
    // The label on the segment when it fits inside the ring, else carried
    // out by a curved arrow.
    MLabel* drawAndLabelRadius(MLabel label);
    MLabel* drawAndLabelDiameter(MLabel label);

    void Serialize(CArchive& ar) override;

private:
    MSimpleEllipse* ring() const;

    double m_radius = 0;
    double m_viewAngle = 0;
};
