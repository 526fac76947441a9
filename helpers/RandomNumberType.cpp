#include "helpers/RandomNumberType.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "helpers/NumericUtils.h"
#include "math/MExpression.h"
#include "math/MNumber.h"

namespace {

// a + rand() mod (b - a + 1), or a without a draw when b <= a. The width is
// formed in 64 bits so that a wide range cannot overflow.
long long draw(long long a, long long b)
{
    if (b <= a)
        return a;
    return a + rand() % (b - a + 1);
}

bool inRange(long long v, long long lo, long long hi)
{
    return v >= lo && v <= hi;
}

// Whether [lo, hi] (just lo when hi <= lo) holds a value that is neither a
// forbidden zero nor the excluded value; without one, redrawing never ends.
bool holdsAllowedValue(long long lo, long long hi, bool noZero, long long excluded)
{
    long long const top = std::max(lo, hi);
    long long const count = top - lo + 1;
    long long forbidden = 0;
    if (noZero && inRange(0, lo, top))
        ++forbidden;
    if (excluded != 0 && inRange(excluded, lo, top))
        ++forbidden;
    return count > forbidden;
}

MExpression quotient(long long n, long long d)
{
    MExpression q = MExpression(long(n)) / MExpression(long(d));
    q.simplifyExpression(600, nullptr, 0);
    return q;
}

MExpression randomInteger(int low, int high, int nonZero, int excluded)
{
    if (!holdsAllowedValue(low, high, nonZero != 0, excluded))
        return MExpression::invalidExp();
    long long v = 0;
    do {
        do
            v = draw(low, high);
        while (nonZero && v == 0);
    } while (excluded != 0 && v == excluded);
    return MExpression(long(v));
}

MExpression randomDecimal(int low, int high, int excluded, int decimalPlaces)
{
    long long scale = 10;
    if (decimalPlaces > 0) {
        scale = 1;
        for (int i = 0; i < std::min(decimalPlaces, 9); ++i)
            scale *= 10;
    } else if (rand() % 100 >= 85) {
        scale = rand() % 100 < 66 ? 100 : 1000;
    }
    long long const lo = low * scale;
    long long const hi = high * scale;
    long long v = lo;
    if (hi > lo) {
        long long const skip = excluded * scale;
        if (!holdsAllowedValue(lo, hi, true, skip))
            return MExpression::invalidExp();
        do
            v = draw(lo, hi);
        while (v == 0 || (excluded != 0 && v == skip));
    }
    return MExpression(MNumber(double(v) / double(scale), 0));
}

MExpression randomFraction505(int low, int high, int nonZero, int excluded, int denominator)
{
    if (rand() % 100 < 7)
        return randomInteger(low, high, nonZero, excluded);
    long long d = 2;
    if (denominator > 1)
        d = denominator;
    else if (low < 3)
        d = high >= 3 ? draw(2, high) : 2;
    else
        d = draw(low, high);
    long long n = 0;
    for (;;) {
        if (low >= 0) {
            n = draw(1, 2 * d);
        } else {
            do
                n = draw(-2 * d, 2 * d);
            while (nonZero && n == 0);
        }
        if (denominator > 1 && n != 0 && GCF(long(n), long(d)) > 1)
            continue;
        if (excluded != 0 && n % d == 0 && n / d == excluded)
            continue;
        break;
    }
    return quotient(n, d);
}

MExpression randomMixed(int low, int high, int nonZero, int excluded, int denominator)
{
    if (rand() % 100 < 5)
        return randomInteger(low, high, nonZero, excluded);
    long long d = 2;
    if (denominator > 1)
        d = denominator;
    else if (low >= 3)
        d = draw(low, high);
    else if (high >= 3)
        d = draw(2, high);
    long long n = 1;
    if (d >= 3) {
        do
            n = draw(1, d - 1);
        while (GCF(long(n), long(d)) > 1);
    }
    long long w = 0;
    if (rand() % 100 < 95) {
        long long const wl = std::max(low, -3);
        if (high < 6)
            w = wl >= 2 ? wl : draw(wl, 2);
        else
            w = draw(wl, std::min(high / 2, 100));
    } else {
        w = draw(low, std::min(high, 100));
    }
    if (w == 0)
        return quotient(n, d);
    long long const numerator = w > 0 ? w * d + n : w * d - n;
    return MExpression(MNumber(long(numerator), long(d), 1, 0));
}

} // namespace

MExpression getRand(long low, long high, int numberType, int nonZero, int excluded,
                    int denominator, int decimalPlaces)
{
    // The draws work on 32-bit bounds.
    int const lo = static_cast<int>(low);
    int const hi = static_cast<int>(high);
    switch (numberType) {
    case 1: return randomDecimal(lo, hi, excluded, decimalPlaces);
    case 2:
        if (rand() % 100 < 50)
            return randomMixed(lo, hi, nonZero, excluded, denominator);
        return randomFraction505(lo, hi, nonZero, excluded, denominator);
    case 3: return randomInteger(lo, hi, nonZero, excluded);
    case 4: return randomMixed(lo, hi, nonZero, excluded, denominator);
    case 505: return randomFraction505(lo, hi, nonZero, excluded, denominator);
    default: return MExpression::invalidExp();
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
    MExpression const e =
        getRand(low, high, numberType, nonZero, excluded, denominator, decimalPlaces);
    double v = 0.0;
    code = e.asDecimal(v, 0, 0.0) && std::isfinite(v * 1000.0)
               && std::fabs(v * 1000.0) < 2147483648.0
        ? static_cast<int>(v * 1000.0)
        : 0;
    return e;
}

MExpression getRandomEx(long low, long high, int numberType, int& code, int nonZero, int excluded,
                        int denominator, int decimalPlaces)
{
    return getRandEx(low, high, numberType, code, nonZero, excluded, denominator, decimalPlaces);
}

int convertZTBNumType(int option)
{
    switch (option) {
    case 0: return 3;
    case 1: return 2;
    default: return 1;
    }
}

int convertTolmarNumType(int option)
{
    switch (option) {
    case 0: return 3;
    case 1: return 505;
    default: return 1;
    }
}

int convertVantelNumType(int option)
{
    switch (option) {
    case 0: return 3;
    case 1: return 1;
    case 2: return 2;
    case 3: return 4;
    default: return 505;
    }
}

int convertNumTypeFromZTBToVantel(int& option)
{
    if (option == 1)
        option = 4;
    else if (option == 2)
        option = 1;
    return option;
}
