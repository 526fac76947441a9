// Layout of sigma notation: the limits make it taller than its formula, the
// drawn size is the measured one, and an incomplete sum says so in red.
#include <gtest/gtest.h>

#include <QFont>

#include "foundation/CRect.h"
#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/objects/MSummation.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/TypesetFonts.h"
#include "common/RecordingSink.h"

TEST(SummationLayout, LimitsAroundTheSigmaAndTheFormulaBeside)
{
    QFont* font = setBaseFont();
    DvPainter measure{DvPainter::MeasureTag{}};
    MSummation s("sum from [k = 1] to [10] of [k^2 + 1]");
    ASSERT_TRUE(s.isValid());
    CPoint scratch(1000, 2000);
    MTextSize const size = s.PDOutput(&measure, scratch, font, 1);
    EXPECT_EQ(scratch, CPoint(1000, 2000));

    MExpression formula(*s.m_pFormula);
    CPoint at(0, 0);
    MTextSize const f = formula.PDOutput(&measure, at, font, 1, 0, 0, 1, 0);
    EXPECT_GT(size.ascent(), f.ascent());
    EXPECT_GT(size.descent(), f.descent());
    EXPECT_GT(size.width(), f.width());

    RecordingSink sink;
    DvPainter painter(&sink, 10000, 10000);
    CPoint sinkScratch(1000, 2000);
    MTextSize const sinkSize = s.PDOutput(&painter, sinkScratch, font, 1);
    CPoint origin(1000, 2000);
    EXPECT_EQ(s.PDOutput(&painter, origin, font, 0), sinkSize);
    EXPECT_EQ(origin, CPoint(1000 + int(sinkSize.width()), 2000));
    QStringList texts;
    for (SinkCall const& c : sink.calls)
        if (c.op.startsWith(QLatin1String("drawText")))
            texts << c.text;
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.first(), QString(QChar(0x03A3)));
    // The formula is a sum: it is drawn in parentheses.
    EXPECT_TRUE(s.ruleNeedsParen());

    // Through the expression node the same layout is used.
    MExpression node(s);
    CPoint nodeOrigin(1000, 2000);
    EXPECT_EQ(node.PDOutput(&measure, nodeOrigin, font, 0, 0, 0, 1, 0), size);
}

TEST(SummationLayout, IncompleteSumDrawsItsErrorInRed)
{
    QFont* font = setBaseFont();
    RecordingSink sink;
    DvPainter painter(&sink, 10000, 10000);
    CPoint origin(0, 0);
    MSummation().PDOutput(&painter, origin, font, 0);
    bool found = false;
    for (SinkCall const& c : sink.calls) {
        if (c.text == QLatin1String("Invalid summation")) {
            found = true;
            EXPECT_EQ(c.pen.color(), QColor(255, 0, 0));
        }
    }
    EXPECT_TRUE(found);
}
