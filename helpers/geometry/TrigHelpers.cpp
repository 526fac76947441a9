#include "helpers/geometry/TrigHelpers.h"

#include <climits>
#include <cmath>
#include <utility>

#include "foundation/CString.h"
#include "helpers/problems/NumericUtils.h"

namespace {

constexpr double kPi = 3.141592653589793;
// Beyond this many degrees 360 times the count of whole turns no longer fits
// a 32-bit integer.
constexpr double kLargestTurns = 2147483520.0;

} // namespace

double radiansToDegrees(double x)
{
    return x * 180.0 / kPi;
}

double degreesToRadians(double x)
{
    return x * kPi / 180.0;
}

double standardizeAngle360(double x)
{
    if (!std::isfinite(x))
        return x;
    double r = x;
    if (std::fabs(x) >= kLargestTurns) {
        r = std::fmod(x, 360.0);
        if (r < 0)
            r += 360;
    } else if (x >= 360) {
        int const n = static_cast<int>(x / 360);
        r = x - static_cast<double>(360 * n);
    } else if (x < 0) {
        double const q = x / 360;
        if (q == std::trunc(q))
            return 0;
        int const n = static_cast<int>(q);
        r = x - static_cast<double>(360 * n - 360);
    }
    // A tiny negative angle plus a whole turn rounds to 360.
    return r >= 360 || r == 0 ? 0.0 : r;
}

double getReferenceAngle(double x)
{
    double const r = standardizeAngle360(x);
    if (r <= 90)
        return r;
    if (r < 270)
        return std::fabs(r - 180);
    return 360 - r;
}

int getQuadrant(double x)
{
    double const r = standardizeAngle360(x);
    if (r <= 90)
        return 1;
    if (r <= 180)
        return 2;
    if (r <= 270)
        return 3;
    return 4;
}

bool isMultipleOf(double x, int n)
{
    if (n == 0 || !(x >= INT_MIN && x <= INT_MAX))
        return false;
    int const whole = static_cast<int>(x);
    return x == static_cast<double>(whole) && static_cast<long>(whole) % n == 0;
}

void sort(double& a, double& b)
{
    if (a > b)
        std::swap(a, b);
}

bool isFinite(double const& x)
{
    return std::isfinite(x);
}

bool hasGlobalParen(char const* text)
{
    if (!text || text[0] != '(')
        return false;
    int depth = 0;
    for (int i = 0;; ++i) {
        char const c = text[i];
        if (c == ')')
            --depth;
        if (c == 0)
            return true;
        if (c == '(')
            ++depth;
        if (depth == 0 && text[i + 1] != 0)
            return false;
    }
}

CString getTrigRatioAbbreviation(int code)
{
    static char const* const kNames[] = {"sin", "cos", "tan", "csc", "sec", "cot"};
    if (code < 0 || code > 5)
        return "Error 5722";
    return kNames[code];
}

bool referenceAngleIsWellKnownAngle(int degrees)
{
    int const r = roundToInt(getReferenceAngle(degrees));
    return r == 0 || r == 30 || r == 45 || r == 60 || r == 90;
}

bool trigRatioIsUndefined(int code, double angle, int degrees)
{
    if (!degrees)
        angle = radiansToDegrees(angle);
    double const g = standardizeAngle360(angle);
    if (code < 2 || code > 5 || !isInteger(g, 400))
        return false;
    // Just below a whole turn rounds to 360, the direction of 0.
    int const d = roundToInt(g) % 360;
    if (code == 2 || code == 4)
        return d == 90 || d == 270;
    return d == 0 || d == 180;
}
