// Negating a whole expression: the value changes sign everywhere and the
// result is brought back to the written form of the mode.
#include <gtest/gtest.h>

#include "foundation/CString.h"
#include "math/expression/MExpression.h"
#include "math/simplify/MSimplificationModes.h"

TEST(ChangeSign, NegatesTheValueInTheGivenMode)
{
    for (char const* text : {"x - 3", "2(x + 1) - 5x", "-4", "3x/4", "(x + 1)/2"}) {
        MExpression const original(text);
        MExpression e(text);
        e.changeSign(SIQUOTIENTOFSUMS, nullptr);
        for (double x : {-2.5, 0.0, 3.0}) {
            int ok1 = 1, ok2 = 1;
            EXPECT_DOUBLE_EQ(e.evaluateAtDecimal(x, 'x', &ok1), -original.evaluateAtDecimal(x, 'x', &ok2))
                << text << " -> " << e.print().data();
            EXPECT_TRUE(ok1 && ok2) << text;
        }
    }
    MExpression e("x - 3");
    e.changeSign(SIQUOTIENTOFSUMS, nullptr);
    EXPECT_TRUE(e == MExpression("3 - x")) << e.print().data();
    // Simplified, not a product with -1 left standing.
    EXPECT_NE(e.getType(), MExpression::TypeProduct) << e.print().data();
}
