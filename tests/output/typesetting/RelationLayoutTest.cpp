// Drawn sizes of solution sets and relations: the cached size of a set
// belongs to the font it was measured with.
#include <gtest/gtest.h>

#include <QFont>

#include "foundation/CRect.h"
#include "math/objects/MApproximation.h"
#include "math/objects/MInequality.h"
#include "math/objects/MSolutionSet.h"
#include "output/painting/DvPainter.h"

namespace {

MExpression e(char const* text)
{
    MExpression x(text);
    x.simplifyExpression(600, nullptr, 0);
    return x;
}

} // namespace

TEST(SolutionSet, CachedSizeFollowsTheFont)
{
    MSolutionSet s;
    s.addSolution(e("1"), 1);
    s.addSolution(e("2"), 1);
    QFont small("Times New Roman");
    small.setPixelSize(240);
    QFont large("Times New Roman");
    large.setPixelSize(480);
    DvPainter painter{DvPainter::MeasureTag{}};
    CPoint origin(0, 0);
    MTextSize const a = s.PDOutput(&painter, origin, &small, 1);
    MTextSize const b = s.PDOutput(&painter, origin, &large, 1);
    EXPECT_GT(a.width(), 0);
    EXPECT_GT(b.width(), a.width() * 5 / 4);
    EXPECT_EQ(s.PDOutput(&painter, origin, &small, 1), a);
    // A new entry is measured afresh.
    s.addSolution(e("3"), 1);
    EXPECT_GT(s.PDOutput(&painter, origin, &small, 1).width(), a.width());
}

TEST(RelationLayout, SidesAndSignSitSideBySide)
{
    QFont font("Times New Roman");
    font.setPixelSize(240);
    DvPainter painter{DvPainter::MeasureTag{}};
    CPoint origin(0, 0);
    MExpression x = e("x");
    MExpression three = e("3");
    MTextSize const left = x.PDOutput(&painter, origin, &font, 0, 0, 0, 1, 0);
    MTextSize const right = three.PDOutput(&painter, origin, &font, 0, 0, 0, 1, 0);
    MEquation eq(x, three);
    MInequality less(x, 40, three);
    MApproximation approx(x, three);
    for (MTextSize const size : {eq.PDOutput(&painter, origin, &font, 1),
                                 less.PDOutput(&painter, origin, &font, 1),
                                 approx.PDOutput(&painter, origin, &font, 1)})
        EXPECT_GT(size.width(), left.width() + right.width());
}
