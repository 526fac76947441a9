#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "foundation/CRect.h"
#include "output/painting/DvPainter.h"
#include "output/painting/MPrintable.h"

namespace {

// A printable that fills its box (96 x 48 pixels at zoom 1), optionally with
// ink above its ascent or everywhere, and records where it was drawn.
class BoxPrintable : public MPrintable
{
public:
    MTextSize size{1440, 720, 144};
    int overshootTop = 0;
    bool everywhere = false;
    bool nothing = false;
    QList<CPoint> drawOrigins;
    int measures = 0;

    bool canTex = true;
    bool canAscii = true;
    CString tex;
    CString ascii;

    MTextSize PDOutput(DvPainter* p, CPoint& origin, int measureOnly) override
    {
        if (measureOnly) {
            ++measures;
            return size;
        }
        drawOrigins.append(origin);
        if (everywhere)
            p->fillRect(QRectF(-1e6, -1e6, 2e6, 2e6), QBrush(Qt::black));
        else if (!nothing)
            p->fillRect(QRectF(origin.x, origin.y - size.descent(), size.width(),
                               size.height() + overshootTop),
                        QBrush(Qt::black));
        return size;
    }
    bool canGetForMathJax(MMathJax::Type type) override
    {
        return type == MMathJax::TeX ? canTex : type == MMathJax::AsciiMath ? canAscii : false;
    }
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override
    {
        return type == MMathJax::TeX ? tex : ascii;
    }
};

} // namespace

TEST(MPrintable, MathJaxDelimitingRule)
{
    BoxPrintable p;
    p.tex = "x^2";
    p.ascii = "x^2";
    EXPECT_STREQ(p.getForMathJax(MMathJax::TeX), "\\(x^2\\)");
    EXPECT_STREQ(p.getForMathJax(MMathJax::AsciiMath), "`x^2`");
    EXPECT_STREQ(p.getForMathJax(MMathJax::Shortest), "`x^2`");
    p.ascii = "x^22";   // one longer: AsciiMath still
    EXPECT_STREQ(p.getForMathJax(MMathJax::Shortest), "`x^22`");
    p.ascii = "x^222";  // two longer: TeX
    EXPECT_STREQ(p.getForMathJax(MMathJax::Shortest), "\\(x^2\\)");
    EXPECT_STREQ(p.getForMathJax(MMathJax::Type(7)), "");

    p.tex = "";
    EXPECT_STREQ(p.getForMathJax(MMathJax::TeX), "");   // no empty delimiters
    EXPECT_STREQ(p.getForMathJax(MMathJax::Shortest), "`x^222`");
    p.tex = "y";
    p.canAscii = false;
    EXPECT_STREQ(p.getForMathJax(MMathJax::AsciiMath), "");
    EXPECT_STREQ(p.getForMathJax(MMathJax::Shortest), "\\(y\\)");
    p.canTex = false;
    EXPECT_STREQ(p.getForMathJax(MMathJax::TeX), "");
    EXPECT_STREQ(p.getForMathJax(MMathJax::Shortest), "");
}

TEST(MPrintable, BaseQueries)
{
    BoxPrintable p;
    EXPECT_TRUE(p.collectExpressions().isEmpty());
    EXPECT_EQ(p.digitsInLongestNumber(), 0);
    EXPECT_EQ(p.maxNumDecimalPlaces(), 0);
    EXPECT_EQ(p.getSize(), p.size);
    EXPECT_TRUE(p.drawOrigins.isEmpty());
}

TEST(MPrintable, ImageWithMargin)
{
    BoxPrintable p;
    QImage const img = p.asImage(100, 5);
    EXPECT_EQ(img.format(), QImage::Format_ARGB32);
    EXPECT_EQ(img.size(), QSize(106, 58));
    EXPECT_EQ(img.pixel(0, 0), qRgba(255, 255, 255, 0));
    EXPECT_EQ(qAlpha(img.pixel(5, 5)), 255);
    EXPECT_EQ(qAlpha(img.pixel(100, 52)), 255);
    EXPECT_EQ(qAlpha(img.pixel(101, 53)), 0);
    EXPECT_EQ(p.asImage(200, 0).size(), QSize(192, 96));
}

TEST(MPrintable, CroppedImageWithBorder)
{
    BoxPrintable p;
    QImage const img = p.asImage(100, CRect(20, 20, 20, 20), 18, 10);
    EXPECT_EQ(img.size(), QSize(96 + 20, 48 + 20));
    EXPECT_EQ(img.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(img.pixel(9, 9), 0u);
    EXPECT_EQ(qAlpha(img.pixel(10, 10)), 255);
    EXPECT_EQ(p.drawOrigins.size(), 1);
    EXPECT_EQ(p.asImage(100, CRect(20, 20, 20, 20), 18, 0).size(), QSize(96, 48));
}

TEST(MPrintable, CroppingRetriesWithALargerTopMarginOnly)
{
    BoxPrintable p;
    p.overshootTop = 300;   // 20 pixels of ink above the ascent
    QImage const img = p.asImage(100, CRect(20, 20, 20, 20), 18, 10);
    ASSERT_EQ(p.drawOrigins.size(), 2);
    EXPECT_EQ(p.drawOrigins[1].x, p.drawOrigins[0].x);
    EXPECT_EQ(p.drawOrigins[1].y, p.drawOrigins[0].y - 300);   // top margin 20 -> 40 pixels
    EXPECT_EQ(img.size(), QSize(96 + 20, 68 + 20));
}

TEST(MPrintable, CroppingGivesUpOnDrawingThatTouchesEveryEdge)
{
    BoxPrintable p;
    p.everywhere = true;
    QImage const img = p.asImage(100, CRect(20, 20, 20, 20), 18, 10);
    EXPECT_EQ(p.drawOrigins.size(), 5);
    // The last drawing, uncropped: every margin doubled four times.
    EXPECT_EQ(img.size(), QSize(96 + 2 * 320, 48 + 2 * 320));
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 255);
}

TEST(MPrintable, CroppingNothingGivesOnePixel)
{
    BoxPrintable p;
    p.nothing = true;
    EXPECT_EQ(p.asImage(100, CRect(20, 20, 20, 20), 18, 0).size(), QSize(1, 1));
    EXPECT_EQ(p.asImage(100, CRect(20, 20, 20, 20), 18, 10).size(), QSize(21, 21));
}

TEST(MPrintable, CopyToClipboardAddsTheMarginInTwips)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    ASSERT_NE(clipboard, nullptr);
    BoxPrintable p;
    p.copyToClipboard(100, 0.25);   // 360 twips on every side
    QImage const img = clipboard->image();
    EXPECT_EQ(img.size(), QSize((1440 + 720) / 15, (720 + 720) / 15));
    ASSERT_EQ(p.drawOrigins.size(), 1);
    EXPECT_EQ(p.drawOrigins[0], CPoint(360, -360 - 576));
    p.copyToClipboard(200, 0.0);
    EXPECT_EQ(clipboard->image().size(), QSize(192, 96));
}
