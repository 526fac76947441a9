// Matrix and ordered-pair layout: sizes, brackets and entry positions as a
// paint sink records them.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <string>

#include "foundation/CRect.h"
#include "math/expression/MExpression.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MOrderedPair.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/MathMarks.h"
#include "output/typesetting/TypesetFonts.h"
#include "common/RecordingSink.h"

namespace {

MTextSize measureEntry(MExpression e, QFont* font)
{
    DvPainter measure{DvPainter::MeasureTag{}};
    CPoint at(0, 0);
    return e.PDOutput(&measure, at, font, 0, 0, 0, 1, 0);
}

MTextSize measure(MMatrix& m, QFont* font)
{
    DvPainter painter{DvPainter::MeasureTag{}};
    CPoint at(100, 200);
    MTextSize const size = m.PDOutput(&painter, at, font, 1);
    EXPECT_EQ(at, CPoint(100, 200));
    return size;
}

} // namespace

TEST(MatrixLayout, SizesFollowTheEntries)
{
    QFont* font = setBaseFont();
    ASSERT_EQ(getFontSize(font), 240);

    // One entry: its baseline is the matrix's.
    MMatrix one("[[x]]");
    MTextSize const entry = measureEntry(MExpression(MTerm("x")), font);
    MTextSize const size = measure(one, font);
    EXPECT_EQ(size.width(), entry.width() + 2 * (110 + 12));
    EXPECT_EQ(size.height(), entry.height() + 2 * (20 + 12));
    EXPECT_EQ(size.descent(), entry.descent() + 20 + 12);

    // Even row counts centre the matrix 3/5 of the line gap above the
    // baseline, whatever the entries.
    for (char const* text : {"[[1,2],[3,4]]", "[[x^2,1/2],[3,4]]"}) {
        MMatrix m(text);
        MTextSize const s = measure(m, font);
        EXPECT_EQ(s.descent(), s.height() / 2 - (3 * getLineHeight(font)) / 5) << text;
    }

    // Widths: the widest entry of each column, gaps and insets.
    MMatrix wide("[[1,2],[333,4]]");
    MTextSize const w1 = measureEntry(MExpression(333), font);
    MTextSize const w2 = measureEntry(MExpression(4), font);
    EXPECT_EQ(measure(wide, font).width(), w1.width() + w2.width() + 260 + 2 * (110 + 12));

    // The lengths scale with the font (entries keep their measured size
    // until it is reset).
    one.resetSizeData();
    QFont big = scaleGivenFont(font, 2, 1);
    MTextSize const entryBig = measureEntry(MExpression(MTerm("x")), &big);
    EXPECT_EQ(measure(one, &big).width(), entryBig.width() + 2 * (220 + 24));

    // The determinant flag changes the bars, not the size.
    MMatrix det("[[1,2],[3,4]]");
    det.m_bDeterminant = 1;
    MMatrix plain("[[1,2],[3,4]]");
    EXPECT_EQ(measure(det, font), measure(plain, font));

    // An invalid matrix is laid out as the words Invalid and Matrix.
    MMatrix empty;
    MMatrix words("[[Invalid], [Matrix]]");
    EXPECT_EQ(measure(empty, font), measure(words, font));
}

TEST(MatrixLayout, DrawingMatchesTheMeasure)
{
    QFont* font = setBaseFont();
    MMatrix m("[[1,22],[333,4]]");
    m.m_bAugmented = 1;
    QImage image(400, 400, QImage::Format_ARGB32);
    DvPainter painter(&image);
    CPoint scratch(1000, 2000);
    MTextSize const expected = m.PDOutput(&painter, scratch, font, 1);
    EXPECT_EQ(expected, measure(m, font));
    CPoint origin(1000, 2000);
    EXPECT_EQ(m.PDOutput(&painter, origin, font, 0), expected);
    EXPECT_EQ(origin, CPoint(1000 + int(expected.width()), 2000));
}

TEST(MatrixLayout, BracketsBarsAndDivider)
{
    QFont* font = setBaseFont();
    RecordingSink sink;
    DvPainter painter(&sink, 10000, 10000);
    MMatrix m("[[1,22],[333,4]]");
    CPoint scratch(1000, 2000);
    MTextSize const expected = m.PDOutput(&painter, scratch, font, 1);
    CPoint origin(1000, 2000);
    EXPECT_EQ(m.PDOutput(&painter, origin, font, 0), expected);

    // Two open brackets, pen 12 wide, arms 90 long, spanning the height,
    // one at each side.
    ASSERT_EQ(sink.count("strokePath"), 2);
    EXPECT_EQ(sink.count("drawLine"), 0);
    long const top = 2000 + expected.ascent() - 6;
    long const bottom = top - expected.height() + 12;
    long const x0 = 1000 + 6 + 90;
    long const x1 = x0 + expected.width() - 12 - 180;
    QList<double> lefts;
    for (SinkCall const& c : sink.calls) {
        if (c.op != QLatin1String("strokePath"))
            continue;
        EXPECT_EQ(c.argPen.width(), 12);
        EXPECT_EQ(c.argPen.joinStyle(), Qt::MiterJoin);
        EXPECT_EQ(c.argPen.capStyle(), Qt::SquareCap);
        QRectF const box = c.path.boundingRect();
        EXPECT_EQ(box.width(), 90);
        EXPECT_EQ(box.top(), double(bottom));
        EXPECT_EQ(box.bottom(), double(top));
        lefts.append(box.left());
    }
    EXPECT_EQ(lefts, (QList<double>{double(x0 - 90), double(x1)}));

    // Bars for a determinant; a dotted divider for an augmented matrix.
    MMatrix det("[[1,2],[3,4]]");
    det.m_bDeterminant = 1;
    det.m_bAugmented = 1;
    RecordingSink barSink;
    DvPainter barPainter(&barSink, 10000, 10000);
    CPoint at(0, 0);
    det.PDOutput(&barPainter, at, font, 0);
    EXPECT_EQ(barSink.count("strokePath"), 0);
    int dotted = 0;
    int solid = 0;
    for (SinkCall const& c : barSink.calls) {
        if (c.op != QLatin1String("drawLine"))
            continue;
        EXPECT_EQ(c.line.dx(), 0);
        (c.pen.style() == Qt::DotLine ? dotted : solid) += 1;
    }
    EXPECT_EQ(solid, 2);
    EXPECT_EQ(dotted, 1);
    EXPECT_EQ(barPainter.pen().style(), Qt::SolidLine);
}

TEST(OrderedPairLayout, MeasureAndDraw)
{
    MOrderedPair p(MExpression(3), MExpression(-2));
    QFont* font = setBaseFont();
    DvPainter measurePainter{DvPainter::MeasureTag{}};
    CPoint at(0, 0);
    MTextSize const inside = p.PDOutputInside(&measurePainter, at, font, 1);
    MTextSize const whole = p.PDOutput(&measurePainter, at, font, 1);
    EXPECT_EQ(at, CPoint(0, 0));
    EXPECT_GT(whole.width(), inside.width());
    EXPECT_GE(whole.height(), inside.height());

    QImage image(400, 400, QImage::Format_ARGB32);
    DvPainter painter(&image);
    CPoint origin(0, 0);
    EXPECT_EQ(p.PDOutput(&painter, origin, font, 0), whole);
    EXPECT_EQ(origin.x, int(whole.width()));
}
