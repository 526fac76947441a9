#include <gtest/gtest.h>

#include "common/SimplifyTestUtil.h"

TEST(RootRules, FormsAndValues)
{
    struct Case
    {
        char const* input;
        char const* expected;
    } const cases[] = {
        {"sqrt(12)", "2 * root(2, 3)"},
        {"root(3,54)", "3 * root(3, 2)"},
        {"sqrt(x^3)", "|x| * root(2, x)"},
        {"sqrt(x^4)", "xx"},
        {"sqrt(root(3,x))", "root(6, x)"},
        {"sqrt(x)^(1/2)", "root(4, x)"},
        {"root(1,x+1)", "x + 1"},
        {"sqrt(0)", "0"},
        {"sqrt(1)", "1"},
        {"sqrt(4/9)", "2 / 3"},
        {"abs(sqrt(x))", "root(2, x)"},
        {"abs(-3)", "3"},
        {"abs(x-5)", "|(x - 5)|"},
        {"sqrt(8x^5y^2)", "2xx * |y| * root(2, 2x)"},
    };
    for (Case const& c : cases) {
        MExpression const before(c.input);
        MExpression const after = simplified(c.input);
        EXPECT_EQ(text(after), c.expected) << c.input;
        EXPECT_TRUE(keepsValue(before, after)) << c.input;
    }
    // |(x-1)^2| loses its bars and is expanded, for every x.
    MExpression const square("abs((x-1)^2)");
    MExpression const expanded = simplified("abs((x-1)^2)");
    EXPECT_EQ(text(expanded), "xx - 2x + 1");
    EXPECT_TRUE(keepsValue(square, expanded, {{{'x', -2.5}}, {{'x', 0.25}}, {{'x', 4.0}}}));
}

TEST(RootRules, AbsoluteValuesOnlyWhereTheyAreNeeded)
{
    MSimplificationOptions noAbs;
    noAbs.absForEvenRoots = 0;
    EXPECT_EQ(text(simplified("sqrt(x^3)", 600, &noAbs)), "x * root(2, x)");
    // With the bars, an even root of an odd power keeps its value for
    // negative bases too.
    MExpression const before("sqrt(x^6)");
    MExpression const after = simplified("sqrt(x^6)");
    EXPECT_TRUE(keepsValue(before, after, {{{'x', -1.5}}, {{'x', 2.0}}}));
}

TEST(RootRules, AbsoluteValueOfAbsoluteValue)
{
    MExpression e("abs(abs(x-1))");
    e.checkForAbsOfAbs();
    EXPECT_EQ(text(e), "|(x - 1)|");
}

TEST(RootRules, IndexZeroIsInvalid)
{
    EXPECT_EQ(simplified("root(0,x)").getType(), MExpression::TypeInvalid);
    EXPECT_EQ(simplified("root(x-x,5)").getType(), MExpression::TypeInvalid);
    // An invalid radicand makes the root invalid.
    EXPECT_EQ(simplified("sqrt(1/(x-x))").getType(), MExpression::TypeInvalid);
}

TEST(RootRules, QuotientUnderRootKeepsValueWherePositive)
{
    MExpression const before("sqrt(x/y)");
    MExpression const after = simplified("sqrt(x/y)");
    EXPECT_EQ(after.getType(), MExpression::TypeQuotient);
    EXPECT_TRUE(keepsValue(before, after));
}

// Splitting a power under an n-th root into what leaves the root and what
// stays.
TEST(RootRules, PowerExtraction)
{
    struct Case
    {
        char const* input;
        int index;
        int absForEvenRoots;
        char const* outside;
        char const* inside;
    } const cases[] = {
        {"(x+1)^6", 2, 1, "|((x + 1) ^ 3)|", "1"},
        {"(x+1)^6", 2, 0, "(x + 1) ^ 3", "1"},
        {"(x+1)^5", 3, 1, "x + 1", "(x + 1) ^ 2"},
        {"(x+1)^4", 2, 1, "(x + 1) ^ 2", "1"},
        // A negative power stays whole under the root.
        {"(x+1)^(-3)", 2, 1, "1", "(x + 1) ^ -3"},
        {"sin(x)", 2, 1, "1", "sin(x)"},
    };
    for (Case const& c : cases) {
        MExpression const e(c.input);
        MExpression outside;
        MExpression inside;
        MSimplificationOptions options;
        options.absForEvenRoots = c.absForEvenRoots;
        e.reduceRoot(c.index, outside, inside, &options);
        EXPECT_EQ(text(outside), c.outside) << c.input;
        EXPECT_EQ(text(inside), c.inside) << c.input;
    }
}

TEST(RootRules, NonNegative)
{
    struct Case
    {
        char const* input;
        bool nonNegative;
    } const cases[] = {
        {"xx+4", true},   {"xx-4", false},     {"abs(x-5)", true}, {"sqrt(x)", true},
        {"root(3,x)", false}, {"(x-1)^2", true}, {"(x-1)^3", false}, {"log(10,100)", true},
        {"log(10,0.5)", false}, {"factorial(x)", true}, {"2/(xx+1)", true}, {"-x", false},
        {"sin(x)", false},
    };
    for (Case const& c : cases) {
        MExpression e(c.input);
        EXPECT_EQ(e.isNonNegative(), c.nonNegative) << c.input;
    }
}

// Rules that hold only for positive values, evaluated at positive and
// negative points. Where both sides have a value they agree, except for a
// power of a power whose inner exponent is even: (x^2)^(1/2) is |x| but the
// rule writes x. The rules are kept as they are.
TEST(RootRules, PositiveOnlyRulesAtNegativePoints)
{
    std::vector<Point> const points = {{{'x', -2.0}, {'y', -0.5}},
                                       {{'x', -0.3}, {'y', 4.0}},
                                       {{'x', 1.7}, {'y', -3.0}},
                                       {{'x', 2.2}, {'y', 0.9}},
                                       {{'x', -2.0}, {'y', 2.0}}};
    struct Case
    {
        char const* input;
        void (*rule)(MExpression&);
        bool keepsValue;
    } const cases[] = {
        {"sqrt(x/y)", [](MExpression& e) { e.checkRootOfDiv(0, nullptr); }, true},
        {"log(10,-2x)", [](MExpression& e) { e.expandLogs(); }, true},
        {"log(10,xy)", [](MExpression& e) { e.expandLogs(); }, true},
        {"log(10,x^2)", [](MExpression& e) { e.expandLogs(); }, true},
        {"(x^3)^(1/3)", [](MExpression& e) { e.checkForDoubleExponent(nullptr); }, true},
        {"(x^2)^(1/2)", [](MExpression& e) { e.checkForDoubleExponent(nullptr); }, false},
        // The same through the whole simplification when the inner power has
        // a letter for exponent: ((-2)^2)^(1/2) is 2, (-2)^(2/2) is -2.
        {"(x^y)^(1/2)", [](MExpression& e) { e.simplifyExpression(600, nullptr, 0); }, false},
    };
    for (Case const& c : cases) {
        // Built as parsed: the power of a power stays two power nodes.
        MExpression const before(c.input);
        MExpression after(before);
        c.rule(after);
        EXPECT_NE(text(after), text(before)) << c.input;
        bool same = true;
        for (Point const& p : points) {
            auto const a = valueAt(before, p);
            auto const b = valueAt(after, p);
            if (a && b && !closeEnough(*a, *b))
                same = false;
        }
        EXPECT_EQ(same, c.keepsValue) << c.input << " -> " << text(after);
        EXPECT_TRUE(keepsValue(before, after, {{{'x', 1.7}, {'y', 0.9}}})) << c.input;
    }
}

// Rationalizing an n-th root multiplies by the radicand to the power n - 1;
// with a huge index that power printed as hundreds of millions of letters.
TEST(RootRules, HugeIndexesAreNotRationalized)
{
    for (char const* input : {"1/root(387420489, x)", "-0^1+(-2)^4+xx^-9^-9"}) {
        MExpression const after = simplified(input);
        EXPECT_TRUE(after.isCompletelyValid()) << input;
        EXPECT_LT(after.print().GetLength(), 200) << input;
        EXPECT_TRUE(keepsValue(MExpression(input), after)) << input << " -> " << text(after);
    }
    // A small index is still rationalized.
    MExpression const cube = simplified("1/root(3, x)");
    EXPECT_EQ(cube.getType(), MExpression::TypeQuotient) << text(cube);
    EXPECT_TRUE(keepsValue(MExpression("1/root(3, x)"), cube));
}
