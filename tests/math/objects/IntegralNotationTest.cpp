// Integral notation: text forms and their reading back, the variable that
// the text leaves out, equality of incomplete integrals, and limits.
#include <gtest/gtest.h>

#include "foundation/CString.h"
#include "math/expression/MExpression.h"
#include "math/objects/MIntegral.h"
#include "math/numbers/MMathObject.h"
#include "common/MathTestUtil.h"
#include "output/typesetting/MMathJax.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/MTextSize.h"

#include <algorithm>
#include <cmath>

TEST(IntegralNotation, TextFormsParseOrStayEmpty)
{
    struct Case
    {
        char const* text;
        bool valid;
        char const* variable;
    } const cases[] = {
        {"integral of [x^2 + 1]", true, "x"},
        {"[Integrate   of [t^3] with   respect to [t]]", true, "t"},
        {"integral of [2xy] with respect to [y]", true, "y"},
        {"INTEGRAL WITH RESPECT TO [y] OF [2xy]", true, "y"},
        {"integral of [5]", true, "x"},
        {"integral with respect to [x]", false, nullptr},
        {"sum of [x]", false, nullptr},
        // A limit's parenthesis closed by text after its block.
        {"integral of [x] from [[a(]] to [[1]] )", false, nullptr},
        {"integral of [x] from [[(a)]] to [[1]]", true, "x"},
    };
    for (auto const& c : cases) {
        MIntegral const i(c.text);
        ASSERT_EQ(i.isValid(), c.valid) << c.text;
        if (c.variable) {
            EXPECT_TRUE(*i.m_pVariable == MExpression(c.variable)) << c.text;
        }
    }
}

TEST(IntegralNotation, EditableTextReadsBack)
{
    struct Case
    {
        MIntegral integral;
        char const* form;
    } const cases[] = {
        {MIntegral(MExpression("x^2")), "integral("},
        {MIntegral(MExpression("2xy + 1"), MExpression("y")), "integral("},
    };
    for (auto const& c : cases) {
        CString const text = c.integral.getManualEditFormat();
        EXPECT_TRUE(text.Left(9) == CString(c.form)) << text.data();
        MExpression const back(text.data());
        ASSERT_EQ(back.getType(), MExpression::TypeIntegral) << text.data();
        EXPECT_TRUE(*back.m_pIntegral == c.integral) << text.data();
        // The printed form reads back too.
        MIntegral const printed(c.integral.print().data());
        EXPECT_TRUE(printed == c.integral) << c.integral.print().data();
    }
    // The variable is written only when it is not the integrand's own.
    CString const own = MIntegral(MExpression("x^2")).print();
    EXPECT_EQ(own.Find("respect"), -1) << own.data();
    CString const other = MIntegral(MExpression("2xy + 1"), MExpression("y")).print();
    EXPECT_NE(other.Find("respect"), -1) << other.data();
    EXPECT_STREQ(MIntegral().print().data(), "Invalid integral (AM77)");
}

TEST(IntegralNotation, IncompleteIntegralEqualsNothing)
{
    MIntegral const empty;
    EXPECT_FALSE(empty == empty);
    EXPECT_TRUE(empty != MIntegral(MExpression("x")));
    EXPECT_TRUE(MIntegral(MExpression("x")) == MIntegral(MExpression("x"), MExpression("x")));
}

TEST(IntegralNotation, TurnedSignSize)
{
    MTextSize out(0, 0, 7);
    MIntegral::adjustIntegralSignSize(out, MTextSize(100, 400, 50), 12);
    // w cos 12 + h sin 12 and w sin 12 + h cos 12.
    EXPECT_EQ(out.width(), 181);
    EXPECT_EQ(out.height(), 412);
    EXPECT_EQ(out.descent(), 7);
}

namespace {

MExpression ex(char const* text)
{
    return MExpression(text);
}

MMathList textList(char const* text)
{
    return MMathList(MMathObject(text));
}

// Simpson's rule with n (even) panels.
double simpson(MExpression const& f, double a, double b, int n)
{
    double const h = (b - a) / n;
    double sum = 0;
    for (int i = 0; i <= n; ++i) {
        double v = 0;
        EXPECT_TRUE(f.asDecimal(v, 'x', a + i * h)) << f.print().data();
        sum += v * (i == 0 || i == n ? 1 : (i % 2 ? 4 : 2));
    }
    return sum * h / 3;
}

} // namespace

// A definite integral, carried out as the evaluation bar of its
// antiderivative between its limits, agrees with numeric integration.
TEST(IntegralNotation, DefiniteIntegralAgreesWithNumericIntegration)
{
    struct Case
    {
        char const* f;
        char const* a;
        char const* b;
    } const cases[] = {
        {"x^2", "0", "1"},       {"4x^3-6x+2", "-1", "2"}, {"1/x", "1", "e"},
        {"sqrt(x)", "1", "4"},   {"2PI*x", "0", "3"},       {"(x+1)^2", "-2", "1/2"},
        {"3/(2x)", "1/2", "5"},  {"x^(-3)+x", "1", "2"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.f);
        MExpression const node = integral(ex(c.f), ex(c.a), ex(c.b));
        ASSERT_EQ(node.getType(), MExpression::TypeIntegral);
        MIntegral const& i = *node.m_pIntegral;
        ASSERT_TRUE(*i.m_pVariable == ex("x"));
        MExpression F;
        ASSERT_EQ(MExpression(*i.m_pIntegrand).integrate('x', F), 1);
        MExpression value = eval(F, *i.m_pLower->getIfJustOneExpression(),
                                 *i.m_pUpper->getIfJustOneExpression());
        value.simplifyExpression(600, nullptr, 0);
        double got = 0;
        ASSERT_TRUE(value.asDecimal(got, 0, 0)) << value.print().data();
        double a = 0;
        double b = 0;
        ASSERT_TRUE(ex(c.a).asDecimal(a, 0, 0) && ex(c.b).asDecimal(b, 0, 0));
        double const want = simpson(ex(c.f), a, b, 2000);
        EXPECT_NEAR(got, want, 1e-7 * std::max(1.0, std::fabs(want))) << value.print().data();
    }
}

TEST(IntegralNotation, LimitsInBuildersCopiesAndEquality)
{
    MIntegral const four(ex("x^2"), ex("x"), ex("0"), ex("1"));
    MIntegral const three(ex("x^2"), ex("0"), ex("1"));
    ASSERT_TRUE(four.isValid());
    EXPECT_TRUE(*three.m_pVariable == ex("x"));
    EXPECT_TRUE(four == three);
    EXPECT_TRUE(four.treeEqualExact(three));
    EXPECT_EQ(four.getSignature(), three.getSignature());
    EXPECT_FALSE(four == MIntegral(ex("x^2"), ex("x")));
    EXPECT_FALSE(four == MIntegral(ex("x^2"), ex("0"), ex("2")));
    EXPECT_NE(four.getSignature(), MIntegral(ex("x^2"), ex("0"), ex("2")).getSignature());
    EXPECT_NE(four.getSignature(), MIntegral(ex("x^2"), ex("x")).getSignature());

    // e and pi are numbers, never the variable of integration.
    EXPECT_TRUE(*MIntegral(ex("e^x")).m_pVariable == ex("x"));
    EXPECT_TRUE(*MIntegral(ex("PI t^2")).m_pVariable == ex("t"));
    EXPECT_TRUE(*MIntegral(ex("2e")).m_pVariable == ex("x"));

    // Text limits: equal lists, but not exactly equal trees.
    MIntegral textual(ex("x"), ex("x"));
    textual.set(textList("a"), textList("b"));
    MIntegral other(textual);
    EXPECT_NE(other.m_pLower, textual.m_pLower);
    EXPECT_TRUE(textual == other);
    EXPECT_FALSE(textual.treeEqualExact(other));
    other.set(textList("a"), textList("c"));
    EXPECT_FALSE(textual == other);
    // One limit alone differs from both and from none.
    MIntegral lowerOnly(ex("x^2"), ex("x"));
    lowerOnly.set(new MMathList(MMathObject(ex("0"), 0)), nullptr);
    EXPECT_FALSE(lowerOnly == four);
    EXPECT_FALSE(lowerOnly == MIntegral(ex("x^2"), ex("x")));

    // Largest value: integrand and limits, the variable left out; a limit
    // that gives none makes the answer none.
    double largest = 0;
    ASSERT_TRUE(MIntegral(ex("x^2"), ex("y^9"), ex("-3"), ex("40")).getMaxValue(largest));
    EXPECT_EQ(largest, 40);
    MExpression node(four);
    ASSERT_TRUE(node.getMaxValue(largest));
    EXPECT_EQ(largest, 2);
    EXPECT_FALSE(textual.getMaxValue(largest));
    EXPECT_FALSE(MIntegral().getMaxValue(largest));

    EXPECT_TRUE(four.containsTerm(MTerm("1"), 0));
    EXPECT_FALSE(four.containsTerm(MTerm("7"), 0));
    EXPECT_EQ(four.collectExpressions().size(), 4);

    MIntegral negatives(ex("x"), ex("x"), ex("-(-2)"), ex("3"));
    EXPECT_TRUE(negatives.eliminateDoubleNegatives());
    EXPECT_STREQ(negatives.m_pLower->print().data(), "2");
    EXPECT_FALSE(negatives.eliminateDoubleNegatives());
}

TEST(IntegralNotation, DefiniteFormsReadBack)
{
    auto simplified = [](char const* text) {
        MExpression e(text);
        e.simplifyExpression(600, nullptr, 0);
        return e;
    };
    struct Case
    {
        MIntegral integral;
        char const* form;
    } const cases[] = {
        {MIntegral(simplified("ln(z)"), simplified("-5"), simplified("5")), "integral(log(e, z), -5, 5)"},
        {MIntegral(simplified("2xy+1"), simplified("y"), simplified("0"), simplified("1")),
         "integral(2xy + 1, y, 0, 1)"},
        {MIntegral(simplified("log(3, e^x)"), simplified("-PI"), simplified("PI")),
         "integral(log(3, (e ^ x)), -PI, PI)"},
    };
    for (Case const& c : cases) {
        CString const text = c.integral.getManualEditFormat();
        EXPECT_STREQ(text.data(), c.form);
        MExpression const back(text.data());
        ASSERT_EQ(back.getType(), MExpression::TypeIntegral) << text.data();
        EXPECT_TRUE(*back.m_pIntegral == c.integral) << text.data();
        EXPECT_TRUE(back.m_pIntegral->treeEqualExact(c.integral)) << text.data();
    }
    // One limit alone, or a limit that is not one expression, has no call
    // form: the bracketed print form stands in.
    MIntegral lowerOnly(simplified("x^2"), simplified("x"));
    lowerOnly.set(new MMathList(MMathObject(simplified("0"), 0)), nullptr);
    EXPECT_STREQ(lowerOnly.getManualEditFormat().data(), "[Integral of [ xx ] from [[ 0 ]]]");
    MIntegral textual(simplified("x"), simplified("x"));
    textual.set(textList("a"), textList("b"));
    EXPECT_EQ(textual.getManualEditFormat().Left(13), CString("[Integral of "));
    EXPECT_STREQ(MIntegral(simplified("x"), simplified("t"), simplified("0"), simplified("1"))
                     .print()
                     .data(),
                 "Integral of [ x ] with respect to [ t ] from [[ 0 ]] to [[ 1 ]]");
}

TEST(IntegralNotation, LimitsInMathJax)
{
    MIntegral definite(ex("x^2"), ex("x"), ex("0"), ex("1"));
    definite.m_pIntegrand->simplifyExpression(600, nullptr, 0);
    EXPECT_TRUE(definite.canGetForMathJax(MMathJax::TeX));
    EXPECT_TRUE(definite.canGetForMathJax(MMathJax::AsciiMath));
    EXPECT_STREQ(definite.getForMathJaxInsideMathOnly(MMathJax::TeX).data(), "\\int_0^1x^2\\,dx");
    EXPECT_STREQ(definite.getForMathJaxInsideMathOnly(MMathJax::AsciiMath).data(),
                 "int_0^1x^2\\ dx");
    MIntegral wide(ex("x"), ex("x"), ex("-10"), ex("a+b"));
    EXPECT_STREQ(wide.getForMathJaxInsideMathOnly(MMathJax::TeX).data(),
                 "\\int_{-10}^{a+b}x\\,dx");
    EXPECT_STREQ(wide.getForMathJaxInsideMathOnly(MMathJax::AsciiMath).data(),
                 "int_-10^(a+b)x\\ dx");
    // A limit without markup leaves the integral without one.
    MIntegral invalidLimit(ex("x"), ex("x"), MExpression::invalidExp(), ex("1"));
    EXPECT_FALSE(invalidLimit.canGetForMathJax(MMathJax::TeX));
}

TEST(IntegralNotation, LimitsArchiveRoundTrip)
{
    MIntegral lowerOnly(ex("x^2"), ex("x"));
    lowerOnly.set(new MMathList(MMathObject(ex("0"), 0)), nullptr);
    MIntegral textual(ex("x"), ex("x"));
    textual.set(textList("a"), textList("b"));
    for (MIntegral const& i : {MIntegral(ex("x^2"), ex("x"), ex("0"), ex("1")), lowerOnly, textual}) {
        MExpression node(i);
        MExpression back(3L);
        loadBytes(storeBytes(node), back);
        ASSERT_EQ(back.getType(), MExpression::TypeIntegral);
        EXPECT_TRUE(*back.m_pIntegral == i);
        EXPECT_EQ(back.m_pIntegral->m_pLower != nullptr, i.m_pLower != nullptr);
        EXPECT_EQ(back.m_pIntegral->m_pUpper != nullptr, i.m_pUpper != nullptr);
    }
}

TEST(IntegralNotation, LimitsInTheKeywordText)
{
    struct Case
    {
        char const* text;
        bool lower;
        bool upper;
        char const* variable;
    } const cases[] = {
        {"integral of [x^2] from [[0]] to [[1]]", true, true, "x"},
        {"Integral WITH RESPECT TO [t] of [t^2] TO [[5]]", false, true, "t"},
        {"integral of [t^2] with respect to [t]", false, false, "t"},
        {"integral of [x] from [[a]]", true, false, "x"},
        {"integral   of [y^2]   from [the start]   to [[b^2]]", true, true, "y"},
        {"integral from [[0]] to [[1]]", false, false, nullptr},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        MIntegral const i(c.text);
        ASSERT_EQ(i.isValid(), c.variable != nullptr);
        if (!c.variable)
            continue;
        EXPECT_TRUE(*i.m_pVariable == MExpression(c.variable));
        EXPECT_EQ(i.m_pLower != nullptr, c.lower);
        EXPECT_EQ(i.m_pUpper != nullptr, c.upper);
        // Every form, call or bracketed text, reads back.
        CString const written = i.getManualEditFormat();
        MExpression const back(written.data());
        ASSERT_EQ(back.getType(), MExpression::TypeIntegral) << written.data();
        EXPECT_TRUE(*back.m_pIntegral == i) << written.data();
    }
}
