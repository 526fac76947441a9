// Absolute-value and radical equations, and isolating one sub-expression
// that occurs linearly. The candidates these solvers find are checked
// against the whole equation by the caller.
#include "helpers/problems/NumericUtils.h"
#include "math/numbers/MNumber.h"
#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/objects/MSolutionSet.h"
#include "math/solve/MSolveSupport.h"

using namespace solve_support;

namespace {

// Solves e = 0 with the caller's multiplicity switch.
int solveZero(MExpression const& e, MSolutionSet& out, int useMultiplicities, int exclude)
{
    out.resetAll();
    out.useMultiplicities(useMultiplicities);
    MEquation equation(e, MExpression(0L));
    return equation.solve(out, nullptr, exclude);
}

// An integer exponent, when it is one.
bool integerValue(MExpression const& e, long& value)
{
    MExpression copy(e);
    copy.simplify(nullptr);
    return copy.isInteger(value);
}

// A constant that is exactly zero.
bool isZeroConstant(MExpression const& e)
{
    double v = 0.0;
    return e.asDecimal(v, 0, 0.0) && v == 0.0;
}

// w = (num/den) * u exactly, for a nonzero rational constant: the ratio is
// read at one point and then checked by simplifying w - k * u to 0.
bool constantRatio(MExpression const& w, MExpression const& u, long& num, long& den)
{
    MExpression both = w + u;
    if (both.countVars(1, 1) != 1)
        return false;
    char const letter = both.getVar();
    double wv = 0.0;
    double uv = 0.0;
    double const at = 0.6180339887;
    if (!w.asDecimal(wv, letter, at) || !u.asDecimal(uv, letter, at) || uv == 0.0 || wv == 0.0)
        return false;
    if (!decimalToFraction(wv / uv, num, den) || num == 0 || den == 0)
        return false;
    MExpression rest = w - MExpression(MNumber(num, den, 0, 0)) * u;
    rest.simplifyExpression(601, nullptr, 0);
    return isZeroConstant(rest);
}

// Writes every other absolute value whose argument is a constant multiple k
// of argument as |k| * a. True when one was rewritten.
bool writeMultiplesWith(MExpression& e, MExpression const& a, MExpression const& argument)
{
    bool changed = false;
    for (int i = 0; i < e.m_Children.count(); ++i) {
        MExpression* child = e.m_Children[i];
        if (!child)
            continue;
        if (child->getType() == MExpression::TypeAbs && child->numChildren() == 1
            && !child->treeEqualExact(a)) {
            long num = 0;
            long den = 1;
            if (constantRatio(*child->m_Children[0], argument, num, den)) {
                *child = MExpression(MNumber(num < 0 ? -num : num, den, 0, 0)) * a;
                changed = true;
                continue;
            }
        }
        changed = writeMultiplesWith(*child, a, argument) || changed;
    }
    if (changed)
        e.m_nStatus = MExpression::StatusUnsimplified;
    return changed;
}

} // namespace

int MExpression::solveAbs(MSolutionSet& set)
{
    NestingGuard const guard;
    if (!guard.allowed())
        return 0;
    MExpression a;
    if (!findFunction(TypeAbs, a, 0) || a.numChildren() != 1)
        return 0;
    MExpression const argument = *a.m_Children[0];
    int const multiplicities = set.usesMultiplicities();

    // |k u| = |k| |u|: the same absolute value written twice must cancel, or
    // |2x + 8| = |-2x - 8| splits into cases that each hold on a half-line.
    MExpression work(*this);
    if (writeMultiplesWith(work, a, argument)) {
        MExpression reduced(work);
        reduced.simplifyExpression(601, nullptr, 0);
        if (!hasVariable(reduced)) {
            set.resetAll();
            if (isZeroConstant(reduced))
                set.setMeaning(MSolutionSet::AllReals);
            return 1;
        }
    }

    // Each case holds only on its side of the fold (argument >= 0, or <= 0).
    // Listed candidates are checked by the caller; a case true for every
    // value holds on a whole half-line, which a solution set can say only
    // when the other case holds everywhere too.
    MSolutionSet result;
    result.useMultiplicities(multiplicities);
    int wholeCases = 0;
    for (int sign : {1, -1}) {
        MExpression side(work);
        side.substitute(a, sign > 0 ? argument : -argument);
        MExpression reduced(side);
        reduced.simplifyExpression(601, nullptr, 0);
        if (!hasVariable(reduced)) {
            if (isZeroConstant(reduced))
                ++wholeCases;
            continue;
        }
        MSolutionSet cases;
        if (!solveZero(side, cases, multiplicities, 1))
            return 0;
        if (cases.getMeaning() == MSolutionSet::AllReals) {
            ++wholeCases;
            continue;
        }
        if (cases.getMeaning() != MSolutionSet::Listed)
            return 0;
        result += cases;
    }
    if (wholeCases == 2) {
        result.setMeaning(MSolutionSet::AllReals);
    } else if (wholeCases == 1) {
        // A half-line (|x| = x holds for x >= 0): not solved.
        return 0;
    }
    set = result;
    return 1;
}

int MExpression::solveRadical(MSolutionSet& set)
{
    set.resetAll();
    NestingGuard const guard(true);
    if (!guard.allowed())
        return 0;
    MExpression r;
    if (!findFunction(TypeRoot, r, 0) || r.numChildren() != 2)
        return 0;
    MExpression value(0L);
    if (!isolate(r, value))
        return 0;
    MExpression const index = *r.m_Children[0];
    MExpression const radicand = *r.m_Children[1];
    MExpression left;
    bool bothSigns = false;
    if (radicand.m_nType == TypePower && radicand.numChildren() == 2) {
        MExpression const& m = *radicand.m_Children[1];
        value = value ^ (index / m);
        left = *radicand.m_Children[0];
        // b^m with m even has the root value for b and its negative: the
        // fourth root of (x + 1)^2 = 2 is x + 1 = 4 or x + 1 = -4.
        long power = 0;
        bothSigns = integerValue(m, power) && power % 2 == 0;
    } else {
        value = value ^ index;
        left = radicand;
    }
    int const multiplicities = set.usesMultiplicities();
    MSolutionSet result;
    int const solved = solveZero(left - value, result, multiplicities, 0);
    if (!solved) {
        set = result;
        return 0;
    }
    if (bothSigns) {
        MSolutionSet other;
        if (!solveZero(left + value, other, multiplicities, 0)) {
            set = result;
            return 0;
        }
        result += other;
    }
    set = result;
    return 1;
}

int MExpression::isolate(MExpression const& target, MExpression& value)
{
    switch (m_nType) {
    case TypeTerm:
    case TypeProduct: {
        if (!contains(target))
            return *this == target ? 1 : 0;
        MExpression k = *this / target;
        k.simplifyDivision(nullptr);
        // The target must be a plain factor: in x^2 or x sin x against x
        // the quotient still holds it.
        if (k.contains(target))
            return 0;
        value = value / k;
        return 1;
    }
    case TypeSum: {
        MExpression others;
        MExpression k;
        bool anyOther = false;
        bool anyTarget = false;
        for (int i = 0; i < m_Children.count(); ++i) {
            MExpression* child = m_Children[i];
            if (!child)
                continue;
            if (!child->contains(target)) {
                others = anyOther ? others + *child : *child;
                anyOther = true;
                continue;
            }
            MExpression part = *child / target;
            part.simplifyDivision(nullptr);
            if (part.contains(target))
                return 0;
            k = anyTarget ? k + part : part;
            anyTarget = true;
        }
        if (!anyTarget)
            return 0;
        value = (anyOther ? value - others : value) / k;
        return 1;
    }
    case TypeQuotient: {
        if (m_Children.count() != 2 || !m_Children[0] || !m_Children[1])
            return 0;
        bool const inTop = m_Children[0]->contains(target);
        bool const inBottom = m_Children[1]->contains(target);
        if (inTop && !inBottom) {
            value = value * *m_Children[1];
            return m_Children[0]->isolate(target, value);
        }
        if (inBottom && !inTop) {
            value = *m_Children[0] / value;
            return m_Children[1]->isolate(target, value);
        }
        return *this == target ? 1 : 0;
    }
    default:
        return *this == target ? 1 : 0;
    }
}
