// The builders' draws, counted from a seeded generator where the count does
// not depend on the values drawn (or follows from them simply).
#include <gtest/gtest.h>

#include "BuilderTestSupport.h"
#include "helpers/problems/MatricesAndComplex.h"
#include "helpers/problems/PythagoreanTriples.h"
#include "helpers/problems/Quadratics.h"
#include "helpers/problems/Radicals.h"
#include "helpers/problems/RandomNumbers.h"
#include "helpers/problems/RandomPolynomials.h"
#include "helpers/problems/RandomVariables.h"
#include "helpers/problems/ValuesToOrder.h"
#include "math/objects/MMatrix.h"

using namespace buildertest;

TEST(BuilderDrawCount, FixedCounts)
{
    MExpression const x("x"), one(1);
    std::vector<int> const s = sequence();
    struct Case
    {
        char const* what;
        std::function<void()> call;
        int draws;
    };
    int i1 = 0, i2 = 0;
    long l = 0;
    MExpression e, f;
    std::vector<Case> const cases = {
        {"unit monomial without variables", [&] { createMonomial(one, one, i1, e, -5, 5, MRandInteger, 0, 1, 3); }, 0},
        // The chance is drawn before the limit is tested.
        {"unit monomial, degree 0", [&] { createMonomial(x, one, i1, e, -5, 5, MRandInteger, 0, 1, 0); }, 1},
        {"square root, fixed parts", [&] { createRadicalMonomial(i1, i2, 100, 0, 9, 0, 9, 2); }, 1},
        {"cube root, fixed parts, negative allowed",
         [&] { createRadicalMonomialHigherDegree(i1, i2, 3, 1, 100, 0, 9, 0, 8, 3); }, 2},
        {"fourth root, fixed parts, negative allowed",
         [&] { createRadicalMonomialHigherDegree(i1, i2, 4, 1, 100, 0, 9, 0, 16, 3); }, 1},
        {"half, ignoring the minimum", [&] { createProperFraction(2, 0, 0, 0.9); }, 1},
        {"scramble, mode 0", [&] { e = x * x; scrambleQuadraticEquation(e, f, x, one, one, one, 0, 5, 0); }, 0},
        {"scramble, mode 4", [&] { e = x * x; scrambleQuadraticEquation(e, f, x, one, one, one, 4, 5, 0); }, 0},
        {"given value, kind 0", [&] { createExpressionWithGivenValue(7, x, 5, 0, l, 0); }, 0},
        {"complex number, no parts", [&] { getRandomComplexNumber(5, 0, 0, 600); }, 0},
        {"single-term polynomial, prefer x",
         [&] {
             VariablePreference p(MVariablePreference::PreferX);
             createExpression(3, 1, nullptr, 0, 1, 9, MRandInteger, 0);
         },
         1},
        {"single-term polynomial, topic letter",
         [&] {
             VariablePreference p(MVariablePreference::TopicDefault);
             createExpression(3, 1, nullptr, 0, 1, 9, MRandInteger, 0);
         },
         2},
        {"1 x 1 matrix altered", [&] { randomlyAlterMatrix(getRandomMatrix(1, 1, 0, MRandInteger), 0, 1, 0, 1); },
         // The entry (range 0: no draw), then one or two deletion draws.
         s[0] % 100 < 30 ? 1 : 2},
    };
    for (Case const& c : cases)
        EXPECT_EQ(drawsOf(c.call), c.draws) << c.what;
}

TEST(BuilderDrawCount, UnfactorableTrinomialReadsItsDecisionsFirst)
{
    // Leading 1 (one draw), the unused draw, the square decision, then per
    // try b and c.
    for (unsigned int seed = 1; seed <= 20; ++seed) {
        std::vector<int> const s = sequence(seed, 200);
        std::size_t k = 3;
        long a = 1, b = 0, c = 0;
        for (;;) {
            b = s[k++] % 7 - 3;
            do {
                c = s[k++] % 7 - 3;
            } while (c == 0);
            if (b * b - 4 * a * c < 0)
                break;
        }
        long ga = 0, gb = 0, gc = 0;
        int const draws = drawsOf(
            [&] { getUnfactorableTrinomialCoefficients(ga, gb, gc, 3, 100, 0, 0, 0, 0); }, seed);
        EXPECT_EQ(draws, int(k)) << seed;
        EXPECT_EQ(std::make_tuple(ga, gb, gc), std::make_tuple(a, b, c)) << seed;
    }
}

TEST(BuilderLimits, ExtremeArgumentsStayDefined)
{
    // Requests at the edges of int: no overflow, no division by zero, and the
    // stated failure value where nothing can be built.
    MExpression const x("x"), one(1);
    int const big = 2147483647;
    for (int i = 0; i < 20; ++i) {
        double const d = getRandIntDecimal(-big, big, 1, 100, 3);
        EXPECT_TRUE(std::isfinite(d));
        long solution = 0;
        int coefficient = 0, constant = 0;
        createExpressionWithGivenValue(big, x, big, i % 3, solution, coefficient, constant, 0);
        MExpression left = x * x, right;
        scrambleQuadraticEquation(left, right, x, one, one, one, 3, big, 0);
        getRelatedNum(big, 10);
        MExpression l1, l2, h;
        getRandomRightTriangleSides(l1, l2, h, i % 2 ? 0 : -5, 0);
        EXPECT_TRUE(std::isfinite(valueOf(h)));
    }
    int code = 0, coefficientCode = 0;
    // Largest factor 1: from -1 to 1 only -1 is neither 0 nor 1.
    createRadicalMonomial(one, one, one, code, coefficientCode, 0, 1, 1, 0, 0, 0, 0);
    EXPECT_EQ(coefficientCode, -1000);
    long a = 0, b = 0, c = 0;
    EXPECT_FALSE(getUnfactorableTrinomialCoefficients(a, b, c, 0, 0, 50, 0, 0, 1));
}
