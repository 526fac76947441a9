#include "geometry/shapes/MLineSegment.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolygon.h"
#include "helpers/geometry/AngleMarkHelpers.h"
#include "helpers/problems/ExpressionWithValue.h"
#include "helpers/geometry/GeometryLabels.h"
#include "math/expression/MExpression.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/geometry/TrigHelpers.h"

DV_IMPLEMENT_SERIAL(MLineSegment, "MShape", 1)

MLineSegment::MLineSegment(CString name) : MShape(name + " Group") {}

MLineSegment::MLineSegment(double x1, double y1, double x2, double y2, CString name)
    : MShape(name + " Group")
{
    m_segment = new MSimpleLineSegment(x1, y1, x2, y2, name);
    addElement(m_segment);
}

MLineSegment::MLineSegment(MPoint const& p1, MPoint const& p2, CString name)
    : MShape(name + " Group")
{
    m_segment = new MSimpleLineSegment(p1, p2, name);
    addElement(m_segment);
}

MLineSegment::MLineSegment(MSimpleLineSegment const& s) : MShape(s.getName() + " Group")
{
    m_segment = new MSimpleLineSegment(s);
    addElement(m_segment);
}

MLineSegment::MLineSegment(MLineSegment const& other) : MShape(other)
{
    refindSegment();
}

MLineSegment& MLineSegment::operator=(MLineSegment const& other)
{
    if (this != &other) {
        MShape::operator=(other);
        refindSegment();
    }
    return *this;
}

MLineSegment::~MLineSegment() = default;

void MLineSegment::refindSegment()
{
    m_segment = dynamic_cast<MSimpleLineSegment*>(getElement(0));
}

MPoint MLineSegment::getPoint1() const
{
    return m_segment ? m_segment->p1 : MPoint(0, 0);
}

MPoint MLineSegment::getPoint2() const
{
    return m_segment ? m_segment->p2 : MPoint(0, 0);
}

void MLineSegment::setPoint1(MPoint const& p)
{
    if (m_segment)
        m_segment->p1 = p;
}

void MLineSegment::setPoint2(MPoint const& p)
{
    if (m_segment)
        m_segment->p2 = p;
}

MPoint MLineSegment::getMidpoint() const
{
    return m_segment ? m_segment->getMidpoint() : MPoint(0, 0);
}

MPoint MLineSegment::getPointAt(double t) const
{
    return m_segment ? m_segment->getPointAt(t) : MPoint(0, 0);
}

double MLineSegment::getLength() const
{
    return m_segment ? m_segment->getLength() : 0;
}

MVector MLineSegment::asUnitVector() const
{
    return m_segment ? m_segment->asUnitVector() : MVector(0, 0);
}

void MLineSegment::extendEnd1(double d)
{
    if (m_segment)
        m_segment->extendEnd1(d);
}

void MLineSegment::extendEnd2(double d)
{
    if (m_segment)
        m_segment->extendEnd2(d);
}

void MLineSegment::swapEndpoints()
{
    if (m_segment)
        m_segment->swapEndpoints();
}

double MLineSegment::getDistanceFromLineTo(MPoint p) const
{
    return m_segment ? m_segment->getDistanceFromLineTo(p) : 0;
}

MPoint MLineSegment::reflectPoint(MPoint const& p) const
{
    return m_segment ? m_segment->reflectPoint(p) : MPoint(0, 0);
}

MPoint MLineSegment::getPointOnLineClosestTo(MPoint p) const
{
    return m_segment ? m_segment->getPointOnLineClosestTo(p) : MPoint(0, 0);
}

int MLineSegment::containsThePoint(MPoint p) const
{
    return m_segment && m_segment->containsThePoint(p) ? 1 : 0;
}

int MLineSegment::isOnLeftSide(MPoint p) const
{
    return m_segment && m_segment->isOnLeftSide(p) ? 1 : 0;
}

bool doIntersect(MLineSegment const& a, MLineSegment const& b, MPoint& out)
{
    if (!a.getBasicShape() || !b.getBasicShape())
        return false;
    return doIntersect(*a.getBasicShape(), *b.getBasicShape(), out);
}

// ---------------------------------------------------------------------------
// Decorations

MSimplePolygon* MLineSegment::addOutwardArrow(bool atP1, double scale, int pullBack)
{
    if (!m_segment)
        return nullptr;
    // Outward from the chosen end.
    MVector const u = atP1 ? asUnitVector() : -asUnitVector();
    MPoint end = atP1 ? m_segment->p1 : m_segment->p2;
    double const t = m_segment->style().thickness();
    if (pullBack)
        end += u * (1.75 * t + 18);
    MPoint const tip = end - u * (1.75 * t);
    CString const name = getName() + (atP1 ? " Point 1 Arrow" : " Point 2 Arrow");
    return addFancyArrowhead(tip, -u, scale, name);
}

MSimplePolygon* MLineSegment::addOutwardArrowAtP1(double scale, int pullBack)
{
    return addOutwardArrow(true, scale, pullBack);
}

MSimplePolygon* MLineSegment::addOutwardArrowAtP2(double scale, int pullBack)
{
    return addOutwardArrow(false, scale, pullBack);
}

MSimplePolygon* MLineSegment::addOutwardArrowAtBothEnds(double scale, int pullBack)
{
    addOutwardArrowAtP1(scale, pullBack);
    return addOutwardArrowAtP2(scale, pullBack);
}

void MLineSegment::addParallelMarks(int count, double position, double scale, MVector direction,
                                    unsigned colour)
{
    if (!m_segment || count <= 0)
        return;
    if (direction == MVector(0, 0)) {
        direction = asUnitVector();
        if (standardizeAngle360(direction.getAngle()) >= 180)
            direction = -direction;
    }
    MVector const d = direction * (115 * scale);
    MPoint tip = getPointAt(position) + d * ((1.5 - count) / 2);
    for (int i = 1; i <= count; ++i) {
        CString name;
        name.Format("%s Mark %i", getName().data(), i);
        MSimplePolygon* mark = addSimpleArrowhead(tip, d, scale, name);
        mark->style().setColor(int(colour), 255);
        tip += d;
    }
}

void MLineSegment::addTickMarks(int count, double position, double scale, unsigned colour,
                                MVector direction)
{
    if (!m_segment || count <= 0)
        return;
    MVector const a = asUnitVector() * (70 * scale);
    if (direction == MVector(0, 0))
        direction = asUnitVector();
    direction = direction * (70 * scale);
    MPoint at = getPointAt(position) - a * ((count - 1) / 2.0);
    for (int i = 1; i <= count; ++i) {
        CString name;
        name.Format("%s Tick %i", getName().data(), i);
        MSimpleLineSegment* tick = addTickMark(at, direction, scale, name);
        tick->style().setColor(int(colour), 255);
        at += a;
    }
}

MPointElement* MLineSegment::addPointAt(double position, int thickness, CString name)
{
    auto* dot = new MPointElement(getPointAt(position), name);
    if (!areEqual(thickness, 0, 4))
        dot->style().setThickness(thickness);
    addElement(dot);
    return dot;
}

MPointElement* MLineSegment::addPointAtP1(int thickness)
{
    return addPointAt(0, thickness, getName() + " Point 1");
}

MPointElement* MLineSegment::addPointAtP2(int thickness)
{
    return addPointAt(1, thickness, getName() + " Point 2");
}

MPointElement* MLineSegment::addPointAtBothEnds(int thickness)
{
    addPointAtP1(thickness);
    return addPointAtP2(thickness);
}

MLineSegment* MLineSegment::extendWithNewSegment(bool atP1, double length)
{
    MVector const u = asUnitVector();
    MPoint const p1 = getPoint1();
    MPoint const p2 = getPoint2();
    auto* piece = atP1 ? new MLineSegment(p1 + u * 10, p1 - u * length, CString())
                       : new MLineSegment(p2 - u * 10, p2 + u * length, CString());
    piece->setStyle(style());
    if (m_segment)
        piece->getBasicShape()->setStyle(m_segment->style());
    addElement(piece);
    return piece;
}

MLineSegment* MLineSegment::extendEnd1WithNewSegment(double length)
{
    return extendWithNewSegment(true, length);
}

MLineSegment* MLineSegment::extendEnd2WithNewSegment(double length)
{
    return extendWithNewSegment(false, length);
}

// ---------------------------------------------------------------------------
// Labels

MLabel* MLineSegment::labelSide(MLabel const& label, int side, double position, double distance,
                                int placement, CString name, int addPoint)
{
    if (addPoint)
        addElement(new MPointElement(getPointAt(position), CString()));
    MVector n = asUnitVector().rotate(90);
    if (side == 0)
        n = -n;
    auto* copy = new MLabel(label);
    if (name.IsEmpty())
        name = getName() + " Label";
    copy->setName(name);
    MPoint const anchor = getPointAt(position);
    if (placement == 45) {
        copy->setTextAlign(68);
        copy->setAnchor(anchor + n * (getMaxDistanceToCenter(copy->getSize()) + distance));
    } else {
        if (placement != 50)
            copy->setTextAlign(128);
        copy->setAnchor(anchor + n * (distance + 50));
        copy->setAlignmentVector(n);
    }
    addElement(copy);
    return copy;
}

MLabel* MLineSegment::labelEndpoint(bool atP1, MLabel const& label, int placement, CString name)
{
    MPoint const end = atP1 ? getPoint1() : getPoint2();
    MVector const v = atP1 ? MVector(getPoint2(), getPoint1()).asUnitVector()
                           : MVector(getPoint1(), getPoint2()).asUnitVector();
    auto* copy = new MLabel(label);
    copy->setName(name);
    double const h = getMaxDistanceToCenter(copy->getSize());
    if (placement == 50) {
        copy->setAnchor(end + v * (h + 10));
        copy->setAlignmentVector(v);
    } else if (placement == 45) {
        copy->setTextAlign(68);
        copy->setAnchor(end + v * (h + 10));
    } else {
        copy->setTextAlign(128);
        copy->setAnchor(end + v * 10);
        copy->setAlignmentVector(v);
    }
    addElement(copy);
    return copy;
}

MLabel* MLineSegment::labelEndpointP1(MLabel const& label, double, int placement, CString name)
{
    return labelEndpoint(true, label, placement, name);
}

MLabel* MLineSegment::labelEndpointP2(MLabel const& label, double, int placement, CString name)
{
    return labelEndpoint(false, label, placement, name);
}

MLabel* MLineSegment::labelFromAfar(MLabel const& label, double from, double to, int side,
                                    double labelPosition, double offset, double labelGap,
                                    int placement)
{
    double const length = getLength();
    MVector const u = asUnitVector();
    MPoint const p1 = getPoint1();
    MVector const n = u.rotate(side ? 90 : -90) * (offset + 100);
    MPoint const a = p1 + u * (length * from + 10) + n;
    MPoint const b = p1 + u * (length * to - 10) + n;
    return labelDistance(label, a, b, 0xFF0000u, side, labelPosition, labelGap, placement);
}

MLabel* MLineSegment::labelSideWithMeasure(int side, double measure, double multiple,
                                           double scale)
{
    if (measure <= 0)
        measure = areEqual(scale, 0, 4) ? getLength() : getLength() / scale;
    // A multiple of 0 would divide by zero: the measure then shows unrounded.
    double const value = multiple > 0 ? roundToNearestMultiple(measure, multiple) : measure;
    return labelSide(geoLabel(value, CString(), 9, 0), side, 0.5, 0, 40, CString(), 0);
}

MLabel* MLineSegment::labelSideWithExpression(MExpression variable, int variableValue, int side,
                                              int spread, int positiveOnly, int measure,
                                              int multiple, double scale)
{
    double m = measure;
    if (measure <= 0)
        m = areEqual(scale, 0, 4) ? getLength() : getLength() / scale;
    int const g = roundToInt(roundToNearestMultiple(m, multiple >= 2 ? multiple : 1));
    if (spread <= 0)
        spread = defaultSpread(g, variableValue);
    MExpression const e = createBinomialWithValue(variable, variableValue, g, spread, positiveOnly);
    return labelSide(geoLabel(e, CString(), 9, 0), side, 0.5, 0, 40, CString(), 0);
}

MLabel* MLineSegment::labelThenExtendEnd1(double extension, MLabel const& label, int side,
                                          int arrow, double distance, int placement, CString name)
{
    double const length = getLength();
    extendEnd1(extension);
    if (arrow)
        addOutwardArrowAtP1(1, 0);
    double const total = length + extension;
    double const position = areEqual(total, 0, 4) ? 0 : extension / total;
    return labelSide(label, side, position, distance, placement, name, 0);
}

MLabel* MLineSegment::labelThenExtendEnd2(double extension, MLabel const& label, int side,
                                          int arrow, double distance, int placement, CString name)
{
    double const length = getLength();
    extendEnd2(extension);
    if (arrow)
        addOutwardArrowAtP2(1, 0);
    double const total = length + extension;
    double const position = areEqual(total, 0, 4) ? 0 : length / total;
    return labelSide(label, side, position, distance, placement, name, 0);
}

MLineSegment* MLineSegment::labelThenAddExtensionToEnd1(double extension, MLabel const& label,
                                                        int side, int arrow, double distance,
                                                        int placement, CString name)
{
    MLineSegment* piece = extendEnd1WithNewSegment(extension);
    if (arrow)
        piece->addOutwardArrowAtP2(1, 0);
    MLabel* made = labelSide(label, side, 0, distance, placement, name, 0);
    made->setAlignmentVector(asUnitVector().rotate(side ? 90 : -90));
    return piece;
}

MLineSegment* MLineSegment::labelThenAddExtensionToEnd2(double extension, MLabel const& label,
                                                        int side, int arrow, double distance,
                                                        int placement, CString name)
{
    MLineSegment* piece = extendEnd2WithNewSegment(extension);
    if (arrow)
        piece->addOutwardArrowAtP2(1, 0);
    MLabel* made = labelSide(label, side, 1, distance, placement, name, 0);
    made->setAlignmentVector(asUnitVector().rotate(side ? 90 : -90));
    return piece;
}

void MLineSegment::Serialize(CArchive& ar)
{
    MShape::Serialize(ar);
    if (ar.IsStoring()) {
        ar << 1u;
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > 1)
        throwLoadingFutureVersionException();
    refindSegment();
}
