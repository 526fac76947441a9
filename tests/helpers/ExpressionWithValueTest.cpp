// Binomials built to take a chosen value at a hidden solution: checked by
// evaluating them there, over many draws.
#include <gtest/gtest.h>

#include <cstdlib>

#include "helpers/ExpressionWithValue.h"
#include "math/MExpression.h"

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
            if (k.positive && e0 - k.spread / 8 <= 0)
                EXPECT_GE(h, 1);
            // A variable remains to be solved for.
            EXPECT_NEAR(e.evaluateAtDecimal(k.x0 + 1, 'x') - e.evaluateAtDecimal(k.x0, 'x'), h, 1e-9);
        }
    }
}
