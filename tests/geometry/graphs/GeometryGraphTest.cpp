// The coordinate plane: axes, grid and tick resolution, conversions between
// graph and geometry units, the spoken window sentence, its archive record
// and the adjustments the charts make to a drawn plane.
#include <gtest/gtest.h>

#include <cmath>

#include "common/GeometryTestSupport.h"
#include "foundation/CRect.h"
#include "foundation/MException.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolygon.h"
#include "geometry/graphs/MGeometryGraph.h"
#include "geometry/shapes/MLineSegment.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

MGeometryGraph plane(int lo = -8, int hi = 8, double size = 2880, CString name = CString(),
                     int integerTicksOnly = 0)
{
    return MGeometryGraph(lo, hi, lo, hi, size, size, 1, 1, 1, 1, name, 1, 1, integerTicksOnly);
}

QStringList namesOf(QList<MSimpleLineSegment*> const& lines)
{
    QStringList out;
    for (auto* l : lines)
        out << QString(l->getName().data());
    return out;
}

} // namespace

TEST(GeometryGraph, StandardPlaneHasAxesGridAndSentence)
{
    MGeometryGraph graph = plane();
    ASSERT_NE(graph.getXAxis(), nullptr);
    ASSERT_NE(graph.getYAxis(), nullptr);
    EXPECT_EQ(graph.getXAxis(), graph.getElement(0));

    // Both axes reach 170 past each edge, with arrowheads at both ends.
    EXPECT_DOUBLE_EQ(graph.getXAxis()->getPoint1().x, -1440 - 170);
    EXPECT_DOUBLE_EQ(graph.getXAxis()->getPoint2().x, 1440 + 170);
    EXPECT_EQ(graph.getXAxis()->findElementsByType<MSimplePolygon>().size(), 2);

    QList<MSimpleLineSegment*> grid;
    for (MGeometryElement* e : graph.elements())
        if (auto* s = dynamic_cast<MSimpleLineSegment*>(e))
            grid.append(s);
    ASSERT_EQ(grid.size(), 32);
    EXPECT_TRUE(namesOf(grid).contains("x = 1"));
    EXPECT_TRUE(namesOf(grid).contains("y = -8"));
    EXPECT_FALSE(namesOf(grid).contains("x = 0"));
    for (auto* s : grid)
        EXPECT_EQ(s->style().colorRef(), 0x646464u) << s->getName().data();
    // The first vertical line runs from the bottom edge to the top edge at x = -8.
    EXPECT_DOUBLE_EQ(grid[0]->p1.x, -1440);
    EXPECT_DOUBLE_EQ(grid[0]->p1.y, -1440);
    EXPECT_DOUBLE_EQ(grid[0]->p2.y, 1440);

    EXPECT_STREQ(graph.dvDescribe(1).data(),
                 "An empty coordinate plane with both axes from -8 to 8, gridlines every 1 unit.");
    EXPECT_NE(graph.getElement("x = 2 Label", 0), nullptr);
    EXPECT_NE(graph.getElement("X-Axis Label", 0), nullptr);
}

TEST(GeometryGraph, TickResolutionByRangeAndUnits)
{
    struct Case
    {
        double range;
        int units;
        int integerOnly;
        double expected;
        char const* printed;
    };
    Case const cases[] = {
        {16, 1, 0, 1, "1"},          {20, 1, 0, 2, "2"},
        {40, 1, 0, 5, "5"},          {200, 1, 0, 20, "20"},
        {1000, 1, 0, 100, "100"},    {1, 1, 0, 0.1, nullptr},
        {1, 1, 1, 1, "1"},           {5, 1, 0, 0.5, nullptr},
        {100000, 1, 0, 10000, "10000"}, {1440, 2, 0, 90, "90"},
        {20000, 2, 0, 1440, "1440"}, {8, 3, 0, kPi / 4, nullptr},
        {16, 3, 0, kPi / 2, nullptr}, {200, 3, 0, 4 * kPi, nullptr},
    };
    MGeometryGraph graph;
    for (Case const& c : cases) {
        MExpression step;
        double const got = graph.getTickRes(2880, c.range, step, c.units, c.integerOnly);
        EXPECT_NEAR(got, c.expected, 1e-12) << c.range << " units " << c.units;
        double value = 0;
        ASSERT_TRUE(step.asDecimal(value, 0, 0.0));
        EXPECT_NEAR(value, c.expected, 1e-12);
        if (c.printed)
            EXPECT_STREQ(step.print().data(), c.printed);
    }
    MExpression untouched(7);
    EXPECT_EQ(graph.getTickRes(2880, 16, untouched, 9, 0), 1);
    EXPECT_STREQ(untouched.print().data(), "7");
}

TEST(GeometryGraph, FineGridAndItsResolutions)
{
    MGeometryGraph fine(0, 1, 0, 1, 2880, 2880, 0, 1, 0, 0, CString(), 1, 1, 0);
    EXPECT_DOUBLE_EQ(fine.getVertGridlineRes(), 0.1);
    EXPECT_TRUE(fine.isOnXGridline(0.3));
    EXPECT_FALSE(fine.isOnXGridline(0.35));
    auto lines = fine.findElementsByType<MSimpleLineSegment>();
    int integral = 0, fractional = 0;
    for (auto* s : lines) {
        if (s->getName().Find("X-Axis") >= 0 || s->getName().Find("Y-Axis") >= 0)
            continue;
        (s->style().colorRef() == 0x646464u ? integral : fractional)++;
    }
    EXPECT_EQ(integral, 2);
    EXPECT_EQ(fractional, 18);
    EXPECT_NE(fine.dvDescribe(1).Find("gridlines every 1 unit."), -1);

    MGeometryGraph twenty(-10, 10, -10, 10, 2880, 2880, 0, 1, 0, 0, CString(), 1, 1, 0);
    EXPECT_NE(twenty.dvDescribe(1).Find(", gridlines every 2 units."), -1);

    MGeometryGraph coarse(0, 1, 0, 1, 2880, 2880, 0, 1, 0, 0, CString(), 1, 1, 1);
    EXPECT_DOUBLE_EQ(coarse.getVertGridlineRes(), 1);
    EXPECT_EQ(coarse.findElementsByType<MSimpleLineSegment>().size(), 2 + 2);

    MGeometryGraph bare(-5, 5, -5, 5, 1440, 1440, CString(), 0);
    EXPECT_FALSE(bare.isOnXGridline(1));
    EXPECT_EQ(bare.getVertGridlineRes(), -1);
}

TEST(GeometryGraph, RadiansDegreesAndLabelledAxesInTheSentence)
{
    MGeometryGraph graph(-7, 7, -6, 6, 1872, 2880, 1, 1, 0, 1, CString(), 3, 1, 0);
    EXPECT_STREQ(graph.dvDescribe(1).data(),
                 "An empty coordinate plane with x from -7 to 7 and y from -6 to 6, x gridlines "
                 "every π/2 and y gridlines every 2 units.  The horizontal axis is in radians, "
                 "labeled in multiples of π.");
    // Radian labels stay exact.
    EXPECT_NE(graph.getElement("x = PI / 2 Label", 0), nullptr);

    MGeometryGraph degrees(-720, 720, -4, 4, 2880, 2880, 0, 1, 0, 1, CString(), 2, 1, 0);
    auto* label = dynamic_cast<MLabel*>(degrees.getElement("x = 360 Label", 0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->content().count(), 2);

    MGeometryGraph named(-8, 8, -8, 8, 2880, 2880, CString(), 0);
    named.setXAxisLabel("t");
    named.setYAxisLabel("d");
    EXPECT_NE(named.dvDescribe(1).Find("  The horizontal axis is labeled t.  The vertical axis "
                                       "is labeled d."),
              -1);
}

TEST(GeometryGraph, AxesFromTheOriginAndSquareGrid)
{
    MGeometryGraph quadrant(0, 10, 0, 10, 2880, 2880, 0, 0, 0, 0, CString(), 1, 1, 0);
    EXPECT_DOUBLE_EQ(quadrant.getXAxis()->getPoint1().x, 0);
    EXPECT_DOUBLE_EQ(quadrant.getXAxis()->getPoint2().x, 2880 + 170);
    EXPECT_EQ(quadrant.getXAxis()->findElementsByType<MSimplePolygon>().size(), 1);

    MGeometryGraph squared(-10, 10, -10, 10, 1872, 2880, 0, 0, 1, 0, CString(), 1, 1, 0);
    double h = 0, w = 0;
    squared.getPhysicalSize(h, w);
    EXPECT_DOUBLE_EQ(w, 1872);
    EXPECT_DOUBLE_EQ(h, 1872);
}

TEST(GeometryGraph, TickLabelsThinOutWhenCrowded)
{
    // Ticks 180 units apart leave no room for every label.
    MGeometryGraph tight(-8, 8, -8, 8, 2880, 2880, 0, 1, 0, 1, CString(), 1, 1, 1);
    EXPECT_EQ(tight.getElement("x = 1 Label", 0), nullptr);
    int xLabels = 0, yLabels = 0;
    for (MLabel* l : tight.findElementsByType<MLabel>()) {
        if (l->getName().Find("x = ") == 0)
            ++xLabels;
        if (l->getName().Find("y = ") == 0)
            ++yLabels;
    }
    EXPECT_LT(xLabels, 16);
    EXPECT_GT(xLabels, 0);
    EXPECT_GT(yLabels, 0);
    EXPECT_EQ(tight.getElement("x = 0 Label", 0), nullptr);
}

TEST(GeometryGraph, ConversionsAndVisibility)
{
    MGeometryGraph graph(-8, 8, -8, 8, 1872, 2880, CString(), 0);
    EXPECT_DOUBLE_EQ(graph.getXScaleFactorFromGraphToGeometry(), 180);
    EXPECT_DOUBLE_EQ(graph.getYScaleFactorFromGraphToGeometry(), 117);
    MPoint p(2, -3);
    MPoint const q = graph.convertToGeometryCoordinates(p);
    EXPECT_DOUBLE_EQ(q.x, 360);
    EXPECT_DOUBLE_EQ(q.y, -351);
    graph.convertToGraphCoordinates(p);
    EXPECT_DOUBLE_EQ(p.x, 2);
    EXPECT_DOUBLE_EQ(p.y, -3);

    auto* circle = graph.addGraphElement(new MSimpleCircle(0, 0, 2, CString()));
    EXPECT_DOUBLE_EQ(circle->radius, 360);

    EXPECT_NE(graph.addGraphElement(MPoint(8, -8)), nullptr);
    EXPECT_EQ(graph.addGraphElement(MPoint(8.001, 0)), nullptr);
    EXPECT_TRUE(graph.isNearEdge(7.5, 0, 100));
    EXPECT_FALSE(graph.isNearEdge(7, 0, 100));
    EXPECT_NE(graph.dvDescribe(1).Find("Showing a point at (8, -8)."), -1);
    EXPECT_EQ(graph.dvDescribe(1).Find("An empty"), -1);
}

TEST(GeometryGraph, NumbersAndStepsInWords)
{
    EXPECT_STREQ(dvGGNum(3.0).data(), "3");
    EXPECT_STREQ(dvGGNum(0.5).data(), "0.5");
    EXPECT_STREQ(dvGGNum(1e20).data(), "1e+20");
    EXPECT_STREQ(dvGGPoint(-2, 0.25).data(), "(-2, 0.25)");
    struct Case
    {
        double step;
        int units;
        char const* text;
    } const cases[] = {
        {2 * kPi, 3, "2π"}, {kPi, 3, "π"},      {kPi / 4, 3, "π/4"},
        {1.3, 3, "1.3 radians"}, {1, 2, "1 degree"}, {45, 2, "45 degrees"},
        {1, 1, "1 unit"},   {5, 1, "5 units"},
    };
    for (Case const& c : cases)
        EXPECT_STREQ(dvGGStepForSpeech(c.step, c.units).data(), c.text);
}

TEST(GeometryGraph, AnswerColouredGraphIsSilentWithoutAnswers)
{
    MGeometryGraph graph = plane();
    graph.style().setColor(0x0000C8, 255);
    EXPECT_TRUE(graph.dvDescribe(0).IsEmpty());
    EXPECT_FALSE(graph.dvDescribe(1).IsEmpty());
}

TEST(GeometryGraph, DescriptionDepthSilencesAllButForcedItems)
{
    MGeometryGraph graph = plane();
    graph.dvAppendContentSentence("a circle", 0);
    graph.dvAppendContentSentence("", 1);
    EXPECT_STREQ(graph.dvContentSentence().data(), "Showing a circle");
    MGeometryGraph copy(graph);
    EXPECT_STREQ(copy.dvDescribe(1).data(), graph.dvDescribe(1).data());
    EXPECT_EQ(copy.dvDescriptionDepth(), 0);
}

TEST(GeometryGraph, ArchiveRecordBytes)
{
    MGeometryGraph graph(-2, 3, -1, 4, 720, 1440, CString("G"), 0);
    graph.setXAxisLabel("t");
    QByteArray const bytes = storedBytes(graph);
    QByteArray const tail = RecordBytes()
                                .u32(2)
                                .f64(1440)
                                .f64(720)
                                .u32(std::uint32_t(-2))
                                .u32(3)
                                .u32(std::uint32_t(-1))
                                .u32(4)
                                .str("t")
                                .str("y")
                                .bytes();
    ASSERT_TRUE(bytes.endsWith(tail));

    MGeometryGraph loaded;
    loadBytes(loaded, bytes);
    int a, b, c, d;
    loaded.getLogicalSize(a, b, c, d);
    EXPECT_EQ(a, -2);
    EXPECT_EQ(d, 4);
    CString x, y;
    loaded.getAxisLabels(x, y);
    EXPECT_STREQ(x.data(), "t");

    // Version 1 has no labels; version 3 is from the future.
    QByteArray shapePart = bytes.left(bytes.size() - tail.size());
    QByteArray v1 = shapePart + RecordBytes().u32(1).f64(1440).f64(720).u32(0).u32(5).u32(0).u32(5).bytes();
    MGeometryGraph old;
    old.setXAxisLabel("q");
    loadBytes(old, v1);
    old.getAxisLabels(x, y);
    EXPECT_STREQ(x.data(), "x");
    EXPECT_STREQ(y.data(), "y");
    QByteArray v3 = shapePart + RecordBytes().u32(3).bytes();
    MGeometryGraph future;
    EXPECT_THROW(loadBytes(future, v3), MLoadingFutureVersionException);
}

TEST(GeometryGraph, CopyKeepsClassAndChildren)
{
    MGeometryGraph graph = plane();
    MShape holder;
    holder.addElement(MShape(graph));
    holder.addElement(graph);
    EXPECT_EQ(dynamic_cast<MGeometryGraph*>(holder.getElement(0)), nullptr);
    MShape copy(holder);
    auto* inner = dynamic_cast<MGeometryGraph*>(copy.getElement(1));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->count(), graph.count());
    EXPECT_STREQ(inner->dvDescribe(1).data(), graph.dvDescribe(1).data());
}

TEST(GeometryGraph, ChartAdjustments)
{
    MGeometryGraph bar(-2, 2, -2, 2, 2880, 2880, 1, 1, 0, 1, CString("Bar Graph"), 1, 1, 0);
    // Half steps: lines at the half integers go, the integers stay.
    ASSERT_NE(bar.getElement("Bar Graph x = 1.5", 0), nullptr);
    bar.removeNonIntegerVerticalGridLines();
    EXPECT_EQ(bar.getElement("Bar Graph x = 1.5", 0), nullptr);
    EXPECT_NE(bar.getElement("Bar Graph x = 1", 0), nullptr);
    EXPECT_NE(bar.getElement("Bar Graph y = 1.5", 0), nullptr);

    MGeometryGraph unnamed(-2, 2, -2, 2, 2880, 2880, 1, 1, 0, 1, CString(), 1, 1, 0);
    int const before = unnamed.count();
    unnamed.removeNonIntegerVerticalGridLines();
    EXPECT_EQ(unnamed.count(), before);

    MShape dest;
    bar.removeXAxisTickLabels(&dest);
    EXPECT_GT(dest.count(), 0);
    for (MGeometryElement* e : dest.elements())
        EXPECT_NE(e->getName().Find("x = "), -1);
    EXPECT_NE(bar.getElement("Bar Graph X-Axis Label", 0), nullptr);

    bar.removeAxisArrowheads();
    EXPECT_EQ(bar.getXAxis()->findElementsByType<MSimplePolygon>().size(), 0);
    EXPECT_NE(bar.getXAxis()->getBasicShape(), nullptr);
    EXPECT_NE(bar.getElement("Bar Graph Y-Axis Label", 0), nullptr);

    auto* line = dynamic_cast<MSimpleLineSegment*>(bar.getElement("Bar Graph y = 1", 0));
    ASSERT_NE(line, nullptr);
    double const x1 = line->p1.x, x2 = line->p2.x;
    bar.extendHorzLines(100, 50);
    EXPECT_DOUBLE_EQ(line->p1.x, x1 - 100);
    EXPECT_DOUBLE_EQ(line->p2.x, x2 + 50);
}

TEST(GeometryGraph, SlopeFieldMarksLatticePoints)
{
    MGeometryGraph graph(-2, 2, -2, 2, 1440, 1440, CString(), 0);
    graph.addSlopeFieldDots(1, 1);
    EXPECT_EQ(graph.findElementsByType<MSimpleCircle>().size(), 25);

    MGeometryGraph field(-2, 2, -2, 2, 1440, 1440, CString(), 0);
    // dy/dx = x/y: a dot where y = 0 (but not at the origin, 0/0), a segment
    // of slope x/y elsewhere, only strictly inside the bounds.
    field.addSlopeField(MExpression("x/y"), MExpression("x"), 0xFF, 1, 1, -1.5, 1.5, -1.5, 1.5);
    EXPECT_EQ(field.findElementsByType<MSimpleCircle>().size(), 2);
    auto segments = field.findElementsByType<MSimpleLineSegment>();
    EXPECT_EQ(segments.size(), 6);
    EXPECT_NE(field.dvDescribe(1).Find("a slope field of short line segments"), -1);
}
