#include <gtest/gtest.h>

#include <cmath>

#include "helpers/geometry/TrigExactValues.h"
#include "math/expression/MExpression.h"

namespace {

double ratio(int code, double degrees)
{
    double const r = degrees * M_PI / 180;
    switch (code) {
    case 0: return std::sin(r);
    case 1: return std::cos(r);
    case 2: return std::tan(r);
    case 3: return 1 / std::sin(r);
    case 4: return 1 / std::cos(r);
    default: return 1 / std::tan(r);
    }
}

} // namespace

// Every exact value found agrees with the decimal value of the function.
TEST(TrigExactValues, EveryTableValueIsRight)
{
    int found = 0;
    for (int code = 0; code < 6; ++code) {
        for (double angle = -360; angle <= 360; angle += 7.5) {
            MExpression value;
            if (!getExactTrigRatioValue(code, value, angle, 1))
                continue;
            ++found;
            double const expected = ratio(code, angle);
            double v = 0;
            if (value.getType() == MExpression::TypeInvalid) {
                // Undefined: the function has a pole here.
                EXPECT_GT(std::abs(expected), 1e12) << code << " " << angle;
                continue;
            }
            ASSERT_TRUE(value.asDecimal(v, 0, 0)) << code << " " << angle;
            EXPECT_NEAR(v, expected, 1e-9) << code << " " << angle << " " << value.print().data();
        }
    }
    // The multiples of 15 degrees and the odd multiples of 22.5 degrees.
    EXPECT_EQ(found, 6 * (49 + 16));
}

TEST(TrigExactValues, EdgeCases)
{
    MExpression out("7");
    EXPECT_FALSE(getExactTrigRatioValue(0, out, 40, 1));
    EXPECT_FALSE(getExactTrigRatioValue(0, out, 22.4, 1));
    EXPECT_FALSE(getExactTrigRatioValue(9, out, 30, 1));
    EXPECT_EQ(out.print(), MExpression("7").print());
    // pi/8 is exactly 22.5 degrees.
    EXPECT_TRUE(getExactTrigRatioValue(1, out, M_PI / 8, 0));
}

TEST(TrigExactValues, InverseValues)
{
    struct Case
    {
        int code;
        char const* value;
        double degrees;
    } const cases[] = {
        {1, "-sqrt(2)/2", 135}, {4, "sqrt(2)", 45}, {0, "1/2", 30}, {2, "-1", -45},
        {5, "-sqrt(3)", 150},   {3, "2", 30},       {1, "0", 90},
    };
    for (Case const& c : cases) {
        double degrees = 0;
        bool invalid = true;
        EXPECT_TRUE(getExactInverseTrigRatioValue(c.code, degrees, MExpression(c.value), &invalid))
            << c.value;
        EXPECT_FALSE(invalid);
        EXPECT_DOUBLE_EQ(degrees, c.degrees) << c.value;
    }
    double degrees = 5;
    bool invalid = true;
    EXPECT_FALSE(getExactInverseTrigRatioValue(0, degrees, MExpression("3/4"), &invalid));
    EXPECT_FALSE(invalid);
    EXPECT_EQ(degrees, 5);
    EXPECT_FALSE(getExactInverseTrigRatioValue(7, degrees, MExpression("1"), &invalid));
    EXPECT_TRUE(invalid);
}

TEST(TrigExactValues, RadianMeasure)
{
    double v = 0;
    ASSERT_TRUE(degreesToRadiansExp(60.0).asDecimal(v, 0, 0));
    EXPECT_NEAR(v, M_PI / 3, 1e-12);
    EXPECT_EQ(degreesToRadiansExp(29.999999999999996).print(), degreesToRadiansExp(30).print());
    ASSERT_TRUE(degreesToRadiansExp(22.5).asDecimal(v, 0, 0));
    EXPECT_NEAR(v, M_PI / 8, 1e-12);
}
