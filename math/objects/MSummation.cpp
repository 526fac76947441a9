#include "math/objects/MSummation.h"

#include <utility>

#include "foundation/CArchive.h"
#include "foundation/CString.h"
#include "foundation/MException.h"
#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"

DV_IMPLEMENT_SERIAL(MSummation, "CObject", 1)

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

MSummation::MSummation(MEquation const& index, MExpression const& upper,
                       MExpression const& formula)
{
    setSummation(index, upper, formula);
}

MSummation::MSummation(MSummation const& other) : CObject(), MPrintable(other)
{
    *this = other;
}

MSummation& MSummation::operator=(MSummation const& other)
{
    if (this == &other)
        return *this;
    resetAll();
    if (other.isValid()) {
        m_pIndex = new MEquation(*other.m_pIndex);
        m_pUpper = new MExpression(*other.m_pUpper);
        m_pFormula = new MExpression(*other.m_pFormula);
    }
    return *this;
}

MSummation::~MSummation()
{
    resetAll();
}

void MSummation::setSummation(MEquation const& index, MExpression const& upper,
                              MExpression const& formula)
{
    resetAll();
    m_pIndex = new MEquation(index);
    m_pUpper = new MExpression(upper);
    m_pFormula = new MExpression(formula);
}

void MSummation::initObject()
{
    m_pIndex = nullptr;
    m_pUpper = nullptr;
    m_pFormula = nullptr;
}

void MSummation::resetAll()
{
    delete std::exchange(m_pIndex, nullptr);
    delete std::exchange(m_pUpper, nullptr);
    delete std::exchange(m_pFormula, nullptr);
}

CString MSummation::print() const
{
    if (!isValid())
        return "Invalid Summation";
    CString index = "[";
    index += m_pIndex->m_Left.print();
    index += " = ";
    index += m_pIndex->m_Right.print();
    index += "]";
    CString s;
    s.Format("sum from %s to %s of %s", index.data(), bracketed(*m_pUpper).data(),
             bracketed(*m_pFormula).data());
    return s;
}

void MSummation::resetSizeData()
{
    if (m_pFormula)
        m_pFormula->resetSizeData();
    if (m_pIndex)
        m_pIndex->resetSizeData();
    if (m_pUpper)
        m_pUpper->resetSizeData();
}

QList<MExpression*> MSummation::collectExpressions() const
{
    QList<MExpression*> list;
    if (isValid()) {
        list = m_pIndex->collectExpressions();
        list.append(m_pUpper);
        list.append(m_pFormula);
    }
    return list;
}

void MSummation::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << 1u;
        if (!isValid()) {
            ar << 0u;
            return;
        }
        ar << 1u;
        ar << *m_pIndex;
        ar << *m_pUpper;
        ar << *m_pFormula;
        return;
    }
    int version = 0;
    ar >> version;
    if (version > 1)
        throwLoadingFutureVersionException();
    unsigned complete = 0;
    ar >> complete;
    resetAll();
    if (complete != 1)
        return;
    m_pIndex = new MEquation();
    m_pUpper = new MExpression();
    m_pFormula = new MExpression();
    ar >> *m_pIndex;
    ar >> *m_pUpper;
    ar >> *m_pFormula;
}

