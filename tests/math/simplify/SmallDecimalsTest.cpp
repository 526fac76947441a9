// Small decimal coefficients are real values: products, quotients and
// powers that make them keep them, while sums still drop the round-off of
// decimals that cancel.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "math/expression/MExpression.h"
#include "math/simplify/MSimplificationModes.h"

namespace {

std::string text(MExpression const& x)
{
    return x.print().data();
}

} // namespace

TEST(SmallDecimals, SimplifiedValueMatchesAtRandomPoints)
{
    struct Case
    {
        char const* text;
        double scale;   // where the small coefficients weigh: x of this size
    } const cases[] = {
        // The square of 1/3037000500 does not fit a 64-bit fraction.
        {"(x/3037000500+1)(x/3037000500-1)", 3037000500.0},
        {"(0.000001x+1)^4", 1e6},
        {"(0.000001x-2)^3+8", 1e6},
        {"0.0000001x*0.0000001x+0.0000001x*0.0000001x", 1e7},
        {"(x/10000000000)^2+x/10000000000", 1e10},
        {"(0.00001x+1)/(0.00001x)", 1e5},
        {"0.0000002x^2*0.0000003", 1e6},
    };
    std::mt19937 random(20261218);
    std::uniform_real_distribution<double> spread(-3.0, 3.0);
    for (Case const& c : cases) {
        MExpression const before(c.text);
        ASSERT_TRUE(before.isCompletelyValid()) << c.text;
        MExpression after(before);
        after.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        ASSERT_TRUE(after.isCompletelyValid()) << c.text;
        for (int i = 0; i < 8; ++i) {
            double const x = c.scale * spread(random);
            double a = 0;
            double b = 0;
            ASSERT_TRUE(before.asDecimal(a, 'x', x)) << c.text << " at " << x;
            ASSERT_TRUE(after.asDecimal(b, 'x', x)) << text(after) << " at " << x;
            EXPECT_NEAR(a, b, 1e-9 * (1 + std::abs(a)))
                << c.text << " -> " << text(after) << " at x = " << x;
        }
    }
}

TEST(SmallDecimals, RoundOffOfCancellingDecimalsStillVanishes)
{
    for (char const* in : {"0.1x+0.2x-0.3x", "1000.3x-1000x-0.3x", "x/3-0.333333333333333333x",
                           "(0.1+0.2-0.3)x^2+1"}) {
        MExpression e(in);
        e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        EXPECT_TRUE(e == MExpression(in[0] == '(' ? "1" : "0")) << in << " -> " << text(e);
    }
}
