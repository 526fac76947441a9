#include "helpers/problems/Radicals.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomNumbers.h"
#include "helpers/problems/RandomSource.h"
#include "helpers/problems/RandomVariables.h"
#include "math/expression/MExpression.h"
#include "math/simplify/MSimplificationModes.h"

namespace {

constexpr int kLargestBase[5] = {15, 10, 5, 3, 2};

// An integer of type 3 from low to high, as the number-type draws make it.
long drawInteger(long low, long high, int nonZero = 0, int excluded = 0)
{
    long v = 0;
    getRand(low, high, MRandInteger, nonZero, excluded, 0, 0).isInteger(v);
    return v;
}

int twoTo(int b)
{
    return 2 + rand() % (b - 1);
}

bool isUnit(MExpression const& e)
{
    return e.isValueUnsimplified(1);
}

// 100000 A + 101 E1 + 10 E2 modulo 2^32.
int radicalCode(long a, MExpression const& u, MExpression const& v, bool exponents, long p1,
                long p2)
{
    std::uint32_t code = std::uint32_t(100000u) * std::uint32_t(a);
    if (exponents) {
        if (!isUnit(u))
            code += 101u * std::uint32_t(valueCode(double(p1)));
        if (!isUnit(v))
            code += 10u * std::uint32_t(valueCode(double(p2)));
    }
    return int(code);
}

// The three-factor draw of a simplest-form radicand, retried until accept
// passes; 0 when the redraw limit is reached.
template <typename Accept>
long drawFreeRadicand(int b, Accept accept, char const* where)
{
    for (int tries = 0; tries < kRedrawLimit; ++tries) {
        long const f1 = twoTo(b);
        long const f2 = twoTo(b);
        long const f3 = twoTo(b);
        long const a = f1 * f2 * f3;
        if (accept(a))
            return a;
    }
    reportRedrawLimit(where);
    return 0;
}

MExpression withVariables(long a, MExpression const& u, MExpression const& v,
                          MExpression const& w, bool exponents, long p1, long p2, long p3)
{
    MExpression r(a);
    if (exponents)
        r = r * ((u ^ MExpression(p1)) * (v ^ MExpression(p2))) * (w ^ MExpression(p3));
    r.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return r;
}

// c never 0 or 1: from 2 to b, or from -b to b; 0 when the range holds none.
long drawCoefficient(int b, int positive)
{
    return drawInteger(positive ? 2 : -b, b, 1, 1);
}

} // namespace

MExpression createRadicalMonomial(MExpression const& u, MExpression const& v,
                                  MExpression const& w, int& radCode, int& coefficientCode,
                                  int percentSimplest, int withCoefficient, int b,
                                  int largestExponent, int fixedSquare, int fixedOther,
                                  int positiveCoefficient)
{
    int const r = rand();
    long a = 0;
    long p[3] = {0, 0, 0};
    bool const exponents = largestExponent != 0;
    if (fixedSquare == 0 && b >= 5 && r % 100 < percentSimplest) {
        a = drawFreeRadicand(b, [](long x) { return greatestPowerFactor(x, 2) == 1; },
                             "createRadicalMonomial");
        if (a == 0)
            return MExpression(0);
        if (exponents)
            for (long& e : p)
                e = drawInteger(0, 1);
    } else {
        long s = fixedSquare;
        if (s == 0) {
            long const k = b < 3 ? 2 : twoTo(b);
            s = k * k;
        }
        long const f = fixedOther != 0 ? fixedOther : b < 3 ? 2 : twoTo(b);
        a = s * f;
        if (exponents)
            for (long& e : p)
                e = drawInteger(1, largestExponent);
    }
    MExpression result =
        root(MExpression(2), withVariables(a, u, v, w, exponents, p[0], p[1], p[2]));
    coefficientCode = 1;
    if (withCoefficient) {
        long const c = drawCoefficient(b, positiveCoefficient);
        if (c == 0)
            return MExpression(0);
        result = MExpression(c) * result;
        coefficientCode = valueCode(double(c));
    }
    radCode = radicalCode(a, u, v, exponents, p[0], p[1]);
    return result;
}

MExpression createRadicalMonomial(int& radCode, int& coefficientCode, int percentSimplest,
                                  int withCoefficient, int largestFactor, int largestExponent,
                                  int fixedSquare, int fixedOther)
{
    MExpression const one(1);
    return createRadicalMonomial(one, one, one, radCode, coefficientCode, percentSimplest,
                                 withCoefficient, largestFactor, largestExponent, fixedSquare,
                                 fixedOther, 0);
}

MExpression createRadicalMonomialHigherDegree(MExpression const& u, MExpression const& v,
                                              MExpression const& w, int& radCode,
                                              int& indexCode, long k, int negativeAllowed,
                                              int percentSimplest, int withCoefficient, int b,
                                              int d, int fixedPower, int fixedOther,
                                              int positiveCoefficient)
{
    int const r = rand();
    long a = 0;
    long p[3] = {0, 0, 0};
    bool const exponents = d != 0;
    if (fixedPower == 0 && b >= 5 && r % 100 < percentSimplest) {
        if (k >= 2)
            a = drawFreeRadicand(
                b, [k](long x) { return greatestPowerFactor(x, int(k)) == 1; },
                "createRadicalMonomialHigherDegree");
        else
            a = long(twoTo(b)) * twoTo(b) * twoTo(b);
        if (a == 0)
            return MExpression(0);
        if (exponents)
            for (long& e : p)
                e = drawInteger(0, k - 1);
    } else {
        long s = fixedPower;
        if (s == 0) {
            int const t = k >= 1 && k <= 5 ? kLargestBase[k - 1] : 2;
            int const m = t < b ? t : b;
            int const base = m < 3 ? 2 : twoTo(m);
            s = long(std::pow(double(base), double(k)));
        }
        long const f = fixedOther != 0 ? fixedOther : b < 3 ? 2 : twoTo(b);
        a = s * f;
        if (negativeAllowed && k % 2 != 0 && rand() % 100 < 25)
            a = -a;
        if (exponents)
            for (long& e : p)
                e = drawInteger(1, d);
    }
    MExpression result =
        root(MExpression(k), withVariables(a, u, v, w, exponents, p[0], p[1], p[2]));
    int coefficientCode = 1;
    if (withCoefficient) {
        long const c = drawCoefficient(b, positiveCoefficient);
        if (c == 0)
            return MExpression(0);
        result = MExpression(c) * result;
        coefficientCode = valueCode(double(c));
    }
    radCode = radicalCode(a, u, v, exponents, p[0], p[1]);
    indexCode = int(std::uint32_t(k) + 10000u * std::uint32_t(coefficientCode));
    return result;
}

MExpression createRadicalMonomialHigherDegree(int& radCode, int& indexCode, long index,
                                              int negativeAllowed, int percentSimplest,
                                              int withCoefficient, int largestFactor,
                                              int largestExponent, int fixedPower,
                                              int fixedOther)
{
    MExpression const one(1);
    return createRadicalMonomialHigherDegree(one, one, one, radCode, indexCode, index,
                                             negativeAllowed, percentSimplest, withCoefficient,
                                             largestFactor, largestExponent, fixedPower,
                                             fixedOther, 0);
}

long greatestPowerFactor(long n, int k)
{
    if (k < 2)
        return 1;
    long const m = n < 0 ? -n : n;
    if (isPerfectPower(m, k))
        return m;
    if (m < 4)
        return 1;
    long best = 1;
    for (long i = 1; i * i <= m; ++i) {
        if (m % i != 0)
            continue;
        for (long d : {i, m / i})
            if (d >= 2 && d <= m / 2 && d > best && isPerfectPower(d, k))
                best = d;
    }
    return best;
}

int getMaxBase(int index)
{
    return index >= 2 && index <= 6 ? kLargestBase[index - 2] : 2;
}

int getRandNoPSF(int low, int high)
{
    if (high <= low || high < 2)
        return 0;
    if (low < 3)
        low = 2;
    if (high <= low)
        return low;
    for (int tries = 0; tries < kRedrawLimit; ++tries) {
        int const v = low + rand() % (high - low + 1);
        if (v < 4 || greatestPowerFactor(v, 2) == 1)
            return v;
    }
    reportRedrawLimit("getRandNoPSF");
    return 0;
}
