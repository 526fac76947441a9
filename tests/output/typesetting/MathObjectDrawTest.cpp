// Drawing and word-wrap splitting of math-object holders (they measure text,
// so they need the GUI application of this test folder).
#include <gtest/gtest.h>

#include <string>

#include <QColor>
#include <QImage>
#include <QPen>

#include "foundation/CRect.h"

#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/numbers/MVar.h"
#include "math/numbers/MVariableList.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"

namespace {

std::string text(MMathObject const& m)
{
    return m.print().data();
}

} // namespace

TEST(MathObjectDraw, SizeFollowsFontSize)
{
    MMathObject normal("Wide text");
    MMathObject big("Wide text");
    big.setBaseFontSize(480);
    MTextSize const n = normal.getSize(nullptr);
    MTextSize const b = big.getSize(nullptr);
    EXPECT_GT(n.width(), 0);
    EXPECT_GT(b.width(), n.width());
    EXPECT_GT(b.height(), n.height());
}

TEST(MathObjectDraw, SplitAndIsString)
{
    MMathObject t("alpha beta gamma");
    int const whole = int(t.getSize(nullptr).width());
    MMathObject* first = nullptr;
    MMathObject* rest = nullptr;
    ASSERT_EQ(t.split(whole + 1, first, rest, 0), 1);
    EXPECT_EQ(text(*first), "alpha beta gamma");
    EXPECT_EQ(rest, nullptr);
    delete first;

    int const twoWords = int(MMathObject("alpha beta").getSize(nullptr).width());
    ASSERT_EQ(t.split(twoWords, first, rest, 0), 1);
    EXPECT_EQ(text(*first), "alpha beta");
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(text(*rest), "gamma");
    delete first;
    delete rest;

    MMathObject word("unbreakable");
    EXPECT_EQ(word.split(5, first, rest, 0), 0);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(rest, nullptr);
    ASSERT_EQ(word.split(5, first, rest, 1), 1);
    EXPECT_EQ(text(*first), "unbreakable");
    EXPECT_EQ(rest, nullptr);
    delete first;

    MMathObject e(MExpression("x^2+2x+1"), 0);
    EXPECT_FALSE(e.canSplit());
    EXPECT_EQ(e.split(1, first, rest, 1), 0);

    EXPECT_TRUE(MMathObject("Next").isString("Next", 1));
    EXPECT_FALSE(MMathObject("Next").isString("next", 1));
    EXPECT_TRUE(MMathObject("Next").isString("next", 0));
    EXPECT_FALSE(e.isString("x^2+2x+1", 0));
}

TEST(MathObjectDraw, SubscriptWidensAndDeepensAVariable)
{
    auto measure = [](MVar const& v) {
        MVariableList list;
        list.append(v);
        return list.getSize();
    };
    MTextSize const x = measure(MVar('x', 1, nullptr));
    MTextSize const x1 = measure(MVar('x', 1, MMathObject(MExpression(10), 0)));
    EXPECT_GT(x1.width(), x.width());
    EXPECT_GT(x1.descent(), x.descent());
    // With a power the exponent and the subscript share one slot: the wider
    // of the two decides.
    MTextSize const x1sq = measure(MVar('x', 2, MMathObject(MExpression(10), 0)));
    MTextSize const xsq = measure(MVar('x', 2, nullptr));
    EXPECT_GE(x1sq.width(), x1.width());
    EXPECT_GE(x1sq.width(), xsq.width());
    EXPECT_LT(x1sq.width(), x1.width() + (xsq.width() - x.width()));
}

namespace {

// Counts the inked pixels that lean to red and to blue after drawing the
// holder with the given pen colour (0x00BBGGRR).
std::pair<int, int> inkColours(MMathObject& m, unsigned pen)
{
    QImage image(200, 60, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        DvPainter painter(&image);
        prepareOutputPD(&painter, pen, 1.0);
        CPoint origin(20, -600);
        m.PDOutput(&painter, origin, 0);
    }
    int red = 0;
    int blue = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QColor const c = image.pixelColor(x, y);
            if (c.alpha() < 128)
                continue;
            red += c.red() > c.blue() + 60;
            blue += c.blue() > c.red() + 60;
        }
    }
    return {red, blue};
}

} // namespace

TEST(MathObjectDraw, OwnColourOnlyUnderABlackPen)
{
    MMathObject m("MMMM");
    m.setTextColor(0xFF0000);
    auto const black = inkColours(m, 0);
    EXPECT_GT(black.second, 0);
    EXPECT_EQ(black.first, 0);
    auto const red = inkColours(m, 0x0000FF);
    EXPECT_GT(red.first, 0);
    EXPECT_EQ(red.second, 0);
}
