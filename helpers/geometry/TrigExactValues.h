// Exact values of the trigonometric functions at the well-known angles, and
// the angles of the well-known exact values. Function codes: 0 sine,
// 1 cosine, 2 tangent, 3 cosecant, 4 secant, 5 cotangent.
#pragma once

class MExpression;

// The exact value at the angle (degrees when the flag is non-zero, else
// radians), simplified. An undefined value (tangent of 90 degrees) is the
// simplified 1/0. False, leaving out alone, at any other angle.
bool getExactTrigRatioValue(int code, MExpression& out, double angle, int degrees);
// Odd multiples of 15 degrees.
bool evaluateExactLesserKnownAngle(int code, double degrees, MExpression& out);
// Odd multiples of 22.5 degrees.
bool evaluateExactHalfAngleValue(int code, double degrees, MExpression& out);
// The angle in degrees whose ratio is the exact value; the flag, when given,
// is set for an invalid code.
bool getExactInverseTrigRatioValue(int code, double& degrees, MExpression const& value,
                                   bool* invalid);
// The radian measure of an angle in degrees as a multiple of pi, simplified.
MExpression degreesToRadiansExp(double degrees);
