// Term operations whose results are expressions, and the numeric helpers
// that take expressions.
#include <gtest/gtest.h>

#include "helpers/problems/NumericUtils.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MSimplificationOptions.h"

namespace {

std::string text(MExpression const& e)
{
    return e.print().data();
}

double at(MExpression const& e, double x)
{
    double v = 0;
    EXPECT_EQ(e.asDecimal(v, 'x', x), 1) << text(e);
    return v;
}

} // namespace

TEST(TermExpressions, ReduceRoot)
{
    MExpression outside, inside;
    // The sign of -x^3 is not known: it stays under the root, no i.
    MTerm("-8xxx").reduceRoot(2, outside, inside, nullptr);
    EXPECT_EQ(text(outside), "2 * |x|");
    EXPECT_EQ(text(inside), "2 * -1 * x");

    // -x^2 is never positive: i comes out.
    MTerm("-9xx").reduceRoot(2, outside, inside, nullptr);
    EXPECT_EQ(text(outside), "3 * i * |x|");
    EXPECT_EQ(text(inside), "1");

    MTerm("-8xxx").reduceRoot(3, outside, inside, nullptr);
    EXPECT_EQ(text(outside), "2 * -1 * x");
    EXPECT_EQ(text(inside), "1");

    MSimplificationOptions noAbs;
    noAbs.absForEvenRoots = 0;
    MTerm("72xxxxx").reduceRoot(2, outside, inside, &noAbs);
    EXPECT_EQ(text(outside), "6 * xx");
    EXPECT_EQ(text(inside), "2 * x");

    // An even root other than the square root keeps the sign inside.
    MTerm("-16").reduceRoot(4, outside, inside, nullptr);
    EXPECT_EQ(text(outside), "2");
    EXPECT_EQ(text(inside), "1 * -1");
}

TEST(TermExpressions, IsPowerOf)
{
    MExpression k;
    EXPECT_TRUE(MTerm("8xxxxxx").isPowerOf(MTerm("2xx"), k));
    EXPECT_EQ(text(k), "3");
    EXPECT_FALSE(MTerm("8").isPowerOf(MTerm("2"), k));
    EXPECT_TRUE(MTerm("xxxxxx").isPowerOf(MTerm("xx"), k));
    EXPECT_EQ(text(k), "3");
    EXPECT_TRUE(MTerm("xxx").isPowerOf(MTerm("xx"), k));
    EXPECT_EQ(text(k), "3/2");
    EXPECT_TRUE(MTerm("5").isPowerOf(MTerm("5"), k));
    EXPECT_EQ(text(k), "1");
    MExpression untouched(42);
    EXPECT_FALSE(MTerm("2xxy").isPowerOf(MTerm("xy"), untouched));
    EXPECT_FALSE(MTerm("4x").isPowerOf(MTerm("2x"), untouched));
    EXPECT_FALSE(MTerm("3i").isPowerOf(MTerm("3i"), untouched));
    EXPECT_EQ(text(untouched), "42");
}

TEST(TermExpressions, PrimePowerFactorization)
{
    MExpression const powers = MTerm("-12xx").getPrimePowerFactorization(1);
    EXPECT_EQ(powers.getType(), 11);
    EXPECT_EQ(text(powers), "((-(2 ^ 2)) * 3) ((x) ^ 2)");
    EXPECT_DOUBLE_EQ(at(powers, 2), -48);

    MExpression const flat = MTerm("-12xx").getPrimePowerFactorization(0);
    EXPECT_EQ(text(flat), "((-(2 * 2)) * 3) (x * x)");
    EXPECT_DOUBLE_EQ(at(flat, 2), -48);

    EXPECT_EQ(text(MTerm("1").getPrimePowerFactorization(1)), "1");
    EXPECT_EQ(text(MTerm("0.5").getPrimePowerFactorization(1)), "0.5");
    EXPECT_EQ(text(MTerm("2147483647").getPrimePowerFactorization(1)), "2147483647");
    EXPECT_EQ(text(MTerm("x").getPrimePowerFactorization(1)), "x");
}

TEST(TermExpressions, FalseConjugate)
{
    EXPECT_EQ(text(MTerm("4x").computeFalseConjugate(3)), "2xx");
    EXPECT_EQ(text(MTerm("8").computeFalseConjugate(3)), "8");
    EXPECT_EQ(text(MTerm("1").computeFalseConjugate(2)), "1");
    MExpression const root = MTerm(MNumber(1L, 2L, 0, 0)).computeFalseConjugate(3);
    EXPECT_EQ(root.getType(), 16);
    EXPECT_EQ(text(root), "root(3, (1/2 ^ 2))");
    // A factor that does not fit 64 bits stays a root.
    EXPECT_EQ(MTerm(MNumber(4294967291L, 0)).computeFalseConjugate(3).getType(), 16);
}

TEST(TermExpressions, DistributeAndExponents)
{
    MExpression const d = MTerm("2xxx").distributeExponent(MExpression(2));
    EXPECT_EQ(text(d), "(2 ^ 2) ((x) ^ ((3 * 2)))");
    EXPECT_DOUBLE_EQ(at(d, 2), 256);
    EXPECT_EQ(text(MTerm("x").distributeExponent(MExpression(MTerm("n")))),
              "1 ((x) ^ ((1 * n)))");

    MExpression e(9);
    MTerm cube("xxx");
    EXPECT_TRUE(cube.getGlobalExponent(e));
    EXPECT_EQ(text(e), "3");
    EXPECT_EQ(cube.print(), CString("xxx"));
    EXPECT_TRUE(cube.pickOffExponent(e));
    EXPECT_EQ(cube.print(), CString("x"));
    MExpression untouched(9);
    EXPECT_FALSE(MTerm("2xxx").pickOffExponent(untouched));
    EXPECT_FALSE(MTerm("x").pickOffExponent(untouched));
    EXPECT_FALSE(MTerm("xxy").getGlobalExponent(untouched));
    EXPECT_EQ(text(untouched), "9");
}

TEST(TermExpressions, Substitute)
{
    MExpression const sum = MExpression(MTerm("y")) + MExpression(1);
    MExpression const a = MTerm("3xx").substitute('x', sum, 0);
    EXPECT_EQ(text(a), "3 ((y + 1) ^ 2)");
    MExpression const b = MTerm("x").substitute('x', sum, 1);
    EXPECT_EQ(text(b), "y + 1");
    MExpression const c = MTerm("x").substitute('x', sum, 0);
    EXPECT_EQ(text(c), "1 (y + 1)");
    MExpression const d = MTerm("3i").substitute('i', MExpression(5), 0);
    EXPECT_EQ(text(d), "3 * 5");
    MExpression const e = MTerm("2y").substitute('x', MExpression(5), 1);
    EXPECT_EQ(text(e), "2y");
    EXPECT_EQ(e.getType(), 14);
}

TEST(NumericHelpers, HaveSameSignOfExpressions)
{
    MExpression const minusOne = MExpression(2) - MExpression(3);
    EXPECT_TRUE(haveSameSign(minusOne, MExpression(-4)));
    EXPECT_FALSE(haveSameSign(minusOne, MExpression(4)));
    EXPECT_TRUE(haveSameSign(MExpression(0), MExpression(1) - MExpression(1)));
    EXPECT_FALSE(haveSameSign(MExpression(MTerm("x")), MExpression(1)));
}
