#include "math/objects/MIntegral.h"

#include <algorithm>
#include <utility>

#include "foundation/CArchive.h"
#include "foundation/CString.h"
#include "foundation/MException.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MTerm.h"
#include "math/numbers/MMathObject.h"
#include "math/numbers/MVar.h"
#include "output/typesetting/MMathList.h"

DV_IMPLEMENT_SERIAL(MIntegral, "CObject", 1)

namespace {

MMathList* listOf(MExpression const& e)
{
    return new MMathList(MMathObject(e, 0));
}

MMathList* copyOf(MMathList const* list)
{
    return list ? new MMathList(*list) : nullptr;
}

} // namespace

MIntegral::MIntegral(MExpression const& integrand, MExpression const& variable)
    : m_pIntegrand(new MExpression(integrand)), m_pVariable(new MExpression(variable))
{
}

MIntegral::MIntegral(MExpression const& integrand, MExpression const& variable,
                     MExpression const& lower, MExpression const& upper)
    : m_pIntegrand(new MExpression(integrand)), m_pVariable(new MExpression(variable)),
      m_pLower(listOf(lower)), m_pUpper(listOf(upper))
{
}

MIntegral::MIntegral(MExpression const& integrand, MExpression const& lower,
                     MExpression const& upper)
    : MIntegral(integrand)
{
    setLimits(lower, upper);
}

MIntegral::MIntegral(MIntegral const& other) : CObject(), MPrintable(other)
{
    if (other.m_pIntegrand)
        m_pIntegrand = new MExpression(*other.m_pIntegrand);
    if (other.m_pVariable)
        m_pVariable = new MExpression(*other.m_pVariable);
    m_pLower = copyOf(other.m_pLower);
    m_pUpper = copyOf(other.m_pUpper);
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

void MIntegral::set(MMathList* lower, MMathList* upper)
{
    if (lower != m_pLower)
        delete m_pLower;
    if (upper != m_pUpper)
        delete m_pUpper;
    m_pLower = lower;
    m_pUpper = upper;
}

void MIntegral::set(MExpression* integrand, MExpression* variable, MMathList* lower,
                    MMathList* upper)
{
    set(integrand, variable);
    set(lower, upper);
}

void MIntegral::set(MMathList const& lower, MMathList const& upper)
{
    set(new MMathList(lower), new MMathList(upper));
}

void MIntegral::set(MExpression const& integrand, MExpression const& variable,
                    MMathList const& lower, MMathList const& upper)
{
    set(new MExpression(integrand), new MExpression(variable), new MMathList(lower),
        new MMathList(upper));
}

void MIntegral::setLimits(MExpression const& lower, MExpression const& upper)
{
    set(listOf(lower), listOf(upper));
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
    delete std::exchange(m_pLower, nullptr);
    delete std::exchange(m_pUpper, nullptr);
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
    MExpression integrand(*m_pIntegrand);
    CString s = "Integral of " + integrand.getManualEditFormat(1, 0);
    if (!hasDefaultVariable(*this)) {
        MExpression variable(*m_pVariable);
        s += " with respect to " + variable.getManualEditFormat(1, 0);
    }
    if (m_pLower)
        s += " from [" + m_pLower->getManualEditFormat() + "]";
    if (m_pUpper)
        s += " to [" + m_pUpper->getManualEditFormat() + "]";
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
    // e and pi are numbers, never the variable of integration.
    MExpression variable = m_pIntegrand->firstVariableNotEOrPi();
    delete m_pVariable;
    m_pVariable = new MExpression(std::move(variable));
}

bool MIntegral::eliminateDoubleNegatives()
{
    if (!isValid())
        return false;
    bool changed = m_pIntegrand->eliminateDoubleNegatives() != 0;
    changed = (m_pVariable->eliminateDoubleNegatives() != 0) || changed;
    for (MMathList* limit : {m_pLower, m_pUpper}) {
        if (MExpression* e = limit ? limit->getIfJustOneExpression() : nullptr) {
            if (e->eliminateDoubleNegatives()) {
                changed = true;
                limit->resetSizeData(1);
            }
        }
    }
    return changed;
}

bool MIntegral::getMaxValue(double& out)
{
    // The variable takes no part; every present part must answer.
    bool any = false;
    double best = 0;
    auto take = [&](double v) {
        best = any ? std::max(best, v) : v;
        any = true;
    };
    double v = 0;
    if (m_pIntegrand) {
        if (!m_pIntegrand->getMaxValue(v))
            return false;
        take(v);
    }
    for (MMathList const* limit : {m_pLower, m_pUpper}) {
        if (!limit)
            continue;
        v = 0;
        if (!limit->getMaxValue(v))
            return false;
        take(v);
    }
    if (any)
        out = best;
    return any;
}

QList<MExpression*> MIntegral::collectExpressions() const
{
    QList<MExpression*> list;
    if (!isValid())
        return list;
    list << m_pIntegrand << m_pVariable;
    if (m_pLower)
        list << m_pLower->collectExpressions();
    if (m_pUpper)
        list << m_pUpper->collectExpressions();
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
    if (m_pLower)
        m_pLower->resetSizeData(1);
    if (m_pUpper)
        m_pUpper->resetSizeData(1);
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
        ar << (m_pLower ? 1u : 0u);
        if (m_pLower)
            ar << *m_pLower;
        ar << (m_pUpper ? 1u : 0u);
        if (m_pUpper)
            ar << *m_pUpper;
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
    ar >> present;
    if (present == 1) {
        m_pLower = new MMathList();
        ar >> *m_pLower;
    }
    ar >> present;
    if (present == 1) {
        m_pUpper = new MMathList();
        ar >> *m_pUpper;
    }
}
