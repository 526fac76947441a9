// Checking solution candidates against an equation, and isolating one
// variable of an equation.
#include <cmath>

#include "helpers/problems/NumericUtils.h"
#include "math/objects/MEquation.h"
#include "math/objects/MSolutionSet.h"

namespace {

// The two sides agree: within the old absolute margin for values near 0, or
// by the shared relative tolerance, so that large solutions are not rejected
// for rounding in their last digits.
bool sidesAgree(double a, double b)
{
    return areWithinThreshold(a, b, 1e-11) || areEqual(a, b, 4000);
}

} // namespace

int MEquation::checkSolutions(MSolutionSet const& candidates, MSolutionSet& rejected)
{
    rejected.resetAll();
    if (candidates.getMeaning() != MSolutionSet::Listed || countVars(1, 1) != 1)
        return 0;
    // The one variable, e and pi not counted.
    char const letter = (m_Left + m_Right).getVar();
    MExpression value;
    for (int i = 0; candidates.getNumber(i, value); ++i) {
        MExpression left(m_Left);
        MExpression right(m_Right);
        left.substitute(letter, value, 1);
        right.substitute(letter, value, 1);
        double a = 0.0;
        double b = 0.0;
        bool const evaluated = left.asDecimal(a, 0, 0.0) && right.asDecimal(b, 0, 0.0);
        if (left != right && (!evaluated || !sidesAgree(a, b)))
            rejected.addSolution(value, 1);
    }
    return 1;
}

int MEquation::solveFor(char letter, MEquation& result, int mode)
{
    MExpression left(m_Left);
    MExpression right(m_Right);
    left.simplifyExpression(600, nullptr, 0);
    right.simplifyExpression(600, nullptr, 0);
    auto split = [](MExpression& side, MExpression& numerator, MExpression& denominator) {
        if (side.m_nType == MExpression::TypeQuotient && side.numChildren() == 2) {
            numerator = *side.m_Children[0];
            denominator = *side.m_Children[1];
        } else {
            numerator = side;
            denominator = MExpression(1L);
        }
    };
    MExpression ln, ld, rn, rd;
    split(left, ln, ld);
    split(right, rn, rd);
    MExpression d = ln * rd - ld * rn;
    d.simplifyExpression(600, nullptr, 0);
    MExpression withLetter;
    MExpression rest;
    if (!d.hasVar(letter) || !d.separateExpression(letter, withLetter, rest))
        return 0;
    // withLetter = rest: the terms without the letter already changed sides.
    MTerm const unit(letter, 1);
    int power = 0;
    MExpression k = withLetter;
    MExpression q;
    while (k.hasVar(letter) && k.factorOut(unit, q)) {
        k = q;
        ++power;
    }
    if (power < 1 || k.hasVar(letter))
        return 0;
    MExpression value = rest / k;
    value.simplifyExpression(mode, nullptr, 0);
    MExpression isolated(MTerm(letter, power));
    isolated.simplifyExpression(600, nullptr, 0);
    result = MEquation(isolated, value);
    return 1;
}
