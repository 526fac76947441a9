// Integral notation: text forms and their reading back, the variable that
// the text leaves out, and equality of incomplete integrals.
#include <gtest/gtest.h>

#include "foundation/CString.h"
#include "math/MExpression.h"
#include "math/MIntegral.h"
#include "output/MTextSize.h"

TEST(IntegralNotation, TextFormsParseOrStayEmpty)
{
    struct Case
    {
        char const* text;
        bool valid;
        char const* variable;
    } const cases[] = {
        {"integral of [x^2 + 1]", true, "x"},
        {"[Integrate   of [t^3] with   respect to [t]]", true, "t"},
        {"integral of [2xy] with respect to [y]", true, "y"},
        {"INTEGRAL WITH RESPECT TO [y] OF [2xy]", true, "y"},
        {"integral of [5]", true, "x"},
        {"integral with respect to [x]", false, nullptr},
        {"sum of [x]", false, nullptr},
    };
    for (auto const& c : cases) {
        MIntegral const i(c.text);
        ASSERT_EQ(i.isValid(), c.valid) << c.text;
        if (c.variable) {
            EXPECT_TRUE(*i.m_pVariable == MExpression(c.variable)) << c.text;
        }
    }
}

TEST(IntegralNotation, EditableTextReadsBack)
{
    struct Case
    {
        MIntegral integral;
        char const* form;
    } const cases[] = {
        {MIntegral(MExpression("x^2")), "integral("},
        {MIntegral(MExpression("2xy + 1"), MExpression("y")), "integral("},
    };
    for (auto const& c : cases) {
        CString const text = c.integral.getManualEditFormat();
        EXPECT_TRUE(text.Left(9) == CString(c.form)) << text.data();
        MExpression const back(text.data());
        ASSERT_EQ(back.getType(), MExpression::TypeIntegral) << text.data();
        EXPECT_TRUE(*back.m_pIntegral == c.integral) << text.data();
        // The printed form reads back too.
        MIntegral const printed(c.integral.print().data());
        EXPECT_TRUE(printed == c.integral) << c.integral.print().data();
    }
    // The variable is written only when it is not the integrand's own.
    CString const own = MIntegral(MExpression("x^2")).print();
    EXPECT_EQ(own.Find("respect"), -1) << own.data();
    CString const other = MIntegral(MExpression("2xy + 1"), MExpression("y")).print();
    EXPECT_NE(other.Find("respect"), -1) << other.data();
    EXPECT_STREQ(MIntegral().print().data(), "Invalid integral (AM77)");
}

TEST(IntegralNotation, IncompleteIntegralEqualsNothing)
{
    MIntegral const empty;
    EXPECT_FALSE(empty == empty);
    EXPECT_TRUE(empty != MIntegral(MExpression("x")));
    EXPECT_TRUE(MIntegral(MExpression("x")) == MIntegral(MExpression("x"), MExpression("x")));
}

TEST(IntegralNotation, TurnedSignSize)
{
    MTextSize out(0, 0, 7);
    MIntegral::adjustIntegralSignSize(out, MTextSize(100, 400, 50), 12);
    // w cos 12 + h sin 12 and w sin 12 + h cos 12.
    EXPECT_EQ(out.width(), 181);
    EXPECT_EQ(out.height(), 412);
    EXPECT_EQ(out.descent(), 7);
}
