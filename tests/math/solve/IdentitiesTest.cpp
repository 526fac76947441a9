// Equations and inequalities that reduce to a true or a false statement,
// through each solver; and a solve that gives up never reads as "no
// solution".
#include <gtest/gtest.h>

#include <vector>

#include <cmath>

#include "common/MathTestUtil.h"
#include "math/objects/MEquation.h"
#include "math/objects/MInequality.h"
#include "math/objects/MSolutionSet.h"

namespace {

enum class Kind
{
    AllReals,
    NoSolution,
    NotSolved,
    Values,
    AllRealsExcept,
};

} // namespace

TEST(Identities, EquationsThroughEachSolver)
{
    struct Case
    {
        char const* text;
        Kind kind;
        std::vector<double> values; // listed values or exceptions
    };
    Case const cases[] = {
        // linear, exact and with typed decimals mixed with fractions
        {"2(x + 3) = 2x + 6", Kind::AllReals, {}},
        {"2(x + 3) = 2x + 5", Kind::NoSolution, {}},
        {"0.1x + 0.2x = 0.3x", Kind::AllReals, {}},
        {"0.1x + 0.2x = 0.3x + 0.1", Kind::NoSolution, {}},
        {"(5/6)(-1.5x + 0.7) - 42.85x = -44.1x + (7/12)", Kind::AllReals, {}},
        {"6(0.42 + 8x) - 44.28x = 0.93(4x + 8.9) - (10271/3000)", Kind::NoSolution, {}},
        {"0.5x = 1.2", Kind::Values, {2.4}},
        {"(1/3)x + 0.5 = 0.25", Kind::Values, {-0.75}},
        // absolute value
        {"abs(2x + 8) = abs(-2x - 8)", Kind::AllReals, {}},
        {"abs(x - 1) = abs(1 - x)", Kind::AllReals, {}},
        {"2abs(x + 1) = abs(2x + 2)", Kind::AllReals, {}},
        {"abs(0.5x + 1) = abs(-0.5x - 1)", Kind::AllReals, {}},
        {"abs(x) + 1 = abs(-x)", Kind::NoSolution, {}},
        {"abs(x + 1) = -2", Kind::NoSolution, {}},
        {"abs(x) = x", Kind::NotSolved, {}},
        {"abs(x - 2) = 2 - x", Kind::NotSolved, {}},
        {"abs(x + 1) = x + 1", Kind::NotSolved, {}},
        {"abs(x - 3) = 5", Kind::Values, {-2, 8}},
        {"abs(2x - 1) = abs(x + 4)", Kind::Values, {-1, 5}},
        // rational
        {"1/x = 1/x", Kind::AllRealsExcept, {0}},
        {"(x^2 - 1)/(x - 1) = x + 1", Kind::AllRealsExcept, {1}},
        {"1/(x - 1) = 1/(x - 1) + 1", Kind::NoSolution, {}},
        // quadratic
        {"(x + 1)^2 = x^2 + 2x + 1", Kind::AllReals, {}},
        {"(x + 1)^2 = x^2 + 2x + 3", Kind::NoSolution, {}},
        {"(x - 0.1)(x + 0.1) = x^2 - 0.01", Kind::AllReals, {}},
        {"x^2 + 0.1x + 0.2x = x^2 + 0.3x + 1", Kind::NoSolution, {}},
        {"x^2 = 0.25", Kind::Values, {-0.5, 0.5}},
    };
    for (Case const& c : cases) {
        MSolutionSet s;
        int const solved = MEquation(c.text).solve(s, nullptr, 1);
        if (c.kind == Kind::NotSolved) {
            EXPECT_EQ(solved, 0) << c.text;
            EXPECT_TRUE(s.isNotSolved()) << c.text << ": " << s.print().data();
            EXPECT_FALSE(s.isNoSolution()) << c.text;
            continue;
        }
        ASSERT_EQ(solved, 1) << c.text;
        switch (c.kind) {
        case Kind::AllReals:
            EXPECT_EQ(s.getMeaning(), MSolutionSet::AllReals) << c.text << ": " << s.print().data();
            break;
        case Kind::NoSolution:
            EXPECT_TRUE(s.isNoSolution()) << c.text << ": " << s.print().data();
            break;
        default: {
            int const meaning = c.kind == Kind::Values ? MSolutionSet::Listed : MSolutionSet::AllRealsExcept;
            EXPECT_EQ(s.getMeaning(), meaning) << c.text << ": " << s.print().data();
            ASSERT_EQ(s.count(), int(c.values.size())) << c.text << ": " << s.print().data();
            for (double v : c.values) {
                bool found = false;
                MExpression x;
                for (int i = 0; s.getNumber(i, x); ++i) {
                    double d = 0.0;
                    found = found || (x.asDecimal(d, 0, 0.0) && std::abs(d - v) < 1e-12);
                }
                EXPECT_TRUE(found) << c.text << " lacks " << v << ": " << s.print().data();
            }
        }
        }
    }
}

TEST(Identities, InequalitiesDecideExactly)
{
    struct Case
    {
        char const* text;
        int type; // 0 depends on x, 1 never true, 2 always true
    };
    Case const cases[] = {
        {"x + 1 < x + 2", 2},
        {"x + 2 < x + 1", 1},
        {"0.1x + 0.2x <= 0.3x", 2},
        {"0.1x + 0.2x > 0.3x", 1},
        {"(5/6)(-1.5x + 0.7) - 42.85x < -44.1x + (7/12)", 1},
        {"(5/6)(-1.5x + 0.7) - 42.85x >= -44.1x + (7/12)", 2},
        {"0.1x + 0.2x <> 0.3x + 0.1", 2},
        {"0.5x < 1.2", 0},
    };
    for (Case const& c : cases) {
        MInequality const q(c.text);
        EXPECT_EQ(q.getSolutionType(), c.type) << c.text;
        MInequality out;
        // A statement without the variable has no bound to give.
        EXPECT_EQ(MInequality(q).solve(out), c.type == 0 ? 1 : 0) << c.text << ": " << out.print().data();
    }
    MInequality out;
    ASSERT_EQ(MInequality("-0.5x >= 1.2").solve(out), 1);
    EXPECT_EQ(out.getRelationCode(), MInequality::AtMost);
    double v = 0.0;
    ASSERT_TRUE(out.m_Right.asDecimal(v, 0, 0.0));
    EXPECT_DOUBLE_EQ(v, -2.4);
}

TEST(Identities, NotSolvedNeverReadsAsNoSolution)
{
    MSolutionSet partial;
    // The first factor has a root; the second no solver takes.
    EXPECT_EQ(MEquation("(x - 1)(sin(x) + x) = 0").solve(partial, nullptr, 1), 0);
    EXPECT_EQ(partial.count(), 0);
    EXPECT_TRUE(partial.isNotSolved());

    MSolutionSet s;
    ASSERT_EQ(MEquation("abs(x) = x").solve(s, nullptr, 1), 0);
    EXPECT_STREQ(s.print().data(), "NOT SOLVED");
    EXPECT_STREQ(s.getManualEditFormat().data(), "Not solved.");
    EXPECT_NE(s, MSolutionSet());
    EXPECT_NE(s.getSignature(), MSolutionSet().getSignature());

    MSolutionSet loaded;
    loadBytes(storeBytes(s), loaded);
    EXPECT_TRUE(loaded.isNotSolved());

    // Solving again into the same set starts from an ordinary empty answer.
    ASSERT_EQ(MEquation("x + 1 = x + 2").solve(s, nullptr, 1), 1);
    EXPECT_TRUE(s.isNoSolution());
    EXPECT_STREQ(s.print().data(), "NO SOLUTIONS");
}
