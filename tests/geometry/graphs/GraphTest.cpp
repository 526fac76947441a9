// The painted graph: window and validity, tick steps, what it paints where,
// answer colours, equality and its archive record.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPainterPath>

#include <climits>

#include "common/GraphTestSupport.h"
#include "common/RecordingSink.h"
#include "foundation/CRect.h"
#include "foundation/MException.h"
#include "geometry/graphs/DvRectRegion.h"
#include "geometry/graphs/MGraph.h"
#include "geometry/graphs/MGraphFeature.h"
#include "math/objects/MLinearEquation.h"

namespace {

MGraphFunction function(char const* text, int relation, int style = 10)
{
    return MGraphFunction(MExpression(text), 0xFF0000, 18, style, relation);
}

// Draws the graph with its box at (0, 0) on a recording painter.
struct Recorded
{
    RecordingSink sink;
    DvPainter painter{&sink, 1000, 1000};

    explicit Recorded(MGraph& graph)
    {
        prepareOutputPD(&painter, 0, 1.0);
        CPoint at(0, 0);
        graph.PDOutputGraph(&painter, at, 0);
    }
    QList<SinkCall> calls(char const* op) const
    {
        QList<SinkCall> found;
        for (SinkCall const& c : sink.calls)
            if (c.op == QLatin1String(op))
                found.append(c);
        return found;
    }
};

} // namespace

TEST(Graph, DefaultGraphMeasuresItsAreaAndMargins)
{
    MGraph graph;
    ASSERT_EQ(graph.isValid(), 1);
    CPoint at(100, -200);
    EXPECT_EQ(graph.PDOutputGraph(nullptr, at, 1), CSize(4820, 4820));
    EXPECT_EQ(graph.PDOutput(nullptr, at, 1), MTextSize(4820, 4820, 4820));
    EXPECT_EQ(at, CPoint(100, -200));
    EXPECT_EQ(graph.getXAxisZero(), 2410);
    EXPECT_EQ(graph.getYAxisZero(), 2410);
    int Hi, Wi, xf, xl, yf, yl, T, B, L, R;
    graph.getTickMetrics(CPoint(100, -200), Hi, Wi, xf, xl, yf, yl, T, B, L, R);
    EXPECT_EQ(std::vector<int>({Hi, Wi, xf, xl, yf, yl, T, B, L, R}),
              std::vector<int>({4320, 4320, -5, 5, -5, 5, -450, -4770, 350, 4670}));
}

TEST(Graph, InvalidWindowsAndSizesDrawNothing)
{
    struct Case
    {
        int xmin, xmax, ymin, ymax;
        double height, width;
    } const cases[] = {
        {1, 10, -5, 5, 3, 3},     // origin outside
        {-5, 5, 2, 5, 3, 3},      //
        {5, 5, -5, 5, 3, 3},      // empty window
        {-5, 5, -5, 5, 0, 3},     // no height
        {-5, 5, -5, 5, 3, -1},    //
        {-5, 5, -5, 5, 3, 1e-5},  // narrower than one logical unit
        {-5, 5, -5, 5, 3, 1e9},   // wider than any page
        {INT_MIN, INT_MAX, -5, 5, 3, 0.01}, // no tick step fits
    };
    for (Case const& c : cases) {
        MGraph graph(c.xmin, c.xmax, c.ymin, c.ymax, c.height, c.width);
        graph.addFeature(function("x^2-3", 40));
        graph.addFeature(MVerticalLine(2, 0, 18, 10, 60));
        EXPECT_EQ(graph.isValid(), 0) << c.xmin << " " << c.width;
        Recorded r(graph);
        EXPECT_TRUE(r.sink.calls.isEmpty()) << c.xmin << " " << c.width;
        CPoint at(0, 0);
        EXPECT_EQ(graph.PDOutputGraph(nullptr, at, 1), CSize(0, 0));
    }
}

TEST(Graph, ExtremeButValidWindowsDrawInBoundedTime)
{
    // Huge spans need large tick steps and many samples, but each loop ends.
    MGraph graph(INT_MIN, INT_MAX, INT_MIN, INT_MAX, 3, 3);
    graph.addFeature(function("x", 40));
    graph.addFeature(MVerticalLine(1e300, 0, 18, 10, 50));
    graph.addFeature(MGraphPoint(MOrderedPair(MExpression(1e300), MExpression(2)), 0, 18, 10));
    ASSERT_EQ(graph.isValid(), 1);
    int xres = 0, yres = 0;
    graph.getTickRes(xres, yres);
    EXPECT_EQ(xres, 200000000);
    QElapsedTimer timer;
    timer.start();
    Recorded r(graph);
    EXPECT_LT(timer.elapsed(), 20000);
    EXPECT_FALSE(r.sink.calls.isEmpty());
}

TEST(Graph, TickResolutions)
{
    struct Case
    {
        double width;
        int xmin, xmax, expected;
    } const cases[] = {
        {3, -5, 5, 1}, {3, -50, 50, 5}, {3, -100, 100, 10}, {0.5, -5, 5, 5}, {1, -7, 7, 2},
    };
    for (Case const& c : cases) {
        MGraph graph(c.xmin, c.xmax, -5, 5, 3, c.width);
        int xres = 0, yres = 0;
        graph.getTickRes(xres, yres);
        EXPECT_EQ(xres, c.expected) << c.width << " " << c.xmin;
        EXPECT_EQ(yres, 1);
    }
}

TEST(Graph, GridLinesStandAtTheTicksExceptTheAxes)
{
    MGraph graph(-7, 7, -5, 5, 3, 1);
    Recorded r(graph);
    // Vertical grid lines: Xg(v) = 250 + (v + 7) * 1440 / 14, from B to T.
    QList<double> xs;
    for (SinkCall const& c : r.calls("drawLine")) {
        if (c.pen.width() == 8 && c.line.x1() == c.line.x2())
            xs.append(c.line.x1());
        if (c.pen.width() == 8)
            EXPECT_EQ(c.pen.color(), QColor(130, 130, 130));
    }
    QList<double> expected;
    for (int v : {-6, -4, -2, 2, 4, 6})
        expected.append(250 + (v + 7) * 1440 / 14);
    EXPECT_EQ(xs, expected);

    LineThicknessFactor thick(2.0);
    EXPECT_EQ(graph.getGridPen().width(), 16);
    EXPECT_EQ(graph.getGridPen().color(), QColor(65, 65, 65));
    graph.setToDrawAsAnswer(1);
    EXPECT_EQ(graph.getGridPen().color(), QColor(90, 4, 4));
}

TEST(Graph, AxisNumbersSkipZeroOnTheYAxisAndShiftItOnTheXAxis)
{
    MGraph graph;
    Recorded r(graph);
    QStringList texts;
    QList<QPointF> zero;
    for (SinkCall const& c : r.sink.calls) {
        if (c.op.startsWith(QLatin1String("drawText"))) {
            texts.append(c.text);
            if (c.text == QLatin1String("0"))
                zero.append(c.point);
        }
    }
    // Every x tick and every y tick but 0.
    EXPECT_EQ(texts.count(QStringLiteral("0")), 1);
    for (char const* label : {"-5", "-3", "1", "5"})
        EXPECT_EQ(texts.count(QString::fromLatin1(label)), 2) << label;
    ASSERT_EQ(zero.size(), 1);
    // Left of the y axis at x = 2410.
    EXPECT_LT(zero[0].x(), 2410 - 35);
}

TEST(Graph, CurvesRunToTheEdgeAndStrictOnesAreDashed)
{
    MGraph graph;
    graph.addFeature(function("x^2-3", 90));
    graph.addFeature(function("x^2-3", 40, 10));
    Recorded r(graph);
    QList<SinkCall> strokes;
    for (SinkCall const& c : r.calls("strokePath"))
        if (c.argPen.width() == 18)
            strokes.append(c);
    ASSERT_EQ(strokes.size(), 2);
    EXPECT_EQ(strokes[0].argPen.style(), Qt::SolidLine);
    EXPECT_EQ(strokes[1].argPen.style(), Qt::DashLine);
    // It comes in near the top edge (T = -250) at the first sample inside
    // and runs up to the edge where it leaves.
    QPainterPath const& path = strokes[0].path;
    ASSERT_GT(path.elementCount(), 10);
    EXPECT_TRUE(path.elementAt(0).isMoveTo());
    EXPECT_GT(path.elementAt(0).y, -250 - 432 / 4);
    EXPECT_LT(path.elementAt(0).x, 250 + 2.5 * 432);
    EXPECT_EQ(path.elementAt(path.elementCount() - 1).y, -250);
    EXPECT_GT(path.elementAt(path.elementCount() - 1).x, 250 + 7.5 * 432);
}

TEST(Graph, ShadingBelowAParabolaInAnImage)
{
    MGraph graph;
    graph.addFeature(function("x^2-3", 40));
    auto logical = [](double x, double y) {
        // X(x), Y(y) of the default graph at (0, 0).
        return QPointF(250 + (x + 5) * 432, -250 - (5 - y) * 432);
    };
    auto probe = [&](PaintedImage const& img, double x, double y) {
        QPointF const p = logical(x, y);
        return img.at(p.x(), p.y());
    };
    PaintedImage const plain(500, 500, [&](DvPainter& p) {
        CPoint at(0, 0);
        graph.PDOutputGraph(&p, at, 0);
    });
    QColor const shade(220, 220, 220);
    EXPECT_EQ(probe(plain, 3.5, 4.5), shade);   // curve above the window
    EXPECT_EQ(probe(plain, -3.5, 4.5), shade);
    EXPECT_EQ(probe(plain, 1.5, -2.5), shade);  // below the curve
    EXPECT_EQ(probe(plain, 1.5, 3.5), QColor(Qt::white)); // above it
    EXPECT_EQ(probe(plain, -0.5, 0.5), QColor(Qt::white));

    graph.makeFeaturesRed();
    EXPECT_EQ(graph.getAnswerFlag(), 0);
    PaintedImage const red(500, 500, [&](DvPainter& p) {
        CPoint at(0, 0);
        graph.PDOutputGraph(&p, at, 0);
    });
    EXPECT_EQ(probe(red, 3.5, 4.5), QColor(255, 200, 200));
    EXPECT_EQ(probe(red, 1.5, -2.5), QColor(255, 200, 200));
    EXPECT_EQ(probe(red, 1.5, 3.5), QColor(Qt::white));
}

TEST(Graph, ShadedRegions)
{
    CPoint const at(0, 0);
    auto region = [&](MGraph& g) {
        DvRectRegion f, v;
        int const byF = g.drawFunctions(nullptr, at, f, 1);
        int const byV = g.drawVerticalLines(nullptr, at, v, 1);
        return byF && byV ? f.intersected(v) : (byF ? f : v);
    };
    // y > 10 above a window that ends at 5: nothing.
    MGraph above;
    above.addFeature(function("10", 50));
    EXPECT_TRUE(region(above).isEmpty());
    // y < 10: the whole box from its left edge to the last sample.
    MGraph below;
    below.addFeature(function("10", 40));
    QRectF const box = region(below).toPath().boundingRect();
    EXPECT_EQ(box.left(), 250);
    EXPECT_EQ(box.top(), -4570);
    EXPECT_EQ(box.bottom(), -250);
    EXPECT_NEAR(box.right(), 4570, 15);

    // y < x and x > 1: only where both hold.
    MGraph both;
    both.addFeature(function("x", 40));
    both.addFeature(MVerticalLine(1, 0, 18, 10, 50));
    QPainterPath const shaded = region(both).toPath();
    auto X = [](double x) { return 250 + (x + 5) * 432; };
    auto Y = [](double y) { return -250 - (5 - y) * 432; };
    EXPECT_TRUE(shaded.contains(QPointF(X(3), Y(1))));
    EXPECT_FALSE(shaded.contains(QPointF(X(0.5), Y(-2)))); // left of the line
    EXPECT_FALSE(shaded.contains(QPointF(X(3), Y(4))));    // above y = x
    // Two inequality curves: y < x and y > -x.
    MGraph wedge;
    wedge.addFeature(function("x", 40));
    wedge.addFeature(function("-x", 50));
    QPainterPath const w = region(wedge).toPath();
    EXPECT_TRUE(w.contains(QPointF(X(3), Y(0))));
    EXPECT_FALSE(w.contains(QPointF(X(-3), Y(0))));
    EXPECT_FALSE(w.contains(QPointF(X(3), Y(4))));
    // Equations shade nothing.
    MGraph equations;
    equations.addFeature(function("x", 90));
    DvRectRegion none;
    EXPECT_EQ(equations.drawFunctions(nullptr, at, none, 1), 0);
}

TEST(Graph, PointsAreDotsAtTheirPositionUnlessUndefined)
{
    MGraph graph;
    graph.addFeature(MGraphPoint(MOrderedPair(MExpression(2), MExpression(-1)), 0x0000FF, 10, 10));
    graph.addFeature(MGraphPoint(MOrderedPair(MExpression("1/0"), MExpression(1)), 0, 10, 10));
    Recorded r(graph);
    QList<SinkCall> const dots = r.calls("drawEllipse");
    ASSERT_EQ(dots.size(), 1);
    // px = 7 * 4320 / 10, py = 6 * 4320 / 10 from (251, -251).
    EXPECT_EQ(dots[0].rect.center(), QPointF(251 + 3024, -251 - 2592));
    EXPECT_EQ(dots[0].rect.width(), 100);
    EXPECT_EQ(dots[0].brush.color(), QColor(255, 0, 0));
}

TEST(Graph, AnswerColours)
{
    MGraph graph;
    graph.addFeature(function("x", 90));
    graph.addFeature(MVerticalLine(1, 0xFF0000, 18, 10, 90));
    graph.addFeature(MGraphPoint(MOrderedPair(MExpression(1), MExpression(1)), 0xFF0000, 18, 10));
    graph.setToDrawAsAnswer(1);
    EXPECT_EQ(graph.getAnswerFlag(), 1);
    EXPECT_EQ(graph.functions()[0]->getColor(), 0x0A0AFFu);
    EXPECT_EQ(graph.verticalLines()[0]->getColor(), 0x0505F0u);
    EXPECT_EQ(graph.points()[0]->getColor(), 0x0000FFu);
    EXPECT_EQ(graph.getShadeColor(), 0xC8C8FFu);
    {
        // The axes turn red with the flag.
        Recorded r(graph);
        bool redAxis = false;
        for (SinkCall const& c : r.sink.calls)
            redAxis |= c.pen.color() == QColor(240, 10, 10) || c.brush.color() == QColor(240, 10, 10);
        EXPECT_TRUE(redAxis);
    }
    graph.setToDrawAsAnswer(0);
    EXPECT_EQ(graph.getAnswerFlag(), 0);
    EXPECT_EQ(graph.functions()[0]->getColor(), 0x0A0AFFu);

    // Setting the flag it already has changes nothing.
    MGraph set;
    set.setToDrawAsAnswer(1);
    set.addFeature(function("x", 90));
    set.setToDrawAsAnswer(1);
    EXPECT_EQ(set.functions()[0]->getColor(), 0xFF0000u);
}

TEST(Graph, CopyFeaturesKeepsTheWindowAndTakesTheShade)
{
    MGraph answer(-2, 2, -2, 2, 1, 1);
    answer.addFeature(function("x", 60));
    answer.makeFeaturesRed();
    MGraph work(-10, 10, -10, 10, 4, 4);
    work.addFeature(MVerticalLine(3, 0, 18, 10, 90));
    work.copyFeatures(answer);
    EXPECT_EQ(work.getXMin(), -10);
    EXPECT_EQ(work.getWidth(), 4);
    EXPECT_EQ(work.getShadeColor(), 0xC8C8FFu);
    EXPECT_TRUE(work.verticalLines().isEmpty());
    ASSERT_EQ(work.functions().size(), 1);
    EXPECT_NE(work.functions()[0], answer.functions()[0]);

    MGraph copy(answer);
    EXPECT_TRUE(copy == answer);
    EXPECT_EQ(copy.getXMax(), 2);
}

TEST(Graph, LinesBecomeFunctionsOrVerticalLines)
{
    MGraph graph;
    graph.addFeature(MLinearEquation(2, 4, 8, 0));
    graph.addFeature(MLinearEquation(3, 0, 6, 0));
    ASSERT_EQ(graph.functions().size(), 1);
    MGraphFunction const& f = *graph.functions()[0];
    EXPECT_TRUE(f == function("-1/2*x+2", 90));
    EXPECT_EQ(f.getColor(), 0xD20000u);
    EXPECT_EQ(f.getPenWidth(), 25);
    ASSERT_EQ(graph.verticalLines().size(), 1);
    EXPECT_EQ(graph.verticalLines()[0]->getX(), 2.0);
    EXPECT_EQ(graph.verticalLines()[0]->getRelation(), 90);
}

TEST(Graph, EqualityIgnoresOrderWindowAndColours)
{
    MGraph a, b(-10, 10, -3, 3, 1, 2);
    a.addFeature(MVerticalLine(1, 0, 18, 10, 90));
    a.addFeature(MVerticalLine(2, 0, 18, 10, 90));
    b.addFeature(MVerticalLine(2, 0xFF, 5, 20, 60));
    b.addFeature(MVerticalLine(1, 0xFF, 5, 20, 60));
    EXPECT_TRUE(a == b);
    a.addFeature(function("x", 60));
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a.haveSameVerticalLines(b));
    EXPECT_FALSE(a.haveSameFunctions(b));
    b.addFeature(MGraphFunction(MExpression("t"), 0xFF, 5, 20, 60));
    b.makeFeaturesRed();
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.haveSamePoints(b));
}

TEST(Graph, RecordIsByteExactAndLoadsWithoutAnswerColours)
{
    MGraph graph(-3, 4, -2, 6, 2.5, 3.5);
    graph.setGrid(0);
    MGraphFunction f = function("x^2", 40);
    MVerticalLine v(1.5, 0xFF, 18, 10, 70);
    MGraphPoint p(MOrderedPair(MExpression(1), MExpression(2)), 0xFF, 18, 10);
    graph.addFeature(f);
    graph.addFeature(v);
    graph.addFeature(p);
    graph.setToDrawAsAnswer(1);

    QByteArray const stored = storedBytes(graph);
    MGraphFunction fRed(*graph.functions()[0]);
    MVerticalLine vRed(*graph.verticalLines()[0]);
    MGraphPoint pRed(*graph.points()[0]);
    QByteArray const expected = RecordBytes()
                                    .u32(1).u32(-3).u32(4).u32(-2).u32(6).f64(2.5).f64(3.5)
                                    .u32(0).u32(1)
                                    .raw(objectListBytes({&fRed}))
                                    .raw(objectListBytes({&vRed}))
                                    .raw(objectListBytes({&pRed}))
                                    .bytes();
    EXPECT_EQ(stored, expected);

    MGraph back;
    back.setToDrawAsAnswer(1);
    loadBytes(back, stored);
    EXPECT_EQ(back.getAnswerFlag(), 0);
    EXPECT_EQ(back.getShadeColor(), 0xDCDCDCu);
    EXPECT_EQ(back.getXMin(), -3);
    EXPECT_EQ(back.getHeight(), 2.5);
    EXPECT_TRUE(back == graph);
    EXPECT_EQ(back.functions()[0]->getColor(), 0x0A0AFFu);
    EXPECT_EQ(storedBytes(back), stored);

    MGraph future;
    EXPECT_THROW(loadBytes(future, RecordBytes().u32(2).bytes()), MLoadingFutureVersionException);
}

TEST(Graph, ForeignObjectsInAFeatureListAreRefused)
{
    // A vertical line where the functions belong.
    MVerticalLine v(1, 0, 18, 10, 90);
    QByteArray const bytes = RecordBytes()
                                 .u32(1).u32(-5).u32(5).u32(-5).u32(5).f64(3).f64(3).u32(1).u32(1)
                                 .raw(objectListBytes({&v}))
                                 .raw(objectListBytes({}))
                                 .raw(objectListBytes({}))
                                 .bytes();
    MGraph graph;
    EXPECT_THROW(loadBytes(graph, bytes), MArchiveException);
    EXPECT_TRUE(graph.functions().isEmpty());
}

TEST(Graph, ForceSquareGrid)
{
    MGraph graph(-10, 10, -5, 5, 3, 3);
    graph.forceSquareGrid();
    EXPECT_DOUBLE_EQ(graph.getWidth(), 3);
    EXPECT_DOUBLE_EQ(graph.getHeight(), 1.5);
}
