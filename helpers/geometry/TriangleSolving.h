// The missing parts of a triangle as a student finds them: angles in
// degrees, side a opposite angle A, b opposite B, c opposite C. A non-zero
// factor rounds each computed value to the nearest 1/factor as it is found
// (10 keeps one decimal place), and later values use the rounded ones.
#pragma once

// Two sides and the angle opposite a. False, nothing stored, when there is
// no triangle or there are two.
bool solveTriangleASS(double A, double b, double a, double& C, double& B, double& c, int factor);
// Two angles and the side between them.
void solveTriangleASA(double A, double c, double B, double& a, double& C, double& b, int factor);
// Two angles and the side opposite the first; C is not rounded.
void solveTriangleAAS(double A, double B, double a, double& c, double& b, double& C, int factor);
// Two sides and the angle between them. Returns how far, in degrees, the
// ways of finding an angle disagree after rounding.
double solveTriangleSAS(double a, double C, double b, double& A, double& c, double& B, int factor);
// Three sides; returns the disagreement as above.
double solveTriangleSSS(double a, double b, double c, double& B, double& C, double& A, int factor);
