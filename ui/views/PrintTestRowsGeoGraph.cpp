#include "ui/views/PrintTestRowsGeoGraph.h"

#include "foundation/CRect.h"
#include "geometry/graphs/MGeometryGraph.h"
#include "math/objects/MInequality.h"
#include "ui/views/PrintTestPages.h"

namespace {

MShape* addCurve(MGeometryGraph& graph, MExpression const& e, unsigned colour)
{
    return graph.addGraphElement(e, colour, 0xFF0000, 1, 1, 1, 1, 0.01, nullptr);
}

// Rows print from their top-left corner.
void printFigure(DvPainter* painter, MShape& figure, CPoint& cursor)
{
    figure.translateToQuadrant(4);
    printWithSize(painter, figure, cursor);
}

} // namespace

void printShapeRowCoordinateGraph(DvPainter* painter, CPoint& cursor)
{
    MGeometryGraph graph(-8, 8, -8, 8, 4320, 4320, 1, 1, 1, 1, CString(), 1, 1, 0);
    addCurve(graph, MExpression("5e^-(xx/6)"), 0xF020A0);
    graph.addGraphElement(MInequality("y < x/20 - 4"), 0x00AA00, 0x00AA00, 0x00AA00, 50, 1, 1, 1,
                          0.01);
    printFigure(painter, graph, cursor);
}

void printGeoGraphFigure1(DvPainter* painter, CPoint& cursor)
{
    MGeometryGraph rational(-10, 10, -10, 10, 2880, 2880, 1, 1, 1, 1, CString(), 1, 1, 0);
    addCurve(rational, MExpression("(xxx+3xx+2x)/(4xx+20x+16)"), 0xAA0000);
    rational.translateToQuadrant(2);
    rational.translate(-300, 0);

    auto* wave = new MGeometryGraph(-4, 4, -2, 2, 2880, 3600, 1, 1, 1, 1, CString(), 3, 1, 1);
    MExpression sine("1.5sin(4x)/4x");
    sine.setTrigUnits(91);
    addCurve(*wave, sine, 0x2AB5FD);
    double height = 0, width = 0;
    wave->getPhysicalSize(height, width);
    wave->translateToQuadrant(1);
    wave->translate(0, height / 4);
    rational.addElement(wave);
    printFigure(painter, rational, cursor);
}

void printGeoGraphFigure2(DvPainter* painter, CPoint& cursor)
{
    MGeometryGraph graph(-720, 720, -4, 4, 2880, 5760, 1, 1, 0, 1, CString(), 2, 1, 0);
    addCurve(graph, MExpression("sin(x)"), 0xAA0000);
    addCurve(graph, MExpression("2cos(x) - 1"), 0x00AA00);
    addCurve(graph, MExpression("cos(3x+90)/2 + 2"), 0x0505F0);
    if (MShape* slow = addCurve(graph, MExpression("4cos(x/4)"), 0x2AB5FD))
        slow->scaleThickness(0.6);
    addCurve(graph, MExpression("atan(x/80)/25"), 0xF020A0);
    printFigure(painter, graph, cursor);
}

void printGeoGraphFigure3(DvPainter* painter, CPoint& cursor)
{
    MGeometryGraph graph(0, 4, -4, 0, 4320, 4320, 1, 1, 1, 1, CString(), 1, 1, 0);
    addCurve(graph, MExpression("-sqrt(8-xx)"), 0xFF0000);
    addCurve(graph, MExpression("-sqrt(9-xx)"), 0xAA0000);
    addCurve(graph, MExpression("log(10, 2(x - 0.25)) - 1"), 0x0505F0);
    addCurve(graph, MExpression("log(10, 2(x - 0.50)) - 1.25"), 0x0000FF);
    MInequality system[] = {MInequality("y < x - 5"), MInequality("y >= -(x-2)(x-6)/2 - 4")};
    graph.addShadingSystem(system, 2, 0x00AA00, 0x00AA00, 0x00FF00, 50, 1, 1, 1, 0.01, 0);
    printFigure(painter, graph, cursor);
}
