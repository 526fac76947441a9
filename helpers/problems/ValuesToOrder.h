// Numbers and expressions built to have a property a question needs: a
// proper fraction not below a minimum, a whole or decimal number in a range,
// an expression in x with a given value at a reported solution, and the
// integer constants of a rational expression for question identifiers.
#pragma once

class MExpression;

// The unsimplified quotient p/q with q from 2 to |largest denominator| and
// p/q not below minimum (reduced: gcd 1). The constant 0 when no fraction of
// the range reaches the minimum.
MExpression createProperFraction(long largestDenominator, int reduced, int percentNegative,
                                 double minimum);
double getRandIntDecimal(int low, int high, int nonZero, int percentDecimal, int mostPlaces);
// Kind 0: x; 1: x + c, x / q or f x; 2: m x + c. solution receives the value
// x must take (read instead when useGivenSolution is set for kind 2);
// coefficient is the factor on x (divisor + 10000 when x is divided).
MExpression createExpressionWithGivenValue(int const& value, MExpression const& x,
                                           int const& range, int const& kind, long& solution,
                                           int& coefficient, int& constant,
                                           int useGivenSolution);
MExpression createExpressionWithGivenValue(int const& value, MExpression const& x,
                                           int const& range, int const& kind, long& solution,
                                           int useGivenSolution);
// The three leading coefficients of numerator and denominator, truncated.
void getRationalIDConstants(MExpression const& numerator, MExpression const& denominator, int& n1,
                            int& n2, int& n3, int& d1, int& d2, int& d3);
