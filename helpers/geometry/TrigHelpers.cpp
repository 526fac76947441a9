#include "helpers/geometry/TrigHelpers.h"

#include <cmath>
#include <utility>

#include "foundation/CString.h"

namespace {
constexpr double kPi = 3.141592653589793;
}

double radiansToDegrees(double x)
{
    return x * 180.0 / kPi;
}

double degreesToRadians(double x)
{
    return x * kPi / 180.0;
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
