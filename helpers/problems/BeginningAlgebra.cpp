#include "helpers/problems/BeginningAlgebra.h"

#include <cstdlib>

#include "helpers/problems/RandomNumbers.h"
#include "helpers/problems/RandomPolynomials.h"
#include "helpers/problems/RandomSource.h"
#include "math/expression/MExpression.h"
#include "math/simplify/MSimplificationModes.h"

namespace {

// A number from -range to range, never 0 (and never 1 when asked).
MExpression drawNumber(int low, int high, int numberType, int& code, bool nonZero, bool neverOne)
{
    return getRandEx(low, high, numberType, code, nonZero ? 1 : 0, neverOne ? 1 : 0, 0, 0);
}

double valueOf(MExpression const& e)
{
    double v = 0;
    e.asDecimal(v, 0, 0);
    return v;
}

void simplifyWithCoefficients(MExpression& e)
{
    e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    e.makeFractionsIntoCoefficients(0);
}

} // namespace

MExpression getOneStepExpression(MExpression const& variable, int range, int numberType,
                                 int* codes, int reversedSubtraction)
{
    int const op = rand() % 4;
    codes[0] = op;
    int code = 0;
    MExpression n;
    if (op < 2) {
        n = drawNumber(-range, range, numberType, code, true, false);
    } else {
        for (int tries = 0;; ++tries) {
            if (tries >= kRedrawLimit) {
                reportRedrawLimit("getOneStepExpression");
                return MExpression(0);
            }
            n = drawNumber(-range, range, numberType, code, true, false);
            if (!n.isValid())
                break;
            double const v = valueOf(n);
            if (v != 1 && v != -1)
                break;
        }
    }
    if (!n.isValid())
        return MExpression(0);
    codes[1] = code;
    MExpression e;
    switch (op) {
    case 0:
        e = rand() % 100 < 50 ? n + variable : variable + n;
        break;
    case 1: {
        int const draw = rand();
        e = reversedSubtraction && draw % 100 < 30 ? n - variable : variable - n;
        e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        break;
    }
    case 2:
        e = n * variable;
        simplifyWithCoefficients(e);
        break;
    default:
        if (valueOf(n) < 0 && !n.isAnyFraction()) {
            n = -n;
            n.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        }
        e = variable / n;
        e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        if (n.isAnyFraction())
            e.makeFractionsIntoCoefficients(0);
        break;
    }
    return e;
}

MExpression getDistPiece(MExpression const& variable, int range, int numberType,
                         int variableFactor, int negativeFactor, int factorFirst, int& code1,
                         int& code2, int& factorCode)
{
    MExpression const binomial = getVariedBinomial(variable, range, numberType, code1, code2, 35);
    bool const withVariable = variableFactor && rand() % 100 < 40;
    MExpression factor;
    if (negativeFactor) {
        factor = drawNumber(-range, -1, numberType, factorCode, false, false);
    } else if (!withVariable) {
        factor = drawNumber(-range, range, numberType, factorCode, true, true);
    } else {
        factor = variable * drawNumber(-range, range, numberType, factorCode, true, false);
    }
    if (!factor.isValid() || !binomial.isValid())
        return MExpression(0);
    simplifyWithCoefficients(factor);
    MExpression piece = factorFirst || rand() % 100 < 65 ? factor * binomial : binomial * factor;
    piece.simplifyExpression(SICONSTANTFORM, nullptr, 0);
    return piece;
}

MExpression createDistProblem(MExpression const& variable, int kind, int range, int* codes,
                              int numberType, int variableFactor, int negativeFactor,
                              int factorFirst)
{
    if (kind == 0)
        return createLikeTermProblem(variable, range, numberType, codes, 0);
    MExpression const piece = getDistPiece(variable, range, numberType, variableFactor,
                                           negativeFactor, factorFirst, codes[0], codes[1],
                                           codes[2]);
    if (kind == 1)
        return piece;
    MExpression e;
    if (kind == 2) {
        MExpression const n = drawNumber(-range, range, numberType, codes[3], true, false);
        if (!n.isValid())
            return MExpression(0);
        MExpression term;
        if (piece.getDegree(1, 1) != 1)
            term = rand() % 100 < 50 ? n * variable : n * variable * variable;
        else
            term = rand() % 100 < 50 ? n * variable : n;
        simplifyWithCoefficients(term);
        e = rand() % 100 < 50 ? term + piece : piece + term;
    } else {
        e = piece + getDistPiece(variable, range, numberType, variableFactor, negativeFactor,
                                 factorFirst, codes[3], codes[4], codes[5]);
    }
    e.simplifyExpression(SICONSTANTFORM, nullptr, 0);
    return e;
}

MExpression createLikeTermProblem(MExpression const& variable, int range, int numberType,
                                  int* codes, int noTwoBinomials)
{
    MExpression first;
    MExpression second;
    if (rand() % 100 < 50) {
        MExpression const a = drawNumber(-range, range, numberType, codes[0], true, false);
        MExpression const b = drawNumber(-range, range, numberType, codes[1], true, false);
        if (!a.isValid() || !b.isValid())
            return MExpression(0);
        first = a * variable;
        second = b * variable;
        simplifyWithCoefficients(first);
        simplifyWithCoefficients(second);
    } else if (int const draw = rand(); noTwoBinomials || draw % 100 < 50) {
        first = getVariedBinomial(variable, range, numberType, codes[0], codes[1], 35);
        second = drawNumber(-range, range, numberType, codes[2], true, false);
        if (!second.isValid())
            return MExpression(0);
        if (rand() % 100 < 50) {
            second = second * variable;
            simplifyWithCoefficients(second);
        }
    } else {
        first = getVariedBinomial(variable, range, numberType, codes[0], codes[1], 35);
        second = getVariedBinomial(variable, range, numberType, codes[2], codes[3], 35);
    }
    MExpression e = first + second;
    e.simplifyExpression(SICONSTANTFORM, nullptr, 0);
    return e;
}
