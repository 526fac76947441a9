#include "math/MIntegral.h"

#include <utility>

#include "foundation/CArchive.h"
#include "foundation/CString.h"
#include "foundation/MException.h"
#include "math/MExpression.h"
#include "math/MTerm.h"
#include "math/MVar.h"

DV_IMPLEMENT_SERIAL(MIntegral, "CObject", 1)

namespace {

// The bracketed text of a part. The editable text form belongs here once it
// exists; until then the plain text stands in for it.
CString bracketed(MExpression const& e)
{
    CString s = "[ ";
    s += e.print();
    s += " ]";
    return s;
}

} // namespace

MIntegral::MIntegral(MExpression const& integrand, MExpression const& variable)
    : m_pIntegrand(new MExpression(integrand)), m_pVariable(new MExpression(variable))
{
}

MIntegral::MIntegral(MIntegral const& other) : CObject(), MPrintable(other)
{
    if (other.m_pIntegrand)
        m_pIntegrand = new MExpression(*other.m_pIntegrand);
    if (other.m_pVariable)
        m_pVariable = new MExpression(*other.m_pVariable);
}

MIntegral::MIntegral(MIntegral&& other) noexcept : CObject(), MPrintable(other)
{
    m_pIntegrand = std::exchange(other.m_pIntegrand, nullptr);
    m_pVariable = std::exchange(other.m_pVariable, nullptr);
    m_pLower = std::exchange(other.m_pLower, nullptr);
    m_pUpper = std::exchange(other.m_pUpper, nullptr);
}

MIntegral& MIntegral::operator=(MIntegral const& other)
{
    if (this == &other)
        return *this;
    MIntegral copy(other);
    return *this = std::move(copy);
}

MIntegral& MIntegral::operator=(MIntegral&& other) noexcept
{
    if (this == &other)
        return *this;
    resetObject();
    m_pIntegrand = std::exchange(other.m_pIntegrand, nullptr);
    m_pVariable = std::exchange(other.m_pVariable, nullptr);
    m_pLower = std::exchange(other.m_pLower, nullptr);
    m_pUpper = std::exchange(other.m_pUpper, nullptr);
    return *this;
}

MIntegral::~MIntegral()
{
    resetObject();
}

void MIntegral::set(MExpression* integrand, MExpression* variable)
{
    if (integrand != m_pIntegrand)
        delete m_pIntegrand;
    if (variable != m_pVariable)
        delete m_pVariable;
    m_pIntegrand = integrand;
    m_pVariable = variable;
}

void MIntegral::initObject()
{
    m_pIntegrand = nullptr;
    m_pVariable = nullptr;
    m_pLower = nullptr;
    m_pUpper = nullptr;
}

void MIntegral::resetObject()
{
    delete std::exchange(m_pIntegrand, nullptr);
    delete std::exchange(m_pVariable, nullptr);
    // Limits are never set while math lists do not exist.
    m_pLower = nullptr;
    m_pUpper = nullptr;
}

// The variable is the integrand's only one (e and pi not counted), so the
// text forms may leave it out.
static bool hasDefaultVariable(MIntegral const& i)
{
    MVar var;
    if (!i.m_pIntegrand->getVarEx(var, 1, 1, 0))
        return false;
    return MExpression(MTerm(var)) == *i.m_pVariable;
}

CString MIntegral::print() const
{
    if (!isValid())
        return "Invalid integral (AM77)";
    CString s;
    s.Format("Integral of %s", bracketed(*m_pIntegrand).data());
    if (!hasDefaultVariable(*this)) {
        CString v;
        v.Format(" with respect to %s", bracketed(*m_pVariable).data());
        s += v;
    }
    return s;
}

void MIntegral::set(MExpression const& integrand, MExpression const& variable)
{
    set(new MExpression(integrand), new MExpression(variable));
}

void MIntegral::autoDetectVar()
{
    if (!m_pIntegrand)
        return;
    MExpression variable = m_pIntegrand->selectDefaultVariable(MVar('x', 1, nullptr));
    delete m_pVariable;
    m_pVariable = new MExpression(std::move(variable));
}

bool MIntegral::eliminateDoubleNegatives()
{
    if (!isValid())
        return false;
    bool changed = m_pIntegrand->eliminateDoubleNegatives() != 0;
    changed = (m_pVariable->eliminateDoubleNegatives() != 0) || changed;
    return changed;
}

bool MIntegral::getMaxValue(double& out)
{
    // Limits cannot be held yet; the variable takes no part.
    if (!m_pIntegrand)
        return false;
    double v = 0;
    if (!m_pIntegrand->getMaxValue(v))
        return false;
    out = v;
    return true;
}

QList<MExpression*> MIntegral::collectExpressions() const
{
    QList<MExpression*> list;
    if (isValid())
        list << m_pIntegrand << m_pVariable;
    return list;
}

bool MIntegral::functionNeedsParen() const
{
    return m_pIntegrand && m_pIntegrand->getType() == MExpression::TypeSum;
}

void MIntegral::resetSizeData()
{
    if (m_pIntegrand)
        m_pIntegrand->resetSizeData();
    if (m_pVariable)
        m_pVariable->resetSizeData();
}

void MIntegral::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << 1u;
        ar << (m_pIntegrand ? 1u : 0u);
        if (m_pIntegrand)
            ar << *m_pIntegrand;
        ar << (m_pVariable ? 1u : 0u);
        if (m_pVariable)
            ar << *m_pVariable;
        ar << 0u << 0u;
        return;
    }
    int version = 0;
    ar >> version;
    if (version > 1)
        throwLoadingFutureVersionException();
    resetObject();
    unsigned present = 0;
    ar >> present;
    if (present == 1) {
        m_pIntegrand = new MExpression();
        ar >> *m_pIntegrand;
    }
    ar >> present;
    if (present == 1) {
        m_pVariable = new MExpression();
        ar >> *m_pVariable;
    }
    unsigned lower = 0;
    ar >> lower;
    if (lower == 1)
        throw MArchiveException(CString("An integral with limits cannot be read by this version"));
    unsigned upper = 0;
    ar >> upper;
    if (upper == 1)
        throw MArchiveException(CString("An integral with limits cannot be read by this version"));
}

