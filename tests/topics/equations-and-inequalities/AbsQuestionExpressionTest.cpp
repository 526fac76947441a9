// The absolute-value left side, checked by value over seeded batches: the
// result is outer(|inner|) in the question's variable alone, root zeroes the
// inner expression, rising follows the sign of the outer step, the reported
// numbers rebuild the pieces, and outer divisions appear only where allowed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "foundation/CString.h"
#include "helpers/problems/RandomNumbers.h"
#include "helpers/problems/RandomVariables.h"
#include "math/expression/MExpression.h"
#include "topics/equations-and-inequalities/AbsQuestionExpression.h"

namespace {

constexpr int kUntouched = -7;

double at(MExpression const& e, char letter, double x)
{
    int ok = 1;
    double const v = e.evaluateAtDecimal(x, letter, &ok);
    return ok ? v : NAN;
}

bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-7 * (1 + std::fabs(a) + std::fabs(b));
}

struct Built
{
    MExpression result;
    MExpression root;
    MExpression inner;
    MExpression outer;
    int rising = -1;
    int p[6] = {kUntouched, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched};
};

Built build(MExpression const& v, int type, int in, int out, int subtractFrom, int divisionFirst,
            int range = 9)
{
    Built b;
    b.result = createAbsQuestionExpression(b.root, b.inner, b.outer, b.rising, v, range, type, in,
                                           out, b.p, subtractFrom, divisionFirst);
    return b;
}

bool isQuotient(MExpression const& e)
{
    return e.getType() == MExpression::TypeQuotient;
}

} // namespace

TEST(AbsQuestionExpression, NothingInsideOrOutsideIsTheBareAbsoluteValue)
{
    srand(3);
    MExpression const x("x");
    for (int type : {MRandInteger, MRandFractionOrMixed, MRandDecimal}) {
        Built const b = build(x, type, 0, 0, 1, 1);
        EXPECT_EQ(b.result.getType(), MExpression::TypeAbs) << b.result.print().data();
        EXPECT_TRUE(b.result == abs(x)) << b.result.print().data();
        EXPECT_EQ(b.root.getType(), MExpression::TypeTerm);
        EXPECT_TRUE(b.root == MExpression(0));
        EXPECT_EQ(b.rising, 1);
        for (int slot : b.p)
            EXPECT_EQ(slot, kUntouched);
    }
}

// Every combination of operations and flags, with variables that may clash
// with the placeholder letters.
TEST(AbsQuestionExpression, ValueRootRisingAndReports)
{
    char const letters[] = "xoJj";
    int quotientInside = 0;
    int falling = 0;
    int outerDivisions[3] = {};
    for (int type : {MRandInteger, MRandFractionOrMixed, MRandDecimal}) {
        for (int in = 0; in < 3; ++in) {
            for (int out = 0; out < 3; ++out) {
                for (int flags = 0; flags < 4; ++flags) {
                    int const subtractFrom = flags & 1;
                    int const divisionFirst = flags >> 1;
                    srand(unsigned(100 * type + 10 * in + out + 1000 * flags));
                    for (int i = 0; i < 12; ++i) {
                        char const letter = letters[i % 4];
                        MExpression const v = variableFromLetter(letter);
                        Built const b = build(v, type, in, out, subtractFrom, divisionFirst);
                        std::string const text = b.result.print().data();
                        SCOPED_TRACE(testing::Message()
                                     << text << " type " << type << " in " << in << " out " << out
                                     << " flags " << flags);
                        // The variable alone: no placeholder letter is left.
                        ASSERT_EQ(b.result.getVar(), letter);
                        char const p = b.outer.getVar();
                        ASSERT_NE(p, letter);
                        ASSERT_TRUE(p == 'o' || p == 'j' || p == 'O' || p == 'J');
                        double const root = at(b.root, 0, 0);
                        double slope = at(b.outer, p, 1) - at(b.outer, p, 0);
                        for (double x : {-6.5, -1.0, 0.0, 2.0, 11.0}) {
                            double const expected = at(b.outer, p, std::fabs(at(b.inner, letter, x)));
                            EXPECT_TRUE(near(at(b.result, letter, x), expected)) << "at " << x;
                        }
                        EXPECT_TRUE(near(at(b.inner, letter, root), 0));
                        // |inner| grows away from root, so the side rises there
                        // exactly when the outer step does.
                        EXPECT_EQ(b.rising, slope > 0 ? 1 : 0);
                        if (slope < 0)
                            ++falling;
                        EXPECT_EQ(b.p[4], kUntouched);
                        EXPECT_EQ(b.p[5], kUntouched);
                        if (in == 0) {
                            EXPECT_EQ(b.p[0], kUntouched);
                            EXPECT_EQ(b.p[1], kUntouched);
                        }
                        if (out == 0)
                            EXPECT_EQ(b.p[2], kUntouched);
                        if (out != 2)
                            EXPECT_EQ(b.p[3], kUntouched);
                        if (type != MRandInteger)
                            continue;
                        // Integers: the reports rebuild the pieces.
                        double const t = 5;
                        double const in0 = at(b.inner, letter, t);
                        if (in == 1) {
                            double const c = b.p[1] / 1000.0;
                            switch (b.p[0]) {
                            case 0: EXPECT_TRUE(near(in0, t + c)); break;
                            case 1: EXPECT_TRUE(near(in0, t - c) || near(in0, c - t)); break;
                            case 2: EXPECT_TRUE(near(in0, c * t)); break;
                            case 3: EXPECT_TRUE(near(in0, t / std::fabs(c))); break;
                            default: ADD_FAILURE() << "operation " << b.p[0];
                            }
                            if (b.p[0] == 3) {
                                ++quotientInside;
                                EXPECT_FALSE(isQuotient(b.outer)) << "a division inside and outside";
                            }
                        }
                        if (in == 2) {
                            double const c1 = b.p[0] / 1000.0, c2 = b.p[1] / 1000.0;
                            EXPECT_TRUE(near(in0, c1 * t + c2) || near(in0, c1 + c2 * t));
                        }
                        if (out == 2) {
                            double const c1 = b.p[2] / 1000.0, c2 = b.p[3] / 1000.0;
                            double const o = at(b.outer, p, t);
                            EXPECT_TRUE(near(o, c1 * t + c2) || near(o, c1 + c2 * t));
                        }
                        if (out == 1) {
                            EXPECT_GE(b.p[2], 0);
                            EXPECT_LE(b.p[2], 3);
                            if (isQuotient(b.outer)) {
                                EXPECT_EQ(b.p[2], 3);
                                // Only with nothing inside or with division first.
                                EXPECT_TRUE(in == 0 || divisionFirst) << "an outer division";
                                // Nothing inside: allowed even without division first.
                                if (in != 0 || !divisionFirst)
                                    ++outerDivisions[in];
                            }
                            if (!subtractFrom)
                                EXPECT_FALSE(near(at(b.outer, p, 1) - at(b.outer, p, 0), -1))
                                    << "c - |...| without the option";
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(quotientInside, 0);
    EXPECT_GT(falling, 0);
    // Divisions outside do occur where they are allowed.
    EXPECT_GT(outerDivisions[0], 0);
    EXPECT_GT(outerDivisions[2], 0);
}

// -2|x - 1| + 3 opens downward.
TEST(AbsQuestionExpression, NegativeMultiplierFalls)
{
    MExpression const x("x");
    int seen = 0;
    for (unsigned seed = 1; seed < 200000 && seen < 2; ++seed) {
        srand(seed);
        Built const b = build(x, MRandInteger, 2, 2, 0, 0, 3);
        char const p = b.outer.getVar();
        if (!near(at(b.inner, 'x', 0), -1) || !near(at(b.inner, 'x', 1), 0)
            || !near(at(b.outer, p, 0), 3) || !near(at(b.outer, p, 1), 1))
            continue;
        ++seen;
        EXPECT_TRUE(b.root == MExpression(1)) << b.result.print().data();
        EXPECT_EQ(b.rising, 0) << b.result.print().data();
        EXPECT_TRUE(near(at(b.result, 'x', 3), -1)) << b.result.print().data();
    }
    EXPECT_GT(seen, 0) << "no seed drew -2|x - 1| + 3";
}
