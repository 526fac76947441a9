// Binomials built to take a chosen value at a hidden solution: checked by
// evaluating them there, over many draws.
#include <gtest/gtest.h>

#include <cstdlib>

#include "helpers/problems/ExpressionWithValue.h"
#include "math/expression/MExpression.h"

TEST(BinomialWithValue, EvaluatesToTheTargetAtTheSolution)
{
    MExpression const x("x");
    struct Case
    {
        int x0, target, spread, positive;
    };
    Case const cases[] = {{5, 20, 16, 1}, {3, 60, 20, 1}, {-4, 9, 24, 0}, {0, 7, 8, 1},
                          {2, 0, 40, 0},  {7, -35, 16, 0}};
    for (Case const& k : cases) {
        for (int i = 0; i < 40; ++i) {
            int h = 0, c = 0;
            MExpression const e = createBinomialWithValue(x, k.x0, k.target, k.spread, h, c, k.positive);
            EXPECT_NEAR(e.evaluateAtDecimal(k.x0, 'x'), k.target, 1e-9) << e.print().data();
            EXPECT_EQ(h * k.x0 + c, k.target);
            EXPECT_NE(h, 0);
            int e0 = k.x0 ? k.target / k.x0 : 1;
            if (e0 == 0)
                e0 = 1;
            EXPECT_LE(std::abs(h - e0), k.spread / 8 + (k.positive ? std::abs(e0) + 1 : 0));
            if (k.positive && e0 - k.spread / 8 <= 0) {
                EXPECT_GE(h, 1);
            }
            // A variable remains to be solved for.
            EXPECT_NEAR(e.evaluateAtDecimal(k.x0 + 1, 'x') - e.evaluateAtDecimal(k.x0, 'x'), h, 1e-9);
        }
    }
}

TEST(BinomialWithValue, DefaultSpreadStaysWithinFiveToTwentyFive)
{
    struct Case
    {
        int target, x0, spread;
    };
    // 20 / 4 = 5; 80 / 2 = 40 is capped; 14 / 3 = 4 is raised; 40 / 2 = 20.
    Case const cases[] = {{20, 3, 5}, {80, 1, 25}, {14, -2, 5}, {40, -1, 20}, {6, 0, 6}, {0, 0, 5}};
    for (Case const& k : cases)
        EXPECT_EQ(defaultSpread(k.target, k.x0), k.spread) << k.target << " " << k.x0;
}

TEST(BinomialWithValue, ExactFormKeepsRationalValues)
{
    MExpression const x("x");
    for (int i = 0; i < 30; ++i) {
        MExpression const e = createBinomialWithValue(x, MExpression("1/2"), MExpression("3/4"), 16, 1);
        EXPECT_NEAR(e.evaluateAtDecimal(0.5, 'x'), 0.75, 1e-9) << e.print().data();
    }
    int h = 7, c = 9;
    MExpression const root = createBinomialWithValue(x, MExpression(2), MExpression("sqrt(2)"), 16, h, c, 1);
    double v = 1;
    EXPECT_TRUE(MExpression(root).asDecimal(v, 0, 0));
    EXPECT_EQ(v, 0);
    EXPECT_EQ(h, 7);
    EXPECT_EQ(c, 9);

    // Integer edge cases: spread 0 gives target / x0 exactly.
    EXPECT_NEAR(createBinomialWithValue(x, 4, 14, 0, h, c, 1).evaluateAtDecimal(4, 'x'), 14, 1e-9);
    EXPECT_EQ(h, 3);
    EXPECT_EQ(c, 2);
    createBinomialWithValue(x, 0, 11, 0, h, c, 1);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(c, 11);
    createBinomialWithValue(x, 3, -30, 8, h, c, 1);
    EXPECT_EQ(h, 1);
}

TEST(AlgebraicParts, PartsTakeTheirValuesAndPassTheCheck)
{
    MExpression const x("x");
    MExpression p1, p2, p3;
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(assembleAlgebraicParts(x, MExpression(5), MExpression(40), MExpression(50), p1, p2, 0,
                                           MExpression("A+B"), 0));
        EXPECT_NEAR(p1.evaluateAtDecimal(5, 'x'), 40, 1e-9);
        EXPECT_NEAR(p2.evaluateAtDecimal(5, 'x'), 50, 1e-9);
        MExpression sum = p1 + p2;
        EXPECT_FALSE(sum.isNumeric());
    }
    // Proportional check: parts 1 and 2 must not be proportional to 40 : 50.
    ASSERT_TRUE(assembleAlgebraicParts(x, MExpression(5), MExpression(40), MExpression(50), p1, p2, 0,
                                       MExpression(0), 2));
    EXPECT_EQ(p2.print(), CString("50"));
    EXPECT_NEAR(p1.evaluateAtDecimal(5, 'x'), 40, 1e-9);

    MExpression one;
    EXPECT_FALSE(assembleAlgebraicParts(x, MExpression(2), MExpression("sqrt(2)"), one, 0));
    EXPECT_FALSE(assembleAlgebraicParts(x, MExpression(3), MExpression(30), MExpression(60),
                                        MExpression(90), p1, p2, p3, 0, MExpression("A+B"), 1, 2));
}
