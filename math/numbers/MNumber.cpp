#include "math/numbers/MNumber.h"

#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/CArchive.h"
#include "foundation/CString.h"
#include "foundation/MException.h"
#include "foundation/MLogFile.h"
#include "helpers/problems/IntegerFactoring.h"
#include "helpers/problems/NumericUtils.h"

constinit MNumber const g_Num_0(0L, 0);
constinit MNumber const g_Num_1(1L, 0);
constinit MNumber const g_Num_Neg_1(-1L, 0);
constinit MNumber const g_NumVar_i(1L, 1);

namespace {

using i128 = __int128;

constexpr long kLongMax = LONG_MAX;

// Parts are kept inside +-LONG_MAX so that every negation is defined.
bool fits64(i128 v)
{
    return v >= -static_cast<i128>(kLongMax) && v <= static_cast<i128>(kLongMax);
}

i128 abs128(i128 v)
{
    return v < 0 ? -v : v;
}

i128 gcd128(i128 a, i128 b)
{
    a = abs128(a);
    b = abs128(b);
    while (b != 0) {
        i128 const t = a % b;
        a = b;
        b = t;
    }
    return a;
}

bool fitsInt32(long v)
{
    return v >= INT_MIN && v <= INT_MAX;
}


// Significant digits every text of a decimal shows.
constexpr int kDecimalDigits = 12;

// |v| rounded to 12 significant digits: the digits without trailing zeros,
// and the power of ten of the first one (1.5 gives "15" and 0).
void roundedDigits(double v, std::string& digits, int& exponent)
{
    char buffer[64];
    auto const r = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v),
                                 std::chars_format::scientific, kDecimalDigits - 1);
    std::string const s(buffer, r.ptr);
    std::size_t const e = s.find('e');
    digits.clear();
    for (std::size_t i = 0; i < e; ++i) {
        if (s[i] != '.')
            digits += s[i];
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    exponent = 0;
    char const* first = s.c_str() + e + 1;
    if (*first == '+')
        ++first;
    std::from_chars(first, s.c_str() + s.size(), exponent);
}

std::string positionalText(std::string const& digits, int exponent)
{
    int const n = static_cast<int>(digits.size());
    if (exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    if (exponent + 1 >= n)
        return digits + std::string(static_cast<std::size_t>(exponent + 1 - n), '0');
    return digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "."
        + digits.substr(static_cast<std::size_t>(exponent + 1));
}

CString decimalText(double v)
{
    return decimalAbsText(v, false);
}

} // namespace

CString decimalAbsText(double v, bool positional)
{
    if (!std::isfinite(v)) {
        CString s;
        s.Format("%.12g", std::fabs(v));
        return s;
    }
    std::string digits;
    int exponent = 0;
    roundedDigits(v, digits, exponent);
    if (positional || (exponent >= -4 && exponent < kDecimalDigits))
        return CString(positionalText(digits, exponent).c_str());
    // Exponent notation as printf writes it: a sign and at least two digits.
    std::string s = digits.substr(0, 1);
    if (digits.size() > 1)
        s += "." + digits.substr(1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return CString((s + tail).c_str());
}

// Sets an exact value num/den into n: reduced, denominator positive, an
// integer when the denominator divides; the error value when the result
// does not fit. The imaginary flag is left alone.
static void setExact(MNumber& n, i128 num, i128 den);

MNumber::MNumber(double v, int imaginary)
    : m_nType(TypeDecimal), m_dValue(v), m_bImaginary(imaginary)
{
    int t;
    if (isWholeDecimal(t)) {
        m_nType = TypeInteger;
        m_nValue = t;
        if (t == 0)
            m_bImaginary = 0;
    }
}

MNumber::MNumber(long num, long den, int mixed, int imaginary)
    : m_dValue(0.0), m_nNumerator(num), m_nDenominator(den), m_nValue(0), m_bImaginary(imaginary)
{
    if (den == 0) {
        m_nType = TypeError;
        return;
    }
    bool const improper = abs128(den) < abs128(num);
    m_nType = (mixed && improper) ? TypeMixed : TypeFraction;
}

MNumber& MNumber::operator=(long n)
{
    m_nType = TypeInteger;
    m_nValue = n;
    m_bImaginary = 0;
    return *this;
}

void MNumber::setError()
{
    m_nType = TypeError;
}

bool MNumber::isWholeDecimal(int& t) const
{
    double const v = m_dValue;
    // Truncation must fit 32 bits; NaN fails both tests.
    if (!(v > -2147483649.0 && v < 2147483648.0))
        return false;
    t = static_cast<int>(v);
    return areEqual(static_cast<double>(t), v, 4);
}

double MNumber::asDecimal() const
{
    switch (m_nType) {
    case TypeDecimal:
        return m_dValue;
    case TypeFraction:
    case TypeMixed:
        return static_cast<double>(m_nNumerator) / static_cast<double>(m_nDenominator);
    case TypeInteger:
        return static_cast<double>(m_nValue);
    default:
        return 1.0;
    }
}

static int saturateToInt(long v)
{
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

MNumber::operator int() const
{
    switch (m_nType) {
    case TypeDecimal: {
        double const v = std::trunc(m_dValue);
        if (std::isnan(v))
            return 0;
        if (v >= 2147483647.0)
            return INT_MAX;
        if (v <= -2147483648.0)
            return INT_MIN;
        return static_cast<int>(v);
    }
    case TypeFraction:
    case TypeMixed:
    {
        if (m_nDenominator == 0)
            return 1;
        i128 const q = static_cast<i128>(m_nNumerator) / m_nDenominator;
        return q > INT_MAX ? INT_MAX : q < INT_MIN ? INT_MIN : static_cast<int>(q);
    }
    case TypeInteger:
        return saturateToInt(m_nValue);
    default:
        return 1;
    }
}

bool MNumber::asLong(long& out)
{
    simplify();
    if (m_nType == TypeInteger && !m_bImaginary) {
        out = m_nValue;
        return true;
    }
    return false;
}

MNumber MNumber::getNumerator() const
{
    if (m_nType == TypeFraction || m_nType == TypeMixed)
        return MNumber(m_nNumerator, 0);
    return MNumber(0L, 0);
}

MNumber MNumber::getDenominator() const
{
    if (m_nType == TypeFraction || m_nType == TypeMixed)
        return MNumber(m_nDenominator, 0);
    return MNumber(0L, 0);
}

bool MNumber::isI() const
{
    return m_nType == TypeInteger && m_bImaginary && m_nValue == 1;
}

bool MNumber::isNegativeI() const
{
    return m_nType == TypeInteger && m_bImaginary && m_nValue == -1;
}

bool MNumber::isValueUnsimplified(long v) const
{
    return m_nType == TypeInteger && !m_bImaginary && m_nValue == v;
}

bool MNumber::isZero() const
{
    switch (m_nType) {
    case TypeDecimal:
        return areEqual(m_dValue, 0.0, 4);
    case TypeFraction:
    case TypeMixed:
        return m_nNumerator == 0;
    case TypeInteger:
        return m_nValue == 0;
    default:
        return false;
    }
}

bool MNumber::hasNegativeRealValue() const
{
    return !m_bImaginary && m_nType != TypeError && asDecimal() < 0;
}

bool MNumber::hasPositiveRealValue() const
{
    return !m_bImaginary && m_nType != TypeError && asDecimal() > 0;
}

bool MNumber::hasNonnegativeRealValue() const
{
    return !m_bImaginary && m_nType != TypeError && asDecimal() >= 0;
}

bool bothRealOrImag(MNumber const& a, MNumber const& b)
{
    return a.isImaginary() == b.isImaginary();
}

MNumber absReal(MNumber const& a)
{
    MNumber r = a;
    if (r.m_nValue == LONG_MIN || r.m_nNumerator == LONG_MIN || r.m_nDenominator == LONG_MIN) {
        // Only a caller-built part can be LONG_MIN; its magnitude has no long.
        if (r.m_nType != MNumber::TypeDecimal)
            r.setError();
    }
    r.m_dValue = std::fabs(r.m_dValue);
    if (r.m_nValue < 0 && r.m_nValue != LONG_MIN)
        r.m_nValue = -r.m_nValue;
    if (r.m_nNumerator < 0 && r.m_nNumerator != LONG_MIN)
        r.m_nNumerator = -r.m_nNumerator;
    if (r.m_nDenominator < 0 && r.m_nDenominator != LONG_MIN)
        r.m_nDenominator = -r.m_nDenominator;
    r.m_bImaginary = 0;
    return r;
}

bool MNumber::changeSign()
{
    switch (m_nType) {
    case TypeDecimal:
        m_dValue = -m_dValue;
        return true;
    case TypeFraction:
    case TypeMixed:
        if (m_nNumerator == LONG_MIN) {
            setError();
            return false;
        }
        m_nNumerator = -m_nNumerator;
        return true;
    case TypeInteger:
        if (m_nValue == LONG_MIN) {
            setError();
            return false;
        }
        m_nValue = -m_nValue;
        return true;
    default:
        return false;
    }
}

static void setExact(MNumber& n, i128 num, i128 den)
{
    int const imaginary = n.isImaginary() ? 1 : 0;
    if (den == 0) {
        n = MNumber(1L, 0L, 0, imaginary);   // the error value
        return;
    }
    if (den < 0) {
        num = -num;
        den = -den;
    }
    i128 const g = gcd128(num, den);
    if (g > 1) {
        num /= g;
        den /= g;
    }
    if (!fits64(num) || !fits64(den)) {
        n = MNumber(1L, 0L, 0, imaginary);
        return;
    }
    if (den == 1) {
        n = MNumber(static_cast<long>(num), num == 0 ? 0 : imaginary);
        return;
    }
    n = MNumber(static_cast<long>(num), static_cast<long>(den), 0, imaginary);
}

void MNumber::simplify()
{
    switch (m_nType) {
    case TypeDecimal: {
        int t;
        if (isWholeDecimal(t)) {
            m_nType = TypeInteger;
            m_nValue = t;
            if (t == 0)
                m_bImaginary = 0;
        }
        return;
    }
    case TypeFraction:
    case TypeMixed: {
        i128 num = m_nNumerator;
        i128 den = m_nDenominator;
        if (den == 0) {
            setError();
            return;
        }
        bool mixed = m_nType == TypeMixed && abs128(num) >= abs128(den);
        if (num % den == 0) {
            i128 const q = num / den;
            if (!fits64(q)) {
                setError();
                return;
            }
            m_nType = TypeInteger;
            m_nValue = static_cast<long>(q);
            if (m_nValue == 0)
                m_bImaginary = 0;
            return;
        }
        if (den < 0) {
            num = -num;
            den = -den;
        }
        i128 const g = gcd128(num, den);
        num /= g;
        den /= g;
        if (!fits64(num) || !fits64(den)) {
            setError();
            return;
        }
        m_nNumerator = static_cast<long>(num);
        m_nDenominator = static_cast<long>(den);
        // Reduction keeps |num| > |den|, so a mixed number stays mixed.
        m_nType = mixed ? TypeMixed : TypeFraction;
        return;
    }
    case TypeInteger:
        if (m_nValue == 0)
            m_bImaginary = 0;
        return;
    default:
        return;
    }
}

void MNumber::simplifyType()
{
    switch (m_nType) {
    case TypeDecimal: {
        int t;
        if (isWholeDecimal(t)) {
            m_nType = TypeInteger;
            m_nValue = t;
            if (t == 0)
                m_bImaginary = 0;
        }
        return;
    }
    case TypeFraction:
    case TypeMixed: {
        if (m_nDenominator == 0) {
            setError();
            return;
        }
        if (m_nType == TypeMixed && abs128(m_nNumerator) < abs128(m_nDenominator))
            m_nType = TypeFraction;
        i128 const num = m_nNumerator;
        if (num % m_nDenominator == 0) {
            i128 const q = num / m_nDenominator;
            if (!fits64(q)) {
                setError();
                return;
            }
            m_nType = TypeInteger;
            m_nValue = static_cast<long>(q);
            if (m_nValue == 0)
                m_bImaginary = 0;
        }
        return;
    }
    case TypeInteger:
        if (m_nValue == 0)
            m_bImaginary = 0;
        return;
    default:
        return;
    }
}

unsigned int MNumber::getSignature() const
{
    auto const bits = std::bit_cast<std::uint64_t>(asDecimal());
    auto const lo = static_cast<std::uint32_t>(bits & 0xFFFFFFFFu);
    auto const hi = static_cast<std::uint32_t>(bits >> 32);
    std::uint32_t e = (lo + 10u) ^ hi;
    e += m_bImaginary ? 2979u : 165u;
    return powMod(472891731, e, 4294967291u);
}

// ---------------------------------------------------------------------------
// Sum

namespace {

bool isFractionType(int t)
{
    return t == MNumber::TypeFraction || t == MNumber::TypeMixed;
}

} // namespace

bool addNumbers(MNumber const& a, MNumber const& b, MNumber& c)
{
    if (a.m_bImaginary != b.m_bImaginary) {
        if (!(a == g_Num_0) && !(b == g_Num_0))
            return false;
    }
    MNumber r;
    int const imaginary = (a.m_bImaginary || b.m_bImaginary) ? 1 : 0;
    r.m_bImaginary = imaginary;
    int const ta = a.m_nType;
    int const tb = b.m_nType;
    if (ta == MNumber::TypeError || tb == MNumber::TypeError) {
        r.setError();
    } else if (ta == MNumber::TypeDecimal || tb == MNumber::TypeDecimal) {
        r.m_nType = MNumber::TypeDecimal;
        r.m_dValue = a.asDecimal() + b.asDecimal();
    } else if (ta == MNumber::TypeInteger && tb == MNumber::TypeInteger) {
        long s;
        if (__builtin_add_overflow(a.m_nValue, b.m_nValue, &s) || s == LONG_MIN) {
            r.setError();
        } else {
            r.m_nType = MNumber::TypeInteger;
            r.m_nValue = s;
        }
    } else {
        // At least one fraction: n1/d1 + n2/d2 with an integer as m/1.
        i128 const n1 = isFractionType(ta) ? a.m_nNumerator : a.m_nValue;
        i128 const d1 = isFractionType(ta) ? a.m_nDenominator : 1;
        i128 const n2 = isFractionType(tb) ? b.m_nNumerator : b.m_nValue;
        i128 const d2 = isFractionType(tb) ? b.m_nDenominator : 1;
        setExact(r, n1 * d2 + d1 * n2, d1 * d2);
    }
    r.simplify();
    c = r;
    return true;
}

bool addNumbersOptimized(MNumber& a, MNumber& b)
{
    MNumber c;
    if (!addNumbers(a, b, c))
        return false;
    a = c;
    return true;
}

bool subtractNumbers(MNumber const& a, MNumber const& b, MNumber& c)
{
    return addNumbers(a, -b, c);
}

MNumber MNumber::operator-() const
{
    MNumber r = *this;
    switch (m_nType) {
    case TypeDecimal:
    case TypeInteger:
        r.changeSign();
        break;
    case TypeFraction:
    case TypeMixed:
        r.changeSign();
        r.simplify();
        break;
    default:
        break;
    }
    return r;
}

// ---------------------------------------------------------------------------
// Product and quotient

MNumber MNumber::operator*(MNumber const& b) const
{
    MNumber const& a = *this;
    MNumber r;   // the real integer 1
    int const ta = a.m_nType;
    int const tb = b.m_nType;
    if (ta == TypeError || tb == TypeError) {
        r.setError();
        return r;
    }
    if (ta == TypeDecimal || tb == TypeDecimal) {
        r.m_nType = TypeDecimal;
        if (ta == TypeDecimal && tb == TypeDecimal)
            r.m_dValue = a.m_dValue * b.m_dValue;
        else if (ta == TypeDecimal && isFractionType(tb))
            r.m_dValue = (static_cast<double>(b.m_nNumerator) * a.m_dValue) / static_cast<double>(b.m_nDenominator);
        else if (ta == TypeDecimal)
            r.m_dValue = static_cast<double>(b.m_nValue) * a.m_dValue;
        else if (isFractionType(ta))
            r.m_dValue = (static_cast<double>(a.m_nNumerator) * b.m_dValue) / static_cast<double>(a.m_nDenominator);
        else
            r.m_dValue = static_cast<double>(a.m_nValue) * b.m_dValue;
    } else if (ta == TypeInteger && tb == TypeInteger) {
        long p;
        if (__builtin_mul_overflow(a.m_nValue, b.m_nValue, &p) || p == LONG_MIN) {
            r.setError();
            return r;
        }
        r.m_nValue = p;
    } else {
        i128 const n1 = isFractionType(ta) ? a.m_nNumerator : a.m_nValue;
        i128 const d1 = isFractionType(ta) ? a.m_nDenominator : 1;
        i128 const n2 = isFractionType(tb) ? b.m_nNumerator : b.m_nValue;
        i128 const d2 = isFractionType(tb) ? b.m_nDenominator : 1;
        setExact(r, n1 * n2, d1 * d2);
        if (r.m_nType == TypeError)
            return r;
    }
    if (a.m_bImaginary && b.m_bImaginary) {
        r.changeSign();   // i * i = -1
        r.m_bImaginary = 0;
    } else if (a.m_bImaginary || b.m_bImaginary) {
        r.m_bImaginary = 1;
    }
    r.simplify();
    return r;
}

MNumber& MNumber::operator*=(MNumber const& b)
{
    *this = *this * b;
    return *this;
}

MNumber MNumber::operator/(MNumber const& b) const
{
    MNumber const& a = *this;
    MNumber r;
    if (b.isZero()) {
        r.setError();
        return r;
    }
    int const ta = a.m_nType;
    int const tb = b.m_nType;
    if (ta == TypeError || tb == TypeError) {
        r.setError();
        return r;
    }
    if (ta == TypeDecimal || tb == TypeDecimal) {
        r.m_nType = TypeDecimal;
        if (ta == TypeDecimal && tb == TypeDecimal)
            r.m_dValue = a.m_dValue / b.m_dValue;
        else if (ta == TypeDecimal && isFractionType(tb))
            r.m_dValue = (static_cast<double>(b.m_nDenominator) * a.m_dValue) / static_cast<double>(b.m_nNumerator);
        else if (ta == TypeDecimal)
            r.m_dValue = a.m_dValue / static_cast<double>(b.m_nValue);
        else if (isFractionType(ta))
            r.m_dValue = (static_cast<double>(a.m_nNumerator) / static_cast<double>(a.m_nDenominator)) / b.m_dValue;
        else
            r.m_dValue = static_cast<double>(a.m_nValue) / b.m_dValue;
    } else {
        // (n1/d1) / (n2/d2) = (d2 n1) / (n2 d1), integers as m/1.
        i128 const n1 = isFractionType(ta) ? a.m_nNumerator : a.m_nValue;
        i128 const d1 = isFractionType(ta) ? a.m_nDenominator : 1;
        i128 const n2 = isFractionType(tb) ? b.m_nNumerator : b.m_nValue;
        i128 const d2 = isFractionType(tb) ? b.m_nDenominator : 1;
        setExact(r, d2 * n1, n2 * d1);
        if (r.m_nType == TypeError)
            return r;
    }
    if (a.m_bImaginary && b.m_bImaginary) {
        r.m_bImaginary = 0;
    } else if (a.m_bImaginary) {
        r.m_bImaginary = 1;
    } else if (b.m_bImaginary) {
        // a / (b i) = -(a / b) i
        r.changeSign();
        r.m_bImaginary = 1;
    }
    r.simplify();
    return r;
}

MNumber& MNumber::operator/=(MNumber const& b)
{
    *this = *this / b;
    return *this;
}

long powInt(long base, unsigned exponent)
{
    unsigned long result = 1;
    unsigned long b = static_cast<unsigned long>(base);
    while (exponent != 0) {
        if (exponent & 1u)
            result *= b;
        b *= b;
        exponent >>= 1;
    }
    return static_cast<long>(result);
}

// ---------------------------------------------------------------------------
// Comparisons

bool MNumber::operator==(MNumber const& b) const
{
    if (m_nType == TypeError || b.m_nType == TypeError)
        return false;
    if ((m_bImaginary != 0) != (b.m_bImaginary != 0))
        return false;
    if (m_nType == TypeInteger && b.m_nType == TypeInteger)
        return m_nValue == b.m_nValue;
    return areEqual(asDecimal(), b.asDecimal(), 4);
}

bool MNumber::operator>(MNumber const& b) const
{
    if (m_nType == TypeError || b.m_nType == TypeError)
        return false;
    return asDecimal() > b.asDecimal();
}

bool MNumber::operator<(MNumber const& b) const
{
    if (m_nType == TypeError || b.m_nType == TypeError)
        return false;
    return asDecimal() < b.asDecimal();
}

bool MNumber::operator>=(MNumber const& b) const
{
    if (m_nType == TypeError || b.m_nType == TypeError)
        return false;
    double const x = asDecimal();
    double const y = b.asDecimal();
    return x > y || areEqual(x, y, 4);
}

bool MNumber::operator<=(MNumber const& b) const
{
    if (m_nType == TypeError || b.m_nType == TypeError)
        return false;
    double const x = asDecimal();
    double const y = b.asDecimal();
    return x < y || areEqual(x, y, 4);
}

// ---------------------------------------------------------------------------
// Ratios and roots

void cancelGCF(MNumber& a, MNumber& b)
{
    using T = MNumber;
    if (a.m_nType == T::TypeDecimal && b.m_nType == T::TypeDecimal) {
        double const ab = a.m_dValue / b.m_dValue;
        double const ba = b.m_dValue / a.m_dValue;
        if (isInteger(ab, 400)) {
            a = MNumber(static_cast<long>(roundToInt(ab)), a.m_bImaginary);
            b = MNumber(1L, b.m_bImaginary);
        } else if (isInteger(ba, 400)) {
            a = MNumber(1L, a.m_bImaginary);
            b = MNumber(static_cast<long>(roundToInt(ba)), b.m_bImaginary);
        }
    } else if (a.m_nType == T::TypeInteger && b.m_nType == T::TypeDecimal) {
        double const ab = static_cast<double>(a.m_nValue) / b.m_dValue;
        if (isInteger(ab, 400)) {
            a = MNumber(static_cast<long>(roundToInt(ab)), a.m_bImaginary);
            b = MNumber(1L, b.m_bImaginary);
        }
    }
    if (a.m_nType == T::TypeDecimal || b.m_nType == T::TypeDecimal || a.m_nType == T::TypeError
        || b.m_nType == T::TypeError)
        return;

    MNumber k(1L, 0);
    if (isFractionType(a.m_nType))
        k = k * MNumber(a.m_nDenominator, 0);
    if (isFractionType(b.m_nType))
        k = k * MNumber(b.m_nDenominator, 0);
    MNumber na = a * k;
    MNumber nb = b * k;
    // A multiplier too large for exact parts leaves the ratio as it was.
    if (na.m_nType != T::TypeInteger || nb.m_nType != T::TypeInteger)
        return;
    long const g = GCF(na.m_nValue, nb.m_nValue);
    na.m_nValue /= g;
    nb.m_nValue /= g;
    if (nb.m_nValue < 0) {
        na.m_nValue = -na.m_nValue;
        nb.m_nValue = -nb.m_nValue;
    }
    if (na.m_bImaginary && nb.m_bImaginary) {
        na.m_bImaginary = 0;
        nb.m_bImaginary = 0;
    }
    a = na;
    b = nb;
}

namespace {

std::vector<std::pair<long, int>> primePowers(long v)
{
    std::vector<std::pair<long, int>> out;
    for (auto const& [p, e] : primeFactorization(static_cast<unsigned long long>(v)))
        out.emplace_back(static_cast<long>(p), e);
    return out;
}

// Integer n-th root split: v = outside^n * inside with the largest outside,
// the product of every prime to its exponent divided by n.
void reduceIntegerRoot(long v, int n, long& outside, long& inside)
{
    outside = 1;
    inside = v;
    if (n == 1 && v >= 2) {
        outside = v;
        inside = 1;
        return;
    }
    if (v < 4 || n < 2)
        return;
    for (auto const& [prime, e] : primePowers(v)) {
        for (int i = 0; i < e / n; ++i)
            outside *= prime;
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < e / n; ++k)
                inside /= prime;
    }
}

bool canReduceIntegerRoot(long v, int imaginary, int n)
{
    if (v < 0 && !imaginary && (n == 2 || n % 2 == 1))
        return true;
    if (n == 1)
        return v >= 2;
    if (v < 4 || n < 2)
        return false;
    for (auto const& pe : primePowers(v)) {
        if (pe.second >= n)
            return true;
    }
    return false;
}

} // namespace

void MNumber::reduceRoot(int n, MNumber& outside, MNumber& inside) const
{
    if (n < 1) {
        outside = MNumber(1L, 0);
        inside = MNumber(1L, 0);
        outside.setError();
        inside.setError();
        return;
    }
    switch (m_nType) {
    case TypeDecimal:
        if (m_dValue < 0) {
            // Like a negative integer, a negative decimal stays whole inside.
            outside = MNumber(1L, 0);
            inside = MNumber(m_dValue, 0);
        } else {
            outside = MNumber(std::pow(m_dValue, 1.0 / n), 0);
            inside = MNumber(1L, 0);
        }
        return;
    case TypeInteger: {
        long o, in;
        reduceIntegerRoot(m_nValue, n, o, in);
        outside = MNumber(o, 0);
        inside = MNumber(in, 0);
        return;
    }
    case TypeFraction:
    case TypeMixed: {
        long on, in, od, id;
        reduceIntegerRoot(m_nNumerator, n, on, in);
        reduceIntegerRoot(m_nDenominator, n, od, id);
        outside = MNumber(on, od, 0, 0);
        inside = MNumber(in, id, 0, 0);
        outside.simplify();
        inside.simplify();
        return;
    }
    default:
        outside = MNumber(1L, 0);
        inside = MNumber(1L, 0);
        outside.setError();
        inside.setError();
        return;
    }
}

bool MNumber::canReduceRoot(int n) const
{
    if (n < 1)
        return false;
    switch (m_nType) {
    case TypeInteger:
        return canReduceIntegerRoot(m_nValue, m_bImaginary, n);
    case TypeFraction:
    case TypeMixed:
        return canReduceIntegerRoot(m_nNumerator, m_bImaginary, n)
               || canReduceIntegerRoot(m_nDenominator, m_bImaginary, n);
    default:
        return true;
    }
}

// ---------------------------------------------------------------------------
// Text and digit counts

CString MNumber::getDecimalAbsDisplayString() const
{
    return decimalText(asDecimal());
}

CString MNumber::print() const
{
    CString s;
    switch (m_nType) {
    case TypeDecimal:
        if (m_dValue < 0)
            s = "-";
        s += decimalText(m_dValue);
        break;
    case TypeFraction:
        s.Format("%li/%li", m_nNumerator, m_nDenominator);
        break;
    case TypeInteger:
        if (m_bImaginary && m_nValue == 1)
            s = "";
        else if (m_bImaginary && m_nValue == -1)
            s = "-";
        else
            s.Format("%li", m_nValue);
        break;
    case TypeMixed: {
        long const whole = m_nDenominator ? m_nNumerator / m_nDenominator : 0;
        long rest = m_nDenominator ? m_nNumerator % m_nDenominator : 0;
        if (rest < 0)
            rest = -rest;
        s.Format("%li %li/%li", whole, rest, m_nDenominator);
        break;
    }
    default:
        s = "ERROR 011.4";
        break;
    }
    if (m_bImaginary)
        s += "i";
    return s;
}

int MNumber::numSignificantDigits(long n)
{
    CString s;
    s.Format("%li", n);
    return s.GetLength() - (n < 0 ? 1 : 0);
}

int MNumber::numSignificantDigits(long a, long b)
{
    int const da = numSignificantDigits(a);
    int const db = numSignificantDigits(b);
    return da > db ? da : db;
}

int MNumber::numSignificantDigits() const
{
    switch (m_nType) {
    case TypeDecimal: {
        CString s = decimalText(m_dValue);
        if (s.GetLength() > 0 && s[0] == '0')
            s = s.Mid(1);
        return s.GetLength() - (s.Find('.') >= 0 ? 1 : 0);
    }
    case TypeFraction:
        return numSignificantDigits(m_nNumerator, m_nDenominator);
    case TypeInteger:
        return numSignificantDigits(m_nValue);
    case TypeMixed: {
        if (m_nDenominator == 0)
            return 1;
        int const w = numSignificantDigits(m_nNumerator / m_nDenominator);
        long rest = m_nNumerator % m_nDenominator;
        if (rest < 0)
            rest = -rest;
        int const f = numSignificantDigits(rest, m_nDenominator);
        return w > f ? w : f;
    }
    default:
        return 1;
    }
}

int MNumber::numDecimalPlaces() const
{
    if (m_nType != TypeDecimal)
        return 0;
    CString const s = decimalText(m_dValue);
    int const point = s.Find('.');
    return point < 0 ? 0 : s.GetLength() - point - 1;
}

// ---------------------------------------------------------------------------
// Archive

namespace {

constexpr int kRecordVersion = 2;
// Written only for numbers whose parts need more than 32 bits.
constexpr int kWideRecordVersion = 3;

} // namespace

CArchive& operator<<(CArchive& ar, MNumber& n)
{
    // The record holds 32-bit parts. A part that does not fit would come back
    // as its low 32 bits, another number: such a number alone is written as a
    // version-3 record with 64-bit parts, which older readers refuse cleanly
    // as a newer file. Every number that fits keeps its version-2 bytes.
    int const type = n.m_nType;
    bool const fraction = isFractionType(type);
    bool const wide = (type == MNumber::TypeInteger && !fitsInt32(n.m_nValue))
        || (fraction && (!fitsInt32(n.m_nNumerator) || !fitsInt32(n.m_nDenominator)));
    ar << static_cast<int>(type + 1000);
    ar << (wide ? kWideRecordVersion : kRecordVersion);
    ar << n.m_bImaginary;
    switch (type) {
    case MNumber::TypeDecimal:
        ar << n.m_dValue;
        break;
    case MNumber::TypeInteger:
        if (wide)
            ar << static_cast<long long>(n.m_nValue);
        else
            ar << n.m_nValue;
        break;
    case MNumber::TypeFraction:
    case MNumber::TypeMixed:
        if (wide) {
            ar << static_cast<long long>(n.m_nNumerator);
            ar << static_cast<long long>(n.m_nDenominator);
        } else {
            ar << n.m_nNumerator;
            ar << n.m_nDenominator;
        }
        break;
    default:
        break;
    }
    return ar;
}

CArchive& operator>>(CArchive& ar, MNumber& n)
{
    int word = 0;
    ar >> word;
    int type;
    int imaginary = 0;
    bool wide = false;
    if (word <= 100) {
        type = word;
    } else {
        type = word - 1000;
        int version = 0;
        ar >> version;
        if (version > kWideRecordVersion)
            throwLoadingFutureVersionException();
        if (version >= 2)
            ar >> imaginary;
        wide = version == kWideRecordVersion;
    }
    n.m_nType = type;
    n.m_bImaginary = imaginary;
    switch (type) {
    case MNumber::TypeDecimal:
        ar >> n.m_dValue;
        break;
    case MNumber::TypeInteger:
        if (wide) {
            long long v = 0;
            ar >> v;
            n.m_nValue = static_cast<long>(v);
        } else {
            ar >> n.m_nValue;
        }
        break;
    case MNumber::TypeFraction:
    case MNumber::TypeMixed:
        if (wide) {
            long long num = 0, den = 0;
            ar >> num >> den;
            n.m_nNumerator = static_cast<long>(num);
            n.m_nDenominator = static_cast<long>(den);
        } else {
            ar >> n.m_nNumerator;
            ar >> n.m_nDenominator;
        }
        // A zero denominator cannot be a stored number.
        if (n.m_nDenominator == 0)
            n.setError();
        break;
    case MNumber::TypeError:
        break;
    default:
        // No other type code is ever written.
        n.setError();
        break;
    }
    return ar;
}
