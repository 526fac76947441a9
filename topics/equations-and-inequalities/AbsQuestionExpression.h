// The left side of an absolute-value equation or inequality: an outer
// expression applied to |inner|, such as 3|2x - 1| + 4 or |x + 5| - 2.
#pragma once

class MExpression;

// Builds outer(|inner|) with numInside (0 to 2) operations inside the bars
// and numOutside outside (0 to 2; another value keeps the caller's outer).
// root receives the value at which inner is zero, rising 1 when the side is
// larger at root + 2 than at root. outer is written in a placeholder letter of
// "ojOJ" other than the variable, which the result never shows. Slots 0-1 of
// parameters get the inner step (operation code and number, or the binomial's
// coefficients) and slots 2-3 the outer ones, as value codes; other slots are
// untouched. An outer division is drawn only when divisionFirst is set or
// nothing stands inside, and never around an inner quotient. Always builds.
MExpression createAbsQuestionExpression(MExpression& root, MExpression& inner, MExpression& outer,
                                        int& rising, MExpression const& variable, int range,
                                        int numberType, int numInside, int numOutside,
                                        int* parameters, int subtractFromAsOneStep,
                                        int divisionFirst);
