// Queries of the expression tree whose answers come from simplified copies:
// like terms, the number of terms of a polynomial, and a certain order.
#include "math/expression/MExpression.h"
#include "math/simplify/MSimplificationModes.h"

namespace {

int isPolynomialWithTerms(MExpression const& e, int terms)
{
    return e.isPolynomial() && e.getNumTerms() == terms ? 1 : 0;
}

} // namespace

int areLike(MExpression const& a, MExpression const& b)
{
    MExpression x(a);
    MExpression y(b);
    x.simplify(nullptr);
    y.simplify(nullptr);
    if (x.m_nType != MExpression::TypeTerm || y.m_nType != MExpression::TypeTerm)
        return 0;
    return areLike(x.m_Term, y.m_Term) ? 1 : 0;
}

int MExpression::isMonomial() const
{
    return isPolynomialWithTerms(*this, 1);
}

int MExpression::isBinomial() const
{
    return isPolynomialWithTerms(*this, 2);
}

int MExpression::isTrinomial() const
{
    return isPolynomialWithTerms(*this, 3);
}

int MExpression::isGuaranteedGreaterThanOrEqualTo(MExpression const& other)
{
    MExpression difference = *this - other;
    difference.simplify(nullptr);
    return difference.isValid() && difference.isNonNegative() ? 1 : 0;
}
