#include "geometry/solids/MCone.h"

#include "foundation/CArchive.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/solids/SolidStyles.h"
#include "helpers/geometry/GeometryHelpers.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomSource.h"

DV_IMPLEMENT_SERIAL(MCone, "MShape", 1)

MCone::MCone(CString name) : MShape(name) {}

MCone::MCone(double height, double radius, double viewAngle, CString name) : MShape(name)
{
    m_height = height;
    m_radius = radius;
    m_viewAngle = areEqual(viewAngle, 0, 4) ? getRandom(50, 80, 0) : viewAngle;

    auto* ellipse = new MSimpleEllipse(MPoint(0, 0), 2 * radius, 2 * radius, getName() + " Base");
    MPoint const apex = do3DTransform(0, 0, height, 0, m_viewAngle, 0);
    ellipse->apply3DTransform(0, m_viewAngle, 0);

    // Where a line from the apex touches the right half of the base; the
    // lower quarter only when the upper one has no exact touch and the
    // lower one comes closer.
    MPoint touch;
    double error = 0;
    if (!ellipse->getPointOfTangency(1, apex, touch, error)) {
        MPoint lower;
        double lowerError = 0;
        bool const exact = ellipse->getPointOfTangency(4, apex, lower, lowerError);
        if (exact || lowerError < error)
            touch = lower;
    }

    addElement(ellipse);
    addElement(new MLineSegment(MPoint(-touch.x, touch.y), apex, name + " Left Side"));
    addElement(new MLineSegment(apex, touch, name + " Right Side"));
}

MCone::MCone(MCone const& other) : MShape(CString())
{
    *this = other;
}

MCone& MCone::operator=(MCone const& other)
{
    if (this == &other)
        return *this;
    MShape::operator=(other);
    m_height = other.m_height;
    m_radius = other.m_radius;
    m_viewAngle = other.m_viewAngle;
    return *this;
}

MCone::~MCone() = default;

MSimpleEllipse* MCone::base() const
{
    return dynamic_cast<MSimpleEllipse*>(getElement(0));
}

MPoint MCone::getTop() const
{
    auto* left = dynamic_cast<MLineSegment*>(getElement(1));
    return left ? left->getPoint2() : MPoint(0, 0);
}

MPoint MCone::getFoot() const
{
    MSimpleEllipse* b = base();
    return b ? b->getCenter() : MPoint(0, 0);
}

MLineSegment* MCone::addAltitude(int withBracket, CString name, double bracketSize)
{
    MPoint const foot = getFoot();
    MPoint const top = getTop();
    CString const altitudeName = name.IsEmpty() ? getName() + " Altitude" : name;
    auto* altitude = newMarkingSegment(foot.x, foot.y, top.x, top.y, altitudeName);
    addElement(altitude);
    if (withBracket) {
        // Drawn upright in the plane of the altitude, then laid back with it.
        MShape* bracket = addRightAngleBracket(MPoint(0, m_height), foot, MPoint(m_radius, 0),
                                               bracketSize, 255, altitudeName + " Bracket");
        if (bracket)
            bracket->apply3DTransform(0, m_viewAngle - 90, 0);
    }
    return altitude;
}

MLineSegment* MCone::addRadius(CString name)
{
    MSimpleEllipse* e = base();
    if (!e)
        return nullptr;
    return addEllipseSegment(*this, *e, false, name.IsEmpty() ? getName() + " Radius" : name);
}

MLineSegment* MCone::addDiameter(CString name)
{
    MSimpleEllipse* e = base();
    if (!e)
        return nullptr;
    return addEllipseSegment(*this, *e, true, name.IsEmpty() ? getName() + " Diameter" : name);
}

bool MCone::topIsVisible()
{
    MSimpleEllipse* b = base();
    if (!b)
        return false;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!b->getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0))
        return false;
    MPoint const top = getTop();
    return minX <= top.x && top.x <= maxX && minY <= top.y && top.y <= maxY;
}

MLabel* MCone::labelSlantHeight(MLabel const& label)
{
    auto* left = dynamic_cast<MLineSegment*>(getElement(1));
    if (!left)
        return nullptr;
    return left->labelSide(label, 1, 0.4, 0, 40, CString(), 0);
}

MLabel* MCone::drawAndLabelAltitude(MLabel const& label)
{
    MLineSegment* altitude = addAltitude(1, CString(), 0.7);
    MVector const u = altitude->asUnitVector();
    MPoint const p0 = altitude->getPointAt(0.65) + u.rotate(-90) * 25;
    MPoint const p1 = p0 + MVector(200, 100);
    MPoint const p2 = p1 + MVector(100, 0);
    MPoint const p3 = p2 + MVector(200, 0);
    return addCurvedArrowLabel(*this, p0, p1, p2, p3, label, 30);
}

MLabel* MCone::drawAndLabelRadius(MLabel label)
{
    MLineSegment* segment = addRadius(CString());
    if (!segment)
        return nullptr;
    double const reach = base()->getHeight() / 2;
    return labelRoundSolidSegment(*this, *segment, label, *base(),
                                  {segment->getLength() / 2 + 25, 145, reach, 0.72, 0.004, 0, -200,
                                   50, -100, 100, 0});
}

MLabel* MCone::drawAndLabelDiameter(MLabel label)
{
    MLineSegment* segment = addDiameter(CString());
    if (!segment)
        return nullptr;
    double const reach = base()->getHeight() / 2;
    return labelRoundSolidSegment(*this, *segment, label, *base(),
                                  {45, 150, reach, 0.846, 0.0047, 0, -250, 50, -100, 100, 0});
}

void MCone::Serialize(CArchive& ar)
{
    MShape::Serialize(ar);
    serializeVersionOne(ar);
    if (ar.IsStoring())
        ar << m_height << m_radius << m_viewAngle;
    else
        ar >> m_height >> m_radius >> m_viewAngle;
}
