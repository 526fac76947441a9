// Exact equation solvers: every listed solution is put back into the
// equation and checked numerically; extraneous candidates must be gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "helpers/problems/NumericUtils.h"
#include "helpers/geometry/TrigEquation.h"
#include "helpers/geometry/TrigHelpers.h"
#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MNumber.h"
#include "math/objects/MSolutionSet.h"

namespace {

MExpression e(char const* text)
{
    MExpression x(text);
    x.simplifyExpression(605, nullptr, 0);
    return x;
}

std::vector<double> values(MSolutionSet const& s)
{
    std::vector<double> out;
    MExpression x;
    for (int i = 0; s.getNumber(i, x); ++i) {
        double v = 0.0;
        EXPECT_TRUE(x.asDecimal(v, 0, 0.0)) << x.print().data();
        out.push_back(v);
    }
    return out;
}

std::vector<double> sorted(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

void expectValues(std::vector<double> const& got, std::vector<double> const& want,
                  char const* what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-9) << what << " #" << i;
}

// Every solution makes both sides of the equation equal.
void expectSatisfies(char const* left, char const* right, MSolutionSet const& s)
{
    MExpression const l = e(left);
    MExpression const r = e(right);
    char letter = (l - r).getVar();
    for (double x : values(s)) {
        double a = 0;
        double b = 0;
        ASSERT_TRUE(l.asDecimal(a, letter, x)) << left << " at " << x;
        ASSERT_TRUE(r.asDecimal(b, letter, x)) << right << " at " << x;
        EXPECT_NEAR(a, b, 1e-9 * std::max(1.0, std::fabs(a))) << left << " = " << right
                                                              << " at " << x;
    }
}

struct SolveCase
{
    char const* left;
    char const* right;
    std::vector<double> want; // sorted
};

} // namespace

// ---------------------------------------------------------------------------
// Polynomial factors

TEST(SolverPolynomial, LinearFactorAndItsSign)
{
    MSolutionSet s;
    MExpression up = e("2x - 6");
    EXPECT_EQ(up.solveDegree1(s), 1);
    expectValues(values(s), {3}, "2x - 6");

    MSolutionSet t;
    MExpression down = e("-2x + 6");
    EXPECT_EQ(down.solveDegree1(t), 2);
    expectValues(values(t), {3}, "-2x + 6");

    MSolutionSet u;
    MExpression quadratic = e("x^2 + 1");
    EXPECT_EQ(quadratic.solveDegree1(u), 0);
    EXPECT_EQ(u.count(), 0);
}

TEST(SolverPolynomial, QuadraticFormula)
{
    MSolutionSet s;
    MExpression d = e("x^2 - 4");
    EXPECT_EQ(d.solveDegree2(s), 1);
    expectValues(values(s), {2, -2}, "x^2 - 4 in order");

    // A double root is one entry of multiplicity 2.
    MSolutionSet m;
    m.useMultiplicities(1);
    MExpression square = e("x^2 - 2x + 1");
    EXPECT_EQ(square.solveDegree2(m), 1);
    ASSERT_EQ(m.count(), 1);
    int multiplicity = 0;
    MExpression x;
    m.getNumber(0, x, multiplicity);
    EXPECT_EQ(multiplicity, 2);

    // Irrational roots satisfy the equation.
    MSolutionSet r;
    MExpression irrational = e("2x^2 - 3x - 1");
    EXPECT_EQ(irrational.solveDegree2(r), 1);
    EXPECT_EQ(r.count(), 2);
    expectSatisfies("2x^2 - 3x - 1", "0", r);

    // A negative discriminant gives imaginary values, which a real solve
    // drops.
    MSolutionSet c;
    MExpression complex = e("x^2 + 1");
    EXPECT_EQ(complex.solveDegree2(c), 1);
    ASSERT_EQ(c.count(), 2);
    MExpression first;
    c.getNumber(0, first);
    EXPECT_TRUE(first.isImaginary());
    MSolutionSet real;
    EXPECT_EQ(MEquation(e("x^2 + 1"), e("0")).solve(real, nullptr, 1), 1);
    EXPECT_TRUE(real.isNoSolution());
}

TEST(SolverPolynomial, TwoTermFactors)
{
    struct Case
    {
        char const* factor;
        int result;
        std::vector<double> want;
    } const cases[] = {
        {"x^3 - 8", 1, {2}},
        {"x^4 - 16", 1, {2, -2}},
        {"2x^3 + 54", 1, {-3}},
        {"x^5 - 32", 1, {2}},
        // Even roots of negatives are no real solutions.
        {"x^4 + 16", 1, {}},
        {"x^6 + 1", 1, {}},
        {"x^3 + x - 1", 0, {}},
    };
    for (Case const& c : cases) {
        MSolutionSet s;
        MExpression f = e(c.factor);
        EXPECT_EQ(f.solveDegreeN(s), c.result) << c.factor;
        expectValues(values(s), c.want, c.factor);
        expectSatisfies(c.factor, "0", s);
    }
    MSolutionSet none;
    EXPECT_EQ(MEquation(e("x^4 + 16"), e("0")).solve(none, nullptr, 1), 1);
    EXPECT_TRUE(none.isNoSolution());
}

TEST(SolverPolynomial, CoefficientOfADegree)
{
    MExpression const p = e("3x^2 + 2x + 1");
    EXPECT_TRUE(p.getSumOfTerms(2, 0, 0) == MExpression(3L));
    EXPECT_TRUE(p.getSumOfTerms(1, 0, 0) == MExpression(2L));
    EXPECT_TRUE(p.getSumOfTerms(0, 0, 0) == MExpression(1L));
    EXPECT_TRUE(p.getSumOfTerms(5, 0, 0) == MExpression(0L));
    EXPECT_TRUE(p.getSumOfTerms(-1, 0, 0) == MExpression(0L));
    // pi counted as a constant stays in the coefficient.
    MExpression const q = e("PI*x + 2");
    EXPECT_TRUE(q.getSumOfTerms(1, 1, 1) == e("PI"));
}

TEST(SolverPolynomial, FactorsAndPredicates)
{
    MExpression p = e("(x - 1)^2 (x + 3)");
    EXPECT_EQ(p.countFactors(), 3);
    MExpression factors[3];
    p.getFactors(factors);
    int ones = 0;
    for (MExpression const& f : factors)
        ones += f == e("x - 1") ? 1 : 0;
    EXPECT_EQ(ones, 2);

    EXPECT_TRUE(e("x^2 - 4").isRoot(MNumber(2.0, 0), const_cast<char*>("x"), 1));
    EXPECT_FALSE(e("x^2 - 4").isRoot(MNumber(2.0, 0), const_cast<char*>("x"), 2));

    long v = 0;
    EXPECT_TRUE(e("-7").isInteger(v));
    EXPECT_EQ(v, -7);
    EXPECT_FALSE(e("7/2").isInteger());
    EXPECT_FALSE(e("7x").isInteger());
    EXPECT_TRUE(e("3 + pi").isNumeric());
    EXPECT_FALSE(e("3x").isNumeric());
    EXPECT_FALSE(e("2i").isNumeric());
}

TEST(SolverPolynomial, ExcludedValues)
{
    struct Case
    {
        char const* text;
        std::vector<double> want; // sorted
    } const cases[] = {
        {"1/(x - 2) + 1/x", {0, 2}},
        {"x^x", {0}},
        {"x^(-2)", {0}},
        {"3/(x^2 - 9)", {-3, 3}},
        {"x^2 + 1", {}},
    };
    for (Case const& c : cases) {
        MExpression x(c.text);
        MSolutionSet s = x.getExcludedValues(nullptr);
        expectValues(sorted(values(s)), c.want, c.text);
    }
}

TEST(SolverPolynomial, ZerosRemoveExcludedValues)
{
    MSolutionSet s;
    EXPECT_EQ(e("(x^2 - 1)/(x - 1)").getZeros(s, nullptr), 1);
    expectValues(values(s), {-1}, "(x^2 - 1)/(x - 1)");
    MSolutionSet t;
    EXPECT_EQ(MExpression("x - x^(-1)").getZeros(t, nullptr), 1);
    expectValues(sorted(values(t)), {-1, 1}, "x - 1/x");
    // 0 would solve x^2 x^(-1) = 0 once simplified, but the left side is
    // undefined there.
    MSolutionSet u;
    EXPECT_EQ(MExpression("x^2 * x^(-1)").getZeros(u, nullptr), 1);
    EXPECT_TRUE(u.isNoSolution());
}

// ---------------------------------------------------------------------------
// Absolute values, radicals and isolation

TEST(SolverRadical, IsolationOfALinearTarget)
{
    MExpression v(11L);
    MExpression sum = e("3x + 5");
    EXPECT_EQ(sum.isolate(e("x"), v), 1);
    double d = 0;
    ASSERT_TRUE(v.asDecimal(d, 0, 0));
    EXPECT_NEAR(d, 2, 1e-12);

    MExpression w(4L);
    MExpression quotient = e("2/x");
    EXPECT_EQ(quotient.isolate(e("x"), w), 1);
    ASSERT_TRUE(w.asDecimal(d, 0, 0));
    EXPECT_NEAR(d, 0.5, 1e-12);

    // Not a plain factor: refused.
    MExpression u(1L);
    MExpression square = e("x^2");
    EXPECT_EQ(square.isolate(e("x"), u), 0);
}

TEST(SolverRadical, EquationsWithExtraneousCandidates)
{
    SolveCase const cases[] = {
        {"abs(x - 3)", "5", {-2, 8}},
        {"abs(x) + 4", "0", {}},
        {"abs(2x + 1)", "x + 5", {-2, 4}},
        {"sqrt(x + 2)", "3", {7}},
        {"sqrt(x)", "-2", {}},
        {"root(3, x)", "2", {8}},
        {"sqrt((x + 1)^3)", "8", {3}},
        {"sqrt(x + 7)", "x + 1", {2}},
        {"sqrt(2x + 3)", "x", {3}},
        {"sqrt(x) + sqrt(x + 5)", "5", {4}},
        // Even powers under the root keep both branches.
        {"root(4, (x + 1)^2)", "2", {-5, 3}},
        {"sqrt((x - 2)^2)", "3", {-1, 5}},
    };
    for (SolveCase const& c : cases) {
        MSolutionSet s;
        MEquation eq(e(c.left), e(c.right));
        EXPECT_EQ(eq.solve(s, nullptr, 1), 1) << c.left << " = " << c.right;
        EXPECT_EQ(s.getMeaning(), MSolutionSet::Listed) << c.left;
        expectValues(sorted(values(s)), c.want, c.left);
        expectSatisfies(c.left, c.right, s);
    }
}

TEST(SolverRadical, UnsolvableIsNotNoSolution)
{
    // |x| = x holds for every x >= 0, which a listed set cannot say: the
    // solve fails rather than answering all reals.
    MSolutionSet s;
    EXPECT_EQ(MEquation(e("abs(x)"), e("x")).solve(s, nullptr, 1), 0);
    // A square root and a cube root square out to ever larger equations:
    // the solve gives up instead of running on or answering "no solution".
    MSolutionSet t;
    EXPECT_EQ(MEquation(e("sqrt(x) + root(3, x)"), e("5")).solve(t, nullptr, 1), 0);
    // Nested roots within the bound are solved.
    MSolutionSet u;
    EXPECT_EQ(MEquation(e("sqrt(1 + sqrt(1 + sqrt(x)))"), e("5")).solve(u, nullptr, 1), 1);
    expectValues(values(u), {330625}, "nested roots");
    expectSatisfies("sqrt(1 + sqrt(1 + sqrt(x)))", "5", u);
}

TEST(SolverRadical, RadicalFactorDirectly)
{
    MSolutionSet s;
    MExpression f = e("sqrt(x + 2) - 3");
    EXPECT_EQ(f.solveRadical(s), 1);
    expectValues(values(s), {7}, "sqrt(x + 2) - 3");
    // The even power under the root, as the factor reaches the solver:
    // both x + 1 = 4 and x + 1 = -4.
    MExpression const square(MExpression::TypePower, new MExpression(e("x + 1")),
                             new MExpression(2L));
    MExpression even = root(MExpression(4L), square) - MExpression(2L);
    MSolutionSet b;
    EXPECT_EQ(even.solveRadical(b), 1);
    expectValues(sorted(values(b)), {-5, 3}, "fourth root of (x + 1)^2 = 2");

    MSolutionSet t;
    MExpression none = e("x + 2");
    EXPECT_EQ(none.solveRadical(t), 0);
    MSolutionSet a;
    EXPECT_EQ(none.solveAbs(a), 0);
}

TEST(SolverRadical, RootReduction)
{
    MExpression outside;
    MExpression inside;
    MExpression const sixth = e("(x + 1)^6");
    sixth.reduceRoot(2, outside, inside, nullptr);
    EXPECT_EQ(outside.getType(), MExpression::TypeAbs);
    EXPECT_TRUE(inside == MExpression(1L));
    MExpression const fifth(MExpression::TypePower, new MExpression(e("x + 1")),
                            new MExpression(5L));
    fifth.reduceRoot(3, outside, inside, nullptr);
    EXPECT_TRUE(outside == e("x + 1"));
    EXPECT_TRUE(inside == e("(x + 1)^2"));
}

// ---------------------------------------------------------------------------
// Exponential and logarithmic equations

TEST(SolverExpLog, Equations)
{
    SolveCase const cases[] = {
        {"2^x", "8", {3}},
        {"3*2^x", "12", {2}},
        {"5^(x - 1)", "125", {4}},
        {"2^x", "-8", {}},
        {"e^x", "5", {std::log(5.0)}},
        // Large sides differ by far more than 1e-11 in absolute terms.
        {"2^x", "1000000000000000", {std::log2(1e15)}},
        {"3^x", "7", {std::log(7.0) / std::log(3.0)}},
        {"log(2, x)", "3", {8}},
        {"log(2, x) + log(2, x - 2)", "3", {4}},
        {"log(3, x + 1) - log(3, x - 1)", "1", {2}},
        {"2 log(3, x)", "4", {9}},
        {"log(10, x^2)", "2", {-10, 10}},
    };
    for (SolveCase const& c : cases) {
        MSolutionSet s;
        MEquation eq(e(c.left), e(c.right));
        EXPECT_EQ(eq.solve(s, nullptr, 1), 1) << c.left << " = " << c.right;
        expectValues(sorted(values(s)), c.want, c.left);
        expectSatisfies(c.left, c.right, s);
    }
}

TEST(SolverExpLog, VariableOnBothSidesIsRefused)
{
    MSolutionSet s;
    MExpression f = e("2^x - x");
    EXPECT_EQ(f.solveExponential(s), 0);
    EXPECT_EQ(MEquation(e("2^x"), e("x")).solve(s, nullptr, 1), 0);
}

TEST(SolverExpLog, CombiningLogarithms)
{
    MExpression sum(MExpression::TypeSum, new MExpression(log(e("2"), e("x"))),
                    new MExpression(log(e("2"), e("x - 2"))));
    EXPECT_EQ(sum.combineLogs(), 1);
    ASSERT_EQ(sum.getType(), MExpression::TypeLog);
    EXPECT_TRUE(*sum.m_Children[1] == e("x(x - 2)"));

    MExpression product(MExpression::TypeProduct, new MExpression(3L),
                        new MExpression(log(e("5"), e("x"))));
    EXPECT_EQ(product.combineLogs(), 1);
    ASSERT_EQ(product.getType(), MExpression::TypeLog);
    EXPECT_TRUE(*product.m_Children[1] == e("x^3"));

    MExpression plain = e("x + 1");
    EXPECT_EQ(plain.combineLogs(), 0);
}

// ---------------------------------------------------------------------------
// Trigonometric equations

namespace {

// The angles of the families of s at parameter values 0 and 1.
std::vector<double> familyAngles(MSolutionSet const& s, char letter)
{
    std::vector<double> out;
    MExpression f;
    for (int i = 0; s.getNumber(i, f); ++i) {
        for (double k : {0.0, 1.0}) {
            double v = 0;
            EXPECT_TRUE(f.asDecimal(v, letter, k)) << f.print().data();
            out.push_back(v);
        }
    }
    return out;
}

} // namespace

TEST(SolverTrig, BasicEquationsInDegrees)
{
    struct Case
    {
        char const* factor;
        std::vector<double> angles; // each family at n = 0 and n = 1
    } const cases[] = {
        {"sin(x) - 1/2", {30, 390, 150, 510}},
        {"sin(x) - 1", {90, 450}},
        {"cos(x) - 1", {0, 360}},
        {"sin(x)", {0, 180}},
        {"cos(x)", {90, 270}},
        {"tan(x) - 1", {45, 225}},
        {"2 sin(x) - 1", {30, 390, 150, 510}},
        {"sin(2x) - 1/2", {15, 195, 75, 255}},
        {"tan(2x - 30) - 1", {37.5, 127.5}},
        {"(sin(x))^3 - 1/8", {30, 390, 150, 510}},
    };
    for (Case const& c : cases) {
        MSolutionSet s;
        MExpression f = e(c.factor);
        EXPECT_EQ(f.solveTrig(s, 1), 1) << c.factor;
        expectValues(familyAngles(s, 'n'), c.angles, c.factor);
    }
}

TEST(SolverTrig, SquaresRangesAndRefusals)
{
    MSolutionSet s;
    MExpression square = e("(sin(x))^2 - 1/4");
    EXPECT_EQ(square.solveTrig(s, 1), 1);
    EXPECT_EQ(s.count(), 4);
    for (double a : familyAngles(s, 'n'))
        EXPECT_NEAR(std::fabs(std::sin(a * M_PI / 180)), 0.5, 1e-12) << a;

    struct Case
    {
        char const* factor;
        int result;
    } const cases[] = {
        {"(sin(x))^2 + 1", 1},
        {"sin(x) - 2", 1},
        {"sin(x^2) - 1/2", 0},
        {"(sin(x))^4 - 1", 0},
        {"sin(x) + cos(x)", 0},
        {"x + 1", 0},
    };
    for (Case const& c : cases) {
        MSolutionSet t;
        MExpression f = e(c.factor);
        EXPECT_EQ(f.solveTrig(t, 1), c.result) << c.factor;
        EXPECT_EQ(t.count(), 0) << c.factor;
    }
}

TEST(SolverTrig, RadiansAndParameterLetter)
{
    MSolutionSet s;
    MExpression f = e("sin(x) - 1/2");
    EXPECT_EQ(f.solveTrig(s, 0), 1);
    expectValues(familyAngles(s, 'n'),
                 {M_PI / 6, M_PI / 6 + 2 * M_PI, 5 * M_PI / 6, 5 * M_PI / 6 + 2 * M_PI},
                 "radians");

    // The variable n makes m the parameter.
    MSolutionSet t;
    MExpression g = e("cos(n) - 1/2");
    EXPECT_EQ(g.solveTrig(t, 1), 1);
    expectValues(familyAngles(t, 'm'), {60, 420, 300, 660}, "letter m");
}

TEST(SolverTrig, IntervalGivesConcreteAngles)
{
    MSolutionSet s;
    MRealInterval interval(0, 1, 360, 0);
    MEquation eq(e("2 sin(x)"), e("1"));
    EXPECT_EQ(eq.solve(s, &interval, 1), 1);
    expectValues(sorted(values(s)), {30, 150}, "2 sin x = 1 on [0, 360)");
}

TEST(SolverTrig, BasicEquationHelper)
{
    struct Case
    {
        int code;
        char const* value;
        std::vector<double> angles;
    } const cases[] = {
        {0, "0", {0, 180}},
        {0, "-1", {270, 630}},
        {1, "1/2", {60, 420, 300, 660}},
        {1, "-1", {180, 540}},
        {2, "-1", {315, 495}},
        {2, "0", {0, 180}},
        {4, "2", {60, 420, 300, 660}},
        {5, "-1", {135, 315}},
    };
    for (Case const& c : cases) {
        MSolutionSet s;
        bool failed = true;
        EXPECT_TRUE(helpSolveTrigEquation(c.code, e(c.value), s, 1, 0, 'n', &failed));
        EXPECT_FALSE(failed);
        expectValues(familyAngles(s, 'n'), c.angles, c.value);
    }

    MSolutionSet rounded;
    EXPECT_TRUE(helpSolveTrigEquation(0, e("0.3"), rounded, 1, 1000, 'n', nullptr));
    expectValues(familyAngles(rounded, 'n'), {17.458, 377.458, 162.542, 522.542}, "0.3");

    MSolutionSet kept;
    kept.addSolution(e("7"), 1);
    bool failed = true;
    EXPECT_FALSE(helpSolveTrigEquation(0, e("2"), kept, 1, 0, 'n', &failed));
    EXPECT_FALSE(failed);
    EXPECT_EQ(kept.count(), 1);
    EXPECT_FALSE(helpSolveTrigEquation(9, e("1/2"), kept, 1, 0, 'n', &failed));
    EXPECT_TRUE(failed);
    EXPECT_FALSE(helpSolveTrigEquation(0, e("x"), kept, 1, 0, 'n', &failed));
    EXPECT_TRUE(failed);
    EXPECT_EQ(kept.count(), 1);

    EXPECT_DOUBLE_EQ(standardizeAngle360(-30), 330);
    EXPECT_DOUBLE_EQ(standardizeAngle360(-720), 0);
    EXPECT_DOUBLE_EQ(standardizeAngle360(725), 5);
}

// ---------------------------------------------------------------------------
// Whole equations: meanings and large solutions

TEST(SolverEquation, MeaningsAndLargeSolutions)
{
    MSolutionSet all;
    EXPECT_EQ(MEquation(e("x"), e("x")).solve(all, nullptr, 1), 1);
    EXPECT_EQ(all.getMeaning(), MSolutionSet::AllReals);

    MSolutionSet none;
    EXPECT_EQ(MEquation(e("x + 1"), e("x + 2")).solve(none, nullptr, 1), 1);
    EXPECT_TRUE(none.isNoSolution());

    MSolutionSet except;
    EXPECT_EQ(MEquation(e("x/x"), e("1")).solve(except, nullptr, 1), 1);
    EXPECT_EQ(except.getMeaning(), MSolutionSet::AllRealsExcept);
    expectValues(values(except), {0}, "x/x = 1");

    // A large root must not be refused by an absolute tolerance.
    MSolutionSet big;
    EXPECT_EQ(MEquation(e("sqrt(x)"), e("123457")).solve(big, nullptr, 1), 1);
    expectValues(values(big), {123457.0 * 123457.0}, "sqrt(x) = 123457");
}
