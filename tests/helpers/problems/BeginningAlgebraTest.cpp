// One-step, distribution and like-term expressions: each result evaluated
// against the numbers it reports in its code array.
#include <gtest/gtest.h>

#include "BuilderTestSupport.h"
#include "foundation/CString.h"
#include "helpers/problems/BeginningAlgebra.h"
#include "helpers/problems/RandomNumbers.h"

using namespace buildertest;

TEST(BeginningAlgebra, OneStepExpressionsMatchTheirCodes)
{
    MExpression const x("x");
    int seen[4] = {};
    for (int i = 0; i < 200; ++i) {
        int codes[2] = {-1, -1};
        MExpression const e = getOneStepExpression(x, 8, MRandInteger, codes, i % 2);
        int const op = codes[0];
        ASSERT_TRUE(op >= 0 && op <= 3);
        ++seen[op];
        double const n = codes[1] / 1000.0;
        EXPECT_NE(n, 0);
        if (op >= 2)
            EXPECT_NE(std::fabs(n), 1) << e.print().data();
        for (double v : {-3.0, 2.0, 5.0}) {
            double const got = valueAt(e, 'x', v);
            switch (op) {
            case 0:
                EXPECT_TRUE(near(got, v + n)) << e.print().data();
                break;
            case 1:
                EXPECT_TRUE(near(got, v - n) || (i % 2 && near(got, n - v))) << e.print().data();
                break;
            case 2:
                EXPECT_TRUE(near(got, n * v)) << e.print().data();
                break;
            default:
                // A negative whole divisor is made positive; the code keeps
                // the number drawn.
                EXPECT_TRUE(near(got, v / std::fabs(n))) << e.print().data();
            }
        }
    }
    for (int k : seen)
        EXPECT_GT(k, 0);
}

TEST(BeginningAlgebra, MultiplyingWithRangeOneGivesUp)
{
    // Only 1 and -1 can be drawn: the builder stops with the constant 0
    // instead of spinning.
    MExpression const x("x");
    int found = 0;
    for (unsigned int seed = 1; seed < 40 && found < 3; ++seed) {
        srand(seed);
        if (rand() % 4 < 2)
            continue;
        srand(seed);
        int codes[2] = {};
        MExpression const e = getOneStepExpression(x, 1, MRandInteger, codes, 0);
        EXPECT_TRUE(e.isValueUnsimplified(0)) << e.print().data();
        ++found;
    }
    EXPECT_EQ(found, 3);
}

TEST(BeginningAlgebra, DistributionPiecesMatchTheirCodes)
{
    MExpression const x("x");
    for (int i = 0; i < 150; ++i) {
        int const variableFactor = i % 2, negative = i % 3 == 0, factorFirst = i % 5 == 0;
        int c1 = 0, c2 = 0, f = 0;
        MExpression const p =
            getDistPiece(x, 7, MRandInteger, variableFactor, negative, factorFirst, c1, c2, f);
        double const a = c1 / 1000.0, b = c2 / 1000.0, n = f / 1000.0;
        if (negative)
            EXPECT_LT(n, 0);
        else
            EXPECT_TRUE(n != 0 && n != 1 || variableFactor);
        bool matches = false;
        // Factor n or n x, binomial a x + b or a + b x.
        for (bool withX : {false, true})
            for (bool variableFirst : {false, true}) {
                if (withX && negative)
                    continue;
                bool all = true;
                for (double v : {-2.0, 1.5, 3.0}) {
                    double const factor = withX ? n * v : n;
                    double const binomial = variableFirst ? a * v + b : a + b * v;
                    all = all && near(valueAt(p, 'x', v), factor * binomial);
                }
                matches = matches || all;
            }
        EXPECT_TRUE(matches) << p.print().data() << " codes " << c1 << " " << c2 << " " << f;
    }
}

TEST(BeginningAlgebra, ProblemKindsFillTheirCodeSlots)
{
    MExpression const x("x");
    struct Case
    {
        int kind, filled;
    };
    for (Case k : {Case{1, 3}, Case{2, 4}, Case{3, 6}}) {
        for (int i = 0; i < 30; ++i) {
            int codes[6] = {7, 7, 7, 7, 7, 7};
            MExpression const e = createDistProblem(x, k.kind, 6, codes, MRandInteger, 1, 0, 0);
            EXPECT_LE(e.getDegree(1, 1), 2) << e.print().data();
            for (int s = 0; s < 6; ++s)
                EXPECT_EQ(codes[s] != 7, s < k.filled) << "kind " << k.kind << " slot " << s;
        }
    }
    for (int i = 0; i < 60; ++i) {
        int codes[4] = {7, 7, 7, 7};
        MExpression const e = createLikeTermProblem(x, 6, MRandInteger, codes, i % 2);
        EXPECT_LE(e.getDegree(1, 1), 1) << e.print().data();
        // Each number drawn is never 0; with the flag never four of them.
        for (int c : codes)
            EXPECT_NE(c, 0);
        if (i % 2)
            EXPECT_EQ(codes[3], 7);
    }
}
