// Numeric analysis of functions: zeros, Newton's method, extrema, horizontal
// asymptotes and discontinuities, checked against functions with known
// answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MMathSet.h"
#include "math/objects/MOrderedPair.h"
#include "math/objects/MSolutionSet.h"

namespace {

std::vector<double> values(MSolutionSet const& set)
{
    std::vector<double> out;
    MExpression v;
    for (int i = 0; i < set.count(); ++i) {
        double d = std::nan("");
        EXPECT_TRUE(set.getNumber(i, v));
        EXPECT_TRUE(v.asDecimal(d, 0, 0)) << v.print().data();
        out.push_back(d);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::pair<double, double>> points(MMathSet const& set)
{
    std::vector<std::pair<double, double>> out;
    for (int i = 0; i < set.count(); ++i) {
        MMathObject* object = set.getObject(i);
        EXPECT_EQ(object->getKind(), MMathObject::OrderedPair);
        auto const* pair = static_cast<MOrderedPair const*>(
            static_cast<MMathObject const*>(object)->getObject());
        double x = std::nan("");
        double y = std::nan("");
        EXPECT_TRUE(pair->m_x.asDecimal(x, 0, 0));
        EXPECT_TRUE(pair->m_y.asDecimal(y, 0, 0));
        out.emplace_back(x, y);
    }
    std::sort(out.begin(), out.end());
    return out;
}

void expectNear(std::vector<double> const& got, std::vector<double> const& want, double tol,
                char const* what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], want[i], tol) << what << " #" << i;
}

void expectPoints(MMathSet const& set, std::vector<std::pair<double, double>> const& want,
                  char const* what)
{
    auto got = points(set);
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].first, want[i].first, 1e-9) << what;
        EXPECT_NEAR(got[i].second, want[i].second, 1e-9) << what;
    }
}

} // namespace

TEST(ApproximateZeros, RoundedRootsOfPolynomialsEachOnce)
{
    struct Case {
        char const* f;
        std::vector<double> zeros;
    };
    Case const cases[] = {
        {"x^2 - 4", {-2, 2}},
        {"x^3 - x", {-1, 0, 1}},
        {"2x^2 + 5x - 3", {-3, 0.5}},
        {"x^2 + 1", {}},
    };
    for (Case const& c : cases) {
        MExpression f(c.f);
        MSolutionSet zeros;
        ASSERT_EQ(f.getApproximateZeros(zeros, -8, 8, 0.1, 0.05, 1), 1) << c.f;
        expectNear(values(zeros), c.zeros, 1e-12, c.f);
    }
}

TEST(ApproximateZeros, UnroundedRootsAreRootsOfTheFunction)
{
    MExpression f("x^3 - 2x - 5");
    MSolutionSet zeros;
    ASSERT_EQ(f.getApproximateZeros(zeros, -8, 8, 0, 0.05, 1), 1);
    ASSERT_GE(zeros.count(), 1);
    for (double r : values(zeros)) {
        EXPECT_NEAR(r, 2.0945514815423265, 1e-7);
        EXPECT_NEAR(r * r * r - 2 * r - 5, 0, 1e-6);
    }
}

TEST(ApproximateZeros, OnlySamplesNearZeroStartASearch)
{
    // Roots at +-0.1 fall between samples at which |f| >= 24.
    MExpression f("100x^2 - 1");
    MSolutionSet zeros;
    zeros.addSolution(MExpression(7L), 1);
    ASSERT_EQ(f.getApproximateZeros(zeros, -8.5, 8.5, 0.1, 1, 0.5), 1);
    EXPECT_EQ(zeros.count(), 0);

    // An empty range resets the set and finds nothing.
    zeros.addSolution(MExpression(7L), 1);
    ASSERT_EQ(f.getApproximateZeros(zeros, 1, -1, 0.1, 0.05, 1), 1);
    EXPECT_EQ(zeros.count(), 0);
}

TEST(ApproximateZeros, ScansThatCannotEndAreRefusedAndLeaveTheSet)
{
    double const nan = std::numeric_limits<double>::quiet_NaN();
    double const inf = std::numeric_limits<double>::infinity();
    struct Case {
        double from, to, step;
    };
    Case const cases[] = {
        {-8, 8, 0},     {-8, 8, -0.05}, {-8, 8, nan},  {-8, 8, 1e-300},
        {-8, inf, 0.1}, {nan, 8, 0.1},  {1e20, 2e20, 1},
    };
    MExpression f("x^2 - 4");
    for (Case const& c : cases) {
        MSolutionSet zeros;
        zeros.addSolution(MExpression(7L), 1);
        EXPECT_EQ(f.getApproximateZeros(zeros, c.from, c.to, 0.1, c.step, 1), 0)
            << c.from << " " << c.to << " " << c.step;
        expectNear(values(zeros), {7}, 0, "untouched");
    }
}

TEST(ApproximateZeros, NoDerivativeGivesZeroAndLeavesTheSet)
{
    MExpression f("5");
    MSolutionSet zeros;
    zeros.addSolution(MExpression(7L), 1);
    EXPECT_EQ(f.getApproximateZeros(zeros, -8, 8, 0.1, 0.05, 1), 0);
    EXPECT_EQ(zeros.count(), 1);
}

TEST(NewtonRaphson, ConvergesToTheRootWithTheLetterForm)
{
    MExpression f("x^2 - 2");
    double x = 1;
    ASSERT_EQ(f.useNewtonRaphsonMethod(x, 'x', 1e-10), 1);
    EXPECT_NEAR(x, std::sqrt(2.0), 1e-12);
}

TEST(NewtonRaphson, StepModesOfTheDerivativeForm)
{
    MExpression f("x^2 - 2");
    MExpression fp("2x");

    // Exactly two steps from 1: 1.5, then 1.5 - 0.25/3.
    double x = 1;
    EXPECT_EQ(f.useNewtonRaphsonMethod(fp, x, 1e-10, 2), 1);
    EXPECT_NEAR(x, 17.0 / 12.0, 1e-15);

    // Negative steps never report convergence but keep the last iterate.
    x = 1;
    EXPECT_EQ(f.useNewtonRaphsonMethod(fp, x, 1e-10, -1), 0);
    EXPECT_NEAR(x, std::sqrt(2.0), 1e-12);

    x = 1;
    EXPECT_EQ(f.useNewtonRaphsonMethod(fp, x, 1e-10, 0), 1);
    EXPECT_NEAR(x, std::sqrt(2.0), 1e-12);
}

TEST(NewtonRaphson, FlatDerivativeAndRunawayIteratesFail)
{
    MExpression f("x^2 + 1");
    double x = 0; // f'(0) = 0
    EXPECT_EQ(f.useNewtonRaphsonMethod(x, 'x', 1e-8), 0);
    x = 0.01; // the first step jumps to about -50
    EXPECT_EQ(f.useNewtonRaphsonMethod(x, 'x', 1e-8), 0);
    // No real root: wanders without converging, and still ends.
    x = 0.7;
    EXPECT_EQ(f.useNewtonRaphsonMethod(x, 'x', 1e-8), 0);
}

TEST(ApproximateExtrema, ClassifiedBySecondDerivative)
{
    struct Case {
        char const* f;
        std::vector<std::pair<double, double>> minima, maxima, flat;
    };
    Case const cases[] = {
        {"x^3 - 3x", {{1, -2}}, {{-1, 2}}, {}},
        {"-x^2 + 4x - 1", {}, {{2, 3}}, {}},
        {"x^2 - 6x + 5", {{3, -4}}, {}, {}},
        {"x^3", {}, {}, {{0, 0}}},
        {"2x + 1", {}, {}, {}},
    };
    for (Case const& c : cases) {
        MExpression f(c.f);
        MMathSet minima;
        MMathSet maxima;
        MMathSet flat;
        // Sets are emptied first.
        MMathObject stale(MOrderedPair(MExpression(9L), MExpression(9L)));
        minima.addObject(stale);
        maxima.addObject(stale);
        flat.addObject(stale);
        ASSERT_EQ(f.getApproximateExtremeValues(minima, maxima, flat, -8, 8, 0.1, 0.05, 1), 1)
            << c.f;
        expectPoints(minima, c.minima, c.f);
        expectPoints(maxima, c.maxima, c.f);
        expectPoints(flat, c.flat, c.f);
    }
}

TEST(ApproximateExtrema, OverloadWithoutFlatAndRefusedScan)
{
    MExpression f("x^3 - 3x");
    MMathSet minima;
    MMathSet maxima;
    ASSERT_EQ(f.getApproximateExtremeValues(minima, maxima, -8, 8, 0.1, 0.05, 1), 1);
    expectPoints(minima, {{1, -2}}, "minima");
    expectPoints(maxima, {{-1, 2}}, "maxima");

    EXPECT_EQ(f.getApproximateExtremeValues(minima, maxima, -8, 8, 0.1, 0, 1), 0);
    EXPECT_EQ(f.getApproximateExtremeValues(minima, maxima, -8, 8, 0.1, -1, 1), 0);
    // A refused scan leaves the sets as they were.
    EXPECT_EQ(minima.count(), 1);
    EXPECT_EQ(maxima.count(), 1);
}

TEST(HorizontalAsymptote, RationalFunctions)
{
    struct Case {
        char const* f;
        int result;
        char const* value;
    };
    Case const cases[] = {
        {"(2x^2 + 1)/(x^2 - 4)", 1, "2"},
        {"(3x)/(6x + 1)", 1, "1/2"},
        {"(x + 1)/(x^2 + 1)", 1, "0"},
        {"x^3/(x + 1)", -1, nullptr},
        {"7", -1, nullptr},
        {"x^2 + 1", -1, nullptr},
        {"root(2, x)", 0, nullptr},
    };
    for (Case const& c : cases) {
        MExpression f(c.f);
        MExpression value(99L);
        EXPECT_EQ(f.getHorizontalAsymptote(value), c.result) << c.f;
        if (c.value) {
            EXPECT_TRUE(value == MExpression(c.value)) << c.f << " gave " << value.print().data();
        }
    }
}

TEST(Discontinuities, AsymptotesAndHoles)
{
    struct Case {
        char const* f;
        std::vector<double> asymptotes, holes;
    };
    Case const cases[] = {
        {"(x - 1)/((x - 1)(x + 2))", {-2}, {1}},
        {"1/(x^2 + 1)", {}, {}},
        {"(x^2 - 1)/(x - 1)", {}, {1}},
        {"(x + 3)/(x^2 - 9)", {3}, {-3}},
        {"x/(x^2 - 4)", {-2, 2}, {}},
        {"(x^2 + 1)/x", {0}, {}},
    };
    for (Case const& c : cases) {
        MExpression f(c.f);
        MSolutionSet holes;
        MSolutionSet asymptotes;
        ASSERT_EQ(f.getDiscontinuities(holes, asymptotes, nullptr), 1) << c.f;
        expectNear(values(asymptotes), c.asymptotes, 1e-12, c.f);
        expectNear(values(holes), c.holes, 1e-12, c.f);
    }
}

TEST(Discontinuities, IntervalNoneTextAndConstants)
{
    // The interval turns the periodic zeros of sin x (degrees) into values.
    MExpression f("1/sin(x)");
    MRealInterval interval(0, 1, 360, 0);
    MSolutionSet holes;
    MSolutionSet asymptotes;
    ASSERT_EQ(f.getDiscontinuities(holes, asymptotes, &interval), 1);
    expectNear(values(asymptotes), {0, 180}, 1e-9, "asymptotes");
    EXPECT_EQ(holes.count(), 0);
    EXPECT_STREQ(asymptotes.noSolutionText().data(), "None");
    EXPECT_STREQ(holes.noSolutionText().data(), "None");

    // A function without variable leaves both sets as they are.
    MExpression constant("3/4");
    MSolutionSet h2;
    MSolutionSet v2;
    h2.addSolution(MExpression(5L), 1);
    ASSERT_EQ(constant.getDiscontinuities(h2, v2, nullptr), 1);
    EXPECT_EQ(h2.count(), 1);
    EXPECT_EQ(v2.count(), 0);
}

TEST(SeparateQuotient, QuotientAndOtherNodes)
{
    MExpression n;
    MExpression d;
    MExpression("(x + 1)/(x - 2)").separateQuotient(n, d);
    EXPECT_TRUE(n == MExpression("x + 1"));
    EXPECT_TRUE(d == MExpression("x - 2"));
    MExpression("x^2").separateQuotient(n, d);
    EXPECT_TRUE(n == MExpression("x^2"));
    EXPECT_TRUE(d == MExpression(1L));
}

TEST(Discontinuities, UnsolvedDenominatorIsNotReportedAsComplete)
{
    // x^5 - 3x + 1 has three real zeros that no exact solver finds.
    MExpression f("1/(x^5 - 3x + 1)");
    MSolutionSet holes;
    MSolutionSet asymptotes;
    EXPECT_EQ(f.getDiscontinuities(holes, asymptotes, nullptr), 0);
    EXPECT_EQ(asymptotes.count(), 0);
}
