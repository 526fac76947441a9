// The polygon figure: construction, vertex access, angles, measures, tests,
// transformations, extents, signatures, joining and the archive record.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "common/GeometryTestSupport.h"
#include "foundation/MException.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolygon.h"
#include "geometry/shapes/MAngle.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/MPolygon.h"

namespace {

void expectNear(MPoint const& a, MPoint const& b, double tol = 1e-9)
{
    EXPECT_NEAR(a.x, b.x, tol) << a.print().data() << " vs " << b.print().data();
    EXPECT_NEAR(a.y, b.y, tol) << a.print().data() << " vs " << b.print().data();
}

MPolygon fromPoints(std::initializer_list<MPoint> points, CString name = "P")
{
    MSimplePolygon simple(0, name);
    for (MPoint const& p : points)
        simple.addPoint(p);
    return MPolygon(simple);
}

// Clockwise with y up.
MPolygon square(double s = 100)
{
    return fromPoints({MPoint(0, 0), MPoint(0, s), MPoint(s, s), MPoint(s, 0)}, "Sq");
}

CString sideName(char const* polygon, int i)
{
    CString name;
    name.Format("%s Side %i", polygon, i);
    return name;
}

} // namespace

TEST(Polygon, RegularHexagonVerticesByValue)
{
    MPolygon hex(6, 100, "Hex");
    double const h = 50 * std::sqrt(3.0);
    MPoint const expected[] = {MPoint(0, 0),      MPoint(-50, h), MPoint(0, 2 * h),
                               MPoint(100, 2 * h), MPoint(150, h), MPoint(100, 0)};
    ASSERT_EQ(hex.getNumSides(), 6);
    ASSERT_EQ(hex.count(), 6);
    for (int i = 1; i <= 6; ++i) {
        expectNear(hex.getPoint(i), expected[i - 1]);
        MLineSegment* side = hex.getSide(i);
        ASSERT_TRUE(side);
        EXPECT_EQ(side->getBasicShape()->getName(), sideName("Hex", i));
        // Each side ends where the next begins; the last closes on vertex 1.
        expectNear(side->getPoint2(), expected[i % 6]);
        EXPECT_NEAR(hex.getAngleMeasure(i), 120, 1e-9);
        EXPECT_FALSE(hex.angleIsReflex(i));
    }
    expectNear(hex.getCenter(), MPoint(50, h));
    EXPECT_NEAR(hex.getPerimeter(), 600, 1e-9);
    EXPECT_NEAR(hex.getArea(), 1.5 * std::sqrt(3.0) * 100 * 100, 1e-6);
    EXPECT_TRUE(hex.pointIsInside(hex.getCenter()));
    EXPECT_FALSE(hex.pointIsInside(MPoint(-60, 0)));
    EXPECT_FALSE(hex.hasBeenReflected());
    EXPECT_FALSE(hex.sidesCross());
    EXPECT_FALSE(hex.isConcave());
    EXPECT_TRUE(hex.appearsNormal(1));
    // From a vertex, the nearest line of a side not meeting there is the
    // next side but one, 50 sqrt(3) away.
    EXPECT_NEAR(hex.getMinDistFromPointToSide(), h, 1e-9);

    // Out of range: (0, 0), null, 0.
    EXPECT_EQ(hex.getPoint(0), MPoint(0, 0));
    EXPECT_EQ(hex.getPoint(7), MPoint(0, 0));
    MPoint out(5, 5);
    EXPECT_EQ(hex.getPoint(7, out), 0);
    EXPECT_EQ(out, MPoint(5, 5));
    EXPECT_EQ(hex.getSide(7), nullptr);
    MAngle angle;
    EXPECT_EQ(hex.getAngle(0, angle), 0);
    EXPECT_EQ(hex.getAngleBisector(9), MVector(0, 0));
}

TEST(Polygon, AddPointBuildsTheChainInOrder)
{
    MPolygon p("T");
    p.addPoint(MPoint(1, 2));
    ASSERT_EQ(p.getNumSides(), 1);
    EXPECT_EQ(p.getSide(1)->getPoint1(), MPoint(1, 2));
    EXPECT_EQ(p.getSide(1)->getPoint2(), MPoint(1, 2));
    EXPECT_EQ(p.getSide(1)->getBasicShape()->getName(), CString("T Side 1"));

    p.addPoint(MPoint(5, 2));
    ASSERT_EQ(p.getNumSides(), 2);
    EXPECT_EQ(p.getSide(1)->getPoint2(), MPoint(5, 2));
    EXPECT_EQ(p.getSide(2)->getPoint1(), MPoint(5, 2));
    EXPECT_EQ(p.getSide(2)->getPoint2(), MPoint(1, 2));
    EXPECT_EQ(p.getArea(), 0);

    // A label added now stays behind the sides when the next vertex comes.
    p.addElement(new MLineSegment(0, 0, 1, 1, "Extra"));
    p.addPoint(MPoint(1, 8));
    ASSERT_EQ(p.getNumSides(), 3);
    EXPECT_EQ(p.getSide(3)->getBasicShape()->getName(), CString("T Side 3"));
    EXPECT_EQ(p.getElement(3)->getName(), CString("Extra Group"));
    expectNear(p.getPoint(3), MPoint(1, 8));
    expectNear(p.getSide(3)->getPoint2(), MPoint(1, 2));
    EXPECT_NEAR(p.getArea(), 12, 1e-9);
    // A triangle never reports a reflex angle and its sides never cross.
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(p.angleIsReflex(i));
    EXPECT_FALSE(p.sidesCross());
    // The height over the opposite side.
    EXPECT_NEAR(p.getMinDistToAnotherSide(1), 4 * 6 / std::hypot(4.0, 6.0), 1e-9);
    EXPECT_NEAR(p.getMinDistToAnotherSide(2), 4, 1e-9);

    // removeAll takes the sides only.
    p.removeAll();
    EXPECT_EQ(p.getNumSides(), 0);
    ASSERT_EQ(p.count(), 1);
    EXPECT_EQ(p.getElement(0)->getName(), CString("Extra Group"));
}

TEST(Polygon, SetPointMovesBothSidesAtTheVertex)
{
    MPolygon sq = square();
    sq.setPoint(1, MPoint(-10, -10));
    EXPECT_EQ(sq.getSide(1)->getPoint1(), MPoint(-10, -10));
    EXPECT_EQ(sq.getSide(4)->getPoint2(), MPoint(-10, -10));
    sq.setPoint(5, MPoint(7, 7));
    for (int i = 1; i <= 4; ++i)
        EXPECT_NE(sq.getPoint(i), MPoint(7, 7));
}

TEST(Polygon, ConcaveVertexAfterBendingInward)
{
    MPolygon hex(6, 100, "Hex");
    MPoint const p = hex.getPoint(2);
    MPoint const n = hex.getPoint(4);
    MPoint const mirrored = MSimpleLineSegment(p, n, CString()).reflectPoint(hex.getPoint(3));
    hex.bendInwardAt(3);
    expectNear(hex.getPoint(3), mirrored, 1e-9);
    expectNear(hex.getSide(2)->getPoint2(), mirrored, 1e-9);
    EXPECT_TRUE(hex.angleIsReflex(3));
    EXPECT_TRUE(hex.isConcave());
    for (int i : {1, 2, 4, 5, 6})
        EXPECT_FALSE(hex.angleIsReflex(i)) << i;
    MAngle angle;
    ASSERT_TRUE(hex.getAngle(3, angle));
    EXPECT_TRUE(angle.reflex());
    EXPECT_NEAR(angle.getMeasure(), 360 - hex.getAngleMeasure(3), 1e-9);
    EXPECT_NEAR(hex.getMaxAngleMeasure2(), angle.getMeasure(), 1e-9);
    EXPECT_NEAR(hex.getMeasureOfAngleClosestTo(300), angle.getMeasure(), 1e-9);
    // The bisector of the reflex vertex points into the polygon.
    MVector const bisector = hex.getAngleBisector(3);
    MVector const inward(hex.getPoint(3), hex.getCenter());
    EXPECT_GT(bisector.x * inward.x + bisector.y * inward.y, 0);

    // A triangle is never bent.
    MPolygon tri = fromPoints({MPoint(0, 0), MPoint(0, 10), MPoint(10, 0)});
    tri.bendInwardAt(2);
    EXPECT_EQ(tri.getPoint(2), MPoint(0, 10));
}

TEST(Polygon, AngleExtremesAndLimits)
{
    // A right triangle 3-4-5, clockwise.
    MPolygon tri = fromPoints({MPoint(0, 0), MPoint(0, 3), MPoint(4, 0)});
    EXPECT_EQ(tri.getLargestAngle(), 1);
    EXPECT_NEAR(tri.getMaxAngleMeasure(), 90, 1e-9);
    double const small = std::atan2(3.0, 4.0) * 180 / M_PI;
    EXPECT_NEAR(tri.getMinAngleMeasure(), small, 1e-9);
    EXPECT_EQ(tri.getLongestSide(), 2);
    EXPECT_EQ(tri.getShortestSide(), 1);
    EXPECT_NEAR(tri.getLongestSideLength(), 5, 1e-12);
    EXPECT_NEAR(tri.getShortestSideLength(), 3, 1e-12);
    EXPECT_NEAR(tri.getArea(), 6, 1e-9);
    EXPECT_TRUE(tri.hasExtremeAngles(40, 0));
    EXPECT_FALSE(tri.hasExtremeAngles(30, 0));
    EXPECT_TRUE(tri.hasExtremeAngles(30, 91));
    EXPECT_TRUE(tri.hasExtremeAngles2(0, 90.5));
    EXPECT_FALSE(tri.hasExtremeAngles2(30, 89));
    EXPECT_TRUE(tri.measuresAreWithinLimits(30, 90.001, 3, 5));
    EXPECT_FALSE(tri.measuresAreWithinLimits(30, 89, 3, 5));
    EXPECT_FALSE(tri.measuresAreWithinLimits(30, 91, 3.5, 5));
    EXPECT_FALSE(tri.appearsNormal(50));

    // Ties go to the first.
    MPolygon sq = square();
    EXPECT_EQ(sq.getLargestAngle(), 1);
    EXPECT_EQ(sq.getLongestSide(), 1);
    EXPECT_EQ(sq.getLeftmostPoint(), 1);
    EXPECT_EQ(sq.getRightmostPoint(), 3);
    EXPECT_EQ(sq.getHighestPoint(), 2);
    EXPECT_EQ(sq.getLowestPoint(), 1);
}

TEST(Polygon, CrossingSides)
{
    // A bow tie: sides 1 and 3 cross.
    MPolygon bow = fromPoints({MPoint(0, 0), MPoint(0, 10), MPoint(10, 0), MPoint(10, 10)});
    EXPECT_TRUE(bow.sidesCross());
    EXPECT_FALSE(square().sidesCross());
}

TEST(Polygon, SnapToGridReportsCoincidingVertices)
{
    MPolygon p("P");
    p.addPoint(MPoint(1400, 300));
    p.addPoint(MPoint(1100, 400));
    EXPECT_EQ(p.snapToGrid(1000, 1000), 0);
    EXPECT_EQ(p.getPoint(1), MPoint(1000, 0));
    EXPECT_EQ(p.getPoint(2), MPoint(1000, 0));
    EXPECT_EQ(p.getSide(2)->getPoint2(), MPoint(1000, 0));

    MPolygon q = fromPoints({MPoint(10, 990), MPoint(1600, 1200), MPoint(2100, -400)});
    EXPECT_EQ(q.snapToGrid(1000, 1000), 1);
    EXPECT_EQ(q.getPoint(1), MPoint(0, 1000));
    EXPECT_EQ(q.getPoint(2), MPoint(2000, 1000));
    EXPECT_EQ(q.getPoint(3), MPoint(2000, 0));
    EXPECT_EQ(q.getSide(3)->getPoint2(), MPoint(0, 1000));
    EXPECT_EQ(MPolygon("E").snapToGrid(10, 10), 1);
}

TEST(Polygon, GraphExtentsHoldTheOrigin)
{
    struct Case
    {
        MPolygon polygon;
        int min[4];
        int desired[4];
    };
    Case const cases[] = {
        {fromPoints({MPoint(2.5, -3.1), MPoint(7.2, -1.4), MPoint(3, -2)}), {0, 8, -4, 0},
         {0, 9, -5, 0}},
        {fromPoints({MPoint(-2.5, 1), MPoint(-1, 3.2), MPoint(-0.5, 1)}), {-3, 0, 0, 4},
         {-4, 0, 0, 5}},
        {fromPoints({MPoint(-2, -2), MPoint(0, 2), MPoint(3, -2)}), {-2, 3, -2, 2},
         {-3, 4, -3, 3}},
    };
    for (Case const& c : cases) {
        int e[4];
        c.polygon.getMinimumGraphExtents(e[0], e[1], e[2], e[3]);
        EXPECT_EQ(std::vector<int>(e, e + 4), std::vector<int>(c.min, c.min + 4));
        c.polygon.getDesiredGraphExtents(e[0], e[1], e[2], e[3]);
        EXPECT_EQ(std::vector<int>(e, e + 4), std::vector<int>(c.desired, c.desired + 4));
    }
}

TEST(Polygon, SignaturesOfTheFirstVertices)
{
    MPolygon p("P");
    p.addPoint(MPoint(12.6, -3.5));
    int a = -1, b = -1, c = -1;
    p.getSignature(a, b, c);
    EXPECT_EQ(a, 1296);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(c, -1);
    p.addPoint(MPoint(-2.5, 0.4));
    p.addPoint(MPoint(0, 7));
    p.getSignature(a, b, c);
    EXPECT_EQ(b, -300);
    EXPECT_EQ(c, 7);
    // Far points wrap around instead of overflowing.
    p.setPoint(3, MPoint(3e7, 5));
    p.getSignature(a, b, c);
    EXPECT_EQ(c, -1294967291);
}

TEST(Polygon, SidesTurnToBottomAndTop)
{
    for (int i = 1; i <= 5; ++i) {
        MPolygon pent(5, 100, "P");
        pent.rotate(MPoint(13, 7), 23);
        MPoint const pivot = pent.getPoint(i);
        pent.rotateSideToBottom(i);
        MVector const down = pent.getSide(i)->asUnitVector();
        EXPECT_NEAR(down.x, -1, 1e-9) << i;
        EXPECT_NEAR(down.y, 0, 1e-9) << i;
        expectNear(pent.getPoint(i), pivot);
        EXPECT_GT(pent.getCenter().y, pivot.y);

        pent.rotateSideToTop(i);
        MVector const up = pent.getSide(i)->asUnitVector();
        EXPECT_NEAR(up.x, 1, 1e-9) << i;
        EXPECT_NEAR(up.y, 0, 1e-9) << i;
        EXPECT_LT(pent.getCenter().y, pivot.y);
    }
}

TEST(Polygon, MovesAndScales)
{
    MPolygon sq = square();
    sq.recenterAtOrigin();
    expectNear(sq.getCenter(), MPoint(0, 0));
    expectNear(sq.getPoint(1), MPoint(-50, -50));
    sq.translatePointToOrigin(3);
    expectNear(sq.getPoint(3), MPoint(0, 0));
    sq.resizeLongestSideTo(30);
    EXPECT_NEAR(sq.getLongestSideLength(), 30, 1e-9);
    expectNear(sq.getPoint(1), MPoint(-30, -30));

    // Nothing to scale from: the vertices stay finite.
    MPolygon dot("D");
    dot.addPoint(MPoint(4, 4));
    dot.resizeLongestSideTo(30);
    EXPECT_EQ(dot.getPoint(1), MPoint(4, 4));
}

TEST(Polygon, ReflectingReversesTheChain)
{
    MPolygon sq = square();
    EXPECT_FALSE(sq.hasBeenReflected());
    sq.reflectAcross(MSimpleLineSegment(0, 0, 0, 1, ""));
    EXPECT_TRUE(sq.hasBeenReflected());
    // Vertex i is the image of the former vertex i + 1.
    expectNear(sq.getPoint(1), MPoint(0, 100));
    expectNear(sq.getPoint(2), MPoint(-100, 100));
    expectNear(sq.getPoint(3), MPoint(-100, 0));
    expectNear(sq.getPoint(4), MPoint(0, 0));
    // The interior is still on the right of every side.
    EXPECT_TRUE(sq.pointIsInside(MPoint(-50, 50)));
    EXPECT_FALSE(sq.pointIsInside(MPoint(50, 50)));
}

TEST(Polygon, EmbedAtAngle)
{
    auto* a = new MPolygon(square());
    auto* b = new MPolygon(fromPoints({MPoint(500, 500), MPoint(500, 600), MPoint(600, 500)}));
    EXPECT_EQ(embedAtAngle(a, 0, b, 1, 0), nullptr);
    EXPECT_EQ(embedAtAngle(a, 1, b, 4, 0), nullptr);
    EXPECT_EQ(b->getPoint(1), MPoint(500, 500));

    std::unique_ptr<MShape> joined(embedAtAngle(a, 3, b, 1, 7));
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->getName(), CString());
    ASSERT_EQ(joined->count(), 2);
    EXPECT_EQ(joined->getElement(0), a);
    EXPECT_EQ(joined->getElement(1), b);
    expectNear(b->getPoint(1), MPoint(100, 100));
    MVector const da = a->getAngleBisector(3);
    MVector const db = b->getAngleBisector(1);
    EXPECT_NEAR(da.x, db.x, 1e-9);
    EXPECT_NEAR(da.y, db.y, 1e-9);
    // The triangle keeps its shape.
    EXPECT_NEAR(b->getLongestSideLength(), 100 * std::sqrt(2.0), 1e-9);
}

TEST(Polygon, CopiesKeepTheClassAndTheSides)
{
    MShape holder("H");
    holder.addElement(new MPolygon(5, 80, "Pent"));
    MShape copy(holder);
    auto* p = dynamic_cast<MPolygon*>(copy.getElement(0));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->getNumSides(), 5);
    ASSERT_TRUE(p->getSide(5));
    EXPECT_NEAR(p->getPerimeter(), 400, 1e-9);
    p->setPoint(2, MPoint(9, 9));
    auto* original = static_cast<MPolygon*>(holder.getElement(0));
    EXPECT_NE(original->getPoint(2), MPoint(9, 9));

    MPolygon assigned("X");
    assigned = *original;
    EXPECT_EQ(assigned.getNumSides(), 5);
    EXPECT_EQ(assigned.getName(), CString("Pent"));
}

TEST(Polygon, ArchiveRecord)
{
    MPolygon tri = fromPoints({MPoint(0, 0), MPoint(0, 30), MPoint(40, 0)}, "ABC");
    tri.addElement(new MLineSegment(1, 1, 2, 2, "Extra"));

    // The shape record with the sides first, then version 1 and the count.
    MShape shape("ABC");
    shape.addElement(new MLineSegment(MPoint(0, 0), MPoint(0, 30), "ABC Side 1"));
    shape.addElement(new MLineSegment(MPoint(0, 30), MPoint(40, 0), "ABC Side 2"));
    shape.addElement(new MLineSegment(MPoint(40, 0), MPoint(0, 0), "ABC Side 3"));
    shape.addElement(new MLineSegment(1, 1, 2, 2, "Extra"));
    QByteArray const shapeRecord = storedBytes(shape);
    QByteArray const expected = RecordBytes().raw(shapeRecord).u32(1).u32(3).bytes();
    EXPECT_EQ(storedBytes(tri), expected);

    MPolygon back;
    loadBytes(back, expected);
    EXPECT_EQ(back.getName(), CString("ABC"));
    ASSERT_EQ(back.getNumSides(), 3);
    EXPECT_EQ(back.count(), 4);
    EXPECT_EQ(back.getPoint(3), MPoint(40, 0));
    EXPECT_EQ(back.getSide(3)->getBasicShape(), back.getSide(3)->getElement(0));
    EXPECT_NEAR(back.getArea(), 600, 1e-9);

    // Newer versions are refused; so is a count beyond the children.
    MPolygon newer;
    EXPECT_THROW(loadBytes(newer, RecordBytes().raw(shapeRecord).u32(2).u32(3).bytes()),
                 MLoadingFutureVersionException);
    MPolygon damaged;
    EXPECT_THROW(loadBytes(damaged, RecordBytes().raw(shapeRecord).u32(1).u32(5).bytes()),
                 MArchiveException);
    EXPECT_THROW(loadBytes(damaged, RecordBytes().raw(shapeRecord).u32(1).u32(0xFFFFFFFF).bytes()),
                 MArchiveException);

    // Inside a shape the polygon keeps its class.
    MShape holder;
    holder.addElement(new MPolygon(tri));
    MShape loaded;
    loadBytes(loaded, storedBytes(holder));
    auto* p = dynamic_cast<MPolygon*>(loaded.getElement(0));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->getNumSides(), 3);
}
