#include <gtest/gtest.h>

#include "geometry/elements/MLabel.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "output/typesetting/MFancyText.h"

namespace {

CString labelText(MLabel const& label)
{
    if (label.content().count() != 1 || label.content()[0]->getKind() != MMathObject::FancyText)
        return CString("not one styled text");
    return static_cast<MFancyText const*>(
               static_cast<MMathObject const*>(label.content()[0])->getObject())
        ->getText();
}

} // namespace

TEST(ExpressionLabels, PlainTextLabels)
{
    struct Case { char const* expression; int degrees; char const* text; };
    Case const cases[] = {{"45", 1, "45\xC2\xB0"},      {"x + 1", 1, "(x + 1)\xC2\xB0"},
                          {"x + 1", 0, "x + 1"},         {"3x", 1, "3x\xC2\xB0"},
                          {"(x + 1)(x - 1)", 0, "(x + 1) (x - 1)"}};
    for (Case const& c : cases) {
        MExpression const e(c.expression);
        MLabel const label = e.convertToLabel(c.degrees, 12);
        EXPECT_STREQ(labelText(label), c.text) << c.expression;
        auto const* styled = static_cast<MFancyText const*>(
            static_cast<MMathObject const*>(label.content()[0])->getObject());
        EXPECT_EQ(styled->getPointSize(), 12);
        EXPECT_STREQ(styled->getFace(), "Arial");
        EXPECT_EQ(label.getTextAlign(), 68);
        EXPECT_EQ(label.getAnchor(), MPoint(0, 0));
    }
}

TEST(ExpressionLabels, MathLabels)
{
    MExpression const e("x + 1");
    MLabel const plain = e.convertToLabel2(0, 9);
    ASSERT_EQ(plain.content().count(), 1);
    EXPECT_EQ(plain.content()[0]->getKind(), MMathObject::Expression);
    EXPECT_EQ(plain.content()[0]->getBaseFontSize(), 180);
    EXPECT_EQ(plain.getTextAlign(), 68);

    MLabel const angle = e.convertToLabel2(1, 9);
    ASSERT_EQ(angle.content().count(), 2);
    EXPECT_STREQ(angle.content()[1]->extractString(), "\xC2\xB0");
    EXPECT_EQ(angle.content()[1]->getBaseFontSize(), 180);

    struct Case { char const* unit; int count; char const* text; };
    for (Case c : {Case{"cm", 2, " cm"}, Case{"\xC2\xB0", 2, "\xC2\xB0"}, Case{"", 1, ""},
                   Case{" in", 2, "  in"}}) {
        MLabel const m = e.convertToLabelMeasurement(c.unit, 10);
        ASSERT_EQ(m.content().count(), c.count) << c.unit;
        EXPECT_EQ(m.content()[0]->getBaseFontSize(), 200);
        if (c.count == 2) {
            EXPECT_STREQ(m.content()[1]->extractString(), c.text);
        }
    }
}
