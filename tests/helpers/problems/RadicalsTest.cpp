// Radical monomials: radicands in simplest form exactly when asked, codes
// that follow the radicand and coefficient (wrapping modulo 2^32), and the
// exact perfect-power search.
#include <gtest/gtest.h>

#include <cstdint>

#include "BuilderTestSupport.h"
#include "foundation/CString.h"
#include "helpers/problems/Radicals.h"

using namespace buildertest;

namespace {

// Index and radicand of root(k, R), or of the root inside c * root(k, R).
MExpression const* rootOf(MExpression const& e)
{
    if (e.getType() == MExpression::TypeRoot)
        return &e;
    for (int i = 0; i < e.numChildren(); ++i)
        if (e.getChild(i)->getType() == MExpression::TypeRoot)
            return e.getChild(i);
    return nullptr;
}

long radicandNumber(MExpression const& e)
{
    MExpression const* r = rootOf(e);
    if (!r)
        return 0;
    MExpression radicand = *r->getChild(1);
    // The number of the radicand: its value with every variable 1.
    for (char v : {'x', 'y', 'z'})
        radicand.substitute(v, MExpression(1), 0);
    return std::lround(valueOf(radicand));
}

} // namespace

TEST(Radicals, GreatestPowerFactorIsExact)
{
    struct Case
    {
        long n;
        int k;
        long expected;
    };
    for (Case c : {Case{72, 2, 36}, Case{50, 2, 25}, Case{49, 2, 49}, Case{3, 2, 1},
                   Case{-18, 2, 9}, Case{40, 1, 1}, Case{54, 3, 27}, Case{64, 3, 64},
                   Case{128, 3, 64}, Case{125, 3, 125}, Case{250, 3, 125}, Case{343, 3, 343},
                   Case{1000, 3, 1000}, Case{216 * 7, 3, 216}, Case{81 * 5, 4, 81},
                   Case{1, 3, 1}, Case{1024, 5, 1024}, Case{2048, 5, 1024}}) {
        EXPECT_EQ(greatestPowerFactor(c.n, c.k), c.expected) << c.n << " index " << c.k;
    }
    EXPECT_EQ(getMaxBase(2), 15);
    EXPECT_EQ(getMaxBase(6), 2);
    EXPECT_EQ(getMaxBase(7), 2);
}

TEST(Radicals, NumbersWithoutSquareFactors)
{
    EXPECT_EQ(drawsOf([] { EXPECT_EQ(getRandNoPSF(5, 5), 0); }), 0);
    EXPECT_EQ(drawsOf([] { EXPECT_EQ(getRandNoPSF(1, 2), 2); }), 0);
    for (int i = 0; i < 200; ++i) {
        int const v = getRandNoPSF(2, 10);
        EXPECT_TRUE(v == 2 || v == 3 || v == 5 || v == 6 || v == 7 || v == 10) << v;
    }
}

TEST(Radicals, SquareRootsInSimplestFormExactlyWhenAsked)
{
    MExpression const x("x"), y("y"), z("z");
    for (int b : {3, 5, 9}) {
        for (int percent : {0, 100}) {
            for (int i = 0; i < 60; ++i) {
                int code = 0, coefficientCode = 0;
                MExpression const e = createRadicalMonomial(x, y, z, code, coefficientCode,
                                                            percent, i % 2, b, 2, 0, 0, i % 3 == 0);
                long const a = radicandNumber(e);
                bool const simplest = percent == 100 && b >= 5;
                EXPECT_EQ(greatestPowerFactor(a, 2) == 1, simplest) << e.print().data();
                // The code is 100000 A plus the first two exponents' terms.
                long const rest = long(code) - 100000L * a;
                bool exponentTerms = false;
                for (long p1 = 0; p1 <= 2; ++p1)
                    for (long p2 = 0; p2 <= 2; ++p2)
                        exponentTerms = exponentTerms || rest == 101000 * p1 + 10000 * p2;
                EXPECT_TRUE(exponentTerms) << code << " " << e.print().data();
                if (i % 2)
                    EXPECT_EQ(coefficientCode % 1000, 0);
                else
                    EXPECT_EQ(coefficientCode, 1);
            }
        }
    }
}

TEST(Radicals, FixedPartsAndCodes)
{
    int code = 0, coefficientCode = 0;
    MExpression const e = createRadicalMonomial(code, coefficientCode, 100, 0, 9, 3, 9, 2);
    EXPECT_EQ(radicandNumber(e), 18);
    // The numeric form has no exponent terms.
    EXPECT_EQ(code, 1800000);
    EXPECT_EQ(coefficientCode, 1);

    MExpression const h = createRadicalMonomialHigherDegree(code, coefficientCode, 3, 0, 100, 0,
                                                            9, 0, 8, 3);
    EXPECT_EQ(radicandNumber(h), 24);
    EXPECT_EQ(code, 2400000);
    EXPECT_EQ(coefficientCode, 10003);

    // 100000 * 21475 no longer fits 31 bits: the code wraps.
    createRadicalMonomial(code, coefficientCode, 0, 0, 9, 0, 1, 21475);
    EXPECT_EQ(code, int(std::uint32_t(100000u * 21475u)));
}

TEST(Radicals, HigherIndexSimplestFormAndIndexCode)
{
    MExpression const x("x"), one(1);
    for (int k : {3, 4, 5}) {
        for (int percent : {0, 100}) {
            for (int i = 0; i < 40; ++i) {
                int code = 0, indexCode = 0;
                MExpression const e = createRadicalMonomialHigherDegree(
                    x, one, one, code, indexCode, k, 1, percent, 1, 6, 2, 0, 0, 0);
                long const a = std::labs(radicandNumber(e));
                EXPECT_EQ(greatestPowerFactor(a, k) == 1, percent == 100) << e.print().data();
                // The coefficient is whole, never 0 or 1, and its code is
                // (index code - k) / 10000.
                long const c = (long(indexCode) - k) / 10000;
                EXPECT_EQ((long(indexCode) - k) % 10000, 0);
                EXPECT_TRUE(c % 1000 == 0 && c != 0 && c != 1000 && std::labs(c) <= 6000) << c;
            }
        }
    }
    // A coefficient of -2 at index 4.
    for (unsigned int seed = 1; seed < 400; ++seed) {
        srand(seed);
        int code = 0, indexCode = 0;
        MExpression const e =
            createRadicalMonomialHigherDegree(x, one, one, code, indexCode, 4, 0, 0, 1, 3, 0, 0, 0, 0);
        if (indexCode == 4 + 10000 * -2000)
            return;
    }
    ADD_FAILURE() << "no coefficient -2 drawn";
}
