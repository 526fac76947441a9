// Random quadrilaterals for geometry questions. Measures are whole numbers
// (degrees, logical units); each builder returns a new figure the caller
// owns. The builders by limits redraw until the finished figure's every
// angle and side lies within the limits, and give up with null after
// kRedrawLimit attempts when the limits admit no figure.
#pragma once

#include "foundation/CString.h"

class MExpression;
class MParallelogram;
class MRhombus;

// Four angles (the last one completing 360, within the angle limits) and
// four side lengths that are multiples of 50 within the side limits. The
// first three angles are rounded to a multiple of 5 or 2 after their draw
// and may then lie just outside the limits. False when no fourth angle within
// the limits came up in kRedrawLimit draws (the limits must hold 90).
bool setPotentialQuadrilateralMeasures(int* angles, int* lengths, int minAngle, int maxAngle,
                                       int minSide, int maxSide);

MParallelogram* createRandomParallelogram(int minAngle, int maxAngle, int minSide, int maxSide);
// One draw: base and side multiples of the side step (below 2 counts as 1),
// the angle a multiple of the angle step (at least 1).
MParallelogram* createRandomParallelogram(int minSide, int maxSide, int sideStep, int minAngle,
                                          int maxAngle, int angleStep, CString name);
// evenAngle refuses an odd angle at V1, avoidNearRight one of 86 to 94.
MRhombus* createRandomRhombus(int minAngle, int maxAngle, int minSide, int maxSide,
                              bool evenAngle, bool avoidNearRight);
// A rhombus whose diagonals cut it into four right triangles similar to the
// whole-number triangle (legA, legB, hypotenuse), its side the smallest
// multiple of the hypotenuse that is at least minSide. The outputs are the
// unscaled triangle and half the angle at V1.
MRhombus* createRandomRhombusWithPerfectRightTriangles(int& legA, int& legB, int& hypotenuse,
                                                       double& halfAngle, int minSide);
// A rhombus of 60 degrees at V1, cut by its diagonals into 30-60-90
// triangles: legs d and d sqrt 3, hypotenuse 2d (reported unscaled), the
// side the smallest multiple of 2d that is at least minSide.
MRhombus* createRandomRhombusWithSpecialTriangles(MExpression& shortLeg, MExpression& longLeg,
                                                  MExpression& hypotenuse, int& halfAngle,
                                                  int minSide);
