// The number line as geometry shapes, and its spoken description.
#include <algorithm>
#include <cmath>

#include "foundation/CObList.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolygon.h"
#include "geometry/graphs/GraphScale.h"
#include "geometry/graphs/MInterval.h"
#include "geometry/graphs/MLineGraph.h"
#include "geometry/shapes/MLineSegment.h"
#include "helpers/problems/NumericUtils.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"

namespace {

// Solid, in the colour, of the thickness.
void styleLine(MGeometryElement& e, unsigned colour, int alpha, int thickness)
{
    e.style().setColor(int(colour), alpha);
    e.style().setThickness(thickness);
    e.style().setStyle(0);
}

CString formatTick(char const* format, long long v)
{
    CString name;
    name.Format(format, int(v));
    return name;
}

// Whole values as "%li", others as "%g".
CString formatNumber(double v)
{
    CString text;
    if (v == std::trunc(v) && std::fabs(v) < 9.0e18)
        text.Format("%li", static_cast<long>(v));
    else
        text.Format("%g", v);
    return text;
}

CString circleAt(int closed, double v)
{
    return CString(closed ? "a closed circle at " : "an open circle at ") + formatNumber(v);
}

CString intervalPhrase(MInterval const& i)
{
    bool const lowInf = i.lowerLimitIsAtInfinity();
    bool const highInf = i.upperLimitIsAtInfinity();
    if (lowInf && highInf)
        return "the entire number line shaded";
    if (lowInf)
        return CString("a shaded ray from ") + circleAt(i.getHighClosed(), i.getHigh())
               + " extending left";
    if (highInf)
        return CString("a shaded ray from ") + circleAt(i.getLowClosed(), i.getLow())
               + " extending right";
    if (i.getLow() != i.getHigh())
        return CString("a shaded segment from ") + circleAt(i.getLowClosed(), i.getLow()) + " to "
               + circleAt(i.getHighClosed(), i.getHigh());
    return circleAt(i.getLowClosed(), i.getLow());
}

} // namespace

CString dvIntervalsSentence(QList<MInterval*> const& intervals)
{
    CString joined;
    for (MInterval const* i : intervals) {
        // An interval without numbers has nothing to show.
        if (!i || i->holdsNoNumber())
            continue;
        if (!joined.IsEmpty())
            joined += ", and ";
        joined += intervalPhrase(*i);
    }
    return joined.IsEmpty() ? CString() : CString("On the number line: ") + joined + ".";
}

CString dvIntervalsSentence(CObList& intervals)
{
    QList<MInterval*> list;
    for (CPtrList::Node* n = intervals.m_head; n; n = n->next) {
        if (auto* i = dynamic_cast<MInterval*>(static_cast<CObject*>(n->item)))
            list.append(i);
    }
    return dvIntervalsSentence(list);
}

MSimpleLineSegment* MLineGraph::getTickEx(double x, unsigned int colour, int alpha,
                                          CString const& name)
{
    auto* tick = new MSimpleLineSegment(x, 48, x, -48, name);
    styleLine(*tick, colour, alpha, 16);
    return tick;
}

MShape* MLineGraph::getEmptyLineAsShape(unsigned int colour, int alpha, double fontSize,
                                        int overhang)
{
    return emptyLineShape(kLineTickThreshold, colour, alpha, fontSize, overhang, 0, 1, false);
}

MShape* MLineGraph::getEmptyLineAsShapeEx(unsigned int colour, int alpha, double fontSize,
                                          int overhang, int subdivisions, int orientation)
{
    return emptyLineShape(kLineTickThresholdEx, colour, alpha, fontSize, overhang, subdivisions,
                          orientation, true);
}

MShape* MLineGraph::emptyLineShape(double threshold, unsigned int colour, int alpha,
                                   double fontSize, int overhang, int subdivisions,
                                   int orientation, bool everyLabel)
{
    Layout l;
    if (!layout(threshold, l))
        return nullptr;
    long long const h = l.h;
    double const L = double(l.L);
    double const range = double(l.range);
    long long const spacing = roundToInt(double(h) * L / range);
    int const labelSize = roundToInt(20 * std::fabs(fontSize));
    // The multiples of h inside the range.
    auto floorDiv = [](long long a, long long b) {
        long long q = a / b;
        return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
    };
    long long const a = -floorDiv(-static_cast<long long>(m_nMinimum), h) * h;
    long long const b = floorDiv(m_nMaximum, h) * h;
    bool const vertical = orientation == 2;

    auto makeLabel = [&](long long v, double X) {
        MMathObject number(MExpression(long(v)), 1);
        number.setBaseFontSize(labelSize);
        number.setTextColor(colour);
        CString const name = formatTick("x = %i Label", v);
        if (everyLabel && vertical)
            return new MLabel(number, MPoint(X, 100), 66, name);
        return new MLabel(number, MPoint(X, -64), 12, name);
    };
    auto X = [&](double v) { return 250 + roundToInt((v - m_nMinimum) * L / range); };

    long long n = 1;
    if (!everyLabel) {
        MLabel* first = makeLabel(a, 0);
        MLabel* last = makeLabel(b, 0);
        long long const widest = std::max(first->getSize().cx, last->getSize().cx);
        delete first;
        delete last;
        while (n * spacing < 4 * widest / 3)
            n *= 2;
    }

    auto* shape = new MShape("Line Graph");
    auto* axis = new MLineSegment(0, 0, L + 2.0 * overhang + 500, 0, "Axis");
    if (MSimpleLineSegment* line = axis->getBasicShape())
        styleLine(*line, colour, alpha, 24);
    for (MSimplePolygon* arrow : {axis->addOutwardArrowAtP1(1.25, 1), axis->addOutwardArrowAtP2(1.25, 1)}) {
        if (arrow)
            arrow->style().setColor(int(colour), alpha);
    }
    axis->translate(-overhang, 0);
    shape->addElement(axis);

    for (long long v = a; v <= b; v += h) {
        double const at = X(double(v));
        CString const tickName = formatTick("x = %i Tick", v);
        shape->addElement(getTickEx(at, colour, alpha, tickName));
        if (everyLabel || v % (n * h) == 0)
            shape->addElement(makeLabel(v, at));
        if (everyLabel && subdivisions > 1 && v < b) {
            for (int j = 1; j < subdivisions; ++j) {
                double const sub = X(double(j) * double(h) / subdivisions + double(v));
                CString name;
                name.Format("x = %i Tick, subtick %i", int(v), j);
                shape->addElement(getTickEx(sub, colour, alpha, name));
            }
        }
    }
    shape->setBaselineMode(3);

    CString text;
    text.Format("%s from %i to %i", vertical ? "A blank vertical number line" : "A blank number line",
                m_nMinimum, m_nMaximum);
    if (h != 1) {
        CString every;
        every.Format(", tick marks every %i units", int(h));
        text += every;
    }
    if (everyLabel && subdivisions > 1) {
        CString between;
        between.Format(", with %i tick mark%s between whole numbers", subdivisions - 1,
                       subdivisions - 1 == 1 ? "" : "s");
        text += between;
    }
    text += ".";
    shape->setDescription(text);
    if (everyLabel && vertical)
        shape->rotate(MPoint(0, 0), 90);
    return shape;
}

MShape* MLineGraph::getIntervalsAsShape(unsigned int colour, int alpha)
{
    return getIntervalsAsShapeEx(colour, alpha, 1);
}

MShape* MLineGraph::getIntervalsAsShapeEx(unsigned int colour, int alpha, int orientation)
{
    if (!isDrawable())
        return nullptr;
    auto* shape = new MShape("Intervals");
    CString description = dvIntervalsSentence(m_intervals);
    if (orientation == 2) {
        description.Replace(" extending right", " extending up");
        description.Replace(" extending left", " extending down");
    }
    shape->setDescription(description);

    double const openRadius = 60 * dvGraphThicknessFactor();
    double const closedRadius = orientation == 1 ? 36 : 30;
    int const closedThickness = orientation == 1 ? 72 : 60;
    int index = 0;
    for (MInterval const* interval : std::as_const(m_intervals)) {
        ++index;
        if (interval->holdsNoNumber())
            continue;
        double const xLow = graphToGeometryCoordinates(interval->getLow());
        double const xHigh = graphToGeometryCoordinates(interval->getHigh());
        CString name;
        name.Format("Interval %i", index);
        auto* figure = new MLineSegment(xLow, 0, xHigh, 0, name);
        MSimpleLineSegment* bar = figure->getBasicShape();
        styleLine(*bar, colour, alpha, 50);

        // One end: an arrow at infinity, else a closed or an open circle;
        // the bar stops at an open circle's ring. dir is -1 at the low end.
        auto finishEnd = [&](bool atInfinity, int closed, double at, int dir) {
            MPoint end = dir < 0 ? bar->p1 : bar->p2;
            if (atInfinity) {
                end.x += 31 * dir;
                dir < 0 ? figure->setPoint1(end) : figure->setPoint2(end);
                MSimplePolygon* arrow = dir < 0 ? figure->addOutwardArrowAtP1(1.85, 1)
                                                : figure->addOutwardArrowAtP2(1.85, 1);
                if (arrow)
                    arrow->style().setColor(int(colour), alpha);
                return;
            }
            if (closed) {
                auto* dot = new MSimpleCircle(at, 0, closedRadius, "Closed Circle");
                styleLine(*dot, colour, alpha, closedThickness);
                figure->addElement(dot);
                return;
            }
            auto* ring = new MSimpleCircle(at, 0, openRadius, "Open Circle");
            styleLine(*ring, colour, alpha, 24);
            figure->addElement(ring);
            end.x -= openRadius * dir;
            dir < 0 ? figure->setPoint1(end) : figure->setPoint2(end);
        };
        finishEnd(interval->lowerLimitIsAtInfinity(), interval->getLowClosed(), xLow, -1);
        finishEnd(interval->upperLimitIsAtInfinity(), interval->getHighClosed(), xHigh, 1);
        shape->addElement(figure);
    }
    if (orientation == 2)
        shape->rotate(MPoint(0, 0), 90);
    return shape;
}
