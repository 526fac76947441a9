#include "ui/views/PrintTestRowsPolygons.h"

#include "foundation/CRect.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/shapes/MPolygon.h"
#include "geometry/shapes/MTriangle.h"
#include "ui/views/PrintTestPages.h"

void printTriangleRow(DvPainter* painter, CPoint& cursor)
{
    MTriangle triangle(1400, 60, 2000, CString());
    triangle.labelAllSidesWithMeasures(1, 0);
    triangle.translateToQuadrant(4);
    printWithSize(painter, triangle, cursor);
}

void printPentagonRow(DvPainter* painter, CPoint& cursor)
{
    MPolygon pentagon(5, 500, CString());
    auto* diagonal = new MSimpleLineSegment(pentagon.getPoint(1), pentagon.getPoint(3), CString());
    diagonal->style().setThickness(40);
    diagonal->style().setColor(0x00FF00, 255);
    pentagon.addElement(diagonal);
    pentagon.addPerpBisectorToSide(4, 300, 200, 0.5, 0);
    pentagon.translateToQuadrant(4);
    printWithSize(painter, pentagon, cursor);
}

void printHexagonsRow(DvPainter* painter, CPoint& cursor)
{
    MPolygon large(6, 900, CString());
    MPolygon small(6, 500, CString());
    large.recenterAtOrigin();
    small.recenterAtOrigin();
    for (int i = 1; i <= 6; ++i)
        large.addElement(new MSimpleLineSegment(small.getPoint(i), large.getPoint(i), CString()));
    auto* inner = new MPolygon(small);
    large.addElement(inner);
    // The small one is a child by now, so it first takes the large one's
    // thickness and then doubles it for its own sides.
    large.style().scaleThickness(4);
    large.passDownStyle();
    inner->style().scaleThickness(2);
    inner->passDownStyle();
    large.translateToQuadrant(4);
    printWithSize(painter, large, cursor);
}
