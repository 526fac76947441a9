// Ready-made elements put onto a geometry graph, queries about the window
// and the grid, adjustments of a drawn plane, and slope fields.
#include <cmath>
#include <cstdlib>

#include "foundation/CRect.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolyLine.h"
#include "geometry/elements/MSimplePolygon.h"
#include "geometry/graphs/MGeometryGraph.h"
#include "geometry/shapes/MLineSegment.h"
#include "helpers/problems/NumericUtils.h"
#include "math/numbers/MNumber.h"
#include "math/numbers/MTerm.h"

MLabel* MGeometryGraph::addGraphElement(MLabel* e)
{
    dvMarkNonEmpty();
    e->setAnchor(convertToGeometryCoordinates(static_cast<MPoint const&>(e->getAnchor())));
    addElement(e);
    return e;
}

MPointElement* MGeometryGraph::addGraphElement(MPointElement* e)
{
    dvMarkNonEmpty();
    dvAppendContentSentence(CString("a point at ") + dvGGPoint(e->point.x, e->point.y), 1);
    e->point = convertToGeometryCoordinates(static_cast<MPoint const&>(e->point));
    addElement(e);
    return e;
}

MSimpleLineSegment* MGeometryGraph::addGraphElement(MSimpleLineSegment* e)
{
    dvMarkNonEmpty();
    e->p1 = convertToGeometryCoordinates(static_cast<MPoint const&>(e->p1));
    e->p2 = convertToGeometryCoordinates(static_cast<MPoint const&>(e->p2));
    addElement(e);
    return e;
}

MSimpleArc* MGeometryGraph::addGraphElement(MSimpleArc* e)
{
    dvMarkNonEmpty();
    e->center = convertToGeometryCoordinates(static_cast<MPoint const&>(e->center));
    // The radius scales with x only, so a circle stays round.
    MPoint r(e->radius, 0);
    e->radius = convertToGeometryCoordinates(r).x;
    addElement(e);
    return e;
}

MSimpleCircle* MGeometryGraph::addGraphElement(MSimpleCircle* e)
{
    dvMarkNonEmpty();
    e->center = convertToGeometryCoordinates(static_cast<MPoint const&>(e->center));
    MPoint r(e->radius, 0);
    e->radius = convertToGeometryCoordinates(r).x;
    addElement(e);
    return e;
}

MSimplePolygon* MGeometryGraph::addGraphElement(MSimplePolygon* e)
{
    dvMarkNonEmpty();
    MPoint p;
    for (int i = 0, n = e->pointCount(); i < n; ++i) {
        e->getPoint(i, p);
        convertToGeometryCoordinates(p);
        e->setPoint(i, p);
    }
    addElement(e);
    return e;
}

MSimplePolyLine* MGeometryGraph::addGraphElement(MSimplePolyLine* e)
{
    dvMarkNonEmpty();
    e->applyAffineTransformation(MVector(sx(), 0), MVector(0, sy()));
    addElement(e);
    return e;
}

MShape* MGeometryGraph::addGraphElement(MShape* e)
{
    dvMarkNonEmpty();
    e->applyAffineTransformation(MVector(sx(), 0), MVector(0, sy()));
    addElement(e);
    return e;
}

MPointElement* MGeometryGraph::addGraphElement(MPoint p)
{
    dvMarkNonEmpty();
    if (!isVisibleOnGraph(p))
        return nullptr;
    dvAppendContentSentence(CString("a point at ") + dvGGPoint(p.x, p.y), 1);
    auto* dot = new MPointElement(p, CString());
    convertToGeometryCoordinatesFixed(dot);
    addElement(dot);
    return dot;
}

MPointElement* MGeometryGraph::addGraphElement(CPoint p)
{
    dvMarkNonEmpty();
    return addGraphElement(MPoint(double(p.x), double(p.y)));
}

// ---------------------------------------------------------------------------
// Queries

double MGeometryGraph::getVertGridlineRes() const
{
    if (m_xFineRes > 0)
        return m_xFineRes;
    return m_xGridRes > 0 ? m_xGridRes : -1;
}

double MGeometryGraph::getHorzGridlineRes() const
{
    if (m_yFineRes > 0)
        return m_yFineRes;
    return m_yGridRes > 0 ? m_yGridRes : -1;
}

bool MGeometryGraph::isOnXGridline(double x) const
{
    double const r = getVertGridlineRes();
    return r > 0 && isInteger(x / r, 400);
}

bool MGeometryGraph::isOnYGridline(double y) const
{
    double const r = getHorzGridlineRes();
    return r > 0 && isInteger(y / r, 400);
}

bool MGeometryGraph::isNearEdge(MPoint p, double d) const
{
    return isNearEdge(p.x, p.y, d);
}

bool MGeometryGraph::isNearEdge(double const& x, double const& y, double d) const
{
    double const mx = (m_xmax - m_xmin) * d / m_physicalWidth;
    double const my = (m_ymax - m_ymin) * d / m_physicalHeight;
    return x < m_xmin + mx || x > m_xmax - mx || y < m_ymin + my || y > m_ymax - my;
}

double MGeometryGraph::getXScaleFactorFromGraphToGeometry() const
{
    return sx();
}

double MGeometryGraph::getYScaleFactorFromGraphToGeometry() const
{
    return sy();
}

void MGeometryGraph::getLogicalSize(int& xmin, int& xmax, int& ymin, int& ymax) const
{
    xmin = m_xmin;
    xmax = m_xmax;
    ymin = m_ymin;
    ymax = m_ymax;
}

void MGeometryGraph::getPhysicalSize(double& height, double& width) const
{
    height = m_physicalHeight;
    width = m_physicalWidth;
}

void MGeometryGraph::getAxisLabels(CString& x, CString& y) const
{
    x = m_xAxisLabel;
    y = m_yAxisLabel;
}

void MGeometryGraph::getAxisUnits(int& x, int& y) const
{
    x = m_xUnits;
    y = m_yUnits;
}

// ---------------------------------------------------------------------------
// Adjustments

void MGeometryGraph::removeAxisArrowheads()
{
    for (int i = 0; i < 2; ++i) {
        auto* axis = dynamic_cast<MShape*>(getElement(i));
        if (axis && axis->getName().Find(i == 0 ? "X-Axis" : "Y-Axis") >= 0)
            axis->removeElementsByType<MSimplePolygon>(nullptr);
    }
}

void MGeometryGraph::removeXAxisTickLabels(MShape* dest)
{
    removeElementsNameContains<MLabel>("x = ", 1, dest);
}

void MGeometryGraph::removeYAxisTickLabels(MShape* dest)
{
    removeElementsNameContains<MLabel>("y = ", 1, dest);
}

void MGeometryGraph::removeVerticalGridLines(MShape* dest)
{
    removeElementsNameContains<MSimpleLineSegment>(" x = ", 1, dest);
}

void MGeometryGraph::removeNonIntegerVerticalGridLines()
{
    for (MSimpleLineSegment* line : findElementsByType<MSimpleLineSegment>()) {
        CString const& name = line->getName();
        if (name.Find(" x = ") <= 0)
            continue;
        double const v = std::atof(name.Mid(name.ReverseFind(' ') + 1).data());
        if (!isInteger(v, 400))
            deleteElementSafe(static_cast<MGeometryElement*>(line));
    }
}

void MGeometryGraph::removeNonIntegerXAxisTickLabels()
{
    for (MLabel* label : findElementsByType<MLabel>()) {
        CString const& name = label->getName();
        int const p = name.Find(" x = ");
        if (p <= 0)
            continue;
        CString value = name.Mid(p + 5);
        int const blank = value.Find(' ');
        if (blank >= 0)
            value = value.Left(blank);
        if (!isInteger(std::atof(value.data()), 400))
            deleteElementSafe(static_cast<MGeometryElement*>(label));
    }
}

void MGeometryGraph::extendHorzLines(int first, int second)
{
    for (MSimpleLineSegment* line : findElementsByType<MSimpleLineSegment>()) {
        if (line->getName().Find(" y = ") <= 0)
            continue;
        line->extendEnd1(first);
        line->extendEnd2(second);
    }
}

// ---------------------------------------------------------------------------
// Slope fields

namespace {

template <class F>
void forEachLatticePoint(int xmin, int xmax, int ymin, int ymax, double dx, double dy, F visit)
{
    if (!(dx > 0) || !(dy > 0))
        return;
    for (long i = long(xmin / dx); i <= xmax / dx; ++i)
        for (long j = long(ymin / dy); j <= ymax / dy; ++j)
            visit(double(i) * dx, double(j) * dy);
}

} // namespace

void MGeometryGraph::addSlopeFieldDots(double dx, double dy)
{
    dvMarkNonEmpty();
    dvAppendContentSentence("a grid of dots marking the lattice points", 0);
    forEachLatticePoint(m_xmin, m_xmax, m_ymin, m_ymax, dx, dy, [&](double x, double y) {
        auto* dot = new MSimpleCircle(convertXToGeometryCoordinates(x),
                                      convertYToGeometryCoordinates(y), 6, CString());
        dot->setStyle(MElementStyle(0u, 12, 0));
        addElement(dot);
    });
}

void MGeometryGraph::addSlopeField(MExpression const& f, MExpression const& var,
                                   unsigned int colour, double dx, double dy, double xLow,
                                   double xHigh, double yLow, double yHigh)
{
    dvMarkNonEmpty();
    dvAppendContentSentence("a slope field of short line segments", 0);
    double const half = 80 * std::sqrt(dx);
    MExpression const y("y");
    forEachLatticePoint(m_xmin, m_xmax, m_ymin, m_ymax, dx, dy, [&](double x, double yv) {
        MExpression e = f;
        e.substitute(var, MExpression(MTerm(MNumber(x, 0))));
        e.substitute(y, MExpression(MTerm(MNumber(yv, 0))));
        MExpression n, q(1);
        if (e.getDenominator(q)) {
            e.getNumerator(n);
            n.simplifyExpression(600, nullptr, 0);
            q.simplifyExpression(600, nullptr, 0);
        } else {
            n = e;
            n.simplifyExpression(600, nullptr, 0);
        }
        e.simplifyExpression(630, nullptr, 0);
        if (!e.isCompletelyValid() || e.isImaginary())
            return;
        MExpression const zero(0);
        if (n == zero && q == zero)
            return;
        if (!(xLow < x && x < xHigh && yLow < yv && yv < yHigh))
            return;
        double const X = convertXToGeometryCoordinates(x);
        double const Y = convertYToGeometryCoordinates(yv);
        MGeometryElement* mark = nullptr;
        if (q == zero) {
            mark = new MSimpleCircle(X, Y, 6, CString());
            mark->setStyle(MElementStyle(colour, 12, 0));
        } else {
            auto* seg = new MSimpleLineSegment(X - half, Y, X + half, Y, CString());
            double angle = 0;
            if (atan(e).asDecimal(angle, 0, 0.0))
                seg->rotate(MPoint(X, Y), angle);
            seg->setStyle(MElementStyle(colour, 20, 0));
            mark = seg;
        }
        addElement(mark);
    });
}
