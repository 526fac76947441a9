#include <gtest/gtest.h>

#include <chrono>

#include "common/SimplifyTestUtil.h"

namespace {

struct PowerCase
{
    char const* input;
    char const* expected;
};

} // namespace

TEST(PowerRules, FormsAndValues)
{
    PowerCase const cases[] = {
        {"(x+1)^2", "xx + 2x + 1"},
        {"(a+b+x)^2", "aa + 2ab + 2ax + bb + 2bx + xx"},
        {"(x^3)^2", "xxxxxx"},
        {"(2^x)^3", "2 ^ 3x"},
        {"2.5^2", "6.25"},
        {"abs(x)^4", "xxxx"},
        {"abs(x)^3", "(|x|) ^ 3"},
        {"x^(1/2)", "root(2, x)"},
        {"x^(3/2)", "|x| * root(2, x)"},
        {"root(6,x)^4", "root(3, xx)"},
        {"(x/3)^2", "xx / 9"},
        {"(x/3)^(-2)", "9 / xx"},
        {"5^0", "1"},
        {"0^x", "0"},
        {"1^x", "1"},
        {"(x+y)^1", "x + y"},
        {"x^(-2)", "1 / xx"},
        {"2^(-1)", "1 / 2"},
        {"(-8)^(1/3)", "-2"},
        {"2^x*8", "2 ^ (x + 3)"},
    };
    for (PowerCase const& c : cases) {
        MExpression const before(c.input);
        MExpression const after = simplified(c.input);
        EXPECT_EQ(text(after), c.expected) << c.input;
        EXPECT_TRUE(keepsValue(before, after)) << c.input;
    }
}

TEST(PowerRules, LogarithmExponentAndDecimalLogarithm)
{
    MExpression same("b^log(b,y)");
    same.simplifyExpression(600, nullptr, 0);
    EXPECT_EQ(text(same), "y");
    MExpression other("b^log(c,y)");
    other.simplifyExpression(600, nullptr, 0);
    EXPECT_EQ(other.getType(), MExpression::TypePower);

    MExpression log("log(10,2.5)");
    log.checkForDecimalNumbers();
    double v = 0;
    ASSERT_EQ(log.getType(), MExpression::TypeTerm);
    ASSERT_TRUE(log.asDecimal(v, 0, 0));
    EXPECT_NEAR(v, std::log10(2.5), 1e-12);
}

// A zero base with a zero or negative exponent has no value: it is the
// invalid node, as a zero denominator is.
TEST(PowerRules, ZeroToZeroOrNegativePowerIsInvalid)
{
    for (char const* input : {"0^0", "0^(-2)", "0^(-1/2)", "0^(-1)", "(x-x)^(-3)", "root(-2,0)"})
        EXPECT_EQ(simplified(input).getType(), MExpression::TypeInvalid) << input;
    // The special-power rule alone, as the basic clean-up uses it.
    MExpression p(MExpression::TypePower, new MExpression(0L), new MExpression(-2L));
    EXPECT_EQ(p.checkForSpecialPowers(), 1);
    EXPECT_EQ(p.getType(), MExpression::TypeInvalid);
    // A positive or unknown exponent still gives 0.
    EXPECT_EQ(text(simplified("0^(1/2)")), "0");
    EXPECT_EQ(text(simplified("0^3")), "0");
}

TEST(PowerRules, OptionSwitches)
{
    MSimplificationOptions noRoots;
    noRoots.powersToRoots = 0;
    MExpression half = simplified("x^(1/2)", 600, &noRoots);
    EXPECT_EQ(half.getType(), MExpression::TypePower);

    MSimplificationOptions noExpand;
    noExpand.expandPowersOfSums = 0;
    EXPECT_EQ(simplified("(x+1)^3", 600, &noExpand).getType(), MExpression::TypePower);
    EXPECT_EQ(text(simplified("(x+1)^1", 600, &noExpand)), "x + 1");

    MSimplificationOptions overProducts;
    overProducts.exponentOverProducts = 1;
    MExpression const product("(x*sqrt(y))^a");
    MExpression p = simplified("(x*sqrt(y))^a", 600, &overProducts);
    EXPECT_EQ(p.getType(), MExpression::TypeProduct);
    EXPECT_TRUE(keepsValue(product, p));

    MSimplificationOptions intoTerms;
    intoTerms.exponentIntoTerms = 1;
    MExpression const term("(3x)^a");
    MExpression t = simplified("(3x)^a", 600, &intoTerms);
    EXPECT_EQ(t.getType(), MExpression::TypeProduct);
    EXPECT_TRUE(keepsValue(term, t));
}

TEST(PowerRules, ThirteenthPowerIsMultipliedOut)
{
    MExpression const before("(x+1)^13");
    MExpression const after = simplified("(x+1)^13");
    ASSERT_EQ(after.getType(), MExpression::TypeSum);
    EXPECT_EQ(after.numChildren(), 14);
    EXPECT_TRUE(keepsValue(before, after));
}

// Powers of a sum whose terms are powers with a letter exponent, also past
// the twelfth power and also written out as a product of copies, are
// expanded with their like terms combined: x*y^q and x*y^q left apart
// doubled with each factor.
TEST(PowerRules, PowersOfSumsWithSymbolicPowersStaySmall)
{
    struct Case
    {
        char const* input;
        int terms;
    } const cases[] = {{"(x+y^q)^14", 15},
                       {"(x+2^q)^33", 34},
                       {"(x-(-1)^q)^20", 21},
                       {"(x+y^q)(x+y^q)(x+y^q)", 4},
                       // C(66, 33) fits in 64 bits; its last step does not
                       {"(x+y^q)^66", 67}};
    auto const start = std::chrono::steady_clock::now();
    for (Case const& c : cases) {
        MExpression const after = simplified(c.input);
        ASSERT_EQ(after.getType(), MExpression::TypeSum) << c.input;
        EXPECT_EQ(after.numChildren(), c.terms) << c.input;
        EXPECT_TRUE(keepsValue(MExpression(c.input), after, {{{'x', 0.5}, {'y', 1.5}, {'q', 2.0}}}))
            << c.input;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// Huge exponents stay powers instead of building millions of factors.
TEST(PowerRules, HugeExponentsEndQuickly)
{
    auto const start = std::chrono::steady_clock::now();
    MExpression const x = simplified("x^1000000");
    MExpression const sum = simplified("(x+1)^100000");
    // 6188 terms: too many to write out.
    MExpression const wide = simplified("(a+b+c+d+x+y)^12");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(keepsValue(MExpression("x^1000000"), x, {{{'x', 1.0}}}));
    EXPECT_EQ(sum.getType(), MExpression::TypePower);
    EXPECT_EQ(wide.getType(), MExpression::TypePower);
}

TEST(PowerRules, MultinomialMatchesRepeatedProduct)
{
    MSimplificationOptions noExpand;
    noExpand.expandPowersOfSums = 0;
    for (char const* input : {"(x+y+1)^4", "(2x-3)^5", "(a-b+x-y)^3"}) {
        MExpression const before(input);
        MExpression expanded(input);
        expanded.simplifyExpression(600, nullptr, 0);
        ASSERT_EQ(expanded.getType(), MExpression::TypeSum) << input;
        EXPECT_TRUE(keepsValue(before, expanded)) << input;
    }
}

// A whole power too large for 64 bits stays a power instead of becoming the
// error number.
TEST(PowerRules, LargeWholePowers)
{
    EXPECT_EQ(text(simplified("2^62")), "4611686018427387904");
    for (char const* input : {"16^36", "(16x)^36", "(-3)^41"}) {
        MExpression const before(input);
        MExpression const after = simplified(input);
        EXPECT_TRUE(after.isCompletelyValid()) << input;
        EXPECT_TRUE(keepsValue(before, after, {{{'x', 1.5}}})) << input << " -> " << text(after);
    }
}
