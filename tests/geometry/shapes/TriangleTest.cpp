// Triangles by value: the vertices and angles that side-side-side,
// side-angle-side and angle-side-angle solve to, altitudes, medians,
// bisectors, the foot of an altitude, and the archive record.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/GeometryTestSupport.h"
#include "foundation/MException.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/MTriangle.h"

namespace {

void expectNear(MPoint const& a, MPoint const& b, double tol = 1e-9)
{
    EXPECT_NEAR(a.x, b.x, tol) << a.print().data() << " vs " << b.print().data();
    EXPECT_NEAR(a.y, b.y, tol) << a.print().data() << " vs " << b.print().data();
}

void expectVertices(MTriangle const& t, MPoint a, MPoint b, MPoint c, double tol = 1e-9)
{
    ASSERT_TRUE(t.isValid());
    expectNear(t.getPoint1(), a, tol);
    expectNear(t.getPoint2(), b, tol);
    expectNear(t.getPoint3(), c, tol);
}

double cross(MPoint a, MPoint b, MPoint c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

} // namespace

TEST(Triangle, ThreeSidesSolveClockwise)
{
    MTriangle t(3, 4, 5, 0, "T");
    expectVertices(t, {0, 0}, {0, 4}, {3, 0});
    EXPECT_NEAR(t.getMeasureAngle1(), 90, 1e-9);
    EXPECT_NEAR(t.getLengthSide1(), 4, 1e-12);
    EXPECT_NEAR(t.getLengthSide2(), 5, 1e-12);
    EXPECT_NEAR(t.getLengthSide3(), 3, 1e-12);
    EXPECT_NEAR(t.getArea(), 6, 1e-12);
    EXPECT_NEAR(t.getMaxSideLength(), 5, 1e-12);
    EXPECT_EQ(t.getSide1()->getName(), CString("T Side 1 Group"));

    // A general one: side lengths b, c, a in order, and clockwise.
    MTriangle g(7, 5, 6, 0, "G");
    EXPECT_NEAR(g.getLengthSide1(), 5, 1e-9);
    EXPECT_NEAR(g.getLengthSide2(), 6, 1e-9);
    EXPECT_NEAR(g.getLengthSide3(), 7, 1e-9);
    EXPECT_LT(cross(g.getPoint1(), g.getPoint2(), g.getPoint3()), 0);
    // Law of cosines for the angle at vertex 1, between sides of 7 and 5.
    EXPECT_NEAR(g.getMeasureAngle1(), std::acos((49.0 + 25 - 36) / 70) * 180 / M_PI, 1e-9);

    // No triangle: the fixed stand-in, also for a length that is no number.
    double const impossible[][3] = {{1, 2, 3}, {10, 2, 3}, {2, 10, 3}, {0, 0, 0}, {NAN, 4, 5}};
    for (auto const& sides : impossible) {
        MTriangle bad(sides[0], sides[1], sides[2], 0, "");
        expectVertices(bad, {0, 0}, {0, 100}, {100, 0});
    }
}

TEST(Triangle, SideAngleSideAndAngleSideAngle)
{
    // Two sides and the included angle: the angle sits at vertex 1.
    MTriangle sas(4, 90, 3, "S");
    expectVertices(sas, {0, 0}, {0, 3}, {4, 0}, 1e-12);
    MTriangle row(1400, 60, 2000, "R");
    expectVertices(row, {0, 0}, {1000, 2000 * std::sqrt(3.0) / 2}, {1400, 0}, 1e-9);
    EXPECT_NEAR(row.getMeasureAngle1(), 60, 1e-9);
    EXPECT_NEAR(row.getLengthSide2(), std::sqrt(1400.0 * 1400 + 2000.0 * 2000 - 2800000), 1e-9);

    // A side and two angles: equilateral, and a 30-70 pair checked against
    // the law of sines.
    MTriangle eq(10, 60, 60, 1.1, "E");
    expectVertices(eq, {0, 0}, {5, 5 * std::sqrt(3.0)}, {10, 0}, 1e-9);
    MTriangle asa(10, 30, 70, 1.1, "A");
    EXPECT_NEAR(asa.getMeasureAngle1(), 30, 1e-9);
    EXPECT_NEAR(asa.getMeasureAngle2(), 70, 1e-9);
    EXPECT_NEAR(asa.getMeasureAngle3(), 80, 1e-9);
    EXPECT_NEAR(asa.getLengthSide3(), 10, 1e-12);
    double const ratio = 10 / std::sin(70 * M_PI / 180);
    EXPECT_NEAR(asa.getLengthSide1(), ratio * std::sin(80 * M_PI / 180), 1e-9);
    EXPECT_NEAR(asa.getLengthSide2(), ratio * std::sin(30 * M_PI / 180), 1e-9);
}

TEST(Triangle, UnfinishedTrianglesAnswerEmpty)
{
    MTriangle t("T");
    t.addPoint(MPoint(0, 0));
    t.addPoint(MPoint(10, 0));
    EXPECT_FALSE(t.isValid());
    EXPECT_EQ(t.getLengthSide2(), 0);
    EXPECT_EQ(t.getArea(), 0);
    EXPECT_EQ(t.addMedianFromPoint(1), nullptr);
    EXPECT_EQ(t.addAltitudeFromPoint(1, 1), nullptr);
    EXPECT_EQ(t.getAngleBisector(1), MVector(0, 0));
    EXPECT_EQ(t.count(), 2);

    MTriangle full(0, 0, 0, 4, 3, 0, "F");
    EXPECT_EQ(full.constructMedianFromPoint(0, 1), nullptr);
    EXPECT_EQ(full.addAltitudeFromPoint(4, 1), nullptr);
    EXPECT_EQ(full.getSideOppositeAngle(0), nullptr);
    EXPECT_EQ(full.count(), 3);
    EXPECT_EQ(full.getSideOppositeAngle(1), full.getSide2());
    EXPECT_EQ(full.getSideOppositeAngle(3), full.getSide1());
}

TEST(Triangle, AltitudesLegsAndDroppedPerpendiculars)
{
    // Right angle at vertex 2: from vertex 1 the altitude is side 1.
    MTriangle right(0, 0, 0, 4, 3, 4, "R");
    ASSERT_NEAR(right.getMeasureAngle2(), 90, 1e-12);
    EXPECT_EQ(right.addAltitudeFromPoint1(0), right.getSide1());
    EXPECT_EQ(right.count(), 3);
    EXPECT_EQ(right.addAltitudeFromPoint1(1), right.getSide1());
    EXPECT_EQ(right.count(), 4);
    EXPECT_NE(right.getElement(CString("R Angle 2 Right Angle Bracket"), 0), nullptr);

    // Otherwise a perpendicular onto the opposite side, named for the vertex.
    MTriangle t(0, 0, 2, 3, 4, 0, "T");
    MLineSegment* h = t.addAltitudeFromPoint2(1);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->getName(), CString("T Point 2 Altitude Group"));
    expectNear(h->getPoint1(), MPoint(2, 3));
    expectNear(h->getPoint2(), MPoint(2, 0));
    EXPECT_TRUE(t.getSide3()->hasElement(h));

    // The constructed altitude is the same line, with its compass arcs.
    MLineSegment* c = t.constructAltitudeFromPoint(2, 1);
    expectNear(c->getPoint2(), MPoint(2, 0));
    EXPECT_EQ(t.getSide3()->findElementsByType<MSimpleArc>().size(), 4);
}

TEST(Triangle, FootOfAltitudeAsFraction)
{
    struct Case
    {
        MPoint a, b, c;
        int k;
        double fraction;
    } const cases[] = {
        {{0, 0}, {2, 3}, {4, 0}, 2, 0.5},
        {{0, 0}, {6, 3}, {4, 0}, 2, -0.25},  // beyond the first end (4, 0)
        {{0, 0}, {-2, 3}, {4, 0}, 2, 0.75},  // beyond the second end (0, 0)
        {{0, 0}, {3, 3}, {4, 0}, 2, 0.25},
    };
    for (Case const& c : cases) {
        MTriangle t(c.a, c.b, c.c, "T");
        EXPECT_NEAR(t.getFootOfAltitudeAsPercent(c.k), c.fraction, 1e-12) << c.b.print().data();
    }
}

TEST(Triangle, MediansAndBisectors)
{
    MTriangle t(0, 0, 0, 4, 3, 0, "T");
    MLineSegment* m = t.addMedianFromPoint(1);
    EXPECT_EQ(m->getName(), CString("T Point 1 Median Group"));
    expectNear(m->getPoint2(), MPoint(1.5, 2));
    MLineSegment* cm = t.constructMedianFromPoint(3, 1);
    expectNear(cm->getPoint2(), MPoint(0, 2));
    EXPECT_EQ(t.getSide1()->findElementsByType<MSimpleArc>().size(), 4);

    // The bisector of the right angle at vertex 1 meets the hypotenuse
    // where it divides it 4 : 3 (angle bisector theorem): at (12/7, 12/7).
    expectNear(t.getAngle1Bisector(), MVector(std::sqrt(0.5), std::sqrt(0.5)), 1e-12);
    expectNear(t.getIntersectionOfBisectorAndFarSide(1), MPoint(12.0 / 7, 12.0 / 7), 1e-9);
    MLineSegment* b = t.addAngleBisectorFromAngle1();
    expectNear(b->getPoint2(), MPoint(12.0 / 7, 12.0 / 7), 1e-9);
    // Each bisector splits its angle in two equal halves.
    for (int k = 1; k <= 3; ++k) {
        MPoint prev = t.getPoint(k == 1 ? 3 : k - 1), v = t.getPoint(k),
               next = t.getPoint(k == 3 ? 1 : k + 1);
        MVector const d = t.getAngleBisector(k);
        EXPECT_NEAR(angleBetween(d, MVector(v, prev)), angleBetween(d, MVector(v, next)), 1e-9);
    }

    // The compass form reaches past the far side, named for the triangle.
    MLineSegment* c = t.constructAngleBisector(1, 1);
    EXPECT_EQ(c->getName(), CString("T Group"));
    EXPECT_NEAR(c->asUnitVector().getAngle(), 45, 1e-9);
    EXPECT_GT(c->getLength(), dist(MPoint(0, 0), MPoint(12.0 / 7, 12.0 / 7)));
}

TEST(Triangle, SideLabelsSitOutside)
{
    MTriangle t(3000, 60, 2000, "T");
    MLabel const l("x", MPoint(0, 0), 68, "");
    t.labelSides(l, l, l);
    EXPECT_EQ(t.count(), 3);  // each label belongs to its side
    for (int k = 1; k <= 3; ++k) {
        auto* label = dynamic_cast<MLabel*>(t.getSide(k)->getElement(1));
        ASSERT_NE(label, nullptr);
        // Outside a clockwise triangle: on the left of the side.
        EXPECT_TRUE(t.getSide(k)->isOnLeftSide(label->getAnchor())) << k;
    }
}

TEST(Triangle, ArchiveRecordPutsItsVersionFirst)
{
    MTriangle t(0, 0, 0, 30, 40, 0, "ABC");
    MPolygon p("ABC");
    for (MPoint v : {MPoint(0, 0), MPoint(0, 30), MPoint(40, 0)})
        p.addPoint(v);
    QByteArray const expected = RecordBytes().u32(1).raw(storedBytes(p)).bytes();
    EXPECT_EQ(storedBytes(t), expected);

    MTriangle back;
    loadBytes(back, expected);
    expectVertices(back, {0, 0}, {0, 30}, {40, 0});
    EXPECT_NEAR(back.getArea(), 600, 1e-9);

    MTriangle newer;
    EXPECT_THROW(loadBytes(newer, RecordBytes().u32(2).raw(storedBytes(p)).bytes()),
                 MLoadingFutureVersionException);

    // Inside a shape, and copied with it, the triangle keeps its class.
    MShape holder;
    holder.addElement(new MTriangle(t));
    MShape loaded;
    loadBytes(loaded, storedBytes(holder));
    auto* again = dynamic_cast<MTriangle*>(loaded.getElement(0));
    ASSERT_NE(again, nullptr);
    EXPECT_NEAR(again->getLengthSide3(), 40, 1e-12);
    MShape copy(loaded);
    EXPECT_NE(dynamic_cast<MTriangle*>(copy.getElement(0)), nullptr);
}

TEST(TriangleCentres, OfTheThreeFourFiveTriangle)
{
    MTriangle t(3, 4, 5, 0, "T");  // (0, 0), (0, 4), (3, 0)
    expectNear(t.getCentroid(), MPoint(1, 4.0 / 3), 1e-12);
    expectNear(t.getCircumcenter(), MPoint(1.5, 2), 1e-9);
    expectNear(t.getIncenter(), MPoint(1, 1), 1e-9);
    expectNear(t.getOrthocenter(), MPoint(0, 0), 1e-9);
    EXPECT_NEAR(t.getRadiusOfInscribedCircle(), 1, 1e-9);
    EXPECT_NEAR(t.getRadiusOfCircumscribedCircle(), 2.5, 1e-9);
}

TEST(TriangleCentres, AGeneralTriangleAgreesWithTheDefinitions)
{
    MTriangle t(0, 0, 1, 5, 7, 1, "T");
    MPoint const a = t.getPoint1(), b = t.getPoint2(), c = t.getPoint3();
    MPoint const o = t.getCircumcenter();
    EXPECT_NEAR(dist(o, a), dist(o, b), 1e-9);
    EXPECT_NEAR(dist(o, a), dist(o, c), 1e-9);
    // The incentre is as far from all three side lines.
    MPoint const i = t.getIncenter();
    double const r = t.getRadiusOfInscribedCircle();
    for (int k = 1; k <= 3; ++k)
        EXPECT_NEAR(t.getSide(k)->getDistanceFromLineTo(i), r, 1e-9);
    // Euler: the orthocentre is A + B + C - 2 O.
    expectNear(t.getOrthocenter(), MPoint(a.x + b.x + c.x - 2 * o.x, a.y + b.y + c.y - 2 * o.y),
               1e-9);

    MTriangle line(0, 0, 1, 1, 2, 2, "L");
    expectNear(line.getCircumcenter(), MPoint(0, 0));
    MTriangle open("O");
    expectNear(open.getIncenter(), MPoint(0, 0));
}

TEST(TriangleJoins, AlongASideMakesAParallelogram)
{
    auto* first = new MTriangle(0, 0, 0, 4, 3, 0, "A");
    auto* second = new MTriangle(*first);
    std::unique_ptr<MShape> joined(conjoin(first, 1, second, 1));
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->count(), 2);
    EXPECT_EQ(joined->getElement(0), first);
    // The copy is turned half round the side's midpoint (0, 2).
    expectNear(second->getPoint1(), MPoint(0, 4), 1e-9);
    expectNear(second->getPoint2(), MPoint(0, 0), 1e-9);
    expectNear(second->getPoint3(), MPoint(-3, 4), 1e-9);

    // A smaller triangle of the other orientation is scaled to the side and
    // turned over it, so that its apex is still across (its side then runs
    // the same way as the first's).
    auto* big = new MTriangle(0, 0, 0, 4, 3, 0, "B");
    auto* small = new MTriangle(0, 0, 1, 0, 0, 1, "S");  // counter-clockwise
    std::unique_ptr<MShape> j2(conjoin(big, 2, small, 3));
    ASSERT_NE(j2, nullptr);
    MLineSegment* s = big->getSide(2);
    MLineSegment* t = small->getSide(3);
    expectNear(t->getPoint1(), s->getPoint1(), 1e-9);
    expectNear(t->getPoint2(), s->getPoint2(), 1e-9);
    EXPECT_NE(s->isOnLeftSide(big->getPoint1()), s->isOnLeftSide(small->getPoint2()));

    MTriangle keep(0, 0, 0, 4, 3, 0, "K");
    MTriangle moved(5, 5, 5, 9, 8, 5, "M");
    EXPECT_EQ(conjoin(&keep, 0, &moved, 1), nullptr);
    EXPECT_EQ(conjoinAtAngle(&keep, 1, &moved, 4, 0), nullptr);
    expectNear(moved.getPoint1(), MPoint(5, 5));
}

TEST(TriangleJoins, AtAVertexTheAnglesOpenOppositeWays)
{
    auto* first = new MTriangle(0, 0, 0, 4, 3, 0, "A");
    auto* second = new MTriangle(10, 10, 12, 15, 16, 9, "B");
    std::unique_ptr<MShape> joined(conjoinAtAngle(first, 1, second, 1, 0));
    ASSERT_NE(joined, nullptr);
    expectNear(second->getPoint1(), first->getPoint1(), 1e-9);
    MVector const b1 = first->getAngle1Bisector();
    MVector const b2 = second->getAngle1Bisector();
    EXPECT_NEAR(b1.x, -b2.x, 1e-9);
    EXPECT_NEAR(b1.y, -b2.y, 1e-9);
}
