// Numeric evaluation, substitution of values and the jump tests.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "math/objects/MExpVector.h"
#include "math/expression/MExpression.h"
#include "math/objects/MMatrix.h"

namespace {

MExpression t(char const* term)
{
    return MExpression(MTerm(term));
}

MExpression n(double v)
{
    return MExpression(v);
}

constexpr double kPi = 3.141592653589793;

// The value without a variable, or nothing on failure.
std::optional<double> value(MExpression const& e, char var = 0, double x = 0)
{
    double out = -12345;
    if (!e.asDecimal(out, var, x)) {
        EXPECT_EQ(out, -12345) << "a failed evaluation wrote its output";
        return std::nullopt;
    }
    return out;
}

MExpression radians(MExpression e)
{
    e.setOutputOption(91, 0);
    return e;
}

// The term c * pi * e.
MExpression piE(long c)
{
    MTerm term(1, 1, c);
    term *= MTerm('e', 1);
    return MExpression(term);
}

// 1 left of 0, 3 right of 0, no value at 0: (x + 2|x|) / x... built as
// 2 + |x| / x.
MExpression step()
{
    return MExpression(2) + abs(t("x")) / t("x");
}

} // namespace

TEST(ExpressionEvaluate, ValuesAndFailures)
{
    MExpression x = t("x");
    struct Case
    {
        char const* name;
        MExpression e;
        std::optional<double> expected;
    };
    MExpression emptySum = MExpression(MExpression::TypeSum, nullptr, nullptr);
    MExpression emptyProduct = MExpression(MExpression::TypeProduct, nullptr, nullptr);
    MExpression const nan;
    Case const cases[] = {
        {"empty sum", emptySum, 0.0},
        {"empty product", emptyProduct, 1.0},
        {"sum", n(2) + n(3.5), 5.5},
        {"product with zero", n(0) * (n(1) / n(0)), std::nullopt},
        {"quotient", n(1) / n(4), 0.25},
        {"quotient by zero", n(1) / (n(2) - n(2)), std::nullopt},
        {"(-8)^(2/3)", n(-8) ^ (n(2) / n(3)), 4.0},
        {"(-8)^(1/2) is no real number", n(-8) ^ n(0.5), std::nullopt},
        {"0^0", n(0) ^ n(0), std::nullopt},
        {"0^-1", n(0) ^ n(-1), std::nullopt},
        {"x^1 with negative x", t("-5") ^ n(1), -5.0},
        {"2^-2", n(2) ^ n(-2), 0.25},
        {"overflow", n(10) ^ n(400), std::nullopt},
        {"cube root of -27", root(n(3), n(-27)), -3.0},
        {"square root of -4", root(n(2), n(-4)), std::nullopt},
        {"root index 0", root(n(0), n(4)), std::nullopt},
        {"root index -2", root(n(-2), n(4)), std::nullopt},
        {"log base 2 of 8", createBinaryFunctionTree(17, n(2), n(8)), 3.0},
        {"log base 1", createBinaryFunctionTree(17, n(1), n(8)), std::nullopt},
        {"log of 0", createBinaryFunctionTree(17, n(2), n(0)), std::nullopt},
        {"|-3|", abs(n(-3)), 3.0},
        {"sin 30 degrees", sin(n(30)), 0.5},
        {"arccot 1 degrees", acot(n(1)), 45.0},
        {"arccot 1 radians", radians(acot(n(1))), kPi / 4},
        {"tan pi/2 radians", radians(tan(t("pi") / n(2))), std::nullopt},
        {"tan 90 degrees", tan(n(90)), std::nullopt},
        {"cot 0", cot(n(0)), std::nullopt},
        {"csc 30", csc(n(30)), 2.0},
        {"sec 60", sec(n(60)), 2.0},
        {"arcsin 2", asin(n(2)), std::nullopt},
        {"arccos 0.5", acos(n(0.5)), 60.0},
        {"arctan 1 radians", radians(atan(n(1))), kPi / 4},
        {"arcsec 0.5", asec(n(0.5)), std::nullopt},
        {"arcsec 2", asec(n(2)), 60.0},
        {"arccsc 2", acsc(n(2)), 30.0},
        {"floor -2.5", floor(n(-2.5)), -3.0},
        {"floor near integer", floor(n(2.9999999999999996)), 2.9999999999999996},
        {"5!", createUnaryFunctionTree(39, n(5)), 120.0},
        {"(-1)!", createUnaryFunctionTree(39, n(-1)), std::nullopt},
        {"2.5!", createUnaryFunctionTree(39, n(2.5)), std::nullopt},
        {"21! overflows", createUnaryFunctionTree(39, n(21)), std::nullopt},
        {"P(5,2)", createBinaryFunctionTree(40, n(5), n(2)), 20.0},
        {"C(5,2)", createBinaryFunctionTree(41, n(5), n(2)), 10.0},
        {"C(2,5)", createBinaryFunctionTree(41, n(2), n(5)), std::nullopt},
        {"norm of <3,4>", norm(vector(n(3), n(4))), 5.0},
        {"norm of a number", norm(n(3)), std::nullopt},
        {"matrix", MExpression(MMatrix(1, 1)), std::nullopt},
        {"limit", limit(x, n(0), x, 0), std::nullopt},
        {"invalid", MExpression::invalidExp(), std::nullopt},
        {"variable without value", x, std::nullopt},
        {"e and pi", piE(1), std::exp(1.0) * kPi},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<double> const v = value(c.e);
        ASSERT_EQ(v.has_value(), c.expected.has_value());
        if (v) {
            EXPECT_NEAR(*v, *c.expected, 1e-12);
        }
    }
}

TEST(ExpressionEvaluate, NotFiniteIsAFailure)
{
    MExpression huge = n(1e300) * n(1e300);
    double out = 7;
    EXPECT_EQ(huge.asDecimal(out, 0, 0), 0);
    EXPECT_EQ(out, 7);
    // The power of a negative base with an irrational exponent has no real value.
    EXPECT_FALSE(value(n(-2) ^ t("pi")));
}

TEST(ExpressionEvaluate, ChoosingTheVariable)
{
    MExpression f = (t("x") ^ n(2)) + n(1);
    double out = 0;
    EXPECT_EQ(f.evaluateAt(3.0, out, 0), 1);
    EXPECT_EQ(out, 10);
    EXPECT_EQ(f.evaluateAt(3.0, out, 'y'), 0);
    EXPECT_EQ(piE(2).evaluateAt(1.0, out, 0), 1);

    int ok = 7;
    EXPECT_EQ(t("xy").evaluateAtDecimal(2.0, 0, &ok), -99);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(f.evaluateAtDecimal(2.0, 'x', &ok), 5);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(f.evaluateAtDecimal(2.0, 'x'), 5);
}

TEST(ExpressionEvaluate, ExactSubstitution)
{
    MExpression two(2);
    MExpression xy = t("x") + t("y");
    MExpression zero = xy.evaluateAt(two);
    EXPECT_STREQ(zero.print().data(), "0");
    EXPECT_EQ(zero.getStatus(), 851);

    MExpression f = (t("x") ^ n(2)) + n(1);
    f.setStatus(851);
    MExpression g = f.evaluateAt(two);
    // Substituted without dropping the unit factor: x becomes 1 * 2.
    EXPECT_STREQ(g.print().data(), "(((1 * 2)) ^ 2) + 1");
    EXPECT_EQ(g.getStatus(), 850);
    EXPECT_STREQ(f.print().data(), "((x) ^ 2) + 1");

    MExpression constant = n(3) + t("pi");
    EXPECT_STREQ(constant.evaluateAt(two).print().data(), "3 + PI");
}

TEST(ExpressionEvaluate, JumpTests)
{
    MExpression inverse = n(1) / t("x");
    for (MSide side : {MSideLeft, MSideRight, MSideBoth})
        EXPECT_EQ(inverse.hasJumpDiscontinuityAt(0, 'x', side), 0);

    MExpression jump = step();
    for (MSide side : {MSideLeft, MSideRight, MSideBoth})
        EXPECT_EQ(jump.hasJumpDiscontinuityAt(0, 'x', side), 1);
    EXPECT_EQ(jump.hasJumpDiscontinuityAt(1, 'x', MSideBoth), 0);

    MPointType low = MNoDot;
    MPointType high = MNoDot;
    // The jump at 0 seen from the interval [-1, 0] (at its upper end).
    EXPECT_EQ(jump.isDiscontinuousBetween(0, -1, 'x', low, high), 1);
    EXPECT_EQ(low, MOpenDot);
    EXPECT_EQ(high, MNoDot);
    // ... and from [0, 1] (at its lower end).
    EXPECT_EQ(jump.isDiscontinuousBetween(0, 1, 'x', low, high), 1);
    EXPECT_EQ(low, MNoDot);
    EXPECT_EQ(high, MOpenDot);
    EXPECT_EQ(jump.isDiscontinuousBetween(1, 2, 'x', low, high), 0);
}

TEST(ExpressionEvaluate, GreatestIntegerJumps)
{
    // floor(x) between 0.9 and 1.1: the step at 1 lies inside.
    MExpression f = floor(t("x"));
    MPointType low = MNoDot;
    MPointType high = MNoDot;
    EXPECT_EQ(f.containsBasicFunctionWithJump(0.9, 1.1, 'x', low, high), 1);
    EXPECT_EQ(low, MOpenDot);
    EXPECT_EQ(high, MClosedDot);
    EXPECT_EQ(f.containsBasicFunctionWithJump(0.2, 0.4, 'x', low, high), 0);

    // Found inside a sum; 0.95 lies farther above its floor than 1.01 does.
    MExpression g = n(3) + floor(t("x"));
    EXPECT_EQ(g.isDiscontinuousBetween(1.01, 0.95, 'x', low, high), 1);
    EXPECT_EQ(low, MOpenDot);
    EXPECT_EQ(high, MClosedDot);
    EXPECT_EQ(g.isDiscontinuousBetween(0.4, 0.2, 'x', low, high), 0);
}

TEST(ExpressionEvaluate, EntriesAndDepartures)
{
    MExpression y = t("x");
    int entries = -1;
    int departures = -1;
    EXPECT_EQ(y.countEntriesAndDeparturesOfGraph(entries, departures, -10, 10, -1, 1, 0.5), 1);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(departures, 1);

    // Inside at the end: the end counts as a departure.
    MExpression c(0.5);
    EXPECT_EQ(c.countEntriesAndDeparturesOfGraph(entries, departures, 0, 1, 0, 1, 0.25), 1);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(departures, 1);

    // Two variables, or a step that never ends the sampling: failure.
    entries = departures = 42;
    EXPECT_EQ(t("xy").countEntriesAndDeparturesOfGraph(entries, departures, 0, 1, 0, 1, 0.5), 0);
    EXPECT_EQ(y.countEntriesAndDeparturesOfGraph(entries, departures, 0, 1, 0, 1, 0), 0);
    EXPECT_EQ(entries, 42);
}

TEST(ExpressionEvaluate, InPlaceEvaluations)
{
    MExpression f = floor(n(-2.5));
    f.m_nDivisionStyle = 102;
    f.checkCanEvaluateGreatestInt();
    EXPECT_EQ(f.getType(), 14);
    EXPECT_STREQ(f.print().data(), "-3");
    EXPECT_EQ(f.getStatus(), 851);
    EXPECT_EQ(f.m_nDivisionStyle, 101);

    MExpression g = floor(t("x"));
    g.checkCanEvaluateGreatestInt();
    EXPECT_EQ(g.getType(), 38);

    MExpression m = norm(vector(n(3), n(-4)));
    EXPECT_EQ(m.evaluateVectorNorm(), 1);
    EXPECT_EQ(m.getType(), 16);
    EXPECT_STREQ(m.print().data(), "root(2, ((3 ^ 2) + ((-4) ^ 2)))");
    EXPECT_EQ(*value(m), 5);
    MExpression other = norm(t("v"));
    EXPECT_EQ(other.evaluateVectorNorm(), 0);
    EXPECT_EQ(other.getType(), 45);
}
