#include "helpers/problems/NumericUtils.h"

#include "foundation/CString.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Truncations of doubles that may lie outside the integer range: NaN and
// out-of-range values give the most negative integer, the value the
// processor's own conversion yields, and never undefined behaviour.
int truncToInt(double x)
{
    if (std::isnan(x) || x >= 2147483648.0 || x <= -2147483649.0)
        return INT_MIN;
    return static_cast<int>(x);
}

long truncToLong(double x)
{
    if (std::isnan(x) || x >= 9223372036854775808.0 || x < -9223372036854775808.0)
        return LONG_MIN;
    return static_cast<long>(x);
}

// The remainder of |integer part of x| by m, for any finite x: fmod keeps the
// values of 32-bit arithmetic wherever they fit and stays defined beyond
// (an infinite intermediate counts as 0).
unsigned int wholeMagnitudeMod(double x, unsigned int m)
{
    if (!std::isfinite(x))
        return 0;
    return static_cast<unsigned int>(std::fmod(std::fabs(std::trunc(x)), m));
}

// t^p exactly, or false when it leaves 64 bits.
bool checkedPower(unsigned long t, int p, unsigned long& out)
{
    unsigned long r = 1;
    for (int i = 0; i < p; ++i) {
        if (__builtin_mul_overflow(r, t, &r))
            return false;
    }
    out = r;
    return true;
}

// Half away from zero, in double arithmetic (the integer part of x +/- 0.5).
double roundHalfAway(double x)
{
    return std::trunc(x >= 0 ? x + 0.5 : x - 0.5);
}

bool fitsInt(double r)
{
    return r >= -2147483648.0 && r <= 2147483647.0;
}

bool fitsLong(double r)
{
    return r >= -9223372036854775808.0 && r < 9223372036854775808.0;
}

// |v| without the overflow of negating the most negative value.
unsigned long magnitude(long v)
{
    return v < 0 ? 0ul - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
}

unsigned int magnitude32(int v)
{
    return v < 0 ? 0u - static_cast<unsigned int>(v) : static_cast<unsigned int>(v);
}

unsigned long gcdOf(unsigned long a, unsigned long b)
{
    while (b != 0) {
        unsigned long const t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// The integer square root of n, exact for every 64-bit value.
unsigned long isqrt(unsigned long n)
{
    unsigned long s = static_cast<unsigned long>(std::sqrt(static_cast<double>(n)));
    while (s > 0 && s > n / s)
        --s;
    while (s + 1 <= n / (s + 1))
        ++s;
    return s;
}

bool isSmallPrime(long x)
{
    switch (x) {
    case 2: case 3: case 5: case 7: case 11: case 13: case 17: case 19: case 23: case 29:
        return true;
    default:
        return false;
    }
}

std::vector<unsigned long> positiveDivisors(unsigned long m)
{
    std::vector<unsigned long> low, high;
    for (unsigned long i = 1; i <= m / i; ++i) {
        if (m % i == 0) {
            low.push_back(i);
            if (i != m / i)
                high.push_back(m / i);
        }
    }
    low.insert(low.end(), high.rbegin(), high.rend());
    return low;
}

} // namespace

// ---- Comparison and tests ----

bool areEqual(double const& a, double const& b, double k)
{
    double const d = std::fabs(a - b);
    double const scaled = std::fabs(a + b) * 2.220446049250313e-16 * k;
    if (std::isnan(scaled))
        return d < DBL_MIN;
    return d < (scaled > 1e-13 ? scaled : 1e-13);
}

bool areWithinThreshold(double const& a, double const& b, double t)
{
    double const d = a - b;
    return -t < d && d < t;
}

bool isInteger(double x, double k)
{
    double const r = roundHalfAway(x);
    return fitsInt(r) && areEqual(x, r, k);
}

bool isLong(double x, double k)
{
    double const r = roundHalfAway(x);
    return fitsLong(r) && areEqual(x, r, k);
}

int sign(double x)
{
    if (areEqual(x, 0.0, 4))
        return 0;
    return x < 0 ? -1 : 1;
}

int sign(long x)
{
    return x < 0 ? -1 : (x > 0 ? 1 : 0);
}

int sign(int x)
{
    return x < 0 ? -1 : (x > 0 ? 1 : 0);
}

bool haveSameSign(double const& a, double const& b)
{
    if (a < 0 && b < 0)
        return true;
    if (a > 0 && b > 0)
        return true;
    return areEqual(a, 0.0, 4) && areEqual(b, 0.0, 4);
}

bool haveSameSign(long a, long b)
{
    return sign(a) == sign(b);
}

bool paritiesMatch(int a, int b)
{
    return (a % 2 == 0) == (b % 2 == 0);
}

bool paritiesMatch(long a, long b)
{
    return (a % 2 == 0) == (b % 2 == 0);
}

bool isPerfectSquare(long x)
{
    return isPerfectPower(x, 2);
}

bool isPerfectPower(long x, int p)
{
    if (x < 0 || p < 2)
        return false;
    if (x < 2)
        return true;
    // The floating root is only a guess (pow(64, 1.0 / 3) is just below 4):
    // the neighbours of its rounding are tested exactly.
    unsigned long const v = static_cast<unsigned long>(x);
    double const guess = std::round(std::pow(static_cast<double>(x), 1.0 / p));
    unsigned long const r = static_cast<unsigned long>(guess);
    for (unsigned long t = r > 2 ? r - 1 : 2; t <= r + 1; ++t) {
        unsigned long power;
        if (checkedPower(t, p, power) && power == v)
            return true;
    }
    return false;
}

// ---- Rounding ----

int roundToInt(double x)
{
    return truncToInt(x >= 0 ? x + 0.5 : x - 0.5);
}

long roundToLong(double x)
{
    return truncToLong(x >= 0 ? x + 0.5 : x - 0.5);
}

double round(double x, int n)
{
    double i;
    double const f = std::modf(x, &i);
    double const g = f * n;
    double const r = x < 0 ? std::ceil(g - 0.500001) : std::floor(g + 0.500001);
    return r / n + i;
}

int roundDown(double x)
{
    return truncToInt(std::floor(x));
}

int roundUp(double x)
{
    return truncToInt(std::ceil(x));
}

long longRoundDown(double x)
{
    return truncToLong(std::floor(x));
}

long longRoundUp(double x)
{
    return truncToLong(std::ceil(x));
}

double roundToNearestMultiple(double x, double m)
{
    return roundToInt(x / m) * m;
}

int roundToNearestMultipleInt(int x, int m)
{
    return roundToInt(roundToInt(static_cast<double>(x) / m) * static_cast<double>(m));
}

long roundToNearestMultipleLong(long x, long m)
{
    return roundToLong(roundToInt(static_cast<double>(x) / static_cast<double>(m))
                       * static_cast<double>(m));
}

int getNextMultipleOf(double x, int m)
{
    int const r = truncToInt(x);
    // No multiple of 0: the whole part stands.
    if (m == 0)
        return r;
    long long const wr = r;
    if (x == r && wr % m == 0)
        return r;
    return static_cast<int>(static_cast<unsigned int>(m * (wr / m + 1)));
}

double roundToSignificantFigures(double x, int figures)
{
    // 0 has no leading digit; infinities and NaN have no digits at all.
    if (x == 0 || !std::isfinite(x))
        return x;
    double const e = std::floor(std::log10(std::fabs(x))) - figures + 1;
    // Dividing by a power of ten, rather than multiplying by its inverse,
    // keeps results such as 0.012 exact to the last bit.
    if (e >= 0) {
        double const b = std::pow(10.0, e);
        return b * roundHalfAway(x / b);
    }
    double const b = std::pow(10.0, -e);
    return roundHalfAway(x * b) / b;
}

int roundNicely(int n, int percent)
{
    struct Level
    {
        int entry;
        double granularity;
    };
    static constexpr Level ladder[] = {
        { 5000001, 500000 }, { 1000001, 100000 }, { 500001, 50000 }, { 100001, 10000 },
        { 50001, 5000 }, { 10001, 1000 }, { 5001, 500 }, { 2501, 250 }, { 1001, 100 },
        { 501, 50 }, { 251, 25 }, { 101, 10 }, { 51, 5 }, { 21, 2 },
        { 11, 1 }, { 6, 0.5 }, { 3, 0.25 }, { 2, 0.1 },
    };
    if (n < 2)
        return n;
    bool entered = false;
    for (Level const& level : ladder) {
        if (!entered && n < level.entry)
            continue;
        entered = true;
        if (rand() % 100 < percent)
            return roundToInt(roundToNearestMultiple(n, level.granularity));
    }
    return n;
}

int getPrecision(double x)
{
    double scaled = x;
    for (int k = 0; k <= 6; ++k) {
        double const r = roundHalfAway(scaled);
        if (fitsInt(r) && areEqual(scaled, r, 4000))
            return k;
        scaled *= 10;
    }
    return -1;
}

// ---- Divisors, primes and modular functions ----

long GCF(long a, long b)
{
    if (a == 0 || b == 0)
        return 1;
    return static_cast<long>(gcdOf(magnitude(a), magnitude(b)));
}

long cancelGCF(long& a, long& b)
{
    long const g = GCF(a, b);
    if (g > 1) {
        a /= g;
        b /= g;
    }
    return g;
}

long LCM(long a, long b)
{
    if (a == 0 || b == 0)
        return 0;
    unsigned long const g = gcdOf(magnitude(a), magnitude(b));
    // Wrapping arithmetic: an overflowing result is the caller's range fault,
    // not undefined behaviour.
    return static_cast<long>(magnitude(a) * (magnitude(b) / g));
}

long LCM(long a, long b, long c)
{
    if (a == 0 || b == 0 || c == 0)
        return 0;
    return LCM(a, LCM(b, c));
}

long GPSF(long n)
{
    unsigned long m = magnitude(n);
    unsigned long result = 1;
    for (unsigned long s = 2; s <= m / s; ++s) {
        unsigned long const e = s * s;
        while (m % e == 0) {
            m /= e;
            result *= e;
        }
    }
    return static_cast<long>(result);
}

bool oneIsFactorOfOther(long a, long b)
{
    if (a == 0 || b == 0)
        return false;
    unsigned long const ma = magnitude(a), mb = magnitude(b);
    return mb % ma == 0 || ma % mb == 0;
}

int getNumFactors(long n)
{
    unsigned long const m = magnitude(n);
    int count = 0;
    for (unsigned long i = 1; i <= m / i; ++i) {
        if (m % i == 0)
            count += (i == m / i) ? 1 : 2;
    }
    return count;
}

CString getFactorList(int n)
{
    unsigned long const m = magnitude(n);
    CString list("1");
    CString item;
    // The divisors between 1 and |n| in increasing order, found in pairs up to
    // the square root.
    if (m > 3) {
        for (unsigned long d : positiveDivisors(m)) {
            if (d == 1 || d == m)
                continue;
            item.Format(", %lu", d);
            list += item;
        }
    }
    item.Format(", %lu", m);
    list += item;
    return list;
}

bool getNextFactors(long& p, long& q)
{
    p = static_cast<long>(magnitude(p));
    q = static_cast<long>(magnitude(q));
    if (p <= 0 || q <= 0 || q == 1)
        return false;
    long n;
    if (__builtin_mul_overflow(p, q, &n))
        return false;
    if (p < q) {
        long d = p + 1;
        while (n % d != 0)
            ++d;
        p = d;
        q = n / p;
    } else {
        long d = q - 1;
        while (n % d != 0)
            --d;
        q = d;
        p = n / q;
    }
    return true;
}

bool isPrime(long x)
{
    if (x >= 0 && x <= 29 && isSmallPrime(x))
        return true;
    for (long d : { 23, 19, 17, 13, 11, 7, 5, 2, 3 }) {
        if (x % d == 0)
            return false;
    }
    if (x < 841)
        return true;
    unsigned long const s = isqrt(static_cast<unsigned long>(x));
    for (unsigned long d = 29; d <= s; d += 2) {
        if (static_cast<unsigned long>(x) % d == 0)
            return false;
    }
    return true;
}

long getNextPrime(long n)
{
    if (n < 2)
        return 2;
    if (n == 2)
        return 3;
    if (n == 3)
        return 5;
    if (n == 5)
        return 7;
    // Odd candidates above the largest odd number not above n; each must pass
    // the small-prime divisions as well as the trial division up to its root.
    long c = (n % 2 != 0) ? n : n - 1;
    for (;;) {
        c += 2;
        if (isPrime(c))
            return c;
    }
}

int numPrimesLessThanOrEqualTo(long n)
{
    int count = 0;
    for (long k = 2; k <= n; ++k) {
        if (isPrime(k))
            ++count;
    }
    return count;
}

int getNumPossibleRationalZeros(long leading, long constant)
{
    if (constant == 0)
        return 1;
    if (leading == 0)
        return 0;
    std::vector<double> distinct;
    for (unsigned long q : positiveDivisors(magnitude(leading))) {
        for (unsigned long p : positiveDivisors(magnitude(constant))) {
            double const v = round(static_cast<double>(p) / static_cast<double>(q), 1000);
            bool seen = false;
            for (double d : distinct) {
                if (areEqual(d, v, 4)) {
                    seen = true;
                    break;
                }
            }
            if (!seen)
                distinct.push_back(v);
        }
    }
    return 2 * static_cast<int>(distinct.size());
}

unsigned int powMod(int base, unsigned int exponent, unsigned int modulus)
{
    // Nothing is congruent modulo 0.
    if (modulus == 0)
        return 0;
    unsigned long long b = static_cast<unsigned int>(base) % modulus;
    if (b < 2)
        return static_cast<unsigned int>(b);
    if (exponent == 0)
        return 1;
    unsigned long long result = 1;
    while (exponent != 0) {
        if (exponent & 1u)
            result = (result * b) % modulus;
        b = (b * b) % modulus;
        exponent >>= 1;
    }
    return static_cast<unsigned int>(result);
}

unsigned int leftRotate(int value, unsigned char n)
{
    unsigned int const v = static_cast<unsigned int>(value);
    unsigned int const s = n % 32u;
    return s == 0 ? v : (v << s) | (v >> (32u - s));
}

unsigned int rightRotate(int value, unsigned char n)
{
    unsigned int const v = static_cast<unsigned int>(value);
    unsigned int const s = n % 32u;
    return s == 0 ? v : (v >> s) | (v << (32u - s));
}

int modAdd(int a, int b, int m)
{
    if (m < 2)
        return 0;
    long long step = b % m;
    if (step < 0)
        step += m;
    long long t = (static_cast<long long>(a) + step - 1) % m;
    if (t < 0)
        t += m;
    return static_cast<int>(t + 1);
}

// ---- Counting, fractions and small solvers ----

long numberCombinations(long n, long k)
{
    if (k > n || n <= 0 || k < 0)
        return 0;
    if (k == 0 || k == n)
        return 1;
    if (n - k < k)
        k = n - k;
    if (k == 1)
        return n;
    long r = n;
    for (long i = 2; i <= k; ++i) {
        long product;
        if (__builtin_mul_overflow(r, n - i + 1, &product))
            return 0;
        r = product / i;
    }
    return r;
}

long numberPermutations(long n, long k)
{
    if (k > n || n <= 0 || k < 0)
        return 0;
    if (k == 0)
        return 1;
    long r = n;
    for (long f = n - 1; f > n - k; --f) {
        if (__builtin_mul_overflow(r, f, &r))
            return 0;
    }
    return r;
}

long factorialInt(long n)
{
    if (n < 0)
        return 0;
    long r = 1;
    for (long i = 2; i <= n; ++i) {
        // Beyond 20! the value does not fit; 0 rather than a wrapped number.
        if (__builtin_mul_overflow(r, i, &r))
            return 0;
    }
    return r;
}

bool decimalToFraction(double x, long& num, long& den)
{
    if (areEqual(x, 0.0, 4)) {
        num = 0;
        den = 1;
        return true;
    }
    double const a = std::fabs(x);
    // A whole number is taken over 1 in the full 64-bit range: its continued
    // fraction would divide by zero.
    double const whole = roundHalfAway(a);
    if (fitsLong(whole) && areEqual(a, whole, 400)) {
        long const n = static_cast<long>(whole);
        num = x < 0 ? -n : n;
        den = 1;
        return true;
    }
    if (a < 1.0842021724855044e-19 || a > 9.223372036854776e18)
        return false;

    double h = a;
    long q1 = 1, q0 = 0;
    for (int step = 1; step <= 20; ++step) {
        double const t = std::trunc(h);
        h = 1.0 / (h - t);
        // Terms or denominators past 64 bits: no fraction of this kind exists.
        if (!std::isfinite(h) || !fitsLong(std::trunc(h)))
            return false;
        long d;
        if (__builtin_mul_overflow(static_cast<long>(h), q1, &d) || __builtin_add_overflow(d, q0, &d))
            return false;
        double const scaled = static_cast<double>(d) * a + 0.5;
        if (!fitsLong(scaled))
            return false;
        den = d;
        num = static_cast<long>(scaled);
        if (step == 20)
            return false;
        if (areEqual(static_cast<double>(num) / static_cast<double>(den), a, 4)) {
            if (x < 0)
                num = -num;
            return true;
        }
        q0 = q1;
        q1 = den;
    }
    return false;
}

void swapSigns(long& a, long& b)
{
    if (a < 0 && b > 0) {
        a = -a;
        b = -b;
    }
}

int solveQuadratic(double& x1, double& x2, double a, double b, double c)
{
    if (areEqual(a, 0.0, 4))
        return 0;
    double const d = b * b - 4 * a * c;
    if (d < 0)
        return 0;
    double const root = std::sqrt(d);
    x1 = (-b + root) / (2 * a);
    x2 = (-b - root) / (2 * a);
    return areEqual(d, 0.0, 4) ? 1 : 2;
}

double nonRand(double x)
{
    if (!std::isfinite(x))
        return 0;
    unsigned int const un = static_cast<unsigned int>(truncToInt(x));
    unsigned int const A = wholeMagnitudeMod(x * x * x, 17u);
    unsigned int const B = wholeMagnitudeMod(2 * x * x + 3 * x * x, 13u);
    // 32-bit products that wrap.
    unsigned int const C = magnitude32(static_cast<int>(un ^ (19u * un))) % 17u;
    unsigned int const D = magnitude32(static_cast<int>(un & (17u * un))) % 19u;
    unsigned int const maxCD = C > D ? C : D;
    unsigned int const maxAB = A > B ? A : B;
    unsigned int const M = maxCD < maxAB ? maxCD : maxAB;
    unsigned int const E = wholeMagnitudeMod((M + x) * x, 51u);
    double const L = std::log(std::exp(static_cast<double>(E)) + std::fabs(101 * x));
    return static_cast<double>(wholeMagnitudeMod((3 * x + 1559) * L + M, 7001u)) / 7000.0;
}
