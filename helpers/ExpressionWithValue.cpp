#include "helpers/ExpressionWithValue.h"

#include "helpers/RandomSource.h"
#include "math/MExpression.h"
#include "math/MSimplificationModes.h"

MExpression createBinomialWithValue(MExpression const& variable, int x0, int target, int spread,
                                    int& h, int& c, int positive)
{
    int e = x0 != 0 ? target / x0 : 1;
    if (e == 0)
        e = 1;
    int low = e - spread / 8;
    if (low <= 0 && positive)
        low = 1;
    int const high = e + spread / 8;
    h = low < high ? getRand(low, high, 1) : low;
    c = target - x0 * h;
    MExpression const term = MExpression(h) * variable;
    bool const coefficientFirst = meetsChance(h <= 0 ? 95 : 90);
    MExpression result = coefficientFirst ? term + MExpression(c) : MExpression(c) + term;
    result.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return result;
}

MExpression createBinomialWithValue(MExpression const& variable, int x0, int target, int spread,
                                    int positive)
{
    int h = 0;
    int c = 0;
    return createBinomialWithValue(variable, x0, target, spread, h, c, positive);
}
