#include "math/objects/MLinearEquation.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "foundation/MLogFile.h"
#include "helpers/problems/NumericUtils.h"
#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/objects/MOrderedPair.h"

DV_IMPLEMENT_SERIAL(MLinearEquation, "CObject", 1)

namespace {

constexpr double kPi = 3.14159265358979323846;

bool fitsIn32Bits(long v)
{
    return v >= INT_MIN && v <= INT_MAX;
}

MExpression simplified(MExpression e, int mode = 600)
{
    e.simplifyExpression(mode, nullptr, 0);
    return e;
}

MExpression variable(char letter)
{
    return MExpression(MTerm(letter, 1));
}

} // namespace

MLinearEquation::MLinearEquation() = default;

MLinearEquation::MLinearEquation(long a, long b, long c, int standardizeFlag)
{
    if (setCoefficients(a, b, c) && standardizeFlag)
        standardize();
}

MLinearEquation::MLinearEquation(MExpression const& e)
{
    MExpression a, b, k;
    if (!e.getSumOfTerms(variable('x'), a) || !e.getSumOfTerms(variable('y'), b) ||
        !e.getSumOfTerms(MExpression(1), k))
        return;
    // The three parts must make up the whole expression: a term such as x^2
    // or xy would otherwise be read as a part of a line.
    MExpression rest = e - (a * variable('x') + b * variable('y') + k);
    rest.simplifyExpression(600, nullptr, 0);
    if (!rest.isValid() || rest != MExpression(0))
        return;
    standardize(a, b, -k);
}

MLinearEquation::MLinearEquation(MExpression const& a, MExpression const& b, MExpression const& c)
{
    standardize(a, b, c);
}

MLinearEquation::MLinearEquation(MExpression const& m, MExpression const& k)
{
    MExpression const slope = simplified(m);
    if (slope.isValid())
        standardize(-slope, MExpression(1), k);
    else
        standardize(MExpression(1), MExpression(0), MExpression(0));
}

MLinearEquation::MLinearEquation(MOrderedPair const& p, MExpression const& m)
{
    MExpression const slope = simplified(m);
    if (slope.isValid())
        standardize(-slope, MExpression(1), p.m_y - slope * p.m_x);
    else
        standardize(MExpression(1), MExpression(0), p.m_x);
}

MLinearEquation::MLinearEquation(MOrderedPair const& p, MOrderedPair const& q)
{
    MExpression const slope = simplified((q.m_y - p.m_y) / (q.m_x - p.m_x));
    if (slope.isValid())
        standardize(-slope, MExpression(1), p.m_y - slope * p.m_x);
    else
        standardize(MExpression(1), MExpression(0), p.m_x);
}

MLinearEquation::MLinearEquation(MLinearEquation const& other)
    : CObject(), m_a(other.m_a), m_b(other.m_b), m_c(other.m_c)
{
}

MLinearEquation& MLinearEquation::operator=(MLinearEquation const& other)
{
    m_a = other.m_a;
    m_b = other.m_b;
    m_c = other.m_c;
    return *this;
}

MLinearEquation::~MLinearEquation() = default;

void swap(MLinearEquation& x, MLinearEquation& y)
{
    std::swap(x.m_a, y.m_a);
    std::swap(x.m_b, y.m_b);
    std::swap(x.m_c, y.m_c);
}

void MLinearEquation::setDefaultValues()
{
    m_a = m_b = m_c = 0;
}

bool MLinearEquation::setCoefficients(long a, long b, long c)
{
    if (fitsIn32Bits(a) && fitsIn32Bits(b) && fitsIn32Bits(c)) {
        m_a = a;
        m_b = b;
        m_c = c;
        return true;
    }
    globalLog().add(MLogLevel_Warning,
                    "MLinearEquation - coefficients %ld, %ld, %ld are beyond 32 bits", a, b, c);
    setDefaultValues();
    return false;
}

void MLinearEquation::standardize()
{
    long g = 0;
    for (long v : {m_a, m_b, m_c}) {
        if (v != 0)
            g = g == 0 ? std::labs(v) : GCF(g, v);
    }
    long a = m_a, b = m_b, c = m_c;
    if (g >= 2) {
        a /= g;
        b /= g;
        c /= g;
    }
    if (a < 0) {
        a = -a;
        b = -b;
        c = -c;
    }
    // Negating -2^31 leaves the 32-bit range.
    setCoefficients(a, b, c);
}

void MLinearEquation::standardize(MExpression const& a, MExpression const& b, MExpression const& c)
{
    MExpression v[3] = {a, b, c};
    for (MExpression& e : v) {
        if (e.countVars(0, 1) != 0 || !e.isRational(1))
            return;
    }
    MExpression scale(1);
    for (MExpression& e : v) {
        e.simplifyExpression(600, nullptr, 0);
        if (!e.isValid())
            return;
        if (e.getType() == MExpression::TypeQuotient)
            scale *= e.getChild(1);
        else if (e.getType() == MExpression::TypeTerm &&
                 (e.m_Term.getCoef().getType() == MNumber::TypeFraction ||
                  e.m_Term.getCoef().getType() == MNumber::TypeMixed))
            // A fraction held as one number rather than a quotient.
            scale *= MExpression(e.m_Term.getCoef().getDenominator());
    }
    scale.simplifyExpression(600, nullptr, 0);
    int n[3];
    for (int i = 0; i < 3; ++i) {
        MExpression scaled = v[i] * scale;
        scaled.simplifyExpression(600, nullptr, 0);
        // A value that is no integer after scaling (a decimal such as 0.25)
        // or that leaves 32 bits cannot be a coefficient.
        if (!scaled.isInteger(n[i]))
            return;
    }
    m_a = n[0];
    m_b = n[1];
    m_c = n[2];
    standardize();
}

bool MLinearEquation::operator==(MLinearEquation const& other) const
{
    return m_a == other.m_a && m_b == other.m_b &&
           (m_c == other.m_c || (m_a == 0 && m_b == 0));
}

void MLinearEquation::getConstants(int& a, int& b, int& c) const
{
    a = int(m_a);
    b = int(m_b);
    c = int(m_c);
}

MExpression MLinearEquation::getSlope() const
{
    return simplified(MExpression(-m_a) / MExpression(m_b));
}

MExpression MLinearEquation::getYIntercept() const
{
    return simplified(MExpression(m_c) / MExpression(m_b));
}

MExpression MLinearEquation::getXIntercept() const
{
    return simplified(MExpression(m_c) / MExpression(m_a));
}

MEquation MLinearEquation::getStandardForm() const
{
    MExpression left = MExpression(m_a) * variable('x') + MExpression(m_b) * variable('y');
    left.simplifyExpression(600, nullptr, 0);
    return MEquation(left, MExpression(m_c));
}

MEquation MLinearEquation::getSlopeInterceptForm(MExpression* xReplacement) const
{
    MExpression const x = xReplacement ? *xReplacement : variable('x');
    MExpression const y = variable('y');
    MExpression const m = getSlope();
    if (!m.isValid())
        return MEquation(x, getXIntercept());
    MExpression const k = getYIntercept();
    if (m == MExpression(0))
        return MEquation(y, k);
    if (k == MExpression(0))
        return MEquation(y, m * x);
    return MEquation(y, m * x + k);
}

MEquation MLinearEquation::getPointSlopeForm(MOrderedPair const& p) const
{
    MExpression const m = getSlope();
    MExpression const dy = simplified(variable('y') - p.m_y, 603);
    MExpression const dx = simplified(variable('x') - p.m_x, 603);
    if (!m.isValid())
        return MEquation(MExpression(0), dx);
    if (m == MExpression(0))
        return MEquation(dy, MExpression(0));
    if (m == MExpression(1))
        return MEquation(dy, dx);
    return MEquation(dy, m * dx);
}

int MLinearEquation::getAngle() const
{
    if (m_b == 0)
        return 90;
    if (m_a == 0)
        return 0;
    return int(std::atan(-double(m_a) / double(m_b)) * 180.0 / kPi);
}

int angleBetween(MLinearEquation const& first, MLinearEquation const& second)
{
    int const d = std::abs(first.getAngle() - second.getAngle());
    return d < 91 ? d : 180 - d;
}

void MLinearEquation::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The coefficients are held within 32 bits, so the 4-byte fields
        // keep them exactly.
        ar << 1u << m_a << m_b << m_c;
        return;
    }
    int version = 0;
    ar >> version;
    if (version > 1)
        throwLoadingFutureVersionException();
    long a = 0, b = 0, c = 0;
    ar >> a >> b >> c;
    m_a = a;
    m_b = b;
    m_c = c;
}
