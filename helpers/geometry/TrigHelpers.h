// Angle conversions, reductions and classes, trigonometric ratio codes and
// the well-known angles, and two small helpers of the expression code.
// Angles are doubles in degrees unless a name or flag says radians.
// Ratio codes: 0 sine, 1 cosine, 2 tangent, 3 cosecant, 4 secant,
// 5 cotangent; any other code is invalid.
#pragma once

class CString;
class MExpression;

double radiansToDegrees(double x);
double degreesToRadians(double x);
// The same direction in [0, 360). Not-a-number and the infinities come back
// unchanged.
double standardizeAngle360(double x);
// The acute or right angle to the x axis, 0 to 90.
double getReferenceAngle(double x);
// 1 to 4; an angle on an axis belongs to the lower quadrant, 0 to the first.
int getQuadrant(double x);
// True when x is a whole number (exactly) that n (non-zero) divides.
bool isMultipleOf(double x, int n);
// Exchanges the two so that a <= b; values that do not compare stay.
void sort(double& a, double& b);
// False for both infinities and every not-a-number.
bool isFinite(double const& x);
// True when the text begins with "(" and the depth that opens does not come
// back to 0 before the last character: "(a)" and "(a" yes, "(a)(b)" no.
bool hasGlobalParen(char const* text);

// "sin", "cos", "tan", "csc", "sec", "cot"; "Error 5722" for any other code.
CString getTrigRatioAbbreviation(int code);
// A random well-known angle in degrees (0, 30, 45, 60, 90, 120, ... 330),
// equally likely; a non-zero flag keeps it within 0 to 180.
double getWellKnownTrigAngle(int upTo180);
// True when the reference angle, rounded, is 0, 30, 45, 60 or 90.
bool referenceAngleIsWellKnownAngle(int degrees);
// A random value the function takes at a well-known angle, negated with the
// percent chance; the undefined (invalid) value only when allowed, and never
// for sine and cosine. An invalid code gives zero, negated by the same chance.
MExpression getWellKnownTrigRatioValue(int code, int negativePercent, int allowUndefined);
// True where the function has a pole: tangent and secant at 90 and 270,
// cosecant and cotangent at 0 and 180 (degrees when the flag is non-zero).
bool trigRatioIsUndefined(int code, double angle, int degrees);
