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
// The spread to draw coefficients with when the caller gives none: the
// target over |x0| + 1, kept within 5 to 25.
int defaultSpread(int target, int x0);

// The same for a rational x0 and target: the constant 0 when either is not
// a quotient of integers.
MExpression createBinomialWithValue(MExpression const& variable, MExpression x0, MExpression target,
                                    int spread, int& h, int& c, int positive);
MExpression createBinomialWithValue(MExpression const& variable, MExpression x0, MExpression target,
                                    int spread, int positive);
// The exact form from x0 = p / q and target = r / s (integers): the integer
// binomial for p and r, divided by s, with the variable scaled by q.
MExpression createBinomialWithValueHelper(MExpression const& variable, MExpression p,
                                          MExpression q, MExpression r, MExpression s, int spread,
                                          int& h, int& c, int positive);

// Parts in the variable that take the given values at x0, drawn up to ten
// times until they pass a check: a part must hold the variable; with a
// relation (an expression in A, B, C, D standing for the parts) other than
// 0 the relation must still hold it; with 0 the parts must not be
// proportional to the values. A selector equal to i makes part i the plain
// value. False when no draw passes (the outputs then hold the last draw).
bool assembleAlgebraicParts(MExpression variable, MExpression x0, MExpression value,
                            MExpression& part, int spread);
bool assembleAlgebraicParts(MExpression variable, MExpression x0, MExpression value1,
                            MExpression value2, MExpression& part1, MExpression& part2,
                            int spread, MExpression relation, int selector);
bool assembleAlgebraicParts(MExpression variable, MExpression x0, MExpression value1,
                            MExpression value2, MExpression value3, MExpression& part1,
                            MExpression& part2, MExpression& part3, int spread,
                            MExpression relation, int selector1, int selector2);
bool assembleAlgebraicParts(MExpression variable, MExpression x0, MExpression value1,
                            MExpression value2, MExpression value3, MExpression value4,
                            MExpression& part1, MExpression& part2, MExpression& part3,
                            MExpression& part4, int spread, MExpression relation, int selector1,
                            int selector2, int selector3);
