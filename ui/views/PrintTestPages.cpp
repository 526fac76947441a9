#include "ui/views/PrintTestPages.h"

#include <QFont>
#include <QString>
#include <QtGlobal>

#include <cmath>
#include <memory>
#include <utility>

#include "app/MGlobalObject.h"
#include "geometry/elements/MElementStyle.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MPoint.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolyLine.h"
#include "geometry/elements/MSimplePolygon.h"
#include "geometry/graphs/MGraph.h"
#include "geometry/graphs/MGraphFeature.h"
#include "geometry/graphs/MInterval.h"
#include "geometry/graphs/MLineGraph.h"
#include "geometry/shapes/MShape.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/numbers/MNumber.h"
#include "math/numbers/MTerm.h"
#include "math/objects/MApproximation.h"
#include "math/objects/MCompoundInequality.h"
#include "math/objects/MEquation.h"
#include "math/objects/MInequality.h"
#include "math/objects/MOrderedNTuple.h"
#include "math/objects/MOrderedPair.h"
#include "math/objects/MSolutionSet.h"
#include "output/painting/DvPainter.h"
#include "output/painting/MPrintable.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/MFancyText.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/MTableHelper.h"
#include "output/typesetting/RasterTools.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"
#include "ui/views/PrintTestRowsSpiral.h"
#include "ui/views/PrintTestRowsVerticalList.h"
#include "ui/views/PrintTestRowsSolids.h"
#include "ui/views/PrintTestRowsGeoGraph.h"
#include "ui/views/PrintTestRowsPolygons.h"

namespace {

constexpr int kPageTop = -720;
constexpr int kTitleStep = 900;
constexpr int kObjectX = 3500;
constexpr int kCaptionX = 360;
constexpr int kRowGap = 360;
constexpr int kTextRowStep = 700;
constexpr unsigned kOutlineColor = 0xff9696ffu;
constexpr int kSimplifyMode = 605;

QString caption(MTextSize const& size)
{
    return QString::asprintf("W:%4i  H:%3i  D:%3i", int(size.width()), int(size.height()), int(size.descent()));
}

// Draws the page title and leaves the cursor at the first row.
CPoint startPage(DvPainter* painter, char const* name)
{
    CPoint cursor(0, kPageTop);
    QString const title = QStringLiteral("Qt %1 (%2) - ").arg(QStringLiteral(QT_VERSION_STR), g.m_programInfo.platform())
                          + QString::fromLatin1(name);
    CPoint at = cursor;
    appendToPD(painter, *setBaseFont(), title, at, 0);
    cursor.x = 0;
    cursor.y -= kTitleStep;
    return cursor;
}

void expressionRows(DvPainter* painter, CPoint& cursor, std::initializer_list<char const*> texts, bool simplify = true)
{
    for (char const* text : texts) {
        MExpression e(text);
        if (simplify)
            e.simplifyExpression(kSimplifyMode, nullptr, 0);
        printWithSize(painter, e, cursor);
    }
}

} // namespace

void printWithSize(DvPainter* painter, MPrintable& object, CPoint& cursor)
{
    CPoint const saved = cursor;
    CPoint measureAt = cursor;
    MTextSize const size = object.PDOutput(painter, measureAt, 1);
    CPoint at(kObjectX, saved.y - int(size.ascent()));
    drawBoundingBox(*painter, at, size, kOutlineColor);
    CPoint drawAt = at;
    object.PDOutput(painter, drawAt, 0);
    CPoint captionAt(kCaptionX, saved.y - int(size.ascent()));
    appendToPD(painter, *setBaseFont(), caption(size), captionAt, 0);
    cursor = CPoint(saved.x, saved.y - int(size.height()) - kRowGap);
}

void printText(DvPainter* painter, QFont& font, QString text, CPoint& cursor)
{
    CPoint const saved = cursor;
    CPoint at(kObjectX, saved.y);
    CPoint measureAt = at;
    MTextSize const size = appendToPD(painter, font, text, measureAt, 1);
    drawBoundingBox(*painter, at, size, kOutlineColor);
    CPoint drawAt = at;
    appendToPD(painter, font, text, drawAt, 0);
    CPoint captionAt(kCaptionX, saved.y);
    appendToPD(painter, *setBaseFont(), caption(size), captionAt, 0);
    cursor = CPoint(saved.x, saved.y - kTextRowStep);
}

void printTextSymbolFont(DvPainter* painter, QString text, CPoint& cursor)
{
    QFont font = getSymbolFont(setBaseFont(), false);
    printText(painter, font, text, cursor);
}

void printTextVarFont(DvPainter* painter, CString text, CPoint& cursor)
{
    QFont font = getVariableFont(setBaseFont());
    printText(painter, font, QString(text), cursor);
}

void printTextBaseFont(DvPainter* painter, CString text, CPoint& cursor)
{
    QFont font = *setBaseFont();
    printText(painter, font, QString(text), cursor);
}

void printExpression(DvPainter* painter, MExpression& expression, CPoint& cursor)
{
    expression.simplifyExpression(kSimplifyMode, nullptr, 0);
    printWithSize(painter, expression, cursor);
}

void printEquation(DvPainter* painter, MEquation& equation, CPoint& cursor)
{
    equation.simplify(kSimplifyMode, nullptr);
    printWithSize(painter, equation, cursor);
}

void printInequality(DvPainter* painter, MInequality& inequality, CPoint& cursor)
{
    inequality.simplify(kSimplifyMode, nullptr);
    printWithSize(painter, inequality, cursor);
}

void baseFontPrintTest(DvPainter* painter)
{
    CPoint cursor = startPage(painter, "Base Font (Times New Roman) Print Test");
    for (char const* text : {"abcdefg", "hijklmn", "opqrstu", "vwxyz", "ABCQWXYZ", "0123456789", "(", ")", " "})
        printTextBaseFont(painter, CString(text), cursor);
}

void symbolFontPrintTest(DvPainter* painter)
{
    CPoint cursor = startPage(painter, "Symbol Font Print Test");
    for (char const* text : {"0123456789", "-5", "80 = 6 + 75 - 1.8"})
        printTextSymbolFont(painter, QString::fromLatin1(text), cursor);
    printTextSymbolFont(painter, getChar(52), cursor);
    printTextSymbolFont(painter, getChar(80), cursor);
    QStringList relations;
    for (int code : {15, 3, 13, 4, 14})
        relations << getChar(code);
    printTextSymbolFont(painter, relations.join(' '), cursor);
    printTextSymbolFont(painter, getChar(78) + getChar(49), cursor);
    printTextSymbolFont(painter, getChar(74) + getChar(75), cursor);
    printTextSymbolFont(painter, getChar(79), cursor);
}

void varFontPrintTest(DvPainter* painter)
{
    CPoint cursor = startPage(painter, "Variable Font Print Test");
    for (char const* text : {"f", "x", "y", "a", "xyz", "fix"})
        printTextVarFont(painter, CString(text), cursor);
}

void numberPrintTest(DvPainter* painter)
{
    CPoint cursor = startPage(painter, "MNumber Print Test");
    MNumber numbers[] = {MNumber(21, 0), MNumber(-170, 0), MNumber(3.1415926, 1), MNumber(1, 1), MNumber(0, 1)};
    for (MNumber& n : numbers)
        printWithSize(painter, n, cursor);
}

void termPrintTest(DvPainter* painter)
{
    CPoint cursor = startPage(painter, "MTerm Print Test");
    for (char const* text : {"-5x", "f", "infinity"}) {
        MTerm t(text);
        printWithSize(painter, t, cursor);
    }
    for (char const* text : {"fxxy", "MMFWWWWWZl"}) {
        MTerm t(text);
        t.simplify(604);
        printWithSize(painter, t, cursor);
    }
    MTerm symbols[] = {MTerm(7, 100, -20), MTerm(1, 1, 1)};
    for (MTerm& t : symbols)
        printWithSize(painter, t, cursor);
    for (char const* text : {"ffjjppyyggxxMMNNddllFFHHIIJJKKSSTTUUVVWWXXYYZZZ", "-5i", "1x",
                             "1234567890ixxWWQQZZZZZZZZZZZZ"}) {
        MTerm t(text);
        t.simplify(604);
        printWithSize(painter, t, cursor);
    }
}

void expressionPrintTestBasic(DvPainter* painter)
{
    CPoint cursor = startPage(painter, "Basic MExpression Print Test");
    MExpression five(500);
    printWithSize(painter, five, cursor);
    expressionRows(painter, cursor, {"5xyyz", "2x+1", "8x-4"});
    for (int option : {0, 202, 203}) {
        MExpression product("2xy * -9xx");
        if (option)
            product.setOutputOption(option, 0);
        printExpression(painter, product, cursor);
    }
    expressionRows(painter, cursor, {"(2x+1)/500"});
    MExpression half("(x+1)/2");
    half.setOutputOption(102, 0);
    printExpression(painter, half, cursor);
    expressionRows(painter, cursor,
                   {"x^n + y^(n-1)", "(x+1)^2zz", "(x+1)(x-1)", "((x+1)(x-1))^2", "(((((x+1)^n)^n)^n)^n)^n",
                    "((x+1)/2)^n", "((x+1)/(2/x))^n"});
}

void expressionPrintTestFunctions1(DvPainter* painter)
{
    CPoint cursor = startPage(painter, "Functions 1 MExpression Print Test");
    expressionRows(painter, cursor,
                   {"sqrt(10a)", "sqrt(aa + bb/2)", "sqrt(sqrt(100 - zz))", "7 + sqrt(6 - n/2)", "root(n, 10a)",
                    "root(n, aa + bb/2)", "root(a, root(b, 100 - zz))", "7 + root(6 - n/2, 10a)", "abs(10a)",
                    "abs(aa + bb/2)", "abs(abs(100 - zz))", "7 + abs(6 - n/2)", "log(10, 55ixy)", "log(e, 5000)",
                    "log(a, log(b, 100 - zz))", "7 + log(6 - n/2, 10a)"});
}

void expressionPrintTestFunctions2(DvPainter* painter)
{
    CPoint cursor = startPage(painter, "Functions 2 MExpression Print Test");
    expressionRows(painter, cursor,
                   {"sin(x)", "cos(theta)", "tan(pi)", "sec(x/2)", "csc(180 - x)", "cot(y)", "asin(x)", "acos(theta)",
                    "atan(pi)", "asec(x/2)", "acsc(180 - x)", "acot(y)"});
}

void expressionPrintTestFunctions3(DvPainter* painter)
{
    CPoint cursor = startPage(painter, "Functions 3 MExpression Print Test");
    expressionRows(painter, cursor, {"int(4h-r)", "int(4h-r)", "int(int(4h-r))"});
    expressionRows(painter, cursor,
                   {"lim(x, 10, xx/(x-10))", "compose(f, g)", "leibniz(1, 6xx - 9x, x)", "leibniz(2, e^W, W)",
                    "leibniz(n, 2^(2m + 1), m)", "leibniz(1, y, x)", "leibniz(3, y, x)"});
}

void expressionPrintTestSubscripts(DvPainter* painter)
{
    CPoint cursor = startPage(painter, "Subscripts Print Test");
    expressionRows(painter, cursor,
                   {"x1 + x2 + x3 + x4", "a_a - b_b - f_W/(Z2 - Z1)", "(1 + x_[n/2] + y_[n/(n/2)])/(x^(n+1))",
                    "log((pi_[(2x+1)/(x1-1)])^(x/2+50), omega_9)"},
                   false);
}

void expressionPrintTestMatrices(DvPainter* painter)
{
    CPoint cursor = startPage(painter, "Matrices Print Test");
    expressionRows(painter, cursor,
                   {"[[1, 2], [3, 4]]", "[[1, 2, 3, 4]]", "[[1], [2], [3], [4]]", "c+[[w, x], [y, z]]",
                    "c+[[w, x, y, z]]", "c+[[w], [x], [y], [z]]", "[[1, x/2, -3], [sqrt(2), 0, y], [4, 5z, 6]]",
                    "([[-7, 2], [0, 3]] * [[x, 9, 4g, p-1], [0, 1, 2/3, 1]])/2", "det([[80, -4], [1, 500]])"});
}

void expressionPrintTestSums(DvPainter* painter)
{
    CPoint cursor = startPage(painter, "Summations Print Test");
    expressionRows(painter, cursor,
                   {"[sum from [x = 1] to [100] of [xx]]", "[sum from [x = -10] to [-1] of [xx]]",
                    "[sum from [x = 2n] to [n+50] of [x]]", "[sum from [x = 1/2] to [50] of [x]]",
                    "[sum from [x = 1] to [100] of [1/x]]",
                    "[sum from [x = 1] to [50] of [[sum from [y = 1] to [x] of [xy]]]]",
                    "[sum from [x = 1] to [100] of [xx]]^2", "1+[sum from [x = 1] to [100] of [xx]]",
                    "[sum from [x = 1] to [100] of [xx]]/2", "2/(1+[sum from [x = 1] to [100] of [xx]]^2)"});
}

void expressionPrintTestIntegrals(DvPainter* painter)
{
    CPoint cursor = startPage(painter, "Integrals Print Test");
    expressionRows(painter, cursor,
                   {"integral(2x+1)", "integral(2xy+1, y)", "integral(1/x)", "integral((x+1)/(x-1), x)",
                    "integral(ln(z), -5, 5)", "integral(log(3, e^x), x, -PI, PI)",
                    "integral(2sin(theta)-theta/2, 0, 2*PI)", "integral(integral(1/xx))", "integral(x/2, 1/2, 3/4)",
                    "integral(sqrt(x), x, 0, 4)", "integral(2/root(3, x)) / 20"});
}

void expressionPrintTestEvaluations(DvPainter* painter)
{
    CPoint cursor = startPage(painter, "Evaluations Print Test");
    expressionRows(painter, cursor,
                   {"eval(f, a)", "eval(f, a, a)", "eval(compose(f, g), a)", "eval(f + g, a)", "eval(f/g, a)",
                    "eval(2aa-25, a, a)", "eval(f, x/2)", "eval(compose(f, g), xx)", "eval(f/g, xx/2)",
                    "eval(2x-xx, -50, 50)"});
}

void equationsPrintTest(DvPainter* painter)
{
    CPoint cursor = startPage(painter, "Equations Print Test");
    for (char const* text : {"5x = -20", "1-5/x = (1/(2x-5))^n", "x = (-b + sqrt(bb-4abc))/2a", "e^(pi*i) = -1",
                             "e = lim(n, INFINITY, (1+1/n)^n)", "leibniz(1, e^x, x) = e^x", "cc = aa + bb -2ab*cos(C)",
                             "a/sin(A) = b/sin(B)", "[sum from [x = 1] to [n] of [x]] = n(n+1)/2",
                             "[sum from [x = 1] to [n] of [xx]] = n(n+1)(2n+1)/6",
                             "e^x = 1 + x + xx/2 + xxx/6 + raisedellipsis"}) {
        MEquation e(text);
        printEquation(painter, e, cursor);
    }
}

void inequalityPrintTest(DvPainter* painter)
{
    CPoint cursor = startPage(painter, "Inequalities Print Test");
    for (char const* text : {"n > 0", "a >= 0", "m < 10", "b <= 10", "x <> x + 1", "x/2 < (1/2)/3"}) {
        MInequality e(text);
        printInequality(painter, e, cursor);
    }
}

void fancyTextPrintTest(DvPainter* painter)
{
    CPoint cursor = startPage(painter, "Fancy Text Print Test");
    using S = MFancyText::Style;
    struct Row
    {
        char const* text;
        unsigned style;
        int size;
        char const* face;
        unsigned color;
    } const rows[] = {
        {"Times New Roman, 12pt, black", 0, 12, "Times New Roman", 0},
        {"Times New Roman, 12pt, black, bold-italic", S::Bold | S::Italic, 12, "Times New Roman", 0},
        {"Times New Roman, 14pt, red", 0, 14, "Times New Roman", 0x0000FF},
        {"Arial, 12pt, blue, bold", S::Bold, 12, "Arial", 0xFF0000},
        {"Arial, 16pt, green, italic-underline", S::Italic | S::Underline, 16, "Arial", 0x00FF00},
        {"Symbol, 6pt, black, bold-italic-underline", S::Bold | S::Italic | S::Underline, 6, "Symbol", 0},
        {"Times New Roman, 10pt, black, overline", S::Overline, 10, "Times New Roman", 0},
        {"Times New Roman, 24pt, black, overline", S::Overline, 24, "Times New Roman", 0},
        {"AB", S::Overline, 12, "Times New Roman", 0},
        {"PQ", S::Overline, 12, "Times New Roman", 0},
        {"Aj", S::Overline, 12, "Times New Roman", 0},
    };
    for (Row const& r : rows) {
        MFancyText text(CString(r.text), r.style, r.size, CString(r.face), r.color);
        printWithSize(painter, text, cursor);
    }
}

void simpleMathObjectsPrintTest(DvPainter* painter)
{
    CPoint cursor = startPage(painter, "Simple MMathObjects Print Test");
    MSolutionSet first;
    first.addSolution(MExpression(1));
    first.addSolution(MExpression(2));
    printWithSize(painter, first, cursor);
    MSolutionSet second;
    for (char const* v : {"-3/4", "pi", "sqrt(2)/2"})
        second.addSolution(MExpression(v));
    printWithSize(painter, second, cursor);
    for (char const* text : {"y ~= 6.2", "(x+1)/2 ~= x/2 + 1"}) {
        MApproximation a(text);
        printWithSize(painter, a, cursor);
    }
    MOrderedPair pair(MExpression(8), MExpression(-10));
    printWithSize(painter, pair, cursor);
    MOrderedPair fractions(MExpression("1/2"), MExpression("1/(2/3)"));
    printWithSize(painter, fractions, cursor);
    MOrderedNTuple triple(MExpression("2x"), MExpression("3y"), MExpression("4z"));
    printWithSize(painter, triple, cursor);
    MOrderedNTuple triple2(MExpression("1/2"), MExpression("(1/2)/3"), MExpression("4/(5/6)+1"));
    printWithSize(painter, triple2, cursor);
    MFancyText brown(CString("We're the Millers (color = brown)"), 0, 14, CString("Times New Roman"), 0x13458B);
    printWithSize(painter, brown, cursor);
    MMathObject plain("This is a CString");
    printWithSize(painter, plain, cursor);
}

void graphPrintTest(DvPainter* painter)
{
    CPoint cursor = startPage(painter, "MGraph Print Test");
    constexpr int kPen = 18;
    constexpr int kSolid = 10;
    constexpr int kEqual = 90;
    MGraph first(-10, 10, -10, 10, 2, 2);
    first.addFeature(MGraphFunction(MExpression("xx/2 - 3"), 0x0000FF, kPen, kSolid, kEqual));
    first.addFeature(MGraphFunction(MExpression("root(3, x^2-5x+5)"), 0xFF0000, kPen, kSolid, kEqual));
    first.addFeature(MVerticalLine(-6, 0x00AA00, kPen, kSolid, kEqual));
    printWithSize(painter, first, cursor);
    MGraph second(0, 10, 0, 6, 1.5, 1.5);
    second.addFeature(MGraphFunction(MExpression("2sin(65x) + 2"), 0x0000FF, kPen, kSolid, kEqual));
    second.addFeature(MGraphFunction(MExpression("cos(160x) + 3"), 0x0505F0, kPen, kSolid, kEqual));
    printWithSize(painter, second, cursor);
    MGraph third(-10, 10, -10, 0, 3, 5);
    third.addFeature(MGraphFunction(MExpression("e^x - 7"), 0x00FF00, kPen, kSolid, kEqual));
    third.addFeature(MGraphFunction(MExpression("-x/2 - 3"), 0, kPen, kSolid, kEqual));
    third.addFeature(MGraphPoint(MOrderedPair(MExpression(7), MExpression(-8)), 0x969696, kPen, kSolid));
    printWithSize(painter, third, cursor);
}

void lineGraphPrintTest(DvPainter* painter)
{
    CPoint cursor = startPage(painter, "Line Graph Print Test");
    struct Row
    {
        int minimum, maximum;
        double length;
        bool hasInterval;
        double low, high;
    } const rows[] = {
        {0, 10, 4, true, 1, 6},
        {-10, 10, 5, true, -9999999.9, 6},
        {-10, 0, 3, true, -8.5, 9999999.9},
        {-10, 0, 3, false, 0, 0},
        {-5, 5, 3, true, -9999999.9, 9999999.9},
    };
    for (Row const& r : rows) {
        MLineGraph line(r.minimum, r.maximum, r.length);
        if (r.hasInterval)
            line.addInterval(MInterval(1, r.low, r.high, 0));
        printWithSize(painter, line, cursor);
    }
    MCompoundInequality chain(MExpression(10), 60, MExpression("x"), 40, MExpression("sqrt(400)"));
    MCompoundInequality both(MInequality("2x > x - 1"), 55, MInequality("xx > x/4"));
    MCompoundInequality either(MInequality("2y < 10"), 56, MInequality("-y < 5"));
    for (MCompoundInequality* c : {&chain, &both, &either})
        printWithSize(painter, *c, cursor);
}

void shapePrintTest(DvPainter* painter)
{
    CPoint cursor = startPage(painter, "Shape Print Test");
    printTriangleRow(painter, cursor);
    printSpiralRow(painter, cursor);
    printShapeRowCoordinateGraph(painter, cursor);
    printConeRow(painter, cursor);
}

void shape2PrintTest(DvPainter* painter)
{
    CPoint cursor = startPage(painter, "Shape 2 Print Test");

    // Pac-Man: an open arc closed through its centre, an eye and a name.
    MShape pacMan;
    MSimpleArc mouth(MPoint(0, 0), 1440, 30, -30, CString(), 0);
    pacMan.addElement(mouth);
    MPoint const start = MPoint(0, 0) + MVector(30.0) * 1440;
    MPoint const end = MPoint(0, 0) + MVector(-30.0) * 1440;
    pacMan.addElement(MSimpleLineSegment(MPoint(0, 0), start, CString()));
    pacMan.addElement(MSimpleLineSegment(MPoint(0, 0), end, CString()));
    MPointElement eye(250, 900, CString());
    eye.style().scaleThickness(2);
    pacMan.addElement(eye);
    pacMan.addElement(MLabel("Pac-Man", MPoint(1440, 0), 65, CString()));
    pacMan.scale(0.8);
    pacMan.translateToQuadrant(4);
    printWithSize(painter, pacMan, cursor);
    printPentagonRow(painter, cursor);
    printHexagonsRow(painter, cursor);

    // A square spiral: ten copies of one square, each turned 10 degrees
    // further and shrunk by a tenth.
    MSimplePolygon square(4, 1200, 0, CString());
    square.translate(-600, -600);
    square.scale(0.9);
    MShape spiral;
    for (int k = 1; k <= 10; ++k) {
        square.rotate(MPoint(0, 0), -10);
        spiral.addElement(new MSimplePolygon(square));
        if (k < 10)
            square.scale(0.9);
    }
    spiral.translateToQuadrant(4);
    printWithSize(painter, spiral, cursor);

    printPrismAndNetRow(painter, cursor);

    // A double helix: two sampled curves joined by coloured rungs, handed
    // over to the shape in pieces.
    MShape helix;
    MSimplePolyLine first;
    MSimplePolyLine second;
    first.style().setThickness(70);
    first.style().setColor(0x0505F0, 255);
    first.style().setStyle(0x2100);
    second.style().setThickness(75);
    second.style().setColor(0xAA0000, 255);
    second.style().setStyle(0x2100);
    auto near = [](double t, double step) {
        double const k = std::round(t / step);
        return std::abs(t - k * step) < 0.01;
    };
    unsigned rungColour = 0x2AB5FD;
    bool firstFirst = true;
    for (int i = 0;; ++i) {
        double const t = i * 0.1;
        if (t >= 24.9)
            break;
        MPoint const a(310 * t, 300 * std::sin(t - 0.75));
        MPoint const b(310 * t, 300 * std::cos(t));
        first.addPoint(a);
        second.addPoint(b);
        if (near(t, 0.5)) {
            auto* rung = new MSimpleLineSegment(a, b, CString());
            rung->style().setStyle(0x200);
            rung->style().setThickness(20);
            rung->style().setColor(int(rungColour & 0xFFFFFF), 255);
            rungColour += 0x223355;
            helix.addElement(rung);
        }
        if (t > 0.01 && near(t, 3.1)) {
            MSimplePolyLine* pieces[] = {new MSimplePolyLine(first), new MSimplePolyLine(second)};
            if (!firstFirst)
                std::swap(pieces[0], pieces[1]);
            firstFirst = !firstFirst;
            helix.addElement(pieces[0]);
            helix.addElement(pieces[1]);
            first.removeAll();
            second.removeAll();
        }
    }
    helix.translateToQuadrant(4);
    printWithSize(painter, helix, cursor);

    // A score table: numbered columns and a total, two named rows, heavy
    // rules under the header and around the scores.
    MTableHelper table;
    table.setSize(3, 12);
    auto cellText = [](char const* text, unsigned style) {
        return MFancyText(CString(text), style, 10, CString("Times New Roman"), 0);
    };
    auto widthOf = [painter](MFancyText& text) {
        CPoint at(0, 0);
        return int(text.PDOutput(painter, at, 1).width());
    };
    for (int column = 1; column <= 11; ++column) {
        QByteArray const label = column <= 10 ? QByteArray::number(column) : QByteArray("Total");
        MFancyText text = cellText(label.constData(), 0);
        int const room = column <= 10 ? 680 : 750;
        MTableEntry* entry = table.setEntry(0, column, MMathList(MMathObject(text)));
        entry->m_padding.left = (room - widthOf(text)) / 2;
    }
    char const* const names[] = {"Zorp", "Plix"};
    for (int row = 1; row <= 2; ++row) {
        MTableEntry* entry =
            table.setEntry(row, 0, MMathList(MMathObject(cellText(names[row - 1], MFancyText::Bold))));
        entry->m_padding.top = 200;
        entry->m_padding.bottom = 200;
        if (row == 1)
            entry->m_padding.right = 150;
        entry->m_bgColor = 0xF5FFFF;
    }
    table.getRow(0).setBgColor(0xFFF5F5);
    table.drawBordersAll(MElementStyle(0, 5, 0));
    MElementStyle const heavy(0, 20, 0);
    table.drawBorderHorz(0, 1, 12, heavy);
    table.drawBorderVert(1, 0, 3, heavy);
    table.drawBorderVert(11, 0, 3, heavy);
    if (std::unique_ptr<MShape> shape{table.asShape()}) {
        shape->translateToQuadrant(4);
        printWithSize(painter, *shape, cursor);
    }
}

void verticalListPrintTest(DvPainter* painter)
{
    CPoint cursor = startPage(painter, "Vertical List Print Test");
    for (int surround = 0; surround <= 6; ++surround)
        printSurroundListRow(painter, cursor, surround);
    printMixedListRow(painter, cursor);
}

void geoGraphPrintTest(DvPainter* painter)
{
    CPoint cursor = startPage(painter, "Geo Graphs Print Test");
    printGeoGraphFigure1(painter, cursor);
    printGeoGraphFigure2(painter, cursor);
    printGeoGraphFigure3(painter, cursor);
}

namespace {

using PageFunction = void (*)(DvPainter*);

// Items 1 to 24 of the viewer's list.
constexpr PageFunction kPages[] = {
    baseFontPrintTest, symbolFontPrintTest, varFontPrintTest, numberPrintTest, termPrintTest,
    expressionPrintTestBasic, expressionPrintTestFunctions1, expressionPrintTestFunctions2,
    expressionPrintTestFunctions3, expressionPrintTestSubscripts, expressionPrintTestMatrices,
    expressionPrintTestSums, expressionPrintTestIntegrals, expressionPrintTestEvaluations, equationsPrintTest,
    inequalityPrintTest, fancyTextPrintTest, simpleMathObjectsPrintTest, graphPrintTest, lineGraphPrintTest,
    shapePrintTest, shape2PrintTest, verticalListPrintTest, geoGraphPrintTest,
};
constexpr int kAllTests = 26;
constexpr int kStyleStrategySampler = 27;

void styleStrategySampler(DvPainter* painter)
{
    QFont* base = setBaseFont();
    QFont::StyleStrategy const saved = base->styleStrategy();
    constexpr QFont::StyleStrategy strategies[] = {
        QFont::PreferDefault, QFont::PreferBitmap, QFont::PreferDevice, QFont::PreferOutline,
        QFont::ForceOutline, QFont::NoAntialias, QFont::NoSubpixelAntialias, QFont::PreferAntialias,
        QFont::NoFontMerging, QFont::PreferNoShaping, QFont::PreferMatch, QFont::PreferQuality,
    };
    bool first = true;
    for (QFont::StyleStrategy strategy : strategies) {
        if (!first)
            painter->newPage();
        first = false;
        base->setStyleStrategy(strategy);
        expressionPrintTestBasic(painter);
        CPoint at(6000, kPageTop);
        appendToPD(painter, *base, QStringLiteral("Font Style Strategy: ") + styleStrategyToString(strategy), at, 0);
    }
    // Later drawing on this thread must not inherit the last sample.
    base->setStyleStrategy(saved);
}

} // namespace

void printTestItem(DvPainter* painter, int index)
{
    constexpr int pageCount = int(std::size(kPages));
    if (index < 1 || index > kStyleStrategySampler || index == pageCount + 1)
        return;
    prepareOutputPD(painter, 0, 1.0);
    if (index <= pageCount) {
        kPages[index - 1](painter);
    } else if (index == kAllTests) {
        for (int i = 0; i < pageCount; ++i) {
            if (i > 0)
                painter->newPage();
            kPages[i](painter);
        }
    } else {
        styleStrategySampler(painter);
    }
}
