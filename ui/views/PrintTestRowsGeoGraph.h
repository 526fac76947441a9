// Coordinate-graph rows of the print-test pages: each builds its figure and
// prints it at the cursor with its measured size, moving the cursor down.
#pragma once

class CPoint;
class DvPainter;

// A curve and a shaded inequality on one plane.
void printShapeRowCoordinateGraph(DvPainter* painter, CPoint& cursor);
// A rational curve with a sine plane in radians beside it.
void printGeoGraphFigure1(DvPainter* painter, CPoint& cursor);
// Five trigonometric curves on a degree axis.
void printGeoGraphFigure2(DvPainter* painter, CPoint& cursor);
// Circles and logarithms in one quadrant with a shaded system.
void printGeoGraphFigure3(DvPainter* painter, CPoint& cursor);
