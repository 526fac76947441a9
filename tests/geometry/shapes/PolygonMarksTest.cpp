// Marks and constructions of polygons: ticks and arcs by number and by
// equal measures, right-angle brackets, vertex dots and apothems.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/GeometryTestSupport.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolygon.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/MPolygon.h"

namespace {

MPolygon fromPoints(std::vector<MPoint> const& points, CString name = "P")
{
    MSimplePolygon simple(0, name);
    for (MPoint const& p : points)
        simple.addPoint(p);
    return MPolygon(simple);
}

// Clockwise with y up: w along x, h along y.
MPolygon rectangle(double w, double h)
{
    return fromPoints({MPoint(0, 0), MPoint(0, h), MPoint(w, h), MPoint(w, 0)});
}

// Clockwise triangle with sides a (vertex 1 to 2), b (2 to 3), c (3 to 1).
MPolygon triangle(double a, double b, double c)
{
    double const y = (a * a + c * c - b * b) / (2 * a);
    return fromPoints({MPoint(0, 0), MPoint(0, a), MPoint(std::sqrt(c * c - y * y), y)});
}

int ticksOn(MPolygon& p, int side)
{
    int n = 0;
    for (MGeometryElement* e : p.getSide(side)->elements())
        n += e->getName().Find(" Tick ") >= 0 ? 1 : 0;
    return n;
}

std::vector<int> ticks(MPolygon& p)
{
    std::vector<int> out;
    for (int i = 1; i <= p.getNumSides(); ++i)
        out.push_back(ticksOn(p, i));
    return out;
}

std::vector<int> arcs(MPolygon& p)
{
    std::vector<int> out(p.getNumSides(), 0);
    for (MSimpleArc* arc : p.findElementsByType<MSimpleArc>())
        for (int i = 1; i <= p.getNumSides(); ++i) {
            CString prefix;
            prefix.Format("%s Angle %i Arc", p.getName().data(), i);
            if (arc->getName() == prefix || arc->getName().Find(prefix + " ") == 0)
                ++out[i - 1];
        }
    return out;
}

} // namespace

TEST(PolygonMarks, TicksByEqualSides)
{
    struct Case
    {
        MPolygon polygon;
        double tolerance;
        std::vector<int> ticks;
    };
    Case cases[] = {
        {rectangle(200, 400), 1, {1, 2, 1, 2}},
        {rectangle(300, 300), 1, {1, 1, 1, 1}},
        {triangle(300, 400, 500), 1, {0, 0, 0}},
        // 5.8 is 0.8 from 5: side 3 has no partner left.
        {triangle(5, 5.4, 5.8), 0.5, {1, 1, 0}},
        // Two pairs and a loner: the pairs take one and two ticks by their
        // lowest side number.
        {fromPoints({MPoint(0, 0), MPoint(0, 100), MPoint(50, 150), MPoint(100, 100),
                     MPoint(160, 20)}),
         0.01, {1, 2, 2, 1, 0}},
    };
    for (Case& c : cases) {
        c.polygon.tickSidesAsAppropriate(1, 0xFF, c.tolerance);
        EXPECT_EQ(ticks(c.polygon), c.ticks) << c.polygon.getNumSides();
    }
}

TEST(PolygonMarks, TicksOnListedSides)
{
    MPolygon r = rectangle(200, 400);
    r.tickSides(2, 1, 1, 3, 0, 1.0, 0);
    EXPECT_EQ(ticks(r), (std::vector<int>{2, 0, 2, 0}));
    r.tickSides(3, 4, 1.0, 0x00FF00);
    r.tickSides(0, 2, 1.0, 0);
    r.tickSides(1, 9, 1.0, 0);
    EXPECT_EQ(ticks(r), (std::vector<int>{2, 0, 2, 3}));
    // The ticks cross the middle of the side in the given colour.
    MGeometryElement* tick = r.getSide(4)->getElement(CString("P Side 4 Group Tick 2"), 0);
    ASSERT_TRUE(tick);
    auto* line = dynamic_cast<MSimpleLineSegment*>(tick);
    ASSERT_TRUE(line);
    EXPECT_NEAR(line->getMidpoint().x, 100, 1e-9);
    EXPECT_NEAR(line->getMidpoint().y, 0, 1e-9);
    EXPECT_EQ(line->style().color().red(), 0);
    EXPECT_EQ(line->style().color().green(), 255);
}

TEST(PolygonMarks, ArcsByNumberAndByEqualAngles)
{
    // Isosceles: the base angles at vertices 2 and 3 match, the apex does not.
    MPolygon iso = fromPoints({MPoint(0, 0), MPoint(100, -300), MPoint(-100, -300)});
    iso.markAnglesAsAppropriate(1, 0, 0.5);
    EXPECT_EQ(arcs(iso), (std::vector<int>{0, 1, 1}));
    EXPECT_TRUE(iso.getElement(CString("P Angle 2 Arc"), 0));

    MPolygon sq = rectangle(100, 100);
    sq.addArcsToAngles(2, 1, 1, 9, 3, 1.0, 0);
    EXPECT_EQ(arcs(sq), (std::vector<int>{2, 0, 2, 0}));
    EXPECT_TRUE(sq.getElement(CString("P Angle 3 Arc 2"), 0));
    EXPECT_EQ(sq.addArcsToAngle(5, 1, 1, 0), 0);
    EXPECT_EQ(sq.addArcsToAngle(2, 0, 1, 0), 0);
    EXPECT_EQ(arcs(sq), (std::vector<int>{2, 0, 2, 0}));

    // At a reflex vertex the arc spans the reflex side.
    MPolygon hex(6, 100, "H");
    hex.bendInwardAt(3);
    ASSERT_GT(hex.addArcsToAngle(3, 1, 1, 0), 0);
    auto* arc = dynamic_cast<MSimpleArc*>(hex.getElement(CString("H Angle 3 Arc"), 0));
    ASSERT_TRUE(arc);
    EXPECT_GT(arc->endAngle - arc->startAngle, 180);
}

TEST(PolygonMarks, RightAngleBrackets)
{
    auto nearRight = [](double degrees) {
        double const r = degrees * M_PI / 180;
        return fromPoints({MPoint(0, 0), MPoint(0, 1000),
                           MPoint(1000 * std::sin(r), 1000 * std::cos(r))});
    };
    MPolygon close = nearRight(89.7);
    ASSERT_NEAR(close.getAngleMeasure(1), 89.7, 1e-9);
    close.addRightAngleBracketsAsAppropriate(1, 0, 0.5);
    EXPECT_TRUE(close.getElement(CString("P Angle 1 Right Angle Bracket"), 0));
    EXPECT_EQ(close.count(), 4);

    MPolygon far = nearRight(89.4);
    far.addRightAngleBracketsAsAppropriate(1, 0, 0.5);
    EXPECT_EQ(far.count(), 3);

    MPolygon r = rectangle(100, 200);
    r.addRightAngleBracketsAsAppropriate(1, 0, 0.5);
    EXPECT_EQ(r.count(), 8);
    EXPECT_EQ(r.addRightAngleBracketToAngle(0, 1, 0), nullptr);
}

TEST(PolygonMarks, PointsAndApothem)
{
    MPolygon r = rectangle(100, 200);
    MPointElement const plain(MPoint(0, 0), CString());
    MPointElement* keep = r.addPointElementToPoint(2, 0);
    ASSERT_TRUE(keep);
    EXPECT_EQ(keep->getName(), CString("P Point 2"));
    EXPECT_EQ(keep->style().thickness(), plain.style().thickness());
    EXPECT_EQ(r.addPointElementToPoint(5, 0), nullptr);
    r.addPointElementsToAllPoints(25);
    auto* last = dynamic_cast<MPointElement*>(r.getElement(8));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->getName(), CString("P Point 4"));
    EXPECT_EQ(last->point, MPoint(100, 0));
    EXPECT_EQ(last->style().thickness(), 25);
    EXPECT_EQ(r.count(), 9);

    MPointElement* construction = r.addConstructionPoint(3);
    ASSERT_TRUE(construction);
    EXPECT_EQ(construction->point, MPoint(100, 200));
    EXPECT_EQ(r.addConstructionPoint(0), nullptr);

    MLineSegment* apothem = r.addApothemToSide(3, 1);
    ASSERT_TRUE(apothem);
    EXPECT_EQ(apothem->getPoint1(), MPoint(50, 100));
    EXPECT_EQ(apothem->getPoint2(), MPoint(100, 100));
    auto* centre = dynamic_cast<MPointElement*>(r.getElement(r.count() - 2));
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre->point, MPoint(50, 100));
    EXPECT_EQ(r.addApothemToSide(0, 1), nullptr);
    EXPECT_EQ(r.getNumSides(), 4);
}
