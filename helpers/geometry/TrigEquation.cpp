#include "helpers/geometry/TrigEquation.h"

#include "helpers/problems/NumericUtils.h"
#include "helpers/geometry/TrigApproxValues.h"
#include "helpers/geometry/TrigExactValues.h"
#include "helpers/geometry/TrigHelpers.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MNumber.h"
#include "math/objects/MSolutionSet.h"
#include "math/numbers/MTerm.h"

#include <cmath>

namespace {

constexpr double kPiValue = 3.141592653589793;

MExpression piExpression()
{
    return MExpression(MTerm(1, 1, 1L));
}

} // namespace

bool helpSolveTrigEquation(int code, MExpression const& value, MSolutionSet& set, int degrees,
                           int scale, char letter, bool* failed)
{
    if (failed)
        *failed = false;
    bool invalid = false;
    double t = 0;
    if (!getExactInverseTrigRatioValue(code, t, value, &invalid)) {
        if (invalid) {
            if (failed)
                *failed = true;
            return false;
        }
        double x = 0;
        if (!value.asDecimal(x, 0, 0)) {
            if (failed)
                *failed = true;
            return false;
        }
        if (!getApproxInverseTrigRatioValue(code, t, x, &invalid)) {
            if (invalid && failed)
                *failed = true;
            return false;
        }
    }
    set.resetAll();

    double u = t;
    if (code == 0 || code == 3)
        u = 180 - t;
    else if (code == 1 || code == 4)
        u = -t;
    t = standardizeAngle360(t);
    u = standardizeAngle360(u);
    double const first = t < u ? t : u;
    double const second = t < u ? u : t;

    auto angleExpression = [&](double angle) {
        if (degrees) {
            MExpression e{MNumber(angle, 0)};
            if (scale >= 1 && !isInteger(angle, 400))
                e.round(scale);
            return e;
        }
        if (isInteger(angle, 400))
            return degreesToRadiansExp(angle);
        MExpression e{MNumber(kPiValue * angle / 180, 0)};
        if (scale >= 1)
            e.round(scale);
        return e;
    };
    MExpression halfPeriod = degrees ? MExpression(180L) : piExpression();
    MExpression fullPeriod = degrees ? MExpression(360L) : MExpression(2L) * piExpression();
    MExpression const variable{MTerm(letter, 1)};
    halfPeriod = halfPeriod * variable;
    fullPeriod = fullPeriod * variable;
    halfPeriod.simplifyExpression(600, nullptr, 0);
    fullPeriod.simplifyExpression(600, nullptr, 0);

    auto addFamily = [&](double angle, MExpression const& period) {
        if (areEqual(angle, 0, 4))
            set.addSolution(period, 1);
        else
            set.addSolution(angleExpression(angle) + period, 1);
    };
    if (code == 2 || code == 5) {
        addFamily(first, halfPeriod);
    } else if (areEqual(first, second, 4)) {
        addFamily(first, fullPeriod);
    } else if (areEqual(second - first, 180, 4)) {
        addFamily(first, halfPeriod);
    } else {
        addFamily(first, fullPeriod);
        addFamily(second, fullPeriod);
    }
    return true;
}
