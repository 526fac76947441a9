// Random radical monomials for the radical questions: a square root or a
// root of any index of an integer times powers of up to three variables,
// either free of perfect powers (simplest form) or holding one to take out.
// They report a radical code, 100000 A + 101 E1 + 10 E2 (A the radicand's
// number, E1 and E2 the value codes of the first two exponents), and a
// coefficient code; codes wrap modulo 2^32.
#pragma once

class MExpression;

// Square roots. The constant 1 stands for no variable. A failed search for a
// square-free radicand gives the constant 0.
MExpression createRadicalMonomial(MExpression const& u, MExpression const& v,
                                  MExpression const& w, int& radicalCode, int& coefficientCode,
                                  int percentSimplest, int withCoefficient, int largestFactor,
                                  int largestExponent, int fixedSquare, int fixedOther,
                                  int positiveCoefficient);
MExpression createRadicalMonomial(int& radicalCode, int& coefficientCode, int percentSimplest,
                                  int withCoefficient, int largestFactor, int largestExponent,
                                  int fixedSquare, int fixedOther);

// Roots of index k; the index code is k + 10000 times the coefficient code.
MExpression createRadicalMonomialHigherDegree(MExpression const& u, MExpression const& v,
                                              MExpression const& w, int& radicalCode,
                                              int& indexCode, long index, int negativeAllowed,
                                              int percentSimplest, int withCoefficient,
                                              int largestFactor, int largestExponent,
                                              int fixedPower, int fixedOther,
                                              int positiveCoefficient);
MExpression createRadicalMonomialHigherDegree(int& radicalCode, int& indexCode, long index,
                                              int negativeAllowed, int percentSimplest,
                                              int withCoefficient, int largestFactor,
                                              int largestExponent, int fixedPower,
                                              int fixedOther);

// The greatest factor of |n| that is a perfect k-th power (1 when none).
long greatestPowerFactor(long n, int k);
// 15, 10, 5, 3, 2 for indexes 2 to 6; 2 otherwise.
int getMaxBase(int index);
// A number of [low, high] without a square factor above 1; 0 for a bad range.
int getRandNoPSF(int low, int high);
