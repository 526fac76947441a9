// Degree keys of terms and ordering by them, quotient parts, divisibility,
// and simplification results that must keep their value where defined.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "math/expression/MExpression.h"
#include "math/simplify/MSimplificationModes.h"
#include "math/numbers/MSimplificationOptions.h"

namespace {

MExpression e(char const* text)
{
    return MExpression(text);
}

std::string text(MExpression const& x)
{
    return x.print().data();
}

} // namespace

TEST(DegreeQueries, SeparateQuotient)
{
    MExpression n, d;
    e("(x+1)/(x-2)").separateQuotient(n, d);
    EXPECT_EQ(text(n), text(e("x+1")));
    EXPECT_EQ(text(d), text(e("x-2")));

    e("x^2+1").separateQuotient(n, d);
    EXPECT_EQ(text(n), text(e("x^2+1")));
    EXPECT_EQ(text(d), "1");

    // The outputs may alias the source.
    MExpression q = e("3/(x+4)");
    q.separateQuotient(q, d);
    EXPECT_EQ(text(q), "3");
    EXPECT_EQ(text(d), text(e("x+4")));
}

TEST(DegreeQueries, Divides)
{
    struct Case
    {
        char const* divisor;
        char const* dividend;
        int expected;
    } const cases[] = {
        {"x+1", "(x+1)(x-2)", 1},
        {"x+1", "x+3", 0},
        {"2", "6x", 1},
        {"3", "4", 0},
        {"1/x", "5/x^2", 1},
        {"1/x^2", "5/x", 0},
        {"1", "x+7", 1},
    };
    for (auto const& c : cases)
        EXPECT_EQ(e(c.divisor).divides(e(c.dividend)), c.expected)
            << c.divisor << " | " << c.dividend;
}

TEST(DegreeQueries, TermDegreeKeys)
{
    struct Case
    {
        char const* term;
        int mode;
        char var;
        double key;
    } const cases[] = {
        {"5x^3", 0, '0', 3},
        {"7", 0, '0', 0},
        {"pi*x^2", 0, '0', 2},
        {"x^2*y^3", 0, '0', 5},
        {"x^2*y^3", 0, 'x', 2},
        {"sqrt(x)", 0, '0', 0.5},
        {"root(3,x^2)", 0, '0', 2.0 / 3},
        {"x^(2/3)", 0, '0', 2.0 / 3},
        {"x^a", 0, '0', 1e8},
        {"x^(2b)", 0, '0', 2e5},
        {"x^(3c)", 0, '0', 300},
        {"3/x^2", 0, '0', -2},
        {"x*sqrt(x)", 0, '0', 1.5},
        {"abs(x)", 0, '0', 0},
        {"log(x)", 0, '0', 0},
        {"sin(x)", 0, '0', -93},
        {"cos(x)", 0, '0', -92},
        {"tan(x)", 0, '0', -91},
        {"csc(x)", 0, '0', -90},
        {"sec(x)", 0, '0', -89},
        {"cot(x)", 0, '0', -88},
        {"sin(x)*cos(x)", 1, '0', -99},
        {"sin(x)", 1, '0', -98},
        {"sec(x)", 1, '0', -97},
        {"csc(x)*cot(x)", 1, '0', -96},
        {"sec(x)*tan(x)", 1, '0', -95},
        {"csc(x)", 1, '0', -94},
        {"tan(x)", 1, '0', -91},
    };
    for (auto const& c : cases) {
        double key = -12345;
        ASSERT_EQ(e(c.term).getTermDegree(key, c.mode, c.var), 1) << c.term;
        EXPECT_NEAR(key, c.key, 1e-9) << c.term << " mode " << c.mode;
    }

    // A power whose exponent is neither a term nor a quotient has no key, and
    // the key is left alone.
    double key = 42;
    EXPECT_EQ(e("x^(y+1)").getTermDegree(key, 0, '0'), 0);
    EXPECT_EQ(key, 42);
}

TEST(DegreeQueries, OrderByDegree2)
{
    struct Case
    {
        char const* sum;
        char const* ordered;
    } const cases[] = {
        // Trigonometric keys follow all polynomial ones: tan, cos, then sin.
        {"sin(x)+cos(x)+tan(x)+x", "x+tan(x)+cos(x)+sin(x)"},
        {"1+sqrt(x)+1/x+x^2+x^(3/2)", "x^2+x^(3/2)+sqrt(x)+1+1/x"},
        // A term without a key goes first.
        {"x+1+x^(y+1)", "x^(y+1)+x+1"},
    };
    for (auto const& c : cases) {
        MExpression s = e(c.sum);
        ASSERT_EQ(s.orderByDegree2(), 1) << c.sum;
        EXPECT_EQ(text(s), text(e(c.ordered))) << c.sum;
    }

    MExpression product = e("x*x^2");
    std::string const before = text(product);
    EXPECT_EQ(product.orderByDegree2(), 0);
    EXPECT_EQ(text(product), before);
}

namespace {

// Where the input has a real value, the output has the same one.
void expectSameValue(char const* input, int mode)
{
    MSimplificationOptions options;
    MExpression const before(input);
    ASSERT_TRUE(before.isValid()) << input;
    MExpression after = before;
    after.simplifyExpression(mode, &options, 0);
    ASSERT_TRUE(after.isValid()) << input << " mode " << mode;
    int compared = 0;
    for (double x : {-5.0, -2.3, -0.7, 0.4, 1.6, 3.9}) {
        double a = 0;
        if (!before.asDecimal(a, 'x', x))
            continue;
        double b = 0;
        ASSERT_TRUE(after.asDecimal(b, 'x', x))
            << input << " -> " << text(after) << " has no value at " << x;
        EXPECT_NEAR(a, b, 1e-9 * (1 + std::abs(a)))
            << input << " -> " << text(after) << " at x = " << x;
        ++compared;
    }
    EXPECT_GT(compared, 0) << input;
}

} // namespace

TEST(SimplifyKeepsValue, RootsOfRadicandsOfUnknownSign)
{
    for (char const* input : {"sqrt(-x)*sqrt(-x)", "sqrt(-2x)*sqrt(-8x)", "sqrt(-x)", "sqrt(-4x)",
                              "3sqrt(-x)+sqrt(-x)", "root(4,-16x)", "root(3,-8x)",
                              "sqrt(-x^3)", "sqrt(-x)/sqrt(-x^3)"})
        expectSameValue(input, SIQUOTIENTOFSUMS);
}

TEST(SimplifyKeepsValue, NegativeConstantRadicandsStillGiveI)
{
    MExpression r = e("sqrt(-4)");
    r.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    EXPECT_EQ(text(r), text(e("2i")));
}

TEST(SimplifyKeepsValue, DenominatorsTheConjugateCannotClearStayValid)
{
    struct Case
    {
        char const* input;
        int mode;
    } const cases[] = {
        {"1/2^(1/3)", SIRATIONALEXPONENTS},
        {"1/root(3,abs(x))", SIRATIONALEXPONENTS},
        {"1/sqrt(2)", SIRATIONALEXPONENTS},
        {"1/(1+x^(1/2))", SIRATIONALEXPONENTS},
        {"1/(1+sqrt(1/(1+sqrt(x))))", SIQUOTIENTOFSUMS},
        {"1/(1+sqrt(2))", SIQUOTIENTOFSUMS},
        {"1/root(3,2)", SIQUOTIENTOFSUMS},
    };
    for (auto const& c : cases)
        expectSameValue(c.input, c.mode);
}
