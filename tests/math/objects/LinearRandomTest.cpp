// Random lines, scrambled forms, wrong-answer lines and systems of two
// lines: every result is checked by substitution over many seeded draws, and
// requests that cannot be met must still end with a sound result.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/objects/MLinearEquation.h"
#include "math/objects/MOrderedPair.h"

namespace {

struct Ints
{
    long a, b, c;
};

Ints coefs(MLinearEquation const& l)
{
    int a, b, c;
    l.getConstants(a, b, c);
    return {a, b, c};
}

std::string show(MLinearEquation const& l)
{
    Ints const k = coefs(l);
    return std::to_string(k.a) + "x + " + std::to_string(k.b) + "y = " + std::to_string(k.c);
}

void point(MOrderedPair const& p, int& x, int& y)
{
    MExpression px(p.m_x), py(p.m_y);
    ASSERT_TRUE(px.isInteger(x)) << p.print().data();
    ASSERT_TRUE(py.isInteger(y)) << p.print().data();
}

bool onLine(MLinearEquation const& l, long x, long y)
{
    Ints const k = coefs(l);
    return k.a * x + k.b * y == k.c;
}

double residual(MEquation const& e, double x, double y)
{
    MExpression d = e.m_Left - e.m_Right;
    d.substitute('x', MExpression(x), 0);
    d.substitute('y', MExpression(y), 0);
    double v = 1e300;
    EXPECT_TRUE(d.asDecimal(v, 0, 0)) << d.print().data();
    return v;
}

// Parallel and distinct: the same direction, no common point.
bool parallelAndDistinct(MLinearEquation const& f, MLinearEquation const& s)
{
    Ints const p = coefs(f), q = coefs(s);
    return p.a * q.b - q.a * p.b == 0 && f != s;
}

} // namespace

TEST(LinearRandom, RandomLinesPassThroughTheirIntegerPoints)
{
    srand(11);
    for (int i = 0; i < 300; ++i) {
        int const range = 1 + i % 6;
        int const special = (i % 3) * 50;
        int const yAxis = i % 2;
        MOrderedPair p1, p2;
        MLinearEquation const l = createRandomLine(p1, p2, special, yAxis, range);
        int x1, y1, x2, y2;
        point(p1, x1, y1);
        point(p2, x2, y2);
        ASSERT_TRUE(onLine(l, x1, y1) && onLine(l, x2, y2)) << show(l);
        EXPECT_FALSE(x1 == x2 && y1 == y2);
        for (int v : {x1, y1, x2, y2})
            EXPECT_LE(std::abs(v), range);
        Ints const k = coefs(l);
        EXPECT_GE(k.a, 0);
        if (special == 0) {
            // Defined and not 0: both coordinates differ.
            EXPECT_TRUE(x1 != x2 && y1 != y2) << show(l);
            EXPECT_TRUE(k.a != 0 && k.b != 0) << show(l);
            if (yAxis) {
                EXPECT_EQ(x1, 0);
            }
        }
        if (special == 100) {
            EXPECT_TRUE(k.a == 0 || k.b == 0) << show(l);
            // Horizontal lines keep their point on the y-axis.
            if (yAxis && k.a == 0) {
                EXPECT_EQ(x1, 0);
            }
        }
    }
}

TEST(LinearRandom, RangesThatCannotBeMetStillGiveALine)
{
    srand(3);
    for (int range : {0, -4}) {
        for (int special : {0, 100}) {
            MOrderedPair p1, p2;
            MLinearEquation const l = createRandomLine(p1, p2, special, 1, range);
            int x1, y1, x2, y2;
            point(p1, x1, y1);
            point(p2, x2, y2);
            EXPECT_TRUE(onLine(l, x1, y1) && onLine(l, x2, y2));
            Ints const k = coefs(l);
            EXPECT_FALSE(k.a == 0 && k.b == 0) << range;
        }
    }
}

TEST(LinearRandom, RandomSlopes)
{
    srand(5);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        MExpression const m = getRandSlope(0);
        double v = 0;
        ASSERT_TRUE(m.asDecimal(v, 0, 0));
        EXPECT_NE(v, 0);
        EXPECT_LE(std::abs(v), 5);
        EXPECT_GE(std::abs(v), 0.2 - 1e-12);
        MExpression const s = getRandSlope(100);
        seen.insert(s.isValid() ? s.print().data() : "undefined");
    }
    EXPECT_EQ(seen, (std::set<std::string>{"0", "undefined"}));
}

TEST(LinearRandom, ScrambledFormsAreTheSameLine)
{
    srand(7);
    Ints const lines[] = {{2, -3, 6}, {1, 4, 0}, {3, 0, 2}, {0, 5, -3}, {4, 7, -9}};
    std::set<std::string> shapes;
    for (Ints const& k : lines) {
        MLinearEquation const line(k.a, k.b, k.c, 1);
        for (int i = 0; i < 60; ++i) {
            MEquation const form = line.getScrambledForm();
            shapes.insert(form.print().data());
            // Two points of the line satisfy it, a point beside it does not.
            for (double t : {-2.0, 5.0}) {
                double x = t, y = 0;
                if (k.b != 0) {
                    y = (k.c - k.a * t) / double(k.b);
                } else {
                    x = double(k.c) / k.a;
                    y = t;
                }
                ASSERT_NEAR(residual(form, x, y), 0, 1e-9) << form.print().data();
                ASSERT_GT(std::abs(residual(form, x + 1, y + 1)), 1e-9) << form.print().data();
            }
        }
    }
    EXPECT_GT(shapes.size(), 40u);  // shuffled, not one fixed arrangement
}

TEST(LinearRandom, VariantsAreNeverDegenerate)
{
    srand(13);
    Ints const lines[] = {{2, -3, 6}, {1, 0, 0}, {0, 1, 0}, {0, 1, 4}, {3, 0, 2}, {0, 0, 0}};
    for (Ints const& k : lines) {
        MLinearEquation const line(k.a, k.b, k.c, 1);
        for (int mode : {0, 1}) {
            int different = 0;
            for (int i = 0; i < 80; ++i) {
                MLinearEquation const v = line.getVariant(mode);
                Ints const w = coefs(v);
                ASSERT_FALSE(w.a == 0 && w.b == 0) << show(line) << " mode " << mode;
                EXPECT_GE(w.a, 0);
                different += v != line;
            }
            EXPECT_GT(different, 20) << show(line) << " mode " << mode;
        }
    }
}

TEST(LinearRandom, SystemsHaveTheKindTheySay)
{
    srand(17);
    int kinds[3] = {0, 0, 0};
    for (int i = 0; i < 400; ++i) {
        int const range = 2 + i % 5;
        int const yMode = (i / 5) % 2;
        int const minAngle = (i % 4) * 10;
        MLinearEquation first, second;
        MOrderedPair p;
        int kind = 0;
        createSystemOfEquations(first, second, kind, p, 20, 20, 30, yMode, std::max(range, 2 + yMode),
                                minAngle);
        int x0, y0;
        point(p, x0, y0);
        EXPECT_LT(std::abs(x0), std::max(range, 2 + yMode));
        EXPECT_NE(y0, 0);
        if (yMode) {
            EXPECT_NE(x0, 0);
        }
        Ints const f = coefs(first), s = coefs(second);
        ASSERT_FALSE(f.a == 0 && f.b == 0);
        ASSERT_FALSE(s.a == 0 && s.b == 0);
        switch (kind) {
        case MSystemOneSolution:
            ++kinds[0];
            EXPECT_TRUE(onLine(first, x0, y0) && onLine(second, x0, y0))
                << show(first) << " | " << show(second);
            EXPECT_NE(first, second);
            EXPECT_NE(f.a * s.b - s.a * f.b, 0) << "the lines must cross";
            EXPECT_GE(angleBetween(first, second), minAngle);
            break;
        case MSystemSameLine:
            ++kinds[1];
            EXPECT_EQ(first, second);
            EXPECT_TRUE(onLine(first, x0, y0));
            break;
        case MSystemNoSolution:
            ++kinds[2];
            EXPECT_TRUE(parallelAndDistinct(first, second)) << show(first) << " | " << show(second);
            EXPECT_TRUE(onLine(first, x0, y0));
            break;
        default:
            ADD_FAILURE() << kind;
        }
        // In y-intercept mode every line but a vertical one meets the y-axis
        // at an integer.
        if (yMode) {
            for (Ints const& k : {f, s}) {
                if (k.b != 0) {
                    EXPECT_EQ(k.c % k.b, 0) << k.a << " " << k.b << " " << k.c;
                }
            }
        }
    }
    EXPECT_GT(kinds[0], 100);
    EXPECT_GT(kinds[1], 30);
    EXPECT_GT(kinds[2], 30);
}

TEST(LinearRandom, SystemChancesDecideTheKind)
{
    srand(19);
    for (int i = 0; i < 40; ++i) {
        MLinearEquation first, second;
        MOrderedPair p;
        int kind = 0;
        createSystemOfEquations(first, second, kind, p, 100, 100, 100, i % 2, 5, 0);
        EXPECT_EQ(kind, MSystemNoSolution);
        EXPECT_TRUE(parallelAndDistinct(first, second));
        createSystemOfEquations(first, second, kind, p, 0, 100, 0, i % 2, 5, 0);
        EXPECT_EQ(kind, MSystemSameLine);
        EXPECT_EQ(first, second);
    }
    // With minAngle 30 the two inclinations differ by 30 to 150 degrees.
    for (int i = 0; i < 60; ++i) {
        MLinearEquation first, second;
        MOrderedPair p;
        int kind = 0;
        createSystemOfEquations(first, second, kind, p, 0, 0, 20, i % 2, 6, 30);
        ASSERT_EQ(kind, MSystemOneSolution);
        int const d = std::abs(first.getAngle() - second.getAngle());
        EXPECT_TRUE(d >= 30 && d <= 150) << d;
    }
}

TEST(LinearRandom, SmallRangesNeverGiveOneLineForAKindThatSaysTwo)
{
    // With coordinates -1 ... 1 the auxiliary points often lie on one line
    // with the solution; such draws are refused, for crossing and for
    // parallel systems alike.
    srand(23);
    for (int i = 0; i < 300; ++i) {
        MLinearEquation first, second;
        MOrderedPair p;
        int kind = 0;
        createSystemOfEquations(first, second, kind, p, (i % 2) * 100, 0, 50, 0, 2, 0);
        ASSERT_NE(kind, MSystemSameLine);
        ASSERT_NE(first, second) << show(first) << " kind " << kind;
        int x0, y0;
        point(p, x0, y0);
        if (kind == MSystemOneSolution) {
            EXPECT_TRUE(onLine(first, x0, y0) && onLine(second, x0, y0));
        } else {
            EXPECT_TRUE(parallelAndDistinct(first, second));
        }
    }
}

TEST(LinearRandom, SystemRequestsThatCannotBeMetEndSoundly)
{
    srand(29);
    struct Case
    {
        int parallel, same, axis, yMode, range, minAngle;
    } const cases[] = {
        {0, 0, 0, 0, 1, 0},     // no non-zero coordinate to draw
        {0, 0, 0, 1, 2, 0},     // the y-axis points cannot differ
        {0, 0, 0, 0, 5, 120},   // no two lines are more than 90 apart
        {0, 0, 0, 0, -3, 10},
        {100, 0, 0, 1, 0, 0},
        {0, 100, 0, 0, 0, 0},
    };
    for (Case const& k : cases) {
        MLinearEquation first, second;
        MOrderedPair p;
        int kind = 0;
        createSystemOfEquations(first, second, kind, p, k.parallel, k.same, k.axis, k.yMode,
                                k.range, k.minAngle);
        int x0, y0;
        point(p, x0, y0);
        EXPECT_TRUE(onLine(first, x0, y0));
        if (k.parallel) {
            EXPECT_EQ(kind, MSystemNoSolution);
            EXPECT_TRUE(parallelAndDistinct(first, second));
        } else if (k.same) {
            EXPECT_EQ(kind, MSystemSameLine);
            EXPECT_EQ(first, second);
        } else {
            EXPECT_EQ(kind, MSystemOneSolution);
            EXPECT_TRUE(onLine(second, x0, y0));
            EXPECT_NE(first, second);
            EXPECT_GE(angleBetween(first, second), std::min(k.minAngle, 90));
        }
    }
}
