// The simplification driver: what each mode runs, statuses, angle units and
// the options record.
#include <gtest/gtest.h>

#include <string>

#include "math/expression/MExpression.h"
#include "math/expression/MExpressionWalk.h"
#include "math/simplify/MSimplificationModes.h"
#include "math/numbers/MSimplificationOptions.h"
#include "math/numbers/MVar.h"

namespace {

MExpression e(char const* text)
{
    return MExpression(text);
}

std::string text(MExpression const& x)
{
    return x.print().data();
}

MExpression inMode(char const* in, int mode)
{
    MExpression x = e(in);
    x.simplifyExpression(mode, nullptr, 0);
    return x;
}

// Whether every node satisfies the test.
template <class Test>
bool everyNode(MExpression const& x, Test test)
{
    bool all = true;
    visitExpression(x, [&](MExpression const& n) {
        all = all && test(n);
        return all;
    });
    return all;
}

MExpression threeQuartersX()
{
    return MExpression(MTerm(MNumber(3L, 4L, 0, 0), MVar('x', 1, nullptr)));
}

} // namespace

TEST(Driver, FractionCoefficients)
{
    MExpression constant = threeQuartersX();
    constant.simplifyExpression(SICONSTANTFORM, nullptr, 0);
    ASSERT_EQ(constant.getType(), MExpression::TypeTerm);
    EXPECT_EQ(constant.m_Term.getCoef().getType(), MNumber::TypeFraction);

    MExpression ordinary = threeQuartersX();
    ordinary.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    EXPECT_EQ(ordinary.getType(), MExpression::TypeQuotient) << text(ordinary);
    EXPECT_TRUE(ordinary == e("3x/4"));

    // A number outside the mode table only converts fractions.
    MExpression other = threeQuartersX() + e("x");
    other.simplifyExpression(602, nullptr, 0);
    EXPECT_EQ(text(other), "(3x / 4) + x");
}

TEST(Driver, ArithmeticModes)
{
    EXPECT_EQ(text(inMode("x+2", SITEMPTEMP)), "x + 2");
    // Only the numerator of a quotient, and only its numeric products.
    EXPECT_EQ(text(inMode("(2*3+1)/(2*3)", SITEMPTEMP)), "(6 + 1) / (2 * 3)");
    EXPECT_EQ(text(inMode("2*3+4", SISIMPLEARITHMETIC)), "6 + 4");
    EXPECT_EQ(text(inMode("2*x*3", SIARITHMETICWITHTERMS)), "6x");
    EXPECT_EQ(text(inMode("-(-x)", SIDOUBLENEGATIVES)), "x");
}

TEST(Driver, OrdinaryAndMinimalForms)
{
    struct Case
    {
        char const* in;
        char const* want;
    };
    Case const cases[] = {
        {"x+x", "2x"},
        {"2(x+1)", "2x + 2"},
        {"x*x", "(x) ^ 2"},
        {"6x/(3x)", "2"},
        {"(x+1)^2", "(x) ^ 2 + 2x + 1"},
    };
    for (auto const& c : cases) {
        MExpression const x = inMode(c.in, SIQUOTIENTOFSUMS);
        EXPECT_TRUE(x == e(c.want)) << c.in << " gave " << text(x);
        EXPECT_EQ(x.getStatus(), MExpression::StatusSimplified) << c.in;
    }
    // The smallest form wins and ties keep the ordinary form.
    for (char const* in : {"x+x", "(x+1)/(x+2)+1/x", "x^2-1"}) {
        MExpression const minimal = inMode(in, SIMINIMIZE);
        MExpression const ordinary = inMode(in, SIQUOTIENTOFSUMS);
        EXPECT_LE(minimal.size(), ordinary.size()) << in;
        EXPECT_LE(minimal.size(), inMode(in, SISUMOFQUOTIENTS).size()) << in;
        EXPECT_LE(minimal.size(), inMode(in, SIQUOTIENTOFPRODUCTS).size()) << in;
        if (minimal.size() == ordinary.size()) {
            EXPECT_TRUE(minimal.treeEqualExact(ordinary)) << in;
        }
    }
}

TEST(Driver, AngleUnitsAndStatuses)
{
    MExpression radians = e("sin(x)+cos(2x)");
    radians.setOutputOption(MExpression::AngleRadians, 1);
    radians.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    EXPECT_TRUE(everyNode(radians, [](MExpression const& n) {
        return n.m_nAngleUnit == MExpression::AngleRadians;
    }));

    for (int mode : {641, 642, 643, 644, 646, 647}) {
        MExpression x = e("sin(x)+x^(-2)");
        x.setOutputOption(MExpression::AngleRadians, 1);
        x.simplifyExpression(mode, nullptr, 0);
        EXPECT_TRUE(everyNode(x, [](MExpression const& n) {
            return n.getStatus() == MExpression::StatusUnsimplified;
        })) << mode;
        EXPECT_FALSE(everyNode(x, [](MExpression const& n) {
            return n.m_nAngleUnit == MExpression::AngleRadians;
        })) << mode;
    }

    MExpression calculus = e("sin(x)+x");
    calculus.setOutputOption(MExpression::AngleRadians, 1);
    calculus.simplifyExpression(SICALCULUS_BASIC, nullptr, 0);
    EXPECT_EQ(calculus.m_nAngleUnit, MExpression::AngleRadians);
    EXPECT_FALSE(everyNode(calculus, [](MExpression const& n) {
        return n.m_nAngleUnit == MExpression::AngleRadians;
    }));
}

TEST(Driver, OptionsRecord)
{
    MSimplificationOptions options;
    MExpression x = e("(2x)^(1/2)");
    x.simplifyExpression(SIRATIONALEXPONENTS, &options, 0);
    EXPECT_EQ(options.powersToRoots, 0);
    EXPECT_EQ(options.exponentOverProducts, 1);
    EXPECT_EQ(options.exponentIntoTerms, 1);
    EXPECT_EQ(options.exponentSimplifyMode, 600);
    EXPECT_EQ(options.exponentRuleQuotients, 1);
    EXPECT_EQ(options.rationalizeDenominators, 1);
    EXPECT_EQ(options.depthBudget, -1);
    EXPECT_FALSE(x.findFunction(MExpression::TypeRoot)) << text(x);

    MSimplificationOptions confusing;
    e("x/sqrt(2)").simplifyExpression(SICONFUSING, &confusing, 0);
    EXPECT_EQ(confusing.rationalizeDenominators, 0);
    EXPECT_EQ(confusing.absForEvenRoots, 0);
    EXPECT_EQ(confusing.quadraticFactorsWithLinearTerm, 0);

    // The third argument has no effect.
    MExpression a = e("x+x+2(x-1)");
    MExpression b = a;
    a.simplifyExpression(600, nullptr, 0);
    b.simplifyExpression(600, nullptr, 12345);
    EXPECT_TRUE(a.treeEqualExact(b));
}

TEST(Driver, CustomCalculusModeEnds)
{
    for (char const* in : {"x^(1/2)*x^(1/3)/x", "(x+1)^2*sqrt(x)/(x^3*root(3,x))", "2/(x*x^(-1/2))"}) {
        MExpression x = e(in);
        MExpression const before = x;
        MSimplificationOptions options;
        x.simplifyExpression(SICALCULUS_CUSTOM_18, &options, 0);
        EXPECT_EQ(options.expandPowersOfSums, 0);
        ASSERT_TRUE(x.isValid()) << in;
        for (double v : {0.5, 2.0, 3.5}) {
            double a = 0;
            double b = 0;
            ASSERT_TRUE(before.asDecimal(a, 'x', v));
            ASSERT_TRUE(x.asDecimal(b, 'x', v)) << text(x);
            EXPECT_NEAR(a, b, 1e-9 * (1 + std::abs(a))) << in << " -> " << text(x);
        }
    }
}
