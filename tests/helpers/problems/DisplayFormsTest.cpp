// Function notation, exact-or-approximate numbers, unsimplified quotients and
// the order tests.
#include <gtest/gtest.h>

#include "BuilderTestSupport.h"
#include "foundation/CString.h"
#include "helpers/problems/DisplayForms.h"
#include "helpers/problems/RandomNumbers.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MEquation.h"
#include "output/typesetting/MMathList.h"

using namespace buildertest;

namespace {

std::string text(MMathList const& list)
{
    return list.print().data();
}

} // namespace

TEST(DisplayForms, FunctionNotation)
{
    MEquation const line(MExpression("y"), MExpression("2x + 1"));
    // The left side is the evaluation f at x.
    EXPECT_EQ(text(convertToFunctionNotation(line, 1, 'f', 0)), "eval [ f ] at [[ x ]] = 2x + 1");
    std::string const t = text(convertToFunctionNotation(
        MEquation(MExpression("y"), MExpression("3t^2")), 1, 'f', 0));
    EXPECT_EQ(t.rfind("eval [ f ] at [[ t ]] = ", 0), 0u) << t;
    std::string const c = text(convertToFunctionNotation(
        MEquation(MExpression("y"), MExpression(5)), 1, 'g', 0));
    EXPECT_EQ(c, "eval [ g ] at [[ x ]] = 5");
    EXPECT_EQ(text(convertToFunctionNotation(line, 0, 'f', 0)), text(MMathList(MMathObject(line))));
}

TEST(DisplayForms, ExactOrApproximate)
{
    MExpression const quarter = MExpression(1) / MExpression(4);
    MExpression const third = MExpression(1) / MExpression(3);
    MExpression const twoThirds = MExpression(2) / MExpression(3);
    struct Case
    {
        MExpression e;
        int scale, percent;
        int kind;        // MMathObject kind of the first object
        double value;    // right side
        int count;
    };
    MMathList const seven = formatApproximatingAsNecessary(MExpression(7), 100, 0);
    ASSERT_EQ(seven.count(), 1);
    EXPECT_EQ(seven[0]->getKind(), MMathObject::Expression);
    for (Case const& c :
         {Case{quarter, 100, 0, MMathObject::Equation, 0.25, 1},
          Case{third, 100, 0, MMathObject::Approximation, 0.33, 1},
          Case{twoThirds, 1000, 0, MMathObject::Approximation, 0.667, 1},
          Case{-twoThirds, 100, 0, MMathObject::Approximation, -0.67, 1},
          Case{quarter, 100, 1, MMathObject::Equation, 25, 2},
          Case{MExpression(3), 100, 1, MMathObject::Equation, 300, 2}}) {
        MMathList const l = formatApproximatingAsNecessary(c.e, c.scale, c.percent);
        ASSERT_EQ(l.count(), c.count) << text(l);
        EXPECT_EQ(l[0]->getKind(), c.kind) << text(l);
        auto const* relation = static_cast<MEquation const*>(l[0]->getObject());
        EXPECT_DOUBLE_EQ(valueOf(relation->m_Right), c.value) << text(l);
        if (c.percent)
            EXPECT_EQ(std::string(l[1]->print().data()), "%");
    }
    EXPECT_EQ(text(formatApproximatingAsNecessary(MExpression("x + 1"), 100, 0)),
              "Expression not numeric");
}

TEST(DisplayForms, MixedNumbersAndQuotients)
{
    MExpression e = MExpression(7) / MExpression(2);
    changeToMixedNumberIfNeeded(e, MRandInteger);
    EXPECT_EQ(e.getType(), MExpression::TypeQuotient);
    changeToMixedNumberIfNeeded(e, MRandMixed);
    EXPECT_EQ(e.getType(), MExpression::TypeTerm);
    EXPECT_DOUBLE_EQ(valueOf(e), 3.5);

    MExpression const x("x");
    EXPECT_TRUE(createQuotientUnsimplified(x, MExpression(1)).treeEqualExact(x));
    EXPECT_EQ(createQuotientUnsimplified(x, MExpression(2)).getType(), MExpression::TypeQuotient);
    MExpression const twoOverTwo = MExpression(2) / MExpression(2);
    EXPECT_EQ(createQuotientUnsimplified(x, twoOverTwo).getType(), MExpression::TypeQuotient);
    EXPECT_EQ(sizeOfQuotient(x, MExpression(1)), x.size());
    EXPECT_EQ(sizeOfQuotient(x, twoOverTwo), x.size() + twoOverTwo.size() + 1);
}

TEST(DisplayForms, OrderTests)
{
    MExpression const x("x");
    EXPECT_EQ(expressionLessThanOrEq(x, x), 1);
    EXPECT_EQ(expressionLessThanOrEq(x, MExpression(2)), 0);
    EXPECT_EQ(expressionLessThanOrEq(MExpression(2), MExpression(2)), 1);
    EXPECT_EQ(expressionLessThanOrEq(MExpression(1) / MExpression(3), MExpression("0.34")), 1);
    EXPECT_EQ(expressionGreaterThanOrEq(MExpression(3), MExpression(2)), 1);
    EXPECT_EQ(expressionGreaterThanOrEq(MExpression(2), MExpression(3)), 0);
}
