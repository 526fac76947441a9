#include <gtest/gtest.h>

#include <string>

#include "foundation/CString.h"
#include "helpers/geometry/AngleFormats.h"
#include "helpers/geometry/TrigExactValues.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "output/typesetting/MMathList.h"

namespace {

char const* const kDegree = "\xC2\xB0";

// The list as "number|sign" with the kinds checked: an expression, then an
// optional text.
std::string shown(MMathList const& list)
{
    std::string out;
    for (int i = 0; i < list.count(); ++i) {
        MMathObject const* object = list[i];
        if (i == 0) {
            EXPECT_EQ(object->getKind(), MMathObject::Expression);
            out += object->extractExpression().print().data();
        } else {
            EXPECT_EQ(object->getKind(), MMathObject::Text);
            out += std::string("|") + object->extractString().data();
        }
    }
    return out;
}

std::string printed(MExpression const& e)
{
    return e.print().data();
}

} // namespace

TEST(AngleFormats, Text)
{
    EXPECT_EQ(std::string(formatAngleMeasure(22.5, 1).data()), std::string("22.5") + kDegree);
    EXPECT_EQ(std::string(formatAngleMeasure(45, 0).data()), "45");
    EXPECT_EQ(std::string(formatAngleMeasure(-30L, 1).data()), std::string("-30") + kDegree);
    EXPECT_EQ(std::string(formatAngleMeasure(1e-5, 0).data()), "1e-05");
    EXPECT_EQ(std::string(formatAngleMeasure(3000000000L, 0).data()), "3000000000");
}

TEST(AngleFormats, MathLists)
{
    std::string const sign = std::string("|") + kDegree;
    MMathList list = formatAngleMeasureExp(30.0000000000001, 1, 12);
    EXPECT_EQ(shown(list), "30" + sign);
    EXPECT_EQ(list[0]->extractExpression().getType(), MExpression(30L).getType());
    list = formatAngleMeasureExp(30.25, 1, 12);
    EXPECT_EQ(shown(list), "30.25" + sign);
    EXPECT_EQ(list[0]->getBaseFontSize(), 240);
    EXPECT_EQ(list[1]->getBaseFontSize(), 240);
    EXPECT_EQ(shown(formatAngleMeasureExp(30.25, 0, 10)), "30.25");
    EXPECT_EQ(formatAngleMeasureExp(30.25, 0, 10)[0]->getBaseFontSize(), 200);
    list = formatAngleMeasureExp(90, 1);
    EXPECT_EQ(shown(list), "90" + sign);
    EXPECT_EQ(list[0]->getBaseFontSize(), 240);
    list = formatAngleMeasureExp(MExpression("x+1"), 1);
    EXPECT_EQ(shown(list), printed(MExpression("x+1")) + sign);
    EXPECT_EQ(list[0]->getBaseFontSize(), 0);
}

// Given in one unit, shown in the other: degrees carry the sign, radians
// show whole degrees as multiples of pi.
TEST(AngleFormats, Conversions)
{
    std::string const sign = std::string("|") + kDegree;
    std::string const quarter = printed(degreesToRadiansExp(45.0));
    struct Case
    {
        MMathList list;
        std::string expected;
    } const cases[] = {
        {convertAndFormatAngleMeasure(45L, 1, 1), "45" + sign},
        {convertAndFormatAngleMeasure(45L, 1, 0), quarter},
        {convertAndFormatAngleMeasure(2L, 0, 0), "2"},
        {convertAndFormatAngleMeasure(45.0, 1, 0), quarter},
        {convertAndFormatAngleMeasure(12.5, 1, 1), "12.5" + sign},
        {convertAndFormatAngleMeasure(0.5, 0, 0), "0.5"},
        {convertAndFormatAngleMeasure(MExpression(45L), 1, 0), quarter},
        {convertAndFormatAngleMeasure(MExpression("PI"), 0, 1), "180" + sign},
        {convertAndFormatAngleMeasure(MExpression("x"), 1, 1), "x" + sign},
        {convertAndFormatAngleMeasure(MExpression("x"), 0, 0), "x"},
        // A variable has no decimal value to convert.
        {convertAndFormatAngleMeasure(MExpression("x"), 1, 0), ""},
        {convertAndFormatAngleMeasure(MExpression("x"), 0, 1), ""},
    };
    for (Case const& c : cases)
        EXPECT_EQ(shown(c.list), c.expected);
    EXPECT_EQ(printed(degreesToRadiansExp(45.0)), "PI / 4");

    MMathList const degrees = convertAndFormatAngleMeasure(3.14159, 0, 1);
    ASSERT_EQ(degrees.count(), 2);
    double v = 0;
    ASSERT_TRUE(degrees[0]->extractExpression().asDecimal(v, 0, 0));
    EXPECT_EQ(v, 179.99984796050427);
    EXPECT_STREQ(degrees[1]->extractString().data(), kDegree);
}

TEST(AngleFormats, ClassesAndRotation)
{
    struct Case
    {
        long degrees;
        char const* name;
    };
    for (Case c : {Case{1, "acute"}, Case{89, "acute"}, Case{90, "right"}, Case{91, "obtuse"},
                   Case{179, "obtuse"}, Case{180, "straight"}, Case{0, "Error 773"},
                   Case{200, "Error 773"}, Case{-45, "Error 773"}})
        EXPECT_STREQ(classifyAngle(c.degrees).data(), c.name) << c.degrees;
    EXPECT_STREQ(rotateLeft("ABC").data(), "BCA");
    EXPECT_STREQ(rotateLeft("A").data(), "A");
    EXPECT_STREQ(rotateLeft("").data(), "");
}
