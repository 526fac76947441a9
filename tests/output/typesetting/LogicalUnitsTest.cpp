#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRectF>

#include <cmath>

#include "foundation/CRect.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/MTextSize.h"

TEST(MTextSize, SideBySideJoin)
{
    MTextSize const a(100, 300, 50);
    MTextSize const b(40, 200, 80);
    MTextSize const j = a + b;
    EXPECT_EQ(j.width(), 140);
    EXPECT_EQ(j.descent(), 80);
    EXPECT_EQ(j.height(), 330);   // ascent 250 + descent 80
    EXPECT_EQ(j.ascent(), 250);
    MTextSize k = a;
    EXPECT_EQ(k.appendBlock(b), 40);
    EXPECT_EQ(k, j);
    k = a;
    k += b;
    EXPECT_EQ(k, j);
    EXPECT_EQ(MTextSize() + a, a);
}

TEST(MTextSize, FieldsAndPrint)
{
    MTextSize s;
    EXPECT_EQ(s, MTextSize(0, 0, 0));
    EXPECT_STREQ(s.print(), "H:0 (0/0)  W:0");
    s = MTextSize(10, 300, 60);
    s.setAscent(200);
    EXPECT_EQ(s.height(), 260);
    s.changeSize(1, 2, 3);
    EXPECT_EQ(s, MTextSize(11, 262, 63));
    EXPECT_NE(s, MTextSize(11, 262, 62));
    EXPECT_STREQ(s.print(), "H:262 (199/63)  W:11");
    CSize const c = s;
    EXPECT_EQ(c.cx, 11);
    EXPECT_EQ(c.cy, 262);
}

TEST(MTextSize, Similar)
{
    EXPECT_TRUE(similar(MTextSize(100, 300, 50), MTextSize(104, 300, 50), 5));
    // 4 x 100 / 104 is 3 in whole percent of the larger value.
    EXPECT_TRUE(similar(MTextSize(100, 300, 50), MTextSize(104, 300, 50), 3));
    EXPECT_FALSE(similar(MTextSize(100, 300, 50), MTextSize(104, 300, 50), 2));
    EXPECT_FALSE(similar(MTextSize(100, 300, 50), MTextSize(100, 300, 54), 6));
    EXPECT_TRUE(similar(MTextSize(100, 300, 0), MTextSize(100, 300, 0), 0));
    EXPECT_FALSE(similar(MTextSize(100, 300, 0), MTextSize(100, 300, 5), 50));
}

TEST(LogicalUnits, PrepareOutputOnASinkFacade)
{
    DvPainter p(nullptr, 1, 1);
    QPen pen(Qt::DashLine);
    pen.setWidth(7);
    p.setPen(pen);
    prepareOutputPD(&p, 0x00FF8001, 1.5);
    EXPECT_EQ(p.window(), QRect(0, 0, 144000, -144000));
    EXPECT_EQ(p.viewport(), QRect(0, 0, 14400, 14400));
    EXPECT_EQ(p.pen().color(), QColor(0x01, 0x80, 0xFF));
    EXPECT_EQ(p.pen().width(), 7);
    EXPECT_EQ(p.pen().style(), Qt::DashLine);
    EXPECT_EQ(p.backgroundMode(), Qt::TransparentMode);
    EXPECT_DOUBLE_EQ(logicalUnitsPerPixel(&p), 10.0);
}

TEST(LogicalUnits, PrepareOutputOnADevice)
{
    QImage img(10, 10, QImage::Format_ARGB32);
    img.setDotsPerMeterX(3780);   // 96 dpi
    img.setDotsPerMeterY(3780);
    DvPainter p(&img);
    prepareOutputPD(&p, 0, 1.0);
    EXPECT_EQ(p.qpainter()->window(), QRect(0, 0, 144000, -144000));
    EXPECT_EQ(p.qpainter()->viewport(), QRect(0, 0, 9600, 9600));
    EXPECT_TRUE(p.qpainter()->renderHints().testFlag(QPainter::Antialiasing));
    EXPECT_TRUE(p.qpainter()->renderHints().testFlag(QPainter::TextAntialiasing));
    CPoint q(1440, -1440);
    LPtoDP(&p, q);
    EXPECT_EQ(q.x, 96);
    EXPECT_EQ(q.y, 96);
}

TEST(LogicalUnits, Conversions)
{
    DvPainter p(nullptr, 1, 1);
    prepareOutputPD(&p, 0, 1.0);
    CPoint q(1440, -1440);
    LPtoDP(&p, q);
    EXPECT_EQ(q.x, 96);
    EXPECT_EQ(q.y, 96);
    DPtoLP(&p, q);
    EXPECT_EQ(q.x, 1440);
    EXPECT_EQ(q.y, -1440);

    CSize s(1440, 720);
    LPtoDP(&p, s);
    EXPECT_EQ(s.cx, 96);
    EXPECT_EQ(s.cy, 48);
    DPtoLP(&p, s);
    EXPECT_EQ(s.cx, 1440);
    EXPECT_EQ(s.cy, 720);

    // 7 twips are 0.47 pixels, 8 are 0.53.
    EXPECT_EQ(LPtoDP(&p, 7), 0);
    EXPECT_EQ(LPtoDP(&p, 8), 1);
    EXPECT_EQ(LPtoDP(&p, -8), -1);
    EXPECT_EQ(DPtoLP(&p, 20), 300);

    CRect r(150, -300, 450, -600);
    LPtoDP(&p, r);
    EXPECT_EQ(r, CRect(10, 20, 30, 40));
    DPtoLP(&p, r);
    EXPECT_EQ(r, CRect(150, -300, 450, -600));

    QRectF e(15, -15, 30, 45);
    LPtoDPExact(&p, e);
    EXPECT_DOUBLE_EQ(e.x(), 1.0);
    EXPECT_DOUBLE_EQ(e.y(), 1.0);
    EXPECT_DOUBLE_EQ(e.width(), 2.0);
    EXPECT_DOUBLE_EQ(e.height(), -3.0);   // y flips
    DPtoLPExact(&p, e);
    EXPECT_DOUBLE_EQ(e.height(), 45.0);
    EXPECT_DOUBLE_EQ(logicalUnitsPerPixel(&p), 15.0);
}

TEST(LogicalUnits, SnapToDevicePixels)
{
    DvPainter p(nullptr, 1, 1);
    prepareOutputPD(&p, 0, 1.0);
    // Logical x 7..52 is device 0.47..3.47; y -7..-52 likewise after the flip.
    QRectF const original(7, -7, 45, -45);
    QRectF r = original;
    snapToDevicePixelsForFill(&p, r);
    QRectF d = r;
    LPtoDPExact(&p, d);
    QRectF const n = d.normalized();
    EXPECT_DOUBLE_EQ(n.left(), 0);
    EXPECT_DOUBLE_EQ(n.top(), 0);
    EXPECT_DOUBLE_EQ(n.right(), 4);
    EXPECT_DOUBLE_EQ(n.bottom(), 4);
    // The snapped rectangle keeps its orientation and contains the original.
    EXPECT_LT(r.height(), 0);
    EXPECT_TRUE(r.normalized().contains(original.normalized()));

    // The same area given with a positive logical height: its device height
    // is negative, and it still snaps outward.
    QRectF up(7, -52, 45, 45);
    snapToDevicePixelsForFill(&p, up);
    EXPECT_GT(up.height(), 0);
    EXPECT_EQ(up.normalized(), r.normalized());

    QRectF s = original;
    snapToDevicePixelsForStroke(&p, s, 30);   // 2 device pixels of pen
    LPtoDPExact(&p, s);
    QRectF const m = s.normalized();
    EXPECT_DOUBLE_EQ(m.left(), -1);
    EXPECT_DOUBLE_EQ(m.top(), -1);
    EXPECT_DOUBLE_EQ(m.right(), 5);
    EXPECT_DOUBLE_EQ(m.bottom(), 5);
}

TEST(LogicalUnits, InchesAndMillimetres)
{
    EXPECT_EQ(inchesToTWIPS(1.0), 1440);
    EXPECT_EQ(inchesToTWIPS(0.25), 360);
    EXPECT_EQ(inchesToTWIPS(-0.25), -360);
    EXPECT_EQ(inchesToTWIPS(1.0 / 2880), 1);     // half rounds away from zero
    EXPECT_EQ(inchesToTWIPS(-1.0 / 2880), -1);
    EXPECT_EQ(millimetersToTWIPS(25.4), 1440);
    EXPECT_EQ(millimetersToTWIPS(10), 567);
}

TEST(LogicalUnits, MulDiv)
{
    struct Case
    {
        int a, b, c, r;
    } const cases[] = {
        {240, 293, 240, 293}, {-7, 1, 2, -4}, {7, 1, 2, 4}, {7, 1, -2, -4}, {-7, 1, -2, 4},
        {5, 5, 0, -1}, {0, 5, 3, 0}, {241, 274, 240, 275}, {1, 1, 3, 0}, {2, 1, 3, 1},
        {2147483647, 2, 1, -1}, {-2147483647, 2, 1, -1}, {2147483647, 2, 2, 2147483647},
    };
    for (Case const& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.r) << c.a << " " << c.b << " " << c.c;
}
