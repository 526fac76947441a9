// Polygon rows of the shape test pages: each builds its figure, moves it
// into the fourth quadrant and prints it as one row at the cursor.
#pragma once

class CPoint;
class DvPainter;

// A triangle of sides 1400 and 2000 with 60 degrees between them, every
// side labelled with its length.
void printTriangleRow(DvPainter* painter, CPoint& cursor);
// A regular pentagon with a thick green diagonal from vertex 1 to vertex 3
// and a perpendicular on side 4.
void printPentagonRow(DvPainter* painter, CPoint& cursor);
// Two concentric regular hexagons joined vertex to vertex, drawn with the
// large one's thickness handed down and the small one's doubled again.
void printHexagonsRow(DvPainter* painter, CPoint& cursor);
