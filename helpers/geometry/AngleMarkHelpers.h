// Where angle marks and labels go: bisectors, the radius of angle arcs and
// the nearest spot in an angle where a box fits. Degrees, y upward.
#pragma once

class CSize;
class MPoint;
class MVector;

// Unit vector along the bisector of the opening of at most 180 degrees at
// the vertex, or of the reflex opening when reflex is non-zero.
MVector getAngleBisector(MPoint a, MPoint vertex, MPoint b, int reflex);
// The radius at which an arc over the angle is about 200 units long, kept
// between 170 and 600.
double getAngleArcRadius(double degrees);
// Half the diagonal of the size.
double getMaxDistanceToCenter(CSize size);
// The centre of a box of the size that fits between the rays as near to the
// vertex as it can (outside the opening when outside is non-zero).
MPoint getClosestCenter(MPoint a, MPoint vertex, MPoint b, CSize size, int outside);
