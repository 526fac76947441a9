// Piecewise functions read from their text form (the conditions are math
// text, which is laid out while it is read, hence fonts).
#include <string>

#include <gtest/gtest.h>

#include "math/objects/MCompoundInequality.h"
#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/objects/MInequality.h"
#include "math/objects/MPiecewiseFunction.h"

namespace {

MExpression const kX("x");

MPiecewiseFunction squareThenLine()
{
    MPiecewiseFunction f;
    f.add(MExpression("x^2"), MInequality(kX, MInequality::LessThan, MExpression(0L)));
    f.add(MExpression("2x+1"), MInequality(kX, MInequality::AtLeast, MExpression(0L)));
    return f;
}

double decimal(MExpression const& e)
{
    double v = -12345.0;
    EXPECT_TRUE(e.asDecimal(v, 0, 0.0)) << e.print().data();
    return v;
}

} // namespace

TEST(PiecewiseParse, ParsesTheTextForm)
{
    struct Case {
        char const* text;
        int pieces;
    } const cases[] = {
        {"[piecewise function [x^2] if [x < 0], [x] if [x >= 0]]", 2},
        {"PIECEWISE [x^2] if [x<0],[x] if [x>=0]", 2},
        {"  [  piecewise   function [x^2] if [x < 0] , [x] IF [x >= 0] ]  ", 2},
        // The expression after its condition.
        {"piecewise if [x < 0] [x^2]", 1},
        // Nothing between two pieces: the second is lost.
        {"[piecewise function [x^2] if [x < 0][x] if [x >= 0]]", 1},
        // An "if" inside a block never separates.
        {"piecewise [x^2] if [x < 0 or iff], [x] if [x >= 0]", 2},
    };
    for (Case const& c : cases) {
        MPiecewiseFunction f;
        EXPECT_EQ(f.parse(CString(c.text)), 1) << c.text;
        ASSERT_EQ(f.count(), c.pieces) << c.text;
        EXPECT_NEAR(decimal(f.evaluateAt(MExpression(-3L), kX)), 9.0, 1e-12) << c.text;
        if (c.pieces == 2) {
            EXPECT_NEAR(decimal(f.evaluateAt(MExpression(5L), kX)), 5.0, 1e-12) << c.text;
        }
    }

    char const* const refused[] = {
        "piecewise [x^2] when [x < 0]",
        "piecewise [x^2] if [x < 0",
        "piecewise [x^2 if [x < 0]",
        "function [x^2] if [x < 0]",
        "piecewise if [x < 0]",
        "",
    };
    for (char const* text : refused) {
        MPiecewiseFunction f = squareThenLine();
        EXPECT_EQ(f.parse(CString(text)), 0) << text;
        EXPECT_EQ(f.count(), 0) << text;
    }
}

TEST(PiecewiseParse, EditTextReadsBackToTheSameFunction)
{
    MPiecewiseFunction f = squareThenLine();
    f.add(MExpression("3/4"), MCompoundInequality(MExpression(7L), MInequality::LessThan, kX,
                                                  MInequality::AtMost, MExpression(9L)));
    f.add(MExpression("-1"), MEquation(kX, MExpression(-20L)));
    CString const text = f.getManualEditFormat();
    MPiecewiseFunction back;
    ASSERT_EQ(back.parse(text), 1) << text.data();
    ASSERT_EQ(back.count(), 4) << text.data();
    EXPECT_EQ(back.getSignature(), f.getSignature()) << text.data();
    EXPECT_EQ(std::string(back.print().data()), std::string(f.print().data()));
    for (char const* x : {"-2", "0", "8", "9", "-20"}) {
        EXPECT_TRUE(back.evaluateAt(MExpression(x), kX) == f.evaluateAt(MExpression(x), kX))
            << x;
    }
}
