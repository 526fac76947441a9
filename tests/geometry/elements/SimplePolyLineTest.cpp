#include <gtest/gtest.h>

#include "foundation/MException.h"
#include "geometry/elements/MSimplePolyLine.h"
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

MSimplePolyLine line(std::initializer_list<MPoint> points)
{
    return MSimplePolyLine(QList<MPoint>(points), "L");
}

QList<MPoint> pointsOf(MSimplePolyLine const& l)
{
    QList<MPoint> out;
    MPoint p;
    for (int i = 0; l.getPoint(i, p); ++i)
        out << p;
    return out;
}

} // namespace

TEST(SimplePolyLine, EqualityReadsEitherWay)
{
    MPoint const a(0, 0), b(1, 2), c(3, 1);
    struct Case
    {
        MSimplePolyLine left, right;
        bool equal;
    } const cases[] = {
        {line({a, b, c}), line({c, b, a}), true},
        {line({a, b, c}), line({a, c, b}), false},
        {line({a, b}), line({a, b, c}), false},
        {line({}), line({}), true},
    };
    for (Case const& k : cases) {
        EXPECT_EQ(k.left == k.right, k.equal);
        EXPECT_EQ(k.left != k.right, !k.equal);
    }
}

TEST(SimplePolyLine, SimplifyDropsOnlyNearlyStraightInteriorPoints)
{
    MSimplePolyLine l = line({{0, 0}, {100, 0.1}, {200, 0}, {200, 100}});
    l.simplify(179.5);
    EXPECT_EQ(pointsOf(l), (QList<MPoint>{{0, 0}, {200, 0}, {200, 100}}));
    // Thinning measures against the already thinned chain.
    MSimplePolyLine straight = line({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    straight.simplify(179.5);
    EXPECT_EQ(pointsOf(straight), (QList<MPoint>{{0, 0}, {3, 0}}));
    MSimplePolyLine two = line({{0, 0}, {1, 0}});
    two.simplify(0);
    EXPECT_EQ(two.pointCount(), 2);
}

TEST(SimplePolyLine, PointsLengthAndMoveToPolygon)
{
    MSimplePolyLine l = line({{0, 0}, {3, 4}, {3, 10}});
    EXPECT_DOUBLE_EQ(l.getLength(), 11.0);
    EXPECT_DOUBLE_EQ(line({{5, 5}}).getLength(), 0.0);
    MPoint p;
    EXPECT_TRUE(l.getFirstPoint(p));
    EXPECT_EQ(p, MPoint(0, 0));
    EXPECT_TRUE(l.getLastPoint(p));
    EXPECT_EQ(p, MPoint(3, 10));
    EXPECT_FALSE(l.getPoint(3, p));
    EXPECT_FALSE(l.setPoint(-1, p));
    EXPECT_FALSE(l.removePoint(3));
    MSimplePolyLine empty;
    EXPECT_FALSE(empty.getFirstPoint(p));
    EXPECT_FALSE(empty.getLastPoint(p));

    MSimplePolygon polygon(0, "P");
    polygon.addPoint(MPoint(9, 9));
    l.moveToPolygon(polygon, 1);
    EXPECT_EQ(l.pointCount(), 0);
    ASSERT_EQ(polygon.pointCount(), 4);
    QList<MPoint> got;
    for (int i = 0; i < 4; ++i) {
        polygon.getPoint(i, p);
        got << p;
    }
    EXPECT_EQ(got, (QList<MPoint>{{9, 9}, {3, 10}, {3, 4}, {0, 0}}));
}

TEST(SimplePolyLine, DrawsAnOpenChainWithoutBrush)
{
    MSimplePolyLine l = line({{0, 0}, {100, 0}, {100, -50}});
    RecordingSink sink;
    DvPainter painter(&sink, 1000, 1000);
    EXPECT_EQ(l.PDOutputOrigin(&painter, CPoint(10, 20), 0), l.getSize());
    ASSERT_EQ(sink.count("drawPolyline"), 1);
    EXPECT_EQ(sink.calls.last().polygon, QPolygonF({QPointF(10, 20), QPointF(110, 20), QPointF(110, -30)}));
    EXPECT_EQ(sink.calls.last().brush.style(), Qt::NoBrush);
    // Drawn again from the same buffer after growing.
    l.addPoint(MPoint(0, -50));
    l.PDOutputOrigin(&painter, CPoint(0, 0), 0);
    EXPECT_EQ(sink.calls.last().polygon.size(), 4);

    int const before = int(sink.calls.size());
    l.PDOutputOrigin(&painter, CPoint(0, 0), 1);
    line({{1, 1}}).PDOutputOrigin(&painter, CPoint(0, 0), 0);
    EXPECT_EQ(int(sink.calls.size()), before);
}

TEST(SimplePolyLine, ArchiveLayoutCopiesAndTransforms)
{
    MSimplePolyLine l = line({{1, 2}, {3, 4}});
    QByteArray const expected = RecordBytes()
                                    .base("L")
                                    .u32(1)
                                    .raw(u16(2))
                                    .raw(u16(0xFFFF))
                                    .raw(u16(1))
                                    .raw(u16(6))
                                    .raw("MPoint")
                                    .point(1, 2)
                                    .raw(u16(0x8001))
                                    .point(3, 4)
                                    .bytes();
    EXPECT_EQ(storedBytes(l), expected);
    MSimplePolyLine back;
    loadBytes(back, expected);
    EXPECT_EQ(pointsOf(back), pointsOf(l));
    EXPECT_EQ(back.getName(), CString("L"));
    EXPECT_THROW(loadBytes(back, RecordBytes().base("").u32(2).bytes()), MLoadingFutureVersionException);

    MSimplePolyLine copy(l);
    copy.translate(1, 1);
    copy.scale(2);
    EXPECT_EQ(pointsOf(copy), (QList<MPoint>{{4, 6}, {8, 10}}));
    EXPECT_EQ(pointsOf(l), (QList<MPoint>{{1, 2}, {3, 4}}));
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    ASSERT_TRUE(copy.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0));
    EXPECT_EQ(QList<int>({minX, maxX, minY, maxY}), QList<int>({4, 8, 6, 10}));
    CObject* viaRecord = copyObject(&l);
    auto* typed = dynamic_cast<MSimplePolyLine*>(viaRecord);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(*typed, l);
    delete viaRecord;
}
