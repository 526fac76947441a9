// Piecewise functions: values either side of every break, one-sided limits,
// continuity, text and MathJax forms, and the curves and end dots a graph of
// the function gets.
#include <cmath>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "geometry/elements/MPoint.h"
#include "math/objects/MCompoundInequality.h"
#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/objects/MInequality.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MMathSet.h"
#include "math/objects/MOrderedPair.h"
#include "math/objects/MPiecewiseFunction.h"
#include "output/typesetting/MMathList.h"

namespace {

MExpression const kX("x");

MInequality ineq(char const* left, int code, char const* right)
{
    return MInequality(MExpression(left), code, MExpression(right));
}

// x^2 for x < 0, 2x + 1 for x >= 0.
MPiecewiseFunction squareThenLine()
{
    MPiecewiseFunction f;
    f.add(MExpression("x^2"), ineq("x", MInequality::LessThan, "0"));
    f.add(MExpression("2x+1"), ineq("x", MInequality::AtLeast, "0"));
    return f;
}

double decimal(MExpression const& e)
{
    double v = NAN;
    EXPECT_TRUE(e.asDecimal(v, 0, 0.0)) << e.print().data();
    return v;
}

std::string text(MMathSet const& s)
{
    return s.print().data();
}

} // namespace

TEST(PiecewiseFunction, ValuesEitherSideOfEachBreak)
{
    MPiecewiseFunction f = squareThenLine();
    // 3 for x = 5 alone; t - 1 on 1 < t <= 3 (a piece in its own letter).
    f.add(MExpression("3"), MEquation(kX, MExpression(5L)));
    f.add(MExpression("t-1"),
          MCompoundInequality(MExpression(1L), MInequality::LessThan, kX, MInequality::AtMost,
                              MExpression(3L)));
    ASSERT_EQ(f.count(), 4);

    struct Case {
        char const* x;
        double value;
    } const cases[] = {
        {"-3", 9.0},    {"-1/100", 0.0001}, {"0", 1.0},  {"1/100", 1.02},
        {"2", 5.0},     {"5", 11.0},        {"-sqrt(2)", 2.0},
    };
    for (Case const& c : cases) {
        MExpression out;
        ASSERT_EQ(f.evaluateAt(MExpression(c.x), kX, out), 1) << c.x;
        EXPECT_NEAR(decimal(out), c.value, 1e-12) << c.x;
        EXPECT_NEAR(decimal(f.evaluateAt(MExpression(c.x), kX)), c.value, 1e-12) << c.x;
    }

    // Equation and compound conditions, with nothing else matching.
    MPiecewiseFunction g;
    g.add(MExpression("3"), MEquation(kX, MExpression(5L)));
    g.add(MExpression("t-1"),
          MCompoundInequality(MExpression(1L), MInequality::LessThan, kX, MInequality::AtMost,
                              MExpression(3L)));
    struct Sample {
        char const* x;
        int found;
        double value;
    } const samples[] = {{"5", 1, 3.0},  {"1", 0, 0.0}, {"101/100", 1, 0.01},
                         {"3", 1, 2.0},  {"301/100", 0, 0.0}, {"6", 0, 0.0}};
    for (Sample const& s : samples) {
        MExpression out(42L);
        EXPECT_EQ(g.evaluateAt(MExpression(s.x), kX, out), s.found) << s.x;
        if (s.found) {
            EXPECT_NEAR(decimal(out), s.value, 1e-12) << s.x;
        } else {
            EXPECT_TRUE(out == MExpression(42L)) << "left unchanged at " << s.x;
            EXPECT_TRUE(g.evaluateAt(MExpression(s.x), kX) == MExpression(0L)) << s.x;
        }
    }

    MPiecewiseFunction empty;
    MExpression out(7L);
    EXPECT_EQ(empty.evaluateAt(MExpression(1L), kX, out), 0);
}

TEST(PiecewiseFunction, LimitsAndContinuityAtSeams)
{
    // x^2 for x < 1, x for x >= 1: both sides meet at 1.
    MPiecewiseFunction meet;
    meet.add(MExpression("x^2"), ineq("x", MInequality::LessThan, "1"));
    meet.add(MExpression("x"), ineq("x", MInequality::AtLeast, "1"));
    // 2 for x < 1, x for x >= 1: a jump from 2 to 1.
    MPiecewiseFunction jump;
    jump.add(MExpression("2"), ineq("x", MInequality::LessThan, "1"));
    jump.add(MExpression("x"), ineq("x", MInequality::AtLeast, "1"));

    MExpression const one(1L);
    EXPECT_NEAR(decimal(meet.limitAt(one, kX, -1)), 1.0, 1e-12);
    EXPECT_NEAR(decimal(meet.limitAt(one, kX, 1)), 1.0, 1e-12);
    EXPECT_NEAR(decimal(meet.limitAt(one, kX, 0)), 1.0, 1e-12);
    EXPECT_NEAR(decimal(jump.limitAt(one, kX, -1)), 2.0, 1e-12);
    EXPECT_NEAR(decimal(jump.limitAt(one, kX, 1)), 1.0, 1e-12);
    EXPECT_FALSE(jump.limitAt(one, kX, 0).isValid());
    // Not the edge of any condition: undefined.
    EXPECT_FALSE(meet.limitAt(MExpression(5L), kX, 0).isValid());

    EXPECT_EQ(meet.continuousAt(one, kX), 1);
    EXPECT_EQ(jump.continuousAt(one, kX), 0);
    EXPECT_EQ(jump.continuousAt(MExpression(3L), kX), 1);
    // No value at the point or beside it.
    MPiecewiseFunction right;
    right.add(MExpression("x"), ineq("x", MInequality::AtLeast, "1"));
    EXPECT_EQ(right.continuousAt(one, kX), 0);
    EXPECT_EQ(right.continuousAt(MExpression(0L), kX), 0);
    MPiecewiseFunction pole;
    pole.add(MExpression("1/x"), ineq("x", MInequality::NotEqual, "5"));
    EXPECT_EQ(pole.continuousAt(MExpression(0L), kX), 0);
    EXPECT_EQ(pole.continuousAt(MExpression(2L), kX), 1);
}

TEST(PiecewiseFunction, CopiesSignatureAndValidity)
{
    MPiecewiseFunction f = squareThenLine();
    MPiecewiseFunction copy(f);
    f.removeAll();
    EXPECT_EQ(f.count(), 0);
    EXPECT_EQ(f.getSignature(), 0u);
    ASSERT_EQ(copy.count(), 2);
    EXPECT_NEAR(decimal(copy.evaluateAt(MExpression(-2L), kX)), 4.0, 1e-12);

    // Equal functions hash alike; a changed condition changes the hash.
    MPiecewiseFunction same = squareThenLine();
    EXPECT_EQ(same.getSignature(), copy.getSignature());
    MPiecewiseFunction other;
    other.add(MExpression("x^2"), ineq("x", MInequality::AtMost, "0"));
    other.add(MExpression("2x+1"), ineq("x", MInequality::AtLeast, "0"));
    EXPECT_NE(other.getSignature(), copy.getSignature());

    EXPECT_EQ(copy.containsIllegalExpression(), 0);
    MExpression broken("1/0");
    broken.simplifyExpression(600, nullptr, 0);
    ASSERT_FALSE(broken.isValid());
    copy.add(broken, ineq("x", MInequality::GreaterThan, "9"));
    EXPECT_EQ(copy.containsIllegalExpression(), 1);

    MPiecewiseFunction two;
    two.set(MExpression("x"), MMathList(MMathObject(ineq("x", MInequality::LessThan, "0"))),
            MExpression("0"), MMathList(MMathObject(ineq("x", MInequality::AtLeast, "0"))));
    two.set(MExpression("1"), MMathList(MMathObject(ineq("x", MInequality::LessThan, "9"))),
            MExpression("2"), MMathList(MMathObject(ineq("x", MInequality::AtLeast, "9"))));
    EXPECT_EQ(two.count(), 4);
}

TEST(PiecewiseFunction, TextAndMathJax)
{
    MMathJax::initMathJaxData();
    MPiecewiseFunction f = squareThenLine();
    EXPECT_EQ(std::string(f.print().data()), "x < 0 : (x) ^ 2    x >= 0 : 2x + 1    ");
    EXPECT_EQ(f.canManualEdit(), 1);
    EXPECT_EQ(std::string(f.getManualEditFormat().data()),
              "[piecewise function [ (x) ^ 2 ] if [x < 0], [ 2x + 1 ] if [x >= 0]]");

    EXPECT_EQ(f.canGetForMathJax(MMathJax::TeX), 1);
    EXPECT_EQ(f.canGetForMathJax(MMathJax::AsciiMath), 1);
    EXPECT_EQ(std::string(f.getForMathJaxInsideMathOnly(MMathJax::TeX).data()),
              "\\begin{cases}x^2,&x\\lt0\\\\2x+1,&x\\ge0\\end{cases}");
    EXPECT_EQ(std::string(f.getForMathJaxInsideMathOnly(MMathJax::AsciiMath).data()),
              "{(x^2text(,),xlt0),(2x+1text(,),x>=0):}");
    EXPECT_EQ(std::string(f.getForMathJaxInsideMathOnly(MMathJax::Shortest).data()),
              std::string(f.getForMathJaxInsideMathOnly(MMathJax::TeX).data()));

    MPiecewiseFunction empty;
    EXPECT_EQ(empty.canGetForMathJax(MMathJax::TeX), 1);
    EXPECT_EQ(std::string(empty.getForMathJaxInsideMathOnly(MMathJax::TeX).data()),
              "\\begin{cases}\\end{cases}");
    EXPECT_EQ(std::string(empty.getForMathJaxInsideMathOnly(MMathJax::AsciiMath).data()),
              "{ :}"); // "{:}" would read as the token "{:" and a brace
}

namespace {

struct Plan {
    MMathSet open;
    MMathSet closed;
    QList<MPiecewiseCurve> curves;
};

Plan planOf(MPiecewiseFunction const& f, double xmin = -10, double xmax = 10)
{
    Plan p;
    f.planGraph(xmin, xmax, p.open, p.closed, p.curves);
    return p;
}

// "piece:[low,high]" with "(" or ")" for ends not included; "piece:all".
std::string curves(QList<MPiecewiseCurve> const& list)
{
    std::string out;
    char buffer[96];
    for (MPiecewiseCurve const& c : list) {
        if (!out.empty())
            out += " ";
        if (!c.limited) {
            std::snprintf(buffer, sizeof buffer, "%d:all", c.piece);
        } else {
            MRealInterval const& i = c.interval;
            std::snprintf(buffer, sizeof buffer, "%d:%c%g,%g%c", c.piece,
                          i.m_bLowerClosed ? '[' : '(', i.m_Lower, i.m_Upper,
                          i.m_bUpperClosed ? ']' : ')');
        }
        out += buffer;
    }
    return out;
}

} // namespace

TEST(PiecewiseFunction, GraphEndDotsAtSeams)
{
    // x^2 for x < 1, 1 for x >= 1: (1, 1) is an open and a closed end, and
    // the function runs through it, so no dot is drawn.
    MPiecewiseFunction smooth;
    smooth.add(MExpression("x^2"), ineq("x", MInequality::LessThan, "1"));
    smooth.add(MExpression("1"), ineq("x", MInequality::AtLeast, "1"));
    Plan p = planOf(smooth);
    EXPECT_EQ(text(p.open), "{}");
    EXPECT_EQ(text(p.closed), "{}");
    EXPECT_EQ(curves(p.curves), "0:[-10,1] 1:[1,10]");

    // 2 for x < 1, x for x >= 1: open at (1, 2), filled at (1, 1).
    MPiecewiseFunction jump;
    jump.add(MExpression("2"), ineq("x", MInequality::LessThan, "1"));
    jump.add(MExpression("x"), ineq("x", MInequality::AtLeast, "1"));
    p = planOf(jump);
    EXPECT_EQ(text(p.open), "{(1, 2)}");
    EXPECT_EQ(text(p.closed), "{(1, 1)}");

    // The same point open on one side and filled on the other, with a jump
    // through it: the filled dot stays.
    MPiecewiseFunction dip;
    dip.add(MExpression("x"), ineq("x", MInequality::LessThan, "2"));
    dip.add(MExpression("x"), ineq("x", MInequality::GreaterThan, "2"));
    dip.add(MExpression("5"), MEquation(kX, MExpression(2L)));
    dip.add(MExpression("x+3"), MEquation(kX, MExpression(-1L)));
    p = planOf(dip);
    EXPECT_EQ(text(p.open), "{(2, 2)}");
    EXPECT_EQ(text(p.closed), "{(2, 5), (-1, 2)}");
    EXPECT_EQ(curves(p.curves), "0:[-10,2] 1:[2,10]");

    // Beyond the near edge: nothing drawn, no dot.
    MPiecewiseFunction far;
    far.add(MExpression("x"), ineq("x", MInequality::LessThan, "-20"));
    far.add(MExpression("x"), ineq("x", MInequality::AtLeast, "10"));
    p = planOf(far);
    EXPECT_EQ(p.open.count() + p.closed.count(), 0);
    EXPECT_EQ(curves(p.curves), "");
}

TEST(PiecewiseFunction, GraphSectionsByCondition)
{
    MMathSet open, closed;
    QList<MPiecewiseCurve> list;
    auto section = [&](char const* piece, MMathList const& condition) {
        list.clear();
        return MPiecewiseFunction::planSection(MExpression(piece), condition, -10, 10, open,
                                               closed, list);
    };
    auto one = [](auto const& relation) { return MMathList(MMathObject(relation)); };

    // Mirrored inequality 3 >= x is x <= 3: curve up to 3, filled end.
    EXPECT_EQ(section("x+1", one(ineq("3", MInequality::AtLeast, "x"))), 1);
    EXPECT_EQ(curves(list), "0:[-10,3]");
    EXPECT_EQ(text(open) + text(closed), "{}{(3, 4)}");

    // A hole at the bound is open even where the end is included.
    EXPECT_EQ(section("(x^2-1)/(x-1)", one(ineq("x", MInequality::AtLeast, "1"))), 1);
    EXPECT_EQ(text(open) + text(closed), "{(1, 2)}{}");

    // Not equal: the whole graph with an open dot.
    EXPECT_EQ(section("x^2", one(ineq("x", MInequality::NotEqual, "2"))), 1);
    EXPECT_EQ(curves(list), "0:all");
    EXPECT_EQ(text(open) + text(closed), "{(2, 4)}{}");

    // No value at the bound: the curve stays, the result is 0.
    EXPECT_EQ(section("1/x", one(ineq("x", MInequality::GreaterThan, "0"))), 0);
    EXPECT_EQ(curves(list), "0:[0,10]");
    EXPECT_EQ(open.count() + closed.count(), 0);

    // Neither side a lone variable, a bound without a decimal value, two
    // objects, or a kind that is no relation: nothing.
    EXPECT_EQ(section("x", one(ineq("2x", MInequality::LessThan, "3"))), 0);
    EXPECT_EQ(section("x", one(ineq("x", MInequality::LessThan, "y"))), 0);
    MMathList two(MMathObject(ineq("x", MInequality::LessThan, "1")));
    two.append(MMathObject(ineq("x", MInequality::LessThan, "2")));
    EXPECT_EQ(section("x", two), 0);
    EXPECT_EQ(section("x", MMathList(MMathObject(MExpression("x"), 0))), 0);
    EXPECT_EQ(curves(list), "");

    // And: -2 < x <= 3 written as x <= 3 and x > -2; ends not included in
    // the curve, dots by the relations.
    MCompoundInequality between(ineq("x", MInequality::AtMost, "3"), 55,
                                ineq("-2", MInequality::LessThan, "x"));
    EXPECT_EQ(section("x", one(between)), 1);
    EXPECT_EQ(curves(list), "0:(-2,3)");
    EXPECT_EQ(text(open) + text(closed), "{(-2, -2)}{(3, 3)}");
    // Clamped to the graph, the dots at the real bounds.
    MCompoundInequality wide(MExpression(-20L), MInequality::AtMost, kX, MInequality::LessThan,
                             MExpression(5L));
    EXPECT_EQ(section("1", one(wide)), 1);
    EXPECT_EQ(curves(list), "0:(-10,5)");
    EXPECT_EQ(text(open) + text(closed), "{(5, 1)}{(-20, 1)}");
    // Outside the graph, or empty.
    MCompoundInequality outside(MExpression(20L), MInequality::LessThan, kX,
                                MInequality::LessThan, MExpression(30L));
    EXPECT_EQ(section("x", one(outside)), 1);
    EXPECT_EQ(curves(list), "");
    MCompoundInequality reversed(MExpression(3L), MInequality::LessThan, kX,
                                 MInequality::LessThan, MExpression(1L));
    EXPECT_EQ(section("x", one(reversed)), 0);

    // Or: each part on its own.
    MCompoundInequality either(ineq("x", MInequality::LessThan, "-1"), 56,
                               ineq("x", MInequality::AtLeast, "4"));
    EXPECT_EQ(section("x", one(either)), 1);
    EXPECT_EQ(curves(list), "0:[-10,-1] 0:[4,10]");
    EXPECT_EQ(text(open) + text(closed), "{(-1, -1)}{(4, 4)}");
}

TEST(PiecewiseFunction, EvaluateFunctionAtTellsHolesFromPoints)
{
    MPoint point;
    EXPECT_EQ(evaluateFunctionAt(MExpression("x^2"), MExpression(3L), point), 2);
    EXPECT_DOUBLE_EQ(point.x, 3.0);
    EXPECT_DOUBLE_EQ(point.y, 9.0);
    EXPECT_EQ(evaluateFunctionAt(MExpression("(x^2-4)/(x-2)"), MExpression(2L), point), 1);
    EXPECT_DOUBLE_EQ(point.x, 2.0);
    EXPECT_DOUBLE_EQ(point.y, 4.0);
    EXPECT_EQ(evaluateFunctionAt(MExpression("(x^2-4)/(x-2)"), MExpression(1L), point), 2);
    EXPECT_DOUBLE_EQ(point.y, 3.0);
    point = MPoint(7, 7);
    EXPECT_EQ(evaluateFunctionAt(MExpression("1/x"), MExpression(0L), point), 0);
    EXPECT_EQ(evaluateFunctionAt(MExpression("x"), MExpression("y"), point), 0);
    EXPECT_DOUBLE_EQ(point.x, 7.0);
}
