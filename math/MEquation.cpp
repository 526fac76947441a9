#include "math/MEquation.h"

#include "foundation/CArchive.h"
#include "foundation/CString.h"
#include "foundation/MException.h"

MBinaryRelation::MBinaryRelation(MExpression const& left, MExpression const& right)
    : m_Left(left), m_Right(right)
{
}

MBinaryRelation::~MBinaryRelation() = default;

void MBinaryRelation::resetSizeData()
{
    m_Left.resetSizeData();
    m_Right.resetSizeData();
}

QList<MExpression*> MBinaryRelation::collectExpressions() const
{
    return {const_cast<MExpression*>(&m_Left), const_cast<MExpression*>(&m_Right)};
}

MEquation::MEquation()
{
    makeDefaultEquation();
}

MEquation::MEquation(MExpression const& left, MExpression const& right)
    : MBinaryRelation(left, right)
{
}

MEquation::~MEquation() = default;

void MEquation::makeDefaultEquation()
{
    m_Left = MExpression(0L);
    m_Right = MExpression(0L);
}

CString MEquation::print() const
{
    CString s = m_Left.print();
    s += " = ";
    s += m_Right.print();
    return s;
}

MTextSize MEquation::PDOutput(DvPainter*, CPoint&, int)
{
    // Laid out by the typesetting code; nothing to draw until it exists.
    return MTextSize();
}

CArchive& operator<<(CArchive& ar, MEquation& e)
{
    ar << 1u;
    ar << e.m_Left;
    ar << e.m_Right;
    return ar;
}

CArchive& operator>>(CArchive& ar, MEquation& e)
{
    int version = 0;
    ar >> version;
    if (version > 1)
        throwLoadingFutureVersionException();
    ar >> e.m_Left;
    ar >> e.m_Right;
    return ar;
}
