// Marks a teacher would draw by hand: arrowheads, ticks, angle arcs,
// right-angle brackets, compass arcs and layout aids.
#include <QList>

#include <algorithm>

#include "foundation/CString.h"
#include "geometry/shapes/MAngle.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/shapes/MShape.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolygon.h"
#include "helpers/geometry/AngleMarkHelpers.h"
#include "helpers/problems/RandomSource.h"

namespace {

MElementStyle arrowheadStyle()
{
    return MElementStyle(MElementStyle().colorRef(), 10, 0x2100);
}

MElementStyle colouredStyle(unsigned colour)
{
    MElementStyle s;
    s.setColor(int(colour), 255);
    return s;
}

} // namespace

MSimplePolygon* MShape::addFancyArrowhead(MPoint tip, MVector direction, double size, CString name)
{
    MVector const u = direction.asUnitVector();
    MPoint const a = tip + u.rotate(164) * (55 * size);
    MPoint const a2 = a + u.rotate(156) * (38 * size);
    MPoint const c = tip + u.rotate(-164) * (55 * size);
    MPoint const c2 = c + u.rotate(-156) * (38 * size);
    MPoint const notch = tip - u * (64 * size);
    auto* head = new MSimplePolygon(1, name);
    for (MPoint const& p : {tip, c, c2, notch, a2, a})
        head->addPoint(p);
    head->setStyle(arrowheadStyle());
    addElement(head);
    return head;
}

MSimplePolygon* MShape::addSimpleArrowhead(MPoint tip, MVector direction, double size, CString name)
{
    MVector const v = direction.asUnitVector().rotate(145) * (70 * size);
    auto* head = new MSimplePolygon(1, name);
    head->addPoint(tip);
    head->addPoint(tip + v.rotate(70));
    head->addPoint(tip + v);
    head->setStyle(arrowheadStyle());
    addElement(head);
    return head;
}

MSimpleLineSegment* MShape::addTickMark(MPoint centre, MVector direction, double size, CString name)
{
    MVector const h = direction.rotate(90).asUnitVector() * (65 * size);
    auto* tick = new MSimpleLineSegment(centre + h, centre - h, name);
    addElement(tick);
    return tick;
}

double MShape::addAngleArcs(int count, MPoint a, MPoint vertex, MPoint b, double radius,
                            int reflex, double size, CString name, unsigned int colour)
{
    if (count < 1)
        return 0;
    MSimpleArc arc(vertex, 20, MVector(vertex, a).getAngle(), MVector(vertex, b).getAngle(),
                   CString(), 0);
    arc.setStyle(colouredStyle(colour));
    double const d = arc.endAngle - arc.startAngle;
    if ((reflex == 0 && d > 180) || (reflex != 0 && d < 180))
        arc.swapStartAndEnd();
    double r = radius;
    if (r <= 0)
        r = getAngleArcRadius(arc.endAngle - arc.startAngle) * size;
    double const gap = std::min(90.0, r / (count + 1));
    for (int k = 1; k <= count; ++k) {
        auto* made = new MSimpleArc(arc);
        made->radius = r - (count - k) * gap;
        if (count == 1) {
            made->setName(name);
        } else {
            CString arcName;
            arcName.Format("%s %i", name.data(), k);
            made->setName(arcName);
        }
        addElement(made);
    }
    return r;
}

double MShape::addAngleArcs(int count, MAngle const& angle, double radius, double size,
                            CString name, unsigned int colour)
{
    return addAngleArcs(count, angle.point1(), angle.vertex(), angle.point2(), radius,
                        angle.reflex(), size, name, colour);
}

MShape* MShape::addRightAngleBracket(MPoint a, MPoint vertex, MPoint b, double size,
                                     unsigned int colour, CString name)
{
    MVector const ua = MVector(vertex, a).asUnitVector() * (140 * size);
    MVector const ub = MVector(vertex, b).asUnitVector() * (140 * size);
    MPoint const corner = vertex + ua + ub;
    auto* bracket = new MShape(name);
    bracket->addElement(new MSimpleLineSegment(vertex + ua, corner, name + " Part 1"));
    bracket->addElement(new MSimpleLineSegment(vertex + ub, corner, name + " Part 2"));
    bracket->setStyle(colouredStyle(colour));
    bracket->passDownStyle();
    addElement(bracket);
    return bracket;
}

MShape* MShape::addRightAngleBracket(MAngle const& angle, double size, unsigned int colour,
                                     CString name)
{
    return addRightAngleBracket(angle.point1(), angle.vertex(), angle.point2(), size, colour,
                                name);
}

MSimpleArc* MShape::addConstructionArc(MPoint const& centre, MPoint const& through, CString name)
{
    double const r = dist(centre, through);
    double const direction = MVector(centre, through).getAngle();
    double const start = direction + getRand(6, 8);
    double const end = direction + getRand(-8, -6);
    auto* arc = new MSimpleArc(centre, r, start, end, name, 1);
    arc->setStyle(MElementStyle(0xFF3232u, 10, 0));
    addElement(arc);
    return arc;
}

MPointElement* MShape::addConstructionPoint(MPoint const& p)
{
    auto* dot = new MPointElement(p, CString());
    dot->style().setThickness(60);
    addElement(dot);
    return dot;
}

MPointElement* MShape::addHoldingPoint(MPoint p, unsigned int colour)
{
    auto* dot = new MPointElement(p, CString());
    MElementStyle s;
    s.scaleThickness(0.01);
    s.setColor(int(colour), 255);
    dot->setStyle(s);
    addElement(dot);
    return dot;
}

MShape* MShape::addDebugGrid(int spacing, int behind)
{
    if (spacing <= 0)
        return nullptr;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0))
        minX = maxX = minY = maxY = 0;
    int const i0 = std::min(minX, 0) / spacing - 2;
    int const i1 = std::max(maxX, 0) / spacing + 2;
    int const j0 = std::min(minY, 0) / spacing - 2;
    int const j1 = std::max(maxY, 0) / spacing + 2;
    double const x0 = double(i0) * spacing, x1 = double(i1) * spacing;
    double const y0 = double(j0) * spacing, y1 = double(j1) * spacing;
    MElementStyle const gridStyle(0xD2D2D2u, 10, 0x100);
    MElementStyle const axisStyle(0xB4B4B4u, 20, 0x100);
    auto* grid = new MShape(CString("Debug Grid"));
    grid->setBaselineMode(HangBelowBaseline);
    for (int j = j0; j <= j1; ++j) {
        if (j == 0)
            continue;
        auto* line = new MSimpleLineSegment(x0, double(j) * spacing, x1, double(j) * spacing,
                                            CString());
        line->setStyle(gridStyle);
        grid->addElement(line);
    }
    for (int i = i0; i <= i1; ++i) {
        if (i == 0)
            continue;
        auto* line = new MSimpleLineSegment(double(i) * spacing, y0, double(i) * spacing, y1,
                                            CString());
        line->setStyle(gridStyle);
        grid->addElement(line);
    }
    auto* vertical = new MSimpleLineSegment(0, y0, 0, y1, CString());
    vertical->setStyle(axisStyle);
    grid->insertElement(0, vertical);
    auto* horizontal = new MSimpleLineSegment(x0, 0, x1, 0, CString());
    horizontal->setStyle(axisStyle);
    grid->insertElement(0, horizontal);
    if (behind)
        insertElement(0, grid);
    else
        addElement(grid);
    return grid;
}
