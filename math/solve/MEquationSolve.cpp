// Solving an equation over the reals: each factor of left - right goes to
// the solver for its kind; candidates are checked against the equation and
// the values where a side is undefined are removed.
#include "math/objects/MEquation.h"
#include "math/objects/MInequality.h"
#include "math/objects/MSolutionSet.h"
#include "math/expression/MExpressionWalk.h"
#include "math/numbers/MNumber.h"
#include "math/numbers/MTerm.h"
#include "math/solve/MSolveSupport.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// A failing factor fails the whole solve: what earlier factors found is no
// answer, and an empty set would read as "no solution".
int notSolved(MSolutionSet& set)
{
    set.markNotSolved();
    return 0;
}

bool holdsVariableNode(MExpression const& factor, int type)
{
    MExpression found;
    return factor.findFunction(type, found, 1) != 0;
}

} // namespace

namespace solve_support {

namespace {

// The exact fraction a decimal was typed as: the shortest decimal text of at
// most 15 digits within a few units of rounding of the double (the reader
// may be off in the last bit), as digits over a power of ten. False for a
// value that is no short decimal, or whose parts leave 64 bits.
bool shortDecimalAsFraction(double v, long& num, long& den)
{
    if (!std::isfinite(v))
        return false;
    char text[64];
    bool found = false;
    for (int digits = 1; digits <= 15 && !found; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, v);
        found = std::fabs(std::strtod(text, nullptr) - v) <= 8 * DBL_EPSILON * std::fabs(v);
    }
    if (!found)
        return false;
    // text is "-d.ddde+XX": the digits and the power of ten.
    char* e = std::strchr(text, 'e');
    if (!e)
        return false;
    int exponent = std::atoi(e + 1);
    long digits = 0;
    int fraction = 0;
    bool afterPoint = false;
    for (char const* c = text; c < e; ++c) {
        if (*c == '.') {
            afterPoint = true;
        } else if (*c >= '0' && *c <= '9') {
            digits = digits * 10 + (*c - '0');
            fraction += afterPoint ? 1 : 0;
        }
    }
    exponent -= fraction;
    long const limit = 100000000000000000L; // 1e17: room for one more digit
    den = 1;
    for (; exponent > 0; --exponent) {
        if (digits > limit)
            return false;
        digits *= 10;
    }
    for (; exponent < 0; ++exponent) {
        if (den > limit)
            return false;
        den *= 10;
    }
    num = v < 0 ? -digits : digits;
    return true;
}

// Every decimal of the tree becomes the fraction it was typed as, so that
// deciding whether a coefficient vanishes is exact. False when a decimal
// cannot be written so; reports whether any decimal was met.
bool decimalsToFractions(MExpression& e, bool& changed)
{
    if (e.getType() == MExpression::TypeTerm) {
        MNumber const c = e.m_Term.getCoef();
        if (c.getType() != MNumber::TypeDecimal)
            return true;
        long num = 0;
        long den = 1;
        if (!shortDecimalAsFraction(c.asDecimal(), num, den))
            return false;
        e.m_Term.setCoef(MNumber(num, den, 0, c.isImaginary() ? 1 : 0));
        e.m_nStatus = MExpression::StatusUnsimplified;
        changed = true;
        return true;
    }
    for (int i = 0; i < e.m_Children.count(); ++i) {
        if (e.m_Children[i] && !decimalsToFractions(*e.m_Children[i], changed))
            return false;
    }
    if (changed)
        e.m_nStatus = MExpression::StatusUnsimplified;
    return true;
}

bool holdsErrorNumber(MExpression const& e)
{
    bool error = false;
    visitExpression(e, [&error](MExpression const& node) {
        if (node.getType() == MExpression::TypeTerm && node.m_Term.getCoef().isError())
            error = true;
        return !error;
    });
    return error;
}

} // namespace

MExpression exactDifference(MExpression const& left, MExpression const& right, int mode,
                            bool& hadDecimals)
{
    MExpression const d = left - right;
    MExpression exact(d);
    hadDecimals = false;
    if (decimalsToFractions(exact, hadDecimals) && hadDecimals) {
        exact.simplifyExpression(mode, nullptr, 0);
        if (!holdsErrorNumber(exact))
            return exact;
    }
    hadDecimals = false;
    MExpression plain(d);
    plain.simplifyExpression(mode, nullptr, 0);
    return plain;
}

} // namespace solve_support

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

    // Not an equation in one variable: refused, the caller's set untouched.
    if ((m_Left - m_Right).countVars(1, 1) != 1)
        return 0;
    set.resetAll();
    // Solved with the typed decimals as fractions; the values are written
    // back as decimals.
    bool hadDecimals = false;
    MExpression d = solve_support::exactDifference(m_Left, m_Right, 601, hadDecimals);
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
                return notSolved(set);
        } else if (factor.m_nType == MExpression::TypeTerm) {
            set.addSolution(MExpression(0L), degree);
            continue;
        } else if (degree >= 3 && factor.getNumTerms() == 2) {
            if (!factor.solveDegreeN(working))
                return notSolved(set);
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
                return notSolved(set);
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
    if (hadDecimals)
        set.toDecimals();
    return 1;
}

int MInequality::solve(MInequality& out)
{
    MExpression const difference = m_Left - m_Right;
    if (difference.countVars(1, 1) != 1)
        return 0;
    char const letter = difference.getVar();
    bool hadDecimals = false;
    MExpression d = solve_support::exactDifference(m_Left, m_Right, 600, hadDecimals);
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
    double decimal = 0.0;
    if (hadDecimals && value.asDecimal(decimal, 0, 0.0))
        value = MExpression(decimal);
    char const name[2] = {letter, '\0'};
    out.m_Left = MExpression(name);
    out.m_Right = value;
    out.m_nRelation = code;
    return 1;
}
