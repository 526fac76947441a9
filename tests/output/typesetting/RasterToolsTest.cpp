#include <gtest/gtest.h>

#include <QImage>

#include "common/RecordingSink.h"
#include "foundation/CRect.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/MTextSize.h"
#include "output/typesetting/RasterTools.h"

TEST(RasterTools, GapsAroundOnePixel)
{
    QImage img(10, 8, QImage::Format_ARGB32);
    img.fill(0xFF112233);
    img.setPixel(3, 2, 0xFF000000);
    int top, bottom, left, right;
    getGapsInBitmap(&img, top, bottom, left, right, 0xFF112233);
    EXPECT_EQ(top, 2);
    EXPECT_EQ(bottom, 5);
    EXPECT_EQ(left, 3);
    EXPECT_EQ(right, 6);
}

TEST(RasterTools, GapsOfABlankImageAndOfAFullOne)
{
    QImage img(10, 8, QImage::Format_ARGB32_Premultiplied);
    img.fill(0);
    int top, bottom, left, right;
    getGapsInBitmap(&img, top, bottom, left, right, 0);
    EXPECT_EQ(top, 8);
    EXPECT_EQ(bottom, 8);
    EXPECT_EQ(left, 10);
    EXPECT_EQ(right, 10);
    img.setPixel(0, 0, 1);
    img.setPixel(9, 7, 1);
    getGapsInBitmap(&img, top, bottom, left, right, 0);
    EXPECT_EQ(top + bottom + left + right, 0);
}

TEST(RasterTools, AveragePixelDiff)
{
    QImage a(4, 3, QImage::Format_ARGB32);
    a.fill(Qt::black);
    QImage b(4, 3, QImage::Format_ARGB32);
    b.fill(Qt::white);
    QImage c(3, 4, QImage::Format_ARGB32);
    c.fill(Qt::black);
    EXPECT_EQ(averagePixelDiff(a, c), 1000000.0);
    EXPECT_EQ(averagePixelDiff(a, a), 0.0);
    EXPECT_NEAR(averagePixelDiff(a, b), 441.67, 0.01);
    // Alpha is ignored; one pixel of twelve differs by 255 in red.
    QImage d = a;
    d.setPixel(0, 0, qRgba(255, 0, 0, 17));
    EXPECT_NEAR(averagePixelDiff(a, d), 255.0 / 12, 1e-9);
}

TEST(RasterTools, BoundingBoxOutlinesAscentAndDescent)
{
    RecordingSink sink;
    DvPainter p(&sink, 1, 1);
    p.setPen(QColor(Qt::black));
    drawBoundingBox(p, CPoint(100, 200), MTextSize(50, 80, 30), 0xFF00FF00);
    ASSERT_EQ(sink.calls.size(), 2);
    EXPECT_EQ(sink.calls[0].rect, QRectF(100, 250, 51, -49));
    EXPECT_EQ(sink.calls[1].rect, QRectF(100, 200, 51, -29));
    for (SinkCall const& c : sink.calls) {
        EXPECT_EQ(c.pen.color(), QColor(Qt::green));
        EXPECT_EQ(c.pen.width(), 10);
        EXPECT_EQ(c.pen.joinStyle(), Qt::MiterJoin);
        EXPECT_EQ(c.brush.style(), Qt::NoBrush);
    }
    EXPECT_EQ(p.pen().color(), QColor(Qt::black));
}

TEST(RasterTools, CoordinateSystemLines)
{
    RecordingSink sink;
    DvPainter p(&sink, 1, 1);
    p.setPen(QColor(Qt::magenta));
    drawCoordinateSystem(&p);
    int verticalRight = 0, verticalLeft = 0, verticalZero = 0, horizontal = 0, axes = 0;
    for (SinkCall const& c : sink.calls) {
        ASSERT_EQ(c.op, "drawLine");
        if (c.pen.width() == 3) {
            EXPECT_EQ(c.pen.color(), QColor(Qt::black));
            if (c.line.x1() == c.line.x2()) {
                EXPECT_EQ(int(c.line.x1()) % 360, 0);
                EXPECT_EQ(c.line.y1(), -40000);
                EXPECT_EQ(c.line.y2(), 40000);
                verticalRight += c.line.x1() > 0;
                verticalLeft += c.line.x1() < 0;
                verticalZero += c.line.x1() == 0;
            } else {
                ++horizontal;
            }
        } else {
            EXPECT_EQ(c.pen.width(), 30);
            bool const negative = c.line.x1() < 0 || c.line.y1() < 0;
            EXPECT_EQ(c.pen.color(), negative ? QColor(Qt::blue) : QColor(Qt::red));
            ++axes;
        }
    }
    // 112 lines at x >= 0 and 112 at x <= 0: the one at 0 belongs to both.
    EXPECT_EQ(verticalRight + verticalZero / 2, 112);
    EXPECT_EQ(verticalLeft + verticalZero / 2, 112);
    EXPECT_EQ(verticalZero, 2);
    EXPECT_EQ(horizontal, 224);
    EXPECT_EQ(axes, 4);
    EXPECT_EQ(p.pen().color(), QColor(Qt::magenta));
}
