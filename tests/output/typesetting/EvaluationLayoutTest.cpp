// Evaluation notation layout: the value in parentheses, the bar with its
// limits, and the error text of an invalid evaluation.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "foundation/CRect.h"
#include "math/objects/MEvaluation.h"
#include "math/expression/MExpression.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/MathMarks.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/TypesetFonts.h"
#include "common/RecordingSink.h"

TEST(EvaluationLayout, InvalidEvaluationDrawsItsErrorTextInRed)
{
    MEvaluation ev;
    EXPECT_FALSE(ev.isValid());
    EXPECT_STREQ(ev.print().data(), "Invalid Evaluation");
    EXPECT_FALSE(ev.canGetForMathJax(MMathJax::Type(0)));
    EXPECT_FALSE(ev.canGetForMathJax(MMathJax::Type(1)));

    QImage image(1600, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    MExpression node(ev);
    {
        DvPainter p(&image);
        prepareOutputPD(&p, 0, 2.0);

        CPoint at(600, -3000);
        MTextSize const measured = node.PDOutput(&p, at, setBaseFont(), 0, 0, 0, 1, 0);
        EXPECT_GT(measured.width(), 0);
        EXPECT_GT(measured.height(), 0);
        EXPECT_EQ(at, CPoint(600, -3000));

        node.resetSizeData();
        MTextSize const drawn = node.PDOutput(&p, at, setBaseFont(), 0, 0, 0, 0, 0);
        EXPECT_EQ(drawn.width(), measured.width());
        EXPECT_EQ(at.x, 600 + measured.width());
    }

    int red = 0;
    int other = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QColor const c = image.pixelColor(x, y);
            if (c.alpha() < 128)
                continue;
            (c.red() > 200 && c.green() < 60 && c.blue() < 60 ? red : other)++;
        }
    }
    EXPECT_GT(red, 0);
    EXPECT_LT(other, red);
}

// F(a) is F with its value in parentheses; the bar is one vertical line in
// the fraction-bar pen with the limits at 13/20 of the size beside it.
TEST(EvaluationLayout, ValueAndBar)
{
    QFont* font = setBaseFont();
    RecordingSink sink;
    DvPainter painter(&sink, 10000, 10000);
    for (MEvaluation e : {MEvaluation(MExpression("f"), MExpression("3"), 1),
                          MEvaluation(MExpression("x^2+1"), MExpression("4"), MExpression("6")),
                          MEvaluation(MExpression("x"), MExpression("4"), 2)}) {
        SCOPED_TRACE(e.print().data());
        CPoint scratch(500, 700);
        MTextSize const measured = e.PDOutput(&painter, scratch, font, 1);
        EXPECT_EQ(scratch, CPoint(500, 700));
        sink.calls.clear();
        CPoint origin(500, 700);
        EXPECT_EQ(e.PDOutput(&painter, origin, font, 0), measured);
        EXPECT_EQ(origin, CPoint(500 + int(measured.width()), 700));
        int limitSize = 0;
        for (SinkCall const& c : sink.calls)
            if (c.op == QLatin1String("drawTextPoint")
                && (c.text == QLatin1String("4") || c.text == QLatin1String("3")))
                limitSize = c.font.pixelSize();
        if (e.m_nStyle == 1) {
            EXPECT_EQ(sink.count("drawLine"), 0);
            EXPECT_EQ(limitSize, font->pixelSize());
            continue;
        }
        EXPECT_EQ(limitSize, font->pixelSize() * 13 / 20);
        ASSERT_EQ(sink.count("drawLine"), 1);
        for (SinkCall const& c : sink.calls) {
            if (c.op != QLatin1String("drawLine"))
                continue;
            EXPECT_EQ(c.line.x1(), c.line.x2());
            EXPECT_GT(c.line.y2(), c.line.y1());
            EXPECT_EQ(c.pen.width(), getFractionThickness(*font));
            EXPECT_GT(c.line.x1(), 500);
            EXPECT_LT(c.line.x1(), 500 + measured.width());
            // The bar stays within the box.
            EXPECT_GE(c.line.y1(), 700 - measured.descent());
            EXPECT_LE(c.line.y2(), 700 + measured.ascent());
        }
    }
}
