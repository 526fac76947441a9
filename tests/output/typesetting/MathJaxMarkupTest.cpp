// The shared MathJax helpers: joining fragments without merging tokens, the
// one-element tests that decide grouping, and the small standard pieces.
#include <gtest/gtest.h>

#include <string>

#include "foundation/CString.h"
#include "output/typesetting/MMathJax.h"

#include <QList>
#include <QString>
#include <QXmlStreamReader>

namespace {

struct Join
{
    char const* a;
    char const* b;
    char const* joined;
};

std::string str(CString const& s)
{
    return s.data();
}

class MathJaxMarkup : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MMathJax::initMathJaxData(); }
};

} // namespace

TEST_F(MathJaxMarkup, ConcatAsciiMathKeepsTokensApart)
{
    Join const cases[] = {
        {"2", "3", "2 3"},   {"2", ".5", "2 .5"}, {"x", "x", "x x"},  // "xx" is a command
        {"s", "in", "s in"}, {"<", "=", "< ="},   {"x", "y", "xy"},
        {"sin", "x", "sinx"}, {"", "x", "x"},     {"x", "", "x"},
        {"-", ">", "- >"},   {"d", "x", "d x"},   {"a", "b", "ab"},
    };
    for (Join const& c : cases)
        EXPECT_EQ(str(MMathJax::concat(MMathJax::AsciiMath, c.a, c.b)), c.joined) << c.a << "|" << c.b;
}

TEST_F(MathJaxMarkup, ConcatTexSeparatesControlWordsOnly)
{
    Join const cases[] = {
        {"\\alpha", "x", "\\alpha x"}, {"2", "x", "2x"},         {"ab", "c", "abc"},
        {"a\\\\", "b", "a\\\\b"},      {"\\alpha", "2", "\\alpha2"}, {"\\cdot", "\\pi", "\\cdot\\pi"},
        {"", "\\pi", "\\pi"},          {"x", "", "x"},           {"\\\\\\to", "y", "\\\\\\to y"},
    };
    for (Join const& c : cases)
        EXPECT_EQ(str(MMathJax::concat(MMathJax::TeX, c.a, c.b)), c.joined) << c.a << "|" << c.b;
    // Shortest joins like TeX; longer forms join from the left.
    EXPECT_EQ(str(MMathJax::concat(MMathJax::Shortest, "\\pi", "r")), "\\pi r");
    EXPECT_EQ(str(MMathJax::concat(MMathJax::AsciiMath, "1", "2", "3", "x", "x", "")), "1 2 3x x");
}

TEST_F(MathJaxMarkup, OneElementTests)
{
    struct Case
    {
        char const* text;
        bool sub;
        bool pow;
        bool one;
    };
    Case const ascii[] = {
        {"x_1", true, true, true},       {"x_1", false, false, false}, {"x^2", true, false, false},
        {"x^2", false, true, true},      {"text(ab)", false, false, true}, {"text(a)b", false, false, false},
        {"(a+b)", false, false, true},   {"a+b", true, true, false},   {"12", false, false, true},
        {"-.5", false, false, true},     {"5.", false, false, false},  {"-x", false, false, true},
        {"frac(a)(b)", false, false, true}, {"color(red)(x)", false, false, true},
        {"frac(a)b", false, false, false}, {"sin sqrt x", false, false, true},
        {"sin 2x", false, false, false}, {"sin(x)", false, false, true}, {"pi", false, false, true},
        {"x_1^2", true, true, true},     {"(a)+(b)", false, false, false}, {"", true, true, false},
    };
    for (Case const& c : ascii)
        EXPECT_EQ(MMathJax::isOneAsciiMathElement(c.text, c.sub, c.pow), c.one)
            << c.text << " " << c.sub << c.pow;

    char const* const texOne[] = {"x", "7", "-", "{x^2}", "\\pi", "\\infty", "\\hat{x}",
                                  "\\frac{1}{2}", "\\frac12", "\\sqrt2", "\\sqrt{x+1}",
                                  "\\sqrt[3]{x}", "\\frac\\pi2"};
    for (char const* t : texOne)
        EXPECT_TRUE(MMathJax::isOneTexElement(t)) << t;
    char const* const texMany[] = {"12", "x^2", "\\hat{x}^2", "\\cdot", "\\sqrt", "\\sqrt 2x",
                                   "{a}{b}", "\\frac{1}{2}{3}", "}x{", ""};
    for (char const* t : texMany)
        EXPECT_FALSE(MMathJax::isOneTexElement(t)) << t;
}

TEST_F(MathJaxMarkup, NumberLiteralsAndParenScan)
{
    EXPECT_TRUE(MMathJax::isNumberLiteral("12", false));
    EXPECT_TRUE(MMathJax::isNumberLiteral("2.5", false));
    EXPECT_TRUE(MMathJax::isNumberLiteral(".5", false));
    EXPECT_FALSE(MMathJax::isNumberLiteral("-12", false));
    EXPECT_TRUE(MMathJax::isNumberLiteral("-12", true));
    EXPECT_TRUE(MMathJax::isNumberLiteral("-.5", true));
    EXPECT_TRUE(MMathJax::isNumberLiteral("-", true));
    EXPECT_FALSE(MMathJax::isNumberLiteral("5.", true));
    EXPECT_FALSE(MMathJax::isNumberLiteral("1.2.3", true));
    EXPECT_FALSE(MMathJax::isNumberLiteral("", true));

    EXPECT_EQ(MMathJax::firstCharOutsideParen("(a,b),c", ','), 5);
    EXPECT_EQ(MMathJax::firstCharOutsideParen("a),b", ','), -1);
    EXPECT_EQ(MMathJax::firstCharOutsideParen("(a)", '('), -1);
}

TEST_F(MathJaxMarkup, StandardPieces)
{
    EXPECT_EQ(str(MMathJax::makeTeXFracArgument(10L)), "{10}");
    EXPECT_EQ(str(MMathJax::makeTeXFracArgument(-3L)), "{-3}");
    EXPECT_EQ(str(MMathJax::makeTeXFracArgument(7L)), "7");
    EXPECT_EQ(str(MMathJax::makeTeXFracArgument(CString("\\frac12"))), "{\\frac12}");
    EXPECT_EQ(str(MMathJax::makeTeXFracArgument(CString("\\pi"))), "\\pi");
    EXPECT_EQ(str(MMathJax::makeTeXFracArgument(CString("{x+1}"))), "{x+1}");
    EXPECT_EQ(str(MMathJax::makeTeXFracArgument(CString("x"))), "x");
    EXPECT_EQ(str(MMathJax::makeTeXFracArgument(CString("x+1"))), "{x+1}");

    EXPECT_EQ(str(MMathJax::formatTextBlock(MMathJax::TeX, ",")), "\\text,");
    EXPECT_EQ(str(MMathJax::formatTextBlock(MMathJax::TeX, "a")), "\\text a");
    EXPECT_EQ(str(MMathJax::formatTextBlock(MMathJax::TeX, "ab")), "\\text{ab}");
    EXPECT_EQ(str(MMathJax::formatTextBlock(MMathJax::TeX, "")), "\\text{}");
    EXPECT_EQ(str(MMathJax::formatTextBlock(MMathJax::AsciiMath, "ab")), "text(ab)");

    EXPECT_EQ(str(MMathJax::getInequalitySymbol(MMathJax::TeX, 40)), "\\lt");
    EXPECT_EQ(str(MMathJax::getInequalitySymbol(MMathJax::AsciiMath, 60)), "lt=");
    EXPECT_EQ(str(MMathJax::getInequalitySymbol(MMathJax::Shortest, 100)), "!=");
    EXPECT_EQ(str(MMathJax::getInequalitySymbol(MMathJax::TeX, 70)), "\\ge");
    EXPECT_EQ(str(MMathJax::getInequalitySymbol(MMathJax::TeX, 80)), "");

    EXPECT_EQ(str(MMathJax::formatItalicText(MMathJax::AsciiMath, "sin")), "si n");
    EXPECT_EQ(str(MMathJax::formatItalicText(MMathJax::AsciiMath, "dx")), "d x");
    EXPECT_EQ(str(MMathJax::formatItalicText(MMathJax::Shortest, "dx")), "dx");
    EXPECT_EQ(str(MMathJax::formatItalicText(MMathJax::TeX, "a b")), "\\textit{a b}");
    EXPECT_EQ(str(MMathJax::formatItalicText(MMathJax::TeX, "{a}")), "");

    EXPECT_TRUE(MMathJax::canBeTextSubscript(MMathJax::AsciiMath, "a{b}"));
    EXPECT_FALSE(MMathJax::canBeTextSubscript(MMathJax::AsciiMath, "a(b"));
    EXPECT_FALSE(MMathJax::canBeTextSubscript(MMathJax::TeX, "a{b"));
    EXPECT_FALSE(MMathJax::canBeTextSubscript(MMathJax::TeX, "a\\)"));
    EXPECT_TRUE(MMathJax::canBeTextSubscript(MMathJax::TeX, "a(b)"));
}

TEST_F(MathJaxMarkup, TextToHtmlBreaksMarkupAndDelimiters)
{
    EXPECT_EQ(str(MMathJax::textToHtml("a<b & c>d")), "a&lt;b &amp; c&gt;d");
    EXPECT_EQ(str(MMathJax::textToHtml("`x`")), "'x'");
    CString const broken = MMathJax::textToHtml("\\(x\\)");
    EXPECT_LT(broken.Find("\\("), 0);
    EXPECT_LT(broken.Find("\\)"), 0);
    EXPECT_EQ(str(MMathJax::textToHtml("a   b")), "a &nbsp; b");
    EXPECT_EQ(str(MMathJax::textToHtml("a    b")), "a &nbsp; &nbsp;b");
}

namespace {

// What a page showing TeX markup does with a text block: the browser reads
// the HTML, then TeX reads the text-mode escapes. Returns the text shown, or
// a string starting with "!" when the markup does not read as one block.
QString readTexTextBlock(CString const& markup)
{
    // The one HTML entity the markup uses that XML does not predefine.
    QString page = QString::fromUtf8(markup.data());
    page.replace(QLatin1String("&nbsp;"), QLatin1String("&#160;"));
    QXmlStreamReader xml(QStringLiteral("<p>") + page + QStringLiteral("</p>"));
    xml.readNextStartElement();
    QString const tex = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    if (xml.hasError())
        return QStringLiteral("!html: ") + xml.errorString();
    if (!tex.startsWith(QLatin1String("\\text{")) || !tex.endsWith(QLatin1Char('}')))
        return QStringLiteral("!not a braced text block: ") + tex;
    QString const body = tex.mid(6, tex.size() - 7);
    static QList<QPair<QString, QString>> const words = {
        {QStringLiteral("textbackslash{}"), QStringLiteral("\\")},
        {QStringLiteral("textasciicircum{}"), QStringLiteral("^")},
        {QStringLiteral("textasciitilde{}"), QStringLiteral("~")},
        {QStringLiteral("textasciigrave{}"), QStringLiteral("`")},
    };
    QString out;
    for (qsizetype i = 0; i < body.size(); ++i) {
        QChar const c = body.at(i);
        if (c == QLatin1Char('{') || c == QLatin1Char('}') || c == QLatin1Char('$')
            || c == QLatin1Char('%') || c == QLatin1Char('#') || c == QLatin1Char('&')
            || c == QLatin1Char('_') || c == QLatin1Char('^') || c == QLatin1Char('~'))
            return QStringLiteral("!special character read by TeX at ") + QString::number(i);
        if (c == QChar(0x00A0)) {
            out += QLatin1Char(' ');
            continue;
        }
        if (c != QLatin1Char('\\')) {
            out += c;
            continue;
        }
        QString const rest = body.mid(i + 1);
        if (!rest.isEmpty() && QStringLiteral("{}$%#&_").contains(rest.at(0))) {
            out += rest.at(0);
            ++i;
            continue;
        }
        bool known = false;
        for (auto const& w : words) {
            if (rest.startsWith(w.first)) {
                out += w.second;
                i += w.first.size();
                known = true;
                break;
            }
        }
        if (!known)
            return QStringLiteral("!TeX command at ") + QString::number(i) + QStringLiteral(": ") + rest;
    }
    return out;
}

} // namespace

// Text typed into a document reaches TeX as text: it can neither close the
// block nor run a command, and it reads back unchanged.
TEST_F(MathJaxMarkup, TexTextBlockReadsBackUnchanged)
{
    char const* const texts[] = {
        "}\\input{x}",
        "\\(x\\) and \\)",
        "50% of $3 & #1_a^2 ~ {b}",
        "a `quoted` <b>bold</b> &amp;",
        "back\\\\slash\\",
        "two  blanks",
        "{",
    };
    for (char const* text : texts) {
        SCOPED_TRACE(text);
        CString const markup = MMathJax::formatTextBlock(MMathJax::TeX, text);
        EXPECT_EQ(readTexTextBlock(markup).toStdString(), std::string(text)) << markup.data();
    }
    // The italic word of a figure's notation escapes the same way.
    EXPECT_EQ(str(MMathJax::formatItalicText(MMathJax::TeX, "\\input x")),
              "\\textit{\\textbackslash{}input x}");
}

TEST_F(MathJaxMarkup, TablesAndSortedCommands)
{
    auto count = [](char const* const* table) {
        int n = 0;
        while (table[n])
            ++n;
        return n;
    };
    EXPECT_EQ(MMathJax::asciiMathCommandCount, 328);
    EXPECT_EQ(count(MMathJax::asciiMathCommands), 328);
    EXPECT_EQ(count(MMathJax::asciiMathSpecialSymbols), 47);
    EXPECT_EQ(count(MMathJax::asciiMathUnaryFunctions), 42);
    EXPECT_EQ(count(MMathJax::asciiMathBinaryFunctions), 6);
    EXPECT_EQ(count(MMathJax::texGreekLetters), 41);
    EXPECT_EQ(count(MMathJax::texSymbols), 12);
    EXPECT_EQ(count(MMathJax::texCommandsOneParam), 24);
    EXPECT_EQ(count(MMathJax::texCommandsTwoParam), 3);

    // Filling again rebuilds the same list, shortest names first.
    MMathJax::initMathJaxData();
    QList<QString> const& sorted = MMathJax::g_AsciiMathCommandsSorted;
    ASSERT_EQ(sorted.size(), 328);
    for (int i = 1; i < sorted.size(); ++i)
        EXPECT_LE(sorted[i - 1].size(), sorted[i].size()) << i;
    EXPECT_TRUE(sorted.contains(QStringLiteral("\\\\")));
    EXPECT_TRUE(sorted.contains(QStringLiteral("/_\\")));
    EXPECT_TRUE(sorted.contains(QStringLiteral("\\ ")));
    // A long command straddling the seam is found as well as a short one.
    EXPECT_EQ(str(MMathJax::concat(MMathJax::AsciiMath, "twoheadright", "arrowtail")),
              "twoheadright arrowtail");
    EXPECT_EQ(str(MMathJax::concat(MMathJax::AsciiMath, "a", "\xCE\xB1")), "a\xCE\xB1");
}
