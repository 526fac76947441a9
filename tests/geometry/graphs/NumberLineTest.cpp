// Intervals and the number line: interval arithmetic, solution sets of
// inequalities, spoken descriptions, painting, shapes and archive records.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <climits>
#include <cmath>
#include <limits>

#include "common/ExternalTools.h"
#include "common/GraphTestSupport.h"
#include "common/RecordingSink.h"
#include "foundation/CRect.h"
#include "foundation/MException.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/graphs/MInterval.h"
#include "geometry/graphs/MLineGraph.h"
#include "geometry/shapes/MLineSegment.h"
#include "math/objects/MInequality.h"

namespace {

constexpr double kInf = MInterval::kInfinity;

std::string sentence(std::initializer_list<MInterval> intervals)
{
    MLineGraph line;
    for (MInterval const& i : intervals)
        line.addInterval(i);
    return dvIntervalsSentence(line.intervals()).data();
}

struct RecordedLine
{
    RecordingSink sink;
    DvPainter painter{&sink, 1000, 1000};
    MTextSize size;

    explicit RecordedLine(MLineGraph& line, CPoint at = CPoint(0, 0))
    {
        prepareOutputPD(&painter, 0, 1.0);
        size = line.PDOutputGraph(&painter, at, 0);
    }
    QList<SinkCall> calls(char const* op, int penWidth = -1) const
    {
        QList<SinkCall> found;
        for (SinkCall const& c : sink.calls) {
            QPen const& pen = c.op == QLatin1String("strokePath") ? c.argPen : c.pen;
            if (c.op == QLatin1String(op) && (penWidth < 0 || pen.width() == penWidth))
                found.append(c);
        }
        return found;
    }
};

} // namespace

TEST(Interval, ConstructionAndEquality)
{
    MInterval const reversed(1, 5, 2, 1);
    EXPECT_EQ(reversed, MInterval());
    EXPECT_EQ(reversed.getLow(), 20.0);
    EXPECT_EQ(reversed.getLowClosed(), 0);
    EXPECT_EQ(MInterval(1, std::nan(""), 2, 1), MInterval());

    MInterval i(1, -2, 3, 0);
    EXPECT_EQ(i.setInterval(1, 4, 3, 1), 0);
    EXPECT_EQ(i, MInterval(1, -2, 3, 0));
    EXPECT_EQ(MInterval(5, -2, 3, 0), i); // flags agree as truth values
    EXPECT_NE(MInterval(0, -2, 3, 0), i);

    EXPECT_TRUE(MInterval(0, -kInf, 2, 1).lowerLimitIsAtInfinity());
    EXPECT_FALSE(MInterval(0, -kInf, 2, 1).upperLimitIsAtInfinity());
    EXPECT_TRUE(MInterval(0, 2, 9999999.9000000001, 0).upperLimitIsAtInfinity());
    EXPECT_FALSE(MInterval(0, 2, 9999998, 0).upperLimitIsAtInfinity());
}

TEST(Interval, Intersections)
{
    struct Case
    {
        MInterval a, b, expected;
    } const cases[] = {
        // Touching ends with an open side hold no number.
        {MInterval(1, 1, 3, 0), MInterval(1, 3, 5, 1), MInterval()},
        {MInterval(1, 3, 5, 1), MInterval(1, 1, 3, 0), MInterval()},
        {MInterval(0, -kInf, 2, 1), MInterval(1, 5, kInf, 0), MInterval()},
        {MInterval(1, 1, 3, 1), MInterval(1, 3, 5, 1), MInterval(1, 3, 3, 1)},
        {MInterval(1, 1, 4, 0), MInterval(0, 2, 6, 1), MInterval(0, 2, 4, 0)},
        {MInterval(1, 2, 4, 1), MInterval(0, 2, 5, 1), MInterval(0, 2, 4, 1)},
        {MInterval(1, 2, 4, 1), MInterval(1, 2, 4, 1), MInterval(1, 2, 4, 1)},
        {MInterval(0, -kInf, kInf, 0), MInterval(1, -3, kInf, 0), MInterval(1, -3, kInf, 0)},
        {MInterval(), MInterval(1, 0, 30, 1), MInterval()},
    };
    for (Case const& c : cases) {
        MInterval const r = c.a && c.b;
        EXPECT_EQ(r, c.expected) << c.a.getLow() << ".." << c.a.getHigh() << " & " << c.b.getLow()
                                 << ".." << c.b.getHigh() << " gave " << r.getLow() << ".."
                                 << r.getHigh();
    }
}

TEST(Interval, SolutionSetsOfInequalities)
{
    struct Case
    {
        char const* text;
        MInterval expected;
    } const cases[] = {
        {"2x+1>=-5", MInterval(1, -3, kInf, 0)},
        {"-2x<4", MInterval(0, -2, kInf, 0)},
        {"3-x<=1", MInterval(1, 2, kInf, 0)},
        {"x/2>1/4", MInterval(0, 0.5, kInf, 0)},
        {"5x-1<9", MInterval(0, -kInf, 2, 0)},
        {"7<=3-2t", MInterval(0, -kInf, -2, 1)},
    };
    for (Case const& c : cases) {
        MInequality const q(c.text);
        MInterval const i(q);
        EXPECT_EQ(i, c.expected) << c.text;
        // Every sample on either side of the end, and the end itself, lies in
        // the interval exactly when it solves the inequality.
        double const end = i.lowerLimitIsAtInfinity() ? i.getHigh() : i.getLow();
        MExpression const variable(CString(c.text).Find('t') >= 0 ? "t" : "x");
        for (double d : {-100.0, -1.0, -0.25, 0.0, 0.25, 1.0, 100.0}) {
            double const v = end + d;
            bool const inside = (v > i.getLow() || (v == i.getLow() && i.getLowClosed()))
                                && (v < i.getHigh() || (v == i.getHigh() && i.getHighClosed()));
            EXPECT_EQ(inside, q.isSolution(MExpression(v), variable)) << c.text << " at " << v;
        }
    }
}

TEST(Interval, OnlyTheFourOrderRelationsGiveRays)
{
    EXPECT_EQ(MInterval(MInequality("x<>3")), MInterval());
    EXPECT_EQ(MInterval(MInequality(MExpression("x"), 80, MExpression(3))), MInterval());
    EXPECT_EQ(MInterval(MInequality("x^2<4")), MInterval());
    EXPECT_EQ(MInterval(MInequality("x+y<4")), MInterval());
}

TEST(Interval, AgreesWithSymPy)
{
    DV_REQUIRE_TOOL("python3");
    char const* const script =
        "import sympy as s\n"
        "x = s.Symbol('x', real=True)\n"
        "for e in [3*x - 7 >= 2*x + 1, -4*x + 2 > 10, x/3 - 1 <= 2, 6 - 2*x < 0]:\n"
        "    r = s.solve_univariate_inequality(e, x, relational=False)\n"
        "    print(float(r.inf), float(r.sup), int(bool(r.left_open)), int(bool(r.right_open)))\n";
    ToolResult const r = runTool(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(script)});
    if (r.exitCode != 0 && r.err.contains("No module named"))
        GTEST_SKIP() << "SymPy is not installed";
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QList<QByteArray> const lines = r.out.trimmed().split('\n');
    char const* const ours[] = {"3x-7>=2x+1", "-4x+2>10", "x/3-1<=2", "6-2x<0"};
    ASSERT_EQ(lines.size(), 4);
    for (int k = 0; k < 4; ++k) {
        QList<QByteArray> const f = lines[k].split(' ');
        MInterval const i{MInequality(ours[k])};
        double const low = std::isinf(f[0].toDouble()) ? -kInf : f[0].toDouble();
        double const high = std::isinf(f[1].toDouble()) ? kInf : f[1].toDouble();
        EXPECT_DOUBLE_EQ(i.getLow(), low) << ours[k];
        EXPECT_DOUBLE_EQ(i.getHigh(), high) << ours[k];
        if (!i.lowerLimitIsAtInfinity())
            EXPECT_EQ(i.getLowClosed(), f[2].toInt() ? 0 : 1) << ours[k];
        if (!i.upperLimitIsAtInfinity())
            EXPECT_EQ(i.getHighClosed(), f[3].toInt() ? 0 : 1) << ours[k];
    }
}

TEST(NumberLine, SpokenDescriptions)
{
    EXPECT_EQ(sentence({MInterval(1, -3, kInf, 0)}),
              "On the number line: a shaded ray from a closed circle at -3 extending right.");
    EXPECT_EQ(sentence({MInterval(0, -kInf, 2.5, 0)}),
              "On the number line: a shaded ray from an open circle at 2.5 extending left.");
    EXPECT_EQ(sentence({MInterval(1, 2.5, 2.5, 1)}), "On the number line: a closed circle at 2.5.");
    EXPECT_EQ(sentence({MInterval(0, -1, 3.0, 1), MInterval(0, -kInf, kInf, 0)}),
              "On the number line: a shaded segment from an open circle at -1 to a closed circle at 3, "
              "and the entire number line shaded.");
    EXPECT_EQ(sentence({}), "");
    // An interval without numbers is not described.
    EXPECT_EQ(sentence({MInterval()}), "");

    CObList objects;
    MInterval i(1, 4, kInf, 0);
    objects.AddTail(&i);
    EXPECT_EQ(std::string(dvIntervalsSentence(objects).data()),
              "On the number line: a shaded ray from a closed circle at 4 extending right.");
    objects.RemoveAll();
}

TEST(NumberLine, SizesAndTickSteps)
{
    MLineGraph line;
    EXPECT_EQ(line.setSize(0.0), 0);
    EXPECT_EQ(line.getLength(), 2.0);
    EXPECT_EQ(line.setSize(5, 5), 0);
    EXPECT_EQ(line.setSize(6, 5, 1.0), 0);
    EXPECT_EQ(line.getMinimum(), -10);
    EXPECT_EQ(line.getTickRes(), 2);
    struct Case
    {
        int minimum, maximum;
        double length;
        int step;
    } const cases[] = {{-10, 10, 2, 2}, {-10, 10, 1, 5}, {0, 10, 4, 1}, {-100, 100, 3, 10}};
    for (Case const& c : cases)
        EXPECT_EQ(MLineGraph(c.minimum, c.maximum, c.length).getTickRes(), c.step) << c.length;
    EXPECT_EQ(MLineGraph(-10, 10, 2).getTickResEx(0), 2);
    EXPECT_EQ(MLineGraph(0, 10, 4).getTickResEx(0), 1);

    EXPECT_EQ(line.toPhysicalLength(3), 432);
    EXPECT_EQ(line.graphToGeometryCoordinates(-3), 1258);
    EXPECT_EQ(line.graphToGeometryCoordinates(-kInf), 0);
    EXPECT_EQ(line.graphToGeometryCoordinates(kInf), 3381);
}

TEST(NumberLine, PaintsTicksLabelsAndARay)
{
    MLineGraph line;
    line.addInterval(MInterval(1, -3, kInf, 0));
    RecordedLine r(line);
    EXPECT_EQ(r.size.width(), 3380);

    QList<double> ticks;
    for (SinkCall const& c : r.calls("drawLine", 16)) {
        EXPECT_EQ(c.line.y1(), -24);
        EXPECT_EQ(c.line.y2(), -120);
        ticks.append(c.line.x1());
    }
    QList<double> expected;
    for (int v = -10; v <= 10; v += 2)
        expected.append(250 + (v + 10) * 144);
    EXPECT_EQ(ticks, expected);

    QList<SinkCall> const bars = r.calls("drawLine", 56);
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(bars[0].line, QLineF(1258, -72, 3380, -72));
    EXPECT_EQ(bars[0].pen.color(), QColor(10, 10, 240));
    QList<SinkCall> const dots = r.calls("drawEllipse");
    ASSERT_EQ(dots.size(), 1);
    EXPECT_EQ(dots[0].rect, QRectF(1258 - 72, -144, 144, 144));
    EXPECT_EQ(dots[0].brush.color(), QColor(10, 10, 240));
    // The ray's arrowhead over the axis's right arrowhead.
    QList<SinkCall> const arrows = r.calls("strokePath", 56);
    ASSERT_EQ(arrows.size(), 1);
    EXPECT_EQ(arrows[0].path.elementAt(1), QPointF(2880 + 520, -72));
}

TEST(NumberLine, IntervalsBeyondTheEnds)
{
    MLineGraph line;
    line.addInterval(MInterval(1, 5, 2, 1));     // empty: not painted
    line.addInterval(MInterval(1, 11, 12, 1));   // wholly right of the scale
    line.addInterval(MInterval(1, -20, 5, 1));   // starts left of it
    line.addInterval(MInterval(1, 3, 3, 0));     // no number in it
    RecordedLine r(line);
    QList<SinkCall> const bars = r.calls("drawLine", 56);
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(bars[0].line.x1(), 0);
    ASSERT_EQ(r.calls("strokePath", 56).size(), 1); // the left arrowhead
    ASSERT_EQ(r.calls("drawEllipse").size(), 1);    // the dot at 5

    // The shape form clamps the finite end and puts a dot there.
    MLineGraph clamped;
    clamped.addInterval(MInterval(1, -20, 5, 1));
    std::unique_ptr<MShape> shape(clamped.getIntervalsAsShape(0xFF, 255));
    ASSERT_TRUE(shape);
    auto* figure = dynamic_cast<MLineSegment*>(shape->getElement("Interval 1 Group", 0));
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->getPoint1().x, 0);
    EXPECT_EQ(shape->findElementsByType<MSimpleCircle>().size(), 2);
}

TEST(NumberLine, OpenDotsAreWhiteInsideInAnImage)
{
    MLineGraph line;
    line.addInterval(MInterval(0, -3, kInf, 0));
    line.addInterval(MInterval(1, -kInf, -7, 1));
    PaintedImage const img(400, 100, [&](DvPainter& p) {
        CPoint at(200, -200);
        line.PDOutputGraph(&p, at, 0);
        EXPECT_EQ(at, CPoint(200 + 3380, -200));
    });
    double const y = -200 - 72;
    EXPECT_EQ(img.at(200 + 1258 + 3, y), QColor(Qt::white));      // open dot at -3
    EXPECT_EQ(img.at(200 + 1258 + 200, y), QColor(10, 10, 240));  // its bar
    EXPECT_EQ(img.at(200 + 250 + 3 * 144 + 3, y), QColor(10, 10, 240)); // closed dot at -7

    line.setColorMode(2);
    PaintedImage const answer(400, 100, [&](DvPainter& p) {
        CPoint at(200, -200);
        line.PDOutputGraph(&p, at, 0);
    });
    EXPECT_EQ(answer.at(200 + 1258 + 200, y), QColor(250, 10, 10));
    EXPECT_EQ(answer.at(200 + 1258 + 3, y), QColor(Qt::white));
}

TEST(NumberLine, EmptyLineShapes)
{
    MLineGraph line;
    std::unique_ptr<MShape> shape(line.getEmptyLineAsShape(0xFF, 255, -10, 0));
    ASSERT_TRUE(shape);
    EXPECT_EQ(std::string(shape->getDescription().data()),
              "A blank number line from -10 to 10, tick marks every 2 units.");
    EXPECT_EQ(shape->getBaselineMode(), 3);
    auto* tick = dynamic_cast<MSimpleLineSegment*>(shape->getElement("x = -4 Tick", 0));
    ASSERT_TRUE(tick);
    EXPECT_EQ(tick->p1, MPoint(250 + 6 * 144, 48));
    EXPECT_EQ(tick->p2, MPoint(250 + 6 * 144, -48));
    EXPECT_EQ(tick->style().thickness(), 16);
    EXPECT_EQ(tick->style().colorRef(), 0xFFu);
    auto* label = dynamic_cast<MLabel*>(shape->getElement("x = 0 Label", 0));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getAnchor(), MPoint(250 + 10 * 144, -64));
    EXPECT_EQ(label->getTextAlign(), 12);
    auto* axis = dynamic_cast<MLineSegment*>(shape->getElement("Axis Group", 0));
    ASSERT_TRUE(axis);
    EXPECT_EQ(axis->getPoint2().x, 2880 + 500);

    std::unique_ptr<MShape> sub(line.getEmptyLineAsShapeEx(0, 255, 10, 100, 2, 1));
    ASSERT_TRUE(sub);
    EXPECT_EQ(std::string(sub->getDescription().data()),
              "A blank number line from -10 to 10, tick marks every 2 units, with 1 tick mark between "
              "whole numbers.");
    auto* subtick = dynamic_cast<MSimpleLineSegment*>(sub->getElement("x = -10 Tick, subtick 1", 0));
    ASSERT_TRUE(subtick);
    EXPECT_EQ(subtick->p1.x, 250 + 144);
    EXPECT_FALSE(sub->getElement("x = 10 Tick, subtick 1", 0));
    auto* longAxis = dynamic_cast<MLineSegment*>(sub->getElement("Axis Group", 0));
    ASSERT_TRUE(longAxis);
    EXPECT_EQ(longAxis->getPoint1().x, -100);
    EXPECT_EQ(longAxis->getPoint2().x, 2880 + 500 + 100);

    std::unique_ptr<MShape> vertical(line.getEmptyLineAsShapeEx(0, 255, 10, 0, 4, 2));
    ASSERT_TRUE(vertical);
    EXPECT_EQ(std::string(vertical->getDescription().data()),
              "A blank vertical number line from -10 to 10, tick marks every 2 units, with 3 tick "
              "marks between whole numbers.");
    auto* turned = dynamic_cast<MSimpleLineSegment*>(vertical->getElement("x = -10 Tick", 0));
    ASSERT_TRUE(turned);
    EXPECT_NEAR(turned->p1.x, -48, 1e-9);
    EXPECT_NEAR(turned->p1.y, 250, 1e-9);
}

TEST(NumberLine, IntervalShapes)
{
    MLineGraph line;
    line.addInterval(MInterval(1, -3, kInf, 0));
    line.addInterval(MInterval(0, -kInf, -5, 0));
    std::unique_ptr<MShape> shape(line.getIntervalsAsShape(0xFF, 255));
    ASSERT_TRUE(shape);
    EXPECT_EQ(std::string(shape->getDescription().data()),
              "On the number line: a shaded ray from a closed circle at -3 extending right, and a "
              "shaded ray from an open circle at -5 extending left.");
    auto* ray = dynamic_cast<MLineSegment*>(shape->getElement("Interval 1 Group", 0));
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray->getPoint1().x, 1258);
    EXPECT_EQ(ray->getPoint2().x, 3381 + 31);
    EXPECT_EQ(ray->getBasicShape()->style().thickness(), 50);
    auto* closed = dynamic_cast<MSimpleCircle*>(ray->getElement("Closed Circle", 0));
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->center, MPoint(1258, 0));
    EXPECT_EQ(closed->radius, 36);
    EXPECT_EQ(closed->style().thickness(), 72);

    auto* left = dynamic_cast<MLineSegment*>(shape->getElement("Interval 2 Group", 0));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->getPoint1().x, -31);
    // The bar stops at the open ring.
    EXPECT_EQ(left->getPoint2().x, 250 + 5 * 144 - 60);
    auto* open = dynamic_cast<MSimpleCircle*>(left->getElement("Open Circle", 0));
    ASSERT_TRUE(open);
    EXPECT_EQ(open->radius, 60);

    std::unique_ptr<MShape> up(line.getIntervalsAsShapeEx(0xFF, 255, 2));
    ASSERT_TRUE(up);
    EXPECT_EQ(std::string(up->getDescription().data()),
              "On the number line: a shaded ray from a closed circle at -3 extending up, and a "
              "shaded ray from an open circle at -5 extending down.");
    auto* upClosed = dynamic_cast<MSimpleCircle*>(up->getElement("Closed Circle", 0));
    ASSERT_TRUE(upClosed);
    EXPECT_EQ(upClosed->radius, 30);
    EXPECT_NEAR(upClosed->center.y, 1258, 1e-9);
}

TEST(NumberLine, EqualityIgnoresOrderRangeAndColours)
{
    MLineGraph a, b(-3, 3, 5.0);
    a.addInterval(MInterval(1, 1, 2, 1));
    a.addInterval(MInterval(0, 3, kInf, 0));
    b.addInterval(MInterval(0, 3, kInf, 0));
    b.addInterval(MInterval(5, 1, 2, 1));
    b.setColorMode(2);
    EXPECT_TRUE(a == b);
    b.addInterval(MInterval(1, 1, 2, 1));
    EXPECT_TRUE(a != b);
}

TEST(NumberLine, RecordsAreByteExact)
{
    MInterval i(1, -3, kInf, 0);
    QByteArray const intervalBytes = RecordBytes().u32(1).f64(-3).f64(kInf).u32(1).u32(0).bytes();
    EXPECT_EQ(storedBytes(i), intervalBytes);
    MInterval back;
    loadBytes(back, intervalBytes);
    EXPECT_EQ(back, i);

    MLineGraph line(-4, 6, 1.5);
    line.setColorMode(2);
    line.addInterval(i);
    MInterval copy(i);
    QByteArray const expected =
        RecordBytes().u32(1).u32(-4).u32(6).f64(1.5).u32(2).raw(objectListBytes({&copy})).bytes();
    EXPECT_EQ(storedBytes(line), expected);
    MLineGraph lineBack;
    loadBytes(lineBack, expected);
    EXPECT_TRUE(lineBack == line);
    EXPECT_EQ(lineBack.getMinimum(), -4);
    EXPECT_EQ(lineBack.getColorMode(), 2);
    EXPECT_EQ(storedBytes(lineBack), expected);

    MInterval futureInterval;
    EXPECT_THROW(loadBytes(futureInterval, RecordBytes().u32(2).bytes()), MLoadingFutureVersionException);
    MLineGraph futureLine;
    EXPECT_THROW(loadBytes(futureLine, RecordBytes().u32(2).bytes()), MLoadingFutureVersionException);
}

TEST(NumberLine, UndrawableLinesMeasureNothingAndGiveNoShapes)
{
    struct Case
    {
        int minimum, maximum;
        double length;
    } const cases[] = {
        {5, 5, 2}, {6, 5, 2}, {-10, 10, 0}, {-10, 10, -1}, {-10, 10, 1e-9},
        {-10, 10, std::numeric_limits<double>::quiet_NaN()}, {-10, 10, 1e300},
        {INT_MIN, INT_MAX, 0.01},
    };
    QElapsedTimer timer;
    timer.start();
    for (Case const& c : cases) {
        // As a document would hold it.
        MLineGraph source(c.minimum, c.maximum, c.length);
        source.addInterval(MInterval(1, -3, kInf, 0));
        MLineGraph line;
        loadBytes(line, storedBytes(source));
        EXPECT_FALSE(line.isDrawable()) << c.minimum << " " << c.length;
        RecordedLine r(line);
        EXPECT_EQ(r.size, MTextSize(0, 0, 0));
        EXPECT_TRUE(r.sink.calls.isEmpty());
        EXPECT_EQ(line.getEmptyLineAsShape(0, 255, 10, 0), nullptr);
        EXPECT_EQ(line.getEmptyLineAsShapeEx(0, 255, 10, 0, 2, 2), nullptr);
        EXPECT_EQ(line.getIntervalsAsShape(0, 255), nullptr);
        EXPECT_EQ(line.getTickRes(), 0);
    }
    // A huge but drawable range is drawn in bounded time too.
    MLineGraph wide(INT_MIN, INT_MAX, 5);
    wide.addInterval(MInterval(1, -3, kInf, 0));
    RecordedLine r(wide);
    EXPECT_GT(r.size.width(), 0);
    EXPECT_LT(timer.elapsed(), 20000);
}

TEST(NumberLine, RangeAdjustments)
{
    MLineGraph line(-2, 2, 2.0);
    line.addInterval(MInterval(1, -5.5, kInf, 0));
    line.addInterval(MInterval(0, -kInf, 7.25, 0));
    line.correctRangeForIntervals(2);
    EXPECT_EQ(line.getMinimum(), -8);
    EXPECT_EQ(line.getMaximum(), 10);

    MLineGraph narrow(0, 4, 2.0);
    narrow.widenToMidWidth(10);
    EXPECT_EQ(narrow.getMaximum() - narrow.getMinimum(), 10);
    EXPECT_LE(narrow.getMinimum(), 0);
    EXPECT_GE(narrow.getMaximum(), 4);
    MLineGraph wide(0, 40, 2.0);
    wide.widenToMidWidth(10);
    EXPECT_EQ(wide.getMaximum(), 40);
}
