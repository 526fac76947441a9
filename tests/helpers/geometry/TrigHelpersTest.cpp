#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cmath>
#include <limits>

#include "foundation/CString.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/geometry/TrigApproxValues.h"
#include "helpers/geometry/TrigHelpers.h"
#include "math/expression/MExpression.h"

TEST(TrigHelpers, HasGlobalParen)
{
    struct Case
    {
        char const* text;
        bool expected;
    };
    Case const cases[] = {
        {"(a+b)", true}, {"(a)", true},   {"()", true},   {"(a", true}, {"(", true},
        {"(a)(b)", false}, {"(a))", false}, {"a", false}, {"", false}, {"((a)+(b))", true},
    };
    for (Case const& c : cases)
        EXPECT_EQ(hasGlobalParen(c.text), c.expected) << c.text;
}

TEST(TrigHelpers, AnglesAndOrdering)
{
    EXPECT_DOUBLE_EQ(degreesToRadians(180), 3.141592653589793);
    EXPECT_DOUBLE_EQ(radiansToDegrees(3.141592653589793 / 2), 90);
    double a = 3, b = -1;
    sort(a, b);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, 3);
    double n = std::nan(""), m = 1;
    sort(n, m);
    EXPECT_TRUE(std::isnan(n));
    EXPECT_FALSE(isFinite(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(isFinite(n));
    EXPECT_TRUE(isFinite(std::numeric_limits<double>::denorm_min()));
    EXPECT_STREQ(getTrigRatioAbbreviation(0).data(), "sin");
    EXPECT_STREQ(getTrigRatioAbbreviation(5).data(), "cot");
    EXPECT_STREQ(getTrigRatioAbbreviation(6).data(), "Error 5722");
}

// Evaluation results feed the rounding helpers; a value they cannot hold has
// a defined result instead of undefined behaviour.
TEST(TrigHelpers, RoundingOfValuesOutsideTheRange)
{
    double const nan = std::nan("");
    double const inf = std::numeric_limits<double>::infinity();
    // The most negative integer, as the processor's own conversion gives.
    EXPECT_EQ(roundToInt(nan), INT_MIN);
    EXPECT_EQ(roundToInt(1e20), INT_MIN);
    EXPECT_EQ(roundToInt(-inf), INT_MIN);
    EXPECT_EQ(roundToLong(nan), LONG_MIN);
    EXPECT_EQ(roundToLong(1e30), LONG_MIN);
    EXPECT_EQ(roundDown(nan), INT_MIN);
    EXPECT_EQ(roundUp(-1e20), INT_MIN);
    EXPECT_EQ(roundToInt(-1.5), -2);
}

TEST(TrigHelpers, ReductionToOneTurn)
{
    double const inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        double in, out;
    };
    for (Case c : {Case{-30, 330}, Case{-360, 0}, Case{-720, 0}, Case{360, 0}, Case{725, 5},
                   Case{359.5, 359.5}, Case{1080.5, 0.5}, Case{0, 0}, Case{-0.5, 359.5},
                   // The last whole-turn count that fits, and beyond it.
                   Case{2147483520.0, 0}, Case{2147483521.5, 1.5}, Case{-2147483521.5, 358.5},
                   Case{360.0 * 4e9 + 45, 45}, Case{-360.0 * 4e9 - 45, 315}, Case{1e300, std::fmod(1e300, 360)},
                   // A tiny negative angle plus a turn rounds to 360: the direction is 0.
                   Case{-1e-14, 0}}) {
        double const r = standardizeAngle360(c.in);
        EXPECT_DOUBLE_EQ(r, c.out) << c.in;
        EXPECT_TRUE(r >= 0 && r < 360) << c.in;
    }
    EXPECT_TRUE(std::isnan(standardizeAngle360(std::nan(""))));
    EXPECT_EQ(standardizeAngle360(inf), inf);
    EXPECT_EQ(standardizeAngle360(-inf), -inf);
}

TEST(TrigHelpers, ReferenceAnglesAndQuadrants)
{
    struct Case
    {
        double angle, reference;
        int quadrant;
    };
    for (Case c : {Case{0, 0, 1}, Case{90, 90, 1}, Case{135, 45, 2}, Case{180, 0, 2},
                   Case{210, 30, 3}, Case{270, 90, 3}, Case{300, 60, 4}, Case{359, 1, 4},
                   Case{-30, 30, 4}, Case{-90, 90, 3}, Case{765, 45, 1}}) {
        EXPECT_DOUBLE_EQ(getReferenceAngle(c.angle), c.reference) << c.angle;
        EXPECT_EQ(getQuadrant(c.angle), c.quadrant) << c.angle;
    }
    for (int angle : {-135, 390, 0, 180, 270, 330, -60})
        EXPECT_TRUE(referenceAngleIsWellKnownAngle(angle)) << angle;
    for (int angle : {75, 100, -10})
        EXPECT_FALSE(referenceAngleIsWellKnownAngle(angle)) << angle;
}

TEST(TrigHelpers, MultiplesAndRatioCodes)
{
    EXPECT_TRUE(isMultipleOf(45.0, 15));
    EXPECT_TRUE(isMultipleOf(-45.0, 15));
    EXPECT_TRUE(isMultipleOf(0.0, 7));
    EXPECT_FALSE(isMultipleOf(45.5, 15));
    EXPECT_FALSE(isMultipleOf(50.0, 15));
    EXPECT_FALSE(isMultipleOf(45.000000000001, 15));
    EXPECT_FALSE(isMultipleOf(1e20, 10));
    EXPECT_FALSE(isMultipleOf(std::nan(""), 1));
    EXPECT_TRUE(isMultipleOf(-2147483648.0, -1));

    char const* const names[] = {"sin", "cos", "tan", "csc", "sec", "cot"};
    for (int code = 0; code < 6; ++code)
        EXPECT_STREQ(getTrigRatioAbbreviation(code).data(), names[code]);
    EXPECT_STREQ(getTrigRatioAbbreviation(-1).data(), "Error 5722");
}

TEST(TrigHelpers, UndefinedRatios)
{
    struct Case
    {
        int code;
        double angle;
        int degrees;
        bool undefined;
    };
    for (Case c : {Case{2, 450, 1, true}, Case{5, -180, 1, true}, Case{4, 270, 1, true},
                   Case{3, 360, 1, true}, Case{2, M_PI / 2, 0, true}, Case{3, 2 * M_PI, 0, true},
                   // Just below a whole turn is the direction of 0.
                   Case{5, -1e-13, 1, true},
                   Case{2, 90.5, 1, false}, Case{0, 90, 1, false}, Case{1, 90, 1, false},
                   Case{5, 90, 1, false}, Case{4, 180, 1, false}, Case{7, 90, 1, false},
                   Case{-1, 90, 1, false}}) {
        EXPECT_EQ(trigRatioIsUndefined(c.code, c.angle, c.degrees), c.undefined)
            << c.code << " " << c.angle;
    }
}

// The draws follow the process-wide generator: the first draw picks the
// value, the second the sign.
TEST(TrigHelpers, RandomWellKnownAnglesAndValues)
{
    double const table[] = {0, 30, 45, 60, 90, 120, 135, 150, 180,
                            210, 225, 240, 270, 300, 315, 330};
    for (unsigned seed = 1; seed < 200; ++seed) {
        std::srand(seed);
        int const r = std::rand();
        std::srand(seed);
        EXPECT_EQ(getWellKnownTrigAngle(1), table[r % 9]);
        std::srand(seed);
        EXPECT_EQ(getWellKnownTrigAngle(0), table[r % 16]);
    }

    // Every value drawn is the function's value at a well-known angle.
    std::srand(7);
    int invalid[6] = {};
    for (int draw = 0; draw < 1000; ++draw) {
        int const code = draw % 6;
        int const allowUndefined = draw % 12 < 6;
        MExpression const value = getWellKnownTrigRatioValue(code, 50, allowUndefined);
        if (!value.isValid()) {
            ++invalid[code];
            EXPECT_TRUE(allowUndefined && code >= 2) << code;
            continue;
        }
        double v = 0;
        ASSERT_TRUE(value.asDecimal(v, 0, 0));
        bool found = false;
        for (double angle : table) {
            double exact = 0;
            if (getApproxTrigRatioValue(code, exact, angle, 1) && areEqual(exact, v, 400))
                found = true;
        }
        EXPECT_TRUE(found) << code << " " << value.print().data();
    }
    // One draw in five, where allowed (about 17 of 83 for each code).
    for (int code = 2; code < 6; ++code)
        EXPECT_GT(invalid[code], 5) << code;

    std::srand(3);
    MExpression const unknown = getWellKnownTrigRatioValue(9, 0, 1);
    EXPECT_EQ(unknown.print(), MExpression(0L).print());
}
