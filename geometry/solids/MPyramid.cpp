#include "geometry/solids/MPyramid.h"

#include <cmath>

#include "foundation/CArchive.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/MTriangle.h"
#include "geometry/solids/SolidStyles.h"
#include "helpers/geometry/GeometryHelpers.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomSource.h"

DV_IMPLEMENT_SERIAL(MPyramid, "MShape", 1)

MPyramid::MPyramid(CString name) : MShape(name) {}

MPyramid::MPyramid(MPolygon& base, double height, double viewAngle, CString name) : MShape(name)
{
    createPyramid(base, height, viewAngle, name);
}

MPyramid::MPyramid(MPyramid const& other) : MShape(CString())
{
    *this = other;
}

MPyramid& MPyramid::operator=(MPyramid const& other)
{
    if (this == &other)
        return *this;
    MShape::operator=(other);
    m_height = other.m_height;
    m_viewAngle = other.m_viewAngle;
    m_base = other.m_base;
    return *this;
}

MPyramid::~MPyramid() = default;

void MPyramid::createPyramid(MPolygon& base, double height, double viewAngle, CString name)
{
    m_height = height;
    m_viewAngle = areEqual(viewAngle, 0, 4) ? getRand(20, 65, 0) : viewAngle;
    m_base = base;

    auto* projected = new MPolygon(base);
    projected->setName(name + " Base");
    MPoint const c = projected->getCenter();
    MPoint const apex = do3DTransform(c.x, c.y, height, 0, m_viewAngle, 0);
    projected->apply3DTransform(0, m_viewAngle, 0);
    addElement(projected);

    int const n = projected->getNumSides();
    for (int i = 1; i <= n; ++i) {
        CString edgeName;
        edgeName.Format("%s Edge %i", static_cast<char const*>(getName()), i);
        auto* edge = new MLineSegment(projected->getPoint(i), apex, edgeName);
        addElement(edge);
        if (edgeIsHidden(i))
            setHiddenEdgeStyle(*edge);
    }
    for (int i = 1; i <= n; ++i) {
        if (baseEdgeIsHidden(i))
            setHiddenEdgeStyle(*projected->getSide(i));
    }
}

MPolygon* MPyramid::getProjectedBase() const
{
    return dynamic_cast<MPolygon*>(getElement(0));
}

MPoint MPyramid::getTop() const
{
    auto* edge = dynamic_cast<MLineSegment*>(getElement(1));
    return edge ? edge->getPoint2() : MPoint(0, 0);
}

MGeometryElement* MPyramid::getEdge(int i) const
{
    return getElement(i);
}

MLineSegment* MPyramid::getLateralEdge(int i) const
{
    MPolygon* base = getProjectedBase();
    if (!base || i < 1 || i > base->getNumSides())
        return nullptr;
    return dynamic_cast<MLineSegment*>(getElement(i));
}

MPoint MPyramid::getFoot() const
{
    MPolygon* base = getProjectedBase();
    return base ? base->getCenter() : MPoint(0, 0);
}

MLineSegment* MPyramid::addAltitude(int withBracket, CString name)
{
    MPoint const top = getTop();
    MPoint const foot = getFoot();
    CString const altitudeName = name.IsEmpty() ? getName() + " Altitude" : name;
    MLineSegment* altitude = newMarkingSegment(foot.x, foot.y, top.x, top.y, altitudeName);
    addElement(altitude);
    if (withBracket)
        addRightAngleBracket(top, foot, foot + MVector(200, 0), 0.7, 255,
                             altitudeName + " Bracket");
    return altitude;
}

double MPyramid::getVolume() const
{
    return m_base.getArea() * m_height / 3;
}

double MPyramid::getTrueEdgeLength(int i) const
{
    MPoint const p = m_base.getPoint(i);
    MPoint const c = m_base.getCenter();
    double const dx = p.x - c.x, dy = p.y - c.y;
    return std::sqrt(dx * dx + dy * dy + m_height * m_height);
}

double MPyramid::getSurfaceArea() const
{
    double area = m_base.getArea();
    int const n = m_base.getNumSides();
    for (int i = 1; i <= n; ++i) {
        double const side = dist(m_base.getPoint(i), m_base.getPoint(i % n + 1));
        MTriangle face(side, getTrueEdgeLength(i), getTrueEdgeLength(i % n + 1), 1, CString());
        area += face.getArea();
    }
    return area;
}

bool MPyramid::hasAwkwardPerspective(double minAngle) const
{
    MPolygon* base = getProjectedBase();
    int const n = base ? base->getNumSides() : 0;
    if (n < 1)
        return false;
    MPoint const t = getTop();
    auto vertex = [&](int k) { return base->getPoint((k - 1 + n) % n + 1); };
    if (getAngleMeasurement(t, vertex(1), vertex(2)) <= minAngle
        || getAngleMeasurement(t, vertex(1), vertex(n)) <= minAngle)
        return true;
    for (int k = 2; k <= n; ++k) {
        if (getAngleMeasurement(t, vertex(k), vertex(k + 1)) <= minAngle
            || getAngleMeasurement(t, vertex(k), vertex(k - 1)) <= minAngle)
            return true;
    }
    return false;
}

bool MPyramid::topIsVisible() const
{
    MPolygon* base = getProjectedBase();
    return base && base->pointIsInside(getTop());
}

bool MPyramid::baseEdgeIsHidden(int i) const
{
    MPolygon* base = getProjectedBase();
    MLineSegment* side = base ? base->getSide(i) : nullptr;
    return side && side->isOnLeftSide(getTop());
}

bool MPyramid::edgeIsHidden(int i) const
{
    // Both faces that meet at the edge face away.
    if (!baseEdgeIsHidden(i))
        return false;
    MPolygon* base = getProjectedBase();
    return baseEdgeIsHidden(i < 2 ? base->getNumSides() : i - 1);
}

void MPyramid::swapEdgeEndpoints()
{
    int const n = m_base.getNumSides();
    for (int i = 1; i <= n; ++i) {
        if (MLineSegment* edge = getLateralEdge(i))
            edge->swapEndpoints();
    }
}

void MPyramid::Serialize(CArchive& ar)
{
    MShape::Serialize(ar);
    serializeVersionOne(ar);
    if (ar.IsStoring())
        ar << m_height << m_viewAngle;
    else
        ar >> m_height >> m_viewAngle;
    m_base.Serialize(ar);
}

MGeometryElement* MShape::addElement(MPyramid const& e)
{
    return addElement(new MPyramid(e));
}
