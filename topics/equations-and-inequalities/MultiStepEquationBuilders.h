// The two sides of a random linear equation in one variable, for the
// multi-step equation and inequality question types: no, one or two
// distributions, the variable on one or both sides, and optionally identities
// and equations with no solution. The caller joins the sides with "=" or a
// relation symbol, in either order, and solves the relation itself.
//
// Every random number a side is built from is reported into the six-int
// parameter array as its value times 1000, truncated; the array becomes the
// question identifier. The caller zeroes it; a slot the accepted problem does
// not report holds 0.
//
// Every redraw loop is bounded. An entry point that finds no acceptable
// problem within its bounds returns false and leaves the sides unspecified;
// the caller then refuses the question. Accepted problems always keep the
// constraints of their grade.
#pragma once

#include <memory>
#include <unordered_map>

class MExpression;

// Sides filed by slope: the derivative times 1000, rounded half away from
// zero, to an owned copy of the first side that had that slope.
using MSlopeTable = std::unordered_map<long long, std::unique_ptr<MExpression>>;

// "No distributing required": like terms and binomials. With the variable on
// one side the other side is a number of at most 3 * range.
bool createNoDistEquation(MExpression const& variable, int range, int numberType, int bothSides,
                          int allowSpecial, MExpression& sideWithVariable, MExpression& otherSide,
                          int* parameters);
// "Must distribute once": one distributed product on the variable side.
bool createOneDistEquation(MExpression const& variable, int range, int numberType, int bothSides,
                           int allowSpecial, MExpression& sideWithVariable, MExpression& otherSide,
                           int* parameters);
// "Must distribute twice": two distributed products, on one side or split
// over both; with both sides the solution lies within 2 * range, whole for
// integers and of at most 3 decimal places for decimals.
bool createTwoDistEquation(MExpression const& variable, int range, int numberType, int bothSides,
                           int allowSpecial, MExpression& sideWithVariable, MExpression& otherSide,
                           int* parameters);

// A side E of kind 0 (like terms or a monomial) or 2 (a product plus a number)
// with E(solution) = target, its added number at most limitFactor * range in
// size. forceMonomial makes a kind-0 side k * variable plus the number. The
// side's reports go into parameters[0 ...] (six ints, zeroed here). False for
// any other kind, or when 11 attempts give no small enough number.
bool createDistProblemWithValue(MExpression& result, int range, int numberType,
                                MExpression const& variable, int kind, MExpression solution,
                                MExpression target, int* parameters, int limitFactor,
                                int forceMonomial);

// The identities and equations with no solution of the two-distribution grade
// (half of each). With both sides the parameters are the two sides'
// signatures, smaller first, then 765432 four times, so either order of the
// sides gives the same identifier.
bool createTwoDistEquationSpecialCase(MExpression const& variable, int range, int numberType,
                                      int bothSides, MExpression& sideWithVariable,
                                      MExpression& otherSide, int* parameters);

// Files a copy of the side under its slope in the letter and overwrites the
// side with its derivative. A slope already filed keeps its first side.
// Returns whether the slope is a number; key receives its key either way
// (meaningless when false).
bool createTwoDistEquationSpecialCaseHelper_addExpressionToHash(MSlopeTable& table,
                                                                MExpression& expression,
                                                                char letter, long long& key);
