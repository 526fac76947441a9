#include "geometry/shapes/MBezierFigure.h"

#include <cmath>
#include <memory>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/elements/MSimpleBezierFigure.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolygon.h"
#include "helpers/geometry/GeometryHelpers.h"
#include "helpers/problems/NumericUtils.h"

DV_IMPLEMENT_SERIAL(MBezierFigure, "MShape", 1)

namespace {

constexpr int kCurvePointDot = 90;
constexpr int kControlPointDot = 60;
constexpr unsigned kControlColour = 0x00FF00;
constexpr int kDashed = 1;

MVector slopeAt(MPoint const& p0, MPoint const& p1, MPoint const& p2, MPoint const& p3, double t)
{
    MVector v;
    getBezierSlope(p0, p1, p2, p3, t, v.x, v.y);
    return v;
}

} // namespace

MBezierFigure::MBezierFigure(CString name) : MShape(name + " Group")
{
    m_curve = new MSimpleBezierFigure(name);
    addElement(m_curve);
}

MBezierFigure::MBezierFigure(MSimpleBezierFigure const& curve) : MShape(curve.getName() + " Group")
{
    m_curve = new MSimpleBezierFigure(curve);
    addElement(m_curve);
}

MBezierFigure::MBezierFigure(MBezierFigure const& other) : MShape(other)
{
    refindCurve();
}

MBezierFigure& MBezierFigure::operator=(MBezierFigure const& other)
{
    if (this != &other) {
        MShape::operator=(other);
        refindCurve();
    }
    return *this;
}

MBezierFigure::~MBezierFigure() = default;

void MBezierFigure::refindCurve()
{
    m_curve = dynamic_cast<MSimpleBezierFigure*>(getElement(0));
}

void MBezierFigure::addToFigure(MPoint const& p)
{
    if (m_curve)
        m_curve->addToFigure(p);
}

void MBezierFigure::addToFigure(MPoint const& in, MPoint const& p, MPoint const& out)
{
    if (m_curve)
        m_curve->addToFigure(in, p, out);
}

void MBezierFigure::addToFigure(MVector const& in, MPoint const& p, MVector const& out)
{
    if (m_curve)
        m_curve->addToFigure(in, p, out);
}

void MBezierFigure::addSpline(MPoint const& start, MPoint const& c1, MPoint const& c2, MPoint const& end)
{
    if (m_curve)
        m_curve->addSpline(start, c1, c2, end);
}

void MBezierFigure::addSpline(MPoint const& c1, MPoint const& c2, MPoint const& end)
{
    if (m_curve)
        m_curve->addSpline(c1, c2, end);
}

void MBezierFigure::removeAll()
{
    if (m_curve)
        m_curve->removeAll();
}

MPoint MBezierFigure::getStartPoint() const
{
    return m_curve ? m_curve->getStartPoint() : MPoint(0, 0);
}

MPoint MBezierFigure::getEndPoint() const
{
    return m_curve ? m_curve->getEndPoint() : MPoint(0, 0);
}

MPoint MBezierFigure::getControlPoint(int i) const
{
    return m_curve ? m_curve->getControlPoint(i) : MPoint(0, 0);
}

bool MBezierFigure::getSpline(int k, MPoint& p0, MPoint& c1, MPoint& c2, MPoint& p1) const
{
    return m_curve && m_curve->getSpline(k, p0, c1, c2, p1);
}

int MBezierFigure::countSplines() const
{
    return m_curve ? m_curve->countSplines() : 0;
}

int MBezierFigure::countCurvePoints() const
{
    return m_curve ? m_curve->countCurvePoints() : 0;
}

int MBezierFigure::countControlPoints() const
{
    return m_curve ? m_curve->countControlPoints() : 0;
}

void MBezierFigure::createRoundedRect(double left, double right, double top, double bottom, double radius)
{
    if (m_curve)
        m_curve->createRoundedRect(left, right, top, bottom, radius);
}

MSimplePolygon* MBezierFigure::addOutwardArrowAtStart(double scale)
{
    if (!m_curve)
        return nullptr;
    MPoint const p = getControlPoint(0);
    MPoint const c = getControlPoint(1);
    // A start without its own control point takes the curve's direction a
    // little way in.
    MVector const direction = p == c ? -slopeAt(p, c, getControlPoint(2), getControlPoint(3), 0.1) : MVector(c, p);
    return addFancyArrowhead(p, direction, scale, getName() + " Start Arrow");
}

MSimplePolygon* MBezierFigure::addOutwardArrowAtEnd(double scale)
{
    if (!m_curve)
        return nullptr;
    int const a = countControlPoints();
    MPoint const p = getControlPoint(a - 1);
    MVector const direction =
        slopeAt(getControlPoint(a - 4), getControlPoint(a - 3), getControlPoint(a - 2), p, 0.8);
    return addFancyArrowhead(p, direction, scale, getName() + " End Arrow");
}

MSimplePolygon* MBezierFigure::addOutwardArrowAtBothEnds(double scale)
{
    addOutwardArrowAtStart(scale);
    return addOutwardArrowAtEnd(scale);
}

void MBezierFigure::illustrateInfluencePoints()
{
    if (!m_curve)
        return;
    MPoint* array = nullptr;
    int n = 0;
    m_curve->getActivePointArray(&array, n);
    std::unique_ptr<MPoint[]> const points(array);
    if (n < 4)
        return;
    // A curve that stops inside a spline has no points past its end.
    auto at = [&](int i) { return i < n ? points[i] : MPoint(0, 0); };
    auto dot = [this](MPoint const& p, int thickness, bool control) {
        auto* e = new MPointElement(p, CString());
        e->style().setThickness(thickness);
        if (control)
            e->style().setColor(int(kControlColour), 255);
        addElement(e);
    };
    auto dashed = [this](MPoint const& from, MPoint const& to) {
        auto* s = new MSimpleLineSegment(from, to, CString());
        s->style().setColor(int(kControlColour), 255);
        s->style().setStyle(kDashed);
        addElement(s);
    };
    for (int a = 0; a < n - 1; a += 3) {
        dot(at(a), kCurvePointDot, false);
        dot(at(a + 1), kControlPointDot, true);
        dot(at(a + 2), kControlPointDot, true);
        dashed(at(a), at(a + 1));
        dashed(at(a + 2), at(a + 3));
    }
    dot(at(n - 1), kCurvePointDot, false);
}

MPointElement* MBezierFigure::addPointElementAtCurvePoint(int index, int thickness)
{
    if (!m_curve || index < 0 || index >= countCurvePoints())
        return nullptr;
    auto* dot = new MPointElement(getControlPoint(3 * index), CString());
    if (!areEqual(thickness, 0, 4))
        dot->style().setThickness(thickness);
    addElement(dot);
    return dot;
}

MPointElement* MBezierFigure::addPointElementAtStart(int thickness)
{
    return addPointElementAtCurvePoint(0, thickness);
}

MPointElement* MBezierFigure::addPointElementAtEnd(int thickness)
{
    return addPointElementAtCurvePoint(countCurvePoints() - 1, thickness);
}

MPointElement* MBezierFigure::addPointElementAtPosition(int spline, double t, int thickness)
{
    MPoint p0, c1, c2, p1;
    if (!(t >= 0 && t <= 1) || !getSpline(spline, p0, c1, c2, p1))
        return nullptr;
    MPoint at;
    getBezierPoint(p0, c1, c2, p1, t, at.x, at.y);
    auto* dot = new MPointElement(at, CString());
    if (!areEqual(thickness, 0, 4))
        dot->style().setThickness(thickness);
    addElement(dot);
    return dot;
}

MLabel* MBezierFigure::labelCurvePoint(int index, MLabel const& label, double distance, int mode, CString name)
{
    int const c = countCurvePoints();
    if (!m_curve || index < 0 || index >= c)
        return nullptr;
    int const i = 3 * index;
    MPoint const p = getControlPoint(i);
    MVector direction;
    if (index == 0) {
        direction = MVector(getControlPoint(1), p);
    } else if (index == c - 1) {
        direction = MVector(getControlPoint(i - 1), p);
    } else {
        MVector u(p, getControlPoint(i - 1));
        if (u == MVector(0, 0))
            u = -slopeAt(getControlPoint(i - 3), getControlPoint(i - 2), getControlPoint(i - 1), p, 0.9);
        MVector v(p, getControlPoint(i + 1));
        if (v == MVector(0, 0))
            v = slopeAt(p, getControlPoint(i + 1), getControlPoint(i + 2), getControlPoint(i + 3), 0.1);
        // Away from the inside of the bend; on a straight run, to the right
        // of the direction of travel.
        if (std::abs(angleBetween(u, v) - 180) > 1)
            direction = -(u.asUnitVector() * 20 + v.asUnitVector() * 20);
        else
            direction = u.rotate(90);
    }
    return labelPoint(label, p, direction, distance, mode, name);
}

MLabel* MBezierFigure::labelStartPoint(MLabel const& label, double distance, int mode, CString name)
{
    return labelCurvePoint(0, label, distance, mode, name);
}

MLabel* MBezierFigure::labelEndPoint(MLabel const& label, double distance, int mode, CString name)
{
    return labelCurvePoint(countCurvePoints() - 1, label, distance, mode, name);
}

MLabel* MBezierFigure::labelCurvePoint(int spline, double t, MLabel const& label, double distance, int mode,
                                       CString name)
{
    MPoint p0, c1, c2, p1;
    if (!(t >= 0 && t <= 1) || !getSpline(spline, p0, c1, c2, p1))
        return nullptr;
    MPoint p;
    getBezierPoint(p0, c1, c2, p1, t, p.x, p.y);
    MVector const v = slopeAt(p0, c1, c2, p1, t);
    MVector a;
    getBezierAcceleration(p0, c1, c2, p1, t, a.x, a.y);
    MVector const zero(0, 0);
    MVector direction;
    if (a == zero && v == zero) {
        direction = MVector(45.0);
    } else if (a == zero) {
        direction = v.rotate(-90);
    } else if (v == zero) {
        direction = -a;
    } else {
        // The normal pointing away from the acceleration lies outside the bend.
        MVector const right = v.rotate(-90);
        MVector const left = v.rotate(90);
        double const toRight = angleDifference(right.getAngle(), a.getAngle());
        double const toLeft = angleDifference(left.getAngle(), a.getAngle());
        direction = toRight > toLeft ? right : left;
    }
    return labelPoint(label, p, direction, distance, mode, name);
}

void MBezierFigure::Serialize(CArchive& ar)
{
    // Loading replaces every child: the old curve must not be reached while
    // the new ones are read.
    if (!ar.IsStoring())
        m_curve = nullptr;
    MShape::Serialize(ar);
    if (ar.IsStoring()) {
        ar << 1u;
        return;
    }
    int version = 0;
    ar >> version;
    refindCurve();
    if (version >= 2)
        throwLoadingFutureVersionException();
}

MGeometryElement* MShape::addElement(MSimpleBezierFigure const& e)
{
    return addElement(new MSimpleBezierFigure(e));
}

MGeometryElement* MShape::addElement(MBezierFigure const& e)
{
    return addElement(new MBezierFigure(e));
}
