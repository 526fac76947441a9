#include "math/objects/MComplexNumber.h"

#include <cmath>

#include "foundation/CString.h"
#include "foundation/MLogFile.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomSource.h"
#include "helpers/geometry/TrigEquation.h"
#include "helpers/geometry/TrigExactValues.h"
#include "helpers/geometry/TrigHelpers.h"
#include "math/simplify/MExactArithmetic.h"
#include "math/expression/MExpression.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Beyond this exponent the binomial coefficients leave 64 bits, so powers
// are taken by repeated squaring instead (the same exact value).
constexpr long long kLargestBinomialExponent = 30;

MExpression simplified(MExpression e)
{
    simplifyNumbersExactly(e, 600);
    return e;
}

bool decimal(MExpression const& e, double& out)
{
    return e.asDecimal(out, 0, 0) != 0;
}

// The decimal value, or 0 with a warning naming the caller and the part.
double decimalOrWarn(MExpression const& e, char const* caller, char const* what)
{
    double v = 0;
    if (decimal(e, v))
        return v;
    globalLog().add(MLogLevel_Warning, "%s - Failed to approximate %s %s", caller, what,
                    e.print().data());
    return 0;
}

MExpression squareRoot(MExpression const& radicand)
{
    return MExpression(MExpression::TypeRoot, new MExpression(2), new MExpression(radicand));
}

// x^k without a power node for k 0 or 1 (so 0^0 never appears).
MExpression powerOf(MExpression const& x, long long k)
{
    if (k == 0)
        return MExpression(1);
    if (k == 1)
        return x;
    return MExpression(MExpression::TypePower, new MExpression(x), new MExpression(long(k)));
}

// Ten decimal places, halves away from zero; the shared round() takes a
// scale in an int, which cannot hold 10^10.
double roundToTenPlaces(double x)
{
    double whole;
    double const g = std::modf(x, &whole) * 1e10;
    double const r = x < 0 ? std::ceil(g - 0.500001) : std::floor(g + 0.500001);
    return r / 1e10 + whole;
}

bool isZero(MExpression const& e)
{
    return (e == g_ExpNum_0) != 0;
}

MComplexNumber rectangular(MExpression const& a, MExpression const& b)
{
    return MComplexNumber(a, b, ComplexNumberForm::Rectangular);
}

// Exact (a + bi)^n for n >= 0.
MComplexNumber rectangularPower(MComplexNumber const& z, long long n)
{
    MExpression const a = z.realComponent();
    MExpression const b = z.imagComponent();
    if (n > kLargestBinomialExponent) {
        MComplexNumber half = rectangularPower(z, n / 2);
        MComplexNumber r = half * half;
        return n % 2 ? r * z : r;
    }
    MExpression re(0);
    MExpression im(0);
    for (long long i = 0; i <= n; ++i) {
        MExpression term = MExpression(numberCombinations(long(n), long(i))) * powerOf(a, n - i) *
                           powerOf(b, i);
        if (i % 4 == 2 || i % 4 == 3)
            term = -term;
        if (i % 2 == 0)
            re = re + term;
        else
            im = im + term;
    }
    return rectangular(simplified(re), simplified(im));
}

} // namespace

MComplexNumber::MComplexNumber()
    : m_pRadius(new MExpression(0)), m_pAngle(new MExpression(0)), m_pReal(new MExpression(0)),
      m_pImag(new MExpression(0))
{
}

MComplexNumber::MComplexNumber(MExpression const& first, MExpression const& second,
                               ComplexNumberForm::Type form)
    : MComplexNumber()
{
    m_nForm = form;
    if (form == ComplexNumberForm::Rectangular) {
        *m_pReal = first;
        *m_pImag = second;
    } else {
        *m_pRadius = first;
        *m_pAngle = second;
    }
}

MComplexNumber::MComplexNumber(MComplexNumber const& other)
    : m_pRadius(new MExpression(*other.m_pRadius)), m_pAngle(new MExpression(*other.m_pAngle)),
      m_pReal(new MExpression(*other.m_pReal)), m_pImag(new MExpression(*other.m_pImag)),
      m_nForm(other.m_nForm)
{
}

MComplexNumber& MComplexNumber::operator=(MComplexNumber const& other)
{
    if (this != &other) {
        *m_pRadius = *other.m_pRadius;
        *m_pAngle = *other.m_pAngle;
        *m_pReal = *other.m_pReal;
        *m_pImag = *other.m_pImag;
        m_nForm = other.m_nForm;
    }
    return *this;
}

MComplexNumber::~MComplexNumber()
{
    delete m_pRadius;
    delete m_pAngle;
    delete m_pReal;
    delete m_pImag;
}

void MComplexNumber::resetAll()
{
    *m_pReal = MExpression(0);
    *m_pImag = MExpression(0);
    m_nForm = ComplexNumberForm::Rectangular;
}

bool MComplexNumber::isAnAngleRadiusForm() const
{
    return m_nForm == ComplexNumberForm::Polar || m_nForm == ComplexNumberForm::Exponential;
}

namespace {

// r times cos (code 1) or sin (code 0) of the angle in degrees.
MExpression angleRadiusComponent(MExpression const& r, MExpression const& angle, int code)
{
    double degrees = 0;
    if (!decimal(angle, degrees))
        return MExpression(-99);
    MExpression factor;
    if (!getExactTrigRatioValue(code, factor, degrees, 1)) {
        double const radians = degrees * kPi / 180;
        factor = MExpression(code == 1 ? std::cos(radians) : std::sin(radians));
    }
    return simplified(factor * r);
}

} // namespace

MExpression MComplexNumber::realComponent() const
{
    if (!isAnAngleRadiusForm())
        return *m_pReal;
    return angleRadiusComponent(*m_pRadius, *m_pAngle, 1);
}

MExpression MComplexNumber::imagComponent() const
{
    if (!isAnAngleRadiusForm())
        return *m_pImag;
    return angleRadiusComponent(*m_pRadius, *m_pAngle, 0);
}

MExpression MComplexNumber::radius() const
{
    if (isAnAngleRadiusForm())
        return *m_pRadius;
    return simplified(squareRoot(*m_pReal * *m_pReal + *m_pImag * *m_pImag));
}

MExpression MComplexNumber::angle(int unit) const
{
    if (isAnAngleRadiusForm()) {
        if (unit == 90)
            return *m_pAngle;
        double degrees = 0;
        if (!decimal(*m_pAngle, degrees))
            return MExpression(-99);
        return degreesToRadiansExp(degrees);
    }
    double a = 0;
    double b = 0;
    if (!decimal(*m_pReal, a) || !decimal(*m_pImag, b))
        return MExpression(0);
    if (areEqual(a, 0, 4) && areEqual(b, 0, 4))
        return MExpression(0);
    double const degrees = ::standardizeAngle360(roundToTenPlaces(std::atan2(b, a) * 180 / kPi));
    if (unit == 90)
        return MExpression(degrees);
    return degreesToRadiansExp(degrees);
}

bool MComplexNumber::operator==(MComplexNumber const& other) const
{
    return realComponent() == other.realComponent() && imagComponent() == other.imagComponent();
}

int MComplexNumber::getSignature() const
{
    return int(realComponent().getSignature() + 51u * imagComponent().getSignature());
}

MComplexNumber MComplexNumber::inPolarForm() const
{
    if (m_nForm == ComplexNumberForm::Polar)
        return *this;
    return MComplexNumber(radius(), angle(90), ComplexNumberForm::Polar);
}

void MComplexNumber::standardizeAngle360()
{
    if (!isAnAngleRadiusForm())
        return;
    double degrees = 0;
    if (!decimal(*m_pAngle, degrees))
        return;
    double const k = std::floor(degrees / 360);
    if (k != 0)
        *m_pAngle = simplified(*m_pAngle + MExpression(long(-360 * k)));
}

MComplexNumber MComplexNumber::operator*(MComplexNumber const& b) const
{
    if (!isAnAngleRadiusForm() && !b.isAnAngleRadiusForm()) {
        MExpression const& a1 = *m_pReal;
        MExpression const& b1 = *m_pImag;
        MExpression const& c = *b.m_pReal;
        MExpression const& d = *b.m_pImag;
        return rectangular(simplified(a1 * c - b1 * d), simplified(a1 * d + b1 * c));
    }
    MComplexNumber const p = inPolarForm();
    MComplexNumber const q = b.inPolarForm();
    return MComplexNumber(simplified(*p.m_pRadius * *q.m_pRadius),
                          simplified(*p.m_pAngle + *q.m_pAngle), ComplexNumberForm::Polar);
}

MComplexNumber MComplexNumber::operator/(MComplexNumber const& b) const
{
    if (!isAnAngleRadiusForm() && !b.isAnAngleRadiusForm()) {
        MExpression const& a1 = *m_pReal;
        MExpression const& b1 = *m_pImag;
        MExpression const& c = *b.m_pReal;
        MExpression const& d = *b.m_pImag;
        MExpression const n = simplified(c * c + d * d);
        return rectangular(simplified((a1 * c + b1 * d) / n), simplified((b1 * c - a1 * d) / n));
    }
    MComplexNumber const p = inPolarForm();
    MComplexNumber const q = b.inPolarForm();
    return MComplexNumber(simplified(*p.m_pRadius / *q.m_pRadius),
                          simplified(*p.m_pAngle - *q.m_pAngle), ComplexNumberForm::Polar);
}

MComplexNumber MComplexNumber::operator^(int n) const
{
    if (n == 1)
        return *this;
    if (n == 0 && !isAnAngleRadiusForm())
        return rectangular(MExpression(1), MExpression(0));
    if (isAnAngleRadiusForm())
        return MComplexNumber(simplified(powerOf(*m_pRadius, n)),
                              simplified(MExpression(n) * *m_pAngle), ComplexNumberForm::Polar);
    if (n >= 0)
        return rectangularPower(*this, n);
    // z^-n = 1 / z^n; 0 has no negative powers.
    if (isZero(*m_pReal) && isZero(*m_pImag))
        return rectangular(MExpression::invalidExp(), MExpression::invalidExp());
    return rectangular(MExpression(1), MExpression(0)) / rectangularPower(*this, -(long long)n);
}

QList<MComplexNumber> MComplexNumber::roots(int n) const
{
    QList<MComplexNumber> out;
    if (n <= 0)
        return out;
    MComplexNumber const p = inPolarForm();
    MExpression const R = simplified(MExpression(MExpression::TypeRoot, new MExpression(n),
                                                 new MExpression(*p.m_pRadius)));
    for (int k = 0; k < n; ++k) {
        MExpression const theta =
            simplified((*p.m_pAngle + MExpression(long(360) * k)) / MExpression(n));
        MComplexNumber root(R, theta, ComplexNumberForm::Polar);
        root.standardizeAngle360();
        out.append(root);
    }
    return out;
}

MExpression MComplexNumber::rectangularForm() const
{
    MExpression const im = imagComponent();
    MExpression product = im * g_ExpVar_i;
    int const type = im.getType();
    if (type == MExpression::TypeTerm || type == MExpression::TypeRoot ||
        (type == MExpression::TypeProduct && const_cast<MExpression&>(im).containsType(MExpression::TypeRoot)))
        product = simplified(product);
    return minimalAdd(realComponent(), product);
}

MExpression MComplexNumber::polarForm(int unit) const
{
    MExpression const theta = angle(unit);
    MExpression const trig =
        MExpression(MExpression::TypeCos, new MExpression(theta)) +
        g_ExpVar_i * MExpression(MExpression::TypeSin, new MExpression(theta));
    MExpression out = minimalMultiply(radius(), trig);
    out.setOutputOption(unit, 0);
    return out;
}

MExpression MComplexNumber::exponentialForm() const
{
    MExpression const exponent = simplified(g_ExpVar_i * angle(91));
    MExpression out = minimalMultiply(radius(), MExpression(MExpression::TypePower,
                                                            new MExpression(g_ExpVar_e),
                                                            new MExpression(exponent)));
    out.setOutputOption(91, 0);
    return out;
}

MExpression MComplexNumber::inForm(ComplexNumberForm::Type form, int unit) const
{
    if (form == ComplexNumberForm::Polar)
        return polarForm(unit);
    if (form == ComplexNumberForm::Rectangular)
        return rectangularForm();
    return exponentialForm();
}

bool MComplexNumber::isReal() const
{
    return isZero(imagComponent());
}

bool MComplexNumber::isPureImaginary() const
{
    return isZero(realComponent());
}

bool MComplexNumber::hasOnePart() const
{
    return isReal() || isPureImaginary();
}

bool MComplexNumber::hasTwoParts() const
{
    return !isReal() && !isPureImaginary();
}

MComplexNumber MComplexNumber::approxRectangularForm(double step) const
{
    char const* caller = "approxRectangularForm";
    double const re = decimalOrWarn(realComponent(), caller, "real component");
    double const im = decimalOrWarn(imagComponent(), caller, "imag. component");
    return rectangular(MExpression(roundToNearestMultiple(re, step)),
                       MExpression(roundToNearestMultiple(im, step)));
}

void MComplexNumber::createRandomRectangularForm(int n)
{
    int const a = getRandom(-n, n, 0);
    int const b = getRandom(-n, n, 0);
    *this = rectangular(MExpression(a), MExpression(b));
}

void MComplexNumber::createRandomPolarForm(int n)
{
    long const theta = std::lround(getWellKnownTrigAngle(0));
    int const r = getRandom(2, n, 0);
    *this = MComplexNumber(MExpression(r), MExpression(theta), ComplexNumberForm::Polar);
    if (meetsChance(30))
        *m_pRadius = simplified(squareRoot(MExpression(getRandom(2, n * n, 0))));
}

void MComplexNumber::createRandom(ComplexNumberForm::Type form, int n)
{
    if (form == ComplexNumberForm::Rectangular)
        createRandomRectangularForm(n);
    else
        createRandomPolarForm(n);
}

double dist(MComplexNumber const& a, MComplexNumber const& b)
{
    auto value = [](MExpression const& e) {
        double v = 0;
        return decimal(e, v) ? v : 0.0;
    };
    double const dx = value(a.realComponent()) - value(b.realComponent());
    double const dy = value(a.imagComponent()) - value(b.imagComponent());
    return std::sqrt(dx * dx + dy * dy);
}
