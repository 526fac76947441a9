// Angles, bisectors, and the marks shapes put on figures: arrowheads, ticks,
// angle arcs, right-angle brackets, compass arcs and the debug grid.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/shapes/MAngle.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/shapes/MShape.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolygon.h"
#include "helpers/geometry/AngleMarkHelpers.h"

namespace {

std::vector<MPoint> vertices(MSimplePolygon const& p)
{
    std::vector<MPoint> out;
    MPoint q;
    for (int i = 0; p.getPoint(i, q); ++i)
        out.push_back(q);
    return out;
}

void expectNear(MPoint const& a, MPoint const& b, double tol)
{
    EXPECT_NEAR(a.x, b.x, tol) << a.print().data() << " vs " << b.print().data();
    EXPECT_NEAR(a.y, b.y, tol) << a.print().data() << " vs " << b.print().data();
}

} // namespace

TEST(Angle, MeasureReflexAndValidity)
{
    MAngle none;
    EXPECT_FALSE(none.isValid());
    EXPECT_DOUBLE_EQ(none.getMeasure(), 0);

    MAngle right(MPoint(5, 0), MPoint(0, 0), MPoint(0, 3), 0);
    EXPECT_TRUE(right.isValid());
    EXPECT_NEAR(right.getMeasure(), 90, 1e-12);
    EXPECT_NEAR(right.getBisector().getAngle(), 45, 1e-12);

    MAngle reflex(MPoint(5, 0), MPoint(0, 0), MPoint(0, 3), 1);
    EXPECT_NEAR(reflex.getMeasure(), 270, 1e-12);
    EXPECT_NEAR(reflex.getBisector().getAngle(), -135, 1e-12);
    EXPECT_NEAR(reflex.getBisector().norm(), 1, 1e-12);
}

TEST(Angle, ClockwiseAndCounterclockwiseSetting)
{
    MPoint const up(0, 10), right(10, 0), o(0, 0);
    MAngle a;
    a.setAngleClockwise(up, o, right);
    EXPECT_EQ(a.reflex(), 0);
    EXPECT_NEAR(a.getMeasure(), 90, 1e-12);
    a.setAngleClockwise(right, o, up);
    EXPECT_EQ(a.reflex(), 1);
    EXPECT_NEAR(a.getMeasure(), 270, 1e-12);
    // A straight angle is flagged and still measures 180.
    a.setAngleClockwise(right, o, MPoint(-10, 0));
    EXPECT_EQ(a.reflex(), 1);
    EXPECT_NEAR(a.getMeasure(), 180, 1e-12);

    a.setAngleCounterclockwise(right, o, up);
    EXPECT_EQ(a.point1(), up);
    EXPECT_EQ(a.point2(), right);
    EXPECT_NEAR(a.getMeasure(), 90, 1e-12);
}

TEST(Angle, EqualityIgnoresRayLengthsAndOrder)
{
    MAngle const a(MPoint(1, 0), MPoint(0, 0), MPoint(1, 1), 0);
    EXPECT_EQ(a, MAngle(MPoint(7, 0), MPoint(0, 0), MPoint(3, 3), 0));
    EXPECT_EQ(a, MAngle(MPoint(3, 3), MPoint(0, 0), MPoint(7, 0), 0));
    EXPECT_NE(a, MAngle(MPoint(1, 0), MPoint(0, 0), MPoint(1, 1), 1));
    EXPECT_NE(a, MAngle(MPoint(2, 0), MPoint(1, 0), MPoint(2, 1), 0));
    EXPECT_EQ(MAngle(MPoint(1, 0), MPoint(0, 0), MPoint(1, 1), 2), MAngle(MPoint(1, 0), MPoint(0, 0), MPoint(1, 1), 1));

    MAngle b(MPoint(2, 0), MPoint(1, 0), MPoint(2, 1), 1);
    MAngle c = a;
    swap(b, c);
    EXPECT_EQ(c.vertex(), MPoint(1, 0));
    EXPECT_EQ(c.reflex(), 1);
    EXPECT_EQ(b, a);
}

TEST(AngleHelpers, BisectorAndArcRadius)
{
    EXPECT_NEAR(getAngleBisector(MPoint(1, 0), MPoint(0, 0), MPoint(0, 1), 0).getAngle(), 45, 1e-12);
    EXPECT_NEAR(getAngleBisector(MPoint(1, 0), MPoint(0, 0), MPoint(0, 1), 1).getAngle(), -135, 1e-12);
    EXPECT_NEAR(getAngleBisector(MPoint(0, 1), MPoint(0, 0), MPoint(1, 0), 0).getAngle(), 45, 1e-12);
    // Across the -180/180 seam.
    EXPECT_NEAR(std::fabs(getAngleBisector(MPoint(-1, 1), MPoint(0, 0), MPoint(-1, -1), 0).getAngle()),
                180, 1e-12);

    EXPECT_DOUBLE_EQ(getAngleArcRadius(90), 170);
    EXPECT_NEAR(getAngleArcRadius(60), 36000 / (60 * M_PI), 1e-9);
    EXPECT_NEAR(getAngleArcRadius(30), 381.97, 0.01);
    EXPECT_DOUBLE_EQ(getAngleArcRadius(15), 600);
    EXPECT_DOUBLE_EQ(getAngleArcRadius(0), 600);
    EXPECT_DOUBLE_EQ(getMaxDistanceToCenter(CSize(300, 400)), 250);
}

TEST(AngleHelpers, ClosestCenterSitsInTheCorner)
{
    // Rays along 0 and 90 degrees: the box's lower-left corner on the vertex.
    MPoint const c = getClosestCenter(MPoint(10, 0), MPoint(0, 0), MPoint(0, 10), CSize(60, 40), 0);
    expectNear(c, MPoint(30, 20), 1e-9);
    // A 45-degree opening: the box touches both rays and lies between them.
    MPoint const d = getClosestCenter(MPoint(10, 0), MPoint(0, 0), MPoint(10, 10), CSize(40, 40), 0);
    EXPECT_NEAR(d.y - 20, 0, 1e-9);           // bottom edge on the x axis
    EXPECT_NEAR(d.x - 20, d.y + 20, 1e-9);    // top-left corner on y = x
}

TEST(Marks, ArrowheadVertices)
{
    MShape s;
    MSimplePolygon* fancy = s.addFancyArrowhead(MPoint(0, 0), MVector(3, 0), 1, "F");
    std::vector<MPoint> const want{{0, 0},          {-52.87, -15.16}, {-87.58, -30.62},
                                   {-64, 0},        {-87.58, 30.62},  {-52.87, 15.16}};
    std::vector<MPoint> const got = vertices(*fancy);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i)
        expectNear(got[i], want[i], 0.005);
    EXPECT_EQ(fancy->getFill(), 1);
    EXPECT_EQ(fancy->style().thickness(), 10);
    EXPECT_EQ(fancy->style().style(), 0x2100);
    EXPECT_EQ(fancy->getName(), CString("F"));

    MSimplePolygon* simple = s.addSimpleArrowhead(MPoint(0, 0), MVector(1, 0), 1, "S");
    std::vector<MPoint> const tri = vertices(*simple);
    ASSERT_EQ(tri.size(), 3u);
    expectNear(tri[0], MPoint(0, 0), 1e-9);
    expectNear(tri[1], MPoint(-57.34, -40.15), 0.005);
    expectNear(tri[2], MPoint(-57.34, 40.15), 0.005);

    // Turned with the direction: pointing up, the notch is below the tip.
    MSimplePolygon* up = s.addFancyArrowhead(MPoint(100, 100), MVector(0, 2), 2, "U");
    expectNear(vertices(*up)[3], MPoint(100, 100 - 128), 1e-9);
    EXPECT_EQ(s.count(), 3);
}

TEST(Marks, TickMarkIsPerpendicularAndCentred)
{
    MShape s;
    MSimpleLineSegment* t = s.addTickMark(MPoint(10, 20), MVector(3, 4), 2, "T");
    EXPECT_NEAR(t->getLength(), 260, 1e-9);
    expectNear(t->getMidpoint(), MPoint(10, 20), 1e-9);
    MVector const along(t->p1, t->p2);
    EXPECT_NEAR(along.x * 3 + along.y * 4, 0, 1e-9);
}

TEST(Marks, AngleArcs)
{
    MShape s;
    MPoint const a(100, 0), v(0, 0), b(0, 100);
    EXPECT_DOUBLE_EQ(s.addAngleArcs(3, a, v, b, 300, 0, 1, "Arc", 0x0000FF), 300);
    ASSERT_EQ(s.count(), 3);
    double const radii[] = {150, 225, 300};
    for (int k = 0; k < 3; ++k) {
        auto* arc = dynamic_cast<MSimpleArc*>(s.getElement(k));
        ASSERT_TRUE(arc);
        EXPECT_DOUBLE_EQ(arc->radius, radii[k]);
        CString name;
        name.Format("Arc %i", k + 1);
        EXPECT_EQ(arc->getName(), name);
        EXPECT_EQ(arc->style().colorRef(), 0x0000FFu);
        EXPECT_DOUBLE_EQ(arc->startAngle, 0);
        EXPECT_DOUBLE_EQ(arc->endAngle, 90);
    }

    MShape capped;
    capped.addAngleArcs(3, a, v, b, 600, 0, 1, "A", 0);
    EXPECT_DOUBLE_EQ(dynamic_cast<MSimpleArc*>(capped.getElement(0))->radius, 420);
    EXPECT_DOUBLE_EQ(dynamic_cast<MSimpleArc*>(capped.getElement(1))->radius, 510);

    MShape one;
    EXPECT_DOUBLE_EQ(one.addAngleArcs(1, MAngle(a, v, b, 0), 0, 1, "One", 0), 170);
    EXPECT_EQ(one.getElement(0)->getName(), CString("One"));

    // Rays given the other way round still mark the 90-degree interior;
    // the reflex flag marks the 270-degree side.
    MShape swapped;
    swapped.addAngleArcs(1, b, v, a, 200, 0, 1, "", 0);
    auto* arc = dynamic_cast<MSimpleArc*>(swapped.getElement(0));
    EXPECT_NEAR(std::fmod(arc->endAngle - arc->startAngle + 720, 360), 90, 1e-9);
    MShape outer;
    outer.addAngleArcs(1, a, v, b, 200, 1, 1, "", 0);
    arc = dynamic_cast<MSimpleArc*>(outer.getElement(0));
    EXPECT_NEAR(std::fmod(arc->endAngle - arc->startAngle + 720, 360), 270, 1e-9);

    MShape nothing;
    EXPECT_DOUBLE_EQ(nothing.addAngleArcs(0, a, v, b, 200, 0, 1, "", 0), 0);
    EXPECT_EQ(nothing.count(), 0);
}

TEST(Marks, RightAngleBracket)
{
    MShape s;
    MShape* br = s.addRightAngleBracket(MPoint(50, 0), MPoint(0, 0), MPoint(0, 9), 1, 0x00FF00, "R");
    ASSERT_EQ(br->count(), 2);
    auto* s1 = dynamic_cast<MSimpleLineSegment*>(br->getElement(0));
    auto* s2 = dynamic_cast<MSimpleLineSegment*>(br->getElement(1));
    ASSERT_TRUE(s1 && s2);
    expectNear(s1->p1, MPoint(140, 0), 1e-9);
    expectNear(s1->p2, MPoint(140, 140), 1e-9);
    expectNear(s2->p1, MPoint(0, 140), 1e-9);
    expectNear(s2->p2, MPoint(140, 140), 1e-9);
    EXPECT_EQ(s1->getName(), CString("R Part 1"));
    EXPECT_EQ(s2->getName(), CString("R Part 2"));
    EXPECT_EQ(s1->style().colorRef(), 0x00FF00u);
    EXPECT_EQ(s2->style().colorRef(), 0x00FF00u);
}

TEST(Marks, ConstructionArcCrossesItsPoint)
{
    MShape s;
    for (int i = 0; i < 30; ++i) {
        MSimpleArc* arc = s.addConstructionArc(MPoint(10, 10), MPoint(40, 50), "C");
        EXPECT_DOUBLE_EQ(arc->radius, 50);
        double width = arc->endAngle - arc->startAngle;
        width = std::fmod(width + 720, 360);
        EXPECT_GE(width, 12 - 1e-9);
        EXPECT_LE(width, 16 + 1e-9);
        double const through = MVector(MPoint(10, 10), MPoint(40, 50)).getAngle();
        double const fromStart = std::fmod(through - arc->startAngle + 720, 360);
        EXPECT_GE(fromStart, 6 - 1e-9);
        EXPECT_LE(fromStart, 8 + 1e-9);
        EXPECT_EQ(arc->style().colorRef(), 0xFF3232u);
    }
    EXPECT_EQ(s.addConstructionPoint(MPoint(1, 2))->style().thickness(), 60);
    MPointElement* hold = s.addHoldingPoint(MPoint(3, 4), 0xFFFFFF);
    EXPECT_EQ(hold->style().colorRef(), 0xFFFFFFu);
    EXPECT_LT(hold->style().thickness(), 10);
}

TEST(Marks, DebugGridCoversTheShapeAndGoesBehind)
{
    MShape s;
    s.addElement(new MSimpleLineSegment(0, 0, 250, 120, "L"));
    MShape* grid = s.addDebugGrid(100, 1);
    EXPECT_EQ(s.getElement(0), grid);
    EXPECT_EQ(grid->getName(), CString("Debug Grid"));
    // Horizontal lines j = -2..3 without 0, vertical i = -2..4 without 0,
    // and the two axes in front.
    EXPECT_EQ(grid->count(), 5 + 6 + 2);
    auto* hAxis = dynamic_cast<MSimpleLineSegment*>(grid->getElement(0));
    auto* vAxis = dynamic_cast<MSimpleLineSegment*>(grid->getElement(1));
    expectNear(hAxis->p1, MPoint(-200, 0), 0);
    expectNear(hAxis->p2, MPoint(400, 0), 0);
    expectNear(vAxis->p1, MPoint(0, -200), 0);
    expectNear(vAxis->p2, MPoint(0, 300), 0);
    EXPECT_EQ(hAxis->style().thickness(), 20);
    EXPECT_EQ(s.addDebugGrid(0, 0), nullptr);
}
