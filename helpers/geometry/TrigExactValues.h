// Exact values of the trigonometric functions: right-triangle ratios, the
// values at the well-known angles, the angles of the well-known values and
// functions of inverse functions. Function codes: 0 sine, 1 cosine,
// 2 tangent, 3 cosecant, 4 secant, 5 cotangent. Every value comes back
// simplified.
#pragma once

class MExpression;

// The ratio of the sides for the code (sine: opposite over hypotenuse, ...);
// the simplified 0 / 0 for an invalid code.
MExpression getTrigRatioValue(int code, MExpression const& opposite, MExpression const& adjacent,
                              MExpression const& hypotenuse);
// The exact value at the angle (degrees when the flag is non-zero, else
// radians). An undefined value (tangent of 90 degrees) is the simplified
// 1/0. False, leaving out alone, at any other angle.
bool getExactTrigRatioValue(int code, MExpression& out, double angle, int degrees);
// Odd multiples of 15 degrees.
bool evaluateExactLesserKnownAngle(int code, double degrees, MExpression& out);
// Odd multiples of 22.5 degrees.
bool evaluateExactHalfAngleValue(int code, double degrees, MExpression& out);
// The function of code at the inverse function of inverseCode at the
// argument, through a right triangle: cosine of arcsine of 3/5 is 4/5.
// Always true.
bool getTrigRatioOfArcFunction(int code, MExpression& out, int inverseCode,
                               MExpression const& argument);
// The angle in degrees whose ratio is the exact well-known value: sine,
// cosecant and tangent from -90 to 90, cosine, secant and cotangent from 0 to
// 180. The flag, when given, is set for an invalid code.
bool getExactInverseTrigRatioValue(int code, double& degrees, MExpression const& value,
                                   bool* invalid);
// The radian measure of an angle in degrees as a multiple of pi, simplified.
MExpression degreesToRadiansExp(double degrees);
MExpression degreesToRadiansExp(MExpression const& degrees);
