#include <gtest/gtest.h>

#include "common/SimplifyTestUtil.h"

namespace {

struct Case
{
    char const* input;
    char const* expected;
};

template <class F>
void checkPass(Case const& c, F pass)
{
    MExpression const before(c.input);
    MExpression e(c.input);
    pass(e);
    EXPECT_EQ(text(e), c.expected) << c.input;
    EXPECT_TRUE(keepsValue(before, e)) << c.input << " -> " << text(e);
}

} // namespace

TEST(RewritePowers, RootsToPowersAndBack)
{
    auto variablesOnly = [](MExpression& e) { e.changeAllRootsToPowersEx(600, nullptr, 1); };
    auto all = [](MExpression& e) { e.changeAllRootsToPowersEx(600, nullptr, 0); };
    checkPass({"sqrt(2)+sqrt(x)", "root(2, 2) + ((x) ^ ((1 / 2)))"}, variablesOnly);
    checkPass({"sqrt(2)+sqrt(x)", "(2 ^ ((1 / 2))) + ((x) ^ ((1 / 2)))"}, all);
    checkPass({"root(3,x^6)", "(x) ^ 2"}, all);
    checkPass({"sqrt(4x^2)", "((4 ((x) ^ 2))) ^ ((1 / 2))"}, all);
    checkPass({"root(4,(x+1)^3)", "(x + 1) ^ ((3 / 4))"}, all);

    MExpression plain("root(3,x)");
    EXPECT_EQ(plain.changeRootToPower(), 1);
    EXPECT_EQ(text(plain), "(x) ^ ((1 / 3))");

    auto back = [](MExpression& e) { e.changeAllPowersToRootsEx(); };
    checkPass({"x^(1/2)*(x+1)^(2/3)", "root(2, x) * root(3, ((x + 1) ^ 2))"}, back);
    // Exponents in lowest terms first: x^(2/2) is x everywhere, the square
    // root of x^2 is not.
    for (char const* input : {"x^(2/2)", "x^(6/2)", "x^(2/6)"}) {
        MExpression const before(input);
        MExpression e(input);
        e.changeAllPowersToRootsEx();
        EXPECT_TRUE(keepsValue(before, e, {{{'x', -1.5}}, {{'x', -0.5}}, {{'x', 2.0}}}))
            << input << " -> " << text(e);
    }
}

TEST(RewritePowers, CombinePowersInAProduct)
{
    auto combine = [](MExpression& e) { e.combinePowersInAProduct(600, nullptr); };
    checkPass({"x^a*x^(-a)*y", "y"}, combine);
    checkPass({"2^x*8", "2 ^ (x + 3)"}, combine);
    checkPass({"(x+1)^2*(x+1)", "(x + 1) ^ 3"}, combine);
    checkPass({"y*x^a*3x^2", "y ((x) ^ (a + 2)) * 3"}, combine);
    MExpression zero("0^a*0^(-a)");
    zero.combinePowersInAProduct(600, nullptr);
    EXPECT_EQ(zero.getType(), MExpression::TypeInvalid);
}

TEST(RewritePowers, PositiveExponentStyle)
{
    auto positive = [](MExpression& e) { e.rearrangePowers(600, 1, nullptr); };
    checkPass({"(x+1)^(-2)*y", "y / ((x + 1) ^ 2)"}, positive);
    checkPass({"2^(-x)", "1 / (2 ^ x)"}, positive);
    checkPass({"(x+1)^(-2)/y", "1 / (y ((x + 1) ^ 2))"}, positive);
    checkPass({"x^(-1)*y^(-2)", "1 / (((x) ^ 1) ((y) ^ 2))"}, positive);
}

TEST(RewritePowers, ExponentsInNumeratorStyle)
{
    auto numerator = [](MExpression& e) { e.rearrangePowers(600, 2, nullptr); };
    checkPass({"1/(2x^2)", "((x) ^ -2) / 2"}, numerator);
    checkPass({"3/y", "3 ((y) ^ -1)"}, numerator);
    // A sum numerator is multiplied out by the finishing step.
    checkPass({"(x+1)/(y(x+2)^3)",
               "(x ((y) ^ -1) ((x + 2) ^ -3)) + (((y) ^ -1) ((x + 2) ^ -3))"},
              numerator);
    // Style 2 leaves what is not in a quotient alone.
    checkPass({"x^(-2)*y", "((x) ^ -2) * y"}, numerator);
}

TEST(RewritePowers, RepeatedFactorsAsPowers)
{
    auto exponents = [](MExpression& e) { e.writeWithExponents(nullptr); };
    checkPass({"x*x*y", "((x) ^ 2) * y"}, exponents);
    checkPass({"1*x", "x"}, exponents);
    checkPass({"2*8", "2 ^ 4"}, exponents);
    checkPass({"x*(x^2*y)", "((x) ^ 3) * y"}, exponents);
    checkPass({"abs(x)*abs(x)*y", "((x) ^ 2) * y"}, exponents);
    // A zero factor is not divided by the base for ever.
    checkPass({"x*0", "x * 0"}, exponents);
}

TEST(RewritePowers, ExponentModesKeepValue)
{
    for (int mode : {641, 642, 643, 644, 646, 647, 670}) {
        for (char const* input : {"x^(-2)*y", "sqrt(x)/x^3", "(x+1)/(x^2*(x+1)^(-1))", "2^(-x)+x^(1/3)"}) {
            MExpression const before(input);
            MExpression e(input);
            e.simplifyExpression(mode, nullptr, 0);
            EXPECT_TRUE(e.isCompletelyValid()) << mode << " " << input;
            EXPECT_TRUE(keepsValue(before, e)) << mode << " " << input << " -> " << text(e);
        }
    }
}

TEST(RewritePowers, FinishingStepPutsTermsFirst)
{
    MExpression e("(x^(-1)+y)*x*3");
    MExpression const before(e);
    e.helpFinishRearrangingPowers(600, nullptr);
    EXPECT_TRUE(keepsValue(before, e));
    ASSERT_EQ(e.getType(), MExpression::TypeSum);
    for (int i = 0; i < e.numChildren(); ++i) {
        MExpression const* c = e.m_Children[i];
        if (c->getType() == MExpression::TypeProduct) {
            EXPECT_EQ(c->m_Children[0]->getType(), MExpression::TypeTerm) << text(*c);
        }
    }
}

TEST(RewritePowers, UncalledHelpers)
{
    MExpression power("(x+1)^3");
    MExpression exponent;
    EXPECT_EQ(power.getGlobalExponent(exponent), 1);
    EXPECT_EQ(text(exponent), "3");
    EXPECT_EQ(power.pickOffExponent(exponent), 1);
    EXPECT_EQ(text(power), "x + 1");
    EXPECT_EQ(MExpression("x^(-y)").hasNegativeExponent(), 1);
    EXPECT_EQ(MExpression("x^y").hasNegativeExponent(), 0);

    MExpression radicals("sqrt(x)/root(3,x)");
    MExpression const before(radicals);
    radicals.writeWithoutRadicals(1);
    EXPECT_FALSE(radicals.containsType(MExpression::TypeRoot));
    EXPECT_TRUE(keepsValue(before, radicals));
}
