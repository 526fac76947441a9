#include "helpers/geometry/TrigApproxValues.h"

#include <cmath>

#include "helpers/geometry/TrigExactValues.h"
#include "helpers/geometry/TrigHelpers.h"
#include "helpers/problems/NumericUtils.h"
#include "math/expression/MExpression.h"

namespace {

constexpr double kPi = 3.141592653589793;

} // namespace

bool getApproxTrigRatioValue(int code, double& value, MExpression const& opposite,
                             MExpression const& adjacent, MExpression const& hypotenuse)
{
    MExpression const ratio = getTrigRatioValue(code, opposite, adjacent, hypotenuse);
    double v = 0;
    if (!ratio.isValid() || !ratio.asDecimal(v, 0, 0))
        return false;
    value = v;
    return true;
}

bool getApproxTrigRatioValue(int code, double& value, double opposite, double adjacent,
                             double hypotenuse)
{
    double numerator = 0;
    double divisor = 0;
    switch (code) {
    case 0: numerator = opposite; divisor = hypotenuse; break;
    case 1: numerator = adjacent; divisor = hypotenuse; break;
    case 2: numerator = opposite; divisor = adjacent; break;
    case 3: numerator = hypotenuse; divisor = opposite; break;
    case 4: numerator = hypotenuse; divisor = adjacent; break;
    case 5: numerator = adjacent; divisor = opposite; break;
    default: return false;
    }
    if (areEqual(divisor, 0, 4))
        return false;
    value = numerator / divisor;
    return true;
}

bool getApproxTrigRatioValue(int code, double& value, double angle, int degrees)
{
    if (!std::isfinite(angle))
        return false;
    double const radians = degrees ? kPi * angle / 180 : angle;
    double const d = standardizeAngle360(degrees ? angle : 180 * angle / kPi);
    auto near = [d](double c) { return areEqual(d, c, 4); };
    double v = 0;
    switch (code) {
    case 0:
        v = std::sin(radians);
        break;
    case 1:
        v = std::cos(radians);
        break;
    case 2:
        if (near(90) || near(270))
            return false;
        v = std::tan(radians);
        break;
    case 3:
    case 4: {
        double const r = code == 3 ? std::sin(radians) : std::cos(radians);
        if (areEqual(r, 0, 4))
            return false;
        v = 1 / r;
        break;
    }
    case 5:
        if (near(0) || near(180))
            return false;
        v = near(90) || near(270) ? 0.0 : 1 / std::tan(radians);
        break;
    default:
        return false;
    }
    value = v;
    return true;
}

bool getApproxTrigRatioValue(int code, double& value, MExpression const& angle, int degrees)
{
    double x = 0;
    if (!angle.asDecimal(x, 0, 0))
        return false;
    return getApproxTrigRatioValue(code, value, x, degrees);
}

bool getApproxInverseTrigRatioValue(int code, double& degrees, double x, bool* invalid)
{
    if (invalid)
        *invalid = false;
    double r = 0;
    switch (code) {
    case 0:
    case 1:
        if (x > 1 || x < -1)
            return false;
        r = code == 0 ? std::asin(x) : std::acos(x);
        break;
    case 3:
    case 4:
        if (x > -1 && x < 1)
            return false;
        r = code == 3 ? std::asin(1 / x) : std::acos(1 / x);
        break;
    case 2:
        r = std::atan(x);
        break;
    case 5:
        if (areEqual(x, 0, 4))
            return false;
        // Between 0 and 180 degrees, as the exact values have it.
        r = std::atan(1 / x);
        if (x < 0)
            r += kPi;
        break;
    default:
        if (invalid)
            *invalid = true;
        return false;
    }
    if (std::isnan(r))
        return false;
    degrees = r * 180 / kPi;
    return true;
}

bool getApproxInverseTrigRatioValue(int code, double& degrees, MExpression const& value,
                                    bool* invalid)
{
    if (invalid)
        *invalid = false;
    double x = 0;
    if (!value.asDecimal(x, 0, 0)) {
        if (invalid)
            *invalid = true;
        return false;
    }
    return getApproxInverseTrigRatioValue(code, degrees, x, invalid);
}
