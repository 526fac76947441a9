// Layout of integral notation: the sign spans the integrand, the limits sit
// beside the sign, measuring leaves the point alone, drawing moves it by the
// measured width.
#include <gtest/gtest.h>

#include <QFont>

#include "foundation/CRect.h"
#include "math/expression/MExpression.h"
#include "math/objects/MIntegral.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/TypesetFonts.h"
#include "common/RecordingSink.h"

TEST(IntegralLayout, SignIntegrandAndDifferential)
{
    QFont* font = setBaseFont();
    RecordingSink sink;
    DvPainter painter(&sink, 10000, 10000);
    for (MIntegral integral : {MIntegral(MExpression("x^2 + 1")),
                               MIntegral(MExpression("(x + 1)/(x^2 + 4)")),
                               MIntegral(MExpression("2xy"), MExpression("y"))}) {
        CPoint scratch(1000, 2000);
        MTextSize const size = integral.PDOutput(&painter, scratch, font, 1);
        EXPECT_EQ(scratch, CPoint(1000, 2000));
        CPoint at(0, 0);
        MTextSize const f =
            integral.m_pIntegrand->PDOutput(&painter, at, font, 0, 0, 0, 1, 0);
        // The sign reaches about as high and as low as the integrand.
        EXPECT_GE(size.height(), f.height());
        EXPECT_GT(size.width(), f.width());

        sink.calls.clear();
        CPoint origin(1000, 2000);
        EXPECT_EQ(integral.PDOutput(&painter, origin, font, 0), size);
        EXPECT_EQ(origin, CPoint(1000 + int(size.width()), 2000));
        // The differential comes last.
        QString last;
        for (SinkCall const& c : sink.calls)
            if (c.op.startsWith(QLatin1String("drawText")))
                last = c.text;
        EXPECT_TRUE(last.endsWith(integral.m_pVariable->print().data())) << last.toStdString();
    }
}

TEST(IntegralLayout, IncompleteIntegralDrawsItsErrorInRed)
{
    QFont* font = setBaseFont();
    RecordingSink sink;
    DvPainter painter(&sink, 10000, 10000);
    CPoint origin(0, 0);
    MIntegral().PDOutput(&painter, origin, font, 0);
    bool found = false;
    for (SinkCall const& c : sink.calls) {
        if (c.text == QLatin1String("Invalid Integral (XN2)")) {
            found = true;
            EXPECT_EQ(c.pen.color(), QColor(255, 0, 0));
        }
    }
    EXPECT_TRUE(found);
}


// The lower limit sits below the baseline, the upper one above, both right
// of where the sign starts and left of the integrand, in a smaller font.
TEST(IntegralLayout, LimitsBesideTheSign)
{
    QFont* font = setBaseFont();
    RecordingSink sink;
    DvPainter painter(&sink, 10000, 10000);
    MIntegral integral(MExpression("y"), MExpression("y"), MExpression("7"), MExpression("9"));
    CPoint scratch(0, 0);
    MTextSize const measured = integral.PDOutput(&painter, scratch, font, 1);
    MIntegral const bare(MExpression("y"), MExpression("y"));
    CPoint o(0, 0);
    MTextSize const without = MIntegral(bare).PDOutput(&painter, o, font, 1);
    EXPECT_GE(measured.width(), without.width());
    EXPECT_GT(measured.height(), without.height());

    sink.calls.clear();
    CPoint origin(0, 0);
    EXPECT_EQ(integral.PDOutput(&painter, origin, font, 0), measured);
    EXPECT_EQ(origin.x, measured.width());
    QPointF lower;
    QPointF upper;
    QPointF body;
    int lowerSize = 0;
    for (SinkCall const& c : sink.calls) {
        if (c.op != QLatin1String("drawTextPoint"))
            continue;
        QPointF const at = c.transform.map(c.point);
        if (c.text == QLatin1String("7")) {
            lower = at;
            lowerSize = c.font.pixelSize();
        } else if (c.text == QLatin1String("9")) {
            upper = at;
        } else if (c.text == QLatin1String("y") && body.isNull()) {
            body = at;
        }
    }
    EXPECT_EQ(lowerSize, font->pixelSize() * 25 / 36);
    EXPECT_LT(lower.y(), 0);
    EXPECT_GT(upper.y(), 0);
    EXPECT_GT(upper.x(), lower.x());
    EXPECT_GT(body.x(), upper.x());
    // The box holds both limits.
    EXPECT_GE(measured.descent(), -lower.y());
    EXPECT_GE(measured.ascent(), upper.y());
}
