#include <gtest/gtest.h>

#include <QPointF>

#include <cmath>

#include "foundation/CRect.h"
#include "foundation/MException.h"
#include "common/GeometryTestSupport.h"
#include "geometry/elements/MPoint.h"

namespace {
constexpr double kPi = 3.141592653589793;
}

TEST(PointVector, ConversionToCPointTruncatesTowardZero)
{
    struct Case { double x, y; int cx, cy; };
    for (Case c : {Case{2.7, -2.7, 2, -2}, Case{-0.5, 0.9, 0, 0}, Case{-3.99, 3.99, -3, 3}}) {
        CPoint const p = MPoint(c.x, c.y);
        EXPECT_EQ(p, CPoint(c.cx, c.cy)) << c.x << ", " << c.y;
    }
    MPoint const q(QPointF(1.25, -7.5));
    EXPECT_EQ(QPointF(q), QPointF(1.25, -7.5));
    EXPECT_EQ(MPoint(CPoint(3, -4)).x, 3.0);
}

TEST(PointVector, EqualityIsTolerant)
{
    EXPECT_TRUE(MPoint(1, 2) == MPoint(1 + 1e-14, 2));
    EXPECT_FALSE(MPoint(1, 2) == MPoint(1.001, 2));
    EXPECT_TRUE(MPoint(1, 2) != MPoint(1.001, 2));
    EXPECT_TRUE(MPoint(0, 0) == MPoint(1e-14, 0));
    EXPECT_TRUE(MVector(0.0, 0.0) == MVector(1e-14, 0.0));
    EXPECT_FALSE(MVector(1.0, 0.0) == MVector(1.0, 1e-10));
}

TEST(PointVector, UnitVectorFromAngle)
{
    EXPECT_EQ(MVector(90.0).x, 0.0);
    EXPECT_EQ(MVector(90.0).y, 1.0);
    for (double a : {-90.0, 270.0}) {
        EXPECT_EQ(MVector(a).x, 0.0);
        EXPECT_EQ(MVector(a).y, -1.0);
    }
    EXPECT_DOUBLE_EQ(MVector(180.0).x, -1.0);
    EXPECT_NEAR(MVector(180.0).y, 0.0, 1e-15);
    // Every direction gives a unit vector pointing at that angle.
    for (double a = -720; a <= 720; a += 7.5) {
        MVector const v(a);
        EXPECT_NEAR(v.norm(), 1.0, 1e-15) << a;
        EXPECT_NEAR(v.x, std::cos(a * kPi / 180), 1e-12) << a;
        EXPECT_NEAR(v.y, std::sin(a * kPi / 180), 1e-12) << a;
    }
}

TEST(PointVector, LengthUnitAndDivision)
{
    EXPECT_EQ(MVector(3.0, 4.0).norm(), 5.0);
    MVector const u = MVector(3.0, 4.0).asUnitVector();
    EXPECT_DOUBLE_EQ(u.x, 0.6);
    EXPECT_DOUBLE_EQ(u.y, 0.8);
    EXPECT_EQ(MVector(0.0, 0.0).asUnitVector().x, 0.0);
    EXPECT_EQ(MVector(0.0, 0.0).asUnitVector().y, 0.0);
    // A divisor equal to zero leaves the vector alone.
    for (double d : {0.0, 1e-300}) {
        MVector v = MVector(2.0, 2.0) / d;
        EXPECT_EQ(v.x, 2.0);
        EXPECT_EQ(v.y, 2.0);
        v /= d;
        EXPECT_EQ(v.x, 2.0);
    }
    EXPECT_EQ((MVector(2.0, 4.0) / 2).y, 2.0);
}

TEST(PointVector, RotationAnglesAndAngleBetween)
{
    MVector const r = MVector(1.0, 0.0).rotate(90);
    EXPECT_NEAR(r.x, 0.0, 1e-15);
    EXPECT_DOUBLE_EQ(r.y, 1.0);
    EXPECT_EQ(MVector(-1.0, 0.0).getAngle(), 180.0);
    EXPECT_EQ(MVector(-1.0, -0.0).getAngle(), 180.0);
    EXPECT_EQ(MVector(0.0, -1.0).getAngle(), -90.0);
    EXPECT_EQ(MVector(0.0, 0.0).getAngle(), 0.0);
    EXPECT_DOUBLE_EQ(angleBetween(MVector(1.0, 0.0), MVector(0.0, -1.0)), 90.0);
    EXPECT_DOUBLE_EQ(angleBetween(MVector(1.0, 0.0), MVector(-1.0, 0.0)), 180.0);
}

TEST(PointVector, ArithmeticAndFreeFunctions)
{
    MPoint p(1, 2);
    p += MVector(3.0, -1.0);
    EXPECT_EQ(p, MPoint(4, 1));
    EXPECT_EQ(p - MVector(4.0, 1.0), MPoint(0, 0));
    EXPECT_EQ(MPoint(MPoint(1, 1), MVector(2.0, 3.0)), MPoint(3, 4));
    EXPECT_EQ(MVector(MPoint(1, 1), MPoint(4, 5)), MVector(3.0, 4.0));
    EXPECT_EQ(dist(MPoint(1, 1), MPoint(4, 5)), 5.0);
    EXPECT_EQ(distSquared(MPoint(1, 1), MPoint(4, 5)), 25.0);
    MPoint a(1, 2);
    MPoint b(3, 4);
    swap(a, b);
    EXPECT_EQ(a, MPoint(3, 4));
    a.swapCoordinates();
    EXPECT_EQ(a, MPoint(4, 3));
    a.scale(-2);
    EXPECT_EQ(a, MPoint(-8, -6));
    EXPECT_EQ(-MVector(1.0, -2.0), MVector(-1.0, 2.0));
}

TEST(PointVector, PrintUsesShortestForm)
{
    EXPECT_STREQ(MPoint(1.5, -2).print(), "(1.5, -2)");
    EXPECT_STREQ(MPoint(0.1, 1e20).print(), "(0.1, 1e+20)");
}

TEST(PointVector, ArchiveRecordIsVersionAndTwoDoubles)
{
    MPoint p(1.0 / 3, -2.5e-7);
    QByteArray const bytes = storedBytes(p);
    EXPECT_EQ(bytes, RecordBytes().u32(1).f64(1.0 / 3).f64(-2.5e-7).bytes());
    MPoint q(9, 9);
    loadBytes(q, bytes);
    EXPECT_EQ(q.x, 1.0 / 3);
    EXPECT_EQ(q.y, -2.5e-7);

    MVector v(4.0, -8.0);
    EXPECT_EQ(storedBytes(v), RecordBytes().u32(1).f64(4).f64(-8).bytes());
    // Version 0 reads the same fields.
    MVector w;
    loadBytes(w, RecordBytes().u32(0).f64(1).f64(2).bytes());
    EXPECT_EQ(w, MVector(1.0, 2.0));
}

TEST(PointVector, NewerRecordIsRefusedAndPointKept)
{
    MPoint p(5, 6);
    EXPECT_THROW(loadBytes(p, RecordBytes().u32(2).f64(1).f64(2).bytes()),
                 MLoadingFutureVersionException);
    EXPECT_EQ(p, MPoint(5, 6));
    MVector v;
    EXPECT_THROW(loadBytes(v, RecordBytes().u32(7).bytes()), MLoadingFutureVersionException);
}

TEST(PointVector, RegisteredByClassName)
{
    MPoint p(2, 3);
    CObject* copy = copyObject(&p);
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy->GetRuntimeClass()->GetClassName(), "MPoint");
    EXPECT_STREQ(copy->GetRuntimeClass()->GetBaseClassName(), "CObject");
    EXPECT_EQ(*dynamic_cast<MPoint*>(copy), p);
    delete copy;
    EXPECT_NE(globalObjectMapLookup("MVector"), nullptr);
}
