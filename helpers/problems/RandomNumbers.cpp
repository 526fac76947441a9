#include "helpers/problems/RandomNumbers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "foundation/MLogFile.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomSource.h"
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

// Counts the redraws of one request; past the limit the request fails.
struct Redraws
{
    int count = 0;
    bool more()
    {
        if (++count <= kRedrawLimit)
            return true;
        reportRedrawLimit("getRand");
        return false;
    }
};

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
    Redraws redraws;
    while (redraws.more()) {
        long long const v = drawIn(lo, hi);
        if (!(nonZero && v == 0) && !(excluded && v == excluded))
            return MExpression(long(v));
    }
    return MExpression::invalidExp();
}

MExpression randomDecimal(long low, long high, int excluded, int decimalPlaces)
{
    long long scale = 1;
    if (decimalPlaces > 0) {
        for (int i = 0; i < decimalPlaces && scale <= INT_MAX; ++i)
            scale *= 10;
    } else if (rand() % 100 < 85) {
        scale = 10;
    } else {
        scale = rand() % 100 < 66 ? 100 : 1000;
    }
    long long const lo = static_cast<long long>(int(low)) * scale;
    long long const hi = static_cast<long long>(int(high)) * scale;
    // The scaled range is drawn in 32 bits.
    if (scale > INT_MAX || lo < INT_MIN || lo > INT_MAX || hi < INT_MIN || hi > INT_MAX) {
        globalLog().add(MLogLevel_Warning,
                        "getRand - the decimal range %ld to %ld does not fit at %d places", low,
                        high, decimalPlaces);
        return MExpression::invalidExp();
    }
    long long v = lo;
    if (hi > lo) {
        long long const banned = static_cast<long long>(excluded) * scale;
        Redraws redraws;
        for (;;) {
            if (!redraws.more())
                return MExpression::invalidExp();
            v = drawIn(lo, hi);
            if (v != 0 && !(excluded && v == banned))
                break;
        }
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
    Redraws redraws;
    while (redraws.more()) {
        long long const n = lo >= 0 ? drawIn(1, 2 * d) : drawIn(-2 * d, 2 * d);
        if (lo < 0 && nonZero && n == 0)
            continue;
        if (denominator > 1 && n != 0 && std::gcd(n, d) != 1)
            continue;
        if (excluded != 0 && n % d == 0 && n / d == excluded)
            continue;
        return quotient(n, d);
    }
    return MExpression::invalidExp();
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
    Redraws redraws;
    do {
        if (!redraws.more())
            return MExpression::invalidExp();
        n = d >= 3 ? drawIn(1, d - 1) : 1;
    } while (std::gcd(n, d) != 1);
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
    // Truncated toward zero; a value beyond the 32-bit range gives the most
    // negative code, as every other conversion of a double here.
    if (e.asDecimal(v, 0, 0) && !std::isnan(v))
        code = roundToInt(std::trunc(v * 1000));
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

int convertZTBNumType(int option)
{
    static constexpr int codes[] = { MRandInteger, MRandFractionOrMixed, MRandDecimal };
    return option >= 0 && option < 3 ? codes[option] : MRandDecimal;
}

int convertTolmarNumType(int option)
{
    static constexpr int codes[] = { MRandInteger, MRandSmallFraction, MRandDecimal };
    return option >= 0 && option < 3 ? codes[option] : MRandDecimal;
}

int convertVantelNumType(int option)
{
    static constexpr int codes[] = { MRandInteger, MRandDecimal, MRandFractionOrMixed, MRandMixed };
    return option >= 0 && option < 4 ? codes[option] : MRandSmallFraction;
}

int convertNumTypeFromZTBToVantel(int& option)
{
    if (option == 1)
        option = 4;
    else if (option == 2)
        option = 1;
    return option;
}
