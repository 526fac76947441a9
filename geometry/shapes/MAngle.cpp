#include "geometry/shapes/MAngle.h"

#include "helpers/geometry/AngleMarkHelpers.h"
#include "helpers/geometry/GeometryHelpers.h"
#include "helpers/problems/NumericUtils.h"

void MAngle::setAngle(MPoint const& p1, MPoint const& vertex, MPoint const& p2, int reflex)
{
    m_p1 = p1;
    m_vertex = vertex;
    m_p2 = p2;
    m_reflex = reflex;
}

void MAngle::setAngleClockwise(MPoint const& p1, MPoint const& vertex, MPoint p2)
{
    double const a = MVector(vertex, p1).getAngle();
    double b = MVector(vertex, p2).getAngle();
    if (a < b)
        b -= 360;
    m_p1 = p1;
    m_vertex = vertex;
    m_p2 = p2;
    m_reflex = a - b >= 180 ? 1 : 0;
}

void MAngle::setAngleCounterclockwise(MPoint const& p1, MPoint const& vertex, MPoint p2)
{
    setAngleClockwise(p2, vertex, p1);
}

double MAngle::getMeasure() const
{
    double const convex = getAngleMeasurement(m_p1, m_vertex, m_p2);
    return m_reflex ? 360 - convex : convex;
}

MVector MAngle::getBisector() const
{
    return getAngleBisector(m_p1, m_vertex, m_p2, m_reflex);
}

int MAngle::isValid() const
{
    return m_p1 != m_vertex && m_vertex != m_p2 ? 1 : 0;
}

bool MAngle::operator==(MAngle const& o) const
{
    if (m_vertex != o.m_vertex)
        return false;
    if ((m_reflex != 0) != (o.m_reflex != 0))
        return false;
    double const u1 = MVector(m_vertex, m_p1).getAngle();
    double const u2 = MVector(m_vertex, m_p2).getAngle();
    double const w1 = MVector(o.m_vertex, o.m_p1).getAngle();
    double const w2 = MVector(o.m_vertex, o.m_p2).getAngle();
    return (areEqual(u1, w1, 4) && areEqual(u2, w2, 4)) || (areEqual(u1, w2, 4) && areEqual(u2, w1, 4));
}

void swap(MAngle& a, MAngle& b)
{
    MAngle const t = a;
    a = b;
    b = t;
}
