#include "topics/equations-and-inequalities/MultiStepEquationBuilders.h"

#include <cmath>

#include "helpers/problems/BeginningAlgebra.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/Ordering.h"
#include "helpers/problems/RandomNumbers.h"
#include "helpers/problems/RandomPolynomials.h"
#include "helpers/problems/RandomSelection.h"
#include "helpers/problems/RandomSource.h"
#include "math/expression/MExpression.h"
#include "math/objects/MEquation.h"
#include "math/objects/MSolutionSet.h"
#include "math/simplify/MSimplificationModes.h"

namespace {

// Passes of a builder before it gives up. A pass is a few random sides and
// one solve, so the bound costs little while an acceptable problem turns up
// within a handful of passes for every option the dialogs offer.
constexpr int kPassLimit = 1000;
// Passes of the two-distribution grade with both sides. With decimals at the
// largest number size only about one pass in 2,000 gives a solution of at most
// 3 decimal places, so this bound is higher.
constexpr int kTwoSidedPassLimit = 10000;
// Redraws of a solution inside one pass.
constexpr int kSolutionRedraws = 1000;
// Candidate pairs of the two-sided special case, over all its passes.
constexpr int kSpecialStepLimit = 40000;
// Candidate sides of the one-sided special case, over all its passes.
constexpr int kCancelStepLimit = 20000;
constexpr int kSpecialMarker = 765432;

// A number of the type in [-range, range].
MExpression drawNumber(int range, int numberType, int nonZero)
{
    return getRand(long(-range), long(range), numberType, nonZero, 0, 0, 0);
}

// |E|: the size of the expression's value truncated to a whole number;
// infinity when it has no value, so that every bound refuses it.
double magnitude(MExpression const& e)
{
    double v = 0;
    if (!e.asDecimal(v, 0, 0) || !std::isfinite(v))
        return INFINITY;
    return std::trunc(std::fabs(v));
}

MExpression simplified(MExpression e, int mode)
{
    e.simplifyExpression(mode, nullptr, 0);
    return e;
}

MExpression valueAt(MExpression const& e, MExpression const& x0)
{
    return simplified(e.evaluateAt(x0), SIQUOTIENTOFSUMS);
}

MExpression difference(MExpression const& a, MExpression const& b)
{
    return simplified(a - b, SIQUOTIENTOFSUMS);
}

void clearSlots(int* parameters, int first = 0)
{
    for (int i = first; i < 6; ++i)
        parameters[i] = 0;
}

bool holdsVariable(MExpression const& e)
{
    return e.hasAnyVars(0) != 0;
}

// Adds a non-zero random number to a side whose variable terms cancel those
// of the other side, so that the equation has no solution.
void shiftBy(MExpression& side, int range, int numberType, int mode)
{
    side += drawNumber(range, numberType, 1);
    side.simplifyExpression(mode, nullptr, 0);
}

// The number of places of an exact value once written as a decimal; a
// repeating decimal counts as more than any limit.
int decimalPlacesOf(MExpression const& value)
{
    double v = 0;
    if (!value.asDecimal(v, 0, 0))
        return 99;
    for (int places = 0; places <= 6; ++places) {
        double const scaled = v * std::pow(10.0, places);
        if (areEqual(scaled, std::round(scaled), 400))
            return places;
    }
    return 99;
}

// The one solution of D = 0 for a D of degree 1, simplified. The linear
// solver takes sums only; with fractions D is written as one quotient, which
// the equation solver takes instead, so that every number type is held to the
// same bounds on its solution.
bool solutionOf(MExpression& d, MExpression& s)
{
    MSolutionSet set;
    if (!(d.solveDegree1(set) && set.getMeaning() == MSolutionSet::Listed && set.getNumber(0, s))
        && !MEquation(d, MExpression(0)).solve(s, nullptr, 1))
        return false;
    s.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return true;
}

// The equation's solution set as the question will show it.
bool solveInto(MExpression const& a, MExpression const& b, MSolutionSet& set)
{
    MEquation equation(a, b);
    return equation.solve(set, nullptr, 1) != 0;
}

} // namespace

bool createDistProblemWithValue(MExpression& result, int range, int numberType,
                                MExpression const& variable, int kind, MExpression solution,
                                MExpression target, int* parameters, int limitFactor,
                                int forceMonomial)
{
    if (kind != 0 && kind != 2)
        return false;
    double const limit = double(limitFactor) * range;
    for (int attempt = 0; attempt < 11; ++attempt) {
        clearSlots(parameters);
        MExpression e;
        if (kind == 2) {
            e = createDistProblem(variable, 1, range, parameters, numberType, 0, 0, 1);
        } else if (meetsChance(70) || forceMonomial) {
            MExpression const k = getRandEx(long(-range), long(range), numberType, parameters[0], 1,
                                            0, 0, 0);
            e = simplified(k * variable, SIQUOTIENTOFSUMS);
            e.makeFractionsIntoCoefficients(0);
        } else {
            e = createLikeTermProblem(variable, range, numberType, parameters, 1);
        }
        MExpression const rest = simplified(target - valueAt(e, solution), SIQUOTIENTOFSUMS);
        if (magnitude(rest) > limit)
            continue;
        if (!rest.isValueUnsimplified(0))
            e = meetsChance(70) ? rest + e : e + rest;
        e.simplifyExpression(SICONSTANTFORM, nullptr, 0);
        result = e;
        return true;
    }
    clearSlots(parameters);
    return false;
}

bool createNoDistEquation(MExpression const& variable, int range, int numberType, int bothSides,
                          int allowSpecial, MExpression& sideWithVariable, MExpression& otherSide,
                          int* parameters)
{
    bool const special = allowSpecial && meetsChance(10);
    bool const noSolutionMode = meetsChance(50);
    MExpression& a = sideWithVariable;
    MExpression& b = otherSide;
    for (int pass = 0; pass < kPassLimit; ++pass) {
        clearSlots(parameters);
        if (bothSides) {
            a = meetsChance(60)
                    ? getVariedBinomial(variable, range, numberType, parameters[0], parameters[1], 35)
                    : createLikeTermProblem(variable, range, numberType, parameters, 1);
            int own[6] = {};
            bool built = false;
            for (int draw = 0; draw < kSolutionRedraws && !built; ++draw) {
                MExpression const x0 = drawNumber(range, numberType, 0);
                built = createDistProblemWithValue(b, range, numberType, variable, 0, x0,
                                                   valueAt(a, x0), own, 2, 0);
            }
            if (!built)
                return false;
            for (int i = 0; i < 3; ++i)
                parameters[3 + i] = own[i];
        } else {
            a = createLikeTermProblem(variable, range, numberType, parameters, 1);
            bool small = false;
            for (int draw = 0; draw < kSolutionRedraws && !small; ++draw) {
                MExpression const x0 = getRandEx(long(-range), long(range), numberType,
                                                 parameters[4], 0, 0, 0, 0);
                b = valueAt(a, x0);
                small = magnitude(b) <= 3.0 * range;
            }
            if (!small)
                return false;
        }
        MExpression const d = difference(a, b);
        bool const constantDifference = !holdsVariable(d);
        if (special && constantDifference) {
            if (noSolutionMode) {
                if (d.isValueUnsimplified(0))
                    shiftBy(b, range, numberType, SIBASICSIMPLIFY);
            } else {
                if (!d.isValueUnsimplified(0)) {
                    b += d;
                    b.simplifyExpression(SIBASICSIMPLIFY, nullptr, 0);
                }
                if (a.treeEqualExact(b))
                    continue;
            }
        }
        if (constantDifference == special)
            return true;
    }
    return false;
}

bool createOneDistEquation(MExpression const& variable, int range, int numberType, int bothSides,
                           int allowSpecial, MExpression& sideWithVariable, MExpression& otherSide,
                           int* parameters)
{
    MExpression& a = sideWithVariable;
    MExpression& b = otherSide;
    for (int pass = 0; pass < kPassLimit; ++pass) {
        clearSlots(parameters);
        a = createDistProblem(variable, meetsChance(60) ? 1 : 2, range, parameters, numberType, 0,
                              0, 1);
        bool built = false;
        if (bothSides) {
            int own[6] = {};
            for (int draw = 0; draw < 20 && !built; ++draw) {
                MExpression const x0 = drawNumber(range, numberType, 0);
                built = createDistProblemWithValue(b, range, numberType, variable, 0, x0,
                                                   valueAt(a, x0), own, 5, 1);
            }
            parameters[4] = own[0];
            parameters[5] = own[1];
        } else {
            // The other side is a number larger than 10 * range.
            for (int draw = 0; draw < 20 && !built; ++draw) {
                b = a.evaluateAt(drawNumber(range, numberType, 0));
                built = magnitude(b) > 10.0 * range;
            }
            b.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        }
        if (!built)
            continue;
        MExpression const d = difference(a, b);
        bool const constantDifference = d.getDegree(1, 1) == 0;
        if (constantDifference && !allowSpecial)
            continue;
        if (constantDifference && meetsChance(50))
            shiftBy(b, range, numberType, SIQUOTIENTOFSUMS);
        return true;
    }
    return false;
}

bool createTwoDistEquation(MExpression const& variable, int range, int numberType, int bothSides,
                           int allowSpecial, MExpression& sideWithVariable, MExpression& otherSide,
                           int* parameters)
{
    if (allowSpecial && meetsChance(10))
        return createTwoDistEquationSpecialCase(variable, range, numberType, bothSides,
                                                sideWithVariable, otherSide, parameters);
    MExpression& a = sideWithVariable;
    MExpression& b = otherSide;
    int const passes = bothSides ? kTwoSidedPassLimit : kPassLimit;
    for (int pass = 0; pass < passes; ++pass) {
        clearSlots(parameters);
        if (bothSides) {
            int kindB = 0;
            if (meetsChance(80)) {
                a = createDistProblem(variable, meetsChance(60) ? 1 : 2, range, parameters,
                                      numberType, 0, 0, 1);
                kindB = getRandom(1, 2, 0);
            } else {
                a = createDistProblem(variable, 3, range, parameters, numberType, 0, 0, 1);
            }
            int own[6] = {};
            b = createDistProblem(variable, kindB, range, own, numberType, 0, 0, 1);
            parameters[4] = own[0];
            parameters[5] = own[1];
            MExpression d = difference(a, b);
            if (d.getDegree(1, 1) == 0)
                continue;
            MExpression s;
            if (!solutionOf(d, s))
                continue;
            if (numberType == MRandInteger && s.getType() != MExpression::TypeTerm)
                continue;
            if (magnitude(s) > 2.0 * range)
                continue;
            if (numberType == MRandDecimal && decimalPlacesOf(s) > 3)
                continue;
            return true;
        }
        a = createDistProblem(variable, 3, range, parameters, numberType, 0, 0, 1);
        bool small = false;
        for (int draw = 0; draw < 49 && !small; ++draw) {
            b = a.evaluateAt(getRandom(long(-range), long(range), numberType, 0, 0, 0, 0));
            small = magnitude(b) <= 10.0 * range;
        }
        // The fiftieth draw is made but never taken.
        if (!small) {
            getRandom(long(-range), long(range), numberType, 0, 0, 0, 0);
            continue;
        }
        b.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        if (difference(a, b).getDegree(1, 1) == 0)
            continue;
        return true;
    }
    return false;
}

bool createTwoDistEquationSpecialCaseHelper_addExpressionToHash(MSlopeTable& table,
                                                                MExpression& expression,
                                                                char letter, long long& key)
{
    auto copy = std::make_unique<MExpression>(expression);
    expression.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    expression.differentiate(letter, 0, 0);
    double slope = -99;
    bool const isNumber = expression.asDecimal(slope, 0, 0) && std::isfinite(slope);
    key = roundToLong(slope * 1000);
    if (isNumber && !table.count(key))
        table.emplace(key, std::move(copy));
    return isNumber;
}

bool createTwoDistEquationSpecialCase(MExpression const& variable, int range, int numberType,
                                      int bothSides, MExpression& sideWithVariable,
                                      MExpression& otherSide, int* parameters)
{
    bool const noSolutionMode = meetsChance(50);
    char const letter = variable.getVar();
    double threshold = range;
    MExpression& a = sideWithVariable;
    MExpression& b = otherSide;
    MSolutionSet set;
    if (bothSides) {
        int steps = 0;
        for (int pass = 0; pass < kPassLimit; ++pass) {
            // Every candidate of a pass stays filed, so a new side meets all
            // earlier sides of the other kind by one lookup.
            MSlopeTable sidesA;
            MSlopeTable sidesB;
            int const kindA = 1 + getRandWithDistribution(48, 32, 20);
            int const kindB = kindA == 3 ? 0 : getRandom(1, 2, 0);
            MExpression d;
            bool matched = false;
            while (!matched) {
                if (++steps > kSpecialStepLimit)
                    return false;
                MExpression candidateA = createDistProblem(variable, kindA, range, parameters,
                                                           numberType, 0, 0, 1);
                int own[6] = {};
                MExpression candidateB = createDistProblem(variable, kindB, range, own, numberType,
                                                           0, 0, 1);
                long long keyA = 0;
                long long keyB = 0;
                bool const slopeA = createTwoDistEquationSpecialCaseHelper_addExpressionToHash(
                    sidesA, candidateA, letter, keyA);
                bool const slopeB = createTwoDistEquationSpecialCaseHelper_addExpressionToHash(
                    sidesB, candidateB, letter, keyB);
                if (!slopeA || !slopeB)
                    continue;
                long long key = 0;
                if (sidesA.count(keyB))
                    key = keyB;
                else if (sidesB.count(keyA))
                    key = keyA;
                else
                    continue;
                a = *sidesA.at(key);
                b = *sidesB.at(key);
                d = difference(a, b);
                // Different slopes that share a key are no pair.
                if (d.getDegree(1, 1) != 0)
                    continue;
                double largest = 0;
                if (!noSolutionMode && d.getMaxValue(largest) && largest > threshold) {
                    threshold *= 1.05;
                    continue;
                }
                matched = true;
            }
            if (noSolutionMode) {
                if (d.isValueUnsimplified(0))
                    shiftBy(b, range, numberType, SIBASICSIMPLIFY);
            } else if (!d.isValueUnsimplified(0)) {
                b += d;
                b.simplifyExpression(SIBASICSIMPLIFY, nullptr, 0);
            }
            parameters[0] = int(a.getSignature());
            parameters[1] = int(b.getSignature());
            for (int i = 2; i < 6; ++i)
                parameters[i] = kSpecialMarker;
            sort(parameters[0], parameters[1]);
            if (!solveInto(a, b, set))
                continue;
            if (noSolutionMode ? set.isNoSolution() : set.getMeaning() == MSolutionSet::AllReals)
                return true;
        }
        return false;
    }

    // One side: the variable terms of a two-product side cancel, and the
    // other side is a number.
    double chance = 1.0;
    int steps = 0;
    for (int pass = 0; pass < kPassLimit; ++pass) {
        MExpression d;
        do {
            if (++steps > kCancelStepLimit)
                return false;
            a = createDistProblem(variable, 3, range, parameters, numberType, 0, 0, 1);
            chance += (100 - chance) * 0.0001;
            if (meetsChance(int(chance))) {
                MExpression slope = a;
                slope.differentiate(letter, 0, 0);
                slope.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
                double largest = 0;
                slope.getMaxValue(largest);
                if (largest > threshold) {
                    threshold *= 1.1;
                } else if (slope.maxNumDecimalPlaces() <= 1) {
                    MExpression cancel = slope * variable;
                    cancel.changeSign(SIQUOTIENTOFSUMS, nullptr);
                    cancel.makeFractionsIntoCoefficients(1);
                    a += cancel;
                    a.simplifyExpression(SIBASICSIMPLIFY, nullptr, 0);
                }
            }
            d = simplified(a, SIQUOTIENTOFSUMS);
        } while (holdsVariable(d));
        if (noSolutionMode) {
            int redraws = 0;
            do {
                if (++redraws > kSolutionRedraws)
                    return false;
                b = getRandom(long(-range), long(range), numberType, 0, 0, 0, 0);
            } while (b == d);
        } else {
            b = d;
        }
        if (!solveInto(a, b, set))
            continue;
        if (noSolutionMode ? set.isNoSolution() : set.getMeaning() == MSolutionSet::AllReals)
            return true;
    }
    return false;
}
