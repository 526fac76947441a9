// Proper fractions, whole or decimal numbers, expressions with a given value
// (each evaluated at its reported solution) and identifier constants.
#include <gtest/gtest.h>

#include <set>

#include "BuilderTestSupport.h"
#include "foundation/CString.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/ValuesToOrder.h"

using namespace buildertest;

namespace {

std::pair<long, long> parts(MExpression const& q)
{
    EXPECT_EQ(q.getType(), MExpression::TypeQuotient) << q.print().data();
    long n = 0, d = 0;
    MExpression(*q.getChild(0)).isInteger(n);
    MExpression(*q.getChild(1)).isInteger(d);
    return {n, d};
}

} // namespace

TEST(ValuesToOrder, ProperFractions)
{
    EXPECT_EQ(parts(createProperFraction(1, 1, 0, 0.0)), std::make_pair(1L, 2L));
    EXPECT_EQ(parts(createProperFraction(2, 0, 0, 0.9)), std::make_pair(1L, 2L));
    std::set<std::pair<long, long>> seen;
    for (int i = 0; i < 400; ++i) {
        auto [n, d] = parts(createProperFraction(6, 1, 0, 0.5));
        EXPECT_EQ(GCF(n, d), 1);
        EXPECT_GE(double(n) / d, 0.5);
        EXPECT_LT(n, d);
        seen.insert({n, d});
        EXPECT_LT(parts(createProperFraction(6, 1, 100, 0.0)).first, 0);
    }
    EXPECT_EQ(seen, (std::set<std::pair<long, long>>{{1, 2}, {2, 3}, {3, 4}, {3, 5}, {4, 5}, {5, 6}}));
    bool unreduced = false;
    for (int i = 0; i < 400 && !unreduced; ++i)
        unreduced = parts(createProperFraction(6, 0, 0, 0.0)) == std::make_pair(2L, 4L);
    EXPECT_TRUE(unreduced);
    // No fraction up to sixths reaches 0.9: the constant 0, not a hang.
    EXPECT_TRUE(createProperFraction(6, 1, 0, 0.9).isValueUnsimplified(0));
    EXPECT_TRUE(createProperFraction(2, 1, 0, 0.6).isValueUnsimplified(0));
}

TEST(ValuesToOrder, WholeOrDecimalNumbers)
{
    for (int i = 0; i < 100; ++i) {
        double const w = getRandIntDecimal(1, 5, 0, 0, 2);
        EXPECT_TRUE(w >= 1 && w <= 5 && w == std::round(w));
        double const d = getRandIntDecimal(1, 5, 0, 100, 1);
        EXPECT_TRUE(d >= 1 && d <= 5 && isInteger(d * 10));
        EXPECT_NE(getRandIntDecimal(-2, 2, 1, 0, 0), 0);
    }
    double v = 0;
    EXPECT_EQ(drawsOf([&] { v = getRandIntDecimal(3, 3, 1, 0, 0); }), 1);
    EXPECT_EQ(v, 3);
}

TEST(ValuesToOrder, ExpressionsEqualTheValueAtTheirSolution)
{
    MExpression const x("x");
    for (int kind : {0, 1, 2}) {
        for (int value : {-12, -1, 0, 1, 7, 12, 36}) {
            for (int i = 0; i < 30; ++i) {
                long solution = 3;
                int coefficient = -99, constant = -99;
                MExpression const e = createExpressionWithGivenValue(value, x, 6, kind, solution,
                                                                     coefficient, constant, i % 3 == 0);
                EXPECT_TRUE(near(valueAt(e, 'x', double(solution)), value))
                    << e.print().data() << " at " << solution;
                // With solution and value both 0 the coefficient stays as drawn.
                if (kind == 2 && (value != 0 || solution != 0)) {
                    EXPECT_TRUE(coefficient != 0 && coefficient != 1) << e.print().data();
                    if (i % 3 == 0)
                        EXPECT_EQ(solution, 3);
                }
                if (kind == 1 && coefficient > 10000)
                    EXPECT_EQ(solution, long(coefficient - 10000) * value);
            }
        }
    }
    // Kind 0 and an unknown kind.
    long solution = 0;
    int coefficient = 5, constant = 5;
    EXPECT_TRUE(createExpressionWithGivenValue(7, x, 6, 0, solution, coefficient, constant, 0)
                    .treeEqualExact(x));
    EXPECT_EQ(solution, 7);
    solution = 42;
    createExpressionWithGivenValue(7, x, 6, 9, solution, coefficient, constant, 0);
    EXPECT_EQ(solution, 42);
    // V = 12 at 3: never 4x + 0.
    for (int i = 0; i < 50; ++i) {
        long s = 3;
        createExpressionWithGivenValue(12, x, 6, 2, s, coefficient, constant, 1);
        EXPECT_NE(coefficient, 4);
    }
}

TEST(ValuesToOrder, RationalIdentifierConstants)
{
    int c[6] = {};
    getRationalIDConstants(MExpression("2x^2 - 3x + 1"), MExpression("x - 5"), c[0], c[1], c[2],
                           c[3], c[4], c[5]);
    EXPECT_EQ(std::vector<int>(c, c + 6), (std::vector<int>{2, -3, 1, 1, -5, 0}));
    getRationalIDConstants(MExpression("2.5x"), MExpression(7), c[0], c[1], c[2], c[3], c[4],
                           c[5]);
    EXPECT_EQ(std::vector<int>(c, c + 6), (std::vector<int>{2, 0, 0, 7, 0, 0}));
}
