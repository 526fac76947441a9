// Solving an equation over the reals: each factor of left - right goes to
// the solver for its kind; candidates are checked against the equation and
// the values where a side is undefined are removed.
#include "math/objects/MEquation.h"
#include "math/objects/MInequality.h"
#include "math/objects/MSolutionSet.h"

#include <vector>

namespace {

// A real solution set holds real values only: constants that are imaginary
// or have no real value (roots of negatives) are dropped. Entries with a
// variable are periodic families and stay.
void dropNonRealValues(MSolutionSet& set)
{
    if (set.getMeaning() != MSolutionSet::Listed)
        return;
    MExpression x;
    int i = 0;
    while (set.getNumber(i, x)) {
        double v = 0.0;
        if (x.countVars(1, 1) == 0 && (x.isImaginary() || !x.asDecimal(v, 0, 0.0)))
            set.removeNumber(i);
        else
            ++i;
    }
}

bool holdsVariableNode(MExpression const& factor, int type)
{
    MExpression found;
    return factor.findFunction(type, found, 1) != 0;
}

} // namespace

int MEquation::solve(MSolutionSet& set, MRealInterval* interval, int exclude)
{
    return realSolve(set, interval, exclude);
}

bool MEquation::solve(MExpression& value, MRealInterval* interval, int exclude)
{
    MSolutionSet set;
    if (!realSolve(set, interval, exclude))
        return false;
    if (set.getMeaning() != MSolutionSet::Listed || set.count() != 1)
        return false;
    return set.getNumber(0, value) != 0;
}

MSolutionSet MEquation::getExcludedValues()
{
    return m_Left.getExcludedValues(nullptr) + m_Right.getExcludedValues(nullptr);
}

int MEquation::realSolve(MSolutionSet& set, MRealInterval* interval, int exclude)
{
    MSolutionSet working;
    MSolutionSet rejected;
    working.useMultiplicities(set.usesMultiplicities());
    rejected.useMultiplicities(set.usesMultiplicities());

    MExpression d = m_Left - m_Right;
    if (d.countVars(1, 1) != 1)
        return 0;
    set.resetAll();
    d.simplifyExpression(601, nullptr, 0);
    if (d.m_nType == MExpression::TypeQuotient) {
        MExpression numerator;
        if (d.getNumerator(numerator))
            d = numerator;
    }
    MExpression factors = d;
    factors.applyAllSimpleExponents(nullptr);
    std::vector<MExpression> list;
    if (factors.m_nType == MExpression::TypeProduct) {
        for (int i = 0; i < factors.numChildren(); ++i)
            list.push_back(*factors.m_Children[i]);
    } else {
        list.push_back(factors);
    }

    for (MExpression& factor : list) {
        working.resetAll();
        int const degree = factor.getDegree(0, 0);
        if (degree == 0)
            continue;
        if (degree == 1) {
            factor.solveDegree1(working);
        } else if (degree == 2) {
            if (!factor.solveDegree2(working))
                return 0;
        } else if (factor.m_nType == MExpression::TypeTerm) {
            set.addSolution(MExpression(0L), degree);
            continue;
        } else if (degree >= 3 && factor.getNumTerms() == 2) {
            if (!factor.solveDegreeN(working))
                return 0;
        } else {
            int solved = 0;
            bool check = true;
            if (holdsVariableNode(factor, MExpression::TypeLog)) {
                solved = factor.solveLog(working);
            } else if (holdsVariableNode(factor, MExpression::TypePower)) {
                solved = factor.solveExponential(working);
            } else if (holdsVariableNode(factor, MExpression::TypeRoot)) {
                solved = factor.solveRadical(working);
            } else if (holdsVariableNode(factor, MExpression::TypeAbs)) {
                solved = factor.solveAbs(working);
            } else if (factor.containsTrigFunction()) {
                int const degrees = m_Left.m_nAngleUnit == MExpression::AngleDegrees
                                    && m_Right.m_nAngleUnit != 0;
                solved = factor.solveTrig(working, degrees);
                check = interval != nullptr;
                if (solved && interval)
                    working.restrictToInterval(interval->m_Lower, interval->m_bLowerClosed,
                                               interval->m_Upper, interval->m_bUpperClosed);
            }
            if (!solved)
                return 0;
            if (check) {
                checkSolutions(working, rejected);
                working -= rejected;
            }
        }
        dropNonRealValues(working);
        set += working;
    }

    MExpression const zero(0L);
    if (d == zero)
        set.setMeaning(MSolutionSet::AllReals);
    if (exclude)
        set -= getExcludedValues();
    return 1;
}

int MInequality::solve(MInequality& out)
{
    MExpression d = m_Left - m_Right;
    if (d.countVars(1, 1) != 1)
        return 0;
    char const letter = d.getVar();
    d.simplifyExpression(600, nullptr, 0);
    MExpression denominator;
    if (d.getDenominator(denominator) && denominator.countVars(1, 1) > 0)
        return 0;
    if (d.m_nType == MExpression::TypeQuotient) {
        MExpression numerator;
        if (!d.getNumerator(numerator))
            return 0;
        d = numerator;
    }
    if (d.getDegree(0, 0) != 1)
        return 0;
    MSolutionSet working;
    int const solved = d.solveDegree1(working);
    MExpression value;
    if (solved == 0 || !working.getNumber(0, value))
        return 0;
    int code = m_nRelation;
    // Dividing by a negative coefficient turns the relation round.
    if (solved == 2) {
        switch (code) {
        case LessThan: code = GreaterThan; break;
        case GreaterThan: code = LessThan; break;
        case AtMost: code = AtLeast; break;
        case AtLeast: code = AtMost; break;
        default: break;
        }
    }
    char const name[2] = {letter, '\0'};
    out.m_Left = MExpression(name);
    out.m_Right = value;
    out.m_nRelation = code;
    return 1;
}
