#include <gtest/gtest.h>

#include <cmath>

#include "foundation/MException.h"
#include "common/GeometryTestSupport.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "helpers/geometry/GeometryHelpers.h"
#include "common/RecordingSink.h"

namespace {

constexpr double kPi = 3.141592653589793;

class WebExport
{
public:
    WebExport() { g.m_webExport = true; }
    ~WebExport() { g.m_webExport = false; }
};

} // namespace

TEST(RoundElements, EllipseControlPoints)
{
    MSimpleEllipse const e(MPoint(0, 0), 200, 400, "E");
    EXPECT_EQ(e.points[0], MPoint(-200, 0));
    EXPECT_NEAR(e.points[1].y, 55.228474983079, 1e-9);
    EXPECT_EQ(e.points[1].x, -200);
    EXPECT_NEAR(e.points[2].x, -110.456949966159, 1e-9);
    EXPECT_EQ(e.points[2].y, 100);
    EXPECT_EQ(e.points[3], MPoint(0, 100));
    EXPECT_EQ(e.points[6], MPoint(200, 0));
    EXPECT_EQ(e.points[9], MPoint(0, -100));
    EXPECT_EQ(e.points[12], e.points[0]);
    EXPECT_EQ(e.getHeight(), 200);
    EXPECT_EQ(e.getWidth(), 400);
    EXPECT_EQ(e.getCenter(), MPoint(0, 0));
    // Each quarter's middle lies on the true ellipse to well under a unit.
    for (int q = 0; q < 4; ++q) {
        double x = 0;
        double y = 0;
        getBezierPoint(e.points[3 * q], e.points[3 * q + 1], e.points[3 * q + 2],
                       e.points[3 * q + 3], 0.5, x, y);
        EXPECT_NEAR(x * x / (200.0 * 200) + y * y / (100.0 * 100), 1.0, 1e-3) << q;
    }
}

TEST(RoundElements, ArcAnglesNormalise)
{
    MSimpleArc const minor(MPoint(0, 0), 10, 10, 300, "", 1);
    EXPECT_EQ(minor.startAngle, -60);
    EXPECT_EQ(minor.endAngle, 10);
    MSimpleArc const major(MPoint(0, 0), 10, 10, 300, "", 0);
    EXPECT_EQ(major.startAngle, 10);
    EXPECT_EQ(major.endAngle, 300);
    MSimpleArc a(MPoint(0, 0), 100, 170, -170, "", 0);
    EXPECT_EQ(a.startAngle, 170);
    EXPECT_EQ(a.endAngle, 190);
    EXPECT_DOUBLE_EQ(a.getLength(), 100 * kPi * 20 / 180);
    EXPECT_DOUBLE_EQ(a.getArea(), 20 * kPi * 100 * 100 / 360);
    a.swapStartAndEnd();
    EXPECT_EQ(a.startAngle, -170);
    EXPECT_EQ(a.endAngle, 170);
    MPoint s;
    MPoint e;
    MSimpleArc(MPoint(1, 1), 2, 0, 90, "", 0).getArcEndPoints(s, e);
    EXPECT_EQ(s, MPoint(3, 1));
    EXPECT_EQ(e, MPoint(1, 3));
}

TEST(RoundElements, ArcExtentsSampleWholeDegrees)
{
    MSimpleArc quarter(MPoint(0, 0), 100, 0, 90, "", 0);
    EXPECT_EQ(quarter.getOutputRect(CPoint(0, 0)), CRect(0, 100, 100, 0));
    MSimpleArc longer(MPoint(0, 0), 100, 0, 90.5, "", 0);
    // The end at 90.5 degrees (x = -0.87) is not sampled.
    EXPECT_EQ(longer.getOutputRect(CPoint(0, 0)).left, 0);
    EXPECT_EQ(quarter.getOutputRect(CPoint(10, -10)), CRect(10, 90, 110, -10));
}

TEST(RoundElements, StoredArcWithHugeSpanStillMeasures)
{
    MSimpleArc a(MPoint(0, 0), 100, 0, 90, "", 0);
    QByteArray bytes = RecordBytes().base("").u32(1).f64(100).f64(0).f64(1e300).point(0, 0).bytes();
    loadBytes(a, bytes);
    EXPECT_EQ(a.endAngle, 1e300);
    EXPECT_EQ(a.getOutputRect(CPoint(0, 0)), CRect(-100, 100, 100, -100));
}

TEST(RoundElements, CircleMeasuresAndExtents)
{
    MSimpleCircle c(10.5, -4.5, 20, "C");
    EXPECT_DOUBLE_EQ(c.getCircumference(), 40 * kPi);
    EXPECT_DOUBLE_EQ(c.getArea(), 400 * kPi);
    EXPECT_EQ(c.getOutputRect(CPoint(0, 0)), CRect(-9, 15, 30, -24));
    int minX, maxX, minY, maxY;
    c.style().setThickness(15);
    c.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 1);
    EXPECT_EQ(minX, -16);
    EXPECT_EQ(maxX, 37);
    EXPECT_EQ(minY, -31);
    EXPECT_EQ(maxY, 22);
}

TEST(RoundElements, SmallCircleDrawsAsDotOfPenWidth)
{
    LineThicknessFactor factor(1.0);
    RecordingSink sink;
    DvPainter painter(&sink, 100, 100);
    MSimpleCircle c(50, 50, 3, "");
    c.style().setThickness(20);
    c.PDOutputOrigin(&painter, CPoint(5, 5), 0);
    ASSERT_EQ(sink.count("drawEllipse"), 1);
    EXPECT_EQ(sink.calls[0].rect, QRectF(45, 45, 20, 20));
    EXPECT_EQ(sink.calls[0].brush.style(), Qt::NoBrush);
    EXPECT_EQ(sink.calls[0].pen.width(), 20);
    MSimpleCircle big(0, 0, 30, "");
    big.PDOutputOrigin(&painter, CPoint(0, 0), 0);
    EXPECT_EQ(sink.calls[1].rect, QRectF(-30, -30, 60, 60));
}

TEST(RoundElements, CircleTangentPoints)
{
    MSimpleCircle const c(0, 0, 5, "");
    MPoint t(-1, -1);
    ASSERT_TRUE(c.getPointOfTangency(MPoint(10, 0), t, 0));
    EXPECT_NEAR(t.x, 2.5, 1e-12);
    EXPECT_NEAR(t.y, 4.330127018922193, 1e-12);
    ASSERT_TRUE(c.getPointOfTangency(MPoint(10, 0), t, 1));
    EXPECT_NEAR(t.y, -4.330127018922193, 1e-12);
    MPoint untouched(7, 7);
    EXPECT_FALSE(c.getPointOfTangency(MPoint(5, 0), untouched, 0));
    EXPECT_FALSE(c.getPointOfTangency(MPoint(1, 1), untouched, 1));
    EXPECT_EQ(untouched, MPoint(7, 7));

    // From any outside point: T on the circle, radius perpendicular to PT.
    MSimpleCircle const d(3, -2, 7, "");
    for (MPoint p : {MPoint(20, 5), MPoint(-9, -15), MPoint(3, 30)}) {
        for (int side : {0, 1}) {
            ASSERT_TRUE(d.getPointOfTangency(p, t, side));
            EXPECT_NEAR(dist(t, d.center), 7, 1e-9);
            MVector const r(d.center, t);
            MVector const pt(t, p);
            EXPECT_NEAR(r.x * pt.x + r.y * pt.y, 0, 1e-8);
        }
    }
}

TEST(RoundElements, EllipseTangentPoints)
{
    MSimpleEllipse const e(MPoint(0, 0), 200, 400, "");
    MPoint const p(400, 0);
    MPoint t;
    double err = -1;
    ASSERT_TRUE(e.getPointOfTangency(1, p, t, err));
    EXPECT_EQ(err, 0);
    // t lies on the upper right quarter, and the line to p is tangent:
    // the gradient of x^2/a^2 + y^2/b^2 is perpendicular to it.
    EXPECT_NEAR(t.x * t.x / 40000 + t.y * t.y / 10000, 1.0, 2e-3);
    MVector const n(t.x / 40000, t.y / 10000);
    MVector const tp(t, p);
    EXPECT_NEAR((n.x * tp.x + n.y * tp.y) / (n.norm() * tp.norm()), 0, 0.01);
    MPoint kept(1, 1);
    double keptErr = 5;
    EXPECT_FALSE(e.getPointOfTangency(5, p, kept, keptErr));
    EXPECT_EQ(kept, MPoint(1, 1));
    EXPECT_EQ(keptErr, 5);
}

TEST(RoundElements, Equality)
{
    MSimpleArc a(MPoint(1, 1), 10, 0, 45, "", 0);
    MSimpleArc b(MPoint(1 + 1e-14, 1), 20, 0, 45, "", 0);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, MSimpleArc(MPoint(1, 1), 10, 0, 46, "", 0));
    EXPECT_NE(MSimpleCircle(0, 0, 1, ""), MSimpleCircle(0, 0, 1 + 1e-15, ""));
    EXPECT_EQ(MSimpleCircle(0, 0, 1, ""), MSimpleCircle(1e-15, 0, 1, ""));
    MSimpleEllipse e(MPoint(0, 0), 10, 20, "");
    MSimpleEllipse f(e);
    EXPECT_EQ(e, f);
    f.translate(0, 1e-9);
    EXPECT_NE(e, f);
}

TEST(RoundElements, ArcTransforms)
{
    MSimpleArc a(MPoint(0, 0), 10, 0, 90, "", 0);
    a.reflectAcrossXAxis();
    EXPECT_NEAR(a.startAngle, -90, 1e-12);
    EXPECT_NEAR(a.endAngle, 0, 1e-12);

    MSimpleArc r(MPoint(10, 0), 5, 0, 90, "", 0);
    r.rotate(MPoint(0, 0), 90);
    EXPECT_EQ(r.center, MPoint(0, 10));
    EXPECT_NEAR(r.startAngle, 90, 1e-9);
    EXPECT_NEAR(r.endAngle, 180, 1e-9);

    // A projection that leaves the plane as it is keeps the arc.
    MSimpleArc flat(MPoint(0, 0), 10, 0, 90, "", 0);
    flat.apply3DTransform(0, 0, 0);
    EXPECT_NEAR(flat.startAngle, 0, 1e-12);
    EXPECT_NEAR(flat.endAngle, 90, 1e-12);
    // Tilted back but seen from the front the arc keeps its sense.
    MSimpleArc tilted(MPoint(0, 0), 100, 0, 90, "", 0);
    tilted.apply3DTransform(0, 30, 0);
    EXPECT_NEAR(tilted.startAngle, 0, 1e-9);
    EXPECT_NEAR(tilted.endAngle, 90, 1e-9);
    // Turned over, it is seen from behind: the ends exchange like a mirror.
    MSimpleArc over(MPoint(0, 0), 100, 0, 90, "", 0);
    over.apply3DTransform(0, 180, 0);
    EXPECT_NEAR(over.startAngle, -90, 1e-9);
    EXPECT_NEAR(over.endAngle, 0, 1e-9);

    MSimpleArc moved(MPoint(0, 0), 10, 0, 90, "", 0);
    moved.translate(3, 4);
    moved.scale(2);
    EXPECT_EQ(moved.center, MPoint(6, 8));
    EXPECT_EQ(moved.radius, 20);
    moved.applyAffineTransformation(MVector(2.0, 0.0), MVector(0.0, 2.0));
    EXPECT_EQ(moved.center, MPoint(6, 8));
}

TEST(RoundElements, ArcDrawsOnFlippedAxis)
{
    LineThicknessFactor factor(1.0);
    RecordingSink sink;
    DvPainter painter(&sink, 100, 100);
    MSimpleArc a(MPoint(10, 20), 5, 30, 120.03, "", 0);
    a.PDOutputOrigin(&painter, CPoint(1, 2), 0);
    ASSERT_EQ(sink.count("drawArc"), 1);
    SinkCall const& c = sink.calls[0];
    EXPECT_EQ(c.rect, QRectF(6, -27, 10, 10));
    EXPECT_EQ(c.a, 480);
    EXPECT_EQ(c.b, 1440);
    EXPECT_EQ(c.brush.style(), Qt::NoBrush);
    EXPECT_EQ(c.transform, QTransform::fromScale(1, -1));
    EXPECT_EQ(painter.transform(), QTransform());
}

TEST(RoundElements, EllipseDrawsAsPathUnlessExportingOnline)
{
    LineThicknessFactor factor(1.0);
    MSimpleEllipse round(MPoint(10, 10), 50, 50, "");
    {
        RecordingSink sink;
        DvPainter painter(&sink, 100, 100);
        round.PDOutputOrigin(&painter, CPoint(0, 0), 0);
        EXPECT_EQ(sink.count("strokePath"), 1);
        EXPECT_EQ(sink.calls[0].path.elementCount(), 13);
        EXPECT_EQ(QPointF(sink.calls[0].path.elementAt(0)), QPointF(-15, 10));
    }
    WebExport exporting;
    {
        RecordingSink sink;
        DvPainter painter(&sink, 100, 100);
        round.PDOutputOrigin(&painter, CPoint(100, 0), 0);
        ASSERT_EQ(sink.count("drawEllipse"), 1);
        EXPECT_EQ(sink.calls[0].rect, QRectF(85, -15, 50, 50));
    }
    {
        MSimpleEllipse e(MPoint(0, 0), 50, 100, "");
        e.rotate(MPoint(0, 0), 30);
        RecordingSink sink;
        DvPainter painter(&sink, 100, 100);
        e.PDOutputOrigin(&painter, CPoint(0, 0), 0);
        EXPECT_EQ(sink.count("strokePath"), 1);
        EXPECT_EQ(sink.count("drawEllipse"), 0);
    }
    {
        MSimpleEllipse e(MPoint(0, 0), 50, 100, "");
        e.rotate(MPoint(0, 0), 90);
        RecordingSink sink;
        DvPainter painter(&sink, 100, 100);
        e.PDOutputOrigin(&painter, CPoint(0, 0), 0);
        ASSERT_EQ(sink.count("drawEllipse"), 1);
        EXPECT_NEAR(sink.calls[0].rect.width(), 50, 1e-9);
        EXPECT_NEAR(sink.calls[0].rect.height(), 100, 1e-9);
    }
}

TEST(RoundElements, EllipseExtents)
{
    MSimpleEllipse e(MPoint(0, 0), 200, 400, "");
    EXPECT_EQ(e.getOutputRect(CPoint(5, 5)), CRect(-195, 105, 205, -95));
    e.style().setThickness(11);
    int minX, maxX, minY, maxY;
    e.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 1);
    EXPECT_EQ(minX, -205);
    EXPECT_EQ(maxY, 105);
}

TEST(RoundElements, Signatures)
{
    EXPECT_EQ(MSimpleCircle(2.4, 3.6, 9.5, "").getSignature(),
              unsigned(1710003 * 2 + 913 * 4 + 10));
    EXPECT_EQ(MSimpleArc(MPoint(50, 50), 10, 30, 60, "", 0).getSignature(),
              unsigned(17 * 30 + 3 * 60 - 19 * 10));
    EXPECT_EQ(MSimpleEllipse(MPoint(1, 2), 20, 40, "").getSignature(),
              unsigned(337 * 20 + 177000310 * 1 + 91700 * 2 + 40));
}

TEST(RoundElements, ArchiveRecords)
{
    MSimpleCircle c(1, 2, 3.5, "C");
    EXPECT_EQ(storedBytes(c), RecordBytes().base("C").u32(1).f64(3.5).point(1, 2).bytes());
    MSimpleArc a(MPoint(4, 5), 6, 10, 20, "A", 0);
    QByteArray const arcBytes = storedBytes(a);
    EXPECT_EQ(arcBytes,
              RecordBytes().base("A").u32(1).f64(6).f64(10).f64(20).point(4, 5).bytes());
    MSimpleEllipse e(MPoint(0, 0), 2, 4, "E");
    RecordBytes expected;
    expected.base("E").u32(1);
    for (MPoint const& p : e.points)
        expected.point(p.x, p.y);
    QByteArray const ellipseBytes = storedBytes(e);
    EXPECT_EQ(ellipseBytes, expected.bytes());

    MSimpleEllipse e2;
    loadBytes(e2, ellipseBytes);
    EXPECT_EQ(e2, e);
    // Angles are read as stored.
    MSimpleArc a2;
    loadBytes(a2, RecordBytes().base("").u32(1).f64(1).f64(300).f64(10).point(0, 0).bytes());
    EXPECT_EQ(a2.startAngle, 300);
    EXPECT_EQ(a2.endAngle, 10);
    MSimpleCircle c2;
    EXPECT_THROW(loadBytes(c2, RecordBytes().base("").u32(2).bytes()),
                 MLoadingFutureVersionException);
    CObject* copy = copyObject(&a);
    ASSERT_NE(dynamic_cast<MSimpleArc*>(copy), nullptr);
    EXPECT_EQ(*dynamic_cast<MSimpleArc*>(copy), a);
    delete copy;
}
