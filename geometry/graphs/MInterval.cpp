#include "geometry/graphs/MInterval.h"

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "helpers/problems/NumericUtils.h"
#include "math/expression/MExpression.h"
#include "math/objects/MInequality.h"

DV_IMPLEMENT_SERIAL(MInterval, "CObject", 1)

namespace {
constexpr unsigned kIntervalVersion = 1;
constexpr double kEmptyLimit = 20.0;
} // namespace

MInterval::MInterval() = default;

MInterval::MInterval(MInterval const& other) : CObject()
{
    copyInterval(other);
}

MInterval& MInterval::operator=(MInterval const& other)
{
    copyInterval(other);
    return *this;
}

MInterval::MInterval(int lowClosed, double low, double high, int highClosed)
{
    if (!setInterval(lowClosed, low, high, highClosed))
        setEmptyInterval();
}

MInterval::MInterval(MInequality const& inequality)
{
    MInequality solved(inequality);
    double value = 0;
    if (!solved.solve(solved) || !solved.m_Right.asDecimal(value, 0, 0.0))
        return;
    switch (solved.getRelationCode()) {
    case MInequality::AtLeast: setInterval(1, value, kInfinity, 0); break;
    case MInequality::GreaterThan: setInterval(0, value, kInfinity, 0); break;
    case MInequality::LessThan: setInterval(0, -kInfinity, value, 0); break;
    case MInequality::AtMost: setInterval(0, -kInfinity, value, 1); break;
    // "Not equal" is no single interval; the caller shows it its own way.
    default: break;
    }
}

MInterval::~MInterval() = default;

void MInterval::copyInterval(MInterval const& other)
{
    m_high = other.m_high;
    m_low = other.m_low;
    m_bHighClosed = other.m_bHighClosed;
    m_bLowClosed = other.m_bLowClosed;
}

void MInterval::setEmptyInterval()
{
    m_high = m_low = kEmptyLimit;
    m_bHighClosed = m_bLowClosed = 0;
}

int MInterval::setInterval(int lowClosed, double low, double high, int highClosed)
{
    if (!(low <= high))
        return 0;
    m_bLowClosed = lowClosed;
    m_low = low;
    m_high = high;
    m_bHighClosed = highClosed;
    return 1;
}

void MInterval::getInterval(int& lowClosed, double& low, double& high, int& highClosed) const
{
    lowClosed = m_bLowClosed;
    low = m_low;
    high = m_high;
    highClosed = m_bHighClosed;
}

int MInterval::upperLimitIsAtInfinity() const
{
    return areEqual(m_high, kInfinity, 4) ? 1 : 0;
}

int MInterval::lowerLimitIsAtInfinity() const
{
    return areEqual(m_low, -kInfinity, 4) ? 1 : 0;
}

bool MInterval::holdsNoNumber() const
{
    if (!(m_low <= m_high))
        return true;
    return m_low == m_high && !(m_bLowClosed && m_bHighClosed);
}

bool MInterval::operator==(MInterval const& other) const
{
    return m_high == other.m_high && m_low == other.m_low
           && (m_bHighClosed != 0) == (other.m_bHighClosed != 0)
           && (m_bLowClosed != 0) == (other.m_bLowClosed != 0);
}

MInterval MInterval::operator&&(MInterval const& other) const
{
    MInterval result;
    if (other.m_low > m_high || m_low > other.m_high)
        return result;
    double const low = std::max(m_low, other.m_low);
    double const high = std::min(m_high, other.m_high);
    int lowClosed = 0;
    if (m_low > other.m_low)
        lowClosed = m_bLowClosed;
    else if (other.m_low > m_low)
        lowClosed = other.m_bLowClosed;
    else
        lowClosed = m_bLowClosed && other.m_bLowClosed ? 1 : 0;
    int highClosed = 0;
    if (m_high < other.m_high)
        highClosed = m_bHighClosed;
    else if (other.m_high < m_high)
        highClosed = other.m_bHighClosed;
    else
        highClosed = m_bHighClosed && other.m_bHighClosed ? 1 : 0;
    // Ends that meet hold a number only when both are closed.
    if (low == high && !(lowClosed && highClosed))
        return result;
    result.setInterval(lowClosed, low, high, highClosed);
    return result;
}

void MInterval::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kIntervalVersion << m_low << m_high << unsigned(m_bLowClosed) << unsigned(m_bHighClosed);
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > kIntervalVersion)
        throwLoadingFutureVersionException();
    unsigned lowClosed = 0, highClosed = 0;
    ar >> m_low >> m_high >> lowClosed >> highClosed;
    m_bLowClosed = int(lowClosed);
    m_bHighClosed = int(highClosed);
}
