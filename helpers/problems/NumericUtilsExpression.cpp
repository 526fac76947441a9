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
