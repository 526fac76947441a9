// Algebraic order-of-operations problems: an expression in three variables
// whose sub-expressions are checked at the given values while it is built.
#include <cmath>

#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomSource.h"
#include "helpers/problems/RandomVariables.h"
#include "math/simplify/MSimplificationModes.h"
#include "topics/beginning-algebra/MOrderOfOpGenerator.h"

namespace {

bool wholePartIsOne(double v)
{
    return roundToInt(std::trunc(v)) == 1;
}

} // namespace

void MOrderOfOpGenerator::chooseVariableValues(MExpression& firstVar, MExpression& firstValue,
                                               MExpression& secondVar, MExpression& secondValue,
                                               MExpression& thirdVar, MExpression& thirdValue)
{
    getRandVarTriple(firstVar, secondVar, thirdVar, nullptr);
    firstValue = getNum(0);
    secondValue = getNum(0);
    thirdValue = getNum(0);
}

int MOrderOfOpGenerator::getValue(MExpression e, double& value, MExpression firstVar,
                                  MExpression firstValue, MExpression secondVar,
                                  MExpression secondValue, MExpression thirdVar,
                                  MExpression thirdValue)
{
    e.substitute(firstVar.getVar(), firstValue, 0);
    e.substitute(secondVar.getVar(), secondValue, 0);
    e.substitute(thirdVar.getVar(), thirdValue, 0);
    MOrderOfOpStep s;
    if (oooEvaluate(s, e, decimalMode()) == 0) {
        value = 0;
        return 0;
    }
    e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    value = 0;
    return e.asDecimal(value, 0, 0.0) ? 1 : 0;
}

MExpression MOrderOfOpGenerator::getOperand(MExpression const& firstVar,
                                            MExpression const& secondVar,
                                            MExpression const& thirdVar)
{
    if (meetsChance(75)) {
        switch (getRand(1, 3)) {
        case 1:
            return firstVar;
        case 2:
            return secondVar;
        default:
            return thirdVar;
        }
    }
    MOrderOfOpOptionsRecord const& o = dialogOptions();
    return MExpression(getRand(o.rangeLow(), o.rangeHigh(), 1));
}

MExpression MOrderOfOpGenerator::createAlgebraicOOOProblem(
    int numOps, MExpression firstVar, MExpression firstValue, MExpression secondVar,
    MExpression secondValue, MExpression thirdVar, MExpression thirdValue, int noDivision,
    int inAbs)
{
    // Only a damaged record asks for more; the bound keeps the recursion
    // finite.
    if (numOps < 0 || numOps > 20)
        return MExpression::invalidExp();
    BuildScope scope(*this);
    if (!scope.ok())
        return MExpression::invalidExp();
    if (numOps == 0)
        return getOperand(firstVar, secondVar, thirdVar);

    auto build = [&](int n, int d, int a) {
        return createAlgebraicOOOProblem(n, firstVar, firstValue, secondVar, secondValue, thirdVar,
                                         thirdValue, d, a);
    };
    auto valueOf = [&](MExpression const& e, double& v) {
        return getValue(e, v, firstVar, firstValue, secondVar, secondValue, thirdVar, thirdValue);
    };

    MOrderOfOpOptionsRecord const& o = dialogOptions();
    int const u = numOps - 1;
    if (numOps <= 2 && o.m_bUseAbs) {
        bool const c = meetsChance(15);
        if (inAbs == 0 && c)
            return abs(build(u, noDivision, 1));
    }
    if (numOps <= 2 && meetsChance(15)) {
        MExpression const S = build(u, noDivision, 1);
        return S ^ MExpression(meetsChance(70) ? 2 : 3);
    }
    int const left = getRand(0, u);
    int const right = u - left;
    bool const integers = o.m_nNumberFormat == 0;

    for (int draws = 0; draws < kRedrawLimit; ++draws) {
        int op = getRand(0, 5);
        if (op > 3 || (op == 3 && (noDivision || (integers && right > 0))))
            continue;
        switch (op) {
        case 0:
            return build(left, noDivision, inAbs) + build(right, noDivision, inAbs);
        case 1:
        case 2:
            for (int builds = 0; builds < kRedrawLimit; ++builds) {
                MExpression const R = build(left, noDivision, inAbs);
                MExpression const T = build(right, noDivision, inAbs);
                double r = 0;
                double t = 0;
                bool const okR = valueOf(R, r);
                bool const okT = valueOf(T, t);
                if (op == 1 && okR && okT && !(o.m_bNoNeg && t > r))
                    return R - T;
                if (op == 2 && !(okR && wholePartIsOne(r)) && !(okT && wholePartIsOne(t)))
                    return R * T;
                if (!scope.ok() || m_buildsLeft <= 0)
                    break;
            }
            return MExpression::invalidExp();
        default:
            break;
        }
        if (!integers)
            return build(left, 1, inAbs) / build(right, 1, inAbs);
        // Integers: divide by a small number that divides the value.
        MExpression const R = build(u, 1, inAbs);
        double r = 0;
        valueOf(R, r);
        int const g = roundToInt(std::trunc(r));
        for (int divisor : {6, 3, 4, 2, 5}) {
            if (g % divisor == 0)
                return R / MExpression(divisor);
        }
        if (m_buildsLeft <= 0)
            break;
    }
    return MExpression::invalidExp();
}
