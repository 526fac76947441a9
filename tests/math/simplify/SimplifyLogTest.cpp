#include <gtest/gtest.h>

#include "common/SimplifyTestUtil.h"

TEST(LogExpansion, FormsAndValues)
{
    struct Case
    {
        char const* input;
        char const* expected;
    } const cases[] = {
        {"log(b,x^3*y)", "(3 * log(b, x)) + log(b, y)"},
        {"log(b,2x)", "log(b, 2) + log(b, x)"},
        {"log(b,x)", "log(b, x)"},
        {"log(b,-x)", "log(b, -x)"},
        {"log(b,x/y^2)", "log(b, x) - (2 * log(b, y))"},
        {"log(b,x+1)", "log(b, (x + 1))"},
        {"log(b,abs(x))", "log(b, |x|)"},
        {"log(b,sqrt(x))", "log(b, x) / 2"},
        {"log(b,3xxy)", "(log(b, 3) + (2 * log(b, x))) + log(b, y)"},
    };
    for (Case const& c : cases) {
        MExpression const before(c.input);
        MExpression e(c.input);
        EXPECT_EQ(e.expandLogs(), 1);
        EXPECT_EQ(text(e), c.expected) << c.input;
        EXPECT_TRUE(keepsValue(before, e)) << c.input;
    }
}

TEST(StandardAngles, ExactValues)
{
    struct Case
    {
        char const* input;
        int unit;
        char const* expected;
    } const cases[] = {
        {"sin(30)", MExpression::AngleDegrees, "1 / 2"},
        {"cos(135)", MExpression::AngleDegrees, "(-root(2, 2)) / 2"},
        {"sin(75)", MExpression::AngleDegrees, "(root(2, 6) + root(2, 2)) / 4"},
        {"sin(pi/6)", MExpression::AngleRadians, "1 / 2"},
        {"tan(pi/4)", MExpression::AngleRadians, "1"},
        {"atan(1)", MExpression::AngleDegrees, "45"},
        {"atan(1)", MExpression::AngleRadians, "PI / 4"},
        {"acos(-1/2)", MExpression::AngleDegrees, "120"},
        // Not standard, or not constant: unchanged.
        {"sin(1)", MExpression::AngleRadians, "sin(1)"},
        {"sin(x)", MExpression::AngleDegrees, "sin(x)"},
        {"sin(40)", MExpression::AngleDegrees, "sin(40)"},
        // In degrees pi is a letter.
        {"sin(pi)", MExpression::AngleDegrees, "sin(PI)"},
    };
    for (Case const& c : cases) {
        MExpression e(c.input);
        e.setOutputOption(c.unit, 0);
        e.simplifyExpression(600, nullptr, 0);
        EXPECT_EQ(text(e), c.expected) << c.input << " unit " << c.unit;
    }
    // An undefined value has no value.
    EXPECT_EQ(simplified("tan(90)").getType(), MExpression::TypeInvalid);
}

TEST(StandardAngles, AngleQueries)
{
    MExpression radians("pi/3");
    radians.setOutputOption(MExpression::AngleRadians, 0);
    EXPECT_EQ(radians.isNumericAngleMeasure(), 1);
    EXPECT_EQ(radians.usingRadians(), 1);
    MExpression degrees("pi/3");
    EXPECT_EQ(degrees.isNumericAngleMeasure(), 0);
    EXPECT_EQ(degrees.usingRadians(), 0);
}
