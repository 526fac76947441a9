#include "math/objects/MInequality.h"

#include <string>

#include <QFont>
#include <QString>

#include "foundation/CArchive.h"
#include "foundation/CString.h"
#include "foundation/MException.h"
#include "helpers/problems/NumericUtils.h"
#include "math/objects/MSolutionSet.h"
#include "math/solve/MSolveSupport.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

namespace {

bool isRelation(int code)
{
    return code == 40 || code == 50 || code == 60 || code == 70 || code == 100;
}

int flippedCode(int code)
{
    switch (code) {
    case 40: return 50;
    case 50: return 40;
    case 60: return 70;
    case 70: return 60;
    default: return code;
    }
}

} // namespace

QString getInequalitySymbol(int code)
{
    switch (code) {
    case 40: return getChar(15);
    case 50: return getChar(14);
    case 60: return getChar(3);
    case 70: return getChar(4);
    case 100: return getChar(78);
    default: return QStringLiteral("?");
    }
}

CString getInequalitySymbolAsText(int code)
{
    switch (code) {
    case 40: return "<";
    case 50: return ">";
    case 60: return "<=";
    case 70: return ">=";
    case 100: return "<>";
    default: return "?";
    }
}

MInequality::MInequality()
{
    makeDeafultInequality();
}

MInequality::MInequality(MExpression const& left, int code, MExpression const& right)
    : MBinaryRelation(left, right), m_nRelation(isRelation(code) ? code : int(Invalid))
{
}

MInequality::MInequality(char const* text)
{
    makeDeafultInequality();
    std::string s;
    for (char const* p = text; p && *p; ++p) {
        if (*p != ' ')
            s += *p;
    }
    // A sign in the first position is no relation.
    std::size_t const at = s.size() < 2 ? std::string::npos : s.find_first_of("<>", 1);
    if (at != std::string::npos) {
        int code = 0;
        std::size_t symbolLength = 1;
        char const next = at + 1 < s.size() ? s[at + 1] : '\0';
        if (s[at] == '>') {
            code = next == '=' ? 70 : 50;
        } else if (next == '=') {
            code = 60;
        } else if (next == '>') {
            code = 100;
        } else {
            code = 40;
        }
        if (code != 40 && code != 50)
            symbolLength = 2;
        m_Left = MExpression(s.substr(0, at).c_str());
        m_Right = MExpression(s.substr(at + symbolLength).c_str());
        m_nRelation = code;
    }
    simplify(605, nullptr);
}

MInequality::~MInequality() = default;

void MInequality::makeDeafultInequality()
{
    m_Left = MExpression(0L);
    m_Right = MExpression(0L);
    m_nRelation = AtMost;
}

void MInequality::setRelationCode(int code)
{
    if (code == 40 || code == 50 || code == 60 || code == 70)
        m_nRelation = code;
}

bool MInequality::isValid() const
{
    return m_Left.isValid() && m_Right.isValid() && isRelation(m_nRelation);
}

bool MInequality::hasAnyLessThan() const
{
    return m_nRelation == 40 || m_nRelation == 60;
}

bool MInequality::hasAnyGreaterThan() const
{
    return m_nRelation == 50 || m_nRelation == 70;
}

bool MInequality::hasAnyEqualTo() const
{
    return m_nRelation == 60 || m_nRelation == 70;
}

void MInequality::flipSymbol()
{
    m_nRelation = flippedCode(m_nRelation);
}

void MInequality::flipInequality()
{
    std::swap(m_Left, m_Right);
    flipSymbol();
}

int MInequality::getShadingRegion(int& side) const
{
    if (hasAnyLessThan()) {
        side = 1;
        return 1;
    }
    if (hasAnyGreaterThan()) {
        side = 0;
        return 1;
    }
    return 0;
}

CString MInequality::print() const
{
    char const* between = nullptr;
    switch (m_nRelation) {
    case 40: between = " < "; break;
    case 50: between = " > "; break;
    case 60: between = " <= "; break;
    case 70: between = " >= "; break;
    case 100: between = " <> "; break;
    default: return "Error with type.";
    }
    CString s = m_Left.print();
    s += between;
    s += m_Right.print();
    return s;
}

CString MInequality::getRelationSymbol() const
{
    switch (m_nRelation) {
    case 40: return "<";
    case 50: return ">";
    case 60: return "<=";
    case 70: return ">=";
    case 100: return "<>";
    case 80: return "!!";
    default: return "??";
    }
}

MTextSize MInequality::PDOutput(DvPainter* painter, CPoint& origin, int measureOnly)
{
    return PDOutput(painter, origin, setBaseFont(), measureOnly);
}

MTextSize MInequality::PDOutput(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly)
{
    MTextSize size = m_Left.PDOutput(painter, origin, font, 0, 0, 0, measureOnly, 0);
    QFont const symbol = getSymbolFont(font, false);
    size += appendToPD(painter, symbol,
                       QStringLiteral(" ") + getInequalitySymbol(m_nRelation) + QStringLiteral(" "),
                       origin, measureOnly);
    size += m_Right.PDOutput(painter, origin, font, 0, 0, 0, measureOnly, 0);
    return size;
}

bool MInequality::canGetForMathJax(MMathJax::Type type)
{
    return isValid() && MBinaryRelation::canGetForMathJax(type);
}

CString MInequality::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    MMathJax::Type const symbolType = type == MMathJax::TeX ? MMathJax::TeX : MMathJax::AsciiMath;
    return MMathJax::concat(type, m_Left.printToMathJax(type, 0, 0, 0, 0, 0),
                            MMathJax::getInequalitySymbol(symbolType, m_nRelation),
                            m_Right.printToMathJax(type, 0, 0, 0, 0, 0));
}

namespace {

// left - right with value put in for variable; false without a decimal value.
bool differenceAt(MInequality const& q, MExpression const& value, MExpression const& variable,
                  double& v)
{
    MExpression d = q.m_Left - q.m_Right;
    d.simplifyExpression(600, nullptr, 0);
    d.substitute(variable, value);
    d.simplifyExpression(600, nullptr, 0);
    return d.asDecimal(v, 0, 0.0) != 0;
}

} // namespace

bool MInequality::isSolution(MExpression const& value, MExpression const& variable) const
{
    double v = 0.0;
    if (!differenceAt(*this, value, variable, v))
        return false;
    bool const zero = areEqual(v, 0.0, 4);
    switch (m_nRelation) {
    case 40: return v < 0 && !zero;
    case 50: return v > 0 && !zero;
    case 60: return v < 0 || zero;
    case 70: return v > 0 || zero;
    default: return !zero;
    }
}

bool MInequality::isEdge(MExpression const& value, MExpression const& variable) const
{
    double v = 0.0;
    return differenceAt(*this, value, variable, v) && areEqual(v, 0.0, 4);
}

int MInequality::getSolutionType() const
{
    bool exact = false;
    MExpression const d = solve_support::exactDifference(m_Left, m_Right, 600, exact);
    if (d.getDegree(0, 0) != 0)
        return 0;
    double v = 0.0;
    if (!d.asDecimal(v, 0, 0.0))
        return 0;
    switch (m_nRelation) {
    case 40: return v < 0 ? 2 : 1;
    case 50: return v > 0 ? 2 : 1;
    case 60: return v <= 0 ? 2 : 1;
    case 70: return v >= 0 ? 2 : 1;
    case 100: return areEqual(v, 0.0, 4) ? 1 : 2;
    default: return 0;
    }
}

void MInequality::changeSidesToMixedNumbers()
{
    m_Left.changeToMixedNumber();
    m_Right.changeToMixedNumber();
}

bool MInequality::operator==(MInequality const& other) const
{
    return m_nRelation == other.m_nRelation && m_Left == other.m_Left && m_Right == other.m_Right;
}

unsigned int MInequality::getSignature() const
{
    unsigned const a = m_Left.getSignature();
    unsigned const b = m_Right.getSignature();
    switch (m_nRelation) {
    case 40: return b - 7u * a;
    case 50: return a - 7u * b;
    case 60: return b - 7u * a + 59u;
    case 70: return a - 7u * b + 59u;
    case 80: return 0xFFFFFFFFu;
    case 100: return (a + b) * 11u;
    default: return 99u;
    }
}

CArchive& operator<<(CArchive& ar, MInequality& e)
{
    ar << 1u;
    ar << e.m_Left;
    ar << e.m_Right;
    ar << unsigned(e.m_nRelation);
    return ar;
}

CArchive& operator>>(CArchive& ar, MInequality& e)
{
    int version = 0;
    ar >> version;
    if (version > 1)
        throwLoadingFutureVersionException();
    ar >> e.m_Left;
    ar >> e.m_Right;
    unsigned code = 0;
    ar >> code;
    e.m_nRelation = int(code);
    return ar;
}
