// MathJax text of numbers, variables, variable lists and terms: signs, the
// hidden coefficient 1, fractions and mixed numbers, exponents and symbols.
#include <gtest/gtest.h>

#include <string>

#include "foundation/CString.h"
#include "math/numbers/MNumber.h"
#include "math/numbers/MTerm.h"
#include "math/numbers/MVar.h"
#include "math/numbers/MVariableList.h"
#include "output/typesetting/MMathJax.h"

namespace {

constexpr MMathJax::Type TeX = MMathJax::TeX;
constexpr MMathJax::Type Ascii = MMathJax::AsciiMath;

std::string tex(MNumber const& n, int noSign = 0, int asCoef = 0)
{
    return n.printToMathJax(TeX, noSign, asCoef).data();
}

std::string ascii(MNumber const& n, int noSign = 0, int asCoef = 0)
{
    return n.printToMathJax(Ascii, noSign, asCoef).data();
}

MNumber frac(long n, long d)
{
    return MNumber(n, d, 0, 0);
}

MNumber mixed(long n, long d)
{
    return MNumber(n, d, 1, 0);
}

MVariableList list(std::initializer_list<MVar> vars)
{
    MVariableList l;
    for (MVar const& v : vars)
        l.append(v);
    return l;
}

class TermMathJax : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MMathJax::initMathJaxData(); }
};

} // namespace

TEST(NumberMathJax, FormsOfEachKind)
{
    EXPECT_EQ(tex(frac(-3, 4)), "-\\frac34");
    EXPECT_EQ(tex(frac(10, 3)), "\\frac{10}3");
    EXPECT_EQ(tex(frac(-12, 5)), "-\\frac{12}5");
    EXPECT_EQ(tex(frac(3, -4)), "\\frac3{-4}");
    EXPECT_EQ(tex(frac(-3, -4)), "\\frac{-3}{-4}");
    EXPECT_EQ(tex(mixed(7, 2)), "3\\frac12");
    EXPECT_EQ(tex(mixed(-7, 2)), "-3\\frac12");
    EXPECT_EQ(tex(mixed(-7, 2), 1), "3\\frac12");
    EXPECT_EQ(tex(MNumber(-0.25, 0)), "-0.25");
    EXPECT_EQ(tex(MNumber(1e-7, 0)), "1e-07");

    EXPECT_EQ(ascii(frac(-3, 4)), "-3/4");
    EXPECT_EQ(ascii(frac(-3, -4)), "(-3)/-4");
    EXPECT_EQ(ascii(mixed(7, 2)), "3 1/2");
    EXPECT_EQ(ascii(MNumber(2L, 1)), "2i");
    EXPECT_EQ(ascii(MNumber(1L, 1)), "i");
    EXPECT_EQ(ascii(MNumber(-1L, 1)), "-i");
    EXPECT_EQ(ascii(MNumber(-1L, 1), 1), "i");
    EXPECT_EQ(ascii(MNumber(3L, 4L, 0, 1)), "3/4i");
    EXPECT_EQ(ascii(MNumber(1L, 0L, 0, 0)), "");   // the error value
}

TEST(NumberMathJax, SignAndCoefficientFlags)
{
    EXPECT_EQ(tex(MNumber(1L, 0), 0, 1), "");
    EXPECT_EQ(tex(MNumber(-1L, 0), 0, 1), "-");
    EXPECT_EQ(tex(MNumber(-1L, 0), 1, 1), "");
    EXPECT_EQ(tex(MNumber(-5L, 0), 1), "5");
    EXPECT_EQ(tex(MNumber(-0.5, 0), 1), "0.5");
    EXPECT_EQ(tex(frac(-3, 4), 1), "\\frac34");
    EXPECT_EQ(ascii(frac(-3, -4), 1), "3/-4");
    EXPECT_EQ(tex(MNumber(2L, 0), 0, 1), "2");
    // Only an integer 1 is hidden.
    EXPECT_EQ(tex(MNumber(1.5, 0), 0, 1), "1.5");
    // The most negative value keeps all its digits.
    EXPECT_EQ(tex(MNumber(LONG_MIN, 0)), "-9223372036854775808");
}

TEST(VariableMathJax, LettersExponentsAndSymbols)
{
    struct Case
    {
        MVar var;
        char const* tex;
        char const* ascii;
    };
    Case const cases[] = {
        {MVar('x', 1, nullptr), "x", "x"},
        {MVar('x', 2, nullptr), "x^2", "x^2"},
        {MVar('x', 12, nullptr), "x^{12}", "x^12"},
        {MVar('x', -1, nullptr), "x^{-1}", "x^-1"},
        {MVar('x', 0, nullptr), "x^{0}", "x^0"},
        {MVar(2, 10, nullptr), "\\theta^{10}", "theta^10"},
        {MVar(17, 1, nullptr), "o", "o"},
        {MVar(3, 1, nullptr), "\\infty", "oo"},
        {MVar(26, 1, nullptr), "\\text{__}", "text(__)"},
        {MVar(27, 1, nullptr), "\xC2\xB0", "\xC2\xB0"},
        {MVar(28, 1, nullptr), "\\ldots", "..."},
        {MVar(31, 1, nullptr), "\\square", "square"},
        {MVar('q', 1, nullptr), "q", "q"},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(std::string(c.var.printToMathJax(TeX).data()), c.tex) << c.tex;
        EXPECT_EQ(std::string(c.var.printToMathJax(Ascii).data()), c.ascii) << c.ascii;
        EXPECT_TRUE(c.var.canGetForMathJax(TeX));
    }
    EXPECT_TRUE(MVar('x', 1, nullptr).canBeSurroundedBySimpleTexParen());
    EXPECT_FALSE(MVar('x', 2, nullptr).canBeSurroundedBySimpleTexParen());
}

TEST_F(TermMathJax, VariableListsJoinWithoutMergingTokens)
{
    MVar const d('d', 1, nullptr);
    EXPECT_EQ(std::string(list({d, MVar('x', 1, nullptr)}).printToMathJax(Ascii).data()), "dx");
    EXPECT_EQ(std::string(list({d, MVar('t', 1, nullptr)}).printToMathJax(Ascii).data()), "dt");
    EXPECT_EQ(std::string(list({d, MVar('u', 1, nullptr)}).printToMathJax(Ascii).data()), "du");
    EXPECT_EQ(std::string(list({MVar('d', 2, nullptr), MVar('x', 1, nullptr)}).printToMathJax(Ascii).data()),
              "d^2x");
    EXPECT_EQ(std::string(list({MVar('x', 1, nullptr), MVar('x', 1, nullptr)}).printToMathJax(Ascii).data()),
              "x x");
    EXPECT_EQ(std::string(list({MVar(1, 1, nullptr), MVar('r', 2, nullptr)}).printToMathJax(TeX).data()),
              "\\pi r^2");
    EXPECT_EQ(std::string(list({MVar(1, 1, nullptr), MVar('r', 2, nullptr)}).printToMathJax(Ascii).data()),
              "pir^2");
    EXPECT_EQ(std::string(MVariableList().printToMathJax(TeX).data()), "");
    MVariableList squared = list({MVar('x', 1, nullptr), MVar('y', 2, nullptr)});
    EXPECT_FALSE(squared.canBeSurroundedBySimpleTexParen());
    EXPECT_TRUE(squared.canGetForMathJax(Ascii));
    EXPECT_TRUE(MVariableList().canBeSurroundedBySimpleTexParen());
}

TEST_F(TermMathJax, CoefficientBeforeVariables)
{
    struct Case
    {
        MTerm term;
        int noSign;
        int asCoef;
        char const* tex;
        char const* ascii;
    };
    Case const cases[] = {
        {MTerm(MNumber(1L, 0), MVar('x', 1, nullptr)), 0, 0, "x", "x"},
        {MTerm(MNumber(-1L, 0), MVar('x', 1, nullptr)), 0, 0, "-x", "-x"},
        {MTerm(MNumber(-1L, 0), MVar('x', 1, nullptr)), 1, 0, "x", "x"},
        {MTerm(MNumber(3L, 0), MVar('x', 2, nullptr)), 0, 0, "3x^2", "3x^2"},
        {MTerm(MNumber(-3L, 4L, 0, 0), MVar('x', 1, nullptr)), 0, 0, "-\\frac34x", "-3/4x"},
        {MTerm(MNumber(2L, 1), MVar('x', 1, nullptr)), 0, 0, "2ix", "2ix"},
        {MTerm(MNumber(1L, 0), MVar(1, 1, nullptr)), 0, 0, "\\pi", "pi"},
        {MTerm(MNumber(2L, 0), MVar(1, 1, nullptr)), 0, 0, "2\\pi", "2pi"},
        {MTerm(7L), 0, 0, "7", "7"},
        {MTerm(1L), 0, 0, "1", "1"},
        {MTerm(1L), 0, 1, "", ""},
        {MTerm(-1L), 0, 1, "-", "-"},
        // A degree mark alone does not hide the 1.
        {MTerm(MNumber(1L, 0), MVar(27, 1, nullptr)), 0, 0, "1\xC2\xB0", "1\xC2\xB0"},
        {MTerm(MNumber(30L, 0), MVar(27, 1, nullptr)), 0, 0, "30\xC2\xB0", "30\xC2\xB0"},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(std::string(c.term.printToMathJax(TeX, c.noSign, c.asCoef).data()), c.tex) << c.tex;
        EXPECT_EQ(std::string(c.term.printToMathJax(Ascii, c.noSign, c.asCoef).data()), c.ascii)
            << c.ascii;
    }
    MTerm x(MNumber(5L, 0), MVar('x', 1, nullptr));
    EXPECT_EQ(std::string(x.getForMathJaxInsideMathOnly(TeX).data()), "5x");
    EXPECT_TRUE(x.canGetForMathJax(TeX));
    EXPECT_TRUE(x.canBeSurroundedBySimpleTexParen());
    EXPECT_FALSE(x.hasShrinkingTeXCommand());
}
