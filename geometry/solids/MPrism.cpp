#include "geometry/solids/MPrism.h"

#include <cmath>

#include "foundation/CArchive.h"
#include "geometry/elements/MLabel.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/solids/SolidStyles.h"
#include "helpers/geometry/GeometryHelpers.h"
#include "helpers/geometry/TrigHelpers.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomSource.h"

DV_IMPLEMENT_SERIAL(MPrism, "MShape", 1)

namespace {

bool isZero(double a)
{
    return areEqual(a, 0, 4);
}

} // namespace

MPrism::MPrism(CString name) : MShape(name) {}

MPrism::MPrism(MPolygon& base, double height, double viewAngle, double sideAngle, CString name,
               int flag)
    : MShape(name)
{
    createPrism(base, height, viewAngle, sideAngle, name, flag);
}

MPrism::MPrism(MPrism const& other) : MShape(CString())
{
    *this = other;
}

MPrism& MPrism::operator=(MPrism const& other)
{
    if (this == &other)
        return *this;
    MShape::operator=(other);
    m_height = other.m_height;
    m_viewAngle = other.m_viewAngle;
    m_sideAngle = other.m_sideAngle;
    m_base = other.m_base;
    return *this;
}

MPrism::~MPrism() = default;

void MPrism::createPrism(MPolygon& base, double height, double viewAngle, double sideAngle,
                         CString name, int)
{
    m_height = height;
    if (isZero(viewAngle) && isZero(sideAngle)) {
        // One draw picks the kind of view, so that exactly one angle is set:
        // two independent draws could leave both set or a flat drawing.
        if (meetsChance(50)) {
            m_viewAngle = getRandom(20, 65, 0);
            m_sideAngle = 0;
        } else {
            m_viewAngle = 0;
            m_sideAngle = getRandom(-50, -20, 0);
        }
    } else if (isZero(sideAngle)) {
        m_viewAngle = viewAngle;
        m_sideAngle = 0;
    } else {
        m_viewAngle = 0;
        m_sideAngle = sideAngle;
    }
    m_base = base;

    auto* projected = new MPolygon(base);
    projected->setName(name + " Base");
    projected->apply3DTransform(0, m_viewAngle, m_sideAngle);
    MPoint const offset = do3DTransform(0, 0, height, 0, m_viewAngle, m_sideAngle);
    auto* top = new MPolygon(*projected);
    top->setName(name + " Top");
    top->translate(offset.x, offset.y);
    addElement(projected);
    addElement(top);

    int const n = projected->getNumSides();
    for (int i = 1; i <= n; ++i) {
        CString edgeName;
        edgeName.Format("%s Edge %i", static_cast<char const*>(getName()), i);
        auto* edge = new MLineSegment(projected->getPoint(i), top->getPoint(i), edgeName);
        addElement(edge);
        if (edgeIsHidden(i))
            setHiddenEdgeStyle(*edge);
    }
    for (int i = 1; i <= n; ++i) {
        if (baseSideIsHidden(i))
            setHiddenEdgeStyle(*projected->getSide(i));
    }
    if (!isZero(m_sideAngle))
        rotate(MPoint(0, 0), 8);
}

MPolygon* MPrism::getProjectedBase() const
{
    return dynamic_cast<MPolygon*>(getElement(0));
}

MPolygon* MPrism::getTop() const
{
    return dynamic_cast<MPolygon*>(getElement(1));
}

MGeometryElement* MPrism::getEdge(int i) const
{
    return getElement(i + 1);
}

MLineSegment* MPrism::getLateralEdge(int i) const
{
    if (i < 1 || i > m_base.getNumSides())
        return nullptr;
    return dynamic_cast<MLineSegment*>(getEdge(i));
}

void MPrism::hiddenChain(int& s, int& e) const
{
    s = e = 0;
    MPolygon* base = getProjectedBase();
    if (!base)
        return;
    if (isZero(m_viewAngle)) {
        s = base->getLowestPoint();
        e = base->getHighestPoint();
    } else {
        s = base->getLeftmostPoint();
        e = base->getRightmostPoint();
    }
}

int MPrism::edgeIsHidden(int i) const
{
    int s = 0, e = 0;
    hiddenChain(s, e);
    if (s < e)
        return s < i && i < e;
    if (s > e)
        return i > s || i < e;
    return 0;
}

int MPrism::baseSideIsHidden(int i) const
{
    int s = 0, e = 0;
    hiddenChain(s, e);
    if (s < e)
        return s <= i && i < e;
    if (s > e)
        return i >= s || i < e;
    return 0;
}

MLineSegment* MPrism::getEdgeOnBorder() const
{
    int const n = m_base.getNumSides();
    if (n < 2)
        return getLeftmostEdge();
    for (int k = 2; k <= n; ++k) {
        bool const before = edgeIsHidden(k - 1);
        bool const here = edgeIsHidden(k);
        if (before && !here)
            return getLateralEdge(k);
        if (!before && here)
            return getLateralEdge(k - 1);
    }
    return getLeftmostEdge();
}

MLineSegment* MPrism::getLeftmostEdge() const
{
    int const n = m_base.getNumSides();
    MLineSegment* best = getLateralEdge(1);
    for (int i = 2; i <= n && best; ++i) {
        MLineSegment* edge = getLateralEdge(i);
        if (edge && edge->getPoint1().x < best->getPoint1().x)
            best = edge;
    }
    return best;
}

MLineSegment* MPrism::getRightmostEdge() const
{
    int const n = m_base.getNumSides();
    MLineSegment* best = getLateralEdge(1);
    for (int i = 2; i <= n && best; ++i) {
        MLineSegment* edge = getLateralEdge(i);
        if (edge && edge->getPoint1().x > best->getPoint1().x)
            best = edge;
    }
    return best;
}

double MPrism::getVolume() const
{
    return m_base.getArea() * m_height;
}

double MPrism::getSurfaceArea() const
{
    return m_base.getPerimeter() * m_height + 2 * m_base.getArea();
}

MLabel* MPrism::labelSide(int i, MLabel const& label, double extra, int placement)
{
    MPolygon* face = nullptr;
    if (placement == 2007)
        face = getProjectedBase();
    else if (placement == 2005)
        face = baseSideIsHidden(i) ? getTop() : getProjectedBase();
    else
        face = getTop();
    MLineSegment* side = face ? face->getSide(i) : nullptr;
    if (!side)
        return nullptr;
    return side->labelSide(label, 1, 0.5, extra, 40, CString(), 0);
}

MLabel* MPrism::labelHeight(MLabel const& label, double t, double extra, int onRight)
{
    MPolygon* base = getProjectedBase();
    if (!base)
        return nullptr;
    int vertex = 0;
    if (isZero(m_viewAngle))
        vertex = onRight ? base->getHighestPoint() : base->getLowestPoint();
    else
        vertex = onRight ? base->getRightmostPoint() : base->getLeftmostPoint();
    MLineSegment* edge = getLateralEdge(vertex);
    if (!edge)
        return nullptr;
    return edge->labelSide(label, onRight ? 0 : 1, t, extra, 40, CString(), 0);
}

bool MPrism::hasAwkwardPerspective(double minAngle) const
{
    MPolygon* base = getProjectedBase();
    if (!base)
        return false;
    bool const sideView = isZero(m_viewAngle);
    for (int i = 1; i <= base->getNumSides(); ++i) {
        MLineSegment* side = base->getSide(i);
        if (!side)
            continue;
        double phi = side->asUnitVector().getAngle();
        double deviation = 0;
        if (sideView) {
            phi = standardizeAngle360(phi);
            if (phi > 180)
                phi -= 180;
            if (phi > 90)
                phi -= 180;
            deviation = std::abs(phi - 8);
        } else {
            phi = standardizeAngle180(phi);
            if (phi < 0)
                phi += 180;
            deviation = std::abs(phi - 90);
        }
        if (minAngle > deviation)
            return true;
    }
    return false;
}

void MPrism::swapEdgeEndpoints()
{
    int const n = m_base.getNumSides();
    for (int i = 1; i <= n; ++i) {
        if (MLineSegment* edge = getLateralEdge(i))
            edge->swapEndpoints();
    }
}

void MPrism::Serialize(CArchive& ar)
{
    MShape::Serialize(ar);
    serializeVersionOne(ar);
    if (ar.IsStoring())
        ar << m_height << m_viewAngle << m_sideAngle;
    else
        ar >> m_height >> m_viewAngle >> m_sideAngle;
    m_base.Serialize(ar);
}
