// Closed forms of sums over k = 1..n: both outputs must equal the summed
// terms for a range of n.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "math/expression/MExpression.h"
#include "math/objects/MSummation.h"

namespace {

// Value of an expression at n, its summation nodes written out.
double valueAt(MExpression e, long n)
{
    e.substitute('n', MExpression(n), 0);
    std::function<bool(MExpression&)> expand = [&](MExpression& node) {
        if (node.getType() == MExpression::TypeSummation) {
            MExpression out;
            node.m_pSummation->m_pUpper->simplifyExpression(600, nullptr, 0);
            if (!node.m_pSummation->evaluate(out, 600, 0))
                return false;
            node = out;
            return true;
        }
        for (int i = 0; i < node.numChildren(); ++i)
            if (!expand(*node.m_Children[i]))
                return false;
        return true;
    };
    EXPECT_TRUE(expand(e)) << e.print().data();
    double v = 0;
    EXPECT_TRUE(e.asDecimal(v, 0, 0)) << e.print().data();
    return v;
}

// The summand as callers hand it over: simplified, powers of k in terms.
MExpression summandOf(char const* text)
{
    MExpression e(text);
    e.simplifyExpression(600, nullptr, 0);
    return e;
}

} // namespace

TEST(ClosedFormSum, BothFormsEqualTheSummedTerms)
{
    struct Case
    {
        char const* summand;
        std::function<double(double k, double n)> term;
    } const cases[] = {
        {"1", [](double, double) { return 1.0; }},
        {"3k^2", [](double k, double) { return 3 * k * k; }},
        {"2k + 5", [](double k, double) { return 2 * k + 5; }},
        {"k^3 - 4k^2 + k - 7", [](double k, double) { return k * k * k - 4 * k * k + k - 7; }},
        {"(4k)/n^2", [](double k, double n) { return 4 * k / (n * n); }},
        {"k^2/n^3", [](double k, double n) { return k * k / (n * n * n); }},
        // A denominator that is not a power of n still divides.
        {"k/2", [](double k, double) { return k / 2; }},
        {"3nk", [](double k, double n) { return 3 * n * k; }},
    };
    for (auto const& c : cases) {
        MExpression sums;
        MExpression closed;
        ASSERT_EQ(summandOf(c.summand).summation1NHelper(sums, closed), 1) << c.summand;
        for (long n = 1; n <= 7; ++n) {
            double expected = 0;
            for (long k = 1; k <= n; ++k)
                expected += c.term(static_cast<double>(k), static_cast<double>(n));
            EXPECT_NEAR(valueAt(closed, n), expected, 1e-9 * (1 + std::abs(expected)))
                << c.summand << " n=" << n << " " << closed.print().data();
            EXPECT_NEAR(valueAt(sums, n), expected, 1e-9 * (1 + std::abs(expected)))
                << c.summand << " n=" << n << " " << sums.print().data();
        }
    }
}

TEST(ClosedFormSum, ShapesWithoutAFormulaLeaveTheOutputsAlone)
{
    for (char const* summand : {"k^4", "2k + k^4", "1/k", "sin(k)", "2^k"}) {
        MExpression sums("a");
        MExpression closed("b");
        EXPECT_EQ(summandOf(summand).summation1NHelper(sums, closed), 0) << summand;
        EXPECT_TRUE(sums == MExpression("a") && closed == MExpression("b")) << summand;
    }
}

TEST(ClosedFormSum, KeepsTheOrderOfTheSummands)
{
    MExpression sums;
    MExpression closed;
    ASSERT_EQ(summandOf("2k + 5").summation1NHelper(sums, closed), 1);
    ASSERT_EQ(sums.getType(), MExpression::TypeSum);
    ASSERT_EQ(sums.numChildren(), 2);
    MSummation first;
    MSummation second;
    // Each addend is its factor times the standard sum.
    ASSERT_EQ(sums.m_Children[0]->numChildren(), 2);
    ASSERT_EQ(sums.m_Children[1]->numChildren(), 2);
    ASSERT_TRUE(sums.m_Children[0]->m_Children[1]->getSummation(first));
    ASSERT_TRUE(sums.m_Children[1]->m_Children[1]->getSummation(second));
    EXPECT_TRUE(*first.m_pFormula == MExpression("k"));
    EXPECT_TRUE(*second.m_pFormula == MExpression(1L));
    EXPECT_NEAR(valueAt(closed, 3), 2 * 6 + 15, 1e-12);
}

TEST(ClosedFormSum, SumOfQuotientsOverPowersOfN)
{
    // k^2/n^3 + 1/n, each addend kept as its own quotient.
    MExpression const summand(MExpression::TypeSum, new MExpression(summandOf("k^2/n^3")),
                              new MExpression(summandOf("1/n")));
    MExpression sums;
    MExpression closed;
    ASSERT_EQ(MExpression(summand).summation1NHelper(sums, closed), 1);
    for (long n = 1; n <= 6; ++n) {
        double expected = 0;
        for (long k = 1; k <= n; ++k)
            expected += double(k * k) / double(n * n * n) + 1.0 / double(n);
        EXPECT_NEAR(valueAt(closed, n), expected, 1e-12) << n;
        EXPECT_NEAR(valueAt(sums, n), expected, 1e-12) << n;
    }
}
