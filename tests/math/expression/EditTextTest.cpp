#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/CString.h"
#include "math/objects/MApproximation.h"
#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/objects/MInequality.h"
#include "math/objects/MOrderedPair.h"
#include "math/simplify/MSimplificationModes.h"
#include "math/objects/MSolutionSet.h"

namespace {

std::string editText(MExpression e, int bracket = 0)
{
    return e.getManualEditFormat(bracket, 0).data();
}

MExpression term(MNumber const& n, char letter = 0)
{
    MTerm t(n);
    if (letter)
        t = t * MTerm(letter, 1);
    MExpression e(t);
    e.setStatus(MExpression::StatusUnsimplified);
    return e;
}

// The editable text of the tree parses back to an equal tree.
void expectRoundTrip(MExpression const& original, std::string const& label)
{
    std::string const text = editText(original);
    MExpression back(text.c_str());
    EXPECT_NE(back.getType(), MExpression::TypeInvalid) << label << " -> " << text;
    EXPECT_TRUE(back == original) << label << " -> " << text << " -> " << back.print().data();
}

} // namespace

TEST(EditText, TextsOfTheTable)
{
    MExpression const x("x");
    struct Case {
        MExpression e;
        char const* text;
    } const cases[] = {
        {MExpression("x+2"), "x + 2"},
        {MExpression("3-x"), "3 - x"},
        {MExpression(MExpression::TypeProduct, new MExpression(2), new MExpression("x+1")),
         "2 (x + 1)"},
        {MExpression("(x+1)/(x-1)"), "(x + 1) / (x - 1)"},
        {MExpression(MExpression::TypePower, new MExpression("x+1"), new MExpression(2)),
         "(x + 1) ^ 2"},
        {MExpression(MExpression::TypePower, new MExpression(2), new MExpression("x+1")),
         "2 ^ (x + 1)"},
        {MExpression(MExpression::TypePower, new MExpression(x), new MExpression(term(MNumber(1L, 2L, 0, 0)))),
         "(x) ^ ((1 / 2))"},
        {sin(x), "sin(x)"},
        {asec(x), "asec(x)"},
        {limit(x, MExpression(2), MExpression("x+1"), -1),
         "lim(as [ x ] approaches [ 2 ] from the left of [ x + 1 ])"},
        {MExpression::invalidExp(), "# Illegal expression-Error 86 # "},
    };
    for (auto const& c : cases)
        EXPECT_EQ(editText(c.e), c.text) << c.e.print().data();
    EXPECT_EQ(editText(MExpression("x+2"), 1), "[ x + 2 ]");
}

TEST(EditText, EveryNodeTypeParsesBack)
{
    char const* const texts[] = {
        "x+2", "3-x", "2(x+1)", "(x+1)/(x-1)", "-3x^2+2x-1", "(x+1)^2", "2^(x+1)", "x^(1/2)",
        "x^-2", "-x^3y", "abs(x-3)", "root(3,x+1)", "sqrt(2)", "log(2,x)", "ln(x)",
        "sin(x)+cos(2x)", "tan(x)sec(x)", "csc(x)/cot(x)", "asin(x)+acos(x)+atan(x)",
        "asec(x)+acsc(x)+acot(x)", "lim(x,0,sin(x)/x,-1)",
        "lim(as [x] approaches [0] of [1/x] from the right)", "lim(x,2,x+1)",
        "compose(f,g,h)", "lagrange(1,f,x)", "leibniz(2,f,x)", "int(x/2)", "factorial(n)",
        "perm(5,2)+comb(5,2)", "norm(vector(1,2))", "[[1,2],[3,x]]", "vector(1,2,3)+vector(a,b)",
        "vector(v)", "[sum from [i=1] to [n] of [i^2]]", "integral(x^2,x)", "integral(3y)",
        "2.5pi-e^x", "((((a/b/c))))^2^3", "3x^2-2x+1", "(x+1)(x-1)/(2x)", "-2^2+(-2)^2+x^-2",
        "2sin(x)cos(x)+tan(x)^2", "4i-3", "x(-2)", "-(x+1)", "(-x)^2", "2^-1", "0.5^x",
        "x/y/z", "a-(b-c)", "2*3*x", "4.5pi^x", "(2e)^x", "pi^2", "e^x", "sil(x)/x", "3ix^2", "-xi+i",
        // letters ending in a function name keep the sign before a group
        "vector(1,2,3)+vector(a,bvector* (a+X)gnitudotv)", "xsin*(x+1)", "2abs*(x-1)",
        "62.122^112+42.85x",
    };
    for (char const* text : texts) {
        MExpression const e(text);
        ASSERT_NE(e.getType(), MExpression::TypeInvalid) << text;
        expectRoundTrip(e, text);
    }
}

TEST(EditText, SimplifiedTreesParseBack)
{
    // Simplifying leaves fractions and decimals in term coefficients, which
    // the editable text must write in a form the parser reads.
    char const* const texts[] = {
        "3x/4+1/2", "x/3-2/3", "0.1x+0.25", "0.0000001x", "1/(2x)", "(x+1)/(2x-1)",
        "2sqrt(3)/3", "x^2/4-y/9", "-5/7", "1.5pi", "3i/4+1/2", "sin(x/2)^2",
    };
    for (char const* text : texts) {
        MExpression e(text);
        e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        ASSERT_NE(e.getType(), MExpression::TypeInvalid) << text;
        expectRoundTrip(e, text);
    }
}

TEST(EditText, NumbersWriteDigitsTheParserReadsBack)
{
    // Decimals print with at most 12 digits and an exponent ("1e-07"), which
    // the parser reads as e - 7: the editable text has the same 12 digits,
    // written out. Mixed numbers print as "2 1/3".
    struct Case {
        MNumber n;
        char const* text;
    } const cases[] = {
        {MNumber(1e-07, 0), "0.0000001"},
        {MNumber(-2.5e-9, 0), "-0.0000000025"},
        {MNumber(1.5e15, 0), "1500000000000000"},
        {MNumber(3.25, 0), "3.25"},
        {MNumber(0.1234567890123456, 0), "0.123456789012"},
        {MNumber(0.30000000000000004, 0), "0.3"},
        {MNumber(1004.9999999999999, 0), "1005"},
        {MNumber(116.8514453125, 0), "116.851445313"},
        {MNumber(7L, 3L, 1, 0), "(2 + 1/3)"},
        {MNumber(-7L, 3L, 1, 0), "-(2 + 1/3)"},
    };
    for (auto const& c : cases) {
        MTerm const t(c.n);
        EXPECT_EQ(std::string(t.getManualEditFormat().data()), c.text) << c.n.print().data();
        for (char letter : {char(0), 'x'}) {
            MExpression const e = term(c.n, letter);
            std::string const text = editText(e);
            MExpression back(text.c_str());
            double a = 0, b = 0;
            ASSERT_TRUE(e.asDecimal(a, 'x', 3.0)) << text;
            ASSERT_TRUE(back.asDecimal(b, 'x', 3.0)) << text;
            EXPECT_NEAR(a, b, std::fabs(a) * 5e-12) << text;
            // The parser has no mixed-number syntax: those come back as
            // quotients of equal value.
            if (c.n.getType() == MNumber::TypeMixed)
                continue;
            if (a == b)
                expectRoundTrip(e, text);
            else
                EXPECT_EQ(editText(back), text) << "rounded digits read back unchanged";
            EXPECT_EQ(std::string(e.print().data()), std::string(back.print().data())) << text;
        }
    }
}

TEST(EditText, ParensForTrigArguments)
{
    EXPECT_EQ(MExpression("x+1").requiresParensWhenParameterToTrigFunction(), 1);
    EXPECT_EQ(sin(MExpression("x")).requiresParensWhenParameterToTrigFunction(), 1);
    EXPECT_EQ(MExpression("2x").requiresParensWhenParameterToTrigFunction(), 0);
    EXPECT_EQ(MExpression("x^2").requiresParensWhenParameterToTrigFunction(), 0);
}

TEST(EditText, RelationsAndSets)
{
    MExpression const left("x+1");
    MExpression const right(MNumber(1e-07, 0));
    EXPECT_EQ(std::string(MEquation(left, right).getManualEditFormat().data()),
              "[x + 1 = 0.0000001]");
    EXPECT_EQ(std::string(MApproximation(left, right).getManualEditFormat().data()),
              "[x + 1 ~= 0.0000001]");
    EXPECT_EQ(std::string(MInequality(left, MInequality::AtLeast, MExpression("2-x"))
                              .getManualEditFormat()
                              .data()),
              "[x + 1 >= 2 - x]");
    MOrderedPair pair(MExpression(3), MExpression(-2));
    EXPECT_EQ(std::string(pair.getManualEditFormat().data()), "[(3, -2)]");

    MSolutionSet set;
    EXPECT_EQ(std::string(set.getManualEditFormat().data()), set.noSolutionText().data());
    set.addSolution(MExpression("1/2"));
    set.addSolution(MExpression(-3));
    EXPECT_EQ(std::string(set.getManualEditFormat().data()), "{[ 1 / 2 ], [ -3 ]}");
}
