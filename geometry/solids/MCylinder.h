// MCylinder: an upright circular cylinder. Base and top circles are seen at
// a view angle as ellipses, the top raised by the height; two vertical side
// lines, mirror images in the y axis, join them where lines from far below
// touch the base.
#pragma once

#include "geometry/shapes/MShape.h"

class MLineSegment;
class MSimpleEllipse;

class MCylinder : public MShape
{
    DV_DECLARE_SERIAL(MCylinder)

public:
    explicit MCylinder(CString name = CString());
    // A view angle of 0 draws a random whole one from 50 to 80.
    MCylinder(double height, double radius, double viewAngle, CString name);
    MCylinder(MCylinder const& other);
    MCylinder& operator=(MCylinder const& other);
    ~MCylinder() override;

    double getHeight() const { return m_height; }
    double getRadius() const { return m_radius; }
    double getViewAngle() const { return m_viewAngle; }

    // Marked segments added to the cylinder; an empty name takes the
    // shape's name + " Radius" / " Diameter".
    MLineSegment* addRadius(CString name);
    MLineSegment* addDiameter(CString name);
    // On the right side line (onRight non-zero) or the left, outside at its
    // middle, named after the shape + " Height Label".
    MLabel* labelHeight(MLabel const& label, int onRight, double extra, int mode);
    // The top's lowest point less than 80 units above the base's highest:
    // the ellipses crowd or overlap.
    bool hasAwkwardShape() const;
    // The label on the segment when it fits inside the base, else carried
    // out by a curved arrow.
    MLabel* drawAndLabelRadius(MLabel label);
    MLabel* drawAndLabelDiameter(MLabel label);
    // A new net the caller owns: a rectangle with a circle on either side
    // (layout 1: each at a random height along it). With both radius and
    // diameter labels only the radius is shown. Null above layout 1.
    MShape* drawNet(MLabel radius, MLabel diameter, MLabel height, int layout, MShape** outline);

    void Serialize(CArchive& ar) override;

private:
    MSimpleEllipse* ellipse(int index) const;

    double m_height = 0;
    double m_radius = 0;
    double m_viewAngle = 0;
};
