// Random variations with fixed seeds: shuffles and moves across an equation
// keep the value; sign changes, bounded alterations and mixed numbers stay
// within what they promise.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "foundation/CString.h"
#include "helpers/problems/RandomSource.h"
#include "math/expression/MExpression.h"
#include "math/objects/MMatrix.h"
#include "math/simplify/MSimplificationModes.h"

namespace {

MExpression t(char const* termText)
{
    MTerm term(termText);
    term.simplify(604);
    return MExpression(term);
}

std::string str(MExpression const& e)
{
    return e.print().data();
}

void seedAll(unsigned seed)
{
    std::srand(seed);
    seedStdRandom(seed);
}

double valueAt(MExpression const& e, double x)
{
    double v = 0;
    EXPECT_TRUE(e.asDecimal(v, 'x', x)) << str(e);
    return v;
}

double valueOf(MExpression const& e)
{
    double v = 0;
    EXPECT_TRUE(e.asDecimal(v, 0, 0)) << str(e);
    return v;
}

} // namespace

TEST(RandomVariation, ScrambleSumKeepsTheTerms)
{
    MExpression product = t("2x") * t("y");
    EXPECT_EQ(product.scrambleSumTerms(), 0);
    EXPECT_EQ(str(product), str(t("2x") * t("y")));

    MExpression sum = t("x") + t("2xx") + MExpression(3) + t("-5xxx");
    sum.cursorySimplify();
    std::set<std::string> orders;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        seedAll(seed);
        MExpression e = sum;
        ASSERT_EQ(e.scrambleSumTerms(), 1);
        ASSERT_EQ(e.numChildren(), 4);
        for (double x : {-2.0, 0.5, 3.0})
            EXPECT_DOUBLE_EQ(valueAt(e, x), valueAt(sum, x));
        orders.insert(str(e));
    }
    EXPECT_GT(orders.size(), 5u);

    MExpression single(MExpression::TypeSum, new MExpression(t("x")));
    ASSERT_EQ(single.scrambleSumTerms(), 1);
    EXPECT_EQ(str(*single.m_Children[0]), "x");
}

TEST(RandomVariation, ScrambleForEquationKeepsTheEquation)
{
    MExpression const x3 = t("x") + MExpression(3);
    std::set<std::string> outcomes;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        seedAll(seed);
        MExpression left = x3;
        MExpression right(0L);
        ASSERT_EQ(left.scrambleSumForEquation(right), 1);
        // left - right is the same function as x + 3 - 0.
        for (double x : {-4.0, 0.0, 2.5})
            ASSERT_NEAR(valueAt(left, x) - valueAt(right, x), x + 3, 1e-12) << seed;
        MExpression l = left, r = right;
        l.realSimplifyExpression(SIQUOTIENTOFSUMS, nullptr);
        r.realSimplifyExpression(SIQUOTIENTOFSUMS, nullptr);
        outcomes.insert(str(l) + " = " + str(r));
    }
    // x + 3 = 0, x = -3, 3 = -x, 0 = -x - 3, each side in either order.
    std::set<std::string> kinds;
    for (auto const& o : outcomes) {
        bool const xLeft = o.find('x') < o.find('=');
        bool const threeLeft = o.find('3') < o.find('=');
        kinds.insert(std::string(xLeft ? "x" : "") + (threeLeft ? "3" : ""));
    }
    EXPECT_EQ(kinds.size(), 4u);

    // Terms move to a side that already holds something.
    MExpression wide = t("2x") + t("-5y") + MExpression(4) + t("-x");
    wide.cursorySimplify();
    for (unsigned seed = 1; seed <= 50; ++seed) {
        seedAll(seed);
        MExpression left = wide;
        MExpression right(7);
        left.scrambleSumForEquation(right);
        MExpression difference = left - right;
        difference.substitute('y', MExpression(3), 0);
        for (double x : {-1.0, 2.0})
            ASSERT_NEAR(valueAt(difference, x), 2 * x - 15 + 4 - x - 7, 1e-12) << seed;
    }
    MExpression notSum = t("x");
    MExpression other(0L);
    EXPECT_EQ(notSum.scrambleSumForEquation(other), 0);
}

TEST(RandomVariation, ChangeSigns)
{
    MExpression e = t("xx") + MExpression(-3);
    e.randomlyChangeSigns(100);
    for (double x : {-1.0, 2.0})
        EXPECT_DOUBLE_EQ(valueAt(e, x), -(x * x - 3));
    EXPECT_EQ(e.getStatus(), MExpression::StatusUnsimplified);

    MExpression sqrt2 = root(MExpression(2), MExpression(2));
    sqrt2.randomlyChangeSigns(100);
    EXPECT_DOUBLE_EQ(valueOf(sqrt2), std::sqrt(2.0));

    MExpression power = MExpression(2) ^ MExpression(3);
    power.randomlyChangeSigns(100);
    EXPECT_DOUBLE_EQ(valueOf(power), -8.0);
    EXPECT_TRUE(power.m_Children[1]->isValueUnsimplified(3));

    MExpression unchanged = t("xx") + MExpression(-3);
    unchanged.randomlyChangeSigns(0);
    EXPECT_DOUBLE_EQ(valueAt(unchanged, 2.0), 1.0);
}

TEST(RandomVariation, AlterValuesStaysInRange)
{
    struct Case
    {
        double value;
        int keepNonNegative;
        double low;
        double high;
        bool tenths;
    };
    for (Case c : {Case{5, 0, 3, 7, false}, Case{2.5, 0, 0.5, 4.5, true}, Case{-1, 1, 0, 3, false}}) {
        std::set<long> seen;
        for (unsigned seed = 1; seed <= 300; ++seed) {
            seedAll(seed);
            MExpression e(c.value);
            e.randomlyAlterValues(2, 100, c.keepNonNegative, 0);
            double const v = valueOf(e);
            EXPECT_GE(v, c.low - 1e-9) << c.value;
            EXPECT_LE(v, c.high + 1e-9) << c.value;
            double const steps = c.tenths ? v * 10 : v;
            EXPECT_NEAR(steps, std::round(steps), 1e-6) << v;
            seen.insert(std::lround(steps));
        }
        // Every step of the range turns up (5 integers; 41 tenths; 0 to 3).
        EXPECT_EQ(seen.size(), c.tenths ? 41u : (c.keepNonNegative ? 4u : 5u)) << c.value;
    }

    // Exponents, root indexes and (when asked) logarithm bases keep their
    // values; radicands stay non-negative.
    for (unsigned seed = 1; seed <= 50; ++seed) {
        seedAll(seed);
        MExpression e = (t("x") ^ MExpression(2)) + root(MExpression(3), MExpression(-1))
                        + createBinaryFunctionTree(MExpression::TypeLog, MExpression(10), t("x"));
        e.randomlyAlterValues(3, 100, 0, 1);
        MExpression const* power = e.m_Children[0]->m_Children[0];
        MExpression const* rootNode = e.m_Children[0]->m_Children[1];
        MExpression const* logNode = e.m_Children[1];
        ASSERT_EQ(power->getType(), MExpression::TypePower);
        EXPECT_TRUE(power->m_Children[1]->isValueUnsimplified(2));
        EXPECT_TRUE(rootNode->m_Children[0]->isValueUnsimplified(3));
        EXPECT_GE(valueOf(*rootNode->m_Children[1]), 0.0);
        EXPECT_TRUE(logNode->m_Children[0]->isValueUnsimplified(10));
    }

    MExpression never(5);
    never.randomlyAlterValues(2, 0, 0, 0);
    EXPECT_DOUBLE_EQ(valueOf(never), 5.0);
}

TEST(RandomVariation, AlterValuesByPercent)
{
    struct Case
    {
        double value;
        int range;
    };
    for (Case c : {Case{100, 20}, Case{5, 4}, Case{-50, 10}}) {
        double low = c.value, high = c.value;
        for (unsigned seed = 1; seed <= 300; ++seed) {
            seedAll(seed);
            MExpression e(c.value);
            e.randomlyAlterValuesByPercent(20, 4, 100, 0);
            double const v = valueOf(e);
            low = std::min(low, v);
            high = std::max(high, v);
        }
        EXPECT_DOUBLE_EQ(low, c.value - c.range) << c.value;
        EXPECT_DOUBLE_EQ(high, c.value + c.range) << c.value;
    }
    // Without a value the minimum range applies.
    for (unsigned seed = 1; seed <= 100; ++seed) {
        seedAll(seed);
        MExpression e = t("100x");
        e.randomlyAlterValuesByPercent(20, 4, 100, 0);
        double const coefficient = valueAt(e, 1.0);
        EXPECT_GE(coefficient, 96.0);
        EXPECT_LE(coefficient, 104.0);
    }
}

TEST(RandomVariation, FractionsToMixedNumbers)
{
    MExpression const sum = MExpression(7) / MExpression(2) + MExpression(1) / MExpression(3);
    MExpression all = sum;
    all.changeAllFractionsToMixedNumbers(100);
    EXPECT_EQ(str(all), "3 1/2 + (1 / 3)");
    EXPECT_DOUBLE_EQ(valueOf(all), valueOf(sum));
    MExpression none = sum;
    none.changeAllFractionsToMixedNumbers(0);
    EXPECT_EQ(str(none), str(sum));
}

TEST(RandomVariation, SwapAbsoluteValuesKeepSigns)
{
    struct Case
    {
        int a;
        int b;
        double newA;
        double newB;
    };
    for (Case c : {Case{-2, 5, -5, 2}, Case{2, 5, 5, 2}, Case{0, -3, -3, 0}, Case{-4, -1, -1, -4},
                   Case{6, -9, 9, -6}}) {
        MExpression a(c.a), b(c.b);
        ASSERT_EQ(swapAbsoluteValuesKeepSigns(a, b, SIQUOTIENTOFSUMS), 1);
        EXPECT_DOUBLE_EQ(valueOf(a), c.newA) << c.a << ", " << c.b;
        EXPECT_DOUBLE_EQ(valueOf(b), c.newB) << c.a << ", " << c.b;
    }
    MExpression x = t("x"), two(2);
    EXPECT_EQ(swapAbsoluteValuesKeepSigns(x, two, SIQUOTIENTOFSUMS), 0);
    EXPECT_EQ(str(x), "x");
    EXPECT_EQ(str(two), "2");
}

TEST(RandomVariation, MatrixEntries)
{
    MExpression const m(MMatrix(MExpression(1), MExpression(-2), MExpression(3), MExpression(4)));
    MExpression flipped = MExpression(2) * m;
    flipped.randomlyChangeSigns(100);
    MMatrix const* fm = flipped.m_Children[1]->m_pMatrix;
    ASSERT_NE(fm, nullptr);
    double const expected[] = {-1, 2, -3, -4};
    for (int k = 0; k < 4; ++k)
        EXPECT_DOUBLE_EQ(valueOf(*fm->getAt(k / 2 + 1, k % 2 + 1)), expected[k]) << k;
    EXPECT_DOUBLE_EQ(valueOf(*flipped.m_Children[0]), -2.0);

    for (unsigned seed = 1; seed <= 30; ++seed) {
        seedAll(seed);
        MExpression altered = m;
        altered.randomlyAlterValues(1, 100, 1, 0);
        for (int k = 0; k < 4; ++k) {
            double const before = valueOf(*m.m_pMatrix->getAt(k / 2 + 1, k % 2 + 1));
            double const after = valueOf(*altered.m_pMatrix->getAt(k / 2 + 1, k % 2 + 1));
            EXPECT_GE(after, 0.0);
            EXPECT_LE(std::fabs(after - std::fabs(before)), 2.0);
        }
    }
}
