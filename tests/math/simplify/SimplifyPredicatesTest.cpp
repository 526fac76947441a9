// Predicates, substitution, rounding and conjugates of expression trees.
#include <gtest/gtest.h>

#include <string>

#include "math/expression/MExpression.h"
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

double valueAt(MExpression const& x, char var, double v)
{
    double out = 0;
    EXPECT_TRUE(x.asDecimal(out, var, v)) << text(x);
    return out;
}

} // namespace

TEST(Predicates, Polynomials)
{
    struct Case
    {
        char const* in;
        int obvious;
        int polynomial;
    };
    Case const cases[] = {
        {"x/2", 1, 1},         {"(x+1)^(1/2)", 1, 0}, {"x/y", 0, 0},   {"sin(x)", 0, 0},
        {"sqrt(2)*x", 0, 1},   {"sqrt(x)", 0, 0},     {"x/3", 1, 1},   {"3x^2+2x-1", 1, 1},
        {"(x+1)(x-1)", 1, 1},  {"2i*x", 0, 1},        {"x^(-1)", 1, 0}, {"x^2/5", 1, 1},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(e(c.in).isObviousPolynomial(), c.obvious) << c.in;
        EXPECT_EQ(e(c.in).isPolynomial(), c.polynomial) << c.in;
    }
    EXPECT_EQ(e("3x^2+2x-1").getNumTerms(), 3);
    EXPECT_EQ(e("x").getNumTerms(), 1);
    EXPECT_EQ(e("1/x").getNumTerms(), -1);
    EXPECT_EQ(e("(x+1)(x+2)").getNumTerms(), 3);
    // Asking never changes the expression.
    MExpression const asked = e("(x+1)(x+2)");
    MExpression const copy = asked;
    asked.getNumTerms();
    asked.isPolynomial();
    EXPECT_TRUE(asked.treeEqualExact(copy));
}

TEST(Predicates, StructureAndSigns)
{
    EXPECT_FALSE(MExpression::invalidExp().isValid());
    EXPECT_TRUE(e("x").isValid());
    EXPECT_TRUE(e("x+2i").isImaginary());
    EXPECT_FALSE(e("x+2").isImaginary());
    EXPECT_TRUE(e("1+abs(x)").hasAnyFunction());
    EXPECT_FALSE(e("[[1,2]]+lim(x,0,x)").hasAnyFunction());
    EXPECT_TRUE(e("1+sqrt(x)").findFunction(MExpression::TypeRoot));
    EXPECT_FALSE(e("1+x").findFunction(MExpression::TypeRoot));
    EXPECT_TRUE(e("2x+pi").hasVar('x'));
    EXPECT_FALSE(e("2e+pi").hasVar('e'));

    EXPECT_TRUE(e("-3").isNegativeReal());
    EXPECT_TRUE(e("-3pi").isNegativeReal());
    EXPECT_FALSE(e("-3x").isNegativeReal());
    EXPECT_FALSE(e("-3i").isNegativeReal());
    EXPECT_TRUE(e("2").isPositiveReal());
    EXPECT_TRUE(e("1-3").hasNegativeRealValue());
    EXPECT_TRUE(e("sqrt(2)").hasPositiveRealValue());
    EXPECT_FALSE(e("x").hasPositiveRealValue());

    EXPECT_TRUE(e("0.1234567890123").outputWillLoseDigit());
    EXPECT_FALSE(e("0.5").outputWillLoseDigit());
    EXPECT_FALSE(e("1/3").outputWillLoseDigit());

    EXPECT_TRUE(e("3x^5-12").containsNumberExceeding(11.5));
    EXPECT_FALSE(e("3x^5-12").containsNumberExceeding(12));
    EXPECT_TRUE(e("x^3+x^2").isStudentFactorable());   // x^2(x + 1)
    EXPECT_TRUE(e("x^4+3x^3+2x^2").isStudentFactorable());
    EXPECT_FALSE(e("x^4+3x+2").isStudentFactorable());

    MExpression den = e("y");
    EXPECT_FALSE(e("x+1").getDenominator(den));
    EXPECT_EQ(text(den), "y");
    EXPECT_TRUE(e("x/(x+1)").getDenominator(den));
    EXPECT_EQ(text(den), "x + 1");

    MVar v;
    EXPECT_FALSE(e("2x+pi*y").getVarEx(v, 0, 1, 0));
    EXPECT_TRUE(e("2x^3+pi*x").getVarEx(v, 0, 1, 0));
    EXPECT_EQ(v.m_cLetter, 'x');
    EXPECT_EQ(v.m_nPower, 1);
}

TEST(Predicates, Substitution)
{
    MExpression whole = e("x+1");
    EXPECT_TRUE(whole.substitute(e("x+1"), e("u")));
    EXPECT_EQ(text(whole), "u");

    for (char const* unit : {"1", "-1"}) {
        MExpression t = e("3x");
        EXPECT_FALSE(t.substitute(e(unit), e("y"))) << unit;
        EXPECT_EQ(text(t), "3x");
    }

    MExpression leaf(MTerm("xxx"));
    EXPECT_TRUE(leaf.substitute(e("xx"), e("u")));
    EXPECT_EQ(leaf.getStatus(), MExpression::StatusUnsimplified);
    EXPECT_EQ(text(leaf), "x * u");

    // 3x^2 with x -> y + 1 is 3(y + 1)(y + 1).
    MExpression square(MTerm("3xx"));
    EXPECT_TRUE(square.substitute(e("x"), e("y+1")));
    for (double y : {-2.0, 0.5, 3.0})
        EXPECT_DOUBLE_EQ(valueAt(square, 'y', y), 3 * (y + 1) * (y + 1));

    MExpression zero(0L);
    EXPECT_FALSE(zero.substitute(e("2"), e("y"))); // 0 is no multiple of 2 to take out

    EXPECT_TRUE(e("sin(x^2)+1").canSubstitute(e("x")));
    EXPECT_TRUE(e("sin(x^2)+1").fastCanSubstitute(e("x")));
    EXPECT_FALSE(e("sin(y)+1").canSubstitute(e("x")));
    EXPECT_FALSE(e("sin(y)+1").fastCanSubstitute(e("x")));
    MExpression const untouched = e("x^2");
    untouched.canSubstitute(e("x"));
    EXPECT_TRUE(untouched.treeEqualExact(e("x^2")));
}

TEST(Predicates, Rounding)
{
    struct Case
    {
        char const* in;
        double want;
    };
    for (auto const& c : {Case{"2/3", 0.67}, Case{"-2/3", -0.67}}) {
        MExpression x = e(c.in);
        EXPECT_TRUE(x.round(100)) << c.in;
        ASSERT_EQ(x.getType(), MExpression::TypeTerm);
        EXPECT_TRUE(x.isRealDecimal() || x.m_Term.isInteger()) << c.in;
        EXPECT_DOUBLE_EQ(x.m_Term.getCoef().asDecimal(), c.want);
        EXPECT_EQ(x.getStatus(), MExpression::StatusSimplified);
    }
    MExpression free = e("x/3");
    EXPECT_FALSE(free.round(100));
    EXPECT_TRUE(free.treeEqualExact(e("x/3")));
}

TEST(Predicates, RationalAndConjugates)
{
    EXPECT_TRUE(e("4^(1/2)").isRational(0));
    EXPECT_FALSE(e("2^(1/2)").isRational(0));
    EXPECT_TRUE(e("sqrt(9)+1").isRational(0));
    EXPECT_FALSE(e("sqrt(3)+1").isRational(0));

    MExpression out;
    ASSERT_TRUE(e("3+sqrt(2)").getConjugate(out, nullptr));
    EXPECT_EQ(out.getStatus(), MExpression::StatusUnsimplified);
    // (3 + sqrt 2)(conjugate) is rational: 9 - 2.
    MExpression product = e("3+sqrt(2)") * out;
    double v = 0;
    ASSERT_TRUE(product.asDecimal(v, 0, 0));
    EXPECT_NEAR(v, 7.0, 1e-12);

    ASSERT_TRUE(e("2i").getConjugate(out, nullptr));
    EXPECT_EQ(text(out), "-i");
    ASSERT_TRUE(e("sqrt(5)").getConjugate(out, nullptr));
    EXPECT_TRUE(out == e("sqrt(5)"));
    EXPECT_FALSE(e("3+2").getConjugate(out, nullptr));

    // A cube root needs the square of its radicand.
    ASSERT_TRUE(e("root(3,2)").getConjugate(out, nullptr));
    MExpression cubed = e("root(3,2)") * out;
    ASSERT_TRUE(cubed.asDecimal(v, 0, 0));
    EXPECT_NEAR(v, 2.0, 1e-12);
}

TEST(Predicates, LikeTermsAndTermCounts)
{
    EXPECT_TRUE(areLike(e("3x*x"), e("-x^2")));
    EXPECT_TRUE(areLike(e("2x+x"), e("x")));
    EXPECT_FALSE(areLike(e("3x"), e("3i*x")));
    EXPECT_FALSE(areLike(e("x+1"), e("x+1")));   // a sum is no term

    EXPECT_TRUE(e("(2x)(3x)").isMonomial());
    EXPECT_TRUE(e("x^2-1").isBinomial());
    EXPECT_TRUE(e("(x+1)^2").isTrinomial());
    EXPECT_FALSE(e("(x+1)^2").isBinomial());
    EXPECT_FALSE(e("1/x+1").isBinomial());

    EXPECT_TRUE(e("x^2+1").isGuaranteedGreaterThanOrEqualTo(e("1")));
    EXPECT_FALSE(e("x").isGuaranteedGreaterThanOrEqualTo(e("1")));
}
