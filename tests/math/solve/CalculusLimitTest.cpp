// Limits: absolute values resolved from the side of approach, evaluation by
// substitution, and the cases that must stay unevaluated.
#include <gtest/gtest.h>

#include "math/expression/MExpression.h"
#include "math/objects/MIntegral.h"

namespace {

MExpression lim(char const* value, char const* f, int side)
{
    return limit(MExpression("x"), MExpression(value), MExpression(f), side);
}

// Simplifies a limit node; answers whether it was evaluated, and its value.
bool evaluated(MExpression e, double& v)
{
    e.simplifyExpression(600, nullptr, 0);
    if (e.getType() == MExpression::TypeLimit)
        return false;
    EXPECT_TRUE(e.asDecimal(v, 0, 0)) << e.print().data();
    return true;
}

} // namespace

TEST(CalculusLimit, EvaluatesWhereDefinedAndFromEachSide)
{
    struct Case
    {
        char const* value;
        char const* f;
        int side;
        double expected;
    } const cases[] = {
        {"2", "x^2 + 1", 0, 5},
        {"0", "abs(x)/x", 1, 1},
        {"0", "abs(x)/x", -1, -1},
        // Zero at the point, negative on both sides: the side decides, not
        // the point.
        {"0", "abs(-x^2)/x^2", 0, 1},
        {"0", "abs(x - 1) + x", 0, 1},
        {"3", "floor(2.5) + x", 0, 5},
    };
    for (auto const& c : cases) {
        double v = 0;
        ASSERT_TRUE(evaluated(lim(c.value, c.f, c.side), v)) << c.f << " side " << c.side;
        EXPECT_NEAR(v, c.expected, 1e-9) << c.f << " side " << c.side;
    }
}

TEST(CalculusLimit, UndecidableLimitsStayLimits)
{
    struct Case
    {
        char const* value;
        char const* f;
        int side;
    } const cases[] = {
        // The one-sided limits differ: no value, never the right-hand one.
        {"0", "abs(x)/x", 0},
        {"1", "abs(x - 1)/(x - 1)", 0},
        {"0", "1/x", 0},
        {"0", "1/x", 1},
        {"2", "floor(x)", 0},
        {"INFINITY", "1/x", 0},
    };
    for (auto const& c : cases) {
        double v = 0;
        EXPECT_FALSE(evaluated(lim(c.value, c.f, c.side), v)) << c.f << " side " << c.side;
    }
}

TEST(CalculusLimit, SidesThatDisagreeReplaceNothing)
{
    MExpression two = lim("0", "abs(x)/x", 0);
    MExpression const before = two;
    EXPECT_EQ(two.removeAbsoluteValueInLimit(), -1);
    EXPECT_TRUE(two.treeEqualExact(before));
    EXPECT_EQ(two.evaluateLimit(801, nullptr, 0), 0);
    EXPECT_TRUE(two.treeEqualExact(before));

    MExpression left = lim("0", "abs(x)/x", -1);
    EXPECT_EQ(left.removeAbsoluteValueInLimit(), 1);
    EXPECT_FALSE(left.containsType(MExpression::TypeAbs));

    // Not a number to approach: nothing is resolved.
    MExpression symbolic = limit(MExpression("x"), MExpression("a"), MExpression("abs(x)"), 1);
    EXPECT_EQ(symbolic.removeAbsoluteValueInLimit(), 0);
}

TEST(CalculusLimit, EvaluateLimitFactorsOrSimplifiesTheSubstitutedFunction)
{
    MExpression e = lim("2", "x^2 + 1", 0);
    ASSERT_EQ(e.evaluateLimit(801, nullptr, 0), 1);
    EXPECT_TRUE(e == MExpression(5L)) << e.print().data();

    MExpression raw = lim("2", "x^2 + 1", 0);
    ASSERT_EQ(raw.evaluateLimit(0, nullptr, 0), 1);
    double v = 0;
    ASSERT_TRUE(raw.asDecimal(v, 0, 0));
    EXPECT_EQ(v, 5);
}

TEST(CalculusLimit, IsDefinedAtValue)
{
    MExpression const f("1/(x - 3)");
    MExpression result;
    EXPECT_EQ(f.isDefinedAtValue(MExpression("x"), MExpression(3L), result), 0);
    EXPECT_FALSE(result.hasVarUnsimplified('x'));
    EXPECT_TRUE(f == MExpression("1/(x - 3)"));
    EXPECT_EQ(f.isDefinedAtValue(MExpression("x"), MExpression(4L), result), 1);
    double v = 0;
    ASSERT_TRUE(result.asDecimal(v, 0, 0));
    EXPECT_EQ(v, 1);
}

TEST(CalculusLimit, IntegralNodeBuilders)
{
    MExpression const a = integral(MExpression("2xy + 1"), MExpression("y"));
    ASSERT_EQ(a.getType(), MExpression::TypeIntegral);
    ASSERT_TRUE(a.m_pIntegral->isValid());
    EXPECT_TRUE(*a.m_pIntegral->m_pVariable == MExpression("y"));
    EXPECT_EQ(a.getStatus(), MExpression::StatusUnsimplified);

    MExpression const b = integral(MExpression("t^2"));
    ASSERT_TRUE(b.m_pIntegral->isValid());
    EXPECT_TRUE(*b.m_pIntegral->m_pVariable == MExpression("t"));
    MExpression const c = integral(MExpression("5"));
    EXPECT_TRUE(*c.m_pIntegral->m_pVariable == MExpression("x"));
}
