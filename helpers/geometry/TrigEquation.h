// The angles of a trigonometric ratio, and the general solutions of a basic
// trigonometric equation f(x) = value. Function codes: 0 sine, 1 cosine,
// 2 tangent, 3 cosecant, 4 secant, 5 cotangent.
#pragma once

class MExpression;
class MSolutionSet;

// The same direction in [0, 360).
double standardizeAngle360(double x);
// The principal angle in degrees of a decimal ratio; false outside the
// function's range. The flag, when given, is set for an invalid code.
bool getApproxInverseTrigRatioValue(int code, double& degrees, double value, bool* invalid);
// The same for a ratio given as an expression; the flag is also set when it
// has no decimal value.
bool getApproxInverseTrigRatioValue(int code, double& degrees, MExpression const& value,
                                    bool* invalid);
// Fills the set with the families angle + period * letter of f(x) = value.
// scale >= 1 rounds decimal angles with that factor (1000: three places).
// False and the set untouched when the value has no angle; failed, when
// given, is set when the request cannot be handled (invalid code, a value
// without decimal form).
bool helpSolveTrigEquation(int code, MExpression const& value, MSolutionSet& set, int degrees,
                           int scale, char letter, bool* failed);
