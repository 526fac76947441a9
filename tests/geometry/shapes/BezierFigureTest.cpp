#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "foundation/MException.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/elements/MSimpleBezierFigure.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolygon.h"
#include "geometry/shapes/MBezierFigure.h"
#include "geometry/shapes/MSpiral.h"
#include "helpers/geometry/GeometryHelpers.h"

#include "common/GeometryTestSupport.h"

namespace {

MPoint curvePoint(MBezierFigure const& f, int k)
{
    return f.getControlPoint(3 * k);
}

MPoint onSpline(MBezierFigure const& f, int k, double t)
{
    MPoint p0, c1, c2, p1, at;
    EXPECT_TRUE(f.getSpline(k, p0, c1, c2, p1));
    getBezierPoint(p0, c1, c2, p1, t, at.x, at.y);
    return at;
}

void expectNear(MPoint const& p, double x, double y, double tolerance)
{
    EXPECT_NEAR(p.x, x, tolerance);
    EXPECT_NEAR(p.y, y, tolerance);
}

MPoint vertex(MSimplePolygon const* polygon, int i)
{
    MPoint p;
    EXPECT_TRUE(polygon && polygon->getPoint(i, p));
    return p;
}

} // namespace

TEST(BezierFigure, NamesOfFigureCurveAndArrows)
{
    MBezierFigure f("AB");
    EXPECT_EQ(f.getName(), CString("AB Group"));
    ASSERT_NE(f.getBasicShape(), nullptr);
    EXPECT_EQ(f.getBasicShape()->getName(), CString("AB"));
    f.addSpline(MPoint(0, 0), MPoint(0, 50), MPoint(100, 50), MPoint(100, 0));
    MSimplePolygon* end = f.addOutwardArrowAtBothEnds(1);
    ASSERT_EQ(f.count(), 3);
    EXPECT_EQ(f.getElement(1)->getName(), CString("AB Group Start Arrow"));
    EXPECT_EQ(end->getName(), CString("AB Group End Arrow"));
    EXPECT_EQ(MBezierFigure("").getName(), CString("Group"));

    MSimpleBezierFigure curve("C");
    curve.addToFigure(MPoint(1, 1));
    MBezierFigure wrapped(curve);
    EXPECT_EQ(wrapped.getName(), CString("C Group"));
    EXPECT_EQ(*wrapped.getBasicShape(), curve);
    EXPECT_NE(wrapped.getBasicShape(), &curve);

    // Without a curve every operation gives its empty result.
    MBezierFigure none;
    delete none.removeElement(0);
    MBezierFigure copy(none);
    EXPECT_EQ(copy.getBasicShape(), nullptr);
    copy.addToFigure(MPoint(1, 2));
    EXPECT_EQ(copy.countControlPoints(), 0);
    EXPECT_EQ(copy.getEndPoint(), MPoint(0, 0));
    EXPECT_EQ(copy.addOutwardArrowAtEnd(1), nullptr);
    EXPECT_EQ(copy.addPointElementAtStart(0), nullptr);
    copy.illustrateInfluencePoints();
    EXPECT_EQ(copy.count(), 0);
}

TEST(Spiral, PiecesEndsAndRadii)
{
    // A circular arc of three quarter turns and 55 degrees more.
    MSpiral arc(20, 345, 300, 300, "L");
    EXPECT_EQ(arc.countSplines(), 4);
    expectNear(arc.getStartPoint(), 281.91, 102.61, 0.005);
    expectNear(arc.getEndPoint(), 289.78, -77.65, 0.005);
    for (int k = 0; k < 4; ++k)
        for (double t : {0.25, 0.5, 0.75})
            EXPECT_NEAR(std::hypot(onSpline(arc, k, t).x, onSpline(arc, k, t).y), 300, 0.1) << k << " " << t;
    // Counter-clockwise: the first piece heads up from its start.
    EXPECT_GT(onSpline(arc, 0, 0.1).y, arc.getStartPoint().y);

    // Two full turns, the radius growing evenly with the angle.
    MSpiral grow(0, 720, 100, 400, "S");
    EXPECT_EQ(grow.countSplines(), 8);
    expectNear(curvePoint(grow, 4), 250, 0, 1e-9);
    for (int k = 0; k <= 8; ++k) {
        MPoint const p = curvePoint(grow, k);
        EXPECT_NEAR(std::hypot(p.x, p.y), 100 + 37.5 * k, 1e-9) << k;
    }
    // Half-way through a quarter turn the curve is on the spiral too.
    MPoint const mid = onSpline(grow, 1, 0.5);
    EXPECT_NEAR(std::hypot(mid.x, mid.y), 100 + 37.5 * 1.5, 1e-6);
    EXPECT_NEAR(std::atan2(mid.y, mid.x) * 180 / M_PI, 135, 1e-6);

    // Clockwise in one piece.
    MSpiral down(90, 0, 200, 200, "A");
    EXPECT_EQ(down.countSplines(), 1);
    expectNear(down.getStartPoint(), 0, 200, 1e-9);
    expectNear(down.getEndPoint(), 200, 0, 1e-9);
    expectNear(onSpline(down, 0, 0.5), 200 / std::sqrt(2.0), 200 / std::sqrt(2.0), 1e-9);
    EXPECT_GT(down.getControlPoint(1).x, 0);

    // Growth per degree: 50 + 2 × 90.
    MSpiral byGrowth(10, 100, 50, 2, 0, "G");
    EXPECT_NEAR(std::hypot(byGrowth.getEndPoint().x, byGrowth.getEndPoint().y), 230, 1e-9);

    for (MSpiral const& empty : {MSpiral(0, 0, 100, 200, "X"), MSpiral(0, 90, -1, 200, "X"),
                                 MSpiral(0, 90, 100, -1, "X")})
        EXPECT_EQ(empty.countControlPoints(), 0);
}

TEST(Spiral, RebuildingKeepsDecorationsAndCentreStartsAreDrawn)
{
    MSpiral s(0, 90, 100, 100, "S");
    s.addOutwardArrowAtEnd(1);
    s.createSpiral(0, 180, 100, 200);
    EXPECT_EQ(s.count(), 2);
    EXPECT_EQ(s.countSplines(), 2);
    // No sweep leaves the curve as it was.
    s.createSpiral(30, 30, 1, 1);
    EXPECT_EQ(s.countSplines(), 2);

    // A spiral from the centre: its first piece starts at the origin, and
    // every piece still joins the next.
    MSpiral fromCentre(0, 360, 0, 400, "C");
    ASSERT_EQ(fromCentre.countSplines(), 4);
    expectNear(fromCentre.getStartPoint(), 0, 0, 1e-9);
    expectNear(curvePoint(fromCentre, 1), 0, 100, 1e-9);
    expectNear(fromCentre.getEndPoint(), 400, 0, 1e-9);
    // A point spiral of radius 0 stays at the centre.
    MSpiral point(0, 90, 0, 0, "P");
    ASSERT_EQ(point.countSplines(), 1);
    for (int i = 0; i < 4; ++i)
        expectNear(point.getControlPoint(i), 0, 0, 1e-9);
}

TEST(BezierFigure, OutwardArrowsPointAlongTheCurve)
{
    // A quarter circle from (100, 0) to (0, 100); a fancy arrowhead's notch
    // lies 64 units behind its tip.
    MSpiral quarter(0, 90, 100, 100, "Q");
    MSimplePolygon* start = quarter.addOutwardArrowAtStart(1);
    MSimplePolygon* end = quarter.addOutwardArrowAtEnd(1);
    expectNear(vertex(start, 0), 100, 0, 1e-9);
    expectNear(vertex(start, 3), 100, 64, 1e-9);
    expectNear(vertex(end, 0), 0, 100, 1e-9);
    // The end arrow follows the curve's direction at 0.8, not quite the
    // end tangent.
    expectNear(vertex(end, 3), 64 * std::cos(M_PI / 10), 100 - 64 * std::sin(M_PI / 10), 1.5);

    // A start without an outgoing control point looks a little way in.
    MBezierFigure straight("S");
    straight.addToFigure(MPoint(0, 0));
    straight.addToFigure(MPoint(100, 0));
    expectNear(vertex(straight.addOutwardArrowAtStart(1), 3), 64, 0, 1e-9);
}

TEST(BezierFigure, DotsAndControlPointDisplay)
{
    MBezierFigure f("F");
    f.addSpline(MPoint(0, 0), MPoint(0, 100), MPoint(100, 100), MPoint(100, 0));
    f.addSpline(MPoint(100, -100), MPoint(200, -100), MPoint(200, 0));
    MPointElement* dot = f.addPointElementAtCurvePoint(1, 0);
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->point, MPoint(100, 0));
    EXPECT_EQ(dot->style().thickness(), 72);
    EXPECT_TRUE(dot->getName().IsEmpty());
    EXPECT_EQ(f.addPointElementAtCurvePoint(3, 0), nullptr);
    EXPECT_EQ(f.addPointElementAtCurvePoint(-1, 0), nullptr);
    EXPECT_EQ(f.addPointElementAtEnd(30)->point, MPoint(200, 0));
    EXPECT_EQ(f.addPointElementAtEnd(30)->style().thickness(), 30);
    EXPECT_EQ(f.addPointElementAtPosition(0, 0.5, 0)->point, MPoint(50, 75));
    EXPECT_EQ(f.addPointElementAtPosition(0, 1.5, 0), nullptr);
    EXPECT_EQ(f.addPointElementAtPosition(2, 0.5, 0), nullptr);

    MBezierFigure one("O");
    one.addSpline(MPoint(0, 0), MPoint(0, 100), MPoint(100, 100), MPoint(100, 0));
    one.illustrateInfluencePoints();
    ASSERT_EQ(one.count(), 7);
    int const thickness[] = {90, 60, 60, 0, 0, 90};
    for (int i = 1; i < 7; ++i) {
        MGeometryElement* e = one.getElement(i);
        EXPECT_TRUE(e->getName().IsEmpty());
        if (thickness[i - 1]) {
            auto* d = dynamic_cast<MPointElement*>(e);
            ASSERT_NE(d, nullptr) << i;
            EXPECT_EQ(d->style().thickness(), thickness[i - 1]);
            EXPECT_EQ(d->style().color() == QColor(0, 255, 0), thickness[i - 1] == 60) << i;
        } else {
            auto* s = dynamic_cast<MSimpleLineSegment*>(e);
            ASSERT_NE(s, nullptr) << i;
            EXPECT_EQ(s->style().style() & 0xF, 1);
            EXPECT_EQ(s->style().color(), QColor(0, 255, 0));
        }
    }
    EXPECT_EQ(dynamic_cast<MPointElement*>(one.getElement(6))->point, MPoint(100, 0));
    EXPECT_EQ(dynamic_cast<MSimpleLineSegment*>(one.getElement(5))->p1, MPoint(100, 100));

    // Fewer than four points show nothing.
    MBezierFigure dotOnly("D");
    dotOnly.addToFigure(MPoint(1, 1));
    dotOnly.illustrateInfluencePoints();
    EXPECT_EQ(dotOnly.count(), 1);
}

TEST(BezierFigure, LabelsSitOutsideTheBend)
{
    MLabel const label("A", MPoint(0, 0), 65, CString());
    struct Case
    {
        MPoint next;
        double x, y;
    } const cases[] = {
        {MPoint(100, 100), 1, -1}, // turns left: label to the lower right
        {MPoint(200, 0), 0, -1},   // straight on: to the right of travel
        {MPoint(100, -100), 1, 1}, // turns right: to the upper right
    };
    for (Case const& c : cases) {
        MBezierFigure f("F");
        f.addToFigure(MPoint(0, 0));
        f.addToFigure(MPoint(100, 0));
        f.addToFigure(c.next);
        MLabel* placed = f.labelCurvePoint(1, label, 30, 50, "Lbl");
        ASSERT_NE(placed, nullptr);
        MVector const off(MPoint(100, 0), placed->getAnchor());
        MVector const want(c.x, c.y);
        EXPECT_NEAR(angleBetween(off, want), 0, 1e-6) << c.next.print().data();
        EXPECT_EQ(placed->getName(), CString("Lbl"));
    }
    MBezierFigure f("F");
    f.addSpline(MPoint(0, 0), MPoint(0, 100), MPoint(100, 100), MPoint(100, 0));
    // Ends: straight out of the curve.
    EXPECT_LT(f.labelStartPoint(label, 30, 50, "s")->getAnchor().y, 0);
    EXPECT_LT(f.labelEndPoint(label, 30, 50, "e")->getAnchor().y, 0);
    EXPECT_EQ(f.labelCurvePoint(2, label, 30, 50, "x"), nullptr);
    // Mid-spline on an arch the outside of the bend is above.
    MLabel* top = f.labelCurvePoint(0, 0.5, label, 30, 50, "t");
    ASSERT_NE(top, nullptr);
    EXPECT_NEAR(top->getAnchor().x, 50, 1e-9);
    EXPECT_GT(top->getAnchor().y, 75);
    EXPECT_EQ(f.labelCurvePoint(0, -0.1, label, 30, 50, "n"), nullptr);
    EXPECT_EQ(f.labelCurvePoint(1, 0.5, label, 30, 50, "n"), nullptr);
}

TEST(BezierFigure, ArchiveCopiesAndComparison)
{
    MSpiral spiral(0, 200, 100, 300, "S");
    MSimplePolygon const* arrow = spiral.addOutwardArrowAtEnd(1);
    MBezierFigure asFigure(*spiral.getBasicShape());
    asFigure.addElement(new MSimplePolygon(*arrow));
    MShape asShape("S Group");
    asShape.addElement(*spiral.getBasicShape());
    asShape.addElement(new MSimplePolygon(*arrow));
    QByteArray const shapeBytes = storedBytes(asShape);
    // Each class adds its own version after the record of its base.
    EXPECT_EQ(storedBytes(asFigure), shapeBytes + RecordBytes().u32(1).bytes());
    EXPECT_EQ(storedBytes(spiral), shapeBytes + RecordBytes().u32(1).u32(1).bytes());

    std::unique_ptr<CObject> loaded(copyObject(&spiral));
    auto* back = dynamic_cast<MSpiral*>(loaded.get());
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->getBasicShape(), nullptr);
    EXPECT_EQ(back->getBasicShape(), back->getElement(0));
    EXPECT_EQ(*back->getBasicShape(), *spiral.getBasicShape());
    EXPECT_EQ(back->count(), 2);

    for (QByteArray const& newer :
         {shapeBytes + RecordBytes().u32(2).bytes(), shapeBytes + RecordBytes().u32(1).u32(2).bytes()}) {
        MSpiral s;
        EXPECT_THROW(loadBytes(s, newer), MLoadingFutureVersionException);
        // Partly loaded, the figure still reaches only its own children.
        EXPECT_EQ(s.getBasicShape(), dynamic_cast<MSimpleBezierFigure*>(s.getElement(0)));
        s.addToFigure(MPoint(1, 1));
    }

    // Copied inside a shape, a spiral stays a spiral with its own curve.
    MShape holder;
    holder.addElement(spiral);
    MShape copy(holder);
    auto* inner = dynamic_cast<MSpiral*>(copy.getElement(0));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getBasicShape(), inner->getElement(0));
    EXPECT_TRUE(copy == holder);
    MShape other;
    other.addElement(MSpiral(0, 200, 100, 301, "S"));
    EXPECT_FALSE(other == holder);
    EXPECT_TRUE(holder.changesWithLineThicknessPreference());
}
