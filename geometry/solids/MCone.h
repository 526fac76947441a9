// MCone: an upright circular cone. The base circle is seen at a view angle
// as an ellipse; two side lines run from the points where lines from the
// apex touch the base up to the apex, mirror images in the y axis.
#pragma once

#include "geometry/shapes/MShape.h"

class MLineSegment;
class MSimpleEllipse;

class MCone : public MShape
{
    DV_DECLARE_SERIAL(MCone)

public:
    explicit MCone(CString name = CString());
    // A view angle of 0 draws a random whole one from 50 to 80.
    MCone(double height, double radius, double viewAngle, CString name);
    MCone(MCone const& other);
    MCone& operator=(MCone const& other);
    ~MCone() override;

    double getHeight() const { return m_height; }
    double getRadius() const { return m_radius; }
    double getViewAngle() const { return m_viewAngle; }

    // The apex and the centre of the base; (0, 0) without the element.
    MPoint getTop() const;
    MPoint getFoot() const;
    // Marked segments added to the cone; an empty name takes the shape's
    // name + " Altitude" / " Radius" / " Diameter".
    MLineSegment* addAltitude(int withBracket, CString name, double bracketSize);
    MLineSegment* addRadius(CString name);
    MLineSegment* addDiameter(CString name);
    // Whether the apex falls inside the base's extents.
    bool topIsVisible();

    MLabel* labelSlantHeight(MLabel const& label);
    // The altitude with its bracket, labelled at the end of a curved arrow.
    MLabel* drawAndLabelAltitude(MLabel const& label);
    // The label on the segment when it fits inside the base, else carried
    // out by a curved arrow.
    MLabel* drawAndLabelRadius(MLabel label);
    MLabel* drawAndLabelDiameter(MLabel label);
    // A new net the caller owns: a sector with the slant height as radius
    // and a circle of the base touching its arc (layout 1: at a random
    // point of it). With both radius and diameter labels only the radius is
    // shown. outline, when given, receives the unlabelled faces.
    MShape* drawNet(MLabel radius, MLabel diameter, MLabel slantHeight, int layout,
                    MShape** outline);

    void Serialize(CArchive& ar) override;

private:
    MSimpleEllipse* base() const;

    double m_height = 0;
    double m_radius = 0;
    double m_viewAngle = 0;
};
