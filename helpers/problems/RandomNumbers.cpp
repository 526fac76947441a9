#include "helpers/problems/RandomNumbers.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <numeric>

#include "foundation/MLogFile.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MNumber.h"

namespace {

// a + rand() mod (b - a + 1); a itself, without a draw, when b <= a. The
// width is formed in 64 bits so that a wide range cannot overflow.
long long drawIn(long long a, long long b)
{
    if (b <= a)
        return a;
    return a + rand() % (b - a + 1);
}

MExpression refused(char const* why, long low, long high)
{
    globalLog().add(MLogLevel_Warning, "getRand - no admissible %s between %ld and %ld", why,
                    low, high);
    return MExpression::invalidExp();
}

MExpression quotient(long long n, long long d)
{
    MExpression q = MExpression(long(n)) / MExpression(long(d));
    q.simplifyExpression(600, nullptr, 0);
    return q;
}

MExpression randomInteger(long low, long high, int nonZero, int excluded)
{
    int const lo = int(low);
    int const hi = int(high);
    auto admissible = [&](long long v) { return !(nonZero && v == 0) && !(excluded && v == excluded); };
    // Only 0 and the excluded value are ever redrawn, so a range of three or
    // more values always holds an admissible one.
    if (hi <= lo) {
        if (!admissible(lo))
            return refused("integer", low, high);
    } else if (static_cast<long long>(hi) - lo == 1 && !admissible(lo) && !admissible(hi)) {
        return refused("integer", low, high);
    }
    long long v;
    do
        v = drawIn(lo, hi);
    while (!admissible(v));
    return MExpression(long(v));
}

MExpression randomDecimal(long low, long high, int excluded, int decimalPlaces)
{
    long long scale = 1;
    if (decimalPlaces > 0) {
        for (int i = 0; i < std::min(decimalPlaces, 9); ++i)
            scale *= 10;
    } else if (rand() % 100 < 85) {
        scale = 10;
    } else {
        scale = rand() % 100 < 66 ? 100 : 1000;
    }
    long long const lo = static_cast<long long>(int(low)) * scale;
    long long const hi = static_cast<long long>(int(high)) * scale;
    // The scaled range is drawn in 32 bits.
    if (lo < INT_MIN || lo > INT_MAX || hi < INT_MIN || hi > INT_MAX)
        return refused("decimal", low, high);
    long long v = lo;
    if (hi > lo) {
        long long const banned = (long long)excluded * scale;
        auto admissible = [&](long long x) { return x != 0 && !(excluded && x == banned); };
        if (static_cast<long long>(hi) - lo == 1 && !admissible(lo) && !admissible(hi))
            return refused("decimal", low, high);
        do
            v = drawIn(lo, hi);
        while (!admissible(v));
    }
    return MExpression(MNumber(double(v) / double(scale), 0));
}

MExpression randomSmallFraction(long low, long high, int nonZero, int excluded, int denominator)
{
    if (rand() % 100 < 7)
        return randomInteger(low, high, nonZero, excluded);
    int const lo = int(low);
    int const hi = int(high);
    long long d;
    if (denominator > 1)
        d = denominator;
    else if (lo < 3)
        d = hi >= 3 ? drawIn(2, hi) : 2;
    else
        d = drawIn(lo, hi);
    for (;;) {
        long long n;
        do {
            if (lo >= 0) {
                n = drawIn(1, 2 * d);
            } else {
                do
                    n = drawIn(-2 * d, 2 * d);
                while (nonZero && n == 0);
            }
            // 1 and -1 are always coprime to d, so this ends.
        } while (denominator > 1 && n != 0 && std::gcd(n, d) != 1);
        if (excluded != 0 && n % d == 0 && n / d == excluded)
            continue;
        return quotient(n, d);
    }
}

MExpression randomMixed(long low, long high, int nonZero, int excluded, int denominator)
{
    if (rand() % 100 < 5)
        return randomInteger(low, high, nonZero, excluded);
    int const lo = int(low);
    int const hi = int(high);
    long long d;
    if (denominator > 1)
        d = denominator;
    else if (lo >= 3)
        d = drawIn(lo, hi);
    else if (hi < 3)
        d = 2;
    else
        d = drawIn(2, hi);
    long long n;
    do
        n = d >= 3 ? drawIn(1, d - 1) : 1;
    while (std::gcd(n, d) != 1);
    long long w;
    if (rand() % 100 < 95) {
        long long const wl = std::max(lo, -3);
        if (hi < 6)
            w = wl >= 2 ? wl : drawIn(wl, 2);
        else
            w = drawIn(wl, std::min(hi / 2, 100));
    } else {
        w = drawIn(lo, std::min(hi, 100));
    }
    if (w == 0)
        return quotient(n, d);
    long long const num = w > 0 ? w * d + n : w * d - n;
    return MExpression(MNumber(long(num), long(d), 1, 0));
}

} // namespace

MExpression getRand(long low, long high, int numberType, int nonZero, int excluded,
                    int denominator, int decimalPlaces)
{
    switch (numberType) {
    case MRandInteger:
        return randomInteger(low, high, nonZero, excluded);
    case MRandDecimal:
        return randomDecimal(low, high, excluded, decimalPlaces);
    case MRandSmallFraction:
        return randomSmallFraction(low, high, nonZero, excluded, denominator);
    case MRandMixed:
        return randomMixed(low, high, nonZero, excluded, denominator);
    case MRandFractionOrMixed:
        if (rand() % 100 < 50)
            return randomMixed(low, high, nonZero, excluded, denominator);
        return randomSmallFraction(low, high, nonZero, excluded, denominator);
    default:
        return MExpression::invalidExp();
    }
}

MExpression getRandom(long low, long high, int numberType, int nonZero, int excluded,
                      int denominator, int decimalPlaces)
{
    return getRand(low, high, numberType, nonZero, excluded, denominator, decimalPlaces);
}

MExpression getRandEx(long low, long high, int numberType, int& code, int nonZero, int excluded,
                      int denominator, int decimalPlaces)
{
    MExpression e = getRand(low, high, numberType, nonZero, excluded, denominator, decimalPlaces);
    double v = 0;
    code = 0;
    if (e.asDecimal(v, 0, 0))
        code = int(std::clamp(v * 1000, double(INT_MIN), double(INT_MAX)));
    return e;
}

MExpression getRandomEx(long low, long high, int numberType, int& code, int nonZero,
                        int excluded, int denominator, int decimalPlaces)
{
    return getRandEx(low, high, numberType, code, nonZero, excluded, denominator, decimalPlaces);
}

int getRandInequalityRelationCode()
{
    static constexpr int kCodes[4] = {40, 60, 50, 70};
    return kCodes[rand() % 4];
}
