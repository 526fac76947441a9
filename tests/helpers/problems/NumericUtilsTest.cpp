#include "helpers/problems/NumericUtils.h"

#include "foundation/CString.h"
#include "math/expression/MExpression.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>

TEST(NumericCompare, AreEqualUsesAScaledTolerance)
{
    EXPECT_TRUE(areEqual(0.1 + 0.2, 0.3, 4));
    EXPECT_TRUE(areEqual(1e-14, 0, 4));
    EXPECT_FALSE(areEqual(1e-12, 0, 4));
    EXPECT_TRUE(areEqual(1e6, 1e6 + 1e-9, 4));
    EXPECT_FALSE(areEqual(1.0, 1.0 + 1e-12, 4));
    EXPECT_TRUE(areEqual(1e20, 1e20 + 1e5, 4));
    EXPECT_FALSE(areEqual(NAN, NAN, 4));
    EXPECT_FALSE(areEqual(INFINITY, -INFINITY, 4));

    EXPECT_TRUE(areWithinThreshold(1.0, 1.4, 0.5));
    EXPECT_FALSE(areWithinThreshold(1.0, 1.5, 0.5));
    EXPECT_FALSE(areWithinThreshold(1.5, 1.0, 0.5));
}

TEST(NumericCompare, IntegerTests)
{
    EXPECT_TRUE(isInteger(2.9999999999999, 400));
    EXPECT_FALSE(isInteger(2.5, 400));
    EXPECT_TRUE(isInteger(-7, 400));
    EXPECT_FALSE(isInteger(3e9, 400)); // outside 32 bits
    EXPECT_FALSE(isInteger(NAN, 400));
    EXPECT_TRUE(isLong(3e9, 400));
    EXPECT_TRUE(isLong(-123456789012.0, 400));
    EXPECT_FALSE(isLong(2.5, 400));
    EXPECT_FALSE(isLong(1e19, 400));
}

TEST(NumericCompare, SignsAndParities)
{
    EXPECT_EQ(sign(1e-14), 0);
    EXPECT_EQ(sign(-0.5), -1);
    EXPECT_EQ(sign(2.0), 1);
    EXPECT_EQ(sign(-3L), -1);
    EXPECT_EQ(sign(0L), 0);
    EXPECT_EQ(sign(5), 1);

    EXPECT_TRUE(haveSameSign(-1.0, -2.0));
    EXPECT_TRUE(haveSameSign(1e-15, -1e-15));
    EXPECT_FALSE(haveSameSign(0.0, 2.0));
    EXPECT_FALSE(haveSameSign(-1.0, 2.0));
    EXPECT_TRUE(haveSameSign(0L, 0L));
    EXPECT_FALSE(haveSameSign(0L, 3L));
    EXPECT_TRUE(haveSameSign(-4L, -1L));

    EXPECT_TRUE(paritiesMatch(-3, 5));
    EXPECT_FALSE(paritiesMatch(2, -7));
    EXPECT_TRUE(paritiesMatch(0L, -10L));
}

TEST(NumericCompare, PerfectSquaresAndPowers)
{
    EXPECT_TRUE(isPerfectSquare(0));
    EXPECT_TRUE(isPerfectSquare(49));
    EXPECT_FALSE(isPerfectSquare(50));
    EXPECT_FALSE(isPerfectSquare(-4));
    // Squares whose 32-bit square would overflow.
    EXPECT_TRUE(isPerfectSquare(46341L * 46341L));
    EXPECT_TRUE(isPerfectSquare(3037000499L * 3037000499L));
    EXPECT_FALSE(isPerfectSquare(3037000499L * 3037000499L - 1));

    EXPECT_TRUE(isPerfectPower(0, 3));
    EXPECT_TRUE(isPerfectPower(1, 5));
    EXPECT_TRUE(isPerfectPower(8, 3));
    // pow(x, 1.0 / 3) falls just below the root for these.
    EXPECT_TRUE(isPerfectPower(64, 3));
    EXPECT_TRUE(isPerfectPower(125, 3));
    EXPECT_TRUE(isPerfectPower(1000, 3));
    EXPECT_TRUE(isPerfectPower(4096, 6));
    EXPECT_TRUE(isPerfectPower(1024, 5));
    EXPECT_FALSE(isPerfectPower(1024, 3));
    EXPECT_FALSE(isPerfectPower(63, 3));
    EXPECT_FALSE(isPerfectPower(-8, 3));
    EXPECT_FALSE(isPerfectPower(16, 1));
    // Exact in 64 bits: neighbours of large powers are not powers, although
    // the doubles cannot tell them apart.
    EXPECT_TRUE(isPerfectPower(1L << 60, 3));
    EXPECT_FALSE(isPerfectPower((1L << 60) + 1, 3));
    EXPECT_TRUE(isPerfectPower(1000000L * 1000000 * 1000000, 3));
    EXPECT_FALSE(isPerfectPower(1000000L * 1000000 * 1000000 - 1, 3));
    EXPECT_TRUE(isPerfectPower(1L << 62, 62));
    EXPECT_FALSE(isPerfectPower(LONG_MAX, 2));
    EXPECT_FALSE(isPerfectPower(LONG_MAX, 1000));
}

TEST(NumericRounding, HalvesAwayFromZero)
{
    // x, roundToInt, roundDown, roundUp
    struct Case
    {
        double x;
        int nearest, down, up;
    };
    Case const cases[] = {
        { 2.5, 3, 2, 3 },
        { -2.5, -3, -3, -2 },
        { 1.5, 2, 1, 2 },
        { 0.49, 0, 0, 1 },
        { -0.49, 0, -1, 0 },
        { 2147483647.4, INT_MAX, INT_MAX, INT_MIN },
        { -2147483648.4, INT_MIN, INT_MIN, INT_MIN },
        // Outside the 32-bit range and NaN: the most negative int, never
        // undefined behaviour.
        { 2147483647.5, INT_MIN, INT_MAX, INT_MIN },
        { 1e10, INT_MIN, INT_MIN, INT_MIN },
        { -1e10, INT_MIN, INT_MIN, INT_MIN },
        { NAN, INT_MIN, INT_MIN, INT_MIN },
        { INFINITY, INT_MIN, INT_MIN, INT_MIN },
    };
    for (Case const& c : cases) {
        EXPECT_EQ(roundToInt(c.x), c.nearest) << c.x;
        EXPECT_EQ(roundDown(c.x), c.down) << c.x;
        EXPECT_EQ(roundUp(c.x), c.up) << c.x;
    }

    EXPECT_EQ(roundToLong(5e9 + 0.5), 5000000001L);
    EXPECT_EQ(roundToLong(-5e9 - 0.5), -5000000001L);
    EXPECT_EQ(roundToLong(1e19), LONG_MIN);
    EXPECT_EQ(roundToLong(NAN), LONG_MIN);
    EXPECT_EQ(longRoundDown(-5e9 - 0.5), -5000000001L);
    EXPECT_EQ(longRoundUp(5e9 + 0.5), 5000000001L);
    EXPECT_EQ(longRoundUp(-1e30), LONG_MIN);
}

TEST(NumericRounding, RoundToAFractionOverloadsTheCLibrary)
{
    EXPECT_DOUBLE_EQ(round(2.345, 100), 2.35);
    EXPECT_DOUBLE_EQ(round(-2.345, 100), -2.35);
    EXPECT_DOUBLE_EQ(round(2.4999995, 1), 3.0);
    EXPECT_DOUBLE_EQ(round(2.44, 10), 2.4);
    EXPECT_DOUBLE_EQ(round(-0.05, 10), -0.1);
    EXPECT_DOUBLE_EQ(round(3.14159, 10000), 3.1416);
    // The one-argument form is still the C library's.
    EXPECT_DOUBLE_EQ(round(2.5), 3.0);
    EXPECT_DOUBLE_EQ(round(-2.4), -2.0);
}

TEST(NumericRounding, Multiples)
{
    EXPECT_DOUBLE_EQ(roundToNearestMultiple(7.4, 2.5), 7.5);
    EXPECT_DOUBLE_EQ(roundToNearestMultiple(-3.75, 2.5), -5.0);
    EXPECT_EQ(roundToNearestMultipleInt(7, 5), 5);
    EXPECT_EQ(roundToNearestMultipleInt(8, 5), 10);
    EXPECT_EQ(roundToNearestMultipleInt(-8, 5), -10);
    EXPECT_EQ(roundToNearestMultipleLong(12345678901L, 1000), 12345679000L);

    EXPECT_EQ(getNextMultipleOf(10, 5), 10);
    EXPECT_EQ(getNextMultipleOf(10.2, 5), 15);
    EXPECT_EQ(getNextMultipleOf(12, 5), 15);
    EXPECT_EQ(getNextMultipleOf(0, 4), 0);
    EXPECT_EQ(getNextMultipleOf(-7.5, 5), 0); // truncation toward 0, then up
    EXPECT_EQ(getNextMultipleOf(7, 0), 7);
    EXPECT_EQ(getNextMultipleOf(INT_MIN, -1), INT_MIN);
}

TEST(NumericRounding, SignificantFigures)
{
    EXPECT_DOUBLE_EQ(roundToSignificantFigures(1234.5678, 3), 1230.0);
    EXPECT_DOUBLE_EQ(roundToSignificantFigures(1235, 3), 1240.0);
    EXPECT_DOUBLE_EQ(roundToSignificantFigures(-1235, 3), -1240.0);
    EXPECT_EQ(roundToSignificantFigures(0.012345, 2), 0.012);
    EXPECT_EQ(roundToSignificantFigures(0.000123456, 3), 0.000123);
    EXPECT_DOUBLE_EQ(roundToSignificantFigures(98765432109.0, 11), 98765432109.0);
    EXPECT_EQ(roundToSignificantFigures(0, 3), 0.0);
    EXPECT_TRUE(std::isnan(roundToSignificantFigures(NAN, 3)));
    EXPECT_EQ(roundToSignificantFigures(INFINITY, 3), INFINITY);
}

TEST(NumericRounding, RoundNicelyWalksTheLadder)
{
    EXPECT_EQ(roundNicely(1234, 100), 1200);
    EXPECT_EQ(roundNicely(7250001, 100), 7500000);
    EXPECT_EQ(roundNicely(260, 100), 250);
    EXPECT_EQ(roundNicely(23, 100), 24);
    EXPECT_EQ(roundNicely(1234, 0), 1234);

    srand(99);
    int const next = rand();
    srand(99);
    EXPECT_EQ(roundNicely(1, 100), 1);
    EXPECT_EQ(roundNicely(-500, 100), -500);
    EXPECT_EQ(rand(), next); // below 2 takes no draw

    // Each level below the entry takes one draw, whole numbers are left alone
    // by the fractional levels.
    for (int i = 0; i < 200; ++i) {
        int const v = roundNicely(1234, 50);
        ASSERT_TRUE(v == 1200 || v == 1250 || v == 1225 || v == 1230 || v == 1235
                    || v == 1234) << v;
    }
}

TEST(NumericRounding, Precision)
{
    EXPECT_EQ(getPrecision(3), 0);
    EXPECT_EQ(getPrecision(2.25), 2);
    EXPECT_EQ(getPrecision(0.1), 1);
    EXPECT_EQ(getPrecision(-0.125), 3);
    EXPECT_EQ(getPrecision(0.123456), 6);
    EXPECT_EQ(getPrecision(0.1234567), -1);
    EXPECT_EQ(getPrecision(3e9 + 0.5), -1); // leaves the 32-bit range
    EXPECT_EQ(getPrecision(214748364.75), -1); // whole only beyond 32 bits
    EXPECT_EQ(getPrecision(NAN), -1);
    // The factor 4000: 0.1 + 0.2 counts as one place, 1e-12 off does not.
    EXPECT_EQ(getPrecision(0.1 + 0.2), 1);
    EXPECT_EQ(getPrecision(0.3 + 1e-12), -1);
}

TEST(NumericDivisors, GcfLcmAndSquareFactors)
{
    EXPECT_EQ(GCF(0, 7), 1);
    EXPECT_EQ(GCF(-12, 18), 6);
    EXPECT_EQ(GCF(17, -5), 1);
    EXPECT_EQ(GCF(LONG_MIN, 6), 2);

    long a = -12, b = 18;
    EXPECT_EQ(cancelGCF(a, b), 6);
    EXPECT_EQ(a, -2);
    EXPECT_EQ(b, 3);
    a = 0;
    b = 5;
    EXPECT_EQ(cancelGCF(a, b), 1);
    EXPECT_EQ(b, 5);

    EXPECT_EQ(LCM(-4, 6), 12);
    EXPECT_EQ(LCM(0, 6), 0);
    EXPECT_EQ(LCM(4, 6, 10), 60);
    EXPECT_EQ(LCM(4, 0, 10), 0);

    EXPECT_EQ(GPSF(72), 36);
    EXPECT_EQ(GPSF(-48), 16);
    EXPECT_EQ(GPSF(3), 1);
    EXPECT_EQ(GPSF(0), 1);
    EXPECT_EQ(GPSF(2L * 9 * 25 * 49), 9 * 25 * 49);
    EXPECT_EQ(GPSF(1000000007L * 4), 4);

    EXPECT_TRUE(oneIsFactorOfOther(3, -12));
    EXPECT_TRUE(oneIsFactorOfOther(-12, 4));
    EXPECT_FALSE(oneIsFactorOfOther(8, 12));
    EXPECT_FALSE(oneIsFactorOfOther(0, 12));

    EXPECT_EQ(getNumFactors(12), 6);
    EXPECT_EQ(getNumFactors(-36), 9);
    EXPECT_EQ(getNumFactors(1), 1);
    EXPECT_EQ(getNumFactors(0), 0);

    EXPECT_EQ(getFactorList(12), "1, 2, 3, 4, 6, 12");
    EXPECT_EQ(getFactorList(-12), "1, 2, 3, 4, 6, 12");
    EXPECT_EQ(getFactorList(13), "1, 13");
    EXPECT_EQ(getFactorList(4), "1, 2, 4");
    EXPECT_EQ(getFactorList(3), "1, 3");
    EXPECT_EQ(getFactorList(1), "1, 1");
    EXPECT_EQ(getFactorList(0), "1, 0");
    EXPECT_EQ(getFactorList(INT_MIN).Right(12), ", 2147483648");
}

TEST(NumericDivisors, NextFactorsVisitEveryPair)
{
    long p = 1, q = 12;
    long const expected[][2] = { { 2, 6 }, { 3, 4 }, { 4, 3 }, { 6, 2 }, { 12, 1 } };
    for (auto const& pair : expected) {
        ASSERT_TRUE(getNextFactors(p, q));
        EXPECT_EQ(p, pair[0]);
        EXPECT_EQ(q, pair[1]);
    }
    EXPECT_FALSE(getNextFactors(p, q));

    p = -3;
    q = -3;
    ASSERT_TRUE(getNextFactors(p, q)); // signs dropped, (3, 3) -> (9, 1)
    EXPECT_EQ(p, 9);
    EXPECT_EQ(q, 1);
    p = 0;
    q = 5;
    EXPECT_FALSE(getNextFactors(p, q));
    p = 4;
    q = 0;
    EXPECT_FALSE(getNextFactors(p, q));
}

TEST(NumericDivisors, Primes)
{
    EXPECT_TRUE(isPrime(1));
    EXPECT_TRUE(isPrime(-1));
    EXPECT_FALSE(isPrime(0));
    EXPECT_TRUE(isPrime(2));
    EXPECT_TRUE(isPrime(29));
    EXPECT_FALSE(isPrime(841));
    EXPECT_TRUE(isPrime(997));
    EXPECT_FALSE(isPrime(961)); // 31^2
    EXPECT_TRUE(isPrime(1000000007L));
    EXPECT_FALSE(isPrime(1000000007L * 3));

    // Against trial division for every number from 2 to 5000.
    for (long n = 2; n <= 5000; ++n) {
        bool prime = true;
        for (long d = 2; d * d <= n; ++d)
            prime = prime && n % d != 0;
        ASSERT_EQ(isPrime(n), prime) << n;
    }

    EXPECT_EQ(getNextPrime(13), 17);
    EXPECT_EQ(getNextPrime(-5), 2);
    EXPECT_EQ(getNextPrime(2), 3);
    EXPECT_EQ(getNextPrime(4), 5);
    EXPECT_EQ(getNextPrime(23), 29);
    EXPECT_EQ(getNextPrime(1020), 1021);
    EXPECT_EQ(getNextPrime(1033), 1039); // 1035 and 1037 have only small factors
    EXPECT_EQ(numPrimesLessThanOrEqualTo(30), 10);
    EXPECT_EQ(numPrimesLessThanOrEqualTo(1), 0);
    EXPECT_EQ(numPrimesLessThanOrEqualTo(1000), 168);
}

TEST(NumericDivisors, RationalZeroCandidates)
{
    EXPECT_EQ(getNumPossibleRationalZeros(2, 6), 12);
    EXPECT_EQ(getNumPossibleRationalZeros(1, -6), 8);
    EXPECT_EQ(getNumPossibleRationalZeros(6, 0), 1);
    EXPECT_EQ(getNumPossibleRationalZeros(0, 6), 0);
    EXPECT_EQ(getNumPossibleRationalZeros(-4, 1), 6); // 1, 1/2, 1/4

    // Polynomials: leading coefficient and the lowest non-zero coefficient.
    EXPECT_EQ(getNumPossibleRationalZeros(MExpression("2x^2 + 3x - 6")), 12);
    EXPECT_EQ(getNumPossibleRationalZeros(MExpression("x^3 - 4x")), 6);
    EXPECT_EQ(getNumPossibleRationalZeros(MExpression("(x - 1)(3x + 1)")), 4); // 3x^2 - 2x - 1
    EXPECT_EQ(getNumPossibleRationalZeros(MExpression("5x^4")), 1);
}

TEST(NumericDivisors, ModularHelpers)
{
    EXPECT_EQ(powMod(3, 4, 5), 1u);
    EXPECT_EQ(powMod(7, 0, 5), 1u);
    EXPECT_EQ(powMod(6, 0, 5), 1u);
    EXPECT_EQ(powMod(6, 3, 0), 0u);
    EXPECT_EQ(powMod(10, 7, 5), 0u);
    EXPECT_EQ(powMod(2, 10, 1000), 24u);
    EXPECT_EQ(powMod(-1, 1, 10), 5u); // 4294967295 mod 10
    // 64-bit intermediates: 4294967290 = -1 mod 4294967291.
    EXPECT_EQ(powMod(-6, 3, 4294967291u), 4294967290u);
    unsigned long long r = 1, b = 472891731;
    for (unsigned int e = 65537; e; e >>= 1, b = b * b % 4294967291ull) {
        if (e & 1)
            r = r * b % 4294967291ull;
    }
    EXPECT_EQ(powMod(472891731, 65537, 4294967291u), static_cast<unsigned int>(r));

    EXPECT_EQ(rightRotate(1, 1), 0x80000000u);
    EXPECT_EQ(rightRotate(static_cast<int>(0x12345678), 8), 0x78123456u);
    EXPECT_EQ(rightRotate(static_cast<int>(0x12345678), 32), 0x12345678u);
    EXPECT_EQ(leftRotate(static_cast<int>(0x80000001), 1), 0x00000003u);
    EXPECT_EQ(leftRotate(static_cast<int>(0x12345678), 36), 0x23456781u);
    EXPECT_EQ(leftRotate(-1, 0), 0xFFFFFFFFu);

    EXPECT_EQ(modAdd(4, 1, 4), 1);
    EXPECT_EQ(modAdd(1, -1, 4), 4);
    EXPECT_EQ(modAdd(2, -9, 4), 1);
    EXPECT_EQ(modAdd(3, 0, 1), 0);
    EXPECT_EQ(modAdd(INT_MAX, INT_MAX, 7), 1 + (INT_MAX % 7 + INT_MAX % 7 - 1) % 7);
}

TEST(NumericCounting, CombinationsAndPermutations)
{
    EXPECT_EQ(numberCombinations(5, 2), 10);
    EXPECT_EQ(numberCombinations(5, 0), 1);
    EXPECT_EQ(numberCombinations(5, 5), 1);
    EXPECT_EQ(numberCombinations(5, 4), 5);
    EXPECT_EQ(numberCombinations(52, 5), 2598960);
    EXPECT_EQ(numberCombinations(60, 30), 118264581564861424L);
    EXPECT_EQ(numberCombinations(3, 4), 0);
    EXPECT_EQ(numberCombinations(0, 0), 0);
    EXPECT_EQ(numberCombinations(5, -1), 0);
    // A partial product past 64 bits gives 0, including products that a
    // sign test would miss.
    EXPECT_EQ(numberCombinations(100, 50), 0);
    EXPECT_EQ(numberCombinations(LONG_MAX, 2), 0);

    EXPECT_EQ(numberPermutations(5, 2), 20);
    EXPECT_EQ(numberPermutations(5, 0), 1);
    EXPECT_EQ(numberPermutations(5, 1), 5);
    EXPECT_EQ(numberPermutations(5, 5), 120);
    EXPECT_EQ(numberPermutations(20, 20), 2432902008176640000L);
    EXPECT_EQ(numberPermutations(21, 21), 0);
    EXPECT_EQ(numberPermutations(3000000000L, 3), 0); // wraps to a positive value
    EXPECT_EQ(numberPermutations(2, 3), 0);
    EXPECT_EQ(numberPermutations(-2, 1), 0);

    EXPECT_EQ(factorialInt(-1), 0);
    EXPECT_EQ(factorialInt(0), 1);
    EXPECT_EQ(factorialInt(1), 1);
    EXPECT_EQ(factorialInt(5), 120);
    EXPECT_EQ(factorialInt(20), 2432902008176640000L);
    EXPECT_EQ(factorialInt(21), 0);
}

TEST(NumericCounting, DecimalToFraction)
{
    struct Case
    {
        double x;
        long num, den;
    };
    Case const cases[] = {
        { 0.75, 3, 4 }, { -1.0 / 3, -1, 3 }, { 5.0, 5, 1 }, { -5.0, -5, 1 }, { 0.0, 0, 1 },
        { 1e-15, 0, 1 }, { 2.5, 5, 2 }, { 22.0 / 7, 22, 7 }, { -0.125, -1, 8 },
        { 1234.0 / 4567, 1234, 4567 }, { 1e12, 1000000000000L, 1 }, { 3e9 + 0.5, 6000000001L, 2 },
    };
    for (Case const& c : cases) {
        long num = 99, den = 99;
        ASSERT_TRUE(decimalToFraction(c.x, num, den)) << c.x;
        EXPECT_EQ(num, c.num) << c.x;
        EXPECT_EQ(den, c.den) << c.x;
    }

    long num = 99, den = 99;
    EXPECT_FALSE(decimalToFraction(1e19, num, den));
    EXPECT_EQ(num, 99);
    EXPECT_EQ(den, 99);
    EXPECT_FALSE(decimalToFraction(NAN, num, den));
    // Fibonacci denominators grow too slowly to reach the tolerance in 20 steps.
    EXPECT_FALSE(decimalToFraction((1 + std::sqrt(5.0)) / 2, num, den));
    EXPECT_TRUE(decimalToFraction(M_PI, num, den)); // a close convergent is accepted
    EXPECT_NEAR(static_cast<double>(num) / den, M_PI, 1e-13);
}

TEST(NumericCounting, SmallSolvers)
{
    long a = -3, b = 4;
    swapSigns(a, b);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, -4);
    a = 3;
    b = -4;
    swapSigns(a, b);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, -4);

    double x1 = 7, x2 = 7;
    EXPECT_EQ(solveQuadratic(x1, x2, 1, -2, 1), 1);
    EXPECT_DOUBLE_EQ(x1, 1);
    EXPECT_DOUBLE_EQ(x2, 1);
    EXPECT_EQ(solveQuadratic(x1, x2, 1, 0, -4), 2);
    EXPECT_DOUBLE_EQ(x1, 2);
    EXPECT_DOUBLE_EQ(x2, -2);
    EXPECT_EQ(solveQuadratic(x1, x2, 2, 1, -3), 2);
    EXPECT_DOUBLE_EQ(x1, 1);
    EXPECT_DOUBLE_EQ(x2, -1.5);
    x1 = x2 = 7;
    EXPECT_EQ(solveQuadratic(x1, x2, 0, 2, 1), 0);
    EXPECT_EQ(solveQuadratic(x1, x2, 1, 0, 1), 0);
    EXPECT_EQ(x1, 7);
    EXPECT_EQ(x2, 7);
}

TEST(NumericCounting, NonRandIsRepeatableAndBounded)
{
    // Values of the scramble worked out in 64-bit arithmetic (x = 1300 and
    // -2000.25 have cubes beyond 32 bits).
    struct Case
    {
        double x;
        int h;
    };
    for (Case c : { Case{ 0, 0 }, Case{ 1, 319 }, Case{ 7, 2926 }, Case{ -3.5, 1426 },
                    Case{ 1300, 5730 }, Case{ -2000.25, 4130 } })
        EXPECT_DOUBLE_EQ(nonRand(c.x), c.h / 7000.0) << c.x;
    // Beyond 32 bits the remainders come from fmod: repeatable and bounded,
    // and no overflow.
    for (double x : { 2000.5, -1e6, 3e9, 1e15, -1e300 }) {
        double const v = nonRand(x);
        EXPECT_EQ(nonRand(x), v);
        EXPECT_GE(v, 0.0);
        EXPECT_LE(v, 1.0);
    }
    EXPECT_EQ(nonRand(NAN), 0);
    EXPECT_EQ(nonRand(INFINITY), 0);

    for (double x : { 0.0, 1.0, -1.0, 2.5, 17.0, -123.75, 1e4, 1e7, 1e12, -1e12 }) {
        double const v = nonRand(x);
        EXPECT_EQ(nonRand(x), v) << x;
        EXPECT_GE(v, 0.0) << x;
        EXPECT_LE(v, 1.0) << x;
    }
    // Spreads out over neighbouring inputs.
    int distinct = 0;
    double previous = -1;
    for (int i = 1; i <= 50; ++i) {
        double const v = nonRand(i);
        distinct += v != previous;
        previous = v;
    }
    EXPECT_GT(distinct, 40);
}
