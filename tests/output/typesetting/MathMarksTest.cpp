#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>

#include "common/RecordingSink.h"
#include "foundation/CRect.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/MTextSize.h"
#include "output/typesetting/MathMarks.h"
#include "output/typesetting/RasterTools.h"
#include "output/typesetting/TextOutput.h"

namespace {

QFont fontOf(char const* family, int size)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(size);
    return f;
}

} // namespace

TEST(MathMarks, DistancesFromTheTextMetricHeight)
{
    QFont text = fontOf("Times New Roman", 240);
    QFont sym = fontOf("Symbol", 240);
    QFont odd = fontOf("Times New Roman", 241);
    EXPECT_EQ(getMFCtmHeight(&text), 274);
    EXPECT_EQ(getMFCtmHeight(&odd), 275);
    EXPECT_EQ(getMFCtmHeight(&sym), 293);
    EXPECT_EQ(getLineHeight(&text), 164);
    EXPECT_EQ(getSuperscriptOffset(&text), 106);
    EXPECT_EQ(getFractionThickness(text), 10);
    EXPECT_EQ(getLineHeight(&sym), 175);
    EXPECT_EQ(getSuperscriptOffset(&sym), 113);
    EXPECT_EQ(getFractionThickness(sym), 11);
}

TEST(MathMarks, DistancesFromMeasuredStrings)
{
    DvPainter p{DvPainter::MeasureTag{}};
    prepareOutputPD(&p, 0, 1.0);
    QFont f = fontOf("Times New Roman", 240);
    // "Q" is 293 high in the Symbol font and 38 deep at two thirds size.
    EXPECT_EQ(getExponentBottom(&p, &f), 293 - (38 + 106));
    EXPECT_EQ(getNumeratorBottom(&p, &f), 164 - 58);
    EXPECT_EQ(getDenominatorTop(&p, &f), 164 - (274 - 58));
    EXPECT_EQ(getCommonDescent(&p, &f), 58);
    CPoint o(0, 0);
    EXPECT_EQ(getRadicalWidth(&p, &f), appendToPD(&p, f, "m", o, 1).width());
    EXPECT_EQ(getSubscriptTop(&p, f), 137);
    EXPECT_EQ(getLogSpacing(&p, f), appendToPD(&p, f, "x", o, 1).width() / 2);
}

TEST(MathMarks, FractionBarPen)
{
    DvPainter p(nullptr, 1, 1);
    p.setPen(QColor(Qt::red));
    QFont f = fontOf("Times New Roman", 240);
    QPen const pen = getFractionBarPen(&p, &f);
    EXPECT_EQ(pen.color(), QColor(Qt::red));
    EXPECT_EQ(pen.width(), 10);
    EXPECT_EQ(pen.joinStyle(), Qt::MiterJoin);
    EXPECT_EQ(pen.capStyle(), Qt::FlatCap);
}

TEST(MathMarks, RadicalMeasurements)
{
    CPoint p1, p2, p3, p4, p5;
    getRadicalMeasurements(300, 160, p1, p2, p3, p4, p5);
    EXPECT_EQ(p1, CPoint(0, 90));
    EXPECT_EQ(p2, CPoint(32, 120));
    EXPECT_EQ(p3, CPoint(100, 0));
    EXPECT_EQ(p4, CPoint(160, 300));
    EXPECT_EQ(p5, CPoint(120, 120));
}

TEST(MathMarks, RadicalSignIsOneFilledPolygonOverTheRadicand)
{
    RecordingSink sink;
    DvPainter p(&sink, 1, 1);
    prepareOutputPD(&p, 0x0000FF, 1.0);   // red pen
    QFont f = fontOf("Times New Roman", 240);
    int const a = 200;
    MTextSize const radicand(1000, 300, 60);
    drawRadicalSign(&p, &f, CPoint(500, -1000), a, radicand);
    ASSERT_EQ(sink.calls.size(), 1);
    SinkCall const& c = sink.calls[0];
    EXPECT_EQ(c.op, "fillPath");
    EXPECT_EQ(c.argBrush.color(), QColor(Qt::red));
    EXPECT_EQ(c.argBrush.style(), Qt::SolidPattern);
    QPolygonF const poly = c.path.toFillPolygon();
    EXPECT_GE(poly.size(), 10);
    QRectF const box = c.path.boundingRect();
    for (QPointF const& q : poly) {
        EXPECT_TRUE(std::isfinite(q.x()) && std::isfinite(q.y()));
    }
    // The bar's top edge is the radicand's top; it ends over the radicand's end.
    EXPECT_NEAR(box.bottom(), -1000 + 300, 1e-9);
    EXPECT_NEAR(box.right(), 500 + 1000 + a, 1e-9);
    EXPECT_GT(box.left(), 500 - 20);
    EXPECT_GT(box.top(), -1000 - 60);
}

TEST(MathMarks, AngledBracket)
{
    DvPainter m(nullptr, 1, 1);
    prepareOutputPD(&m, 0, 1.0);
    QFont f = fontOf("dravo-zephra-1", 240);
    long const s = getSpaceWidth(&m, f);
    ASSERT_GT(s, 0);
    MTextSize const content(900, 400, 100);
    MTextSize const expected(s, 400 + s / -2 + s / -6, s / -6 + 100);
    for (bool open : {true, false}) {
        CPoint o(100, -500);
        MTextSize const measured = drawAngledBracket(content, open, &m, o, &f, 1);
        EXPECT_EQ(measured, expected);
        EXPECT_EQ(o, CPoint(100, -500));

        RecordingSink sink;
        DvPainter d(&sink, 1, 1);
        prepareOutputPD(&d, 0, 1.0);
        QPen const before = d.pen();
        MTextSize const drawn = drawAngledBracket(content, open, &d, o, &f, 0);
        EXPECT_EQ(drawn, measured);
        EXPECT_EQ(o.x, 100 + s);
        ASSERT_EQ(sink.count("drawPolyline"), 1);
        SinkCall const& c = sink.calls[0];
        EXPECT_EQ(c.pen.width(), int(s / 10));
        EXPECT_EQ(c.pen.capStyle(), Qt::FlatCap);
        ASSERT_EQ(c.polygon.size(), 3);
        EXPECT_EQ(c.polygon[0].y(), -500 - expected.descent());
        EXPECT_EQ(c.polygon[2].y(), -500 + expected.ascent());
        EXPECT_EQ(c.polygon[1].x(), open ? 100 + s / 10 : 100 + s - s / 10);
        EXPECT_EQ(d.pen(), before);
    }
}

TEST(MathMarks, StretchedParenthesesMeasureAndDrawAlike)
{
    QImage img(300, 300, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    DvPainter p(&img);
    prepareOutputPD(&p, 0, 1.0);
    QFont f = fontOf("Times New Roman", 240);
    MTextSize const content(1200, 1500, 500);
    CPoint o(300, -2500);
    MTextSize const measured = PDPrintParen(&p, o, &f, content, 1, 1);
    EXPECT_EQ(o, CPoint(300, -2500));
    EXPECT_EQ(measured.height(), 1500);
    EXPECT_EQ(measured.descent(), 500);
    MTextSize const drawn = PDPrintParen(&p, o, &f, content, 1, 0);
    EXPECT_EQ(drawn, measured);
    EXPECT_EQ(o.x, 300 + measured.width());
    p.qpainter()->end();
    // The parenthesis is drawn, as tall as the content.
    int top, bottom, left, right;
    getGapsInBitmap(&img, top, bottom, left, right, 0);
    ASSERT_LT(top, img.height());
    double const inkHeight = img.height() - top - bottom;
    EXPECT_NEAR(inkHeight, 1500 / 15.0, 1500 / 15.0 * 0.25);
}
