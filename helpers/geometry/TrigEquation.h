// The general solutions of a basic trigonometric equation f(x) = value.
// Function codes: 0 sine, 1 cosine, 2 tangent, 3 cosecant, 4 secant,
// 5 cotangent.
#pragma once

class MExpression;
class MSolutionSet;

// Fills the set with the families angle + period * letter of f(x) = value,
// the smaller angle of [0, 360) first: 30 + 360n and 150 + 360n, or
// pi/6 + 2 pi n in radians (degrees == 0). scale >= 1 rounds decimal angles
// with that factor (1000: three places). False and the set untouched when
// the value has no angle; failed, when given, is set when the request cannot
// be handled (invalid code, a value without decimal form).
bool helpSolveTrigEquation(int code, MExpression const& value, MSolutionSet& set, int degrees,
                           int scale, char letter, bool* failed);
