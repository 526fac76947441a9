#include <gtest/gtest.h>

#include <cmath>

#include "geometry/elements/MPoint.h"
#include "helpers/geometry/GeometryHelpers.h"

TEST(GeometryHelpers, AngleReductions)
{
    struct Case { double in, out; };
    for (Case c : {Case{180, 180}, Case{181, -179}, Case{-180, 180}, Case{540, 180}, Case{0, 0},
                   Case{-90, -90}, Case{359.5, -0.5}})
        EXPECT_DOUBLE_EQ(standardizeAngle180(c.in), c.out) << c.in;

    EXPECT_EQ(angleDifference(350, 10), 20);
    EXPECT_EQ(angleDifference(10, 350), 20);
    EXPECT_EQ(angleDifference(0, 180), 180);
    EXPECT_EQ(angleDifference(90, 90), 0);
    EXPECT_EQ(angleDifference(-720, 45), 45);

    double s = 170;
    double e = -170;
    standardizeArcAngles(s, e);
    EXPECT_EQ(s, 170);
    EXPECT_EQ(e, 190);
    s = 400;
    e = 30;
    standardizeArcAngles(s, e);
    EXPECT_EQ(s, 40);
    EXPECT_EQ(e, 30 + 360);

    EXPECT_TRUE(anglesAreCoterminal(30, 390));
    EXPECT_TRUE(anglesAreCoterminal(-90, 270));
    EXPECT_TRUE(anglesAreCoterminal(0, 360.0 * 1e10));
    EXPECT_FALSE(anglesAreCoterminal(30, 210));
    EXPECT_FALSE(anglesAreCoterminal(0, 1e-9));

    EXPECT_DOUBLE_EQ(getAngleMeasurement(MPoint(1, 0), MPoint(0, 0), MPoint(0, 1)), 90);
    EXPECT_DOUBLE_EQ(getAngleMeasurement(MPoint(0, 1), MPoint(0, 0), MPoint(1, 0)), 90);
    EXPECT_DOUBLE_EQ(getAngleMeasurement(MPoint(1, 0), MPoint(0, 0), MPoint(-1, 0)), 180);
    EXPECT_DOUBLE_EQ(getAngleMeasurement(MPoint(-1, 0), MPoint(0, 0), MPoint(1, 0)), 180);
    // A vertex away from the origin, a reflex turn between the directions.
    EXPECT_NEAR(getAngleMeasurement(MPoint(4, 3), MPoint(3, 3), MPoint(3, 2)), 90, 1e-12);
    EXPECT_NEAR(getAngleMeasurement(MPoint(2, 4), MPoint(1, 1), MPoint(2, -2)), 143.13010235415598, 1e-12);
}

TEST(GeometryHelpers, RotationAndAffineMaps)
{
    MPoint const r = rotatePointAbout(MPoint(1, 0), MPoint(0, 0), 90);
    EXPECT_NEAR(r.x, 0, 1e-15);
    EXPECT_DOUBLE_EQ(r.y, 1);
    EXPECT_EQ(rotatePointAbout(MPoint(3, 4), MPoint(3, 4), 77), MPoint(3, 4));
    // Distance to the centre is kept and the turn is the asked angle.
    MPoint const c(2, -1);
    MPoint const p(7, 3);
    MPoint const q = rotatePointAbout(p, c, 33);
    EXPECT_NEAR(dist(q, c), dist(p, c), 1e-12);
    EXPECT_NEAR(MVector(c, q).getAngle() - MVector(c, p).getAngle(), 33, 1e-12);

    EXPECT_EQ(doAffineTransformation(2, 3, MVector(1.0, 1.0), MVector(-1.0, 2.0)), MPoint(-1, 8));
    EXPECT_EQ(doAffineTransformation(MPoint(2, 3), MVector(1.0, 0.0), MVector(0.0, 1.0)),
              MPoint(2, 3));
}

TEST(GeometryHelpers, SpaceProjection)
{
    EXPECT_EQ(do3DTransform(MPoint(100, 0), 0, 0, 0), MPoint(100, 0));
    EXPECT_EQ(do3DTransform(MPoint(100, 50), 4500, 0, 0), MPoint(200, 100));
    MPoint const up = do3DTransform(MPoint(0, 0), 100, 90, 0);
    EXPECT_NEAR(up.x, 0, 1e-9);
    EXPECT_NEAR(up.y, 100, 1e-9);
    MPoint const side = do3DTransform(MPoint(100, 0), 0, 0, 90);
    EXPECT_NEAR(side.x, 0, 1e-9);
    EXPECT_NEAR(side.y, 0, 1e-9);
    // A tiny angle is no turn at all.
    EXPECT_EQ(do3DTransform(MPoint(5, 7), 30, 1e-14, 0).x, do3DTransform(MPoint(5, 7), 30, 0, 0).x);
    EXPECT_EQ(do3DTransform(1, 2, 3, 4497, 0, 0), MPoint(2, 4));
    EXPECT_EQ(projectBackToScreen(1, 2, 4500), MPoint(2, 4));
}

TEST(GeometryHelpers, GridAndMidpoint)
{
    struct Case { MPoint in; double step; MPoint out; };
    Case const cases[] = {{MPoint(1.5, -1.5), 1, MPoint(2, -1)},
                          {MPoint(149, -149), 100, MPoint(100, -100)},
                          {MPoint(151, -151), 100, MPoint(200, -200)},
                          {MPoint(3, -4), 1, MPoint(3, -4)},
                          {MPoint(0, 0), 1, MPoint(0, 0)}};
    for (Case const& c : cases)
        EXPECT_EQ(snapToGrid(c.in, c.step, c.step), c.out) << c.in.print();
    EXPECT_EQ(getMidpoint(MPoint(1, 2), MPoint(4, -6)), MPoint(2.5, -2));
}

TEST(GeometryHelpers, BezierEvaluation)
{
    MPoint const p0(0, 0), p1(10, 30), p2(40, 30), p3(50, 0);
    double x = 0, y = 0;
    getBezierPoint(p0, p1, p2, p3, 0, x, y);
    EXPECT_EQ(MPoint(x, y), p0);
    getBezierPoint(p0, p1, p2, p3, 1, x, y);
    EXPECT_EQ(MPoint(x, y), p3);
    getBezierSlope(p0, p1, p2, p3, 0, x, y);
    EXPECT_EQ(MPoint(x, y), MPoint(30, 90));
    // The slope and acceleration agree with finite differences of the point.
    double const t = 0.37, h = 1e-6;
    double xa, ya, xb, yb, sx, sy, ax, ay, sxa, sya, sxb, syb;
    getBezierPoint(p0, p1, p2, p3, t - h, xa, ya);
    getBezierPoint(p0, p1, p2, p3, t + h, xb, yb);
    getBezierSlope(p0, p1, p2, p3, t, sx, sy);
    EXPECT_NEAR(sx, (xb - xa) / (2 * h), 1e-5);
    EXPECT_NEAR(sy, (yb - ya) / (2 * h), 1e-5);
    getBezierSlope(p0, p1, p2, p3, t - h, sxa, sya);
    getBezierSlope(p0, p1, p2, p3, t + h, sxb, syb);
    getBezierAcceleration(p0, p1, p2, p3, t, ax, ay);
    EXPECT_NEAR(ax, (sxb - sxa) / (2 * h), 1e-4);
    EXPECT_NEAR(ay, (syb - sya) / (2 * h), 1e-4);
}

TEST(GeometryHelpers, BezierExtentsFollowTheCurve)
{
    // Control points rise to 30, the curve only to 22.5.
    MPoint const p0(0, 0), p1(10, 30), p2(40, 30), p3(50, 0);
    double minX, maxX, minY, maxY;
    getBezierExtents(p0, p1, p2, p3, minX, maxX, minY, maxY, 100);
    EXPECT_EQ(minX, 0);
    EXPECT_EQ(maxX, 50);
    EXPECT_EQ(minY, 0);
    EXPECT_DOUBLE_EQ(maxY, 22.5);
    // A step count that is not positive samples only the ends.
    getBezierExtents(p0, p1, p2, p3, minX, maxX, minY, maxY, -3);
    EXPECT_EQ(maxY, 0);
}

TEST(GeometryHelpers, BezierTangencyPoint)
{
    // Quarter circle of radius 100 about the origin, from (100, 0) to (0, 100).
    double const k = 55.228474983079;
    MPoint const p0(100, 0), p1(100, k), p2(k, 100), p3(0, 100);
    MPoint const q(150, 0);
    MPoint found;
    double err = -1;
    ASSERT_TRUE(getBezierTangencyPoint(p0, p1, p2, p3, q, found, err));
    EXPECT_EQ(err, 0);
    // Tangent from q touches where the radius is perpendicular to the line.
    MVector const r(MPoint(0, 0), found);
    MVector const fq(found, q);
    EXPECT_NEAR((r.x * fq.x + r.y * fq.y) / (r.norm() * fq.norm()), 0, 0.01);

    // From the centre no tangent reaches the curve: the best miss is reported.
    MPoint kept(-1, -1);
    double miss = 0;
    EXPECT_FALSE(getBezierTangencyPoint(p0, p1, p2, p3, MPoint(0, 0), kept, miss));
    EXPECT_GT(miss, 0.01);
    EXPECT_NE(kept, MPoint(-1, -1));
}

TEST(GeometryHelpers, SolveSystem)
{
    double a[] = {1, 2}, b[] = {2, 4}, c[] = {3, 1};
    double x = 7, y = 8;
    EXPECT_FALSE(solveSystem(a, b, c, x, y));
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
    double a2[] = {1, 1}, b2[] = {1, -1};
    ASSERT_TRUE(solveSystem(a2, b2, c, x, y));
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 1);
}
