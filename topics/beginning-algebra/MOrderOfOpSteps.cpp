// Exact step evaluation of order-of-operations problems: every operand,
// numerator, denominator and intermediate product must fit in a signed
// 32-bit integer (2^31 - 1 either way), so that a student's every step stays
// a small exact number. Values that cannot be held exactly (decimals in
// decimal mode) travel as doubles.
#include <cmath>

#include "math/expression/MExpression.h"
#include "topics/beginning-algebra/MOrderOfOpGenerator.h"

namespace {

constexpr long long kFitLimit = 2147483647LL;
constexpr double kHugeMagnitude = 1e300;
constexpr int kMaxParts = 40;

bool nearWhole(double x, double& r)
{
    r = std::floor(x + 0.5);
    return std::fabs(x - r) < 1e-9;
}

void makeBlank(MOrderOfOpStep& s)
{
    s = MOrderOfOpStep{};
}

// A double result: 0 when huge, an exact whole number when it is one and
// fits, else an inexact value.
int setDoubleResult(MOrderOfOpStep& s, double x)
{
    if (!std::isfinite(x) || std::fabs(x) > kHugeMagnitude)
        return 0;
    double r = 0;
    if (std::fabs(x) <= double(kFitLimit) && nearWhole(x, r))
        return MOrderOfOpGenerator::oooSetFraction(s, static_cast<long long>(r), 1);
    s = MOrderOfOpStep{0, 0, 1, x};
    return 1;
}

// a * b into out when the product fits (both factors fit, so the 64-bit
// product cannot overflow).
bool fitsProduct(long long a, long long b, long long& out)
{
    if (!MOrderOfOpGenerator::oooFits(a) || !MOrderOfOpGenerator::oooFits(b))
        return false;
    out = a * b;
    return MOrderOfOpGenerator::oooFits(out);
}

} // namespace

bool MOrderOfOpGenerator::oooFits(long long n)
{
    return n >= -kFitLimit && n <= kFitLimit;
}

long long MOrderOfOpGenerator::oooGCF(long long a, long long b)
{
    // Magnitudes stay far below the 64-bit limit: callers pass fitting values.
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        long long const t = a % b;
        a = b;
        b = t;
    }
    return a < 2 ? 1 : a;
}

int MOrderOfOpGenerator::oooSetFraction(MOrderOfOpStep& s, long long n, long long d)
{
    if (d == 0 || !oooFits(n) || !oooFits(d))
        return 0;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    long long const g = oooGCF(n, d);
    n /= g;
    d /= g;
    s = MOrderOfOpStep{1, n, d, double(n) / double(d)};
    return 1;
}

int MOrderOfOpGenerator::oooSetDecimal(MOrderOfOpStep& s, double x)
{
    if (std::isnan(x) || std::fabs(x) > kHugeMagnitude)
        return 0;
    double r = 0;
    if (std::fabs(x) <= double(kFitLimit) && nearWhole(x, r))
        return oooSetFraction(s, static_cast<long long>(r), 1);
    s = MOrderOfOpStep{0, 0, 1, x};
    return 1;
}

int MOrderOfOpGenerator::oooSetNumber(MOrderOfOpStep& s, MExpression const& e, int decimalMode)
{
    long whole = 0;
    if (const_cast<MExpression&>(e).isInteger(whole)) {
        if (!oooFits(whole))
            return 0;
        return oooSetFraction(s, whole, 1);
    }
    double x = 0;
    if (!e.asDecimal(x, 0, 0.0))
        return -1;
    if (decimalMode) {
        if (std::fabs(x) > kHugeMagnitude)
            return 0;
        if (std::fabs(x) > double(kFitLimit)) {
            s = MOrderOfOpStep{0, 0, 1, x};
            return 1;
        }
        return oooSetDecimal(s, x);
    }
    if (std::fabs(x) > double(kFitLimit))
        return 0;
    for (int q = 2; q <= 1000; ++q) {
        double const qx = q * x;
        double const p = std::floor(qx + 0.5);
        if (std::fabs(qx - p) < 1e-6) {
            if (!oooFits(static_cast<long long>(p)))
                return 0;
            return oooSetFraction(s, static_cast<long long>(p), q);
        }
    }
    return -1;
}

int MOrderOfOpGenerator::oooGetParts(MOrderOfOpStep* steps, int& count, MExpression const& e,
                                     int decimalMode)
{
    int const type = e.getType();
    for (int i = 0; i < e.numChildren(); ++i) {
        MExpression const* c = e.getChild(i);
        if (!c)
            return -1;
        int code = 0;
        if (c->getType() == type) {
            code = oooGetParts(steps, count, *c, decimalMode);
        } else {
            if (count >= kMaxParts)
                return -1;
            code = oooEvaluate(steps[count], *c, decimalMode);
            ++count;
        }
        if (code != 1)
            return code;
    }
    return 1;
}

int MOrderOfOpGenerator::oooAdd(MOrderOfOpStep& s, MExpression const& e, int decimalMode)
{
    MOrderOfOpStep parts[kMaxParts];
    int count = 0;
    if (int const code = oooGetParts(parts, count, e, decimalMode); code != 1)
        return code;
    if (count == 0)
        return -1;
    bool allExact = true;
    for (int i = 0; i < count; ++i)
        allExact = allExact && parts[i].exact;
    if (!allExact) {
        double sum = 0;
        for (int i = 0; i < count; ++i)
            sum += parts[i].value;
        return setDoubleResult(s, sum);
    }
    long long m = 1;
    for (int i = 0; i < count; ++i) {
        long long const d = parts[i].denominator;
        if (!fitsProduct(d, m / oooGCF(m, d), m))
            return 0;
    }
    long long sum = 0;
    for (int i = 0; i < count; ++i) {
        long long scaled = 0;
        if (!fitsProduct(parts[i].numerator, m / parts[i].denominator, scaled))
            return 0;
        sum += scaled;
        if (!oooFits(sum))
            return 0;
    }
    return oooSetFraction(s, sum, m);
}

int MOrderOfOpGenerator::oooMultiply(MOrderOfOpStep& s, MExpression const& e, int decimalMode)
{
    MOrderOfOpStep parts[kMaxParts];
    int count = 0;
    if (int const code = oooGetParts(parts, count, e, decimalMode); code != 1)
        return code;
    if (count == 0)
        return -1;
    bool allExact = true;
    bool anyZero = false;
    for (int i = 0; i < count; ++i) {
        allExact = allExact && parts[i].exact;
        anyZero = anyZero || (parts[i].exact && parts[i].numerator == 0);
    }
    if (!allExact) {
        double product = 1;
        for (int i = 0; i < count; ++i)
            product *= parts[i].value;
        return setDoubleResult(s, product);
    }
    if (anyZero)
        return oooSetFraction(s, 0, 1);
    long long n = 1;
    long long d = 1;
    for (int i = 0; i < count; ++i) {
        if (!fitsProduct(n, parts[i].numerator, n) || !fitsProduct(d, parts[i].denominator, d))
            return 0;
    }
    return oooSetFraction(s, n, d);
}

int MOrderOfOpGenerator::oooDivide(MOrderOfOpStep& s, MOrderOfOpStep const& d)
{
    if (s.exact && d.exact) {
        long long n = 0;
        long long den = 0;
        if (!fitsProduct(d.denominator, s.numerator, n) ||
            !fitsProduct(d.numerator, s.denominator, den) || den == 0)
            return 0;
        return oooSetFraction(s, n, den);
    }
    if (d.value == 0)
        return 0;
    return setDoubleResult(s, s.value / d.value);
}

int MOrderOfOpGenerator::oooEvaluate(MOrderOfOpStep& s, MExpression const& e, int decimalMode)
{
    switch (e.getType()) {
    case MExpression::TypeSum:
        return oooAdd(s, e, decimalMode);
    case MExpression::TypeProduct:
        return oooMultiply(s, e, decimalMode);
    case MExpression::TypeQuotient: {
        if (e.numChildren() != 2)
            return -1;
        MOrderOfOpStep d;
        if (int const code = oooEvaluate(s, *e.getChild(0), decimalMode); code != 1)
            return code;
        if (int const code = oooEvaluate(d, *e.getChild(1), decimalMode); code != 1)
            return code;
        return oooDivide(s, d);
    }
    case MExpression::TypePower: {
        if (e.numChildren() != 2)
            return -1;
        MOrderOfOpStep base;
        if (int const code = oooEvaluate(base, *e.getChild(0), decimalMode); code != 1)
            return code;
        if (int const code = oooEvaluate(s, *e.getChild(1), decimalMode); code != 1)
            return code;
        if (!s.exact || s.denominator != 1 || s.numerator < 0 || s.numerator > 100)
            return -1;
        int const n = int(s.numerator);
        if (!base.exact)
            return oooSetDecimal(s, std::pow(base.value, n));
        long long a = 1;
        long long b = 1;
        for (int i = 0; i < n; ++i) {
            if (!fitsProduct(a, base.numerator, a) || !fitsProduct(b, base.denominator, b))
                return 0;
        }
        return oooSetFraction(s, a, b);
    }
    case MExpression::TypeTerm:
        return oooSetNumber(s, e, decimalMode);
    case MExpression::TypeAbs: {
        if (e.numChildren() != 1)
            return -1;
        if (int const code = oooEvaluate(s, *e.getChild(0), decimalMode); code != 1)
            return code;
        s.numerator = s.numerator < 0 ? -s.numerator : s.numerator;
        s.value = std::fabs(s.value);
        return 1;
    }
    default:
        return -1;
    }
}

bool MOrderOfOpGenerator::oooFitsInLongs(MExpression const& e, int decimalMode)
{
    MOrderOfOpStep s;
    return oooEvaluate(s, e, decimalMode) != 0;
}

bool MOrderOfOpGenerator::oooAnswerIsRight(MExpression& e, double x)
{
    double y = 0;
    if (!e.asDecimal(y, 0, 0.0))
        return false;
    return std::fabs(y - x) <= (std::fabs(x) + 1) * 1e-6;
}

int MOrderOfOpGenerator::oooGetExactValue(MOrderOfOpStep& s, MExpression const& e,
                                          int decimalMode)
{
    if (oooEvaluate(s, e, decimalMode) == 1 && s.exact)
        return 1;
    makeBlank(s);
    return 0;
}

bool MOrderOfOpGenerator::oooChoiceFits(MOrderOfOpStep const& s, MExpression const& offset,
                                        int decimalMode)
{
    if (!s.exact)
        return true;
    MOrderOfOpStep o;
    if (oooSetNumber(o, offset, decimalMode) != 1 || !o.exact)
        return true;
    long long const D = s.denominator;
    long long const d = o.denominator;
    long long const g = oooGCF(D, d);
    long long m = 0;
    long long a = 0;
    long long b = 0;
    if (!fitsProduct(d, D / g, m) || !fitsProduct(s.numerator, m / D, a) ||
        !fitsProduct(o.numerator, D / g, b))
        return false;
    return oooFits(a + b) && oooFits(a - b);
}
