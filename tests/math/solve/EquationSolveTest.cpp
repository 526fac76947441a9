// Solving equations and linear inequalities over the reals: every listed
// solution is put back into the equation and checked numerically.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "math/objects/MEquation.h"
#include "math/objects/MInequality.h"
#include "math/objects/MSolutionSet.h"

namespace {

MExpression e(char const* text)
{
    MExpression x(text);
    x.simplifyExpression(605, nullptr, 0);
    return x;
}

std::vector<double> sortedValues(MSolutionSet const& s)
{
    std::vector<double> out;
    MExpression x;
    for (int i = 0; s.getNumber(i, x); ++i) {
        double v = 0.0;
        EXPECT_TRUE(x.asDecimal(v, 0, 0.0)) << x.print().data();
        out.push_back(v);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Each solution satisfies the equation.
void expectSatisfies(MEquation const& eq, MSolutionSet const& s, char letter = 'x')
{
    MExpression x;
    for (int i = 0; s.getNumber(i, x); ++i) {
        double v = 0.0;
        ASSERT_TRUE(x.asDecimal(v, 0, 0.0));
        double a = 0.0;
        double b = 0.0;
        ASSERT_TRUE(eq.m_Left.asDecimal(a, letter, v)) << eq.print().data();
        ASSERT_TRUE(eq.m_Right.asDecimal(b, letter, v)) << eq.print().data();
        EXPECT_NEAR(a, b, 1e-9 * std::max(1.0, std::fabs(a))) << eq.print().data() << " at " << v;
    }
}

} // namespace

TEST(EquationSolve, SolutionSetsOfPolynomialAndRationalEquations)
{
    struct Case
    {
        char const* text;
        std::vector<double> solutions;
    };
    Case const cases[] = {
        {"2x + 1 = 7", {3}},
        {"x^2 - 5x + 6 = 0", {2, 3}},
        {"x^2 = 4", {-2, 2}},
        {"x + 1 = x + 2", {}},
        {"1/x = 0", {}},
        {"(x^2 - 1)/(x - 1) = 0", {-1}},
        {"x^4 + 16 = 0", {}},
        {"x^3 = 8", {2}},
        {"root(2, x) = -2", {}},
        {"root(2, x) = 3", {9}},
        {"abs(x - 1) = 2", {-1, 3}},
    };
    for (Case const& c : cases) {
        MEquation const eq(c.text);
        MSolutionSet s;
        ASSERT_EQ(MEquation(eq).solve(s, nullptr, 1), 1) << c.text;
        EXPECT_EQ(s.getMeaning(), MSolutionSet::Listed) << c.text;
        std::vector<double> const got = sortedValues(s);
        ASSERT_EQ(got.size(), c.solutions.size()) << c.text << ": " << s.print().data();
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.solutions[i], 1e-9) << c.text;
        expectSatisfies(eq, s);
    }
}

TEST(EquationSolve, AllRealsMultiplicitiesAndRefusals)
{
    MSolutionSet s;
    ASSERT_EQ(MEquation("x = x").solve(s, nullptr, 1), 1);
    EXPECT_EQ(s.getMeaning(), MSolutionSet::AllReals);

    MSolutionSet untouched;
    untouched.addSolution(e("9"), 1);
    EXPECT_EQ(MEquation("3 = 3").solve(untouched, nullptr, 1), 0);
    EXPECT_EQ(untouched.count(), 1);
    EXPECT_EQ(MEquation("x = y").solve(untouched, nullptr, 1), 0);

    MSolutionSet counted;
    counted.useMultiplicities(1);
    ASSERT_EQ(MEquation("x^3 = 0").solve(counted, nullptr, 1), 1);
    int m = 0;
    ASSERT_TRUE(counted.getMultiplicityOfNumber(e("0"), m));
    EXPECT_EQ(m, 3);

    MExpression value;
    EXPECT_TRUE(MEquation("3x = 12").solve(value, nullptr, 1));
    EXPECT_TRUE(value == e("4"));
    EXPECT_FALSE(MEquation("x^2 = 9").solve(value, nullptr, 1));
}

TEST(EquationSolve, TrigonometricFamiliesAndIntervals)
{
    MEquation const eq("sin(x) = 1/2");
    MSolutionSet families;
    ASSERT_EQ(MEquation(eq).solve(families, nullptr, 1), 1);
    EXPECT_GE(families.count(), 2);
    MExpression first;
    ASSERT_TRUE(families.getNumber(0, first));
    EXPECT_EQ(first.countVars(1, 1), 1);

    MSolutionSet inside;
    MRealInterval turn(0, 1, 360, 0);
    ASSERT_EQ(MEquation(eq).solve(inside, &turn, 1), 1);
    std::vector<double> const got = sortedValues(inside);
    ASSERT_EQ(got.size(), 2u) << inside.print().data();
    EXPECT_NEAR(got[0], 30, 1e-9);
    EXPECT_NEAR(got[1], 150, 1e-9);
}

TEST(InequalitySolve, LinearInequalitiesTurnOnNegativeCoefficients)
{
    struct Case
    {
        char const* text;
        int code;
        double value;
    };
    Case const cases[] = {
        {"2 - x > 4", 40, -2},
        {"3x <= 6", 60, 2},
        {"x/2 + 1 >= 0", 70, -2},
        {"-2x >= 8", 60, -4},
        {"-3x < -9", 50, 3},
        {"5 - x <> 1", 100, 4},
    };
    for (Case const& c : cases) {
        MInequality q(c.text);
        MInequality out;
        ASSERT_EQ(q.solve(out), 1) << c.text;
        EXPECT_EQ(out.getRelationCode(), c.code) << c.text << ": " << out.print().data();
        EXPECT_TRUE(out.m_Left == e("x")) << c.text;
        double v = 0.0;
        ASSERT_TRUE(out.m_Right.asDecimal(v, 0, 0.0));
        EXPECT_NEAR(v, c.value, 1e-12) << c.text;
        // A point on the solution side satisfies the original inequality.
        double const probe = (c.code == 40 || c.code == 60) ? v - 1 : v + 1;
        EXPECT_TRUE(q.isSolution(MExpression(probe), e("x"))) << c.text;
    }
    for (char const* text : {"1/x > 2", "x^2 < 4", "x < y"}) {
        MInequality q(text);
        MInequality out(e("z"), 40, e("1"));
        EXPECT_EQ(q.solve(out), 0) << text;
        EXPECT_TRUE(out.m_Left == e("z"));
    }
    // out may be the inequality itself.
    MInequality self("2 - x > 4");
    ASSERT_EQ(self.solve(self), 1);
    EXPECT_EQ(self.getRelationCode(), 40);
}
