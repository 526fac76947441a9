#include "math/objects/MLinearInequality.h"

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "helpers/problems/RandomNumbers.h"
#include "math/objects/MEquation.h"
#include "math/objects/MInequality.h"
#include "math/objects/MOrderedPair.h"

DV_IMPLEMENT_SERIAL(MLinearInequality, "MLinearEquation", 1)

namespace {

bool isRelationCode(int code)
{
    return code == 40 || code == 50 || code == 60 || code == 70;
}

int usableCode(int code)
{
    return isRelationCode(code) ? code : 80;
}

} // namespace

int flipSymbol(int code)
{
    switch (code) {
    case 40: return 50;
    case 50: return 40;
    case 60: return 70;
    case 70: return 60;
    default: return 80;
    }
}

MLinearInequality::MLinearInequality() = default;

MLinearInequality::MLinearInequality(MLinearEquation const& line, int code)
    : MLinearEquation(line), m_nCode(usableCode(code))
{
}

MLinearInequality::MLinearInequality(long a, long b, long c, int code, int standardizeFlag)
    : MLinearEquation(a, b, c, standardizeFlag), m_nCode(usableCode(code))
{
    // Standardising only negates when a was negative; a refused line is
    // degenerate and keeps its code.
    if (standardizeFlag && a < 0 && m_a > 0)
        m_nCode = flipSymbol(m_nCode);
}

MLinearInequality::MLinearInequality(MLinearInequality const& other)
    : MLinearEquation(other), m_nCode(other.m_nCode)
{
}

MLinearInequality& MLinearInequality::operator=(MLinearInequality const& other)
{
    MLinearEquation::operator=(other);
    m_nCode = other.m_nCode;
    return *this;
}

MLinearInequality::~MLinearInequality() = default;

void MLinearInequality::setDefaultValues()
{
    MLinearEquation::setDefaultValues();
    m_nCode = 40;
}

bool MLinearInequality::setIRCode(int code)
{
    if (!isRelationCode(code))
        return false;
    m_nCode = code;
    return true;
}

bool MLinearInequality::operator==(MLinearInequality const& other) const
{
    return MLinearEquation::operator==(other) && m_nCode == other.m_nCode;
}

MInequality MLinearInequality::getStandardForm() const
{
    MEquation const line = MLinearEquation::getStandardForm();
    return MInequality(line.m_Left, m_nCode, line.m_Right);
}

MInequality MLinearInequality::getSlopeInterceptForm() const
{
    MEquation const line = MLinearEquation::getSlopeInterceptForm();
    // Solving for y divides by b; for a vertical line solving for x divides
    // by a, which is negative only on a line that was never standardised.
    bool const negativeDivisor = m_b < 0 || (m_b == 0 && m_a < 0);
    return MInequality(line.m_Left, negativeDivisor ? flipSymbol(m_nCode) : m_nCode,
                       line.m_Right);
}

void MLinearInequality::Serialize(CArchive& ar)
{
    MLinearEquation::Serialize(ar);
    if (ar.IsStoring()) {
        ar << 1u << unsigned(m_nCode);
        return;
    }
    int version = 0;
    ar >> version;
    if (version > 1)
        throwLoadingFutureVersionException();
    unsigned code = 0;
    ar >> code;
    m_nCode = usableCode(int(code));
}

MLinearInequality createRandomInequality(MOrderedPair& p1, MOrderedPair& p2, int specialChance,
                                         int throughYIntercept, int range)
{
    MLinearEquation const line = createRandomLine(p1, p2, specialChance, throughYIntercept, range);
    return MLinearInequality(line, getRandInequalityRelationCode());
}

MLinearInequality createRandomInequality(int specialChance, int throughYIntercept, int range)
{
    MOrderedPair p1, p2;
    return createRandomInequality(p1, p2, specialChance, throughYIntercept, range);
}
