// Expressions of the first algebra topics: one-step expressions, pieces of
// the distributive property and like terms to combine. Each chosen number is
// written as a value code into the caller's array. A range that admits no
// number (0, or 1 for multiplying and dividing) gives the constant 0.
#pragma once

class MExpression;

// Operation code in codes[0] (0 add, 1 subtract, 2 multiply, 3 divide), the
// number's value code in codes[1].
MExpression getOneStepExpression(MExpression const& variable, int range, int numberType,
                                 int* codes, int reversedSubtraction);
// factor * binomial (or binomial * factor).
MExpression getDistPiece(MExpression const& variable, int range, int numberType,
                         int variableFactor, int negativeFactor, int factorFirst, int& code1,
                         int& code2, int& factorCode);
// Kind 0 like terms, 1 one piece, 2 a piece and a term, any other two pieces.
MExpression createDistProblem(MExpression const& variable, int kind, int range, int* codes,
                              int numberType, int variableFactor, int negativeFactor,
                              int factorFirst);
MExpression createLikeTermProblem(MExpression const& variable, int range, int numberType,
                                  int* codes, int noTwoBinomials);
