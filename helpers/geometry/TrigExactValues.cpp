#include "helpers/geometry/TrigExactValues.h"

#include <cmath>

#include "helpers/geometry/TrigHelpers.h"
#include "helpers/problems/NumericUtils.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MNumber.h"
#include "math/numbers/MTerm.h"

namespace {

bool near(double a, double b)
{
    return std::fabs(a - b) < 1e-12;
}

void finish(MExpression& out, MExpression value)
{
    value.simplifyExpression(600, nullptr, 0);
    out = std::move(value);
}

// Odd multiples of 15 degrees; columns in code order.
struct LesserRow
{
    int angle;
    char const* value[6];
};

constexpr LesserRow kLesser[] = {
    {15, {"(sqrt(6)-sqrt(2))/4", "(sqrt(6)+sqrt(2))/4", "2-sqrt(3)", "sqrt(6)+sqrt(2)",
          "sqrt(6)-sqrt(2)", "2+sqrt(3)"}},
    {75, {"(sqrt(6)+sqrt(2))/4", "(sqrt(6)-sqrt(2))/4", "2+sqrt(3)", "sqrt(6)-sqrt(2)",
          "sqrt(6)+sqrt(2)", "2-sqrt(3)"}},
    {105, {"(sqrt(6)+sqrt(2))/4", "(sqrt(2)-sqrt(6))/4", "-2-sqrt(3)", "sqrt(6)-sqrt(2)",
           "-sqrt(2)-sqrt(6)", "-2+sqrt(3)"}},
    {165, {"(sqrt(6)-sqrt(2))/4", "(-sqrt(6)-sqrt(2))/4", "sqrt(3)-2", "sqrt(6)+sqrt(2)",
           "sqrt(2)-sqrt(6)", "-2-sqrt(3)"}},
    {195, {"(sqrt(2)-sqrt(6))/4", "(-sqrt(6)-sqrt(2))/4", "2-sqrt(3)", "-sqrt(2)-sqrt(6)",
           "sqrt(2)-sqrt(6)", "2+sqrt(3)"}},
    {255, {"(-sqrt(6)-sqrt(2))/4", "(sqrt(2)-sqrt(6))/4", "2+sqrt(3)", "sqrt(2)-sqrt(6)",
           "-sqrt(2)-sqrt(6)", "2-sqrt(3)"}},
    {285, {"(-sqrt(6)-sqrt(2))/4", "(sqrt(6)-sqrt(2))/4", "-2-sqrt(3)", "sqrt(2)-sqrt(6)",
           "sqrt(6)+sqrt(2)", "-2+sqrt(3)"}},
    {345, {"(sqrt(2)-sqrt(6))/4", "(sqrt(6)+sqrt(2))/4", "sqrt(3)-2", "-sqrt(2)-sqrt(6)",
           "sqrt(6)-sqrt(2)", "-2-sqrt(3)"}},
};

// Odd multiples of 22.5 degrees.
#define HA_SM "sqrt(2-sqrt(2))/2"
#define HA_SP "sqrt(2+sqrt(2))/2"
#define HA_TM "sqrt(3-2*sqrt(2))"
#define HA_TP "sqrt(3+2*sqrt(2))"
#define HA_CP "sqrt(4+2*sqrt(2))"
#define HA_CM "sqrt(4-2*sqrt(2))"

struct HalfRow
{
    double angle;
    char const* value[6];
};

constexpr HalfRow kHalf[] = {
    {22.5, {HA_SM, HA_SP, HA_TM, HA_CP, HA_CM, HA_TP}},
    {67.5, {HA_SP, HA_SM, HA_TP, HA_CM, HA_CP, HA_TM}},
    {112.5, {HA_SP, "-" HA_SM, "-" HA_TP, HA_CM, "-" HA_CP, "-" HA_TM}},
    {157.5, {HA_SM, "-" HA_SP, "-" HA_TM, HA_CP, "-" HA_CM, "-" HA_TP}},
    {202.5, {"-" HA_SM, "-" HA_SP, HA_TM, "-" HA_CP, "-" HA_CM, HA_TP}},
    {247.5, {"-" HA_SP, "-" HA_SM, HA_TP, "-" HA_CM, "-" HA_CP, HA_TM}},
    {292.5, {"-" HA_SP, HA_SM, "-" HA_TP, "-" HA_CM, HA_CP, "-" HA_TM}},
    {337.5, {"-" HA_SM, HA_SP, "-" HA_TM, "-" HA_CP, HA_CM, "-" HA_TP}},
};

// Quadrantal angles 0, 90, 180, 270; "1/0" is undefined.
constexpr char const* kQuadrantal[4][6] = {
    {"0", "1", "0", "1/0", "1", "1/0"},
    {"1", "0", "1/0", "1", "1/0", "0"},
    {"0", "-1", "0", "1/0", "-1", "1/0"},
    {"-1", "0", "1/0", "-1", "1/0", "0"},
};

// Candidate exact values and their angles per code; kNone where none.
constexpr double kNone = -2000;

struct InverseRow
{
    char const* value;
    double angle[6];
};

constexpr InverseRow kInverse[] = {
    {"-2", {kNone, kNone, kNone, -30, 120, kNone}},
    {"-sqrt(3)", {kNone, kNone, -60, kNone, kNone, 150}},
    {"-2*sqrt(3)/3", {kNone, kNone, kNone, -60, 150, kNone}},
    {"-sqrt(2)", {kNone, kNone, kNone, -45, 135, kNone}},
    {"-1", {-90, 180, -45, -90, 180, 135}},
    {"-sqrt(3)/2", {-60, 150, kNone, kNone, kNone, kNone}},
    {"-sqrt(2)/2", {-45, 135, kNone, kNone, kNone, kNone}},
    {"-1/2", {-30, 120, kNone, kNone, kNone, kNone}},
    {"-sqrt(3)/3", {kNone, kNone, -30, kNone, kNone, 120}},
    {"0", {0, 90, 0, kNone, kNone, 90}},
    {"sqrt(3)/3", {kNone, kNone, 30, kNone, kNone, 60}},
    {"1/2", {30, 60, kNone, kNone, kNone, kNone}},
    {"sqrt(2)/2", {45, 45, kNone, kNone, kNone, kNone}},
    {"sqrt(3)/2", {60, 30, kNone, kNone, kNone, kNone}},
    {"1", {90, 0, 45, 90, 0, 45}},
    {"sqrt(2)", {kNone, kNone, kNone, 45, 45, kNone}},
    {"2*sqrt(3)/3", {kNone, kNone, kNone, 60, 30, kNone}},
    {"sqrt(3)", {kNone, kNone, 60, kNone, kNone, 30}},
    {"2", {kNone, kNone, kNone, 30, 60, kNone}},
};

} // namespace

bool evaluateExactLesserKnownAngle(int code, double degrees, MExpression& out)
{
    if (!isInteger(degrees, 400))
        return false;
    int const a = roundToInt(standardizeAngle360(degrees)) % 360;
    if (code < 0 || code > 5)
        return false;
    for (LesserRow const& row : kLesser) {
        if (row.angle == a) {
            finish(out, MExpression(row.value[code]));
            return true;
        }
    }
    return false;
}

bool evaluateExactHalfAngleValue(int code, double degrees, MExpression& out)
{
    double const b = standardizeAngle360(degrees);
    if (!(b >= 0 && b < 360))
        return false;
    double const e = b - 22.5;
    int const whole = static_cast<int>(e);
    if (e != static_cast<double>(whole) || whole % 45 != 0)
        return false;
    if (code < 0 || code > 5)
        return false;
    for (HalfRow const& row : kHalf) {
        if (areEqual(b, row.angle, 4)) {
            finish(out, MExpression(row.value[code]));
            return true;
        }
    }
    return false;
}

bool getExactTrigRatioValue(int code, MExpression& out, double angle, int degrees)
{
    if (code < 0 || code > 5 || !std::isfinite(angle))
        return false;
    if (!degrees)
        angle = radiansToDegrees(angle);
    if (evaluateExactLesserKnownAngle(code, angle, out))
        return true;
    if (evaluateExactHalfAngleValue(code, angle, out))
        return true;
    double const g = standardizeAngle360(angle);
    static constexpr double kQuadrants[4] = {0, 90, 180, 270};
    for (int q = 0; q < 4; ++q) {
        if (near(g, kQuadrants[q])) {
            finish(out, MExpression(kQuadrantal[q][code]));
            return true;
        }
    }
    MExpression value;
    if (code >= 3) {
        MExpression reciprocal;
        if (!getExactTrigRatioValue(code - 3, reciprocal, g, 1))
            return false;
        value = MExpression(1L) / reciprocal;
    } else if (code == 2) {
        MExpression s;
        MExpression c;
        if (!getExactTrigRatioValue(0, s, g, 1) || !getExactTrigRatioValue(1, c, g, 1))
            return false;
        value = s / c;
    } else {
        double const r = getReferenceAngle(g);
        char const* text = nullptr;
        if (near(r, 30))
            text = code == 0 ? "1/2" : "sqrt(3)/2";
        else if (near(r, 45))
            text = "sqrt(2)/2";
        else if (near(r, 60))
            text = code == 0 ? "sqrt(3)/2" : "1/2";
        else
            return false;
        value = MExpression(text);
        int const q = getQuadrant(g);
        bool const negative = code == 0 ? (q == 3 || q == 4) : (q == 2 || q == 3);
        if (negative)
            value = -value;
    }
    finish(out, std::move(value));
    return true;
}

bool getExactInverseTrigRatioValue(int code, double& degrees, MExpression const& value,
                                   bool* invalid)
{
    if (invalid)
        *invalid = false;
    if (code < 0 || code > 5) {
        if (invalid)
            *invalid = true;
        return false;
    }
    double v = 0;
    bool const numeric = value.asDecimal(v, 0, 0);
    double found = kNone;
    for (InverseRow const& row : kInverse) {
        if (row.angle[code] == kNone)
            continue;
        MExpression candidate(row.value);
        double c = 0;
        // Equal values first: the exact comparison simplifies copies.
        if (numeric && candidate.asDecimal(c, 0, 0) && !areEqual(c, v, 400))
            continue;
        if (candidate == value)
            found = row.angle[code];
    }
    if (found > 200 || found < -100)
        return false;
    degrees = found;
    return true;
}

MExpression degreesToRadiansExp(double degrees)
{
    MExpression const pi{MTerm(1, 1, 1L)};
    MExpression const measure = isInteger(degrees, 400) ? MExpression(roundToLong(degrees))
                                                        : MExpression(MNumber(degrees, 0));
    MExpression value = (pi * measure) / MExpression(180L);
    value.simplifyExpression(600, nullptr, 0);
    return value;
}

MExpression degreesToRadiansExp(MExpression const& degrees)
{
    MExpression value = degrees / MExpression(180L) * MExpression(MTerm(1, 1, 1L));
    value.simplifyExpression(600, nullptr, 0);
    return value;
}

MExpression getTrigRatioValue(int code, MExpression const& opposite, MExpression const& adjacent,
                              MExpression const& hypotenuse)
{
    MExpression value;
    switch (code) {
    case 0: value = opposite / hypotenuse; break;
    case 1: value = adjacent / hypotenuse; break;
    case 2: value = opposite / adjacent; break;
    case 3: value = hypotenuse / opposite; break;
    case 4: value = hypotenuse / adjacent; break;
    case 5: value = adjacent / opposite; break;
    default: value = MExpression("0 / 0"); break;
    }
    value.simplifyExpression(600, nullptr, 0);
    return value;
}

bool getTrigRatioOfArcFunction(int code, MExpression& out, int inverseCode,
                               MExpression const& argument)
{
    MExpression n;
    MExpression d;
    argument.separateQuotient(n, d);
    // The triangle is drawn for a positive denominator, so that the sign of
    // the argument sits on the numerator.
    double nv = 0;
    double dv = 0;
    bool const numeric = n.asDecimal(nv, 0, 0) && d.asDecimal(dv, 0, 0);
    if (numeric && dv < 0) {
        n = -n;
        d = -d;
        nv = -nv;
    }
    auto leg = [](MExpression const& a, MExpression const& b, bool sum) {
        MExpression const two(2L);
        MExpression side = sqrt(sum ? (a ^ two) + (b ^ two) : (a ^ two) - (b ^ two));
        side.simplifyExpression(600, nullptr, 0);
        return side;
    };
    MExpression opposite;
    MExpression adjacent;
    MExpression hypotenuse;
    switch (inverseCode) {
    case 0:
        opposite = n;
        adjacent = leg(d, n, false);
        hypotenuse = d;
        break;
    case 1:
        opposite = leg(d, n, false);
        adjacent = n;
        hypotenuse = d;
        break;
    case 2:
        opposite = n;
        adjacent = d;
        hypotenuse = leg(n, d, true);
        break;
    case 3:
    case 4: {
        // A hypotenuse is a length: a negative argument turns the angle past
        // the axis instead, which moves its sign onto the other given side,
        // the opposite side of arccosecant (below the x axis) and the
        // adjacent side of arcsecant (left of the y axis).
        MExpression const length = numeric && nv < 0 ? -n : n;
        MExpression const side = numeric && nv < 0 ? -d : d;
        MExpression const third = leg(n, d, false);
        hypotenuse = length;
        opposite = inverseCode == 3 ? side : third;
        adjacent = inverseCode == 3 ? third : side;
        break;
    }
    case 5:
        opposite = d;
        adjacent = n;
        hypotenuse = leg(d, n, true);
        break;
    default:
        break;
    }
    out = getTrigRatioValue(code, opposite, adjacent, hypotenuse);
    return true;
}
