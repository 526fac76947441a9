// Layout of n-tuples: measuring leaves the origin, drawing advances it by the
// width, and the parentheses and commas sit around the coordinates.
#include <gtest/gtest.h>

#include <QFont>

#include "foundation/CRect.h"
#include "math/expression/MExpression.h"
#include "math/objects/MOrderedNTuple.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/TextOutput.h"

TEST(OrderedNTupleLayout, MeasureThenDraw)
{
    QFont font("Times New Roman");
    font.setPixelSize(240);
    DvPainter painter{DvPainter::MeasureTag{}};
    MOrderedNTuple t(MExpression(3), MExpression(-1), MExpression(2));

    CPoint origin(100, 200);
    MTextSize const measured = t.PDOutput(&painter, origin, &font, 1);
    EXPECT_EQ(origin, CPoint(100, 200));
    MTextSize const drawn = t.PDOutput(&painter, origin, &font, 0);
    EXPECT_EQ(drawn, measured);
    EXPECT_EQ(origin.x, 100 + measured.width());

    // Wider than its inside, and a fourth coordinate makes it wider still.
    CPoint at(0, 0);
    MTextSize const inside = t.PDOutputInside(&painter, at, 1);
    EXPECT_GT(measured.width(), inside.width());
    MOrderedNTuple four(MExpression(3), MExpression(-1), MExpression(2), MExpression(8));
    EXPECT_GT(four.PDOutput(&painter, at, &font, 1).width(), measured.width());

    // The empty tuple is its text in the given font.
    MOrderedNTuple empty;
    EXPECT_EQ(empty.PDOutput(&painter, at, &font, 1),
              appendToPD(&painter, font, QStringLiteral("(Empty N-Tuple)"), at, 1));
}
