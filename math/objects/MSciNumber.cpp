#include "math/objects/MSciNumber.h"

#include <climits>
#include <cmath>

#include "foundation/CArchive.h"
#include "foundation/CString.h"
#include "foundation/MException.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomSource.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"

DV_IMPLEMENT_SERIAL(MSciNumber, "CObject", 1)

namespace {

// A quiet NaN marks a number that has no value (overflow, division by 0).
double const kNoValue = std::nan("");

// Exponent arithmetic in 64 bits; a result outside int makes the number invalid.
MSciNumber fromWide(double mantissa, long long exponent)
{
    if (exponent > INT_MAX || exponent < INT_MIN)
        return MSciNumber(kNoValue, 0, 0);
    return MSciNumber(mantissa, int(exponent), 0);
}

// Below double precision the smaller addend is lost anyway, and scaling by
// 10^gap would overflow.
constexpr long long kLargestUsefulGap = 30;

} // namespace

MSciNumber::MSciNumber(double mantissa, int exponent, int normalizeNow)
    : m_dMantissa(mantissa), m_nExponent(exponent)
{
    if (normalizeNow)
        normalize();
}

MSciNumber::MSciNumber(MSciNumber const& other)
    : CObject(), m_dMantissa(other.m_dMantissa), m_nExponent(other.m_nExponent)
{
}

MSciNumber& MSciNumber::operator=(MSciNumber const& other)
{
    m_dMantissa = other.m_dMantissa;
    m_nExponent = other.m_nExponent;
    return *this;
}

MSciNumber::~MSciNumber() = default;

bool MSciNumber::isValid() const
{
    return std::isfinite(m_dMantissa);
}

void MSciNumber::normalize()
{
    // No power of ten brings 0 into [1, 10], and infinity never leaves (10, inf).
    if (!isValid())
        return;
    if (m_dMantissa == 0) {
        m_nExponent = 0;
        return;
    }
    long long e = m_nExponent;
    while (std::fabs(m_dMantissa) > 10) {
        m_dMantissa /= 10;
        ++e;
    }
    while (std::fabs(m_dMantissa) < 1) {
        m_dMantissa *= 10;
        --e;
    }
    if (e > INT_MAX || e < INT_MIN)
        m_dMantissa = kNoValue;
    else
        m_nExponent = int(e);
}

bool MSciNumber::operator==(MSciNumber const& other) const
{
    if (!isValid() || !other.isValid())
        return false;
    MSciNumber a(*this);
    MSciNumber b(other);
    a.normalize();
    b.normalize();
    return a.m_nExponent == b.m_nExponent && areEqual(a.m_dMantissa, b.m_dMantissa, 4);
}

MMathObject MSciNumber::getStandardNotation() const
{
    if (!isValid())
        return MMathObject();
    double const value = std::pow(10.0, m_nExponent) * m_dMantissa;
    if (!std::isfinite(value))
        return MMathObject();
    // Doubles below 1e-330 are 0, so more places show nothing more.
    long long places = 3LL - m_nExponent;
    if (places < 0)
        places = 0;
    if (places > 340)
        places = 340;
    CString text;
    text.Format("%.*f", int(places), value);
    if (text.Find('.') >= 0) {
        while (text.GetLength() > 0 && text[text.GetLength() - 1] == '0')
            text = text.Left(text.GetLength() - 1);
        if (text.GetLength() > 0 && text[text.GetLength() - 1] == '.')
            text = text.Left(text.GetLength() - 1);
    }
    if (text == "-0")
        text = "0";
    return MMathObject(text);
}

MExpression MSciNumber::getScientificNotation() const
{
    if (!isValid())
        return MExpression::invalidExp();
    auto* power = new MExpression(MExpression::TypePower, new MExpression(10),
                                  new MExpression(m_nExponent));
    MExpression product(MExpression::TypeProduct, new MExpression(m_dMantissa), power);
    product.setOutputOption(202, 0);
    return product;
}

void MSciNumber::round(int factor, int normalizeAfter)
{
    if (!isValid() || factor == 0)
        return;
    m_dMantissa = std::trunc(m_dMantissa * factor + 0.5) / factor;
    if (normalizeAfter)
        normalize();
}

void MSciNumber::roundToThreePlaces()
{
    normalize();
    if (!isValid())
        return;
    m_dMantissa = std::trunc(m_dMantissa * 1000 + 0.5) / 1000;
    normalize();
}

MSciNumber MSciNumber::operator*(MSciNumber const& b) const
{
    MSciNumber r = fromWide(m_dMantissa * b.m_dMantissa, (long long)m_nExponent + b.m_nExponent);
    r.roundToThreePlaces();
    return r;
}

MSciNumber MSciNumber::operator/(MSciNumber const& b) const
{
    MSciNumber r = fromWide(m_dMantissa / b.m_dMantissa, (long long)m_nExponent - b.m_nExponent);
    r.roundToThreePlaces();
    return r;
}

MSciNumber MSciNumber::operator^(int n) const
{
    MSciNumber r = fromWide(std::pow(m_dMantissa, n), (long long)n * m_nExponent);
    r.roundToThreePlaces();
    return r;
}

namespace {

MSciNumber addOrSubtract(MSciNumber a, MSciNumber b, int sign)
{
    a.normalize();
    b.normalize();
    if (!a.isValid() || !b.isValid())
        return MSciNumber(kNoValue, 0, 0);
    double const m1 = a.getMantissa();
    double const m2 = sign * b.getMantissa();
    long long const g = (long long)a.getExponent() - b.getExponent();
    // A zero operand has exponent 0 after normalising; it adds nothing.
    MSciNumber r;
    if (m2 == 0)
        r = a;
    else if (m1 == 0)
        r = MSciNumber(m2, b.getExponent(), 0);
    else if (g > kLargestUsefulGap)
        r = a;
    else if (g < -kLargestUsefulGap)
        r = MSciNumber(m2, b.getExponent(), 0);
    else if (g >= 0)
        r = MSciNumber(std::pow(10.0, double(g)) * m1 + m2, b.getExponent(), 0);
    else
        r = MSciNumber(m1 + std::pow(10.0, double(-g)) * m2, a.getExponent(), 0);
    r.normalize();
    return r;
}

} // namespace

MSciNumber MSciNumber::operator+(MSciNumber const& b) const
{
    return addOrSubtract(*this, b, 1);
}

MSciNumber MSciNumber::operator-(MSciNumber const& b) const
{
    return addOrSubtract(*this, b, -1);
}

int MSciNumber::getIDConstant() const
{
    MSciNumber n(*this);
    n.normalize();
    if (!n.isValid())
        return 0;
    unsigned const digits = unsigned((long long)std::trunc(std::fabs(n.m_dMantissa) * 10000));
    return int(digits * 10000u + unsigned(n.m_nExponent) + 1000u);
}

void MSciNumber::getVariant()
{
    if (!meetsChance(70)) {
        if (meetsChance(50))
            m_dMantissa *= 10;
        else
            m_dMantissa /= 10;
    } else if (meetsChance(30)) {
        if (m_nExponent != INT_MIN)
            m_nExponent = -m_nExponent;
    } else if (meetsChance(40)) {
        if (m_nExponent != INT_MAX)
            ++m_nExponent;
    } else if (meetsChance(50)) {
        if (m_nExponent != INT_MIN)
            --m_nExponent;
    } else {
        int const k = m_nExponent == INT_MIN ? INT_MAX : std::abs(m_nExponent);
        m_nExponent = getRand(-k, k, 0);
    }
}

void MSciNumber::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << 1u;
        ar << m_dMantissa;
        ar << m_nExponent;
        return;
    }
    int version = 0;
    ar >> version;
    if (version > 1)
        throwLoadingFutureVersionException();
    ar >> m_dMantissa;
    ar >> m_nExponent;
}

int createScientificNumber(MSciNumber& n, int percentChance, int maxExponent)
{
    double m = 0;
    if (meetsChance(20))
        m = getRand(2, 9, 0);
    else if (meetsChance(60))
        m = getRand(11, 99, 0) / 10.0;
    else
        m = getRand(101, 999, 0) / 100.0;
    int moved = 0;
    if (meetsChance(percentChance)) {
        double const by = meetsChance(75) ? 10 : 100;
        if (meetsChance(50))
            m *= by;
        else
            m /= by;
        moved = 1;
    }
    int const k = maxExponent == INT_MIN ? INT_MAX : std::abs(maxExponent);
    n = MSciNumber(m, getRand(-k, k, 0), 0);
    return moved;
}
