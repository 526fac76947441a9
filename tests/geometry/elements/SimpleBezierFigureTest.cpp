#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "foundation/MException.h"
#include "geometry/elements/MSimpleBezierFigure.h"
#include "output/painting/DvPainter.h"
#include "common/RecordingSink.h"

#include "common/GeometryTestSupport.h"

namespace {

QByteArray u16(unsigned v)
{
    QByteArray b;
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
    return b;
}

QList<MPoint> storedPoints(MSimpleBezierFigure const& f)
{
    QList<MPoint> out;
    for (int i = 0; i <= f.countControlPoints(); ++i)
        if (i < f.storedPointCount())
            out << f.getControlPoint(i);
    return out;
}

QList<int> extentsOf(MSimpleBezierFigure& f, CPoint origin = CPoint(0, 0))
{
    int minX = -1, maxX = -1, minY = -1, maxY = -1;
    if (!f.getOutputExtents(origin, minX, maxX, minY, maxY, 0))
        return {};
    return {minX, maxX, minY, maxY};
}

// Object-list bytes of points: the first carries the class, later ones
// refer back to it.
QByteArray pointList(std::initializer_list<MPoint> points)
{
    RecordBytes r;
    r.raw(u16(unsigned(points.size())));
    bool first = true;
    for (MPoint const& p : points) {
        if (first)
            r.raw(u16(0xFFFF)).raw(u16(1)).raw(u16(6)).raw("MPoint");
        else
            r.raw(u16(0x8001));
        r.point(p.x, p.y);
        first = false;
    }
    return r.bytes();
}

} // namespace

TEST(SimpleBezierFigure, StorageCountsAndTrailingControlPoint)
{
    MPoint const p(1, 2), q(5, 7);
    MSimpleBezierFigure one;
    one.addToFigure(p);
    EXPECT_EQ(one.storedPointCount(), 2);
    EXPECT_EQ(one.countControlPoints(), 1);
    EXPECT_EQ(one.countCurvePoints(), 1);
    EXPECT_EQ(one.countSplines(), 0);
    EXPECT_EQ(one.getEndPoint(), p);

    MSimpleBezierFigure two;
    two.addToFigure(p);
    two.addToFigure(q);
    EXPECT_EQ(storedPoints(two), (QList<MPoint>{p, p, q, q, q}));
    EXPECT_EQ(two.countControlPoints(), 4);
    EXPECT_EQ(two.countSplines(), 1);
    EXPECT_EQ(two.countCurvePoints(), 2);
    EXPECT_EQ(two.getEndPoint(), q);
    MPoint a, b, c, d;
    ASSERT_TRUE(two.getSpline(0, a, b, c, d));
    EXPECT_EQ(QList<MPoint>({a, b, c, d}), (QList<MPoint>{p, p, q, q}));
    EXPECT_FALSE(two.getSpline(1, a, b, c, d));
    EXPECT_FALSE(two.getSpline(-1, a, b, c, d));
    // Index 4 reaches the trailing point; 5 is past it.
    EXPECT_EQ(two.getControlPoint(4), q);
    EXPECT_EQ(two.getControlPoint(5), MPoint(0, 0));

    MSimpleBezierFigure empty;
    empty.addSpline(p, q, q);
    EXPECT_EQ(empty.storedPointCount(), 0);
    EXPECT_EQ(empty.getStartPoint(), MPoint(0, 0));
    EXPECT_EQ(empty.getEndPoint(), MPoint(0, 0));
    EXPECT_FALSE(empty.getSpline(0, a, b, c, d));
    EXPECT_TRUE(extentsOf(empty).isEmpty());
    MPoint* array = &a;
    int count = -1;
    empty.getActivePointArray(&array, count);
    EXPECT_EQ(array, nullptr);
    EXPECT_EQ(count, 0);

    // A four-point spline after curve points: the old trailing point becomes
    // its first control point and the new end the trailing point.
    two.addSpline(MPoint(9, 9), MPoint(10, 0), MPoint(11, 0), MPoint(12, 0));
    EXPECT_EQ(two.storedPointCount(), 8);
    EXPECT_EQ(two.countSplines(), 2);
    ASSERT_TRUE(two.getSpline(1, a, b, c, d));
    EXPECT_EQ(QList<MPoint>({a, b, c, d}), (QList<MPoint>{q, q, MPoint(10, 0), MPoint(11, 0)}));
    two.getActivePointArray(&array, count);
    std::unique_ptr<MPoint[]> owned(array);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(array[6], MPoint(11, 0));
}

TEST(SimpleBezierFigure, EqualityReadsEitherWayAndIgnoresFillAndTrailingPoint)
{
    MSimpleBezierFigure f("F");
    f.addSpline(MPoint(0, 0), MPoint(1, 5), MPoint(4, 5), MPoint(5, 0));
    MSimpleBezierFigure back("G");
    back.addSpline(MPoint(5, 0), MPoint(4, 5), MPoint(1, 5), MPoint(0, 0));
    EXPECT_EQ(f, back);
    MSimpleBezierFigure copy(f);
    copy.setFill(1);
    EXPECT_EQ(copy, f);
    MSimpleBezierFigure other;
    other.addSpline(MPoint(0, 0), MPoint(1, 6), MPoint(4, 5), MPoint(5, 0));
    EXPECT_NE(f, other);
    EXPECT_EQ(MSimpleBezierFigure(), MSimpleBezierFigure());

    // The trailing control point is not part of the curve.
    MSimpleBezierFigure built;
    built.addToFigure(MVector(0, 0), MPoint(0, 0), MVector(1, 5));
    built.addToFigure(MVector(-1, 5), MPoint(5, 0), MVector(9, 9));
    EXPECT_EQ(built, f);
    EXPECT_EQ(built.getSignature(), 2u * static_cast<MGeometryElement&>(built).MGeometryElement::getSignature() + 4u);
}

TEST(SimpleBezierFigure, RoundedRectPointsAndBox)
{
    MSimpleBezierFigure f;
    f.createRoundedRect(0, 200, 100, 0, 20);
    ASSERT_EQ(f.storedPointCount(), 25);
    EXPECT_EQ(f.countSplines(), 8);
    double const k = 11.045694996615868;
    EXPECT_DOUBLE_EQ(f.getControlPoint(1).x, 20 - k);
    EXPECT_EQ(f.getControlPoint(1).y, 0);
    EXPECT_EQ(f.getControlPoint(2).x, 0);
    EXPECT_DOUBLE_EQ(f.getControlPoint(2).y, 20 - k);
    EXPECT_EQ(f.getStartPoint(), MPoint(20, 0));
    EXPECT_EQ(f.getEndPoint(), MPoint(20, 0));
    // Top-right corner, clockwise with y up.
    MPoint a, b, c, d;
    ASSERT_TRUE(f.getSpline(4, a, b, c, d));
    EXPECT_EQ(a, MPoint(180, 100));
    EXPECT_EQ(d, MPoint(200, 80));
    EXPECT_EQ(extentsOf(f), (QList<int>{0, 200, 0, 100}));
    EXPECT_EQ(extentsOf(f, CPoint(-10, 7)), (QList<int>{-10, 190, 7, 107}));
    EXPECT_EQ(f.getSize(), CSize(201, 101));

    // Height first; the six-value form takes left, right, top, bottom.
    MSimpleRoundedRect r(100, 200, 20, "R");
    EXPECT_EQ(r, f);
    MSimpleRoundedRect moved(10, 210, 50, -50, 20, "M");
    EXPECT_EQ(extentsOf(moved), (QList<int>{10, 210, -50, 50}));
    // Rebuilding replaces the points.
    moved.createRoundedRect(0, 200, 100, 0, 20);
    EXPECT_EQ(moved.storedPointCount(), 25);
}

TEST(SimpleBezierFigure, ExtentsSampleTheCurveNotTheControls)
{
    // The curve's top is 3/4 of the way to its control points.
    MSimpleBezierFigure arch;
    arch.addSpline(MPoint(0, 0), MPoint(0, 100), MPoint(100, 100), MPoint(100, 0));
    EXPECT_EQ(extentsOf(arch), (QList<int>{0, 100, 0, 75}));
    // Halves round away from zero, after which the origin is added.
    MSimpleBezierFigure line;
    line.addSpline(MPoint(-2.5, 0.5), MPoint(-2.5, 0.5), MPoint(3.5, 1.4), MPoint(3.5, 1.4));
    EXPECT_EQ(extentsOf(line, CPoint(100, 0)), (QList<int>{97, 104, 1, 1}));
    // Without a complete spline the active points still place it.
    MSimpleBezierFigure dot;
    dot.addToFigure(MPoint(4.4, -3.6));
    EXPECT_EQ(extentsOf(dot), (QList<int>{4, 4, -4, -4}));
}

TEST(SimpleBezierFigure, DrawingStrokesOrFillsThePath)
{
    MSimpleBezierFigure f;
    f.addToFigure(MVector(0, 0), MPoint(0, 0), MVector(0, 100));
    f.addToFigure(MVector(0, 100), MPoint(100, 0), MVector(400, 500));
    f.style() = MElementStyle(0x0000FFu, 30, 0);
    RecordingSink sink;
    DvPainter painter(&sink, 1000, 1000);
    QPen const penBefore = painter.pen();
    EXPECT_EQ(f.PDOutputOrigin(&painter, CPoint(10, 20), 0), f.getSize());
    ASSERT_EQ(sink.count("strokePath"), 1);
    QPainterPath const& path = sink.calls.last().path;
    // Move, then one cubic of three elements; the trailing point is left out.
    ASSERT_EQ(path.elementCount(), 4);
    EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(10, 20));
    EXPECT_EQ(QPointF(path.elementAt(3)), QPointF(110, 20));
    EXPECT_EQ(sink.calls.last().argPen.color(), QColor(255, 0, 0));
    EXPECT_EQ(painter.pen(), penBefore);

    f.setFill(1);
    f.PDOutputOrigin(&painter, CPoint(0, 0), 0);
    EXPECT_EQ(sink.count("fillPath"), 1);
    EXPECT_EQ(sink.count("strokePath"), 1);
    int const before = int(sink.calls.size());
    f.PDOutputOrigin(&painter, CPoint(0, 0), 1);
    MSimpleBezierFigure().PDOutputOrigin(&painter, CPoint(0, 0), 0);
    EXPECT_EQ(int(sink.calls.size()), before);
    EXPECT_EQ(MSimpleBezierFigure().PDOutputOrigin(&painter, CPoint(0, 0), 0), CSize(0, 0));
}

TEST(SimpleBezierFigure, TransformsMoveTheTrailingPointToo)
{
    MSimpleBezierFigure f;
    f.addToFigure(MPoint(1, 0));
    f.addToFigure(MPoint(2, 0));
    f.rotate(MPoint(0, 0), 90);
    f.translate(1, 1);
    f.scale(2);
    QList<MPoint> const expected{{2, 4}, {2, 4}, {2, 6}, {2, 6}, {2, 6}};
    EXPECT_EQ(storedPoints(f), expected);
    MSimpleBezierFigure copy;
    copy.addToFigure(MPoint(9, 9));
    copy = f;
    EXPECT_EQ(storedPoints(copy), expected);
}

TEST(SimpleBezierFigure, ArchiveLayout)
{
    MSimpleBezierFigure f("B");
    f.addToFigure(MPoint(1, 2));
    QByteArray const outline = RecordBytes().base("B").u32(1).raw(pointList({{1, 2}, {1, 2}})).bytes();
    EXPECT_EQ(storedBytes(f), outline);
    f.setFill(1);
    QByteArray const filled = RecordBytes().base("B").u32(2).raw(pointList({{1, 2}, {1, 2}})).u32(1).bytes();
    EXPECT_EQ(storedBytes(f), filled);

    MSimpleBezierFigure back;
    back.setFill(5);
    loadBytes(back, outline);
    EXPECT_EQ(back.getFill(), 0);
    EXPECT_EQ(back.storedPointCount(), 2);
    MSimpleBezierFigure backFilled;
    loadBytes(backFilled, filled);
    EXPECT_EQ(backFilled.getFill(), 1);
    EXPECT_EQ(storedBytes(backFilled), filled);

    // Version 0 fails after its points; version 3 before them.
    MSimpleBezierFigure zero;
    EXPECT_THROW(loadBytes(zero, RecordBytes().base("").u32(0).raw(pointList({{3, 4}})).bytes()),
                 MLoadingFutureVersionException);
    EXPECT_EQ(zero.storedPointCount(), 1);
    MSimpleBezierFigure three;
    EXPECT_THROW(loadBytes(three, RecordBytes().base("").u32(3).raw(pointList({{3, 4}})).bytes()),
                 MLoadingFutureVersionException);
    EXPECT_EQ(three.storedPointCount(), 0);

    // The rounded box adds its own version after the figure's record.
    MSimpleRoundedRect r(0, 0, 0, "R");
    QByteArray const rect = storedBytes(r);
    MSimpleBezierFigure plain("R");
    plain.createRoundedRect(0, 0, 0, 0, 0);
    EXPECT_EQ(rect, storedBytes(plain) + RecordBytes().u32(1).bytes());
    MSimpleRoundedRect newer;
    EXPECT_THROW(loadBytes(newer, storedBytes(plain) + RecordBytes().u32(2).bytes()), MLoadingFutureVersionException);

    std::unique_ptr<CObject> viaRecord(copyObject(&r));
    auto* typed = dynamic_cast<MSimpleRoundedRect*>(viaRecord.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(*typed, r);
}

TEST(BezierSplineFit, EndTangentsAndAMiddlePoint)
{
    // A quarter circle of radius 100: both control lengths are the usual
    // 4/3 (sqrt 2 - 1) r.
    double const h = 100 / std::sqrt(2.0);
    MPoint q0, q1, q2, q3;
    ASSERT_TRUE(computeBezierSpline(MPoint(100, 0), MVector(0, 1), MPoint(h, h), MVector(-1, 0), MPoint(0, 100), q0,
                                    q1, q2, q3, 0.5));
    double const l = 400.0 / 3 * (std::sqrt(2.0) - 1);
    EXPECT_EQ(q0, MPoint(100, 0));
    EXPECT_NEAR(q1.x, 100, 1e-9);
    EXPECT_NEAR(q1.y, l, 1e-9);
    EXPECT_NEAR(q2.x, l, 1e-9);
    EXPECT_NEAR(q2.y, 100, 1e-9);
    EXPECT_EQ(q3, MPoint(0, 100));
    // The same with the chord-length parameter, which is 0.5 here too.
    MPoint r0, r1, r2, r3;
    ASSERT_TRUE(computeBezierSpline(MPoint(100, 0), MVector(0, 5), MPoint(h, h), MVector(-3, 0), MPoint(0, 100), r0,
                                    r1, r2, r3, 0));
    EXPECT_EQ(QList<MPoint>({r0, r1, r2, r3}), QList<MPoint>({q0, q1, q2, q3}));

    // A middle point on the far side would need a control point behind the
    // start: no fit, outputs untouched.
    MPoint const mark(-7, -7);
    MPoint m0 = mark, m1 = mark, m2 = mark, m3 = mark;
    EXPECT_FALSE(computeBezierSpline(MPoint(100, 0), MVector(0, 1), MPoint(-h, -h), MVector(-1, 0), MPoint(0, 100),
                                     m0, m1, m2, m3, 0.5));
    EXPECT_EQ(QList<MPoint>({m0, m1, m2, m3}), QList<MPoint>({mark, mark, mark, mark}));
    // Parallel tangents leave the system without a single solution.
    EXPECT_FALSE(computeBezierSpline(MPoint(0, 0), MVector(1, 0), MPoint(5, 1), MVector(1, 0), MPoint(10, 0), m0, m1,
                                     m2, m3, 0.5));
    EXPECT_EQ(m1, mark);
}

TEST(BezierSplineFit, ThroughFourPoints)
{
    MPoint const c0(0, 0), c1(10, 40), c2(50, -20), c3(60, 10);
    auto on = [&](double t) {
        double x = 0, y = 0;
        double const s = 1 - t;
        x = s * s * s * c0.x + 3 * s * s * t * c1.x + 3 * s * t * t * c2.x + t * t * t * c3.x;
        y = s * s * s * c0.y + 3 * s * s * t * c1.y + 3 * s * t * t * c2.y + t * t * t * c3.y;
        return MPoint(x, y);
    };
    MPoint q0, q1, q2, q3;
    ASSERT_TRUE(computeBezierSpline(c0, on(0.25), on(0.6), c3, q0, q1, q2, q3, 0.25, 0.6));
    EXPECT_NEAR(q1.x, c1.x, 1e-9);
    EXPECT_NEAR(q1.y, c1.y, 1e-9);
    EXPECT_NEAR(q2.x, c2.x, 1e-9);
    EXPECT_NEAR(q2.y, c2.y, 1e-9);
    EXPECT_EQ(q0, c0);
    EXPECT_EQ(q3, c3);

    // t2 = 2 is replaced by its chord-length value, t1 = 0.5 kept.
    MPoint const p1 = on(0.5), p2 = on(0.8);
    double const d01 = dist(c0, p1), d12 = dist(p1, p2), L = d01 + d12 + dist(p2, c3);
    MPoint a0, a1, a2, a3, b0, b1, b2, b3;
    ASSERT_TRUE(computeBezierSpline(c0, p1, p2, c3, a0, a1, a2, a3, 0.5, 2));
    ASSERT_TRUE(computeBezierSpline(c0, p1, p2, c3, b0, b1, b2, b3, 0.5, (d01 + d12) / L));
    EXPECT_EQ(QList<MPoint>({a1, a2}), QList<MPoint>({b1, b2}));
    ASSERT_TRUE(computeBezierSpline(c0, p1, p2, c3, b0, b1, b2, b3, d01 / L, (d01 + d12) / L));
    EXPECT_NE(a1, b1);

    // Equal parameters leave the system singular.
    MPoint const mark(-7, -7);
    MPoint m0 = mark, m1 = mark, m2 = mark, m3 = mark;
    EXPECT_FALSE(computeBezierSpline(c0, p1, p2, c3, m0, m1, m2, m3, 0.4, 0.4));
    EXPECT_EQ(QList<MPoint>({m0, m1, m2, m3}), QList<MPoint>({mark, mark, mark, mark}));
    // Four coincident points: the curve is that point.
    ASSERT_TRUE(computeBezierSpline(c1, c1, c1, c1, m0, m1, m2, m3, 0, 0));
    EXPECT_EQ(QList<MPoint>({m0, m1, m2, m3}), QList<MPoint>({c1, c1, c1, c1}));
}
