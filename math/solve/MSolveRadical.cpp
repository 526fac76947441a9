// Absolute-value and radical equations, and isolating one sub-expression
// that occurs linearly. The candidates these solvers find are checked
// against the whole equation by the caller.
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

    // Both cases must be solved to listed values: a case that fails would
    // silently drop its solutions, and a case true for all reals holds only
    // on its side of the fold (|x| = x for x >= 0), which a listed set
    // cannot say.
    MSolutionSet result;
    MExpression positive(*this);
    positive.substitute(a, argument);
    if (!solveZero(positive, result, multiplicities, 1)
        || result.getMeaning() != MSolutionSet::Listed)
        return 0;

    MExpression negative(*this);
    negative.substitute(a, -argument);
    MSolutionSet cases;
    if (!solveZero(negative, cases, multiplicities, 1)
        || cases.getMeaning() != MSolutionSet::Listed)
        return 0;
    result += cases;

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
