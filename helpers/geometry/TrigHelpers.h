// Angle conversions, trigonometric ratio names and two small helpers of the
// expression code. Angles are doubles in degrees unless a name says radians.
#pragma once

class CString;

double radiansToDegrees(double x);
double degreesToRadians(double x);
// Exchanges the two so that a <= b; values that do not compare stay.
void sort(double& a, double& b);
// False for both infinities and every not-a-number.
bool isFinite(double const& x);
// True when the text begins with "(" and the depth that opens does not come
// back to 0 before the last character: "(a)" and "(a" yes, "(a)(b)" no.
bool hasGlobalParen(char const* text);
// "sin", "cos", "tan", "csc", "sec", "cot" for the ratio codes 0 to 5;
// "Error 5722" for any other code.
CString getTrigRatioAbbreviation(int code);

// A random well-known angle in degrees (0, 30, 45, 60, 90, 120, ... 330),
// equally likely; a non-zero flag keeps it within 0 to 180.
double getWellKnownTrigAngle(int upTo180);
