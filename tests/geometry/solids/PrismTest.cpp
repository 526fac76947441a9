// Prisms: projection by value, hidden edges, measures, labels, the view
// angle rules and the archive record.
#include <gtest/gtest.h>

#include "common/GeometryTestSupport.h"
#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/solids/MPrism.h"
#include "SolidTestSupport.h"

namespace {

MPolygon turnedRectangle()
{
    MPolygon p = polygonOf({{-100, -50}, {-100, 50}, {100, 50}, {100, -50}});
    p.rotate(MPoint(0, 0), 15);
    return p;
}

bool isDashed(MGeometryElement const* e)
{
    return e && e->style().style() == MElementStyle::widenStyle(1)
           && e->style().colorRef() == 0x646464u;
}

void expectNear(MPoint const& p, double x, double y, double tol = 0.01)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
}

// The prism record laid out field by field in one archive: shape part,
// version, height, view angle, side angle, base polygon. Class records
// written by the shape part are referred to, not repeated, by the base.
QByteArray prismRecord(MShape& shapePart, unsigned version, double h, double view, double side,
                       MPolygon& base)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    shapePart.Serialize(ar);
    ar << version << h << view << side;
    base.Serialize(ar);
    ar.Close();
    return bytes;
}

MLabel label()
{
    return MLabel("h", MPoint(0, 0), 68, CString());
}

} // namespace

TEST(Prism, ObliqueViewProjectsAndDashesTheBackChain)
{
    MPolygon base = turnedRectangle();
    MPrism prism(base, 150, 40, 0, "R", 0);
    ASSERT_EQ(prism.count(), 6);
    MPolygon* drawn = prism.getProjectedBase();
    MPolygon* top = prism.getTop();
    ASSERT_TRUE(drawn && top);
    EXPECT_EQ(drawn->getName(), CString("R Base"));
    EXPECT_EQ(top->getName(), CString("R Top"));
    expectNear(drawn->getPoint(1), -84.10, -57.13);
    expectNear(drawn->getPoint(2), -109.36, 17.14);
    expectNear(drawn->getPoint(3), 83.21, 56.52);
    expectNear(drawn->getPoint(4), 109.71, -17.20);
    MVector const offset(drawn->getPoint(1), top->getPoint(1));
    EXPECT_NEAR(offset.x, 0, 1e-9);
    EXPECT_NEAR(offset.y, 97.67, 0.01);

    for (int i = 1; i <= 4; ++i) {
        MLineSegment* edge = prism.getLateralEdge(i);
        ASSERT_TRUE(edge);
        EXPECT_EQ(edge->getPoint1(), drawn->getPoint(i));
        EXPECT_EQ(edge->getPoint2(), top->getPoint(i));
        EXPECT_EQ(isDashed(edge->getBasicShape()), i == 3) << i;
        EXPECT_EQ(isDashed(drawn->getSide(i)->getBasicShape()), i == 2 || i == 3) << i;
        EXPECT_FALSE(isDashed(top->getSide(i)->getBasicShape()));
    }
    CString edgeName;
    edgeName.Format("R Edge %i", 1);
    EXPECT_EQ(prism.getLateralEdge(1)->getBasicShape()->getName(), edgeName);
    EXPECT_FALSE(prism.hasAwkwardPerspective(18));
    EXPECT_TRUE(prism.hasAwkwardPerspective(19));
    EXPECT_EQ(prism.getEdge(0), top);
    EXPECT_EQ(prism.getEdge(-1), drawn);
    EXPECT_EQ(prism.getEdge(9), nullptr);
}

TEST(Prism, SideViewTurnsTheDrawingEightDegrees)
{
    MPolygon base = turnedRectangle();
    MPrism prism(base, 150, 0, -30, "R", 0);
    EXPECT_EQ(prism.getViewAngle(), 0);
    EXPECT_EQ(prism.getSideAngle(), -30);
    MPolygon* drawn = prism.getProjectedBase();
    expectNear(drawn->getPoint(1), -61.13, -83.15);
    expectNear(drawn->getPoint(2), -96.47, 8.94);
    expectNear(drawn->getPoint(3), 61.70, 83.93);
    expectNear(drawn->getPoint(4), 97.65, -9.05);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(isDashed(prism.getLateralEdge(i)->getBasicShape()), i == 2) << i;
        EXPECT_EQ(isDashed(drawn->getSide(i)->getBasicShape()), i == 1 || i == 2) << i;
    }
    EXPECT_FALSE(prism.hasAwkwardPerspective(17.0));
    EXPECT_TRUE(prism.hasAwkwardPerspective(17.05));
}

TEST(Prism, UprightSquareIsAwkwardAtOnce)
{
    MPolygon base = polygonOf({{-50, -50}, {-50, 50}, {50, 50}, {50, -50}});
    MPrism prism(base, 120, 40, 0, "Q", 0);
    MPolygon* drawn = prism.getProjectedBase();
    expectNear(drawn->getPoint(1), -50.18, -38.44);
    expectNear(drawn->getPoint(2), -49.82, 38.17);
    expectNear(drawn->getPoint(3), 49.82, 38.17);
    expectNear(drawn->getPoint(4), 50.18, -38.44);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(prism.edgeIsHidden(i) != 0, i == 2 || i == 3) << i;
        EXPECT_EQ(prism.baseSideIsHidden(i) != 0, i <= 3) << i;
    }
    EXPECT_TRUE(prism.hasAwkwardPerspective(0.3));
    EXPECT_FALSE(prism.hasAwkwardPerspective(0.2));
    // Edge 1 is visible, edge 2 hidden: the border is edge 1.
    EXPECT_EQ(prism.getEdgeOnBorder(), prism.getLateralEdge(1));
    EXPECT_EQ(prism.getLeftmostEdge(), prism.getLateralEdge(1));
    EXPECT_EQ(prism.getRightmostEdge(), prism.getLateralEdge(4));
}

TEST(Prism, ViewAngleRules)
{
    MPolygon base = polygonOf({{0, 0}, {0, 100}, {200, 100}, {200, 0}});
    struct Case {
        double view, side, storedView, storedSide;
    } const cases[] = {{30, -40, 0, -40}, {30, 0, 30, 0}, {0, -25, 0, -25}};
    for (Case const& c : cases) {
        MPrism prism(base, 10, c.view, c.side, "P", 0);
        EXPECT_EQ(prism.getViewAngle(), c.storedView);
        EXPECT_EQ(prism.getSideAngle(), c.storedSide);
    }
    SeededRandom seeded(5);
    int views = 0, sides = 0;
    for (int i = 0; i < 200; ++i) {
        MPrism prism(base, 10, 0, 0, "P", 0);
        double const v = prism.getViewAngle(), s = prism.getSideAngle();
        // Exactly one of the two: never a flat drawing, never both turns.
        EXPECT_NE(v == 0, s == 0) << v << " " << s;
        if (v != 0) {
            ++views;
            EXPECT_GE(v, 20);
            EXPECT_LE(v, 65);
        }
        if (s != 0) {
            ++sides;
            EXPECT_GE(s, -50);
            EXPECT_LE(s, -20);
        }
    }
    EXPECT_GT(views, 50);
    EXPECT_GT(sides, 50);
}

TEST(Prism, MeasuresAndLabels)
{
    MPolygon base = polygonOf({{0, 0}, {0, 100}, {200, 100}, {200, 0}});
    MPrism box(base, 150, 40, 0, "B", 0);
    EXPECT_NEAR(box.getVolume(), 3000000, 1e-6);
    EXPECT_NEAR(box.getSurfaceArea(), 130000, 1e-6);

    MPolygon turned = turnedRectangle();
    MPrism prism(turned, 150, 40, 0, "R", 0);
    for (int i = 1; i <= 4; ++i) {
        MLabel* placed = prism.labelSide(i, label(), 0, 2005);
        ASSERT_TRUE(placed);
        MPolygon* face = prism.baseSideIsHidden(i) ? prism.getTop() : prism.getProjectedBase();
        EXPECT_TRUE(face->getSide(i)->hasElement(placed)) << i;
    }
    EXPECT_TRUE(prism.getProjectedBase()->getSide(2)->hasElement(prism.labelSide(2, label(), 0, 2007)));
    EXPECT_TRUE(prism.getTop()->getSide(1)->hasElement(prism.labelSide(1, label(), 0, 0)));
    EXPECT_EQ(prism.labelSide(5, label(), 0, 2007), nullptr);

    // The height goes on the edge at the leftmost vertex, outside it.
    MLabel* height = prism.labelHeight(label(), 0.5, 0, 0);
    ASSERT_TRUE(height);
    EXPECT_TRUE(prism.getLateralEdge(2)->hasElement(height));
    EXPECT_LT(height->getAnchor().x, prism.getLateralEdge(2)->getMidpoint().x);
    EXPECT_TRUE(prism.getLateralEdge(4)->hasElement(prism.labelHeight(label(), 0.5, 0, 1)));
}

TEST(Prism, SwappedEdgesRunFromTheTop)
{
    MPolygon base = turnedRectangle();
    MPrism prism(base, 150, 40, 0, "R", 0);
    prism.swapEdgeEndpoints();
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(prism.getLateralEdge(i)->getPoint1(), prism.getTop()->getPoint(i));
}

TEST(PrismArchive, RecordIsTheShapeThenVersionFieldsAndBase)
{
    MPolygon base = turnedRectangle();
    MPrism prism(base, 150, 40, 0, "R", 0);
    MShape shapePart(static_cast<MShape const&>(prism));
    QByteArray const expected = prismRecord(shapePart, 1, 150, 40, 0, base);
    EXPECT_EQ(storedBytes(prism), expected);

    MPrism loaded;
    loadBytes(loaded, expected);
    EXPECT_EQ(loaded.getHeight(), 150);
    EXPECT_EQ(loaded.getViewAngle(), 40);
    EXPECT_EQ(loaded.getBase().getNumSides(), 4);
    EXPECT_EQ(loaded.getBase().getPoint(2), base.getPoint(2));
    EXPECT_EQ(loaded.getLateralEdge(3)->getPoint2(), prism.getLateralEdge(3)->getPoint2());

    QByteArray const future = prismRecord(shapePart, 2, 150, 40, 0, base);
    MPrism refused;
    EXPECT_THROW(loadBytes(refused, future), MArchiveException);
}
