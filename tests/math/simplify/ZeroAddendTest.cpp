// Sums whose quotients add up to whole numbers or cancel: what they come to
// meets the rest of the sum, and no zero addend is left.
#include <gtest/gtest.h>

#include <string>

#include "math/expression/MExpression.h"
#include "math/expression/MExpressionWalk.h"
#include "math/numbers/MNumber.h"
#include "math/simplify/MSimplificationModes.h"

namespace {

std::string text(MExpression const& x)
{
    return x.print().data();
}

bool hasZeroAddend(MExpression const& x)
{
    bool found = false;
    visitExpression(x, [&](MExpression const& n) {
        if (n.getType() != MExpression::TypeSum)
            return true;
        for (int i = 0; i < n.numChildren(); ++i) {
            double v = 1;
            MExpression const& c = *n.getChild(i);
            if (c.getType() == MExpression::TypeTerm && c.asDecimal(v, 0, 0.0) && v == 0)
                found = true;
        }
        return !found;
    });
    return found;
}

// Simplified twice in the ordinary mode: the printed text, its value where
// it has no letters, and no zero addend anywhere.
void expectSimplifiesTo(MExpression x, char const* printed, double value, char const* what)
{
    SCOPED_TRACE(what);
    for (int pass = 0; pass < 2; ++pass) {
        x.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        EXPECT_EQ(text(x), printed) << "pass " << pass;
        EXPECT_FALSE(hasZeroAddend(x)) << text(x);
        double v = 0;
        if (!x.hasAnyVars(1)) {
            ASSERT_TRUE(x.asDecimal(v, 0, 0.0)) << text(x);
            EXPECT_DOUBLE_EQ(v, value);
        }
    }
}

} // namespace

TEST(ZeroAddend, QuotientsThatCancelOrAddUpLeaveNoZero)
{
    struct Case
    {
        char const* input;
        char const* printed;
        double value;
    };
    // "(5 + 1/2)" is how the math text writes the mixed number 5 1/2.
    Case const cases[] = {
        {"(1*(5 + 1/2))+(1*(5 + 1/2))-1*(5 + 1/2)+(1*(5 + 1/2))/(1*1)", "11", 11},
        {"(11/2)+(11/2)-(11/2)+(11/2)", "11", 11},
        {"(5 + 1/2)-(5 + 1/2)", "0", 0},
        {"(5 + 1/2)-(5 + 1/2)+3", "3", 3},
        {"(5 + 1/2)+(5 + 1/2)+0", "11", 11},
        {"1/2-1/2+x/3-x/3", "0", 0},
        {"x+1/2-1/2", "x", 0},
        {"x/2+x/2-x/2+x/2", "x", 0},
    };
    for (Case const& c : cases)
        expectSimplifiesTo(MExpression(c.input), c.printed, c.value, c.input);
}

// The answer of an evaluation question: z + z - z + z/y with z = 5 1/2 and
// y = 1 put in.
TEST(ZeroAddend, SubstitutedMixedNumbers)
{
    MExpression x("z+z-z+z/y");
    x.substitute('z', MExpression(MNumber(11L, 2L, 1, 0)), 0);
    x.substitute('y', MExpression(1), 0);
    expectSimplifiesTo(x, "11", 11, "z + z - z + z/y");
}
