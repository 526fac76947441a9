#include <gtest/gtest.h>

#include <cmath>

#include "foundation/MException.h"
#include "geometry/elements/MSimplePolygon.h"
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

MSimplePolygon poly(std::initializer_list<MPoint> points, int fill = 0)
{
    MSimplePolygon p(fill, "P");
    for (MPoint const& v : points)
        p.addPoint(v);
    return p;
}

} // namespace

TEST(SimplePolygon, RegularPolygonsRunClockwiseFromTheOrigin)
{
    MSimplePolygon square(4, 100, 0, "Sq");
    ASSERT_EQ(square.pointCount(), 4);
    MPoint const want[] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};
    for (int i = 0; i < 4; ++i) {
        MPoint v;
        ASSERT_TRUE(square.getPoint(i, v));
        EXPECT_NEAR(v.x, want[i].x, 1e-9) << i;
        EXPECT_NEAR(v.y, want[i].y, 1e-9) << i;
    }
    MSimplePolygon triangle(3, 2, 0, "T");
    MPoint top;
    ASSERT_TRUE(triangle.getPoint(1, top));
    EXPECT_NEAR(top.x, 1, 1e-9);
    EXPECT_NEAR(top.y, std::sqrt(3.0), 1e-9);
    EXPECT_EQ(MSimplePolygon(0, 5, 0, "").pointCount(), 0);

    MPoint out(7, 7);
    EXPECT_FALSE(square.getPoint(4, out));
    EXPECT_FALSE(square.setPoint(-1, MPoint(1, 1)));
    EXPECT_EQ(out, MPoint(7, 7));
}

TEST(SimplePolygon, EqualityIgnoresOrderAndRepeats)
{
    EXPECT_EQ(poly({{0, 0}, {0, 1}, {1, 1}, {1, 0}}), poly({{1, 0}, {0, 0}, {1, 1}, {0, 1}}));
    EXPECT_EQ(poly({{0, 0}, {0, 0}, {1, 1}}), poly({{0, 0}, {1, 1}, {1, 1}}));
    EXPECT_NE(poly({{0, 0}, {0, 1}, {1, 1}}), poly({{0, 0}, {0, 1}, {1, 2}}));
    EXPECT_NE(poly({{0, 0}, {0, 1}, {1, 1}}), poly({{0, 0}, {0, 1}}));
    EXPECT_EQ(poly({}), poly({}));
}

TEST(SimplePolygon, SignatureSnapsVerticesAndFillInvertsIt)
{
    MSimplePolygon p = poly({{10.4, 7.6}, {0, 0}, {3, 0}});
    unsigned const open = p.getSignature();
    MPoint v;
    ASSERT_TRUE(p.getPoint(0, v));
    EXPECT_EQ(v, MPoint(10, 8));
    unsigned want = 3u * 110117u;
    want ^= unsigned(10 * 214700 + 8);
    want ^= 0u;
    want ^= unsigned(3 * 214700);
    EXPECT_EQ(open, want);
    p.setFill(1);
    EXPECT_EQ(p.getSignature(), ~want);
}

TEST(SimplePolygon, DrawsFilledAndOutlinedThroughTheSink)
{
    MSimplePolygon p = poly({{0, 0}, {100, 0}, {100, -50}, {0, -50}}, 1);
    p.style().setColor(0x0000FF, 255); // red as 0x00BBGGRR
    p.style().setThickness(0);
    RecordingSink sink;
    DvPainter painter(&sink, 1000, 1000);
    p.PDOutputOrigin(&painter, CPoint(10, 20), 0);
    ASSERT_EQ(sink.count("drawPolygon"), 1);
    SinkCall const& c = sink.calls.last();
    EXPECT_EQ(c.polygon, QPolygonF({QPointF(10, 20), QPointF(110, 20), QPointF(110, -30),
                                    QPointF(10, -30)}));
    EXPECT_EQ(c.brush.style(), Qt::SolidPattern);
    EXPECT_EQ(c.brush.color(), QColor(255, 0, 0));
    EXPECT_EQ(c.a, int(Qt::OddEvenFill));

    // Unfilled: no brush. Fewer than three vertices or measuring: nothing.
    p.setFill(0);
    p.PDOutputOrigin(&painter, CPoint(0, 0), 0);
    EXPECT_EQ(sink.calls.last().brush.style(), Qt::NoBrush);
    int const before = int(sink.calls.size());
    p.PDOutputOrigin(&painter, CPoint(0, 0), 1);
    MSimplePolygon two = poly({{0, 0}, {5, 5}});
    EXPECT_EQ(two.PDOutputOrigin(&painter, CPoint(0, 0), 0), CSize(6, 6));
    EXPECT_EQ(int(sink.calls.size()), before);
}

TEST(SimplePolygon, ExtentsAndTransforms)
{
    MSimplePolygon p = poly({{1.7, -2.5}, {4, 3}, {-1.2, 0}});
    int minX = 99, maxX = 99, minY = 99, maxY = 99;
    ASSERT_TRUE(p.getOutputExtents(CPoint(10, 10), minX, maxX, minY, maxY, 0));
    EXPECT_EQ(minX, 8);
    EXPECT_EQ(maxX, 14);
    EXPECT_EQ(minY, 7);
    EXPECT_EQ(maxY, 13);
    MSimplePolygon empty(0, "");
    EXPECT_FALSE(empty.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0));
    EXPECT_EQ(minX, 8);

    p.translate(1, 1);
    p.scale(2);
    MPoint v;
    ASSERT_TRUE(p.getPoint(1, v));
    EXPECT_EQ(v, MPoint(10, 8));
    EXPECT_TRUE(p.hasPoint(MPoint(10, 8)));
}

TEST(SimplePolygon, ArchiveLayoutAndCopies)
{
    MSimplePolygon p = poly({{1, 2}, {3, 4}}, 5);
    QByteArray const expected = RecordBytes()
                                    .base("P")
                                    .u32(1)
                                    .raw(u16(2))
                                    .raw(u16(0xFFFF))
                                    .raw(u16(1))
                                    .raw(u16(6))
                                    .raw("MPoint")
                                    .point(1, 2)
                                    .raw(u16(0x8001))
                                    .point(3, 4)
                                    .u32(5)
                                    .bytes();
    EXPECT_EQ(storedBytes(p), expected);

    MSimplePolygon back;
    loadBytes(back, expected);
    EXPECT_EQ(back, p);
    EXPECT_EQ(back.getFill(), 5);
    EXPECT_EQ(back.getName(), CString("P"));

    EXPECT_THROW(loadBytes(back, RecordBytes().base("").u32(2).bytes()),
                 MLoadingFutureVersionException);

    MSimplePolygon copy(p);
    copy.setPoint(0, MPoint(9, 9));
    MPoint v;
    ASSERT_TRUE(p.getPoint(0, v));
    EXPECT_EQ(v, MPoint(1, 2));
    CObject* viaRecord = copyObject(&p);
    ASSERT_NE(dynamic_cast<MSimplePolygon*>(viaRecord), nullptr);
    EXPECT_EQ(*dynamic_cast<MSimplePolygon*>(viaRecord), p);
    delete viaRecord;
}

TEST(SimplePolygon, PointsReadOnceBelongToThePolygonAlone)
{
    // Index 1 is the point class, 2 the first point. A vertex that refers
    // back to it gets a copy of its own.
    QByteArray const polygon = RecordBytes()
                                   .base("P")
                                   .u32(1)
                                   .raw(u16(2))
                                   .raw(u16(0xFFFF))
                                   .raw(u16(1))
                                   .raw(u16(6))
                                   .raw("MPoint")
                                   .point(1, 2)
                                   .raw(u16(2))
                                   .u32(0)
                                   .bytes();
    MSimplePolygon back;
    loadBytes(back, polygon);
    MPoint v;
    ASSERT_TRUE(back.getPoint(1, v));
    EXPECT_EQ(v, MPoint(1, 2));

    // A plain list read after it may not take the polygon's own point.
    QByteArray bytes = polygon + u16(0xFFFF) + u16(0) + u16(7) + QByteArray("CObList") + u16(1)
        + u16(2);
    MSimplePolygon owner;
    CArchive in(&bytes, CArchive::load);
    owner.Serialize(in);
    EXPECT_THROW(in.ReadObject(nullptr), MArchiveCorrupt);
    ASSERT_TRUE(owner.getPoint(0, v));
    EXPECT_EQ(v, MPoint(1, 2));
}
