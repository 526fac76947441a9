#include "helpers/geometry/TrigExactValues.h"

#include "helpers/problems/NumericUtils.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MTerm.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

double reduceDegrees(double g)
{
    g = std::fmod(g, 360.0);
    if (g < 0)
        g += 360.0;
    return g;
}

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

int quadrant(double g)
{
    if (g < 90)
        return 1;
    if (g < 180)
        return 2;
    if (g < 270)
        return 3;
    return 4;
}

double referenceAngle(double g)
{
    switch (quadrant(g)) {
    case 1:
        return g;
    case 2:
        return 180 - g;
    case 3:
        return g - 180;
    default:
        return 360 - g;
    }
}

} // namespace

bool evaluateExactLesserKnownAngle(int code, double degrees, MExpression& out)
{
    if (!isInteger(degrees, 400))
        return false;
    int const a = roundToInt(reduceDegrees(degrees)) % 360;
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
    double const b = reduceDegrees(degrees);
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
        angle = angle * 180 / kPi;
    if (evaluateExactLesserKnownAngle(code, angle, out))
        return true;
    if (evaluateExactHalfAngleValue(code, angle, out))
        return true;
    double const g = reduceDegrees(angle);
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
        double const r = referenceAngle(g);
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
        int const q = quadrant(g);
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
    MExpression pi{MTerm(1, 1, 1L)};
    MExpression value;
    if (isInteger(degrees, 400))
        value = (pi * MExpression(static_cast<long>(std::lround(degrees)))) / MExpression(180L);
    else
        value = (pi * MExpression(degrees)) / MExpression(180L);
    value.simplifyExpression(600, nullptr, 0);
    return value;
}
