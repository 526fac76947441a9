// Evaluation notation: an evaluation bar is worth F(b) - F(a), by value; the
// simplifier and factoring carry it out; the forms that cannot be carried
// out stay as written; text forms read back; equality ignores the style.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/CString.h"
#include "math/objects/MEquation.h"
#include "math/objects/MEvaluation.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "common/MathTestUtil.h"
#include "output/typesetting/MMathJax.h"
#include "output/typesetting/MMathList.h"

namespace {

MExpression ex(char const* text)
{
    return MExpression(text);
}

MMathList equationList(char const* left, char const* right)
{
    return MMathList(MMathObject(MEquation(ex(left), ex(right))));
}

// The expression as the simplifier leaves it.
MExpression sx(char const* text)
{
    MExpression e(text);
    e.simplifyExpression(600, nullptr, 0);
    return e;
}

double valueAt(char const* f, char var, double at)
{
    double v = NAN;
    EXPECT_TRUE(ex(f).asDecimal(v, var, at)) << f << " at " << at;
    return v;
}

} // namespace

// The bar's value is F(b) - F(a) computed directly, through evaluate, the
// simplifier and factoring alike; e and pi stay numbers.
TEST(EvaluationNotation, BarIsTheDifferenceOfTheEnds)
{
    struct Case
    {
        char const* f;
        char var;
        char const* a;
        char const* b;
    } const cases[] = {
        {"x^2", 'x', "1", "3"},
        {"2x-xx", 'x', "-50", "50"},
        {"3x^3-2x+1", 'x', "-2", "1/2"},
        {"t^2/2+5t", 't', "0", "4"},
        {"1/x", 'x', "1", "2"},
        {"sqrt(x)", 'x', "1", "4"},
        {"e^x+x", 'x', "0", "1"},
        {"PIx^2", 'x', "0", "2"},
        {"ln(x)", 'x', "1", "e"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.f);
        double a = 0;
        double b = 0;
        ASSERT_TRUE(ex(c.a).asDecimal(a, 0, 0));
        ASSERT_TRUE(ex(c.b).asDecimal(b, 0, 0));
        double const expected = valueAt(c.f, c.var, b) - valueAt(c.f, c.var, a);

        MEvaluation const bar(ex(c.f), ex(c.a), ex(c.b));
        ASSERT_TRUE(bar.canEvaluate());
        MExpression out;
        ASSERT_TRUE(bar.evaluate(out));
        double v = NAN;
        ASSERT_TRUE(out.asDecimal(v, 0, 0)) << out.print().data();
        EXPECT_NEAR(v, expected, 1e-9 * std::max(1.0, std::fabs(expected)));

        for (int mode : {600, 601}) {
            MExpression node = eval(ex(c.f), ex(c.a), ex(c.b));
            node.simplifyExpression(mode, nullptr, 0);
            EXPECT_FALSE(node.containsEvaluation()) << mode << " " << node.print().data();
            ASSERT_TRUE(node.asDecimal(v, 0, 0)) << mode << " " << node.print().data();
            EXPECT_NEAR(v, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << mode;
        }
        // A node's value reads straight through the notation too.
        MExpression const node = eval(ex(c.f), ex(c.a), ex(c.b));
        ASSERT_TRUE(node.asDecimal(v, 0, 0));
        EXPECT_NEAR(v, expected, 1e-9 * std::max(1.0, std::fabs(expected)));
    }
}

TEST(EvaluationNotation, WhatIsCarriedOutAndWhatStays)
{
    // eval(2x - xx, -50, 50) is the unsimplified difference of the two ends.
    MExpression out;
    ASSERT_TRUE(MEvaluation(ex("2x-xx"), ex("-50"), ex("50")).evaluate(out));
    EXPECT_EQ(out.getStatus(), MExpression::StatusUnsimplified);
    EXPECT_TRUE(out.containsTerm(MTerm("50")));
    double v = 0;
    ASSERT_TRUE(out.asDecimal(v, 0, 0));
    EXPECT_DOUBLE_EQ(v, 200);

    // A constant between two values is 0.
    ASSERT_TRUE(MEvaluation(ex("7PI"), ex("1"), ex("9")).evaluate(out));
    EXPECT_TRUE(out == MExpression(0L)) << out.print().data();

    // Limits as equations name their own variable: F(x=3) - F(x=1).
    MEvaluation named(ex("x^2+y"), equationList("x", "1"), equationList("x", "3"));
    ASSERT_TRUE(named.canEvaluate());
    ASSERT_TRUE(named.evaluate(out));
    out.simplifyExpression(600, nullptr, 0);
    EXPECT_TRUE(out == MExpression(8L)) << out.print().data();
    // Each limit substitutes for its own letter.
    MEvaluation mixed(ex("xy"), equationList("x", "2"), equationList("y", "5"));
    ASSERT_TRUE(mixed.evaluate(out));
    out.simplifyExpression(600, nullptr, 0);
    EXPECT_TRUE(out == ex("5x-2y")) << out.print().data();

    // What cannot be carried out returns false and leaves out alone.
    MExpression const marker(MTerm("q"));
    MEvaluation const cannot[] = {
        MEvaluation(ex("x^2"), ex("3"), 1),                                 // F(3)
        MEvaluation(ex("x^2"), MMathList(MMathObject(ex("1"), 0)), 2),       // no upper limit
        MEvaluation(ex("x^2"), equationList("2x", "1"), equationList("x", "3")),
        MEvaluation(ex("x^2"), MMathList(MMathObject("one")), MMathList(MMathObject("two"))),
        MEvaluation(),
    };
    for (MEvaluation const& e : cannot) {
        SCOPED_TRACE(e.print().data());
        out = marker;
        bool const can = e.canEvaluate();
        EXPECT_FALSE(can && e.evaluate(out) && !(out == marker));
    }
    // Style 1 and the one-sided bar stay notation through the simplifier.
    for (MExpression node : {eval(ex("x^2"), ex("3")), eval(ex("x^2"), ex("3"), 2)}) {
        node.simplifyExpression(600, nullptr, 0);
        EXPECT_EQ(node.getType(), MExpression::TypeEvaluation);
    }
    // A name replaced by nothing: x^2 has no y, so y = 2 finds nothing.
    MEvaluation const elsewhere(ex("x^2"), equationList("y", "1"), equationList("y", "2"));
    out = marker;
    EXPECT_FALSE(elsewhere.evaluate(out));
    EXPECT_TRUE(out == marker);
}

TEST(EvaluationNotation, BuildersAndCopies)
{
    MExpression const at = eval(ex("f"), ex("3"));
    ASSERT_EQ(at.getType(), MExpression::TypeEvaluation);
    ASSERT_TRUE(at.m_pEvaluation->isValid());
    EXPECT_EQ(at.m_pEvaluation->m_nStyle, 1);
    EXPECT_EQ(at.m_pEvaluation->m_pUpper, nullptr);
    EXPECT_TRUE(*at.m_pEvaluation->m_pLower->getIfJustOneExpression() == ex("3"));

    MExpression const bar = eval(ex("f"), ex("1"), ex("4"));
    EXPECT_EQ(bar.m_pEvaluation->m_nStyle, 2);
    EXPECT_TRUE(*bar.m_pEvaluation->m_pUpper->getIfJustOneExpression() == ex("4"));
    EXPECT_EQ(eval(ex("f"), ex("3"), 2).m_pEvaluation->m_nStyle, 2);

    // Copies are deep; a copy of an invalid evaluation is empty with style 1.
    MEvaluation copy(*bar.m_pEvaluation);
    EXPECT_NE(copy.m_pLower, bar.m_pEvaluation->m_pLower);
    copy.setUpperLimit(MMathList(MMathObject(ex("5"), 0)));
    EXPECT_TRUE(*bar.m_pEvaluation->m_pUpper->getIfJustOneExpression() == ex("4"));
    MEvaluation invalid;
    invalid.setStyle(2);
    invalid.setExpression(ex("x"));
    MEvaluation const invalidCopy(invalid);
    EXPECT_EQ(invalidCopy.m_nStyle, 1);
    EXPECT_EQ(invalidCopy.m_pExpression, nullptr);

    // The setters: setUpperLimit makes a bar; setEvaluation with a style
    // keeps the upper limit.
    MEvaluation e(ex("x"), ex("1"), 1);
    e.setUpperLimit(MMathList(MMathObject(ex("2"), 0)));
    EXPECT_EQ(e.m_nStyle, 2);
    e.setEvaluation(ex("x^3"), MMathList(MMathObject(ex("0"), 0)), 1);
    EXPECT_EQ(e.m_nStyle, 1);
    EXPECT_NE(e.m_pUpper, nullptr);
    // Setting from one of its own parts is safe.
    e.setEvaluation(*e.m_pExpression, *e.m_pLower, *e.m_pUpper);
    EXPECT_TRUE(*e.m_pExpression == ex("x^3"));
}

// A limit whose value is undefined (0^0) is not mathematically equal to
// itself; a copy is still exactly the same tree.
TEST(EvaluationNotation, CopiesAreExactlyEqualWithUndefinedLimits)
{
    for (char const* text : {"eval(ix2^112^r+prti^xx,-5+^-0,50)",
                             "eval(x^678in2^+(2-2+)2xx,^-D^sin(8) / x2^+x+x^^-D^0)",
                             "sqrt(x)+eval(x^2,3+i(eae)r^^^^^^^^hinting-engine)+hnt",
                             "eval(x^2,0^0)",
                             "[evaluate [x^2+y] from [[x = 1]] to [[x = 3]]]"}) {
        MExpression const original(text);
        ASSERT_TRUE(original.isCompletelyValid()) << text;
        MExpression const copy(original);
        EXPECT_TRUE(copy.treeEqualExact(original)) << text;
    }
    MExpression const a("eval(x^2,1,2)");
    EXPECT_FALSE(a.treeEqualExact(MExpression("eval(x^2,1,3)")));
    EXPECT_FALSE(a.treeEqualExact(MExpression("eval(x^3,1,2)")));
    // The style is part of the tree.
    EXPECT_FALSE(eval(ex("f"), ex("3"), 1).treeEqualExact(eval(ex("f"), ex("3"), 2)));
}

TEST(EvaluationNotation, EqualityIgnoresStyleAndInvalidMatchesAll)
{
    MEvaluation const at(ex("x^2"), ex("3"), 1);
    MEvaluation const sameAt(ex("xx"), ex("3"), 2);
    EXPECT_TRUE(at == sameAt);
    EXPECT_FALSE(at != sameAt);
    EXPECT_TRUE(at != MEvaluation(ex("x^2"), ex("4"), 1));
    EXPECT_TRUE(at != MEvaluation(ex("x^2"), ex("3"), ex("4")));
    EXPECT_TRUE(MEvaluation(ex("x"), ex("1"), ex("2")) != MEvaluation(ex("x"), ex("1"), ex("3")));
    MEvaluation const invalid;
    EXPECT_TRUE(invalid == at);
    EXPECT_TRUE(at == invalid);
    EXPECT_FALSE(invalid != at);

    EXPECT_EQ(invalid.getSignature(), 0u);
    EXPECT_EQ(at.getSignature(), MEvaluation(ex("x^2"), ex("3"), 2).getSignature());
    EXPECT_NE(at.getSignature(), MEvaluation(ex("x^2"), ex("3"), ex("4")).getSignature());
    EXPECT_NE(at.getSignature(), MEvaluation(ex("x^2"), ex("5"), 1).getSignature());

    double largest = 0;
    MEvaluation bar(ex("x^2"), ex("3"), ex("70"));
    ASSERT_TRUE(bar.getMaxValue(largest));
    EXPECT_EQ(largest, 70);
    MExpression node(bar);
    largest = 0;
    ASSERT_TRUE(node.getMaxValue(largest));
    EXPECT_EQ(largest, 70);
    EXPECT_FALSE(MEvaluation().getMaxValue(largest));

    EXPECT_TRUE(bar.containsTerm(MTerm("70")));
    EXPECT_FALSE(bar.containsTerm(MTerm("71")));
    EXPECT_TRUE(bar.isCompletelyValid());
    EXPECT_FALSE(MEvaluation(ex("x"), MExpression::invalidExp(), ex("2")).isCompletelyValid());
    EXPECT_EQ(bar.collectExpressions().size(), 3);
}

TEST(EvaluationNotation, TextFormsReadBack)
{
    struct Case
    {
        MEvaluation evaluation;
        char const* editable;
        char const* printed;
    } const cases[] = {
        {MEvaluation(sx("x^2"), sx("3"), 1), "eval(xx, 3)", "eval [ xx ] at [[ 3 ]]"},
        {MEvaluation(sx("2x-x^2"), sx("-50"), sx("50")), "eval(2x - xx, -50, 50)",
         "eval [ 2x - xx ] from [[ -50 ]] to [[ 50 ]]"},
    };
    for (Case const& c : cases) {
        EXPECT_STREQ(c.evaluation.getManualEditFormat().data(), c.editable);
        EXPECT_STREQ(c.evaluation.print().data(), c.printed);
        MExpression const back(c.evaluation.getManualEditFormat().data());
        ASSERT_EQ(back.getType(), MExpression::TypeEvaluation) << c.editable;
        EXPECT_TRUE(*back.m_pEvaluation == c.evaluation);
        EXPECT_EQ(back.m_pEvaluation->m_nStyle, c.evaluation.m_nStyle);
    }
    // Limits that are not one expression, and a bar without its upper limit,
    // have no call form.
    MEvaluation const named(ex("x^2"), equationList("x", "1"), equationList("x", "3"));
    EXPECT_EQ(named.getManualEditFormat().Left(6), CString("[eval "));
    MEvaluation const oneSided(sx("x^2"), sx("1"), 2);
    EXPECT_STREQ(oneSided.print().data(), "eval [ xx ] from [[ 1 ]]");
    EXPECT_STREQ(oneSided.getManualEditFormat().data(), "[eval [ xx ] from [[ 1 ]]]");
    EXPECT_STREQ(MEvaluation().print().data(), "Invalid Evaluation");

    // The call form simplifies its arguments in the constant form.
    MExpression const parsed("eval(x^2, 1+2)");
    ASSERT_EQ(parsed.getType(), MExpression::TypeEvaluation);
    EXPECT_TRUE(*parsed.m_pEvaluation->m_pLower->getIfJustOneExpression() == ex("3"));
    EXPECT_EQ(MExpression("eval(x^2)").getType(), MExpression::TypeInvalid);
    EXPECT_EQ(MExpression("eval(x, 1, 2, 3)").getType(), MExpression::TypeInvalid);
}

TEST(EvaluationNotation, MathJax)
{
    MEvaluation at(ex("f"), ex("3"), 1);
    EXPECT_TRUE(at.canGetForMathJax(MMathJax::TeX));
    EXPECT_TRUE(at.canGetForMathJax(MMathJax::AsciiMath));
    EXPECT_STREQ(at.getForMathJaxInsideMathOnly(MMathJax::TeX).data(), "f(3)");
    EXPECT_STREQ(at.getForMathJaxInsideMathOnly(MMathJax::AsciiMath).data(), "f(3)");
    EXPECT_TRUE(at.canBeSurroundedBySimpleTexParen());

    // A tall value takes stretching parentheses.
    MEvaluation tall(ex("f"), ex("1/x"), 1);
    EXPECT_FALSE(tall.lowerLimitCanBeSurroundedBySimpleTeXParen());
    EXPECT_STREQ(tall.getForMathJaxInsideMathOnly(MMathJax::TeX).data(),
                 "f\\left(\\frac1x\\right)");

    MEvaluation bar(ex("x^2"), ex("1"), ex("10"));
    EXPECT_FALSE(bar.canGetForMathJax(MMathJax::AsciiMath));
    EXPECT_TRUE(bar.canGetForMathJax(MMathJax::TeX));
    EXPECT_TRUE(bar.canGetForMathJax(MMathJax::Shortest));
    EXPECT_STREQ(bar.getForMathJaxInsideMathOnly(MMathJax::TeX).data(),
                 "\\left.x^2\\right|_1^{10}");
    EXPECT_STREQ(bar.getForMathJaxInsideMathOnly(MMathJax::AsciiMath).data(), "");
    // The sum is drawn and written in parentheses.
    MEvaluation sum(ex("x+1"), ex("0"), ex("2"));
    EXPECT_STREQ(sum.getForMathJaxInsideMathOnly(MMathJax::TeX).data(),
                 "\\left.(x+1)\\right|_0^2");
    EXPECT_FALSE(MEvaluation().canGetForMathJax(MMathJax::TeX));
}

TEST(EvaluationNotation, ArchiveRoundTrip)
{
    for (MEvaluation const& e : {MEvaluation(ex("x^2"), ex("3"), 1),
                                 MEvaluation(ex("x^2+y"), equationList("x", "1"),
                                             equationList("x", "3")),
                                 MEvaluation(ex("ln(x)"), ex("1"), ex("e"))}) {
        MExpression node(e);
        MExpression back(3L);
        loadBytes(storeBytes(node), back);
        ASSERT_EQ(back.getType(), MExpression::TypeEvaluation);
        ASSERT_TRUE(back.m_pEvaluation->isValid());
        EXPECT_TRUE(*back.m_pEvaluation == e);
        EXPECT_EQ(back.m_pEvaluation->m_nStyle, e.m_nStyle);
        EXPECT_EQ(back.m_pEvaluation->m_pUpper != nullptr, e.m_pUpper != nullptr);
        EXPECT_EQ(back.m_pEvaluation->getSignature(), e.getSignature());
    }
}

// The keyword text: math in a limit stands in its own brackets.
TEST(EvaluationNotation, KeywordTextForm)
{
    struct Case
    {
        char const* text;
        bool valid;
        int style;
        bool upper;
        double value;   // NAN: cannot be carried out
    } const cases[] = {
        {"eval [x^2] at [[3]]", true, 1, false, NAN},
        {"[Evaluate [x^2] from [[1]] to [[3]]]", true, 2, true, 8},
        {"EVAL [t^3] FROM [[-1]] TO [[2]]", true, 2, true, 9},
        {"eval [x^2+y] from [[x = 1]] to [[x = 3]]", true, 2, true, 8},
        {"eval [x^2] from [[1]]", true, 2, false, NAN},
        // The limits are words, not math.
        {"eval [x^2] from [1] to [3]", true, 2, true, NAN},
        {"eval [x^2] at [[3]] to [[4]]", false, 1, false, NAN},
        {"eval [x^2] from [[1]] at [[2]]", false, 1, false, NAN},
        {"eval [x^2] to [[2]]", false, 1, false, NAN},
        {"eval [x^2]", false, 1, false, NAN},
        {"value [x^2] at [[3]]", false, 1, false, NAN},
        // A parenthesis opened in a limit and closed by text after it: the
        // limit alone would be written back unbalanced.
        {"[evaluate [x^4+y] from [tpteyr[ue-engineA(= 0]55]55 -2^2+ -2^)^2]", false, 1, false,
         NAN},
        {"eval [x^2] at [[f(1]] )", false, 1, false, NAN},
        {"eval [x^2] from [[1]] to [)[3]] (", false, 1, false, NAN},
        {"eval [x^2] from [[(1)]] to [(3)]", true, 2, true, NAN},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        MEvaluation const e(c.text);
        ASSERT_EQ(e.isValid(), c.valid);
        EXPECT_EQ(e.m_nStyle, c.style);
        if (!c.valid)
            continue;
        EXPECT_EQ(e.m_pUpper != nullptr, c.upper);
        EXPECT_EQ(e.canEvaluate(), !std::isnan(c.value));
        CString bracketed(c.text);
        if (bracketed[0] != '[')
            bracketed = "[" + bracketed + "]";
        MExpression node(bracketed.data());
        ASSERT_EQ(node.getType(), MExpression::TypeEvaluation) << node.print().data();
        EXPECT_TRUE(*node.m_pEvaluation == e);
        if (!std::isnan(c.value)) {
            node.simplifyExpression(600, nullptr, 0);
            double v = 0;
            ASSERT_TRUE(node.asDecimal(v, 0, 0)) << node.print().data();
            EXPECT_DOUBLE_EQ(v, c.value);
        }
        // The written form reads back to an equal evaluation of its style.
        MExpression const back(e.getManualEditFormat().data());
        ASSERT_EQ(back.getType(), MExpression::TypeEvaluation) << e.getManualEditFormat().data();
        EXPECT_TRUE(*back.m_pEvaluation == e) << e.getManualEditFormat().data();
        EXPECT_EQ(back.m_pEvaluation->m_nStyle, e.m_nStyle);
        EXPECT_EQ(back.m_pEvaluation->getSignature(), e.getSignature());
    }
}
