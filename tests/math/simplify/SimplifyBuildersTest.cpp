// Minimal builders and the small tree members the calculus code shares.
#include <gtest/gtest.h>

#include <string>

#include "math/expression/MExpression.h"

namespace {

MExpression e(char const* text)
{
    return MExpression(text);
}

MExpression const& child(MExpression const& x, int i)
{
    return *x.m_Children[i];
}

std::string text(MExpression const& x)
{
    return x.print().data();
}

} // namespace

TEST(MinimalBuilders, LeaveOutZerosAndOnes)
{
    MExpression const zero(0L);
    MExpression const one(1L);
    MExpression const x = e("x");
    MExpression const y = e("y");
    MExpression const E = g_ExpVar_e;

    struct Case
    {
        MExpression got;
        std::string want;
        int type;
    };
    Case const cases[] = {
        {minimalMultiply(zero, x), "0", MExpression::TypeTerm},
        {minimalMultiply(x, zero), "0", MExpression::TypeTerm},
        {minimalMultiply(one, one), "1", MExpression::TypeTerm},
        {minimalMultiply(one, x), "x", MExpression::TypeTerm},
        {minimalMultiply(g_ExpNum_Neg_1, x), "-x", MExpression::TypeProduct},
        // e is a variable of its term: never compared, but the other operand is.
        {minimalMultiply(E, zero), "0", MExpression::TypeTerm},
        {minimalMultiply(E, one), "e", MExpression::TypeTerm},
        {minimalMultiply(E, E), "e * e", MExpression::TypeProduct},
        {minimalAdd(zero, zero), "0", MExpression::TypeTerm},
        {minimalAdd(x, zero), "x", MExpression::TypeTerm},
        {minimalAdd(e("2"), e("3")), "2 + 3", MExpression::TypeSum},
        {minimalSubtract(zero, x), "-x", MExpression::TypeProduct},
        {minimalSubtract(x, zero), "x", MExpression::TypeTerm},
        {minimalDivide(x, one), "x", MExpression::TypeTerm},
        {minimalDivide(zero, x), "0 / x", MExpression::TypeQuotient},
        {minimalExponent(x, one), "x", MExpression::TypeTerm},
        {minimalExponent(x, zero), "(x) ^ 0", MExpression::TypePower},
        {minimalAdd(zero, zero, zero), "0", MExpression::TypeTerm},
        {minimalAdd(x, zero, zero), "x", MExpression::TypeTerm},
        {minimalAdd(zero, y, e("z")), "y + z", MExpression::TypeSum},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(text(c.got), c.want);
        EXPECT_EQ(c.got.getType(), c.type) << c.want;
    }
    // A constant zero or one that is not written as a plain number still counts.
    EXPECT_EQ(text(minimalMultiply(e("2-2"), x)), "0");
    EXPECT_EQ(minimalMultiply(zero, x).getStatus(), MExpression::StatusSimplified);

    MExpression const difference = minimalSubtract(x, x);
    EXPECT_EQ(difference.getType(), MExpression::TypeSum);
    EXPECT_EQ(text(difference), "x - x");
}

TEST(MinimalBuilders, NaturalLogarithmHasBaseE)
{
    MExpression const l = ln(e("x+1"));
    ASSERT_EQ(l.getType(), MExpression::TypeLog);
    EXPECT_TRUE(child(l, 0).treeEqualExact(g_ExpVar_e));
    EXPECT_EQ(l.getStatus(), MExpression::StatusUnsimplified);
}

TEST(TreeMembers, NumeratorAndVariables)
{
    MExpression out = e("y");
    EXPECT_FALSE(e("x+1").getNumerator(out));
    EXPECT_EQ(text(out), "y");
    EXPECT_TRUE(e("(x+1)/2").getNumerator(out));
    EXPECT_EQ(text(out), "x + 1");

    MExpression const sum = e("x+3x^2+y");
    EXPECT_EQ(sum.countVarAppearances('x'), 2);
    EXPECT_TRUE(sum.hasVarUnsimplified('y'));
    EXPECT_FALSE(sum.hasVarUnsimplified('z'));
    // Not simplified first: x * x^(-1) still holds x.
    EXPECT_TRUE(e("x*x^(-1)").hasVarUnsimplified('x'));
}
