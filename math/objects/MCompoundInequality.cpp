#include "math/objects/MCompoundInequality.h"

#include <QFont>
#include <QString>

#include "foundation/CArchive.h"
#include "foundation/CString.h"
#include "foundation/MException.h"
#include "math/expression/MExpression.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

DV_IMPLEMENT_SERIAL(MCompoundInequality, "CObject", 1)

namespace {

bool isJunction(int code)
{
    return code == MCompoundInequality::And || code == MCompoundInequality::Or;
}

// A piece of typed text can only be an inequality when it has a relation
// sign after its first non-blank character; the inequality parser would
// otherwise read it silently as 0 <= 0.
bool holdsRelation(CString const& text)
{
    bool seenOther = false;
    for (int i = 0; i < text.GetLength(); ++i) {
        char const c = text[i];
        if (c == ' ')
            continue;
        if ((c == '<' || c == '>') && seenOther)
            return true;
        seenOther = true;
    }
    return false;
}

// The position of the first of the forms found after the very start, or -1.
int findJunctionWord(CString const& text, char const* const (&forms)[3])
{
    for (char const* form : forms) {
        int const at = text.Find(form);
        if (at > 0)
            return at;
    }
    return -1;
}

} // namespace

bool pointInSameDirection(MInequality const& a, MInequality const& b)
{
    return (a.hasAnyLessThan() && b.hasAnyLessThan())
        || (a.hasAnyGreaterThan() && b.hasAnyGreaterThan());
}

MCompoundInequality::MCompoundInequality()
{
    setDefaultValues();
}

MCompoundInequality::MCompoundInequality(MCompoundInequality const& other)
    : CObject(), MPrintable(other)
{
    copyCompoundInequality(other);
}

MCompoundInequality& MCompoundInequality::operator=(MCompoundInequality const& other)
{
    if (this != &other)
        copyCompoundInequality(other);
    return *this;
}

MCompoundInequality::MCompoundInequality(MExpression const& a, int op1, MExpression const& x,
                                         int op2, MExpression const& b)
    : m_First(a, op1, x), m_Second(x, op2, b), m_nJunction(And)
{
}

MCompoundInequality::MCompoundInequality(MInequality const& first, int junction,
                                         MInequality const& second)
    : m_First(first), m_Second(second), m_nJunction(isJunction(junction) ? junction : NoJunction)
{
}

MCompoundInequality::MCompoundInequality(CString const& text)
{
    // Both parts start as 0 <= 0 and the junction as unset.
    m_nJunction = NoJunction;
    static char const* const orForms[3] = {" or ", " OR ", " Or "};
    static char const* const andForms[3] = {" and ", " AND ", " And "};

    CString firstText;
    CString secondText;
    int junction = NoJunction;
    int at = findJunctionWord(text, orForms);
    if (at > 0) {
        firstText = text.Left(at);
        secondText = text.Mid(at + 4);
        junction = Or;
    } else if ((at = findJunctionWord(text, andForms)) > 0) {
        firstText = text.Left(at);
        secondText = text.Mid(at + 5);
        junction = And;
    } else {
        // A chain a < x <= b: the first piece ends before the second sign,
        // the second starts after the first sign.
        int const e = text.FindOneOf("<>");
        if (e <= 0)
            return;
        int second = text.Find('>', e + 1);
        if (second < 0)
            second = text.Find('<', e + 1);
        if (second < 0)
            return;
        int firstLength = second;
        if (text[second - 1] == '=')
            --firstLength;
        firstText = text.Left(firstLength);
        secondText = text.Mid(e + 1 < text.GetLength() && text[e + 1] == '=' ? e + 2 : e + 1);
        junction = And;
    }
    if (!holdsRelation(firstText) || !holdsRelation(secondText))
        return;
    m_First = MInequality(static_cast<char const*>(firstText));
    m_Second = MInequality(static_cast<char const*>(secondText));
    m_nJunction = junction;
    if (!isValid())
        m_nJunction = NoJunction;
}

MCompoundInequality::~MCompoundInequality() = default;

void MCompoundInequality::setDefaultValues()
{
    m_First = MInequality("1 < 1");
    m_Second = MInequality("1 > 1");
    m_nJunction = And;
}

void MCompoundInequality::copyCompoundInequality(MCompoundInequality const& other)
{
    m_First = other.m_First;
    m_Second = other.m_Second;
    m_nJunction = other.m_nJunction;
}

bool MCompoundInequality::setJunctionCode(int junction)
{
    if (!isJunction(junction))
        return false;
    m_nJunction = junction;
    return true;
}

bool MCompoundInequality::isValid() const
{
    return isJunction(m_nJunction) && m_First.m_Left.isValid() && m_First.m_Right.isValid()
        && m_Second.m_Left.isValid() && m_Second.m_Right.isValid();
}

CString MCompoundInequality::getManualEditFormat() const
{
    return CString("[") + print() + "]";
}

bool MCompoundInequality::canPrintInShortForm() const
{
    return m_nJunction == And && pointInSameDirection(m_First, m_Second)
        && !(m_First.m_Right != m_Second.m_Left);
}

void MCompoundInequality::tryToWriteInShortForm()
{
    if (m_nJunction != And)
        return;
    if (!canPrintInShortForm()) {
        m_First.flipInequality();
        if (!canPrintInShortForm()) {
            m_First.flipInequality();
            return;
        }
    }
    // Read upward: 5 > x > 1 becomes 1 < x < 5.
    if (m_First.hasAnyGreaterThan()) {
        std::swap(m_First, m_Second);
        m_First.flipInequality();
        m_Second.flipInequality();
    }
}

bool MCompoundInequality::operator==(MCompoundInequality const& other) const
{
    return (m_First == other.m_First && m_Second == other.m_Second)
        || (m_First == other.m_Second && m_Second == other.m_First);
}

unsigned int MCompoundInequality::getSignature() const
{
    unsigned const s1 = m_First.getSignature();
    unsigned const s2 = m_Second.getSignature();
    switch (m_nJunction) {
    case And: return s1 + s2;
    case Or: return 7u * (s1 - s2);
    case NoJunction: return 0xFFFFFFFFu;
    default: return 99u;
    }
}

bool MCompoundInequality::containsIllegalExpression() const
{
    return m_First.containsIllegalExpression() || m_Second.containsIllegalExpression();
}

bool MCompoundInequality::containsExpressionType(int type)
{
    return m_First.containsType(type) || m_Second.containsType(type);
}

bool MCompoundInequality::getMaxValue(double& out)
{
    double a = 0.0;
    if (!m_First.getMaxValue(a))
        return false;
    double b = 0.0;
    if (!m_Second.getMaxValue(b))
        return false;
    out = a > b ? a : b;
    return true;
}

bool MCompoundInequality::canBeSurroundedBySimpleTexParen() const
{
    return m_First.canBeSurroundedBySimpleTexParen() && m_Second.canBeSurroundedBySimpleTexParen();
}

QList<MExpression*> MCompoundInequality::collectExpressions() const
{
    return m_First.collectExpressions() + m_Second.collectExpressions();
}

void MCompoundInequality::resetSizeData()
{
    m_First.resetSizeData();
    m_Second.resetSizeData();
}

CString MCompoundInequality::print() const
{
    if (canPrintInShortForm())
        return m_First.print() + " " + getInequalitySymbolAsText(m_Second.getRelationCode()) + " "
            + m_Second.m_Right.print();
    if (m_First == m_Second)
        return m_First.print();
    if (!isJunction(m_nJunction))
        return "ERROR 197.7";
    return m_First.print() + (m_nJunction == And ? " and " : " or ") + m_Second.print();
}

MTextSize MCompoundInequality::PDOutput(DvPainter* painter, CPoint& origin, int measureOnly)
{
    return PDOutput(painter, origin, setBaseFont(), measureOnly);
}

MTextSize MCompoundInequality::PDOutput(DvPainter* painter, CPoint& origin, QFont* font,
                                        int measureOnly)
{
    MTextSize size;
    if (!isJunction(m_nJunction))
        return size;
    if (canPrintInShortForm()) {
        size = m_First.PDOutput(painter, origin, font, measureOnly);
        QFont const symbol = getSymbolFont(font, false);
        size += appendToPD(painter, symbol,
                           QStringLiteral(" ") + getInequalitySymbol(m_Second.getRelationCode())
                               + QStringLiteral(" "),
                           origin, measureOnly);
        size += m_Second.m_Right.PDOutput(painter, origin, font, 0, 0, 0, measureOnly, 0);
        return size;
    }
    if (m_First == m_Second)
        return m_First.PDOutput(painter, origin, font, measureOnly);
    size = m_First.PDOutput(painter, origin, font, measureOnly);
    size += appendToPD(painter, *font,
                       m_nJunction == And ? QStringLiteral(" and ") : QStringLiteral(" or "), origin,
                       measureOnly);
    size += m_Second.PDOutput(painter, origin, font, measureOnly);
    return size;
}

bool MCompoundInequality::canGetForMathJax(MMathJax::Type type)
{
    return isValid() && m_First.canGetForMathJax(type) && m_Second.canGetForMathJax(type);
}

CString MCompoundInequality::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    if (!isJunction(m_nJunction))
        return CString();
    if (canPrintInShortForm()) {
        MMathJax::Type const symbolType =
            type == MMathJax::TeX ? MMathJax::TeX : MMathJax::AsciiMath;
        return MMathJax::concat(
            type, m_First.getForMathJaxInsideMathOnly(type),
            MMathJax::getInequalitySymbol(symbolType, m_Second.getRelationCode()),
            m_Second.m_Right.printToMathJax(type, 0, 0, 0, 0, 0));
    }
    if (m_First == m_Second)
        return m_First.getForMathJaxInsideMathOnly(type);
    CString const word = m_nJunction == And ? "and" : "or";
    CString const joint =
        type == MMathJax::TeX ? MMathJax::formatTextBlock(MMathJax::TeX, " " + word + " ") : word;
    return MMathJax::concat(type, m_First.getForMathJaxInsideMathOnly(type), joint,
                            m_Second.getForMathJaxInsideMathOnly(type));
}

void MCompoundInequality::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << 1u;
        ar << m_First;
        ar << m_Second;
        ar << static_cast<unsigned>(m_nJunction);
        return;
    }
    int version = 0;
    ar >> version;
    if (version > 1)
        throwLoadingFutureVersionException();
    // Read into a scratch object so that a damaged record leaves this one
    // as it was.
    MInequality first;
    MInequality second;
    unsigned junction = 0;
    ar >> first;
    ar >> second;
    ar >> junction;
    m_First = first;
    m_Second = second;
    m_nJunction = static_cast<int>(junction);
}
