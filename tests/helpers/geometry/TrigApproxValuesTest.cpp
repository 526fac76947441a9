#include <gtest/gtest.h>

#include <cmath>

#include "helpers/geometry/TrigApproxValues.h"
#include "helpers/geometry/TrigExactValues.h"
#include "helpers/geometry/TrigHelpers.h"
#include "math/expression/MExpression.h"

TEST(TrigApproxValues, RatiosOfSides)
{
    double v = 0;
    EXPECT_TRUE(getApproxTrigRatioValue(4, v, 3, 4, 5));
    EXPECT_DOUBLE_EQ(v, 1.25);
    EXPECT_TRUE(getApproxTrigRatioValue(0, v, 3, 0, 5));
    EXPECT_DOUBLE_EQ(v, 0.6);
    v = 9;
    EXPECT_FALSE(getApproxTrigRatioValue(2, v, 3, 0, 5));
    EXPECT_FALSE(getApproxTrigRatioValue(4, v, 3, 1e-14, 5));
    EXPECT_FALSE(getApproxTrigRatioValue(6, v, 3, 4, 5));
    EXPECT_EQ(v, 9);

    EXPECT_TRUE(getApproxTrigRatioValue(5, v, MExpression("sqrt(3)"), MExpression(3L), MExpression("2*sqrt(3)")));
    EXPECT_DOUBLE_EQ(v, std::sqrt(3.0));
    v = 9;
    EXPECT_FALSE(getApproxTrigRatioValue(2, v, MExpression(1L), MExpression(0L), MExpression(1L)));
    EXPECT_FALSE(getApproxTrigRatioValue(0, v, MExpression("x"), MExpression(1L), MExpression(2L)));
    EXPECT_FALSE(getApproxTrigRatioValue(-1, v, MExpression(1L), MExpression(1L), MExpression(1L)));
    EXPECT_EQ(v, 9);
}

TEST(TrigApproxValues, ValuesAtAngles)
{
    struct Case
    {
        int code;
        double angle;
        int degrees;
        bool defined;
        double value;
    };
    for (Case c : {Case{0, 30, 1, true, 0.5}, Case{1, -60, 1, true, 0.5},
                   Case{2, 45, 1, true, 1}, Case{4, 120, 1, true, -2}, Case{3, -30, 1, true, -2},
                   Case{5, 270, 1, true, 0}, Case{5, 90, 1, true, 0}, Case{5, 135, 1, true, -1},
                   Case{2, 90, 1, false, 0}, Case{2, -90, 1, false, 0}, Case{2, M_PI / 2, 0, false, 0},
                   Case{5, 180, 1, false, 0}, Case{5, 720, 1, false, 0},
                   // sin(pi) is within the tolerance of 0.
                   Case{3, M_PI, 0, false, 0}, Case{4, 90, 1, false, 0},
                   Case{0, M_PI / 6, 0, true, 0.5}, Case{7, 30, 1, false, 0},
                   Case{0, std::nan(""), 1, false, 0}}) {
        double v = 42;
        EXPECT_EQ(getApproxTrigRatioValue(c.code, v, c.angle, c.degrees), c.defined)
            << c.code << " " << c.angle;
        if (c.defined)
            EXPECT_NEAR(v, c.value, 1e-14) << c.code << " " << c.angle;
        else
            EXPECT_EQ(v, 42) << c.code << " " << c.angle;
    }
    double v = 0;
    EXPECT_TRUE(getApproxTrigRatioValue(0, v, MExpression("PI/6"), 0));
    EXPECT_NEAR(v, 0.5, 1e-15);
    EXPECT_FALSE(getApproxTrigRatioValue(0, v, MExpression("x"), 1));
}

// Arccotangent lies between 0 and 180 degrees, as in the exact values.
TEST(TrigApproxValues, InverseValues)
{
    struct Case
    {
        int code;
        double value;
        bool found;
        double degrees;
    };
    for (Case c : {Case{0, 0.5, true, 30}, Case{0, -1, true, -90}, Case{1, -0.5, true, 120},
                   Case{2, -1, true, -45}, Case{3, -2, true, -30}, Case{4, -2, true, 120},
                   Case{5, -1, true, 135}, Case{5, 1, true, 45}, Case{5, -1e-3, true, 90.057295760414},
                   Case{0, 1.0000001, false, 0}, Case{1, -1.5, false, 0}, Case{3, 0.5, false, 0},
                   Case{4, -0.99, false, 0}, Case{5, 0, false, 0}, Case{0, std::nan(""), false, 0}}) {
        double degrees = 7;
        bool invalid = true;
        EXPECT_EQ(getApproxInverseTrigRatioValue(c.code, degrees, c.value, &invalid), c.found)
            << c.code << " " << c.value;
        EXPECT_FALSE(invalid);
        EXPECT_NEAR(degrees, c.found ? c.degrees : 7, 1e-8) << c.code << " " << c.value;
    }
    double degrees = 7;
    bool invalid = false;
    EXPECT_FALSE(getApproxInverseTrigRatioValue(6, degrees, 0.5, &invalid));
    EXPECT_TRUE(invalid);
    EXPECT_FALSE(getApproxInverseTrigRatioValue(-1, degrees, 0.5, nullptr));
    invalid = false;
    EXPECT_FALSE(getApproxInverseTrigRatioValue(0, degrees, MExpression("x/2"), &invalid));
    EXPECT_TRUE(invalid);
    EXPECT_EQ(degrees, 7);
    EXPECT_TRUE(getApproxInverseTrigRatioValue(4, degrees, MExpression("-2*sqrt(3)/3"), &invalid));
    EXPECT_FALSE(invalid);
    EXPECT_NEAR(degrees, 150, 1e-12);
}

// Wherever the exact table answers, the decimal inverse gives the same angle,
// and the function at that angle gives the value back.
TEST(TrigApproxValues, ExactAndDecimalInversesAgree)
{
    int agreed = 0;
    for (char const* text : {"-2", "-sqrt(3)", "-2*sqrt(3)/3", "-sqrt(2)", "-1", "-sqrt(3)/2",
                             "-sqrt(2)/2", "-1/2", "-sqrt(3)/3", "0", "sqrt(3)/3", "1/2",
                             "sqrt(2)/2", "sqrt(3)/2", "1", "sqrt(2)", "2*sqrt(3)/3", "sqrt(3)",
                             "2"}) {
        MExpression const value(text);
        double x = 0;
        ASSERT_TRUE(value.asDecimal(x, 0, 0));
        for (int code = 0; code < 6; ++code) {
            double exact = 0;
            double approx = 0;
            if (!getExactInverseTrigRatioValue(code, exact, value, nullptr))
                continue;
            double back = 0;
            EXPECT_TRUE(getApproxTrigRatioValue(code, back, exact, 1)) << code << " " << text;
            EXPECT_NEAR(back, x, 1e-12) << code << " " << text;
            if (!getApproxInverseTrigRatioValue(code, approx, x, nullptr))
                continue;
            EXPECT_NEAR(approx, exact, 1e-9) << code << " " << text;
            ++agreed;
        }
    }
    // Every entry but the cotangent of 0, which has no decimal inverse.
    EXPECT_EQ(agreed, 47);
}
