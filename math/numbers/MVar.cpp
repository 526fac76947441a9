#include "math/numbers/MVar.h"

#include <climits>
#include <utility>

#include <QString>

#include "foundation/CArchive.h"
#include "foundation/CString.h"
#include "foundation/DvBlockPool.h"
#include "foundation/MException.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/numbers/MNumber.h"
#include "helpers/problems/TextFormat.h"

namespace {

MMathObject* cloneSubscript(MMathObject const* s)
{
    return s ? new MMathObject(*s) : nullptr;
}

void deleteSubscript(MMathObject* s)
{
    delete s;
}

bool subscriptsEqual(MMathObject const* a, MMathObject const* b)
{
    if (!a || !b)
        return a == b;
    // Identical expressions are the same subscript even when their value is
    // not equal to itself (n/0).
    if (a->getKind() == MMathObject::Expression && b->getKind() == MMathObject::Expression
        && static_cast<MExpression const*>(a->getObject())
               ->treeEqualExact(*static_cast<MExpression const*>(b->getObject())))
        return true;
    // Comparing caches simplified copies inside the holders; that changes
    // nothing they show.
    return *const_cast<MMathObject*>(a) == *const_cast<MMathObject*>(b);
}

MExpression* expressionSubscript(MMathObject* s)
{
    return s && s->getKind() == MMathObject::Expression
        ? static_cast<MExpression*>(s->getObject())
        : nullptr;
}

bool isPlainSubscriptText(CString const& text)
{
    for (int i = 0; i < text.GetLength(); ++i) {
        char const c = text[i];
        bool const plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
                           || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '"';
        if (!plain)
            return false;
    }
    return true;
}

constexpr int kRecordVersion = 1;

struct SymbolInfo
{
    char const* name;
    char16_t glyph[3];
};

// Indexed by code - 1.
constexpr SymbolInfo kSymbols[31] = {
    {"PI", u"\u03C0"},      {"THETA", u"\u03B8"},   {"INFINITY", u"\u221E"},
    {"ALPHA", u"\u03B1"},   {"BETA", u"\u03B2"},    {"GAMMA", u"\u03B3"},
    {"DELTA", u"\u03B4"},   {"EPSILON", u"\u03B5"}, {"ZETA", u"\u03B6"},
    {"ETA", u"\u03B7"},     {"IOTA", u"\u03B9"},    {"KAPPA", u"\u03BA"},
    {"LAMBDA", u"\u03BB"},  {"MU", u"\u03BC"},      {"NU", u"\u03BD"},
    {"XI", u"\u03BE"},      {"OMICRON", u"\u03BF"}, {"RHO", u"\u03C1"},
    {"SIGMA", u"\u03C3"},   {"TAU", u"\u03C4"},     {"UPSILON", u"\u03C5"},
    {"PHI", u"\u03C6"},     {"CHI", u"\u03C7"},     {"PSI", u"\u03C8"},
    {"OMEGA", u"\u03C9"},   {"BLANK", u"__"},       {"DEGREES", u"\u00B0"},
    {"ELLIPSIS", u"\u2026"}, {"RAISEDELLIPSIS", u"\u2026"}, {"CAPDELTA", u"\u0394"},
    {"BOX", u"?"},
};

} // namespace

MVar::MVar(char letter, long power, MMathObject* subscript)
    : m_cLetter(letter), m_nPower(power), m_pSubscript(subscript)
{
}

MVar::MVar(char letter, long power, MMathObject const& subscript)
    : m_cLetter(letter), m_nPower(power), m_pSubscript(new MMathObject(subscript))
{
}

void MVar::setSubscript(MMathObject* subscript)
{
    if (subscript == m_pSubscript)
        return;
    deleteSubscript(m_pSubscript);
    m_pSubscript = subscript;
}

MVar::MVar(MVar const& other)
    : m_cLetter(other.m_cLetter), m_nPower(other.m_nPower),
      m_pSubscript(cloneSubscript(other.m_pSubscript))
{
}

MVar& MVar::operator=(MVar const& other)
{
    if (this == &other)
        return *this;
    deleteSubscript(m_pSubscript);
    m_cLetter = other.m_cLetter;
    m_nPower = other.m_nPower;
    m_pSubscript = cloneSubscript(other.m_pSubscript);
    return *this;
}

MVar::~MVar()
{
    deleteSubscript(m_pSubscript);
}

void MVar::initObject()
{
    m_cLetter = 0;
    m_nPower = 0;
    m_pSubscript = nullptr;
}

void MVar::resetAll()
{
    deleteSubscript(m_pSubscript);
    initObject();
}

char const* MVar::getSpecialVariableText(char c)
{
    return isSpecialVariable(c) ? kSymbols[c - 1].name : "?";
}

CString MVar::print() const
{
    CString s;
    if (m_cLetter >= 1 && m_cLetter <= 30)
        s = kSymbols[m_cLetter - 1].name;
    else
        s = CString(m_cLetter);
    if (m_pSubscript)
        s += CString("_") + m_pSubscript->print();
    if (m_nPower != 1) {
        CString p;
        p.Format("^%li", m_nPower);
        s += p;
    }
    return s;
}

QString MVar::getLetterText() const
{
    if (isSpecialVariable())
        return QString::fromUtf16(kSymbols[m_cLetter - 1].glyph);
    return QString(QChar(static_cast<unsigned char>(m_cLetter)));
}

CString MVar::getSubscriptShortForm() const
{
    if (!m_pSubscript)
        return CString();
    if (m_pSubscript->getKind() == MMathObject::Expression) {
        MExpression e = m_pSubscript->extractExpression();
        int value = 0;
        if (e.isInteger(value) && value >= 0)
            return formatString("%i", value);
        // Only a text the term syntax reads back as the whole subscript: no
        // operator, bracket or blank, and none of the signs plain text uses
        // beyond the syntax (|n|, n!).
        CString const text = e.print();
        if (!text.IsEmpty() && isPlainSubscriptText(text))
            return CString("_") + text;
        return CString();
    }
    if (m_pSubscript->getKind() == MMathObject::Text) {
        CString const text = m_pSubscript->extractString();
        if (text.FindOneOf("\"'") < 0)
            return CString("_\"") + text + "\"";
    }
    return CString();
}

CString MVar::getSubscriptText() const
{
    if (!m_pSubscript)
        return CString();
    CString const shortForm = getSubscriptShortForm();
    if (!shortForm.IsEmpty())
        return shortForm;
    if (m_pSubscript->getKind() == MMathObject::Text)
        return CString("_\"") + m_pSubscript->print() + "\"";
    if (m_pSubscript->canManualEdit())
        return CString("_") + m_pSubscript->getManualEditFormat();
    return CString();
}

bool MVar::canManualEdit() const
{
    return !m_pSubscript || m_pSubscript->canManualEdit();
}

CString MVar::getManualEditFormat() const
{
    return CString("MVar::getManualEditFormat() not written");
}

void MVar::substitute(char letter, MExpression const& value, int dropUnit)
{
    if (MExpression* e = expressionSubscript(m_pSubscript))
        e->substitute(letter, value, dropUnit);
}

bool MVar::eliminateDoubleNegatives()
{
    MExpression* e = expressionSubscript(m_pSubscript);
    return e && e->eliminateDoubleNegatives() != 0;
}

bool MVar::containsExpressionType(int type) const
{
    return m_pSubscript && m_pSubscript->containsExpressionType(type);
}

void MVar::simplify(int mode)
{
    MExpression* e = expressionSubscript(m_pSubscript);
    if (!e)
        return;
    // A subscript that does not simplify (n/0) keeps its typed form rather
    // than turn into an error inside a valid term.
    MExpression simplified(*e);
    simplified.simplifyExpression(mode, nullptr, 0);
    if (simplified.isCompletelyValid())
        *e = std::move(simplified);
}

int MVar::numSignificantDigits() const
{
    int digits = 0;
    if (m_pSubscript) {
        for (MExpression* e : m_pSubscript->collectExpressions())
            digits = qMax(digits, e->digitsInLongestNumber());
    }
    if (m_nPower != 1) {
        int const p = MNumber::numSignificantDigits(m_nPower);
        if (p > digits)
            digits = p;
    }
    return digits;
}

int MVar::numDecimalPlaces() const
{
    int places = 0;
    if (m_pSubscript) {
        for (MExpression* e : m_pSubscript->collectExpressions())
            places = qMax(places, e->maxNumDecimalPlaces());
    }
    return places;
}

bool areSameVariable(MVar const& a, MVar const& b)
{
    return a.m_cLetter == b.m_cLetter && subscriptsEqual(a.m_pSubscript, b.m_pSubscript);
}

bool areSameVariable(MVar& a, char letter, MMathObject* subscript)
{
    return a.m_cLetter == letter && subscriptsEqual(a.m_pSubscript, subscript);
}

CArchive& operator<<(CArchive& ar, MVar& v)
{
    // The record holds the power in 32 bits; a larger one would come back as
    // another power.
    if (v.m_nPower < INT_MIN || v.m_nPower > INT_MAX)
        throw MArchiveException(CString("A variable's power does not fit the archive record"));
    ar << kRecordVersion;
    ar << static_cast<unsigned char>(v.m_cLetter);
    ar << v.m_nPower;
    ar << static_cast<int>(v.m_pSubscript ? 1 : 0);
    if (v.m_pSubscript)
        v.m_pSubscript->Serialize(ar);
    return ar;
}

CArchive& operator>>(CArchive& ar, MVar& v)
{
    v.resetAll();
    int version = 0;
    ar >> version;
    if (version > kRecordVersion)
        throwLoadingFutureVersionException();
    unsigned char letter = 0;
    long power = 0;
    int hasSubscript = 0;
    ar >> letter;
    ar >> power;
    ar >> hasSubscript;
    v.m_cLetter = static_cast<char>(letter);
    v.m_nPower = power;
    if (hasSubscript != 0) {
        v.m_pSubscript = new MMathObject;
        v.m_pSubscript->Serialize(ar);
    }
    return ar;
}

// ---------------------------------------------------------------------------
// Storage

void* MVar::operator new[](std::size_t size)
{
    return dvTakeBlock(size);
}

void MVar::operator delete[](void* p, std::size_t size) noexcept
{
    dvGiveBlock(p, size);
}
