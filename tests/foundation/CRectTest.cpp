#include <gtest/gtest.h>

#include <QMargins>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <climits>

#include "foundation/CRect.h"

TEST(CPoint, ArithmeticAndConversions)
{
    CPoint p(3, -4);
    EXPECT_EQ(QPoint(-p), QPoint(-3, 4));
    EXPECT_EQ(QPoint(p + CPoint(1, 1)), QPoint(4, -3));
    EXPECT_EQ(QPoint(p - CPoint(1, 1)), QPoint(2, -5));
    p += CPoint(10, 10);
    EXPECT_EQ(QPoint(p), QPoint(13, 6));
    p -= CPoint(3, 6);
    EXPECT_EQ(QPoint(p), QPoint(10, 0));
    p.SetPoint(7, 8);
    EXPECT_EQ(QPointF(p), QPointF(7.0, 8.0));
    dv::PointF const f = p;
    EXPECT_EQ(f.x, 7.0);
    EXPECT_EQ(f.y, 8.0);
    CPoint const fromQt(QPoint(-1, 2));
    EXPECT_EQ(fromQt.x, -1);
    EXPECT_EQ(fromQt.y, 2);
}

TEST(CSize, Conversions)
{
    CSize s(QSize(5, 6));
    EXPECT_EQ(QSize(s), QSize(5, 6));
    s.SetSize(7, -1);
    dv::Size const d = s;
    EXPECT_EQ(d.width, 7);
    EXPECT_EQ(d.height, -1);
}

TEST(CRect, ContainmentUsesExclusiveRightAndBottom)
{
    CRect const r(0, 0, 10, 10);
    EXPECT_TRUE(r.PtInRect(CPoint(0, 0)));
    EXPECT_TRUE(r.PtInRect(CPoint(9, 9)));
    EXPECT_FALSE(r.PtInRect(CPoint(10, 5)));
    EXPECT_FALSE(r.PtInRect(CPoint(5, 10)));
    EXPECT_FALSE(r.PtInRect(CPoint(-1, 5)));
}

TEST(CRect, InvertedRectangle)
{
    CRect r(10, 10, 0, 0);
    EXPECT_FALSE(r.PtInRect(CPoint(5, 5)));
    EXPECT_TRUE(r.PtInNormalizedRect(CPoint(5, 5)));
    EXPECT_FALSE(r.PtInNormalizedRect(CPoint(10, 5)));
    EXPECT_EQ(r, CRect(10, 10, 0, 0)); // the test did not normalise it
    r.NormalizeRect();
    EXPECT_EQ(r, CRect(0, 0, 10, 10));
    CRect half(0, 9, 5, 1);
    half.NormalizeRect();
    EXPECT_EQ(half, CRect(0, 1, 5, 9));
}

TEST(CRect, CentersRoundHalfAwayFromZero)
{
    struct Case { int a, b, center; };
    Case const cases[] = {
        {1, 2, 2}, {-2, -1, -2}, {0, 10, 5}, {-3, 0, -2}, {-1, 1, 0}, {3, 3, 3},
        {INT_MAX - 1, 1, 1073741824},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(CRect(c.a, 0, c.b, 0).xCenter(), c.center) << c.a << " " << c.b;
        EXPECT_EQ(CRect(0, c.a, 0, c.b).yCenter(), c.center) << c.a << " " << c.b;
    }
}

TEST(CRect, EqualityOffsetAndSet)
{
    EXPECT_EQ(CRect(), CRect(0, 0, 0, 0));
    EXPECT_NE(CRect(), CRect(0, 0, 0, 1));
    EXPECT_FALSE(CRect() != CRect(0, 0, 0, 0));
    CRect r(1, 2, 3, 4);
    r.OffsetRect(10, 20);
    EXPECT_EQ(r, CRect(11, 22, 13, 24));
    r.OffsetRect(CPoint(-11, -22));
    EXPECT_EQ(r, CRect(0, 0, 2, 2));
    r.SetRect(5, 6, 7, 8);
    EXPECT_EQ(r, CRect(5, 6, 7, 8));
}

TEST(CRect, QtAndDvConversions)
{
    CRect const r(5, 6, 15, 26);
    QRect const q = r;
    EXPECT_EQ(q.x(), 5);
    EXPECT_EQ(q.y(), 6);
    EXPECT_EQ(q.width(), 10);
    EXPECT_EQ(q.height(), 20);
    EXPECT_EQ(q.right(), 14);
    EXPECT_EQ(q.bottom(), 25);
    EXPECT_EQ(QRectF(r), QRectF(5, 6, 10, 20));
    dv::RectF const d = r;
    EXPECT_EQ(d.x, 5.0);
    EXPECT_EQ(d.y, 6.0);
    EXPECT_EQ(d.width, 10.0);
    EXPECT_EQ(d.height, 20.0);
    EXPECT_EQ(QMargins(CRect(1, 2, 3, 4)), QMargins(1, 2, 3, 4));
    // An inverted rectangle keeps its negative extent.
    EXPECT_EQ(QRectF(CRect(10, 10, 0, 5)), QRectF(10, 10, -10, -5));
}
