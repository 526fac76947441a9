// Forms in which questions show their results, and two order tests on
// numeric expressions.
#pragma once

class MEquation;
class MExpression;
class MMathList;

// y = R as f(x) = R (the variable letter taken from R when 0; x when R has
// none); the equation itself when convert is 0.
MMathList convertToFunctionNotation(MEquation equation, int convert, char functionLetter,
                                    char variableLetter);
// e alone when an integer; else e = v when exact at the scale, or e ≈ v
// rounded to 1/scale; with asPercent, the value times 100 and "%".
MMathList formatApproximatingAsNecessary(MExpression e, int scale, int asPercent);
// Number types 2 and 4 show fractions as mixed numbers.
void changeToMixedNumberIfNeeded(MExpression& e, int numberType);
// numerator / denominator unsimplified, or the numerator alone over a literal 1.
MExpression createQuotientUnsimplified(MExpression const& numerator,
                                       MExpression const& denominator);
int sizeOfQuotient(MExpression const& numerator, MExpression const& denominator);
// 1 when a equals b, or both have values and a is below (above) b.
int expressionLessThanOrEq(MExpression const& a, MExpression const& b);
int expressionGreaterThanOrEq(MExpression const& a, MExpression const& b);
