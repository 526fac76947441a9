// Expression text: the rewriting passes, a table of parse cases checked
// through the plain text form, failures, and the nesting limit.
#include <gtest/gtest.h>

#include <string>

#include "foundation/CString.h"
#include "math/expression/MExpression.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"

namespace {

std::string printed(char const* text)
{
    return MExpression(text).print().data();
}

CString preprocessed(char const* text)
{
    CString s(text);
    MExpression::preprocess(s);
    return s;
}

CString opened(char const* text)
{
    CString s(text);
    MExpression::finalProcessing(s);
    return s;
}

std::string repeat(char const* piece, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += piece;
    return s;
}

} // namespace

TEST(Parser, RewritingMakesSignsAndProductsExplicit)
{
    struct Case
    {
        char const* in;
        char const* out;
    };
    Case const cases[] = {
        {"x + 1", "x+1"},
        {"[sum from [i]]", "[sum from [i]]"},      // blanks inside brackets stay
        {"a---b", "a+-b"},
        {"a++++b", "a+b"},
        {"+x*+y", "x*y"},
        {"x+12^2", "x+(12)^2"},
        {"-2^2", "-(2)^2"},
        {"3x^2", "3*(x)^2"},
        {"x^2", "x^2"},                            // "^" at index 1 stays
        {"2sin(x)", "2*sin(x)"},
        {"x(x+1)", "x*(x+1)"},
        {"2(x)", "2*(x)"},
        {"(a)(b)", "(a)*(b)"},
        {"(a)b", "(a)*b"},
        {"a-b", "a+-b"},
        {"f(2,-1)", "f*(2,+-1)"},
        {"xsin(x)", "xsin(x)"},                    // no product is made inside a word
        {"x^-2", "x^-2"},
        {"x_\"a - b(c)\"", "x_\"a - b(c)\""},      // quoted text is literal
    };
    for (Case const& c : cases)
        EXPECT_EQ(preprocessed(c.in), CString(c.out)) << c.in;
}

TEST(Parser, OpeningStripsOuterParenthesesAndMarksNegatedGroups)
{
    EXPECT_EQ(opened("((x+1))"), CString("x+1"));
    EXPECT_EQ(opened("(a)*(b)"), CString("(a)*(b)"));
    EXPECT_EQ(opened("-(x+1)"), CString("-1*(x+1)"));
    EXPECT_EQ(opened("-sin(x)"), CString("-1*sin(x)"));
    EXPECT_EQ(opened("-[[1]]"), CString("-1*[[1]]"));
    EXPECT_EQ(opened("x^-(2)"), CString("x^-(2)"));
    EXPECT_EQ(opened("-x"), CString("-x"));
}

TEST(Parser, FunctionNames)
{
    EXPECT_TRUE(MExpression::isNameOfFunction("ArcSin"));
    EXPECT_TRUE(MExpression::isNameOfFunction("magnitude"));
    EXPECT_FALSE(MExpression::isNameOfFunction("xsin"));
    EXPECT_TRUE(MExpression::beginsAFunctionCall("SQRT(x)"));
    EXPECT_FALSE(MExpression::beginsAFunctionCall("sqrt x"));
    EXPECT_FALSE(MExpression::beginsAFunctionCall("sq"));
}

TEST(Parser, ParseCasesThroughPlainText)
{
    struct Case
    {
        char const* text;
        char const* plain;
    };
    char const* const illegal = "Illegal expression 62.7";
    Case const cases[] = {
        // precedence and signs
        {"x^2", "(x) ^ 2"},
        {"3x^2", "3 ((x) ^ 2)"},
        {"(3x)^2", "(3x) ^ 2"},
        {"-x^2", "-((x) ^ 2)"},
        {"(-2)^2", "(-2) ^ 2"},
        {"-2^2", "-(2 ^ 2)"},
        {"pi^2", "p ((i) ^ 2)"},
        {"(pi)^2", "PI ^ 2"},
        {"x^-2", "(x) ^ -2"},
        {"2^(x+1)", "2 ^ (x + 1)"},
        {"a-b-c", "a - b - c"},
        {"a/b/c", "(a / b) / c"},
        {"2^3^2", "2 ^ ((3 ^ 2))"},
        {"a--b", "a + b"},
        {"3*-2", "3 * -2"},
        {"-(x+1)", "-(x + 1)"},
        {"((((x))))", "x"},
        {"1+", "1 + 0"},
        {"*2", "0 * 2"},
        // implicit products and single terms
        {"2sin(x)", "2 * sin(x)"},
        {"2(x+1)", "2 (x + 1)"},
        {"(x+1)(x-1)", "(x + 1) (x - 1)"},
        {"(x)y", "x * y"},
        {"x(x+1)", "x (x + 1)"},
        {"2x", "2x"},
        {"xy", "xy"},
        {"2.5x^2", "2.5 ((x) ^ 2)"},
        {"(a*b)*(c*d)", "a * b * c * d"},
        // functions
        {"SIN(x)", "sin(x)"},
        {"-sin(x)", "-sin(x)"},
        {"root(3,x)", "root(3, x)"},
        {"sqrt(x)", "root(2, x)"},
        {"ln(x)", "log(e, x)"},
        {"log(2,x)", "log(2, x)"},
        {"abs(x+1)", "|(x + 1)|"},
        {"arcsin(x)", "asin(x)"},
        {"acot(x)", "acot(x)"},
        {"sec(x)+csc(x)", "sec(x) + csc(x)"},
        {"int(x)", "int(x)"},
        {"floor(x)", "int(x)"},
        {"factorial(n)", "factorial(n)"},
        {"perm(5,2)", "perm(5, 2)"},
        {"comb(5,2)", "comb(5, 2)"},
        {"compose(f,g)", "compose(f, g)"},
        {"magnitude(v)", "norm(v)"},
        {"lagrange(1,f)", "lagrange(1, f)"},
        {"leibniz(2,f,x)", "leibniz(2, f, x)"},
        {"lim(x,0,sin(x)/x)", "lim(x --> 0 of (sin(x) / x))"},
        {"lim(x,0,1/x,-1)", "lim(x --> 0 from the left of (1 / x))"},
        {"lim(as [x] approaches [0] of [sin(x)/x] from the left)",
         "lim(x --> 0 from the left of (sin(x) / x))"},
        {"lim(as[x]approaches[0]of[1/x]fromtheright)", "lim(x --> 0 from the right of (1 / x))"},
        // notations
        {"vector(1,2,3)", "<1, 2, 3>"},
        {"vector(1,2)", "<1, 2>"},
        {"vector(v)", "v"},
        {"[[1,2],[3,4]]", "[[1, 2], [3, 4]]"},
        {"[[1, 2], [3, 4]]", "[[1, 2], [3, 4]]"},
        {"det([[1,2],[3,4]])", "det([[1, 2], [3, 4]])"},
        {"-[[1,2],[3,4]]", "-[[1, 2], [3, 4]]"},
        // failures
        {"xsin(x)", illegal},
        {"abs(x,y)", illegal},
        {"compose(f)", illegal},
        {"sqrt()", illegal},
        {"()", illegal},
        {"(x+1", illegal},
        {"x]", illegal},
        {"x!", illegal},
        {"|x|", illegal},
        {"x+sin(x,y)", "x + Illegal expression 62.7"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(printed(c.text), c.plain) << c.text;
}

TEST(Parser, TreeShapes)
{
    MExpression const sum("a-b-c");
    EXPECT_EQ(sum.getType(), MExpression::TypeSum);
    EXPECT_EQ(sum.numChildren(), 3);
    EXPECT_EQ(sum.getStatus(), MExpression::StatusUnsimplified);

    MExpression const quotient("a/b/c");
    EXPECT_EQ(quotient.getChild(0)->getType(), MExpression::TypeQuotient);

    MExpression const power("2^3^2");
    EXPECT_EQ(power.getChild(1)->getType(), MExpression::TypePower);

    MExpression const lim("lim(x,0,1/x,-1)");
    EXPECT_EQ(lim.getLimitType(), -1);
    EXPECT_EQ(lim.numChildren(), 4);

    MExpression const det("det([[1,2],[3,4]])");
    ASSERT_EQ(det.getType(), MExpression::TypeMatrix);
    ASSERT_NE(det.m_pMatrix, nullptr);
    EXPECT_EQ(det.m_pMatrix->m_bDeterminant, 1);
    EXPECT_EQ(det.numChildren(), 0);

    // The two-argument integral takes over its parsed integrand and variable.
    MExpression const integral("integral(x^2,t)");
    ASSERT_EQ(integral.getType(), MExpression::TypeIntegral);
    ASSERT_NE(integral.m_pIntegral, nullptr);
    EXPECT_EQ(integral.numChildren(), 0);
    EXPECT_EQ(integral.m_pIntegral->m_pIntegrand->print(), CString("(x) ^ 2"));
    EXPECT_EQ(integral.m_pIntegral->m_pVariable->print(), CString("t"));

    // One argument: the variable is the integrand's first one.
    MExpression const detected("integral(3y)");
    ASSERT_EQ(detected.getType(), MExpression::TypeIntegral);
    EXPECT_EQ(detected.m_pIntegral->m_pVariable->print(), CString("y"));
    // One to four arguments; none or a fifth leave the call invalid.
    for (char const* text : {"integral(x,0,1)", "integral(x,x,0,1)"})
        EXPECT_EQ(MExpression(text).getType(), MExpression::TypeIntegral) << text;
    for (char const* text : {"integral()", "integral(x,x,0,1,2)"})
        EXPECT_EQ(MExpression(text).getType(), MExpression::TypeInvalid) << text;

    MExpression const summation("[sum from [i=1] to [n] of [i^2]]");
    EXPECT_EQ(summation.getType(), MExpression::TypeSummation);
}

TEST(Parser, EmptyAndInsaneText)
{
    MExpression const empty("");
    EXPECT_EQ(empty.getType(), MExpression::TypeTerm);
    EXPECT_EQ(empty.getStatus(), MExpression::StatusSimplified);
    EXPECT_EQ(empty.print(), CString("0"));

    MExpression const insane("x+{1}");
    EXPECT_EQ(insane.getType(), MExpression::TypeInvalid);
    EXPECT_EQ(insane.getStatus(), MExpression::StatusSimplified);
}

// Text no notation reads, a determinant of a bad matrix and a Leibniz
// derivative without its variable are invalid expressions, not nodes that
// look usable.
TEST(Parser, UnreadableNotationsAreInvalid)
{
    char const* const texts[] = {"[garbage]", "[[1,2],[3]]", "[1,2]", "det([[1,2],[3]])",
                                 "leibniz(2,f)", "lagrange(1)", "vector(1,2,3,4)"};
    for (char const* text : texts) {
        MExpression const e(text);
        EXPECT_EQ(e.getType(), MExpression::TypeInvalid) << text;
        EXPECT_EQ(e.m_pMatrix, nullptr) << text;
        EXPECT_FALSE(e.isCompletelyValid()) << text;
    }
}

TEST(Parser, MatrixText)
{
    MMatrix const m("[[1, 2], [3, 4]]");
    EXPECT_EQ(m.getNumRows(), 2);
    EXPECT_EQ(m.getNumColumns(), 2);

    // Only commas at the row's own depth separate entries.
    MMatrix const nested("[[1,[[2]]],[4,5]]");
    EXPECT_EQ(nested.getNumColumns(), 2);
    EXPECT_EQ(nested.getAt(1, 2)->getType(), MExpression::TypeMatrix);

    // Parentheses do not protect a comma, so 'f(1' is an entry and fails.
    for (char const* bad : {"[[f(1,2)]]", "[[1,2],[3]]", "[1,2]", "[[1,2]", "[[1,2],[3,4]]]", "[[1,x!]]"})
        EXPECT_FALSE(MMatrix(bad).isValid()) << bad;
}

TEST(Parser, SummationAndIntegralText)
{
    MExpression const s("[the sum from [x = 1] to [100] of [xx]]");
    ASSERT_EQ(s.getType(), MExpression::TypeSummation);
    EXPECT_EQ(MExpression("[sum from [x=1] to [3]]").getType(), MExpression::TypeInvalid);

    MIntegral const withVariable("integral of [2xy] with respect to [y]");
    ASSERT_TRUE(withVariable.isValid());
    EXPECT_EQ(withVariable.m_pVariable->print(), CString("y"));
    EXPECT_FALSE(MIntegral("integral with respect to [y]").isValid());
    EXPECT_FALSE(MIntegral("sum of [x]").isValid());
}

// Depth is bounded: past the limit the whole text is one invalid expression
// and costs a single pass.
TEST(Parser, NestingLimit)
{
    int const limit = MExpression::kMaxNestingDepth;
    struct Deep
    {
        std::string text;
        bool valid;
    };
    Deep const cases[] = {
        {repeat("x+(", 200) + "1" + std::string(200, ')'), true},
        {repeat("x+(", limit + 10) + "1" + std::string(std::size_t(limit + 10), ')'), false},
        {std::string(std::size_t(limit + 1), '(') + "x" + std::string(std::size_t(limit + 1), ')'), false},
        {repeat("sin(", 100000) + "x" + std::string(100000, ')'), false},
        {repeat("1/", 300) + "1", true},
        {repeat("1/", limit + 1) + "1", false},
        {repeat("2^", limit + 1) + "1", false},
        {repeat("1/2+", 2000) + "1", true},     // many short chains are no deep one
        {repeat("[[1]]*", 2 * limit) + "[[1]]", false},
        // Products of matrices nest the rest of the product one level down.
        {repeat("x+(", limit - 40) + repeat("[[1]]*", 20) + "[[1]]" + std::string(std::size_t(limit - 40), ')'), true},
        {repeat("x+(", limit - 10) + repeat("[[1]]*", 20) + "[[1]]" + std::string(std::size_t(limit - 10), ')'), false},
        {repeat("[[", 100000) + "1" + std::string(200000, ']'), false},
    };
    for (Deep const& d : cases) {
        MExpression const e(d.text.c_str());
        EXPECT_EQ(e.getType() != MExpression::TypeInvalid, d.valid) << d.text.substr(0, 40);
    }

    // A too-deep argument spoils the whole text, not only itself.
    std::string const inside = "x+" + repeat("sin(", limit + 1) + "x" + std::string(std::size_t(limit + 1), ')');
    EXPECT_EQ(MExpression(inside.c_str()).getType(), MExpression::TypeInvalid);

    // The limit holds per text: the next text on the thread parses normally.
    EXPECT_EQ(printed("x+1"), "x + 1");
}

TEST(Parser, LongFlatText)
{
    std::string const sum = repeat("x-", 20000) + "1";
    MExpression const s(sum.c_str());
    ASSERT_EQ(s.getType(), MExpression::TypeSum);
    EXPECT_EQ(s.numChildren(), 20001);

    std::string const product = repeat("2*", 20000) + "x";
    EXPECT_EQ(MExpression(product.c_str()).numChildren(), 20001);

    std::string const term(20000, 'x');
    EXPECT_EQ(MExpression(term.c_str()).getType(), MExpression::TypeTerm);
}

// A matrix factor followed by another stays apart from the rest of the
// product, as the product of the first factor and the rest is flattened.
TEST(Parser, ProductsOfMatrices)
{
    EXPECT_EQ(printed("[[1]]*[[2]]*[[3]]"), "[[1]] ([[2]] * [[3]])");
    EXPECT_EQ(printed("x*[[1]]*y*[[2]]*z"), "x * [[1]] (y * [[2]] * z)");
    EXPECT_EQ(printed("x*y*[[1]]"), "x * y * [[1]]");
}
