// Random quadrilaterals for geometry questions. Measures are whole numbers
// (degrees, logical units); each builder returns a new figure the caller
// owns. The builders by limits redraw until the finished figure's every
// angle and side lies within the limits, and give up with null after
// kRedrawLimit attempts when the limits admit no figure.
#pragma once

#include "foundation/CString.h"

class MExpression;
class MKite;
class MParallelogram;
class MQuadrilateral;
class MRhombus;
class MTrapezoid;

// Whether the trapezoid from its top base, bottom angles and height is a
// proper figure: both angles strictly between 0 and 180 and a bottom base of
// positive length.
bool canFormTrapezoid(double top, double angle1, double angle4, double height);
// Whether the general quadrilateral from these measures is convex with more
// than 5 degrees to spare at V2 and V4.
bool canFormQuadrilateral(double bottom, double left, double angle1, double angle2,
                          double angle4);
// Whether both angles and the angle left at V3 lie strictly between 0 and
// 180; the side is not looked at.
bool canFormKite(double apexAngle, double apexSide, double sideAngle);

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

// Two bottom angles of 30 to 90 degrees (not both right).
MTrapezoid* createRandomTrapezoidByAngles(int minAngle, int maxAngle, int minSide, int maxSide);
MTrapezoid* createRandomIsoscelesTrapezoidByAngles(int minAngle, int maxAngle, int minSide,
                                                   int maxSide);
MQuadrilateral* createRandomQuadrilateralByAngles(int minAngle, int maxAngle, int minSide,
                                                  int maxSide);
// evenApex refuses an odd apex angle.
MKite* createRandomKiteByAngles(int minAngle, int maxAngle, int minSide, int maxSide,
                                bool evenApex);
// One draw: bases and leg multiples of the step (below 2 counts as 1), the
// top base never reaching past V4.
MTrapezoid* createRandomTrapezoidBySides(int minLength, int maxLength, int step, CString name);
// Apex and far sides multiples of the step, the apex pair the longer, an
// apex angle of at least 15 degrees; null when the lengths admit no such
// kite.
MKite* createRandomKiteBySides(int minLength, int maxLength, int step, CString name);
// A kite whose apex triangles are similar to the whole-number triangle
// (legA, legB, hypotenuse), legB along the axis; its far triangles have the
// legs legA and farLeg. Outputs are unscaled; the figure is scaled by the
// smallest whole number that makes the hypotenuse at least minSize.
MKite* createRandomKiteWithPerfectRightTriangles(int& legA, int& legB, int& hypotenuse,
                                                 double& halfApex, int& farLeg, int minSize);
// A kite of 60 degrees at the apex whose apex triangles are 30-60-90
// triangles with legs d and d sqrt 3; the far legs are d and farLeg.
MKite* createRandomKiteWithSpecialTriangles(MExpression& shortLeg, MExpression& longLeg,
                                            MExpression& hypotenuse, int& halfApex,
                                            MExpression& farLeg, int minSize);
