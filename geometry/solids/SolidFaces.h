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
// Three finite positive lengths each shorter than the other two together.
bool sidesMakeTriangle(double side1, double side2, double side3);

// Regular bases are drawn, measured and unfolded only for side counts a
// drawing can show: fewer than 3 make no polygon, and a stored count is
// otherwise unbounded.
bool regularSideCountIsDrawable(int sides);

// The rectangle (0, 0), (0, a), (b, a), (b, 0) moved so that the mean of its
// corners is the origin, then turned about the origin; sides 1 and 3 have
// length a.
MRectangle centredRectangle(double a, double b, double turn, CString const& name);
// On a drawn rectangular base: brackets in corners 1 to 4, and tick marks
// on sides 1 and 3 drawn across the direction of side 2, on sides 2 and 4
// across that of side 1, so that they follow the base's perspective.
void bracketBaseCorners(MPolygon* base, double size, unsigned colour);
void tickBaseOppositeSides(MPolygon* base, int ticks13, int ticks24, double size,
                           unsigned colour);

class MLabel;
class MLineSegment;
// A copy of the label at the segment's middle on the given side of it;
// nothing for an empty label or no segment.
void labelSegmentMiddle(MLineSegment* segment, MLabel const& label, int side);
// A copy of the label on side sideNumber of the face, on the given side
// of it at the middle; nothing for an empty label or a missing side.
void labelFaceSide(MPolygon& face, int sideNumber, MLabel const& label, int side);
