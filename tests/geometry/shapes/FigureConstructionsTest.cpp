// Constructions that polygons, triangles, parallelograms and trapezoids pick
// by side or angle number: where they land, what they are named and which
// figure holds them, by value.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimplePolygon.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/MParallelogram.h"
#include "geometry/shapes/MPolygon.h"
#include "geometry/shapes/MTrapezoid.h"
#include "geometry/shapes/MTriangle.h"

namespace {

void expectNear(MPoint const& a, MPoint const& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-6);
    EXPECT_NEAR(a.y, b.y, 1e-6);
}

// Clockwise with y up: 300 wide, 400 tall, named P.
MPolygon rectangle()
{
    MSimplePolygon simple(0, "P");
    for (MPoint const& p : {MPoint(0, 0), MPoint(0, 400), MPoint(300, 400), MPoint(300, 0)})
        simple.addPoint(p);
    return MPolygon(simple);
}

bool holds(MShape& shape, MGeometryElement const* e)
{
    for (MGeometryElement const* child : shape.elements())
        if (child == e)
            return true;
    return false;
}

} // namespace

TEST(PolygonConstructions, PerpendicularBisectorOfASide)
{
    MPolygon p = rectangle();
    // Side 2 runs along +x at y = 400: its left is up.
    MLineSegment* perp = p.addPerpBisectorToSide(2, 300, 200, 0.5, 0);
    ASSERT_NE(perp, nullptr);
    EXPECT_EQ(perp->getName(), CString("P Side 2 Perpendicular Bisector Group"));
    expectNear(perp->getPoint1(), MPoint(150, 200));
    expectNear(perp->getPoint2(), MPoint(150, 700));
    EXPECT_TRUE(holds(*p.getSide(2), perp));

    // Off the side's middle, with a bracket on the longer arm.
    MLineSegment* quarter = p.addPerpBisectorToSide(4, 100, 250, 0.25, 1);
    ASSERT_NE(quarter, nullptr);
    expectNear(p.getSide(4)->getPointOnLineClosestTo(quarter->getPoint1()), MPoint(225, 0));
    EXPECT_TRUE(p.getElement(CString("P Side 4 Perpendicular Bisector Right Angle Bracket"), 0));

    int const before = p.count();
    for (int bad : {0, 5, -1})
        EXPECT_EQ(p.addPerpBisectorToSide(bad, 300, 200, 0.5, 0), nullptr) << bad;
    EXPECT_EQ(p.count(), before);

    MTriangle t(1400, 60, 2000, "T");
    MLineSegment* side2 = t.addPerpBisectorToSide2(100, 100, 0.5, 0);
    ASSERT_NE(side2, nullptr);
    EXPECT_EQ(side2->getName(), CString("T Side 2 Perpendicular Bisector Group"));
    EXPECT_TRUE(holds(*t.getSide(2), side2));
    EXPECT_TRUE(holds(*t.getSide(1), t.addPerpBisectorToSide1(100, 100, 0.5, 0)));
    EXPECT_TRUE(holds(*t.getSide(3), t.addPerpBisectorToSide3(100, 100, 0.5, 0)));
}

TEST(PolygonConstructions, CompassBisectorOfASide)
{
    MPolygon p = rectangle();
    MLineSegment* named = p.constructPerpBisector(1, 1, "Mid");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->getName(), CString("Mid"));
    EXPECT_TRUE(holds(*p.getSide(1), named));
    // Side 1 runs up the y axis: its bisector is the line y = 200.
    EXPECT_NEAR(named->getPoint1().y, 200, 1e-6);
    EXPECT_NEAR(named->getPoint2().y, 200, 1e-6);
    EXPECT_EQ(p.getSide(1)->findElementsByType<MSimpleArc>().size(), 4);

    MLineSegment* plain = p.constructPerpBisector(2, 0, CString());
    ASSERT_NE(plain, nullptr);
    // Unnamed, it keeps the name the construction gave it.
    EXPECT_EQ(plain->getName(), MLineSegment(0, 0, 1, 0, CString()).getName());
    EXPECT_NEAR(plain->getPoint1().x, 150, 1e-6);
    EXPECT_TRUE(p.getSide(2)->findElementsByType<MSimpleArc>().isEmpty());

    EXPECT_EQ(p.constructPerpBisector(0, 1, "X"), nullptr);
    EXPECT_EQ(p.constructPerpBisector(5, 1, "X"), nullptr);
}

TEST(PolygonConstructions, AngleBisectorReachesNineTenthsOfTheNearerNeighbour)
{
    MPolygon p = rectangle();
    int const before = p.count();
    // Angle 1 at the origin between (300, 0) and (0, 400): 0.9 x 300 along
    // the diagonal direction.
    MLineSegment* bisector = p.constructAngleBisector(1, 0, "Bis");
    ASSERT_NE(bisector, nullptr);
    EXPECT_EQ(bisector->getName(), CString("Bis Group"));
    EXPECT_TRUE(holds(p, bisector));
    expectNear(bisector->getPoint1(), MPoint(0, 0));
    double const leg = 270 / std::sqrt(2.0);
    expectNear(bisector->getPoint2(), MPoint(leg, leg));
    EXPECT_EQ(p.count(), before + 1);

    // With the construction the arcs come too, and the bisector still
    // runs along the diagonal of the right angle.
    MLineSegment* shown = p.constructAngleBisector(3, 1, CString());
    ASSERT_NE(shown, nullptr);
    MVector const d(shown->getPoint1(), shown->getPoint2());
    expectNear(shown->getPoint1(), MPoint(300, 400));
    EXPECT_NEAR(d.x, d.y, 1e-6);
    EXPECT_LT(d.x, 0);
    EXPECT_GT(p.count(), before + 2);

    EXPECT_EQ(p.constructAngleBisector(0, 0, "X"), nullptr);
    EXPECT_EQ(p.constructAngleBisector(5, 0, "X"), nullptr);
}

TEST(QuadrilateralAltitudes, ParallelogramAltitudesDropOntoTheOppositeSide)
{
    // V1 (0, 0), V2 (200, 346.41), V3 (800, 346.41), V4 (600, 0).
    MParallelogram g(600, 60, 400, "G");
    double const h = 400 * std::sin(M_PI / 3);

    MLineSegment* a24 = g.addAltitudeFromSide2ToSide4(0.5, 1);
    ASSERT_NE(a24, nullptr);
    EXPECT_EQ(a24->getName(), CString("G Altitude 2-4 Group"));
    EXPECT_TRUE(holds(*g.getSide(4), a24));
    expectNear(a24->getPoint1(), MPoint(500, h));
    expectNear(a24->getPoint2(), MPoint(500, 0));
    EXPECT_TRUE(g.getElement(CString("G Altitude 2-4 Right Angle Bracket"), 0));

    // From V1 onto the line of side 3: the foot lies beyond V4, so the base
    // is drawn on.
    MLineSegment* a13 = g.addAltitudeFromSide1ToSide3(0, 0);
    ASSERT_NE(a13, nullptr);
    EXPECT_EQ(a13->getName(), CString("G Altitude 1-3 Group"));
    EXPECT_TRUE(holds(*g.getSide(3), a13));
    expectNear(a13->getPoint1(), MPoint(0, 0));
    expectNear(a13->getPoint2(), MPoint(450, -h * 0.75));
    EXPECT_NEAR(a13->getLength(), 600 * std::sin(M_PI / 3), 1e-6);
    EXPECT_TRUE(g.getElement(CString("G Altitude 1-3 Base Extension"), 0));
    EXPECT_FALSE(g.getElement(CString("G Altitude 1-3 Right Angle Bracket"), 0));
}

TEST(QuadrilateralAltitudes, SmartAltitudeStartsAtTheEndThatKeepsTheFootOnTheSide)
{
    struct Case
    {
        double angle;
        int side;
        MPoint start;
        char const* name;
    } const cases[] = {
        // Side 1 (400) is shorter than side 2 (600): the end by the angle.
        {60, 1, MPoint(0, 0), "G Altitude 1-3 Group"},
        {60, 3, MPoint(0, 0), "G Altitude 1-3 Group"},
        {120, 1, MPoint(-200, 400 * std::sin(M_PI / 3)), "G Altitude 1-3 Group"},
    };
    for (Case const& c : cases) {
        MParallelogram g(600, c.angle, 400, "G");
        MLineSegment* a = g.addSmartAltitude(c.side, 0);
        ASSERT_NE(a, nullptr) << c.angle << " " << c.side;
        EXPECT_EQ(a->getName(), CString(c.name));
        expectNear(a->getPoint1(), c.start);
    }
    // Side 2 is longer than side 3: either end of it, by chance.
    std::set<double> starts;
    for (int k = 0; k < 60; ++k) {
        MParallelogram g(600, 60, 400, "G");
        MLineSegment* a = g.addSmartAltitude(4, 0);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->getName(), CString("G Altitude 2-4 Group"));
        starts.insert(std::round(a->getPoint1().x));
    }
    EXPECT_EQ(starts, (std::set<double>{200, 800}));
}

TEST(QuadrilateralAltitudes, TrapezoidUsesARightLegAsItsAltitude)
{
    // Right angles at V1 and V2.
    MTrapezoid left(1000, 90, 400, 600, "Z");
    int before = left.count();
    EXPECT_EQ(left.addAltitudeFromSide2ToSide4(0, 0, 1.0), left.getSide(1));
    EXPECT_TRUE(left.getElement(CString("Z Angle 1 Right Angle Bracket"), 0));
    EXPECT_EQ(left.count(), before + 1);

    // Right angles at V3 and V4: the bracket goes to the foot, V4.
    MTrapezoid right(600, 60, 90, 400, 0.0, "Z");
    ASSERT_NEAR(right.getAngleMeasure(3), 90, 1e-9);
    before = right.count();
    EXPECT_EQ(right.addAltitudeFromSide2ToSide4(1, 0, 1.0), right.getSide(3));
    EXPECT_TRUE(right.getElement(CString("Z Angle 4 Right Angle Bracket"), 0));
    EXPECT_EQ(right.count(), before + 1);

    // Anywhere else a dropped perpendicular as long as the height.
    MTrapezoid z(1000, 60, 400, 600, "Z");
    MLineSegment* a = z.addAltitudeFromSide2ToSide4(0.5, 0, 1.0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getName(), CString("Z Altitude 2-4 Group"));
    EXPECT_TRUE(holds(*z.getSide(4), a));
    expectNear(a->getPoint2(), MPoint(500, 0));
    EXPECT_NEAR(a->getLength(), z.getAltitudeLength(), 1e-6);
    EXPECT_FALSE(z.getElement(CString("Z Altitude 2-4 Right Angle Bracket"), 0));
    // t = 0 without a right angle at V1 is no leg.
    MLineSegment* atV2 = z.addAltitudeFromSide2ToSide4(0, 1, 1.0);
    ASSERT_NE(atV2, z.getSide(1));
    expectNear(atV2->getPoint1(), z.getPoint(2));
    EXPECT_TRUE(z.getElement(CString("Z Altitude 2-4 Right Angle Bracket"), 0));
}
