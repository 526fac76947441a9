// Sums over k = 1..n of monomials in k of degree 0 to 3 (possibly over a
// power of n, as in Riemann sums): as multiples of the standard sums and in
// closed form from the power-sum formulas.
#include "math/expression/MExpression.h"

#include "math/objects/MEquation.h"
#include "math/numbers/MSimplificationOptions.h"
#include "math/objects/MSummation.h"

namespace {

MExpression standardSum(int degree)
{
    MExpression const k("k");
    MExpression summand(1L);
    if (degree == 1)
        summand = k;
    else if (degree > 1)
        summand = k ^ MExpression(static_cast<long>(degree));
    return MExpression(MSummation(MEquation(k, MExpression(1L)), MExpression("n"), summand));
}

MExpression closedForm(int degree)
{
    MExpression const n("n");
    MExpression const one(1L);
    switch (degree) {
    case 0:
        return n;
    case 1:
        return (n * (n + one)) / MExpression(2L);
    case 2:
        return ((n * (n + one)) * (MExpression(2L) * n + one)) / MExpression(6L);
    default:
        return ((n ^ MExpression(2L)) * ((n + one) ^ MExpression(2L))) / MExpression(4L);
    }
}

void prepare(MExpression& e)
{
    int const angleUnit = e.m_nAngleUnit;
    MSimplificationOptions options;
    e.changeFractionsToDivision();
    e.simplify(&options);
    e.checkForNumberDivision();
    e.writeWithExponents(&options);
    e.setOutputOption(angleUnit, 0);
}

// The factor in front of k^degree of a term leaf: the term without k.
bool splitTerm(MExpression const& t, MExpression& factor, long& degree)
{
    if (t.getType() != MExpression::TypeTerm)
        return false;
    MTerm rest(t.m_Term);
    degree = rest.getPower('k');
    rest.deleteVar('k');
    factor = MExpression(rest);
    return true;
}

} // namespace

int MExpression::summation1NHelper(MExpression& sums, MExpression& closed)
{
    MExpression newSums;
    MExpression newClosed;
    int const count = m_nType == TypeSum ? m_Children.count() : 1;
    for (int i = 0; i < count; ++i) {
        MExpression const* summand = m_nType == TypeSum ? m_Children[i] : this;
        if (!summand)
            return 0;
        MExpression factor;
        long degree = -1;
        if (summand->m_nType == TypeQuotient && summand->m_Children.count() == 2) {
            MExpression const* numerator = summand->m_Children[0];
            MExpression const* denominator = summand->m_Children[1];
            // A denominator holding k is a negative power, which has no
            // formula here; any other denominator divides the factor.
            if (!numerator || !denominator || denominator->hasVarUnsimplified('k')
                || !splitTerm(*numerator, factor, degree))
                return 0;
            factor = factor / *denominator;
        } else if (!splitTerm(*summand, factor, degree)) {
            return 0;
        }
        if (degree < 0 || degree > 3)
            return 0;
        prepare(factor);
        MExpression a = factor * standardSum(static_cast<int>(degree));
        MExpression d = factor * closedForm(static_cast<int>(degree));
        if (i == 0) {
            newSums = a;
            newClosed = d;
        } else {
            newSums = newSums + a;
            newClosed = newClosed + d;
        }
    }
    if (count > 0) {
        sums = newSums;
        closed = newClosed;
    }
    return 1;
}
