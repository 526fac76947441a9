#include <gtest/gtest.h>

#include "foundation/MException.h"
#include "common/GeometryTestSupport.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "math/objects/MOrderedPair.h"
#include "common/RecordingSink.h"

TEST(PointElement, DotSizeAndExtents)
{
    MPointElement p(100.7, -20.2, "A");
    EXPECT_EQ(p.style().thickness(), 72);
    EXPECT_EQ(p.style().style(), 0x2000);
    EXPECT_EQ(p.getSize(), CSize(71, 71));
    EXPECT_EQ(p.getOutputRect(CPoint(0, 0)), CRect(65, 15, 135, -55));

    p.style().setThickness(73);
    EXPECT_EQ(p.getSize(), CSize(73, 73));
    EXPECT_EQ(p.getOutputRect(CPoint(0, 0)), CRect(64, 16, 136, -56));
    for (int t : {0, 1}) {
        p.style().setThickness(t);
        EXPECT_EQ(p.PDOutputOrigin(nullptr, CPoint(0, 0), 1), CSize(1, 1)) << t;
    }
}

TEST(PointElement, FromOrderedPair)
{
    MPointElement const half(MOrderedPair(MExpression("1/2"), MExpression("3")), "P");
    EXPECT_EQ(half.point, MPoint(0.5, 3));
    EXPECT_EQ(half.style().thickness(), 72);
    MPointElement const symbolic(MOrderedPair(MExpression("x"), MExpression("3")), "Q");
    EXPECT_EQ(symbolic.point, MPoint(0, 0));
}

TEST(PointElement, EqualityAndSignature)
{
    MPointElement a(1, 2, "A");
    MPointElement b(1 + 1e-14, 2, "B");
    b.style().setColor(0x0000FF, 255);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, MPointElement(1, 2.01, "A"));
    EXPECT_EQ(MPointElement(2.4, 3.6, "").getSignature(), unsigned(190000 * 2 + 3 * 4));
    EXPECT_EQ(MPoint(a), MPoint(1, 2));
}

TEST(PointElement, DrawsFilledDotOnTruncatedCentre)
{
    RecordingSink sink;
    DvPainter painter(&sink, 100, 100);
    MPointElement p(10.9, 10.9, "");
    p.style().setColor(0x00FF00, 255);
    EXPECT_EQ(p.PDOutputOrigin(&painter, CPoint(0, 0), 0), CSize(71, 71));
    ASSERT_EQ(sink.count("drawEllipse"), 1);
    SinkCall const& c = sink.calls[0];
    EXPECT_EQ(c.rect, QRectF(10 - 36, 10 - 36, 72, 72));
    EXPECT_EQ(c.rect.center(), QPointF(10, 10));
    EXPECT_EQ(c.pen.style(), Qt::NoPen);
    EXPECT_EQ(c.brush.color(), QColor(0, 255, 0));
    EXPECT_EQ(c.brush.style(), Qt::SolidPattern);
    // The painter's state comes back.
    EXPECT_EQ(painter.brush().style(), Qt::NoBrush);
}

TEST(PointElement, TransformsMoveThePoint)
{
    MPointElement p(3, 4, "");
    p.reflectAcross(MSimpleLineSegment(0, 0, 1, 0, ""));
    EXPECT_EQ(p.point, MPoint(3, -4));
    p.rotate(MPoint(3, 0), 90);
    EXPECT_EQ(p.point, MPoint(7, 0));
    p.translate(-7, 2);
    p.scale(3);
    EXPECT_EQ(p.point, MPoint(0, 6));
}

TEST(PointElement, ArchiveRecord)
{
    MPointElement p(1.5, -2, "V");
    QByteArray const bytes = storedBytes(p);
    EXPECT_EQ(bytes, RecordBytes()
                         .u32(1)
                         .str("V")
                         .style(0, 72, 0x2000, 255)
                         .u32(1)
                         .point(1.5, -2)
                         .bytes());
    MPointElement back;
    back.style().setThickness(5);
    loadBytes(back, bytes);
    EXPECT_EQ(back.point, p.point);
    EXPECT_EQ(back.style().thickness(), 72);
    MPointElement newer;
    EXPECT_THROW(loadBytes(newer, RecordBytes().base("").u32(2).point(0, 0).bytes()),
                 MLoadingFutureVersionException);
}
