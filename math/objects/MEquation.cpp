#include "math/objects/MEquation.h"

#include <algorithm>

#include <QFont>

#include "foundation/CArchive.h"
#include "foundation/CString.h"
#include "foundation/MException.h"
#include "helpers/problems/MathTextScan.h"
#include "helpers/problems/NumericUtils.h"
#include "math/objects/MSolutionSet.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

// ---------------------------------------------------------------------------
// MRealInterval

MRealInterval::MRealInterval(double lower, int lowerClosed, double upper, int upperClosed)
    : m_Lower(lower), m_bLowerClosed(lowerClosed), m_Upper(upper), m_bUpperClosed(upperClosed)
{
}

void MRealInterval::set(double lower, double upper, int lowerClosed, int upperClosed)
{
    m_Lower = lower;
    m_Upper = upper;
    m_bLowerClosed = lowerClosed;
    m_bUpperClosed = upperClosed;
}

bool MRealInterval::contains(double x) const
{
    if (x < m_Lower)
        return false;
    if (!m_bLowerClosed && areEqual(x, m_Lower, 4))
        return false;
    if (x > m_Upper)
        return false;
    if (!m_bUpperClosed && areEqual(x, m_Upper, 4))
        return false;
    return true;
}

bool MRealInterval::boundsAreEqual() const
{
    return areEqual(m_Lower, m_Upper, 4);
}

CString MRealInterval::print() const
{
    CString s;
    s.Format("%s%g, %g%s", m_bLowerClosed ? "[" : "(", m_Lower, m_Upper, m_bUpperClosed ? "]" : ")");
    return s;
}

// ---------------------------------------------------------------------------
// MBinaryRelation

MBinaryRelation::MBinaryRelation(MExpression const& left, MExpression const& right)
    : m_Left(left), m_Right(right)
{
}

MBinaryRelation::~MBinaryRelation() = default;

int MBinaryRelation::countVars(int ignoreE, int ignorePi) const
{
    return (m_Left + m_Right).countVars(ignoreE, ignorePi);
}

void MBinaryRelation::getVars(int& count, char* letters, int skipE, int skipPi) const
{
    (m_Left + m_Right).getVars(count, letters, skipE, skipPi);
}

bool MBinaryRelation::hasVar(char letter) const
{
    return m_Left.hasVar(letter) || m_Right.hasVar(letter);
}

void MBinaryRelation::substitute(char letter, MExpression const& value, int dropUnit)
{
    m_Left.substitute(letter, value, dropUnit);
    m_Right.substitute(letter, value, dropUnit);
}

void MBinaryRelation::simplify(int mode, MSimplificationOptions* options)
{
    m_Left.simplifyExpression(mode, options, 0);
    m_Right.simplifyExpression(mode, options, 0);
}

void MBinaryRelation::resetSizeData()
{
    m_Left.resetSizeData();
    m_Right.resetSizeData();
}

void MBinaryRelation::setTrigUnits(int unit)
{
    m_Left.setTrigUnits(unit);
    m_Right.setTrigUnits(unit);
}

bool MBinaryRelation::containsTerm(MTerm const& term) const
{
    return m_Left.containsTerm(term) || m_Right.containsTerm(term);
}

bool MBinaryRelation::getMaxValue(double& out)
{
    double a = 0.0;
    double b = 0.0;
    if (!m_Left.getMaxValue(a) || !m_Right.getMaxValue(b))
        return false;
    out = std::max(a, b);
    return true;
}

bool MBinaryRelation::canBeSurroundedBySimpleTexParen() const
{
    return m_Left.canBeSurroundedBySimpleTexParen() && m_Right.canBeSurroundedBySimpleTexParen();
}

QList<MExpression*> MBinaryRelation::collectExpressions() const
{
    return {const_cast<MExpression*>(&m_Left), const_cast<MExpression*>(&m_Right)};
}

int MBinaryRelation::maxNumDecimalPlaces() const
{
    return std::max(m_Left.maxNumDecimalPlaces(), m_Right.maxNumDecimalPlaces());
}

// ---------------------------------------------------------------------------
// MEquation

MEquation::MEquation()
{
    makeDefaultEquation();
}

MEquation::MEquation(MExpression const& left, MExpression const& right)
    : MBinaryRelation(left, right)
{
}

MEquation::MEquation(char const* text)
{
    makeDefaultEquation();
    int const at = findLoneEqualSign(text);
    if (at >= 0) {
        std::string const left(text, std::size_t(at));
        m_Left = MExpression(left.c_str());
        m_Right = MExpression(text + at + 1);
    }
    simplify(605, nullptr);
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

MTextSize MEquation::PDOutput(DvPainter* painter, CPoint& origin, int measureOnly)
{
    return PDOutput(painter, origin, setBaseFont(), measureOnly);
}

MTextSize MEquation::PDOutput(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly)
{
    MTextSize size = m_Left.PDOutput(painter, origin, font, 0, 0, 0, measureOnly, 0);
    QFont const symbol = getSymbolFont(font, false);
    size += appendToPD(painter, symbol, QStringLiteral(" ") + getChar(13) + QStringLiteral(" "),
                       origin, measureOnly);
    size += m_Right.PDOutput(painter, origin, font, 0, 0, 0, measureOnly, 0);
    return size;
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
