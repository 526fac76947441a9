// Decimal values of the trigonometric functions and of their inverses.
// Function codes: 0 sine, 1 cosine, 2 tangent, 3 cosecant, 4 secant,
// 5 cotangent. Out values are written only on success.
#pragma once

class MExpression;

// The ratio of the sides for the code; false for an invalid code, a zero
// divisor or sides without a decimal value.
bool getApproxTrigRatioValue(int code, double& value, MExpression const& opposite,
                             MExpression const& adjacent, MExpression const& hypotenuse);
bool getApproxTrigRatioValue(int code, double& value, double opposite, double adjacent,
                             double hypotenuse);
// The value at the angle (degrees when the flag is non-zero, else radians);
// false where the function is undefined, for an invalid code, or for an
// angle without a decimal value.
bool getApproxTrigRatioValue(int code, double& value, double angle, int degrees);
bool getApproxTrigRatioValue(int code, double& value, MExpression const& angle, int degrees);

// The principal angle in degrees of a decimal ratio: sine, cosecant and
// tangent from -90 to 90, cosine, secant and cotangent from 0 to 180. False
// outside the function's range; the flag, when given, tells an invalid code
// (true) from a value without an angle (false).
bool getApproxInverseTrigRatioValue(int code, double& degrees, double value, bool* invalid);
// The same for a ratio given as an expression; the flag is also set when it
// has no decimal value.
bool getApproxInverseTrigRatioValue(int code, double& degrees, MExpression const& value,
                                    bool* invalid);
