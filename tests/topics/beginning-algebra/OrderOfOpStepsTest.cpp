// The exact step evaluation of order-of-operations problems: fractions kept
// in 32-bit integers, overflow and division by zero refused, shapes it does
// not handle reported as such.
#include <gtest/gtest.h>

#include "math/expression/MExpression.h"
#include "topics/beginning-algebra/MOrderOfOpGenerator.h"

namespace {

using G = MOrderOfOpGenerator;

MExpression num(long n)
{
    return MExpression(n);
}

MExpression pow(long base, long exponent)
{
    return num(base) ^ num(exponent);
}

TEST(OrderOfOpSteps, EvaluateTable)
{
    struct Case
    {
        char const* name;
        MExpression e;
        int code;
        long long numerator;
        long long denominator;
    };
    Case const cases[] = {
        {"2^101", pow(2, 101), -1, 0, 0},
        {"2^40", pow(2, 40), 0, 0, 0},
        {"2^30", pow(2, 30), 1, 1LL << 30, 1},
        {"8/(4-4)", num(8) / (num(4) - num(4)), 0, 0, 0},
        {"(1/2)^3", (num(1) / num(2)) ^ num(3), 1, 1, 8},
        {"x+1", MExpression("x") + num(1), -1, 0, 0},
        {"|3-5|*2/3", abs(num(3) - num(5)) * num(2) / num(3), 1, 4, 3},
        {"1/3+1/6", num(1) / num(3) + num(1) / num(6), 1, 1, 2},
        {"(2^31-1)+1", num(2147483647L) + num(1), 0, 0, 0},
        {"-(2^31-1)-1 does not fit", num(-2147483647L) - num(1), 0, 0, 0},
        {"2^0", pow(2, 0), 1, 1, 1},
        {"65536*65536", num(65536) * num(65536), 0, 0, 0},
        {"6/(-4)", num(6) / num(-4), 1, -3, 2},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        MOrderOfOpStep s;
        int const code = G::oooEvaluate(s, c.e, 0);
        EXPECT_EQ(code, c.code);
        if (code == 1 && c.code == 1) {
            EXPECT_TRUE(s.exact);
            EXPECT_EQ(s.numerator, c.numerator);
            EXPECT_EQ(s.denominator, c.denominator);
            EXPECT_DOUBLE_EQ(s.value, double(c.numerator) / double(c.denominator));
        }
    }
}

TEST(OrderOfOpSteps, FortyOneOperandsAreNotHandled)
{
    MExpression forty = num(1);
    for (int i = 1; i < 40; ++i)
        forty = forty + num(1);
    MOrderOfOpStep s;
    EXPECT_EQ(G::oooEvaluate(s, forty, 0), 1);
    EXPECT_EQ(s.numerator, 40);
    MExpression const fortyOne = forty + num(1);
    EXPECT_EQ(G::oooAdd(s, fortyOne, 0), -1);
    MExpression product = num(1);
    for (int i = 1; i < 41; ++i)
        product = product * num(1);
    EXPECT_EQ(G::oooMultiply(s, product, 0), -1);
}

TEST(OrderOfOpSteps, SetNumberReadsFractionsWithinThousandths)
{
    struct Case
    {
        double x;
        int decimalMode;
        int code;
        int exact;
        long long numerator;
        long long denominator;
    };
    Case const cases[] = {
        {0.125, 0, 1, 1, 1, 8},
        {0.3333333, 0, 1, 1, 1, 3},
        {-2.5, 0, 1, 1, -5, 2},
        {0.0001234, 0, -1, 0, 0, 1},
        {3000000000.0, 0, 0, 0, 0, 1},
        // Decimal mode keeps non-whole values as doubles.
        {0.125, 1, 1, 0, 0, 1},
        {4.0, 1, 1, 1, 4, 1},
        {3000000000.5, 1, 1, 0, 0, 1},
        {2e300 * 10, 1, 0, 0, 0, 1},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.x);
        MOrderOfOpStep s;
        EXPECT_EQ(G::oooSetNumber(s, MExpression(c.x), c.decimalMode), c.code);
        if (c.code == 1) {
            EXPECT_EQ(s.exact, c.exact);
            EXPECT_EQ(s.numerator, c.numerator);
            EXPECT_EQ(s.denominator, c.denominator);
        }
    }
    MOrderOfOpStep s;
    EXPECT_EQ(G::oooSetNumber(s, num(3000000000L), 0), 0);
    EXPECT_EQ(G::oooSetNumber(s, num(-2147483647L), 0), 1);
    EXPECT_EQ(G::oooSetNumber(s, num(-2147483648L), 0), 0);
}

TEST(OrderOfOpSteps, ChoiceFitsOnlyWhileAnswerPlusOrMinusOffsetFits)
{
    MOrderOfOpStep big;
    ASSERT_EQ(G::oooSetFraction(big, 2147483647LL - 100, 1), 1);
    EXPECT_FALSE(G::oooChoiceFits(big, num(1000), 0));
    EXPECT_TRUE(G::oooChoiceFits(big, num(50), 0));
    // Below: a - b must fit too.
    MOrderOfOpStep low;
    ASSERT_EQ(G::oooSetFraction(low, -2147483647LL + 100, 1), 1);
    EXPECT_FALSE(G::oooChoiceFits(low, num(1000), 0));
    // A large common denominator does not fit.
    MOrderOfOpStep third;
    ASSERT_EQ(G::oooSetFraction(third, 1, 999983), 1);
    EXPECT_TRUE(G::oooChoiceFits(third, num(1) / num(2), 0));
    MOrderOfOpStep inexact;
    ASSERT_EQ(G::oooSetDecimal(inexact, 0.123), 1);
    EXPECT_FALSE(inexact.exact);
    EXPECT_TRUE(G::oooChoiceFits(inexact, num(2000000000L), 1));
}

TEST(OrderOfOpSteps, DivisionAndExactValue)
{
    MOrderOfOpStep s;
    ASSERT_EQ(G::oooSetFraction(s, 3, 4), 1);
    MOrderOfOpStep zero;
    ASSERT_EQ(G::oooSetFraction(zero, 0, 5), 1);
    MOrderOfOpStep copy = s;
    EXPECT_EQ(G::oooDivide(copy, zero), 0);
    MOrderOfOpStep inexactZero;
    inexactZero.value = 0;
    copy = s;
    EXPECT_EQ(G::oooDivide(copy, inexactZero), 0);
    EXPECT_EQ(G::oooSetFraction(s, 1, 0), 0);

    MOrderOfOpStep v;
    EXPECT_EQ(G::oooGetExactValue(v, MExpression("x") + num(1), 0), 0);
    EXPECT_FALSE(v.exact);
    EXPECT_EQ(v.denominator, 1);
    EXPECT_EQ(G::oooGetExactValue(v, num(7) / num(14), 0), 1);
    EXPECT_EQ(v.numerator, 1);
    EXPECT_EQ(v.denominator, 2);
    EXPECT_TRUE(G::oooFitsInLongs(MExpression("x") + num(1), 0));
    EXPECT_FALSE(G::oooFitsInLongs(pow(3, 30), 0));
}

} // namespace
