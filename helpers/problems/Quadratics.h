// Quadratics shared by the quadratic and polynomial question types: formula
// solutions, their decimal or mixed forms, random equivalent arrangements of
// a quadratic equation, trinomials that do not factor, four-letter variable
// groups, Descartes' bounds and the candidates of the rational zero theorem.
#pragma once

class MExpression;
class MMathList;

// (-b +- root(2, b b - 4 a c)) / (2 a), unsimplified.
void solveQuadratic(MExpression& s1, MExpression& s2, MExpression const& a, MExpression const& b,
                    MExpression const& c);
// Simplifies both; decimals to three places always (decimals) or when the
// first holds a root (decimalsWhenRoot); fractions to mixed numbers.
void convertSolutions(MExpression& s1, MExpression& s2, int decimalsWhenRoot, int decimals,
                      int mixedNumbers);
// Rewrites left = 0 (left holds a x x + b x + c) into an equivalent random
// arrangement: mode 1 one constant added to both sides, 2 terms moved to the
// right, 3 terms added to both sides, 0 nothing. False when the request
// cannot be met (mode 1 with a range below 2); the sides are then left = 0.
bool scrambleQuadraticEquation(MExpression& left, MExpression& right, MExpression const& x,
                               MExpression const& a, MExpression const& b, MExpression const& c,
                               int mode, int range, int keepLeading);
// a, b, c with b b - 4 a c < 0 and c never 0. False (outputs unchanged) when
// the range admits none.
bool getUnfactorableTrinomialCoefficients(long& a, long& b, long& c, int range,
                                          int percentLeadingOne, int percentPrimeLeading,
                                          int unused, int percentSquareDiscriminant,
                                          int wideMiddle);
void getRandVarQuad(MExpression& v1, MExpression& v2, MExpression& v3, MExpression& v4,
                    char const* letters = nullptr);
// Sign changes of the coefficients (of p(-x) for the negative count); 0 for
// what is not a polynomial.
int getMaxNumPositiveRealZeros(MExpression p);
int getMaxNumNegativeRealZeros(MExpression p);
// The candidates +-p/q laid out in rows no wider than widthLimit (2880 when
// 100 or less).
MMathList getAllPossibleRationalZeros(long leading, long constant, int widthLimit, int fontSize,
                                      bool withZero);
MMathList getAllPossibleRationalZeros(MExpression polynomial, int widthLimit, int fontSize);
