// Graphing expressions on the coordinate plane: sampling and snapping,
// pieces cut at undefined inputs and jumps, exact clipping at the window,
// arrowheads, dots, holes and asymptotes, and the spoken phrase.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>

#include "common/TestPaths.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolyLine.h"
#include "geometry/elements/MSimplePolygon.h"
#include "geometry/graphs/MGeometryGraph.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/MPolyLine.h"
#include "math/objects/MEquation.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"

namespace {

MGeometryGraph window10()
{
    return MGeometryGraph(-10, 10, -10, 10, 2880, 2880, 1, 1, 1, 1, CString(), 1, 1, 0);
}

MShape* graphOf(MGeometryGraph& graph, char const* text, int orientation = 1, int dots = 1)
{
    return graph.addGraphElement(MExpression(text), 0xFF0000, 0xFF0000, orientation, dots, 1, 1,
                                 0.01, nullptr);
}

// The traced pieces' points in graph units.
QList<QList<MPoint>> pieces(MGeometryGraph& graph, MShape* curve)
{
    QList<QList<MPoint>> out;
    for (MPolyLine* piece : curve->findElementsByType<MPolyLine>()) {
        QList<MPoint> points;
        for (int i = 0; i < piece->count(); ++i) {
            MPoint p = piece->getPoint(i);
            graph.convertToGraphCoordinates(p);
            points.append(p);
        }
        out.append(points);
    }
    return out;
}

int arrowheads(MShape* curve)
{
    return int(curve->findElementsByType<MSimplePolygon>().size());
}

} // namespace

TEST(FunctionGraph, ParabolaIsClippedAtTheTopWithArrowsAndExactPoints)
{
    MGeometryGraph graph = window10();
    MShape* curve = graphOf(graph, "x^2");
    ASSERT_NE(curve, nullptr);
    EXPECT_STREQ(curve->getName().data(), "Curve");
    auto const p = pieces(graph, curve);
    ASSERT_EQ(p.size(), 1);
    EXPECT_NEAR(p[0].first().y, 10, 1e-9);
    EXPECT_NEAR(p[0].last().y, 10, 1e-9);
    EXPECT_NEAR(p[0].first().x, -std::sqrt(10.0), 0.01);
    EXPECT_NEAR(p[0].last().x, std::sqrt(10.0), 0.01);
    EXPECT_EQ(arrowheads(curve), 2);
    // Curve colour on every line.
    for (auto* line : curve->findElementsByType<MSimplePolyLine>())
        EXPECT_EQ(line->style().colorRef(), 0xFF0000u);
    EXPECT_STREQ(graph.dvContentSentence().data(),
                 "Showing a curve passing through x = -3, y = 9; x = -2, y = 4; x = -1, y = 1; "
                 "x = 0, y = 0; x = 1, y = 1; x = 2, y = 4; and x = 3, y = 9");
    EXPECT_EQ(graph.dvDescribe(1).Find("An empty"), -1);
}

TEST(FunctionGraph, PhrasesForLinesConstantsAndCurves)
{
    struct Case
    {
        char const* text;
        int orientation;
        char const* phrase;
    } const cases[] = {
        {"2x+1", 1,
         "a line passing through x = -5, y = -9; x = -4, y = -7; x = -3, y = -5; x = -2, y = -3; "
         "x = -1, y = -1; x = 0, y = 1; x = 1, y = 3; x = 2, y = 5; x = 3, y = 7; and x = 4, y = 9"},
        {"3", 1, "a horizontal line at y = 3"},
        {"3", 0, "a vertical line at x = 3"},
        {"y^2", 0,
         "a curve passing through x = 9, y = -3; x = 4, y = -2; x = 1, y = -1; x = 0, y = 0; "
         "x = 1, y = 1; x = 4, y = 2; and x = 9, y = 3"},
        {"x*y", 1, ""},
        // Never an integer in range: the in-range values, approximately.
        {"x/3+0.5", 1, nullptr},
    };
    MGeometryGraph graph = window10();
    for (Case const& c : cases) {
        CString const s = graph.dvFunctionSentence(MExpression(c.text), c.orientation, nullptr,
                                                   nullptr);
        if (c.phrase)
            EXPECT_STREQ(s.data(), c.phrase) << c.text;
        else
            EXPECT_EQ(s.Find("a line passing approximately through x = -10, y = -2.83; "), 0)
                << s.data();
    }
    EXPECT_STREQ(graph.dvFunctionSentence(MExpression("x"), 1, nullptr, "dashed").Left(15).data(),
                 "a dashed line p");
    MRealInterval inside(1, 1, 3, 1);
    EXPECT_STREQ(graph.dvFunctionSentence(MExpression("x^2"), 1, &inside, nullptr).data(),
                 "a curve passing through x = 1, y = 1; x = 2, y = 4; and x = 3, y = 9");
}

TEST(FunctionGraph, TwoVariablesDrawNothing)
{
    MGeometryGraph graph = window10();
    int const before = graph.count();
    EXPECT_EQ(graphOf(graph, "x*y"), nullptr);
    EXPECT_EQ(graph.count(), before);
    EXPECT_TRUE(graph.dvContentSentence().IsEmpty());
}

TEST(FunctionGraph, ConstantRunsEdgeToEdge)
{
    MGeometryGraph graph = window10();
    MShape* curve = graphOf(graph, "3");
    ASSERT_NE(curve, nullptr);
    auto const p = pieces(graph, curve);
    ASSERT_EQ(p.size(), 1);
    EXPECT_NEAR(p[0].first().x, -10, 1e-9);
    EXPECT_NEAR(p[0].last().x, 10, 0.2);
    EXPECT_EQ(p[0].size(), 2);
    EXPECT_EQ(arrowheads(curve), 2);
}

TEST(FunctionGraph, SquareRootStartsAtItsDomain)
{
    MGeometryGraph graph = window10();
    MShape* curve = graphOf(graph, "sqrt(x)");
    ASSERT_NE(curve, nullptr);
    auto const p = pieces(graph, curve);
    ASSERT_EQ(p.size(), 1);
    EXPECT_NEAR(p[0].first().x, 0, 1e-6);
    EXPECT_NEAR(p[0].first().y, 0, 1e-3);
    // Only the end runs off the window.
    EXPECT_EQ(arrowheads(curve), 1);
}

TEST(FunctionGraph, LogarithmEntersThroughTheBottomEdge)
{
    MGeometryGraph graph = window10();
    MShape* curve = graphOf(graph, "ln(x)");
    ASSERT_NE(curve, nullptr);
    auto const p = pieces(graph, curve);
    ASSERT_EQ(p.size(), 1);
    EXPECT_NEAR(p[0].first().y, -10, 1e-9);
    EXPECT_GT(p[0].first().x, 0);
    EXPECT_LT(p[0].first().x, 0.0001);
    EXPECT_EQ(arrowheads(curve), 2);
}

TEST(FunctionGraph, ReciprocalHasTwoPiecesAndBothAsymptotes)
{
    MGeometryGraph graph = window10();
    MShape* curve = graphOf(graph, "1/x");
    ASSERT_NE(curve, nullptr);
    auto const p = pieces(graph, curve);
    ASSERT_EQ(p.size(), 2);
    EXPECT_NEAR(p[0].last().y, -10, 1e-9);
    EXPECT_NEAR(p[1].first().y, 10, 1e-9);
    auto* breaks = dynamic_cast<MShape*>(graph.getElement("Discontinuities", 0));
    ASSERT_NE(breaks, nullptr);
    auto verticals = breaks->findElementsByType<MLineSegment>();
    ASSERT_EQ(verticals.size(), 1);
    EXPECT_NEAR(verticals[0]->getPoint1().x, 0, 1e-9);
    EXPECT_EQ(verticals[0]->getBasicShape()->style().thickness(), 16);
    for (auto* head : verticals[0]->findElementsByType<MSimplePolygon>())
        EXPECT_EQ(head->style().colorRef(), 0xFF0000u);
    EXPECT_EQ(verticals[0]->findElementsByType<MSimplePolygon>().size(), 2);
    auto* horizontal = graph.getElement("Horizontal Asymptote", 0);
    ASSERT_NE(horizontal, nullptr);
    // The curve sits where graphing began; asymptotes follow.
    EXPECT_LT(graph.elements().indexOf(curve), graph.elements().indexOf(breaks));
}

TEST(FunctionGraph, RemovableFactorLeavesAnOpenDot)
{
    MGeometryGraph graph = window10();
    MShape* curve = graphOf(graph, "(x^2-1)/(x-1)");
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(pieces(graph, curve).size(), 2);
    auto* breaks = dynamic_cast<MShape*>(graph.getElement("Discontinuities", 0));
    ASSERT_NE(breaks, nullptr);
    auto rings = breaks->findElementsByType<MSimpleCircle>();
    ASSERT_EQ(rings.size(), 1);
    MPoint c = rings[0]->center;
    graph.convertToGraphCoordinates(c);
    EXPECT_NEAR(c.x, 1, 1e-9);
    EXPECT_NEAR(c.y, 2, 1e-9);
    EXPECT_NE(graph.dvContentSentence().Find("an open circle at (1, 2)"), -1);
}

TEST(FunctionGraph, StepFunctionHasNoArrowsAndDotsAtJumps)
{
    MGeometryGraph graph(-3, 3, -3, 3, 1440, 1440, 0, 1, 0, 0, CString(), 1, 1, 0);
    MShape* curve = graphOf(graph, "int(x)");
    ASSERT_NE(curve, nullptr);
    EXPECT_GE(pieces(graph, curve).size(), 6);
    EXPECT_EQ(arrowheads(curve), 0);
    // Jump dots follow the curve, so they draw above it.
    int const at = int(graph.elements().indexOf(curve));
    int closed = 0, open = 0;
    for (int i = at + 1; i < graph.count(); ++i) {
        if (dynamic_cast<MPointElement*>(graph.getElement(i)))
            ++closed;
        else if (auto* s = dynamic_cast<MShape*>(graph.getElement(i)))
            open += int(s->findElementsByType<MSimpleCircle>().size());
    }
    EXPECT_GT(closed, 0);
    EXPECT_GT(open, 0);
}

TEST(FunctionGraph, IntervalLimitsSamplingAndSideways)
{
    MGeometryGraph graph = window10();
    MRealInterval part(-2, 1, 2, 1);
    MShape* curve = graph.addGraphElement(MExpression("x"), 0xFF, 0xFF, 1, 0, 0, 0, 0.01, &part);
    ASSERT_NE(curve, nullptr);
    auto const p = pieces(graph, curve);
    ASSERT_EQ(p.size(), 1);
    EXPECT_NEAR(p[0].first().x, -2, 1e-9);
    EXPECT_LT(p[0].last().x, 2.2);
    EXPECT_GE(p[0].last().x, 2);

    MGeometryGraph sideways = window10();
    MShape* parabola = graphOf(sideways, "y^2", 0);
    ASSERT_NE(parabola, nullptr);
    auto const q = pieces(sideways, parabola);
    ASSERT_EQ(q.size(), 1);
    EXPECT_NEAR(q[0].first().x, 10, 1e-9);
    EXPECT_NEAR(q[0].first().y, -std::sqrt(10.0), 0.01);
}

TEST(FunctionGraph, StepSnapsOntoMultiples)
{
    MGeometryGraph graph = window10();
    // s = 0.16, M = 0.2: 0.2 lies between 0.16 and 0.32, but 0.4 is nearer.
    double t = 0.16, previous = 0;
    graph.getNextInput(t, previous, 0.16, 1);
    EXPECT_DOUBLE_EQ(previous, 0.16);
    EXPECT_DOUBLE_EQ(t, 0.32);
    // s = 0.0972 on this window: M = 0.2, and 1.0 is pulled in from 1.0444.
    t = 0.9472;
    graph.getNextInput(t, previous, 0.0972, 1);
    EXPECT_DOUBLE_EQ(t, 1.0);

    double x = 0, y = 0;
    EXPECT_TRUE(graph.getGraphDeparturePoint(9, 0, 11, 2, x, y));
    EXPECT_DOUBLE_EQ(x, 10);
    EXPECT_DOUBLE_EQ(y, 1);
    EXPECT_FALSE(graph.getGraphDeparturePoint(1, 1, 2, 2, x, y));

    MGeometryGraphPoint none;
    EXPECT_EQ(none.type, MNoDot);
    EXPECT_DOUBLE_EQ(none.point.x, 0);
}

TEST(FunctionGraph, RenderToPng)
{
    MGeometryGraph graph = window10();
    graphOf(graph, "x^2-4");
    graphOf(graph, "1/(x-2)");
    graphOf(graph, "sqrt(x+6)");
    QImage image(520, 520, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        DvPainter painter(&image);
        prepareOutputPD(&painter, 0, 1.5);
        graph.PDOutput(&painter, CPoint(100, -100), 0);
    }
    QString const path = dvTestOutputDir("geometry-graph") + "/functions.png";
    EXPECT_TRUE(image.save(path));
    // The curves are blue.
    bool inked = false;
    for (int y = 0; y < image.height() && !inked; ++y)
        for (int x = 0; x < image.width() && !inked; ++x)
            inked = qBlue(image.pixel(x, y)) > 200 && qRed(image.pixel(x, y)) < 80;
    EXPECT_TRUE(inked);
}
