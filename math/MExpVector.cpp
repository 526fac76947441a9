#include "math/MExpVector.h"

#include "foundation/CArchive.h"
#include "foundation/CString.h"
#include "foundation/MException.h"
#include "math/MExpression.h"

DV_IMPLEMENT_SERIAL(MExpVector2D, "CObject", 1)
DV_IMPLEMENT_SERIAL(MExpVector3D, "CObject", 1)

MExpVectorBase::MExpVectorBase(int n) : m_Components(n, 1), m_nDimension(n) {}

MExpVectorBase& MExpVectorBase::operator=(MExpVectorBase const& other)
{
    if (this != &other) {
        m_nDimension = other.m_nDimension;
        m_Components = other.m_Components;
    }
    return *this;
}

MExpVectorBase::~MExpVectorBase() = default;

MExpression const* MExpVectorBase::getComponent(int k) const
{
    return m_Components.getAt(k, 1);
}

CString MExpVectorBase::print() const
{
    CString s = "<";
    for (int k = 1; k <= m_nDimension; ++k) {
        if (k > 1)
            s += ", ";
        if (MExpression const* c = getComponent(k))
            s += c->print();
    }
    s += ">";
    return s;
}

MExpression MExpVectorBase::magnitude() const
{
    MExpression sum;
    bool first = true;
    for (int k = 1; k <= m_nDimension; ++k) {
        MExpression const* c = getComponent(k);
        if (!c)
            continue;
        MExpression square = *c ^ g_ExpNum_2;
        if (first)
            sum = std::move(square);
        else
            sum += square;
        first = false;
    }
    return root(g_ExpNum_2, sum);
}

MExpVectorBase& MExpVectorBase::operator+=(MExpVectorBase const& other)
{
    if (other.m_nDimension != m_nDimension)
        return *this;
    MMatrix sum(m_nDimension, 1);
    if (add(m_Components, other.m_Components, sum))
        m_Components = sum;
    return *this;
}

MExpVectorBase& MExpVectorBase::operator*=(MExpression const& scalar)
{
    m_Components *= scalar;
    return *this;
}

void MExpVectorBase::resetSizeData()
{
    m_Components.resetSizeData();
}

void MExpVectorBase::serializeComponents(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << 1u;
        m_Components.Serialize(ar);
        return;
    }
    int version = 0;
    ar >> version;
    if (version > 1)
        throwLoadingFutureVersionException();
    m_Components.Serialize(ar);
}

MTextSize MExpVectorBase::PDOutput(DvPainter*, CPoint&, int)
{
    // Laid out by the typesetting code; nothing to draw until it exists.
    return MTextSize();
}

MExpVector2D::MExpVector2D() : MExpVectorBase(2) {}

MExpVector2D::MExpVector2D(MExpression const& x, MExpression const& y) : MExpVectorBase(2)
{
    m_Components.setColumn(1, x, y);
}

void MExpVector2D::Serialize(CArchive& ar)
{
    serializeComponents(ar);
}

MExpVector3D::MExpVector3D() : MExpVectorBase(3) {}

MExpVector3D::MExpVector3D(MExpression const& x, MExpression const& y, MExpression const& z)
    : MExpVectorBase(3)
{
    m_Components.setColumn(1, x, y, z);
}

void MExpVector3D::Serialize(CArchive& ar)
{
    serializeComponents(ar);
}
