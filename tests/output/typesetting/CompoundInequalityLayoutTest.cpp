// Layout of compound inequalities: the chained form, the junction word in the
// text font, one part for equal parts, nothing for a bad junction, and the
// holder of kind 808 drawing what its payload draws.
#include <gtest/gtest.h>

#include <QFont>
#include <QStringList>

#include "foundation/CRect.h"
#include "foundation/CString.h"
#include "math/objects/MCompoundInequality.h"
#include "math/expression/MExpression.h"
#include "math/objects/MInequality.h"
#include "math/numbers/MMathObject.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"
#include "common/RecordingSink.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

namespace {

QFont textFont()
{
    QFont font("Times New Roman");
    font.setPixelSize(240);
    return font;
}

MTextSize measure(MCompoundInequality& c, QFont& font)
{
    DvPainter painter{DvPainter::MeasureTag{}};
    CPoint origin(0, 0);
    return c.PDOutput(&painter, origin, &font, 1);
}

// The texts drawn, in order, with the family each was drawn in.
QStringList drawnTexts(MCompoundInequality& c, QFont& font, QStringList* families = nullptr)
{
    RecordingSink sink;
    DvPainter painter(&sink, 1000, 1000);
    CPoint origin(0, 0);
    c.PDOutput(&painter, origin, &font, 0);
    QStringList texts;
    for (SinkCall const& call : sink.calls) {
        if (call.op.startsWith(QStringLiteral("drawText"))) {
            texts << call.text;
            if (families)
                *families << call.font.family();
        }
    }
    return texts;
}

} // namespace

TEST(CompoundInequalityLayout, MeasureThenDraw)
{
    QFont font = textFont();
    DvPainter painter{DvPainter::MeasureTag{}};
    for (char const* text : {"1 < x <= 5", "x < 1 or x > 4", "x >= 2 and x > 7"}) {
        SCOPED_TRACE(text);
        MCompoundInequality c{CString(text)};
        CPoint origin(100, 200);
        MTextSize const measured = c.PDOutput(&painter, origin, &font, 1);
        EXPECT_EQ(origin, CPoint(100, 200));
        EXPECT_GT(measured.width(), 0);
        MTextSize const drawn = c.PDOutput(&painter, origin, &font, 0);
        EXPECT_EQ(drawn, measured);
        EXPECT_EQ(origin, CPoint(100 + measured.width(), 200));
    }
}

TEST(CompoundInequalityLayout, Pieces)
{
    QFont font = textFont();
    DvPainter painter{DvPainter::MeasureTag{}};
    CPoint at(0, 0);

    // Two parts joined by the word, drawn in the text font.
    MCompoundInequality joined{CString("x < 1 or x > 4")};
    MInequality first("x<1");
    MInequality second("x>4");
    MTextSize const word = appendToPD(&painter, font, QStringLiteral(" or "), at, 1);
    MTextSize const parts = first.PDOutput(&painter, at, &font, 1) + word
                          + second.PDOutput(&painter, at, &font, 1);
    EXPECT_EQ(measure(joined, font), parts);
    QStringList families;
    QStringList const texts = drawnTexts(joined, font, &families);
    int const w = int(texts.indexOf(QStringLiteral(" or ")));
    ASSERT_GE(w, 0) << texts.join('|').toStdString();
    EXPECT_EQ(families[w], font.family());
    MCompoundInequality both{CString("x < 1 and x > 4")};
    EXPECT_TRUE(drawnTexts(both, font).contains(QStringLiteral(" and ")));

    // The chain: the first part, the second sign, the second part's right
    // side; the middle term once.
    MCompoundInequality chained{CString("1 < x <= 5")};
    MInequality lower("1<x");
    MExpression five(5);
    MTextSize const sign =
        appendToPD(&painter, getSymbolFont(&font, false),
                   QStringLiteral(" ") + getInequalitySymbol(60) + QStringLiteral(" "), at, 1);
    EXPECT_EQ(measure(chained, font), lower.PDOutput(&painter, at, &font, 1) + sign
                                          + five.PDOutput(&painter, at, &font, 0, 0, 0, 1, 0));
    QStringList const chainTexts = drawnTexts(chained, font);
    EXPECT_EQ(chainTexts.join(QString()).count(QLatin1Char('x')), 1);
    EXPECT_FALSE(chainTexts.contains(QStringLiteral(" and ")));

    // Equal parts draw once; a bad junction draws nothing.
    MCompoundInequality twice(first, 56, first);
    EXPECT_EQ(measure(twice, font), first.PDOutput(&painter, at, &font, 1));
    MCompoundInequality bad(first, 0, second);
    EXPECT_EQ(measure(bad, font), MTextSize());
    EXPECT_TRUE(drawnTexts(bad, font).isEmpty());
}

TEST(CompoundInequalityLayout, HeldByTheMathObject)
{
    MCompoundInequality c{CString("x < -1 or x >= 3")};
    MMathObject held(c);
    DvPainter painter{DvPainter::MeasureTag{}};
    prepareOutputPD(&painter, 0, 1.0);
    CPoint origin(0, 0);
    MTextSize const direct = c.PDOutput(&painter, origin, 1);
    EXPECT_GT(direct.width(), 0);
    EXPECT_EQ(held.getSize(nullptr), direct);
}
