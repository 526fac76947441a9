// MAngle: one angle of a figure, given by a point on its first ray, its
// vertex and a point on its second ray, with a flag for the reflex side.
// A plain value: copied freely, never archived.
#pragma once

#include "geometry/elements/MPoint.h"

class MAngle
{
public:
    MAngle() = default;
    MAngle(MPoint const& p1, MPoint const& vertex, MPoint const& p2, int reflex)
        : m_p1(p1), m_vertex(vertex), m_p2(p2), m_reflex(reflex)
    {
    }
    MAngle(MAngle const&) = default;
    MAngle& operator=(MAngle const&) = default;

    void setAngle(MPoint const& p1, MPoint const& vertex, MPoint const& p2, int reflex);
    // The angle swept clockwise from the first ray to the second.
    void setAngleClockwise(MPoint const& p1, MPoint const& vertex, MPoint p2);
    // Swept counter-clockwise; stored with the rays exchanged.
    void setAngleCounterclockwise(MPoint const& p1, MPoint const& vertex, MPoint p2);

    // Degrees, 0 to 360.
    double getMeasure() const;
    // Unit vector along the bisector, on the reflex side when flagged.
    MVector getBisector() const;
    // Non-zero when both ray points differ from the vertex.
    int isValid() const;

    // Same vertex, same reflex truth value and the same ray directions in
    // either order; ray lengths do not count.
    bool operator==(MAngle const& o) const;
    bool operator!=(MAngle const& o) const { return !(*this == o); }

    MPoint const& point1() const { return m_p1; }
    MPoint const& vertex() const { return m_vertex; }
    MPoint const& point2() const { return m_p2; }
    int reflex() const { return m_reflex; }

    friend void swap(MAngle& a, MAngle& b);

private:
    MPoint m_p1;
    MPoint m_vertex;
    MPoint m_p2;
    int m_reflex = 0;
};

void swap(MAngle& a, MAngle& b);
