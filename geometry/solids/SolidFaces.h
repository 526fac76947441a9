// Faces of the solids' nets and bases built from measures: rectangles from
// their x and y ranges and triangles from three side lengths, all running
// clockwise (y up) so that side 1 of each side is its outer side.
#pragma once

#include "geometry/shapes/MRectangle.h"
#include "geometry/shapes/MTriangle.h"

// Vertices (x1, y1), (x2, y1), (x2, y2), (x1, y2); caller owns it.
MRectangle* newRectangleFace(double x1, double x2, double y1, double y2);
// Vertex 1 at (0, 0), vertex 3 at (side3, 0), vertex 2 above the x axis
// side1 from vertex 1 and side2 from vertex 3. Lengths that cannot close a
// triangle give (0, 0), (0, 100), (100, 0).
MTriangle triangleFromSides(double side1, double side2, double side3);

class MLabel;
// A copy of the label on side sideNumber of the face, on the given side
// of it at the middle; nothing for an empty label or a missing side.
void labelFaceSide(MPolygon& face, int sideNumber, MLabel const& label, int side);
