#include <gtest/gtest.h>

#include "common/SimplifyTestUtil.h"
#include "math/numbers/MNumber.h"
#include "math/numbers/MTerm.h"

namespace {

// A term leaf with a fraction coefficient times x (or no letter).
MExpression fractionTerm(long num, long den, int imaginary, bool withX)
{
    MTerm t(MNumber(num, den, 0, imaginary));
    if (withX)
        t *= MTerm('x', 1);
    return MExpression(t);
}

template <class F>
std::string after(char const* input, F pass)
{
    MExpression e(input);
    pass(e);
    return text(e);
}

} // namespace

TEST(CleanupPasses, FractionCoefficientsBecomeQuotients)
{
    MExpression threeQuartersX = fractionTerm(3, 4, 0, true);
    EXPECT_EQ(threeQuartersX.changeFractionsToDivision(), 1);
    ASSERT_EQ(threeQuartersX.getType(), MExpression::TypeQuotient);
    EXPECT_EQ(text(threeQuartersX), "3x / 4");
    EXPECT_TRUE(keepsValue(fractionTerm(3, 4, 0, true), threeQuartersX));

    MExpression twoThirdsI = fractionTerm(2, 3, 1, false);
    EXPECT_EQ(twoThirdsI.changeFractionsToDivision(), 1);
    ASSERT_EQ(twoThirdsI.getType(), MExpression::TypeQuotient);
    EXPECT_EQ(twoThirdsI.m_Children[0]->getType(), MExpression::TypeProduct);

    MExpression negative = fractionTerm(-7, 2, 0, true);
    negative.changeFractionsToDivision();
    EXPECT_TRUE(keepsValue(fractionTerm(-7, 2, 0, true), negative));

    // A mixed number 3 1/2 as the quotient 7x / 2.
    MTerm mixedTerm(MNumber(7, 2, 1, 0));
    mixedTerm *= MTerm('x', 1);
    MExpression const mixedBefore(mixedTerm);
    MExpression mixed(mixedTerm);
    EXPECT_EQ(mixed.changeFractionsToDivision(), 1);
    EXPECT_EQ(text(mixed), "7x / 2");
    EXPECT_TRUE(keepsValue(mixedBefore, mixed));

    MExpression whole("5x");
    EXPECT_EQ(whole.changeFractionsToDivision(), 0);
}

TEST(CleanupPasses, ArithmeticWithoutAlgebra)
{
    EXPECT_EQ(after("2*x*3*x", [](MExpression& e) { e.arithmeticSimplify(1); }), "6xx");
    EXPECT_EQ(after("2*x*3*x", [](MExpression& e) { e.arithmeticSimplify(0); }), "6 * x * x");
    EXPECT_EQ(after("2+3", [](MExpression& e) { e.arithmeticSimplify(1); }), "2 + 3");
    // Below the root only numbers are multiplied.
    MExpression nested(MExpression::TypeSum, new MExpression("2*x*3*x"), new MExpression(1L));
    nested.arithmeticSimplify(1);
    EXPECT_EQ(text(nested), "(6 * x * x) + 1");
}

TEST(CleanupPasses, DoubleNegatives)
{
    MExpression e("(-1)*((-3x)/4)");
    MExpression const before(e);
    EXPECT_EQ(e.eliminateDoubleNegatives(), 1);
    EXPECT_EQ(text(e), "(3x / 4)");
    EXPECT_TRUE(keepsValue(before, e));
    // Sums are not followed down to a leading term.
    MExpression sum("(-1)*(-2x+1)");
    EXPECT_EQ(sum.eliminateDoubleNegatives(), 0);

    MExpression mode660("(-1)*((-3x)/4)");
    mode660.simplifyExpression(660, nullptr, 0);
    EXPECT_EQ(mode660.getType(), MExpression::TypeQuotient);

    // Vector and integral nodes hand the pass to their components and parts.
    for (char const* input : {"vector((-1)*((-3x)/4), 2)", "vector(1, 2, (-1)*((-3x)/4))",
                              "integral((-1)*((-3x)/4), x)"}) {
        MExpression node(input);
        ASSERT_NE(node.getType(), MExpression::TypeInvalid) << input;
        EXPECT_EQ(node.eliminateDoubleNegatives(), 1) << input;
        std::string const out = text(node);
        EXPECT_EQ(out.find("-"), std::string::npos) << input << " gave " << out;
        EXPECT_NE(out.find("3x / 4"), std::string::npos) << input << " gave " << out;
        EXPECT_EQ(node.eliminateDoubleNegatives(), 0) << input;
    }
}

TEST(CleanupPasses, ProofSteps)
{
    struct Case
    {
        char const* input;
        char const* expected;
    } const cases[] = {
        {"x^1", "x"}, {"3*x", "3x"}, {"3*(2x)", "3 * 2x"}, {"x+0+y", "x + y"},
        {"x/1", "x"}, {"1*x*1", "x"},
    };
    for (Case const& c : cases) {
        MExpression const before(c.input);
        MExpression e(c.input);
        e.proofStepSimplify();
        EXPECT_EQ(text(e), c.expected) << c.input;
        EXPECT_TRUE(keepsValue(before, e)) << c.input;
    }
}

TEST(CleanupPasses, ProductClean)
{
    MExpression e("sqrt(2)*x*1*3");
    MExpression const before(e);
    e.productSimplify();
    EXPECT_EQ(text(e), "3x * root(2, 2)");
    EXPECT_TRUE(keepsValue(before, e));
}

TEST(CleanupPasses, MinifyProductOnlyWhenNoLarger)
{
    // (x+1)(x-1) = x^2 - 1 is no larger than either factor.
    MExpression smaller("(x+1)*(x-1)");
    MExpression const before(smaller);
    smaller.minifyProduct(600);
    EXPECT_EQ(smaller.getType(), MExpression::TypeSum);
    EXPECT_TRUE(keepsValue(before, smaller));
    // (x+1)(y+2) = xy + 2x + y + 2 is larger: untouched, status included.
    MExpression larger("(x+1)*(y+2)");
    larger.setStatus(MExpression::StatusSimplified);
    larger.minifyProduct(600);
    EXPECT_EQ(larger.getType(), MExpression::TypeProduct);
    EXPECT_EQ(larger.getStatus(), MExpression::StatusSimplified);
}

TEST(CleanupPasses, TreeSizeAndCertainExponents)
{
    EXPECT_EQ(MExpression("x").getTreeSize(), 1);
    EXPECT_EQ(MExpression("sin(x)+y").getTreeSize(), 4);

    MExpression e("(x^a)^b");
    e.calcBasicApplyCertainExponents();
    ASSERT_EQ(e.getType(), MExpression::TypePower);
    EXPECT_EQ(e.m_Children[1]->getType(), MExpression::TypeTerm);
    EXPECT_TRUE(keepsValue(MExpression("(x^a)^b"), e));
}

TEST(CleanupPasses, CalculusCleanup)
{
    for (char const* input : {"sqrt(x)*x^(-2)", "3x^(-1)*2", "(x^2)^(-1)+sqrt(2)"}) {
        MExpression const before(input);
        MExpression e(input);
        e.simplifyExpression(670, nullptr, 0);
        EXPECT_TRUE(e.isCompletelyValid()) << input;
        EXPECT_TRUE(keepsValue(before, e)) << input << " -> " << text(e);
    }
}

TEST(CleanupPasses, PrepareForEvaluationSpreadsAngleUnit)
{
    MExpression e = fractionTerm(1, 2, 0, true) + MExpression("sin(x)");
    e.setOutputOption(MExpression::AngleRadians, 1);
    e.prepareForEvaluation();
    EXPECT_EQ(e.m_nAngleUnit, MExpression::AngleRadians);
    EXPECT_EQ(e.m_Children[1]->m_nAngleUnit, MExpression::AngleRadians);
    double v = 0;
    ASSERT_TRUE(e.asDecimal(v, 'x', 1.0));
    EXPECT_NEAR(v, 0.5 + std::sin(1.0), 1e-12);
}

TEST(CleanupPasses, SumsInPleasantOrder)
{
    struct Case
    {
        char const* input;
        char const* expected;
    } const cases[] = {
        {"-xx+3", "3 - xx"},
        {"2-3x+xx", "xx - 3x + 2"},
        {"xx-3x+2", "xx - 3x + 2"},
        {"1+x^3+2x", "xxx + 2x + 1"},
    };
    for (Case const& c : cases) {
        MExpression e = simplified(c.input);
        MExpression const before(e);
        EXPECT_EQ(e.orderSumNicely(), 1) << c.input;
        EXPECT_EQ(text(e), c.expected) << c.input;
        EXPECT_TRUE(keepsValue(before, e)) << c.input;
    }
    // A term that is not a leaf leaves the order alone.
    MExpression withPower(MExpression::TypeSum, new MExpression("(x+1)^2"), new MExpression("x^3"));
    std::string const order = text(withPower);
    EXPECT_EQ(withPower.orderSumNicely(), 1);
    EXPECT_EQ(text(withPower), order);
    MExpression notSum("x");
    EXPECT_EQ(notSum.orderSumNicely(), 0);
}
