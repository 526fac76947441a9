// Inequalities and shading on the coordinate plane: reading a relation,
// dashed and solid boundaries, the shaded bands, systems and the phrases.
#include <gtest/gtest.h>

#include <QImage>

#include "common/TestPaths.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/elements/MSimplePolyLine.h"
#include "geometry/elements/MSimplePolygon.h"
#include "geometry/graphs/MGeometryGraph.h"
#include "math/objects/MInequality.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"

namespace {

MGeometryGraph window10()
{
    return MGeometryGraph(-10, 10, -10, 10, 2880, 2880, 1, 1, 1, 1, CString(), 1, 1, 0);
}

MShape* graphInequality(MGeometryGraph& graph, char const* text)
{
    return graph.addGraphElement(MInequality(text), 0xFF0000, 0xFF0000, 0x323232, 50, 1, 1, 1,
                                 0.01);
}

// The polygon's points back in graph units.
QList<MPoint> corners(MGeometryGraph& graph, MSimplePolygon* polygon)
{
    QList<MPoint> out;
    MPoint p;
    for (int i = 0; polygon->getPoint(i, p); ++i) {
        graph.convertToGraphCoordinates(p);
        out.append(p);
    }
    return out;
}

} // namespace

TEST(InequalityGraph, ReadingRelations)
{
    struct Case
    {
        char const* text;
        bool ok;
        char const* expression;
        MShadingRegion::Type type;
        int orientation;
    } const cases[] = {
        {"y > 2x - 1", true, "2x-1", MShadingRegion::Above, 1},
        {"y <= xx", true, "xx", MShadingRegion::Below, 1},
        {"3 <= x", true, "3", MShadingRegion::Above, 0},
        {"2x + 1 > y", true, "2x+1", MShadingRegion::Below, 1},
        {"x < y/2", true, "y/2", MShadingRegion::Below, 0},
        {"x + y < 1", false, nullptr, MShadingRegion::Above, 0},
        {"y <> x", false, nullptr, MShadingRegion::Above, 0},
        {"y < y + x", false, nullptr, MShadingRegion::Above, 0},
    };
    for (Case const& c : cases) {
        MExpression e;
        MShadingRegion::Type type = MShadingRegion::ToXAxis;
        int orientation = -1;
        bool const ok = getInequalityInfo(MInequality(c.text), e, type, orientation);
        EXPECT_EQ(ok, c.ok) << c.text;
        if (!ok || !c.ok)
            continue;
        EXPECT_TRUE(e == MExpression(c.expression)) << c.text << " gave " << e.print().data();
        EXPECT_EQ(type, c.type) << c.text;
        EXPECT_EQ(orientation, c.orientation) << c.text;
    }
}

TEST(InequalityGraph, StrictBoundaryIsDashedAndShadesAbove)
{
    MGeometryGraph graph = window10();
    MShape* whole = graphInequality(graph, "y > 2x - 1");
    ASSERT_NE(whole, nullptr);
    EXPECT_STREQ(whole->getName().data(), "Inequality");
    EXPECT_EQ(graph.getElement(graph.count() - 1), whole);
    auto* boundary = dynamic_cast<MShape*>(whole->getElement(0));
    auto* shading = dynamic_cast<MShape*>(whole->getElement(1));
    ASSERT_NE(boundary, nullptr);
    ASSERT_NE(shading, nullptr);
    EXPECT_STREQ(boundary->getName().data(), "Boundary");
    EXPECT_STREQ(shading->getName().data(), "Shading");
    auto* lines = dynamic_cast<MShape*>(boundary->getElement("Curve Group", 0));
    ASSERT_NE(lines, nullptr);
    auto polylines = lines->findElementsByType<MSimplePolyLine>();
    ASSERT_EQ(polylines.size(), 1);
    EXPECT_EQ(polylines[0]->style().thickness(), 30);
    EXPECT_EQ(polylines[0]->style().style(), MElementStyle::widenStyle(7));
    auto* heads = dynamic_cast<MShape*>(boundary->getElement("Arrowhead Group", 0));
    ASSERT_NE(heads, nullptr);
    EXPECT_EQ(heads->count(), 2);
    EXPECT_EQ(heads->getElement(0)->style().thickness(), 25);
    // No traced polyline figure is left in the boundary.
    EXPECT_EQ(boundary->count(), 3);

    auto polygons = shading->findElementsByType<MSimplePolygon>();
    ASSERT_EQ(polygons.size(), 1);
    EXPECT_EQ(polygons[0]->style().colorRef(), 0x323232u);
    EXPECT_EQ(polygons[0]->style().color().alpha(), 50);
    EXPECT_EQ(polygons[0]->getFill(), 1);
    // The band's top is the window's top edge.
    for (MPoint const& p : corners(graph, polygons[0]))
        EXPECT_GE(p.y, 2 * p.x - 1 - 1e-6);

    EXPECT_NE(graph.dvContentSentence().Find("Showing a dashed line passing through "), -1);
    EXPECT_NE(graph.dvContentSentence().Find(", with the region above it shaded"), -1);
    // The inner curve and shading add no items of their own.
    EXPECT_EQ(graph.dvContentSentence().Find("shaded region"), -1);
}

TEST(InequalityGraph, SolidParabolaAndVerticalBoundary)
{
    MGeometryGraph graph = window10();
    MShape* whole = graphInequality(graph, "y <= xx");
    ASSERT_NE(whole, nullptr);
    auto polylines = whole->findElementsByType<MSimplePolyLine>();
    ASSERT_FALSE(polylines.isEmpty());
    EXPECT_EQ(polylines[0]->style().style(), MElementStyle::widenStyle(0));
    auto polygons = dynamic_cast<MShape*>(whole->getElement("Shading", 0))
                        ->findElementsByType<MSimplePolygon>();
    ASSERT_EQ(polygons.size(), 1);
    QList<MPoint> const c = corners(graph, polygons[0]);
    double minX = 99, maxX = -99, maxY = -99;
    for (MPoint const& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    EXPECT_NEAR(minX, -10, 1e-9);
    EXPECT_NEAR(maxX, 10, 1e-6);
    EXPECT_NEAR(maxY, 10, 1e-9);

    MGeometryGraph side = window10();
    MShape* right = graphInequality(side, "3 <= x");
    ASSERT_NE(right, nullptr);
    auto rightPolys = right->findElementsByType<MSimplePolygon>();
    ASSERT_FALSE(rightPolys.isEmpty());
    for (MPoint const& p : corners(side, rightPolys.last()))
        EXPECT_GE(p.x, 3 - 1e-9);
    EXPECT_NE(side.dvContentSentence().Find("vertical line at x = 3, with the region to the "
                                            "right of it shaded"),
              -1);
}

TEST(InequalityGraph, ReciprocalShadesTwoStretches)
{
    MGeometryGraph graph = window10();
    MShape* whole = graphInequality(graph, "y < 1/x");
    ASSERT_NE(whole, nullptr);
    auto polygons = dynamic_cast<MShape*>(whole->getElement("Shading", 0))
                        ->findElementsByType<MSimplePolygon>();
    ASSERT_EQ(polygons.size(), 2);
    double leftMax = -99, rightMin = 99;
    for (MPoint const& p : corners(graph, polygons[0]))
        leftMax = std::max(leftMax, p.x);
    for (MPoint const& p : corners(graph, polygons[1]))
        rightMin = std::min(rightMin, p.x);
    EXPECT_NEAR(leftMax, -0.1, 0.011);
    EXPECT_GT(rightMin, 0);
    EXPECT_LT(rightMin, 0.02);
}

TEST(InequalityGraph, ShadingFormsAndEmptyRanges)
{
    MGeometryGraph graph(-5, 5, 0, 10, 2880, 2880, CString(), 0);
    // The x axis lies on the bottom edge: nothing between curve and axis.
    EXPECT_EQ(graph.addShading(MExpression("x"), MShadingRegion::ToXAxis, 1, 0xFF, 50), nullptr);
    EXPECT_EQ(graph.addShading(MExpression("x"), MShadingRegion::Above, 2.0, 2.0, 1, 0xFF, 50),
              nullptr);
    // Wholly outside the window, in either order.
    EXPECT_EQ(graph.addShading(MExpression("x"), MShadingRegion::Above, 20.0, 30.0, 1, 0xFF, 50),
              nullptr);
    EXPECT_EQ(graph.addShading(MExpression("x"), MShadingRegion::Above, -7.0, -9.0, 1, 0xFF, 50),
              nullptr);
    // A reversed range inside the window is put in order.
    EXPECT_NE(graph.addShading(MExpression("x"), MShadingRegion::Above, 4.0, 1.0, 1, 0xFF, 50),
              nullptr);
    EXPECT_EQ(graph.addShading(MExpression("x*y"), MShadingRegion::Above, 1, 0xFF, 50), nullptr);

    MShape* between = graph.addShadingBetween(MExpression("x+2"), MExpression("4"), -2.0, 1.0, 1,
                                              0xFF, 64);
    ASSERT_NE(between, nullptr);
    EXPECT_NE(graph.dvContentSentence().Find("a shaded region between two curves from x = -2 to 1"),
              -1)
        << graph.dvContentSentence().data();
    MShape* bounded = graph.addShading(MExpression("2"), MShadingRegion::Above, MExpression("1"),
                                       MExpression("3"), 1, 0xFF, 64);
    ASSERT_NE(bounded, nullptr);
    EXPECT_EQ(graph.addShading(MExpression("2"), MShadingRegion::Above, MExpression("a"),
                               MExpression("3"), 1, 0xFF, 64),
              nullptr);
}

TEST(InequalityGraph, SystemsShadeTheCommonRegion)
{
    MGeometryGraph graph = window10();
    MInequality wedge[] = {MInequality("y >= x"), MInequality("y <= 4 - x")};
    MShape* system = graph.addShadingSystem(wedge, 2, 0xFF0000, 0xFF0000, 0x323232, 50, 1, 1, 1,
                                            0.01, 0);
    ASSERT_NE(system, nullptr);
    EXPECT_STREQ(system->getName().data(), "System of Inequalities");
    ASSERT_NE(system->getElement("Boundary 1 Curve", 0), nullptr);
    ASSERT_NE(system->getElement("Boundary 2 Arrowheads", 0), nullptr);
    EXPECT_EQ(system->findElementsByType<MPointElement>().size(), 0);
    auto polygons = dynamic_cast<MShape*>(system->getElement("Shading", 0))
                        ->findElementsByType<MSimplePolygon>();
    ASSERT_EQ(polygons.size(), 1);
    for (MPoint const& p : corners(graph, polygons[0]))
        EXPECT_LE(p.x, 2 + 1e-6);
    // No loose "Curve" shapes are left on the graph.
    EXPECT_EQ(graph.getElement("Curve", 0), nullptr);
    EXPECT_EQ(graph.dvContentSentence().Find("Showing a system of inequalities with boundaries: "
                                             "a solid line"),
              0);
    EXPECT_NE(graph.dvContentSentence().Find("; with the region satisfying all of them shaded"), -1);

    MGeometryGraph none = window10();
    MInequality cut[] = {MInequality("y >= x"), MInequality("y <= 4 - x"), MInequality("x > 5")};
    MShape* empty = none.addShadingSystem(cut, 3, 0xFF, 0xFF, 0xFF, 50, 1, 1, 1, 0.01, 0);
    ASSERT_NE(empty, nullptr);
    auto* shading = dynamic_cast<MShape*>(empty->getElement("Shading", 0));
    ASSERT_NE(shading, nullptr);
    EXPECT_EQ(shading->count(), 0);

    MGeometryGraph refused = window10();
    int const before = refused.count();
    MInequality bad[] = {MInequality("y >= x"), MInequality("x + y > 1")};
    EXPECT_EQ(refused.addShadingSystem(bad, 2, 0xFF, 0xFF, 0xFF, 50, 1, 1, 1, 0.01, 0), nullptr);
    EXPECT_EQ(refused.count(), before);

    MExpression curves[] = {MExpression("x"), MExpression("1")};
    MShadingRegion::Type types[] = {MShadingRegion::Above, MShadingRegion::ToXAxis};
    EXPECT_EQ(refused.addShadingSystem(curves, types, 2, 1, 0xFF, 50), nullptr);
}

TEST(InequalityGraph, RenderToPng)
{
    MGeometryGraph graph = window10();
    graphInequality(graph, "y < x/2 + 1");
    graphInequality(graph, "y >= xx - 6");
    QImage image(520, 520, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        DvPainter painter(&image);
        prepareOutputPD(&painter, 0, 1.5);
        graph.PDOutput(&painter, CPoint(100, -100), 0);
    }
    EXPECT_TRUE(image.save(dvTestOutputDir("geometry-graph") + "/inequalities.png"));
}
