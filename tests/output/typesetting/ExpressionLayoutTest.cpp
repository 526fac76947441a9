// Expression layout: the two passes agree, drawing stays inside the measured
// box, and the output options and sign rules show in what is drawn.
#include <algorithm>
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "app/MGlobalObject.h"
#include "common/TestPaths.h"
#include "foundation/CRect.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MNumber.h"
#include "math/numbers/MTerm.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/MathMarks.h"
#include "output/typesetting/RasterTools.h"
#include "common/RecordingSink.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

namespace {

constexpr double kZoom = 2.0;               // 7.5 twips per pixel
constexpr int kOriginX = 600;               // twips
constexpr int kOriginY = -3000;             // twips, y up

MExpression withOption(char const* text, int option)
{
    MExpression e(text);
    if (option)
        e.setOutputOption(option, 0);
    return e;
}

MExpression mixed(long num, long den)
{
    return MExpression(MNumber(num, den, 1, 0));
}

struct Rendered
{
    MTextSize measured;
    MTextSize drawn;
    long advance = 0;
    QImage image;
    // Ink and box in pixels: left, top, right, bottom (exclusive right/bottom).
    QRect ink;
    QRect box;
};

int toPixels(double twips)
{
    return int(std::floor(twips * kZoom / 15.0));
}

// Measures, then draws at a fixed origin on a transparent image.
Rendered render(MExpression e)
{
    Rendered r;
    r.image = QImage(1600, 900, QImage::Format_ARGB32_Premultiplied);
    r.image.fill(Qt::transparent);
    DvPainter p(&r.image);
    prepareOutputPD(&p, 0, kZoom);
    CPoint o(kOriginX, kOriginY);
    r.measured = e.PDOutput(&p, o, 1);
    EXPECT_EQ(o, CPoint(kOriginX, kOriginY)) << "measuring moved the origin";
    r.drawn = e.PDOutput(&p, o, 0);
    r.advance = o.x - kOriginX;
    EXPECT_EQ(o.y, kOriginY);
    int top, bottom, left, right;
    getGapsInBitmap(&r.image, top, bottom, left, right, 0);
    r.ink = QRect(QPoint(left, top), QPoint(r.image.width() - right, r.image.height() - bottom));
    r.box = QRect(QPoint(toPixels(kOriginX), toPixels(-(kOriginY + r.measured.ascent()))),
                  QPoint(toPixels(kOriginX + r.measured.width()),
                         toPixels(-(kOriginY - r.measured.descent()))));
    return r;
}

// Drawing a fresh tree without measuring it first.
MTextSize drawFresh(MExpression e, long* advance)
{
    QImage img(1600, 900, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    DvPainter p(&img);
    prepareOutputPD(&p, 0, kZoom);
    CPoint o(kOriginX, kOriginY);
    MTextSize const s = e.PDOutput(&p, o, 0);
    *advance = o.x - kOriginX;
    return s;
}

// The texts drawn on a device, in order.
QStringList drawnTexts(MExpression e, QFont* font = nullptr, int omitMinus = 0)
{
    RecordingSink sink;
    DvPainter p(&sink, 2000, 2000);
    prepareOutputPD(&p, 0, 1.0);
    CPoint o(0, 0);
    QFont* f = font ? font : setBaseFont();
    e.PDOutput(&p, o, f, 0, omitMinus, 0, 0, 0);
    return sink.texts();
}

int countOp(MExpression e, char const* op)
{
    RecordingSink sink;
    DvPainter p(&sink, 2000, 2000);
    prepareOutputPD(&p, 0, 1.0);
    CPoint o(0, 0);
    e.PDOutput(&p, o, 0);
    return sink.count(op);
}

MTextSize measureOn(MExpression& e)
{
    DvPainter p{DvPainter::MeasureTag{}};
    prepareOutputPD(&p, 0, 1.0);
    CPoint o(0, 0);
    return e.PDOutput(&p, o, 1);
}

QString const kMinus = QString(QChar(0x2212));
QString const kDot = QString(QChar(0x22C5));
QString const kTimes = QString(QChar(0x00D7));
QString const kDivide = QString(QChar(0x00F7));

} // namespace

// Every node type: measuring and drawing give one size, drawing moves the
// origin by the width, a tree drawn without measuring gives the same size,
// and the ink stays inside the measured box.
TEST(ExpressionLayout, TwoPassesAgreeAndInkStaysInsideTheBox)
{
    struct Case
    {
        char const* name;
        std::function<MExpression()> make;
    };
    auto const parsed = [](char const* t) { return [t] { return MExpression(t); }; };
    Case const cases[] = {
        {"sum", parsed("3x^2-5x+2")},
        {"sum with fraction", parsed("1/2+x")},
        {"product", parsed("2(x+1)(x-1)")},
        {"product of numbers", parsed("3*4*x")},
        {"quotient", parsed("(x+1)/(x-1)")},
        {"negative fraction", parsed("-3/4")},
        {"nested quotient", parsed("(1/x)/(2/y)")},
        {"division sign", [] { return withOption("(x+1)/(x-1)", 102); }},
        {"power of a sum", parsed("(x+1)^2")},
        {"power with fraction exponent", parsed("x^(1/2)")},
        {"tower", parsed("2^3^2")},
        {"square root", parsed("sqrt(x^2+1)")},
        {"cube root", parsed("root(3,x)")},
        {"wide index", parsed("root(10,x+1)")},
        {"root of a fraction", parsed("sqrt(x/2)")},
        {"log base 2", parsed("log(2,x+1)")},
        {"ln", parsed("ln(x)")},
        {"absolute value", parsed("abs(x-3)")},
        {"norm", parsed("norm(v)")},
        {"sine", parsed("sin(2x)")},
        {"sine squared", parsed("sin(x)^2")},
        {"arcsecant", parsed("asec(x)")},
        {"limit", parsed("lim(x,0,sin(x)/x)")},
        {"left limit", parsed("lim(x,0,1/x,-1)")},
        {"right limit of a sum", parsed("lim(x,2,x+1,1)")},
        {"composition", parsed("compose(f+g,h)")},
        {"prime", parsed("lagrange(2,f)")},
        {"fourth derivative", parsed("lagrange(4,f)")},
        {"Leibniz lone", parsed("leibniz(2,y,x)")},
        {"Leibniz of a function", parsed("leibniz(2,x^2+1,x)")},
        {"greatest integer", parsed("int(x+1)")},
        {"factorial", parsed("factorial(x+1)")},
        {"permutations", parsed("perm(5,2)")},
        {"combinations", parsed("comb(n,r)")},
        {"vector", parsed("vector(1,2)")},
        {"matrix", parsed("[[1,2],[3,4]]")},
        {"integral", parsed("integral(x^2,t)")},
        {"integral of a quotient", parsed("integral((x+1)/(x^2+4),x)")},
        {"integral of a tall quotient", parsed("integral((1/x)/(2/(x+1)),x)")},
        {"definite integral", parsed("integral(x^2,x,0,1)")},
        {"definite integral, fraction limits", parsed("integral(1/x,x,1/2,(3x)/2)")},
        {"evaluation at a value", parsed("eval(x^2,3)")},
        {"evaluation at a sum", parsed("eval(x^2+1,a+1)")},
        {"evaluation bar", parsed("eval(x^2+1,1,3)")},
        {"evaluation bar of a quotient", parsed("eval(1/x,1/2,2)")},
        {"summation", parsed("[sum from [i=1] to [n] of [i^2]]")},
        {"invalid", parsed("x+{1}")},
        {"mixed number", [] { return mixed(7, 2); }},
        {"negative mixed number", [] { return mixed(-7, 2); }},
        {"decimal", parsed("-2.5x")},
        {"imaginary", parsed("3-2i")},
        {"pi squared", parsed("(pi)^2")},
        {"box symbol", [] { return MExpression(MTerm(31, 2, 3L)); }},
        {"negatives in parentheses", [] { return withOption("-3+x*(-2)", 301); }},
        {"imaginary in parentheses", [] { return withOption("2i*3i", 401); }},
        {"juxtaposed factors", [] { return withOption("2x^3*(x+1)^2", 203); }},
        {"times sign", [] { return withOption("3*4", 202); }},
        {"subscripts", parsed("x_1+2x_[n+1]-a_n")},
        {"subscript and power", parsed("3x2^2+x_[n/2]^3")},
        {"text subscript", parsed("x_\"max\"y")},
        {"subscripted vector", parsed("vector(v_1)+vector(a_[k+1])")},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Rendered const r = render(c.make());
        EXPECT_EQ(r.drawn, r.measured);
        EXPECT_EQ(r.advance, r.measured.width());
        long freshAdvance = 0;
        EXPECT_EQ(drawFresh(c.make(), &freshAdvance), r.measured);
        EXPECT_EQ(freshAdvance, r.measured.width());
        if (r.ink.isEmpty() || r.ink.left() >= r.image.width())
            continue;
        // Antialiasing and square line caps take up to two pixels. Stretched
        // parentheses and brackets are drawn taller than the box they report
        // (their glyph is scaled past the content's line box), so their ink
        // may reach up to 45 twips below it.
        QStringList const texts = drawnTexts(c.make());
        bool const stretched = texts.contains(QStringLiteral("(")) || texts.contains(QStringLiteral("["));
        // The integral sign is stretched by its own ink box and so stays
        // inside like plain text.
        QRect const allowed = r.box.adjusted(-1, -2, 1, stretched ? 6 : 2);
        EXPECT_TRUE(allowed.contains(r.ink))
            << "ink (" << r.ink.left() << "," << r.ink.top() << ")-(" << r.ink.right() << ","
            << r.ink.bottom() << ") box (" << r.box.left() << "," << r.box.top() << ")-("
            << r.box.right() << "," << r.box.bottom() << ")";
    }
}

TEST(ExpressionLayout, MeasuringTwiceLaysOutOnceUntilReset)
{
    MExpression e("(x+1)/(x-1)");
    MTextSize const first = measureOn(e);
    ASSERT_TRUE(e.m_bSizeCached);
    // A planted size is returned by a measuring call: the layout ran once.
    MExpression planted(e);
    planted.m_CachedSize = MTextSize(1, 2, 0);
    EXPECT_EQ(measureOn(planted), MTextSize(1, 2, 0));
    planted.resetSizeData();
    EXPECT_EQ(measureOn(planted), first);
}

// The greatest-integer and combinatorics preferences choose the drawing.
TEST(ExpressionLayout, PreferenceStylesKeepThePassesInAgreement)
{
    auto const saveInt = g.m_prefs.m_greatIntStyle;
    auto const saveComb = g.m_prefs.m_combinatoricsStyle;
    for (auto style : {MGreatestIntStyle::SingleBracket, MGreatestIntStyle::HollowBracket,
                       MGreatestIntStyle::Floor}) {
        g.m_prefs.m_greatIntStyle = style;
        Rendered const r = render(MExpression("int(x/2)"));
        EXPECT_EQ(r.drawn, r.measured) << style;
        EXPECT_EQ(r.advance, r.measured.width()) << style;
        // The stretched brackets of the bracket styles reach below their
        // reported descent around tall content; the floor style does not.
        int const below = style == MGreatestIntStyle::Floor ? 2 : 10;
        EXPECT_TRUE(r.box.adjusted(-1, -2, 1, below).contains(r.ink))
            << style << " ink (" << r.ink.left() << "," << r.ink.top() << ")-(" << r.ink.right()
            << "," << r.ink.bottom() << ") box (" << r.box.left() << "," << r.box.top() << ")-("
            << r.box.right() << "," << r.box.bottom() << ")";
    }
    g.m_prefs.m_greatIntStyle = MGreatestIntStyle::Floor;
    EXPECT_EQ(countOp(MExpression("int(x)"), "drawPath"), 2);
    g.m_prefs.m_greatIntStyle = MGreatestIntStyle::HollowBracket;
    EXPECT_EQ(drawnTexts(MExpression("int(x)")).count(QStringLiteral("[")), 2);

    for (auto style : {MCombinatoricsStyle::Subscript, MCombinatoricsStyle::Function}) {
        g.m_prefs.m_combinatoricsStyle = style;
        Rendered const r = render(MExpression("comb(10,3)"));
        EXPECT_EQ(r.drawn, r.measured) << style;
        EXPECT_EQ(r.advance, r.measured.width()) << style;
    }
    EXPECT_TRUE(drawnTexts(MExpression("perm(5,2)")).contains(QStringLiteral("(")));
    g.m_prefs.m_greatIntStyle = saveInt;
    g.m_prefs.m_combinatoricsStyle = saveComb;
}

// The output-option words change what is drawn.
TEST(ExpressionLayout, OutputOptionsChangeTheDrawing)
{
    struct Case
    {
        char const* text;
        int option;
        QString present;
        QString absent;
    };
    Case const cases[] = {
        {"3*4", 0, kDot, kTimes},
        {"3*4", 202, kTimes, kDot},
        {"3*4", 203, QStringLiteral("("), kDot},
        {"x/y", 0, QString(), kDivide},
        {"x/y", 102, kDivide, QString()},
        {"3/4", 103, QString(), kDivide},
        {"(x+1)/4", 103, kDivide, QString()},
        {"-3+x", 0, QString(), QStringLiteral("(")},
        {"-3+x", 301, QStringLiteral("("), QString()},
        {"2i+1", 0, QString(), QStringLiteral("(")},
        {"2i+1", 401, QStringLiteral("("), QString()},
    };
    for (Case const& c : cases) {
        QStringList const texts = drawnTexts(withOption(c.text, c.option));
        QString const all = texts.join(QLatin1Char('|'));
        if (!c.present.isEmpty()) {
            EXPECT_TRUE(all.contains(c.present)) << c.text << " " << c.option << ": " << qPrintable(all);
        }
        if (!c.absent.isEmpty()) {
            EXPECT_FALSE(all.contains(c.absent)) << c.text << " " << c.option << ": " << qPrintable(all);
        }
    }
    // A fraction bar is a line; the division sign draws none.
    EXPECT_EQ(countOp(withOption("x/y", 0), "drawLine"), 1);
    EXPECT_EQ(countOp(withOption("x/y", 102), "drawLine"), 0);
    // The angle unit has no effect on layout.
    EXPECT_EQ(drawnTexts(withOption("sin(30)", 91)), drawnTexts(withOption("sin(30)", 90)));
}

TEST(ExpressionLayout, SumsWriteTheMinusAsTheOperator)
{
    // a + (-3x): the operator carries the sign, the term is drawn as 3x.
    QStringList const t = drawnTexts(MExpression("a-3x"));
    EXPECT_EQ(t.join(QString()).count(kMinus), 1) << qPrintable(t.join(QLatin1Char('|')));
    EXPECT_TRUE(t.contains(kMinus + QLatin1Char(' ')));
    EXPECT_TRUE(t.contains(QStringLiteral("3")));

    // Style 301: a leading -3 in parentheses, a later -3 only as operator.
    QStringList const lead = drawnTexts(withOption("-3+x", 301));
    EXPECT_EQ(lead.first(), QStringLiteral("("));
    QStringList const later = drawnTexts(withOption("x-3", 301));
    EXPECT_FALSE(later.contains(QStringLiteral("(")));

    // A leading negative numeric fraction is parenthesized under 301.
    MExpression half(MExpression(-1L) / MExpression(2L));
    MExpression sum(MExpression::TypeSum, new MExpression(half), new MExpression("x"));
    sum.setOutputOption(301, 0);
    EXPECT_EQ(drawnTexts(sum).first(), QStringLiteral("("));

    // A product after a minus operator passes the suppression to its first
    // factor: the minus is drawn once, as the operator.
    EXPECT_EQ(drawnTexts(MExpression("x-3*y")).join(QString()).count(kMinus), 1);
    EXPECT_EQ(drawnTexts(MExpression("x-3/4*y")).join(QString()).count(kMinus), 1);

    // One child: only that child; no child: nothing.
    MExpression single(MExpression::TypeSum, new MExpression("x"));
    MExpression x("x");
    EXPECT_EQ(measureOn(single), measureOn(x));
    MExpression empty(MExpression::TypeSum, nullptr);
    EXPECT_EQ(measureOn(empty), MTextSize());
}

TEST(ExpressionLayout, FractionsAndThePulledMinus)
{
    // -3/4 draws the minus before the bar, then 3 and 4 without signs.
    QStringList const t = drawnTexts(MExpression("-3/4"));
    EXPECT_EQ(t, QStringList({kMinus, QStringLiteral("3"), QStringLiteral("4")}));
    // -3/-4: each part keeps its sign; none is pulled out.
    MExpression both(MExpression(-3L) / MExpression(-4L));
    EXPECT_EQ(drawnTexts(both),
              QStringList({kMinus, QStringLiteral("3"), kMinus, QStringLiteral("4")}));
    // Under 301 numbers over and under a bar have no parentheses.
    both.setOutputOption(301, 0);
    EXPECT_FALSE(drawnTexts(both).contains(QStringLiteral("(")));
    // After a minus operator the numerator carries no sign at all.
    QStringList const inSum = drawnTexts(MExpression("x-3/4"));
    EXPECT_EQ(inSum.join(QString()).count(kMinus), 1);

    // The bar reaches 20 units beyond the wider part at 12 pt and scales.
    RecordingSink sink;
    DvPainter p(&sink, 2000, 2000);
    prepareOutputPD(&p, 0, 1.0);
    MExpression q("x/2");
    CPoint o(0, 0);
    MTextSize const s = q.PDOutput(&p, o, 0);
    ASSERT_EQ(sink.count("drawLine"), 1);
    long long const wider = std::max(MExpression("x").PDOutput(&p, o, 1).width(),
                                     MExpression("2").PDOutput(&p, o, 1).width());
    for (SinkCall const& c : sink.calls)
        if (c.op == QLatin1String("drawLine")) {
            EXPECT_DOUBLE_EQ(c.line.length(), double(wider + 40));
            EXPECT_EQ(s.width(), wider + 40);
        }
    QFont big(*setBaseFont());
    big.setPixelSize(480);
    MExpression q2("x/2");
    CPoint o2(0, 0);
    MTextSize const s2 = q2.PDOutput(&p, o2, &big, 0, 0, 0, 1, 0);
    CPoint o3(0, 0);
    long long const widerBig =
        std::max(MExpression("x").PDOutput(&p, o3, &big, 0, 0, 0, 1, 0).width(),
                 MExpression("2").PDOutput(&p, o3, &big, 0, 0, 0, 1, 0).width());
    EXPECT_EQ(s2.width(), widerBig + 80);
}

TEST(ExpressionLayout, ProductSignsAndParentheses)
{
    struct Case
    {
        char const* text;
        int option;
        char const* joined;   // texts joined by '|'
    };
    QString const dot = QStringLiteral(" ") + kDot + QStringLiteral(" ");
    Case const cases[] = {
        {"3*x", 0, "3|x"},                    // 3x juxtaposed
        {"x*y", 0, "x|D|y"},                  // separate letters get a sign
        {"3*(x+1)", 0, "3|(|x| |+ |1|)"},     // sum in parentheses, no sign
        {"3*x^2", 0, "3|x|2"},                // 3x^2 juxtaposed
        {"3*2^3", 0, "3|D|2|3"},              // a power of a number gets a sign
        {"sin(x)*cos(x)", 0, "sin|x|cos|x"},
        {"log(2,x)*x", 0, "log|2|x|D|x"},
        {"3*4", 203, "(|3|)|(|4|)"},
        {"1*x", 203, "x"},
        {"2*(x+1)^2", 203, "(|2|)|(|x| |+ |1|)|2"},
    };
    for (Case const& c : cases) {
        QString const got = drawnTexts(withOption(c.text, c.option)).join(QLatin1Char('|'));
        QString want = QString::fromUtf8(c.joined);
        want.replace(QStringLiteral("D"), dot);
        EXPECT_EQ(got, want) << c.text << " " << c.option;
    }
    // -1 * x: a bare minus then x; under 301 the -1 keeps its digit in
    // parentheses and is juxtaposed with x.
    MExpression minusX(MExpression::TypeProduct, new MExpression(-1L), new MExpression("x"));
    EXPECT_EQ(drawnTexts(minusX), QStringList({kMinus, QStringLiteral("x")}));
    minusX.setOutputOption(301, 0);
    EXPECT_EQ(drawnTexts(minusX),
              QStringList({QStringLiteral("("), kMinus, QStringLiteral("1"), QStringLiteral(")"),
                           QStringLiteral("x")}));
    // -1 * (3/4): minus, a gap of three quarters of a space, the fraction.
    MExpression minusQ(MExpression::TypeProduct, new MExpression(-1L),
                       new MExpression(MExpression(3L) / MExpression(4L)));
    MExpression q(MExpression(3L) / MExpression(4L));
    DvPainter p{DvPainter::MeasureTag{}};
    prepareOutputPD(&p, 0, 1.0);
    CPoint o(0, 0);
    long const minusWidth = appendToPD(&p, getSymbolFont(setBaseFont(), false), kMinus, o, 1).width();
    long const gap = (3 * getSpaceWidth(&p, *setBaseFont())) / 4;
    EXPECT_EQ(measureOn(minusQ).width(), minusWidth + gap + measureOn(q).width());
}

TEST(ExpressionLayout, PredicatesOfShape)
{
    MExpression const neg(MExpression::TypeProduct, new MExpression(-1L),
                          new MExpression(MExpression(3L) / MExpression(4L)));
    MExpression const pos(MExpression::TypeProduct, new MExpression(1L),
                          new MExpression(MExpression(3L) / MExpression(4L)));
    MExpression const two(MExpression::TypeProduct, new MExpression(2L),
                          new MExpression(MExpression(3L) / MExpression(4L)));
    EXPECT_TRUE(neg.isAnyFraction());
    EXPECT_TRUE(pos.isAnyFraction());
    EXPECT_FALSE(two.isAnyFraction());

    struct BaseCase
    {
        std::function<MExpression()> make;
        int parens;
    };
    BaseCase const bases[] = {
        {[] { return MExpression(-2L); }, 1},   {[] { return MExpression("2x"); }, 1},
        {[] { return MExpression("x^2"); }, 1}, {[] { return mixed(7, 2); }, 1},
        {[] { return MExpression("x"); }, 0},   {[] { return MExpression(2L); }, 0},
        {[] { return MExpression(1.5); }, 0},   {[] { return MExpression("i"); }, 0},
        {[] { return MExpression("abs(x)"); }, 0},
    };
    for (BaseCase const& b : bases) {
        MExpression const e = b.make();
        EXPECT_EQ(e.requiresParenWhenBaseOfExponent(), b.parens) << e.print().data();
    }

    MExpression twoSin("2sin(x)+sin(x)");
    MExpression fiveSin("5sin(x)");
    MExpression sinX("sin(x)");
    MExpression cosX("cos(x)");
    MExpression x("x");
    MExpression twoX("2x");
    EXPECT_EQ(haveInequalFunctions(&twoSin, &fiveSin), 0);
    EXPECT_EQ(haveInequalFunctions(&sinX, &cosX), 1);
    EXPECT_EQ(haveInequalFunctions(&x, &twoX), 0);
    EXPECT_EQ(haveInequalFunctions(&x, &sinX), 1);

    EXPECT_TRUE(areProbablyLikeExpressions(MExpression("3sin(x)"), MExpression("5sin(x)")));
    EXPECT_TRUE(areProbablyLikeExpressions(MExpression("2x*y"), MExpression("-7x*y")));
    EXPECT_FALSE(areProbablyLikeExpressions(MExpression("3sin(x)"), MExpression("3cos(x)")));
    EXPECT_FALSE(areProbablyLikeExpressions(MExpression("2x"), MExpression("2x^2")));
}

TEST(ExpressionLayout, IllegalExpressionAndInvalidLimit)
{
    EXPECT_EQ(drawnTexts(MExpression("x+{1}")), QStringList({QStringLiteral("Illegal Expression")}));
    MExpression lim(MExpression::TypeLimit, new MExpression("x"), new MExpression(2L));
    RecordingSink sink;
    {
        DvPainter p(&sink, 2000, 2000);
        prepareOutputPD(&p, 0, 1.0);
        CPoint o(0, 0);
        lim.PDOutput(&p, o, 0);
        // The pen is restored afterwards.
        EXPECT_EQ(p.pen().color(), QColor(0, 0, 0));
    }
    EXPECT_EQ(sink.texts(), QStringList({QStringLiteral("Invalid Limit")}));
    EXPECT_EQ(sink.textColors().value(0), QColor(255, 0, 0));
}

TEST(ExpressionLayout, FunctionNotations)
{
    // arcsin x is sin with a raised -1; sin^2 x raises the 2 on the name.
    EXPECT_EQ(drawnTexts(MExpression("asin(x)")),
              QStringList({QStringLiteral("sin"), kMinus, QStringLiteral("1"), QStringLiteral("x")}));
    EXPECT_EQ(drawnTexts(MExpression("sin(x)^2")),
              QStringList({QStringLiteral("sin"), QStringLiteral("2"), QStringLiteral("x")}));
    // The sine of a sum parenthesizes; of one term not.
    EXPECT_TRUE(drawnTexts(MExpression("sin(x+1)")).contains(QStringLiteral("(")));
    EXPECT_FALSE(drawnTexts(MExpression("sin(2x)")).contains(QStringLiteral("(")));
    // Logarithms hide base 10 and e, and parenthesize sums and products.
    EXPECT_EQ(drawnTexts(MExpression("log(10,x)")), QStringList({QStringLiteral("log"), QStringLiteral("x")}));
    EXPECT_EQ(drawnTexts(MExpression("ln(x)")), QStringList({QStringLiteral("ln"), QStringLiteral("x")}));
    EXPECT_TRUE(drawnTexts(MExpression("log(2,x+1)")).contains(QStringLiteral("(")));
    EXPECT_FALSE(drawnTexts(MExpression("log(2,x^2)")).contains(QStringLiteral("(")));
    // Square roots show no index.
    EXPECT_EQ(drawnTexts(MExpression("sqrt(x)")), QStringList({QStringLiteral("x")}));
    EXPECT_EQ(drawnTexts(MExpression("root(3,x)")), QStringList({QStringLiteral("3"), QStringLiteral("x")}));
    // Factorials parenthesize what a power would.
    EXPECT_FALSE(drawnTexts(MExpression("factorial(x)")).contains(QStringLiteral("(")));
    EXPECT_TRUE(drawnTexts(MExpression("factorial(x+1)")).contains(QStringLiteral("(")));
    // Limits: the direction mark follows the approached value.
    EXPECT_TRUE(drawnTexts(MExpression("lim(x,0,1/x,1)")).contains(QStringLiteral("+")));
    EXPECT_TRUE(drawnTexts(MExpression("lim(x,0,1/x,-1)")).contains(kMinus));
    EXPECT_EQ(drawnTexts(MExpression("lim(x,0,1/x)")).count(kMinus), 0);
    // Composition draws a ring, not a letter.
    EXPECT_EQ(countOp(MExpression("compose(f,g)"), "drawEllipse"), 1);
    // f'' is two apostrophes; the fourth derivative a raised (4).
    EXPECT_TRUE(drawnTexts(MExpression("lagrange(2,f)")).contains(QStringLiteral("''")));
    EXPECT_TRUE(drawnTexts(MExpression("lagrange(4,f)")).contains(QStringLiteral("4")));
    // d^2y/dx^2 as two single terms.
    EXPECT_EQ(drawnTexts(MExpression("leibniz(2,y,x)")),
              QStringList({QStringLiteral("d"), QStringLiteral("2"), QStringLiteral("y"),
                           QStringLiteral("d"), QStringLiteral("x"), QStringLiteral("2")}));
}

// Numbers and terms: the coefficient rules.
TEST(ExpressionLayout, NumbersAndTermsAsCoefficients)
{
    RecordingSink sink;
    DvPainter p(&sink, 2000, 2000);
    prepareOutputPD(&p, 0, 1.0);
    QFont* f = setBaseFont();
    auto const texts = [&](auto draw) {
        sink.calls.clear();
        CPoint o(0, 0);
        MTextSize const s = draw(o);
        QStringList out;
        for (SinkCall const& c : sink.calls)
            if (c.op == QLatin1String("drawTextPoint"))
                out << c.text;
        return std::make_pair(out, s);
    };
    MNumber const minusOne(-1L, 0);
    auto r = texts([&](CPoint& o) { return minusOne.PDOutput(&p, o, f, 0, 1, 0); });
    EXPECT_EQ(r.first.join(QString()), kMinus);
    MNumber const one(1L, 0);
    r = texts([&](CPoint& o) { return one.PDOutput(&p, o, f, 0, 1, 0); });
    EXPECT_EQ(r.second.width(), 0);
    MNumber const i(1L, 1);
    r = texts([&](CPoint& o) { return i.PDOutput(&p, o, f, 0, 0, 0); });
    EXPECT_EQ(r.first, QStringList({QStringLiteral("i")}));
    r = texts([&](CPoint& o) { return MNumber(-7L, 2L, 1, 0).PDOutput(&p, o, f, 0, 0, 0); });
    EXPECT_EQ(r.first, QStringList({kMinus, QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2")}));
    r = texts([&](CPoint& o) { return MNumber(-0.25, 0).PDOutput(&p, o, f, 1, 0, 0); });
    EXPECT_EQ(r.first, QStringList({QStringLiteral("0.25")}));

    // -x draws only the minus before x; 1 before a variable is not written.
    MTerm minusX("-x");
    r = texts([&](CPoint& o) { return minusX.PDOutput(&p, o, f, 0, 0, 0); });
    EXPECT_EQ(r.first, QStringList({kMinus, QStringLiteral("x")}));
    MTerm x("x");
    r = texts([&](CPoint& o) { return x.PDOutput(&p, o, f, 0, 0, 0); });
    EXPECT_EQ(r.first, QStringList({QStringLiteral("x")}));
    MTerm xy3(MNumber(2L, 0), 0, "xy");
    xy3.setPower('y', 3);
    r = texts([&](CPoint& o) { return xy3.PDOutput(&p, o, f, 0, 0, 0); });
    EXPECT_EQ(r.first, QStringList({QStringLiteral("2"), QStringLiteral("x"), QStringLiteral("y"),
                                    QStringLiteral("3")}));
}

TEST(ExpressionLayout, VariableListSpacingAndBox)
{
    DvPainter p{DvPainter::MeasureTag{}};
    prepareOutputPD(&p, 0, 1.0);
    QFont* f = setBaseFont();
    CPoint o(0, 0);
    // Measuring and drawing give one size; measuring leaves the point.
    MTerm xy(MNumber(1L, 0), 0, "xy");
    xy.setPower('y', 2);
    MTextSize const m = xy.getVarList().PDOutput(&p, o, f, 1);
    EXPECT_EQ(o, CPoint(0, 0));
    MTextSize const d = xy.getVarList().PDOutput(&p, o, f, 0);
    EXPECT_EQ(d, m);
    EXPECT_EQ(o.x, m.width());

    // Only the last letter, and a letter with an exponent, get their
    // trailing space; the first gets its leading space.
    QFont const V = getVariableFont(f);
    QFont S = getSymbolFont(f, false);
    QFont const P = getSuperscriptFont(&S);
    int const vs = getSpaceWidth(&p, V);
    int const g = getSpaceWidth(&p, P);
    auto const w = [&](QFont const& font, char const* t) {
        CPoint z(0, 0);
        return appendToPD(&p, font, QString::fromLatin1(t), z, 1).width();
    };
    MTerm const xyTerm(MNumber(1L, 0), 0, "xy");
    CPoint z(0, 0);
    EXPECT_EQ(xyTerm.getVarList().PDOutput(&p, z, f, 1).width(),
              getVariableLeadingSpace(vs, 'x') + w(V, "x") + w(V, "y")
                  + getVariableTrailingSpace(vs, 'y'));
    EXPECT_EQ(m.width(), getVariableLeadingSpace(vs, 'x') + w(V, "x") + w(V, "y")
                             + getVariableTrailingSpace(vs, 'y') + 2 * (g / 3) + w(P, "2"));

    // The box is drawn with twice the line in a bold base font.
    RecordingSink sink;
    DvPainter s(&sink, 2000, 2000);
    prepareOutputPD(&s, 0, 1.0);
    MTerm box(31, 1, 1L);
    QFont bold(*f);
    bold.setWeight(QFont::Bold);
    CPoint a(0, 0);
    box.getVarList().PDOutput(&s, a, f, 0);
    CPoint b(0, 0);
    box.getVarList().PDOutput(&s, b, &bold, 0);
    ASSERT_EQ(sink.count("drawRoundedRect"), 2);
    EXPECT_EQ(sink.calls[0].pen.width() * 2, sink.calls[1].pen.width());
}

TEST(ExpressionLayout, SubscriptsSitLowerAndSmaller)
{
    // x_1 + 2: the letter, its subscript, then the sum's sign and the 2; the
    // subscript in the subscript size, below the baseline of the letter, and
    // right after it.
    RecordingSink sink;
    DvPainter p(&sink, 4000, 4000);
    prepareOutputPD(&p, 0, 1.0);
    CPoint o(0, -2000);
    MExpression("x_1+2").PDOutput(&p, o, 0);
    struct Drawn
    {
        QString text;
        QPointF at;   // on the device, y down
        int pixelSize;
    };
    QVector<Drawn> drawn;
    for (SinkCall const& c : sink.calls) {
        if (c.op == QLatin1String("drawTextPoint"))
            drawn.append({c.text, c.transform.map(c.point), c.font.pixelSize()});
    }
    ASSERT_GE(drawn.size(), 4);
    Drawn const& letter = drawn[0];
    Drawn const& subscript = drawn[1];
    Drawn const& two = drawn.last();
    EXPECT_EQ(letter.text, QStringLiteral("x"));
    EXPECT_EQ(subscript.text, QStringLiteral("1"));
    EXPECT_EQ(two.text, QStringLiteral("2"));
    QFont* base = setBaseFont();
    EXPECT_EQ(subscript.pixelSize, getSubscriptTwipSize(base));
    EXPECT_LT(subscript.pixelSize, letter.pixelSize);
    EXPECT_EQ(letter.at.y(), two.at.y());
    EXPECT_GT(subscript.at.y(), letter.at.y());
    EXPECT_GT(subscript.at.x(), letter.at.x());
    EXPECT_LT(subscript.at.x(), drawn[2].at.x());

    // The subscript deepens the line and widens the term.
    MExpression x("x+2");
    MExpression x1("x_1+2");
    EXPECT_GT(measureOn(x1).descent(), measureOn(x).descent());
    EXPECT_GT(measureOn(x1).width(), measureOn(x).width());
}

TEST(ExpressionLayout, NumberWidthsAndDegreeMarks)
{
    EXPECT_EQ(MExpression("12.5x+0.05").digitsInLongestNumber(), 3);
    EXPECT_EQ(MExpression("12.5x+0.125").maxNumDecimalPlaces(), 3);
    EXPECT_EQ(MExpression("norm(1234)").digitsInLongestNumber(), 4);
    EXPECT_EQ(MExpression("[sum from [i=1] to [250] of [i^2]]").digitsInLongestNumber(), 3);

    MExpression e("30+x");
    EXPECT_TRUE(e.addDegreesToAllNumericTerms());
    EXPECT_TRUE(e.m_Children[0]->m_Term.hasVarUnsimplified(27));
    EXPECT_FALSE(e.m_Children[1]->m_Term.hasVarUnsimplified(27));
    MExpression const copy = MExpression("45").withDegreesOnAllNumericTerms();
    EXPECT_TRUE(copy.m_Term.hasVarUnsimplified(27));

    measureOn(e);
    EXPECT_TRUE(e.stripDegreesSymbolFromEverywhere());
    EXPECT_FALSE(e.m_bSizeCached);
    EXPECT_EQ(e.print(), MExpression("30+x").print());
    measureOn(e);
    EXPECT_FALSE(e.stripDegreesSymbolFromEverywhere());
    EXPECT_TRUE(e.m_bSizeCached);
}

// Typical expressions as PNG files for a look by eye (not compared).
TEST(ExpressionLayout, RendersTypicalExpressionsToPng)
{
    struct Case
    {
        char const* file;
        std::function<MExpression()> make;
    };
    Case const cases[] = {
        {"fraction-with-radical", [] { return MExpression("(3+sqrt(5))/(2x)"); }},
        {"power-of-sum", [] { return MExpression("(x+1)^3"); }},
        {"mixed-number", [] { return mixed(7, 2) + MExpression("x"); }},
        {"absolute-value", [] { return MExpression("abs(2x-5)+3"); }},
        {"quadratic-formula", [] { return MExpression("(-b+sqrt(b^2-4a*c))/(2a)"); }},
        {"greatest-integer", [] { return MExpression("int(x/2)+factorial(n+1)/perm(n,2)"); }},
        {"parenthesized-fraction", [] { return MExpression("3((x+1)/(x-1))^2+sin(x)^2"); }},
        {"notations", [] { return MExpression("lim(x,0,sin(x)/x,1)+leibniz(2,y,x)-log(2,x+1)"); }},
    };
    QString const dir = dvTestOutputDir(QStringLiteral("expression-layout"));
    for (Case const& c : cases) {
        MExpression e = c.make();
        QImage const img = e.asImage(300, 8);
        ASSERT_FALSE(img.isNull()) << c.file;
        QString const path = dir + QLatin1Char('/') + QLatin1String(c.file) + QStringLiteral(".png");
        EXPECT_TRUE(img.save(path)) << qPrintable(path);
    }
}

// Widths that follow from the placement rules of roots, logarithms and
// derivatives.
TEST(ExpressionLayout, RootLogAndDerivativeMetrics)
{
    DvPainter p{DvPainter::MeasureTag{}};
    prepareOutputPD(&p, 0, 1.0);
    QFont* f = setBaseFont();
    QFont sup = getSuperscriptFont(f);
    auto const width = [&](MExpression e, QFont* font) {
        CPoint o(0, 0);
        return e.PDOutput(&p, o, font, 0, 0, 0, 1, 0).width();
    };

    // An index that fits the notch adds nothing; a wide one pushes the sign
    // right by its excess over the notch.
    int const rw = getRadicalWidth(&p, f);
    CPoint p1, p2, p3, p4, p5;
    getRadicalMeasurements(500, rw, p1, p2, p3, p4, p5);
    long const root2 = width(MExpression("sqrt(x)"), f);
    EXPECT_EQ(width(MExpression("root(3,x)"), f), root2);
    long const ten = width(MExpression(10L), &sup);
    ASSERT_GT(ten, p5.x);
    EXPECT_EQ(width(MExpression("root(10,x)"), f), root2 + ten - p5.x);

    // A shown base adds one log spacing and its width before the argument.
    int const ls = getLogSpacing(&p, sup);
    EXPECT_EQ(width(MExpression("log(2,x)"), f) - width(MExpression("log(10,x)"), f),
              ls + width(MExpression(2L), &sup));

    // The Leibniz bar is 40 units longer than its parts at every size.
    for (int px : {240, 480}) {
        QFont font(*f);
        font.setPixelSize(px);
        MExpression d("leibniz(1,y,x)");
        RecordingSink sink;
        DvPainter s(&sink, 2000, 2000);
        prepareOutputPD(&s, 0, 1.0);
        CPoint o(0, 0);
        MTextSize const size = d.PDOutput(&s, o, &font, 0, 0, 0, 0, 0);
        ASSERT_EQ(sink.count("drawLine"), 1);
        for (SinkCall const& c : sink.calls)
            if (c.op == QLatin1String("drawLine")) {
                EXPECT_DOUBLE_EQ(c.line.length() + 8, double(size.width())) << px;
            }
    }
}

// Trees as deep as the parser admits lay out without running out of stack,
// and in a time that grows with their size (the size cache spares repeated
// measuring).
TEST(ExpressionLayout, DeeplyNestedNotationsLayOut)
{
    using Wrap = std::function<MExpression*(MExpression*)>;
    auto const third = [](int type, MExpression* a, MExpression* b, MExpression* c) {
        auto* n = new MExpression(type, a, b);
        n->m_Children.append(c);
        return n;
    };
    Wrap const wraps[] = {
        [](MExpression* e) { return new MExpression(MExpression::TypeAbs, e); },
        [](MExpression* e) { return new MExpression(MExpression::TypeRoot, new MExpression(2L), e); },
        [](MExpression* e) { return new MExpression(MExpression::TypeGreatestInt, e); },
        [&](MExpression* e) {
            return third(MExpression::TypeLimit, new MExpression("x"), new MExpression(0L), e);
        },
        [&](MExpression* e) {
            return third(MExpression::TypeLeibniz, new MExpression(2L), new MExpression("y"), e);
        },
    };
    int kind = 0;
    for (Wrap const& wrap : wraps) {
        MExpression* e = new MExpression("x");
        for (int i = 0; i < MExpression::kMaxNestingDepth - 1; ++i)
            e = wrap(e);
        std::unique_ptr<MExpression> owner(e);
        long advance = 0;
        MTextSize const drawn = drawFresh(*e, &advance);
        EXPECT_EQ(advance, drawn.width()) << kind;
        EXPECT_EQ(measureOn(*e), drawn) << kind;
        ++kind;
    }
}

// The program's own SVG writer measures with the bundled faces: a formula in
// the system families typesetting uses must come out laid out, not piled up
// at one point.
TEST(ExpressionLayout, FormulasReachTheVectorWriters)
{
    QByteArray const svg = MExpression("(x+1)^2/sqrt(3)").dvSvgBytes(4);
    QRegularExpression const width(QStringLiteral("<svg width=\"([0-9.]+)\""));
    QRegularExpressionMatch const m = width.match(QString::fromUtf8(svg));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_GT(m.captured(1).toDouble(), 30.0);
    QSet<QString> xs;
    QRegularExpression const text(QStringLiteral("<text[^>]* x=\"([0-9.]+)\""));
    for (auto it = text.globalMatch(QString::fromUtf8(svg)); it.hasNext();)
        xs.insert(it.next().captured(1));
    EXPECT_GE(xs.size(), 5) << svg.constData();
    EXPECT_TRUE(svg.contains(">(</text>"));
    EXPECT_TRUE(svg.contains(">)</text>"));
}
