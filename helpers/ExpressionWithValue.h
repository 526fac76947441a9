// Expressions built to take a chosen value at a hidden solution, such as
// 3x + 5 for the value 20 at x = 5, for labels that are found by solving.
#pragma once

class MExpression;

// h * variable + c (or c + h * variable) equal to target at x0, with h
// drawn within spread / 8 of target / x0 (at least 1 when positive is set
// and the range allows); h and c are reported.
MExpression createBinomialWithValue(MExpression const& variable, int x0, int target, int spread,
                                    int& h, int& c, int positive);
MExpression createBinomialWithValue(MExpression const& variable, int x0, int target, int spread,
                                    int positive);
