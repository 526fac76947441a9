// MathJax text of expression trees: a table of every node family in TeX and
// AsciiMath, the output-option words, the writability check, and a check that
// KaTeX accepts every TeX text of the table.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <vector>

#include "app/MGlobalObject.h"
#include "foundation/CString.h"
#include "math/expression/MExpression.h"
#include "math/objects/MEquation.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MSummation.h"
#include "output/typesetting/MMathJax.h"

namespace {

constexpr MMathJax::Type TeX = MMathJax::TeX;
constexpr MMathJax::Type Ascii = MMathJax::AsciiMath;

struct Row
{
    char const* text;   // parsed with the expression syntax
    char const* tex;
    char const* ascii;
};

// Every TeX text the tests produce, for the KaTeX check.
std::vector<std::string>& texSeen()
{
    static std::vector<std::string> all;
    return all;
}

std::string tex(MExpression& e)
{
    std::string const s = e.getForMathJaxInsideMathOnly(TeX).data();
    texSeen().push_back(s);
    return s;
}

std::string ascii(MExpression& e)
{
    return e.getForMathJaxInsideMathOnly(Ascii).data();
}

MExpression styled(char const* text, int option)
{
    MExpression e(text);
    e.setOutputOption(option, 0);
    return e;
}

void checkRows(std::initializer_list<Row> rows, int option = 0)
{
    for (Row const& r : rows) {
        MExpression e = option ? styled(r.text, option) : MExpression(r.text);
        ASSERT_NE(e.getType(), MExpression::TypeInvalid) << r.text;
        EXPECT_TRUE(e.canGetForMathJax(TeX)) << r.text;
        EXPECT_EQ(tex(e), r.tex) << r.text << " (option " << option << ")";
        EXPECT_EQ(ascii(e), r.ascii) << r.text << " (option " << option << ")";
    }
}

class ExpressionMathJax : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MMathJax::initMathJaxData(); }
    void SetUp() override
    {
        m_greatInt = g.m_prefs.m_greatIntStyle;
        m_comb = g.m_prefs.m_combinatoricsStyle;
    }
    void TearDown() override
    {
        g.m_prefs.m_greatIntStyle = m_greatInt;
        g.m_prefs.m_combinatoricsStyle = m_comb;
    }

private:
    MGreatestIntStyle::Type m_greatInt{};
    MCombinatoricsStyle::Type m_comb{};
};

} // namespace

TEST_F(ExpressionMathJax, SumsProductsQuotientsPowers)
{
    checkRows({
        {"x-3", "x-3", "x-3"},
        {"-3+x", "-3+x", "-3+x"},
        {"a+b-c", "a+b-c", "a+b-c"},
        {"3x^2", "3x^2", "3x^2"},
        {"-x^2", "-x^2", "-x^2"},
        {"-(x+1)", "-(x+1)", "-(x+1)"},
        {"2(x+1)", "2(x+1)", "2(x+1)"},
        {"3*4", "3\\cdot4", "3*4"},
        {"x*y", "x\\cdot y", "x*y"},
        {"2sin(x)", "2\\sin x", "2sinx"},
        {"a/b", "\\frac ab", "a/b"},
        {"(x+1)/(x-1)", "\\frac{x+1}{x-1}", "(x+1)/(x-1)"},
        {"(-x)/y", "-\\frac xy", "-x/y"},
        {"(-x)/(-y)", "\\frac{-x}{-y}", "(-x)/-y"},
        {"x^2", "x^2", "x^2"},
        {"x^12", "x^{12}", "x^12"},
        {"2^(x+1)", "2^{x+1}", "2^(x+1)"},
        {"(x+1)^2", "(x+1)^2", "(x+1)^2"},
        {"(2x)^3", "(2x)^3", "(2x)^3"},
        {"x^(1/2)", "x^\\frac12", "x^(1/2)"},
    });
}

TEST_F(ExpressionMathJax, FunctionNotations)
{
    checkRows({
        {"sqrt(x+1)", "\\sqrt{x+1}", "sqrt(x+1)"},
        {"sqrt(x)", "\\sqrt x", "sqrt(x)"},
        {"root(3,x)", "\\sqrt[3]x", "root(3)(x)"},
        {"sqrt(sqrt(x))", "\\sqrt{\\sqrt x}", "sqrt(sqrt(x))"},
        {"ln(x)", "\\ln x", "lnx"},
        {"log(10,x)", "\\log x", "logx"},
        {"log(2,x+1)", "\\log_2(x+1)", "log_2(x+1)"},
        {"log(b,x/2)", "\\log_b\\frac x2", "log_bfrac(x)(2)"},
        {"abs(x+1)", "|x+1|", "|x+1|"},
        {"abs(x^2)", "\\left|x^2\\right|", "|x^2|"},
        {"abs(abs(x)-1)", "\\left||x|-1\\right|", "abs(|x|-1)"},
        {"sin(x)", "\\sin x", "sinx"},
        {"sin(x+1)", "\\sin(x+1)", "sin(x+1)"},
        {"sin(x)^2", "\\sin^2x", "sin^2x"},
        {"sin(x)^-1", "(\\sin x)^{-1}", "(sinx)^-1"},
        {"sin(x)^(1/2)", "(\\sin x)^\\frac12", "(sinx)^(1/2)"},
        {"arcsin(x)", "\\sin^{-1}x", "sin^-1x"},
        {"asec(x)", "\\sec^{-1}x", "sec^-1x"},
        {"cos(sin(x))", "\\cos(\\sin x)", "cos(sinx)"},
        {"tan(x/2)", "\\tan\\frac x2", "tanfrac(x)(2)"},
        {"factorial(n)", "n!", "n!"},
        {"factorial(x+1)", "(x+1)!", "(x+1)!"},
        {"compose(f,g)", "f\\circ g", "f@g"},
        {"compose(f,g+1)", "f\\circ(g+1)", "f@(g+1)"},
        {"lagrange(1,f)", "f'", "f^'"},
        {"lagrange(2,f)", "f''", "f^\xE2\x80\xB3"},
        {"lagrange(3,f)", "f'''", "f^\xE2\x80\xB4"},
        {"lagrange(4,f)", "f^{(4)}", "f^((4))"},
        {"lagrange(1,f+g)", "(f+g)'", "(f+g)^'"},
        {"leibniz(1,y,x)", "\\frac{dy}{dx}", "dy/dx"},
        {"leibniz(2,y,x)", "\\frac{d^2y}{dx^2}", "(d^2y)/dx^2"},
        {"leibniz(1,x^2,x)", "\\frac d{dx}\\left(x^2\\right)", "d/dx(x^2)"},
        {"leibniz(1,sin(x),x)", "\\frac d{dx}\\sin x", "d/dxsinx"},
        {"lim(x,0,sin(x)/x)", "\\lim_{x\\to0}\\frac{\\sin x}x", "lim_(x->0)sinx/x"},
        {"lim(x,0,1/x,-1)", "\\lim_{x\\to0^-}\\frac1x", "lim_(x->0^-)1/x"},
        {"lim(x,0,1/x,1)", "\\lim_{x\\to0^+}\\frac1x", "lim_(x->0^+)1/x"},
        {"lim(x,2,x+1)", "\\lim_{x\\to2}(x+1)", "lim_(x->2)(x+1)"},
    });
}

TEST_F(ExpressionMathJax, LimitSideAfterAPowerValue)
{
    // A value with its own exponent takes the side mark on an empty base.
    MExpression e = limit(MExpression("x"), MExpression("a^2"), MExpression("x"), -1);
    EXPECT_EQ(std::string(e.getForMathJaxInsideMathOnly(TeX).data()), "\\lim_{x\\to a^2\\!^-}x");
    EXPECT_EQ(ascii(e), "lim_(x->a^2{::}^-)x");
}

TEST_F(ExpressionMathJax, NotationPreferences)
{
    g.m_prefs.m_greatIntStyle = MGreatestIntStyle::SingleBracket;
    checkRows({{"floor(x)", "[x]", "[x]"}, {"floor(x^2)", "\\left[x^2\\right]", "[x^2]"}});
    g.m_prefs.m_greatIntStyle = MGreatestIntStyle::Floor;
    checkRows({{"floor(x)", "\\lfloor x\\rfloor", "|__x__|"},
               {"floor(x^2)", "\\left\\lfloor x^2\\right\\rfloor", "|__x^2__|"}});
    g.m_prefs.m_greatIntStyle = MGreatestIntStyle::HollowBracket;
    MExpression hollow("floor(x)");
    EXPECT_EQ(tex(hollow), "\\llbracket x\\rrbracket");
    MExpression hollowPower("floor(x^2)");
    EXPECT_EQ(tex(hollowPower), "\\llbracketstr x^2\\rrbracketstr");
    // AsciiMath has no hollow bracket: the writer falls back, the check refuses.
    EXPECT_EQ(ascii(hollow), "[x]");
    EXPECT_FALSE(hollow.canGetForMathJax(Ascii));
    EXPECT_TRUE(hollow.canGetForMathJax(TeX));
    MExpression inSum("floor(x)+1");
    EXPECT_FALSE(inSum.canGetForMathJax(Ascii));

    g.m_prefs.m_combinatoricsStyle = MCombinatoricsStyle::Subscript;
    checkRows({{"perm(5,3)", "{_5P_3}", "{::}_5P_3"},
               {"comb(n+1,2)", "{_{n+1}C_2}", "{::}_(n+1)C_2"}});
    g.m_prefs.m_combinatoricsStyle = MCombinatoricsStyle::Function;
    checkRows({{"perm(5,3)", "P(5,3)", "P(5,3)"},
               {"comb(x^2,2)", "C\\left(x^2,2\\right)", "C(x^2,2)"}});
}

TEST_F(ExpressionMathJax, OutputOptionWords)
{
    // Multiplication: times sign, or factors side by side in parentheses.
    checkRows({{"3*4", "3\\times4", "3xx4"}, {"x*y", "x\\times y", "x xxy"}},
              MExpression::MultiplicationTimes);
    checkRows({{"3*4", "(3)(4)", "(3)(4)"}, {"2x^3", "(2)\\left(x^3\\right)", "(2)(x^3)"},
               {"2(x+1)^2", "(2)(x+1)^2", "(2)(x+1)^2"}, {"1*x", "x", "x"}},
              MExpression::MultiplicationJuxtapose);
    // Division sign in place of a fraction bar.
    checkRows({{"a/b", "a\\div b", "a-:b"},
               {"(x+1)/(x-1)", "(x+1)\\div(x-1)", "(x+1)-:(x-1)"},
               {"(-x)/y", "-x\\div y", "-x-:y"}},
              MExpression::DivisionSign);
    // Bar only between two plain terms.
    checkRows({{"a/b", "\\frac ab", "a/b"}, {"(x+1)/2", "(x+1)\\div2", "(x+1)-:2"}},
              MExpression::DivisionBarForNumbers);
    // Negative numbers in parentheses, except over and under a fraction bar.
    checkRows({{"5*-2", "5\\cdot(-2)", "5*(-2)"},
               {"-3+x", "(-3)+x", "(-3)+x"},
               {"x-3", "x-3", "x-3"},
               {"-1/2+x", "\\left(-\\frac12\\right)+x", "(-1/2)+x"},
               {"(-3)/4", "-\\frac34", "-3/4"},
               {"3/(-4)", "\\frac3{-4}", "3/-4"},
               {"-1*x", "(-1)x", "(-1)x"},
               // A parenthesized negative fraction over a bar keeps a second pair.
               {"((-1)/2)/x", "\\frac{\\left(-\\frac12\\right)}x", "((-1/2))/x"}},
              MExpression::NegativeInParentheses);
    // A ratio in radians writes exactly as in degrees: the angle unit is not
    // part of the markup.
    checkRows({{"sin(x)", "\\sin x", "sinx"}}, MExpression::AngleRadians);
}

TEST_F(ExpressionMathJax, ImaginaryStyle)
{
    MExpression two_i(MNumber(2L, 1));
    MExpression sum = MExpression("x") + two_i;
    sum.setOutputOption(MExpression::ImaginaryInParentheses, 0);
    EXPECT_EQ(tex(sum), "x+(2i)");
    EXPECT_EQ(ascii(sum), "x+(2i)");
    sum.setOutputOption(MExpression::ImaginaryPlain, 0);
    EXPECT_EQ(tex(sum), "x+2i");
}

TEST_F(ExpressionMathJax, ParenthesesAndShrinkingCommands)
{
    MExpression fraction("(x+1)/(x-1)");
    EXPECT_FALSE(fraction.canBeSurroundedBySimpleTexParen());
    EXPECT_EQ(std::string(fraction.printToMathJax(TeX, 1, 0, 0, 0, 0).data()),
              "\\left(\\frac{x+1}{x-1}\\right)");
    fraction.setOutputOption(MExpression::DivisionSign, 0);
    EXPECT_TRUE(fraction.canBeSurroundedBySimpleTexParen());
    EXPECT_EQ(std::string(fraction.printToMathJax(TeX, 1, 0, 0, 0, 0).data()),
              "((x+1)\\div(x-1))");
    EXPECT_EQ(std::string(fraction.printToMathJax(Ascii, 1, 0, 0, 0, 0).data()),
              "((x+1)-:(x-1))");

    MExpression lim("lim(x,0,1/x)");
    EXPECT_TRUE(lim.hasShrinkingTeXCommand());
    MExpression over = MExpression("1") / lim;
    EXPECT_TRUE(over.hasShrinkingTeXCommand());
    EXPECT_EQ(tex(over), "\\frac1{\\displaystyle\\lim_{x\\to0}\\frac1x}");
    MExpression power = MExpression("2") ^ lim;
    EXPECT_EQ(tex(power), "2^{\\displaystyle\\lim_{x\\to0}\\frac1x}");
    EXPECT_FALSE(MExpression("x^2+1").hasShrinkingTeXCommand());
}

TEST_F(ExpressionMathJax, InvalidNodesAndWrongWriters)
{
    MExpression bad = MExpression::invalidExp();
    EXPECT_FALSE(bad.canGetForMathJax(TeX));
    EXPECT_FALSE(bad.canGetForMathJax(Ascii));
    // A TeX text block takes braces; "\text(" would set the words as math.
    EXPECT_EQ(tex(bad), "\\text{Illegal Expression}");
    EXPECT_EQ(ascii(bad), "text(Illegal Expression)");
    MExpression inside = MExpression("x") + bad;
    EXPECT_FALSE(inside.canGetForMathJax(TeX));

    MExpression x("x+1");
    EXPECT_EQ(std::string(x.printToMathJaxMultiply(TeX, 0).data()), "");
    EXPECT_EQ(std::string(x.printToMathJaxDivision(TeX, 0, 0).data()), "");
    EXPECT_EQ(std::string(x.printToMathJaxExponent(TeX).data()), "");
    EXPECT_EQ(std::string(x.printToMathJaxRoot(TeX).data()), "");
    EXPECT_EQ(std::string(x.printToMathJaxLog(TeX).data()), "");
    EXPECT_EQ(std::string(x.printToMathJaxDerivativeLeibniz(TeX).data()), "");
    EXPECT_EQ(std::string(x.printToMathJaxTrigFunction(TeX, nullptr, 0).data()), "");
    // Nodes the writers cannot complete are refused by the check, so no
    // formula is written with a hole or an error text in it.
    MExpression product("3*4");
    product.m_nMultiplicationStyle = 250;
    EXPECT_EQ(tex(product), "");
    EXPECT_FALSE(product.canGetForMathJax(TeX));
    EXPECT_FALSE((MExpression("x") + product).canGetForMathJax(Ascii));
    MExpression shortRoot("sqrt(x)");
    shortRoot.m_Children.deleteAt(1);
    EXPECT_FALSE(shortRoot.canGetForMathJax(TeX));
    EXPECT_EQ(tex(shortRoot), "");
    MExpression nullLog("ln(x)");
    delete nullLog.m_Children.replace(1, nullptr);
    EXPECT_FALSE(nullLog.canGetForMathJax(TeX));
    EXPECT_EQ(tex(nullLog), "");
    MExpression shortLeibniz("leibniz(1,y,x)");
    shortLeibniz.m_Children.deleteAt(2);
    EXPECT_FALSE(shortLeibniz.canGetForMathJax(TeX));
    EXPECT_EQ(tex(shortLeibniz), "");

    // A limit without its expression writes the error text, not a crash.
    MExpression broken("lim(x,0,1/x)");
    broken.m_Children.deleteAt(2);
    EXPECT_FALSE(broken.canGetForMathJax(TeX));
    EXPECT_NE(std::string(broken.getForMathJaxInsideMathOnly(TeX).data()).find("Invalid Limit"),
              std::string::npos);
}

TEST_F(ExpressionMathJax, IntegralsRefusedWhereAsciiMathCannotHoldThem)
{
    MExpression integral(MIntegral(MExpression("x"), MExpression("x")));
    MExpression over = integral / MExpression("2");
    EXPECT_FALSE(over.canGetForMathJax(Ascii));
    over.setOutputOption(MExpression::DivisionSign, 0);
    EXPECT_TRUE(over.canGetForMathJax(Ascii));
    EXPECT_EQ(ascii(over), "intx\\ dx-:2");
    MExpression power = MExpression("2") ^ (MExpression("x") + integral);
    EXPECT_FALSE(power.canGetForMathJax(Ascii));
}

TEST_F(ExpressionMathJax, SummationsAndIntegrals)
{
    MExpression sum(MSummation(MEquation(MExpression("i"), MExpression("1")), MExpression("n"),
                               MExpression("i^2")));
    EXPECT_TRUE(sum.canGetForMathJax(TeX));
    EXPECT_TRUE(sum.hasShrinkingTeXCommand());
    EXPECT_EQ(tex(sum), "\\sum_{i=1}^ni^2");
    EXPECT_EQ(ascii(sum), "sum_(i=1)^ni^2");
    MExpression sumOfSum(MSummation(MEquation(MExpression("k"), MExpression("0")), MExpression("10"),
                                    MExpression("2k+1")));
    EXPECT_EQ(tex(sumOfSum), "\\sum_{k=0}^{10}(2k+1)");
    EXPECT_EQ(ascii(sumOfSum), "sum_(k=0)^10(2k+1)");
    // Half the sum over a fraction bar: display style in TeX, refused in AsciiMath.
    MExpression half = sum / MExpression("2");
    EXPECT_EQ(tex(half), "\\frac{\\displaystyle\\sum_{i=1}^ni^2}2");
    EXPECT_FALSE(half.canGetForMathJax(Ascii));

    MExpression integral(MIntegral(MExpression("x^2+1"), MExpression("x")));
    EXPECT_TRUE(integral.canGetForMathJax(Ascii));
    EXPECT_EQ(tex(integral), "\\int\\left(x^2+1\\right)\\,dx");
    EXPECT_EQ(ascii(integral), "int(x^2+1)\\ dx");
    MExpression byTheta(MIntegral(MExpression("sin(x)"), MExpression("2x")));
    EXPECT_EQ(tex(byTheta), "\\int\\sin x\\,d2x");

    // An incomplete summation cannot be written.
    MExpression empty{MSummation()};
    EXPECT_FALSE(empty.canGetForMathJax(TeX));
    EXPECT_EQ(tex(empty), "");
}

TEST_F(ExpressionMathJax, DelimitedFormsThroughThePrintable)
{
    MExpression e("x^2");
    EXPECT_EQ(std::string(e.getForMathJax(TeX).data()), "\\(x^2\\)");
    EXPECT_EQ(std::string(e.getForMathJax(MMathJax::Shortest).data()), "`x^2`");
    MExpression bad = MExpression::invalidExp();
    EXPECT_EQ(std::string(bad.getForMathJax(MMathJax::Shortest).data()), "");
}

// Every TeX text the tests of this file produced goes through KaTeX, which
// must parse it; the check runs once per test process, after its tests. The
// service renders with MathJax; the hollow-bracket commands are its own
// macros and are defined here for the check.
class KatexCheck : public ::testing::Environment
{
public:
    void TearDown() override
    {
        if (texSeen().empty())
            return;
        QString const node = QStandardPaths::findExecutable(QStringLiteral("node"));
        QString const katex = QStringLiteral("/usr/share/nodejs/katex/dist/katex.js");
        if (node.isEmpty() || !QFile::exists(katex)) {
            std::printf("KaTeX check skipped: node or KaTeX is not installed (apt-get install katex)\n");
            return;
        }
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QFile script(dir.filePath(QStringLiteral("check.js")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("const k = require(process.argv[2]);\n"
                     "const lines = require('fs').readFileSync(0, 'utf8').split('\\n');\n"
                     "const macros = {'\\\\llbracketstr': '\\\\llbracket', '\\\\rrbracketstr': '\\\\rrbracket'};\n"
                     "let bad = 0;\n"
                     "for (const t of lines) { if (!t) continue;\n"
                     "  try { k.renderToString(t, {throwOnError: true, macros: {...macros}}); }\n"
                     "  catch (e) { bad++; console.log(t + '  <-- ' + e.message); } }\n"
                     "process.exit(bad ? 1 : 0);\n");
        script.close();
        QByteArray input;
        for (std::string const& t : texSeen()) {
            // KaTeX cannot raise a mark on the negative space "\!" that
            // MathJax and TeX accept after an exponent.
            if (t.find("\\!^") != std::string::npos)
                continue;
            input += QByteArray::fromStdString(t) + '\n';
        }
        QProcess p;
        p.start(node, {script.fileName(), katex});
        ASSERT_TRUE(p.waitForStarted());
        p.write(input);
        p.closeWriteChannel();
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << "TeX that KaTeX rejects:\n"
                                   << p.readAllStandardOutput().toStdString()
                                   << p.readAllStandardError().toStdString();
    }
};

[[maybe_unused]] ::testing::Environment* const g_katexCheck =
    ::testing::AddGlobalTestEnvironment(new KatexCheck);
