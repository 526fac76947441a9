#include "geometry/shapes/MCircle.h"

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/shapes/MLineSegment.h"

DV_IMPLEMENT_SERIAL(MCircle, "MShape", 1)
DV_IMPLEMENT_SERIAL(MArc, "MShape", 1)

namespace {

CString groupName(CString const& name)
{
    CString s = name + " Group";
    s.Trim(' ');
    return s;
}

// Both figures write the shape record and then their own version 1.
void serializeFigureVersion(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << 1u;
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > 1)
        throwLoadingFutureVersionException();
}

} // namespace

// Circle --------------------------------------------------------------------

MCircle::MCircle(CString name) : MShape(groupName(name))
{
    m_circle = new MSimpleCircle(name);
    addElement(m_circle);
}

MCircle::MCircle(double x, double y, double radius, CString name) : MShape(groupName(name))
{
    m_circle = new MSimpleCircle(x, y, radius, name);
    addElement(m_circle);
}

MCircle::MCircle(MPoint const& centre, double radius, CString name) : MShape(groupName(name))
{
    m_circle = new MSimpleCircle(centre, radius, name);
    addElement(m_circle);
}

MCircle::MCircle(MSimpleCircle const& c) : MShape(groupName(c.getName()))
{
    m_circle = new MSimpleCircle(c);
    addElement(m_circle);
}

MCircle::MCircle(MCircle const& other) : MShape(other)
{
    refindCircle();
}

MCircle& MCircle::operator=(MCircle const& other)
{
    if (this != &other) {
        MShape::operator=(other);
        refindCircle();
    }
    return *this;
}

MCircle::~MCircle() = default;

void MCircle::refindCircle()
{
    m_circle = dynamic_cast<MSimpleCircle*>(getElement(0));
}

MPoint MCircle::getCenter() const
{
    return m_circle ? m_circle->center : MPoint(0, 0);
}

double MCircle::getRadius() const
{
    return m_circle ? m_circle->radius : 0;
}

MPoint MCircle::getCirclePoint(double angle) const
{
    return getCenter() + MVector(angle) * getRadius();
}

bool MCircle::getPointOfTangency(MPoint from, MPoint& out, int left) const
{
    return m_circle && m_circle->getPointOfTangency(from, out, left);
}

MLineSegment* MCircle::addTangentLineFrom(MPoint const& from, int left, CString name)
{
    MPoint touch;
    if (!getPointOfTangency(from, touch, left))
        return nullptr;
    if (name.IsEmpty())
        name = getName() + (left ? " Left Tangency Line" : " Right Tangency Line");
    auto* line = new MLineSegment(from, touch, name);
    addElement(line);
    return line;
}

MLineSegment* MCircle::addRadiusSegment(double angle, CString name)
{
    auto* line = new MLineSegment(getCenter(), getCirclePoint(angle), name);
    addElement(line);
    return line;
}

MLineSegment* MCircle::addDiameterSegment(double angle, CString name)
{
    auto* line = new MLineSegment(getCirclePoint(angle + 180), getCirclePoint(angle), name);
    addElement(line);
    return line;
}

MPointElement* MCircle::addPointAtCenter(CString name)
{
    auto* dot = new MPointElement(getCenter(), name.IsEmpty() ? getName() + " Center" : name);
    addElement(dot);
    return dot;
}

MPointElement* MCircle::addPointAt(double angle, CString name)
{
    auto* dot = new MPointElement(getCirclePoint(angle), name);
    addElement(dot);
    return dot;
}

MLabel* MCircle::labelCenter(MLabel const& label, MVector offset)
{
    if (!m_circle)
        return nullptr;
    auto* copy = new MLabel(label);
    copy->setAnchor(getCenter() + offset);
    copy->setAlignmentVector(offset);
    copy->setName(getName() + " Center Label");
    addElement(copy);
    return copy;
}

MLabel* MCircle::labelCirclePoint(MLabel const& label, double angle, double distance,
                                  int placement, CString name)
{
    MPoint const p = getCirclePoint(angle);
    return labelPoint(label, p, MVector(getCenter(), p), distance, placement, name);
}

MLabel* MCircle::labelOnInsideCirclePoint(MLabel const& label, double angle, double distance,
                                          int placement, CString name)
{
    MPoint const p = getCirclePoint(angle);
    return labelPoint(label, p, MVector(p, getCenter()), distance, placement, name);
}

MLabel* MCircle::labelCirclePoint(MLabel const& label, MPoint point, double distance,
                                  int placement, CString name)
{
    return labelCirclePoint(label, MVector(getCenter(), point).getAngle(), distance, placement,
                            name);
}

void MCircle::Serialize(CArchive& ar)
{
    MShape::Serialize(ar);
    serializeFigureVersion(ar);
    if (ar.IsLoading())
        refindCircle();
}

// Arc -----------------------------------------------------------------------

MArc::MArc(CString name) : MShape(groupName(name))
{
    m_arc = new MSimpleArc(name);
    addElement(m_arc);
}

MArc::MArc(MPoint const& centre, double radius, double start, double end, int minor,
           CString name)
    : MShape(groupName(name))
{
    m_arc = new MSimpleArc(centre, radius, start, end, name, minor);
    addElement(m_arc);
}

MArc::MArc(MSimpleArc const& a) : MShape(groupName(a.getName()))
{
    m_arc = new MSimpleArc(a);
    addElement(m_arc);
}

MArc::MArc(MArc const& other) : MShape(other)
{
    refindArc();
}

MArc& MArc::operator=(MArc const& other)
{
    if (this != &other) {
        MShape::operator=(other);
        refindArc();
    }
    return *this;
}

MArc::~MArc() = default;

void MArc::refindArc()
{
    m_arc = dynamic_cast<MSimpleArc*>(getElement(0));
}

MSimplePolygon* MArc::addOutwardArrowAtStart(double scale)
{
    if (!m_arc)
        return nullptr;
    MPoint start, end;
    m_arc->getArcEndPoints(start, end);
    // The arc runs counter-clockwise, so clockwise of the radius leads away.
    MVector const away = MVector(m_arc->center, start).rotate(-90);
    return addFancyArrowhead(start, away, scale, getName() + " Start Point Arrow");
}

MSimplePolygon* MArc::addOutwardArrowAtEnd(double scale)
{
    if (!m_arc)
        return nullptr;
    MPoint start, end;
    m_arc->getArcEndPoints(start, end);
    MVector const away = MVector(m_arc->center, end).rotate(90);
    return addFancyArrowhead(end, away, scale, getName() + " End Point Arrow");
}

MLineSegment* MArc::addSegmentToStart()
{
    if (!m_arc)
        return nullptr;
    MPoint start, end;
    m_arc->getArcEndPoints(start, end);
    auto* side = new MLineSegment(m_arc->center, start, getName() + " Start Side");
    addElement(side);
    return side;
}

MLineSegment* MArc::addSegmentToEnd()
{
    if (!m_arc)
        return nullptr;
    MPoint start, end;
    m_arc->getArcEndPoints(start, end);
    auto* side = new MLineSegment(m_arc->center, end, getName() + " End Side");
    addElement(side);
    return side;
}

void MArc::Serialize(CArchive& ar)
{
    MShape::Serialize(ar);
    serializeFigureVersion(ar);
    if (ar.IsLoading())
        refindArc();
}

MGeometryElement* MShape::addElement(MCircle const& e)
{
    return addElement(new MCircle(e));
}

MGeometryElement* MShape::addElement(MArc const& e)
{
    return addElement(new MArc(e));
}
