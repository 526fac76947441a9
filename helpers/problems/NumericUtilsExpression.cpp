// The numeric helpers that take expressions.
#include "helpers/problems/NumericUtils.h"
#include "math/expression/MExpression.h"

bool haveSameSign(MExpression a, MExpression b)
{
    double x = 0;
    double y = 0;
    if (!a.asDecimal(x, 0, 0) || !b.asDecimal(y, 0, 0))
        return false;
    return haveSameSign(x, y);
}

int getNumPossibleRationalZeros(MExpression polynomial)
{
    polynomial.simplifyExpression(600, nullptr, 0);
    int const degree = polynomial.getDegree(0, 0);
    // A coefficient without a value counts as 0.
    auto coefficient = [&polynomial](int d) {
        double v = 0;
        if (!polynomial.getSumOfTerms(d, 0, 0).asDecimal(v, 0, 0))
            v = 0;
        return roundToLong(v);
    };
    long const leading = coefficient(degree);
    long constant = 0;
    for (int d = 0; d < degree && constant == 0; ++d)
        constant = coefficient(d);
    // The long form works on the magnitudes.
    return getNumPossibleRationalZeros(leading, constant);
}
