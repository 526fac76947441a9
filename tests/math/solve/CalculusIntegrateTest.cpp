// Antiderivatives checked by differentiating back numerically; integrands
// outside the power-rule table are refused.
#include <gtest/gtest.h>

#include <cmath>

#include "math/expression/MExpression.h"

namespace {

// Central difference of F at t, in x.
double derivativeAt(MExpression const& F, double t)
{
    double const h = 1e-5;
    double a = 0;
    double b = 0;
    EXPECT_TRUE(F.asDecimal(a, 'x', t + h) && F.asDecimal(b, 'x', t - h)) << F.print().data();
    return (a - b) / (2 * h);
}

} // namespace

TEST(CalculusIntegrate, DifferentiatesBackToTheIntegrand)
{
    char const* const integrands[] = {
        "3",        "2x",          "x^2 + 1",   "5/x",          "4x^3 - 6x + 2",
        "2PI*x",    "1/x^2",       "x^(1/2)",   "sqrt(x)",      "3/(2x)",
        "(x+1)^2",  "x^(-3) + x",  "e x",       "(x^2 + 3x)/x", "x^(2/3)/4",
        "-7/x + 3x^2",
    };
    for (char const* text : integrands) {
        MExpression const f(text);
        MExpression F;
        ASSERT_EQ(MExpression(f).integrate('x', F), 1) << text;
        for (double t : {0.4, 1.3, 2.7}) {
            double want = 0;
            ASSERT_TRUE(f.asDecimal(want, 'x', t)) << text;
            EXPECT_NEAR(derivativeAt(F, t), want, 1e-4 * (1 + std::abs(want)))
                << text << " -> " << F.print().data() << " at " << t;
        }
    }
}

TEST(CalculusIntegrate, OtherLettersAreConstants)
{
    // d/dx of the result at y = 3 must be the integrand at y = 3.
    MExpression F;
    ASSERT_EQ(MExpression("2xy + y^2").integrate('x', F), 1);
    EXPECT_TRUE(F.hasVarUnsimplified('y'));
    F.substitute('y', MExpression(3L), 0);
    MExpression f("2xy + y^2");
    f.substitute('y', MExpression(3L), 0);
    for (double t : {0.5, 2.0}) {
        double want = 0;
        ASSERT_TRUE(f.asDecimal(want, 'x', t));
        EXPECT_NEAR(derivativeAt(F, t), want, 1e-4 * (1 + want)) << F.print().data();
    }
}

TEST(CalculusIntegrate, ReciprocalGivesLogOfAbsoluteValue)
{
    MExpression F;
    ASSERT_EQ(MExpression("5/x").integrate('x', F), 1);
    EXPECT_TRUE(F.containsType(MExpression::TypeLog)) << F.print().data();
    EXPECT_TRUE(F.containsType(MExpression::TypeAbs)) << F.print().data();
    // Defined left of 0 as well.
    EXPECT_NEAR(derivativeAt(F, -2.0), -2.5, 1e-4);
}

TEST(CalculusIntegrate, RefusesIntegrandsOutsideTheTable)
{
    for (char const* text : {"sin(x)", "e^x", "1/(x+1)", "ln(x)", "x^x", "abs(x)", "2^x",
                             "x^a"}) {
        MExpression F("7");
        EXPECT_EQ(MExpression(text).integrate('x', F), 0) << text;
        EXPECT_TRUE(F == MExpression(0L)) << text;
    }
}

TEST(CalculusIntegrate, LeavesTheTreeUnchanged)
{
    MExpression f("(x^2 + 3x)/x");
    MExpression const before = f;
    MExpression F;
    f.integrate('x', F);
    EXPECT_TRUE(f.treeEqualExact(before));
}

TEST(CalculusIntegrate, SimpleResultsComeOutSimplified)
{
    struct Case
    {
        char const* f;
        char const* F;
    } const cases[] = {{"3", "3x"}, {"2x", "x^2"}, {"2PI*x", "PI*x^2"}, {"0", "0"}};
    for (auto const& c : cases) {
        MExpression F;
        ASSERT_EQ(MExpression(c.f).integrate('x', F), 1) << c.f;
        MExpression want(c.F);
        want.simplifyExpression(600, nullptr, 0);
        F.simplifyExpression(600, nullptr, 0);
        EXPECT_TRUE(F == want) << c.f << " -> " << F.print().data();
    }
}
