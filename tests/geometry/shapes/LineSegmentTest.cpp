#include <gtest/gtest.h>

#include <cmath>

#include "common/GeometryTestSupport.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "helpers/geometry/GeometryHelpers.h"
#include "common/RecordingSink.h"

namespace {

MSimpleLineSegment seg(double x1, double y1, double x2, double y2)
{
    return MSimpleLineSegment(x1, y1, x2, y2, CString());
}

} // namespace

TEST(LineSegment, IntersectionCases)
{
    struct Case
    {
        MSimpleLineSegment s, t;
        bool result;
        bool written;
        MPoint p;
    };
    Case const cases[] = {
        {seg(0, 0, 10, 10), seg(0, 10, 10, 0), true, true, MPoint(5, 5)},
        {seg(0, 0, 1, 1), seg(3, 0, 2, 1), false, true, MPoint(1.5, 1.5)},
        {seg(0, 0, 10, 0), seg(5, -5, 5, 5), true, true, MPoint(5, 0)},
        {seg(5, -5, 5, 5), seg(0, 0, 10, 0), true, true, MPoint(5, 0)},
        {seg(0, 0, 10, 0), seg(5, 1, 5, 5), false, true, MPoint(5, 0)},
        {seg(0, 0, 5, 5), seg(5, 5, 10, 0), true, true, MPoint(5, 5)},
        {seg(1, 0, 1, 5), seg(2, 0, 2, 5), false, false, MPoint()},
        {seg(0, 0, 10, 5), seg(0, 1, 10, 6), false, false, MPoint()},
    };
    for (Case const& c : cases) {
        MPoint p(-99, -99);
        EXPECT_EQ(doIntersect(c.s, c.t, p), c.result) << c.s.p1.print() << c.t.p1.print();
        if (c.written)
            EXPECT_EQ(p, c.p) << p.print();
        else
            EXPECT_EQ(p, MPoint(-99, -99));
        MPoint const q = getIntersection(c.s, c.t);
        EXPECT_EQ(q, c.result ? c.p : MPoint(0, 0));
    }
}

TEST(LineSegment, CrossingLiesOnBothLines)
{
    MSimpleLineSegment const s = seg(-3.5, 7.25, 12, -4);
    MSimpleLineSegment const t = seg(1, -9, 2.5, 11);
    MPoint p;
    ASSERT_TRUE(doIntersect(s, t, p));
    EXPECT_NEAR(s.getDistanceFromLineTo(p), 0, 1e-12);
    EXPECT_NEAR(t.getDistanceFromLineTo(p), 0, 1e-12);
}

TEST(LineSegment, FootOfPerpendicular)
{
    EXPECT_EQ(seg(0, 0, 10, 0).getPointOnLineClosestTo(MPoint(3, 7)), MPoint(3, 0));
    MPoint const v = seg(0, 0, 0, 10).getPointOnLineClosestTo(MPoint(3, 7));
    EXPECT_NEAR(v.x, 0, 1e-12);
    EXPECT_NEAR(v.y, 7, 1e-12);
    EXPECT_EQ(seg(2, 2, 2, 2).getPointOnLineClosestTo(MPoint(3, 7)), MPoint(0, 0));
    // On a slanted line the foot is on the line and the join is perpendicular.
    MSimpleLineSegment const s = seg(1, 2, 7, 5);
    MPoint const P(-2, 9);
    MPoint const f = s.getPointOnLineClosestTo(P);
    EXPECT_NEAR(s.getDistanceFromLineTo(f), 0, 1e-12);
    MVector const d(s.p1, s.p2);
    MVector const n(f, P);
    EXPECT_NEAR(d.x * n.x + d.y * n.y, 0, 1e-9);
    EXPECT_NEAR(dist(f, P), s.getDistanceFromLineTo(P), 1e-12);
}

TEST(LineSegment, MirrorImage)
{
    EXPECT_EQ(seg(0, 0, 10, 0).reflectPoint(MPoint(0, 5)), MPoint(0, -5));
    MPoint const m = seg(0, 0, 10, 10).reflectPoint(MPoint(3, 0));
    EXPECT_NEAR(m.x, 0, 1e-12);
    EXPECT_NEAR(m.y, 3, 1e-12);
    // The mirror line bisects the image and the point at right angles.
    MSimpleLineSegment const s = seg(-1, 4, 6, -2);
    MPoint const P(5, 7);
    MPoint const Q = s.reflectPoint(P);
    EXPECT_NEAR(s.getDistanceFromLineTo(getMidpoint(P, Q)), 0, 1e-9);
    MVector const d(s.p1, s.p2);
    MVector const pq(P, Q);
    EXPECT_NEAR(d.x * pq.x + d.y * pq.y, 0, 1e-9);
    // A point segment mirrors across the horizontal through it.
    EXPECT_EQ(seg(1, 1, 1, 1).reflectPoint(MPoint(4, 3)), MPoint(4, -1));
    // Reflecting a segment across itself keeps it.
    MSimpleLineSegment self = seg(1, 2, 5, 3);
    self.reflectAcross(self);
    EXPECT_EQ(self, seg(1, 2, 5, 3));
}

TEST(LineSegment, SidesAndContainment)
{
    MSimpleLineSegment const s = seg(0, 0, 10, 0);
    EXPECT_TRUE(s.isOnLeftSide(MPoint(5, 1)));
    for (MPoint p : {MPoint(5, -1), MPoint(20, 0), MPoint(-5, 0), MPoint(0, 0)})
        EXPECT_FALSE(s.isOnLeftSide(p)) << p.print();
    EXPECT_TRUE(seg(10, 0, 0, 0).isOnLeftSide(MPoint(5, -1)));

    MSimpleLineSegment const d = seg(0, 0, 10, 10);
    EXPECT_TRUE(d.containsThePoint(MPoint(5, 5)));
    EXPECT_TRUE(d.containsThePoint(MPoint(10, 10)));
    EXPECT_FALSE(d.containsThePoint(MPoint(11, 11)));
    EXPECT_FALSE(d.containsThePoint(MPoint(5, 5.001)));
    EXPECT_FALSE(std::isfinite(seg(1, 1, 1, 1).getDistanceFromLineTo(MPoint(0, 0))));
}

TEST(LineSegment, LengthsPointsAndExtensions)
{
    MSimpleLineSegment s = seg(0, 0, 10, 0);
    s.extendEnd1(2);
    EXPECT_EQ(s, seg(-2, 0, 10, 0));
    s.extendEnd2(-3);
    EXPECT_EQ(s.p1, MPoint(-2, 0));
    EXPECT_EQ(s.p2, MPoint(7, 0));
    EXPECT_EQ(s.getLength(), 9);
    EXPECT_EQ(s.getMidpoint(), MPoint(2.5, 0));
    EXPECT_EQ(s.getPointAt(2), MPoint(16, 0));
    EXPECT_EQ(seg(0, 0, 3, 4).asUnitVector(), MVector(0.6, 0.8));
    EXPECT_EQ(seg(3, 3, 3, 3).asUnitVector(), MVector(0.0, 0.0));
    s.swapEndpoints();
    EXPECT_EQ(s.p1, MPoint(7, 0));
    EXPECT_TRUE(areParallel(seg(0, 0, 2, 1), seg(5, 5, 9, 7)));
    EXPECT_FALSE(areParallel(seg(0, 0, 2, 1), seg(5, 5, 9, 8)));
    EXPECT_TRUE(areParallel(seg(0, 0, 0, 0), seg(5, 5, 9, 8)));
}

TEST(LineSegment, EqualityAndSignatureIgnoreDirection)
{
    MSimpleLineSegment a = seg(0, 0, 10, 5);
    MSimpleLineSegment b = seg(10, 5, 0, 0);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.getSignature(), b.getSignature());
    EXPECT_EQ(a.getSignature(), unsigned(100000 * 10 + 5));
    EXPECT_NE(a, seg(0, 0, 10, 6));
}

TEST(LineSegment, TransformsMoveBothEnds)
{
    MSimpleLineSegment s = seg(1, 0, 2, 0);
    s.rotate(MPoint(0, 0), 90);
    EXPECT_EQ(s, seg(0, 1, 0, 2));
    s.translate(MVector(1.0, 1.0));
    EXPECT_EQ(s, seg(1, 2, 1, 3));
    s.scale(2);
    EXPECT_EQ(s, seg(2, 4, 2, 6));
    s.applyAffineTransformation(MVector(1.0, 1.0), MVector(0.0, 1.0));
    EXPECT_EQ(s, seg(2, 6, 2, 8));
    s.apply3DTransform(4500, 0, 0);
    EXPECT_EQ(s, seg(4, 12, 4, 16));
}

TEST(LineSegment, DrawsTruncatedEndsAtTheOrigin)
{
    LineThicknessFactor factor(1.0);
    RecordingSink sink;
    DvPainter painter(&sink, 100, 100);
    QPen const before(QColor(1, 2, 3), 7);
    painter.setPen(before);
    MSimpleLineSegment s(0.9, -0.9, 10.5, 3.2, "");
    s.style().setColor(0xFF0000, 255);
    EXPECT_EQ(s.PDOutputOrigin(&painter, CPoint(100, 100), 0), CSize(10, 5));
    ASSERT_EQ(sink.count("drawLine"), 1);
    EXPECT_EQ(sink.calls[0].line, QLineF(100, 100, 110, 103));
    EXPECT_EQ(sink.calls[0].pen.color(), QColor(0, 0, 255));
    EXPECT_EQ(sink.calls[0].pen.width(), 10);
    EXPECT_EQ(painter.pen(), before);
    // Measuring draws nothing.
    EXPECT_EQ(s.PDOutputOrigin(&painter, CPoint(0, 0), 1), CSize(10, 5));
    EXPECT_EQ(sink.calls.size(), 1);

    int minX, maxX, minY, maxY;
    EXPECT_TRUE(s.getOutputExtents(CPoint(100, 100), minX, maxX, minY, maxY, 1));
    EXPECT_EQ(minX, 100);
    EXPECT_EQ(maxX, 110);
    EXPECT_EQ(minY, 99);
    EXPECT_EQ(maxY, 103);
}
