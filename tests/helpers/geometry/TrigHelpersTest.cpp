#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "foundation/CString.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/geometry/TrigHelpers.h"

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
