#include "math/numbers/MVariableList.h"

#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"

#include "foundation/CString.h"
#include "helpers/problems/TextFormat.h"

namespace {

constexpr char kDegrees = 27;

struct SymbolMarkup
{
    char const* asciiMath;
    char const* tex;
};

// Codes 1 to 31.
constexpr SymbolMarkup kSymbols[31] = {
    {"pi", "\\pi"},           {"theta", "\\theta"},     {"oo", "\\infty"},
    {"alpha", "\\alpha"},     {"beta", "\\beta"},       {"gamma", "\\gamma"},
    {"delta", "\\delta"},     {"epsilon", "\\epsilon"}, {"zeta", "\\zeta"},
    {"eta", "\\eta"},         {"iota", "\\iota"},       {"kappa", "\\kappa"},
    {"lambda", "\\lambda"},   {"mu", "\\mu"},           {"nu", "\\nu"},
    {"xi", "\\xi"},           {"o", "o"},               {"rho", "\\rho"},
    {"sigma", "\\sigma"},     {"tau", "\\tau"},         {"upsilon", "\\upsilon"},
    {"phi", "\\phi"},         {"chi", "\\chi"},         {"psi", "\\psi"},
    {"omega", "\\omega"},     {"text(__)", "\\text{__}"}, {"\xC2\xB0", "\xC2\xB0"},
    {"...", "\\ldots"},       {"cdots", "\\cdots"},     {"Delta", "\\Delta"},
    {"square", "\\square"},
};

// The expression a holder of the expression kind holds.
MExpression const& subscriptExpression(MMathObject const& holder)
{
    return *static_cast<MExpression const*>(holder.getObject());
}

} // namespace

bool MVar::canGetForMathJax(MMathJax::Type type) const
{
    if (!m_pSubscript)
        return true;
    if (m_pSubscript->getKind() == MMathObject::Text) {
        // An empty text has no MathJax form (getMathJaxSubscript says ERROR).
        CString const text = m_pSubscript->extractString();
        return !text.IsEmpty() && MMathJax::canBeTextSubscript(type, text);
    }
    if (m_pSubscript->getKind() == MMathObject::Expression) {
        MExpression const* e = &subscriptExpression(*m_pSubscript);
        // AsciiMath has no form for an integral or a sum in a subscript.
        if (type == MMathJax::AsciiMath && (e->findFunction(37) || e->findFunction(19)))
            return false;
        return MExpression(*e).canGetForMathJax(type);
    }
    return false;
}

CString MVar::getMathJaxLetter(MMathJax::Type type) const
{
    if (isSpecialVariable()) {
        SymbolMarkup const& m = kSymbols[m_cLetter - 1];
        return type == MMathJax::AsciiMath ? m.asciiMath : m.tex;
    }
    return CString(m_cLetter);
}

CString MVar::getMathJaxSubscript(MMathJax::Type type) const
{
    if (!m_pSubscript)
        return CString();
    if (m_pSubscript->getKind() == MMathObject::Text) {
        CString const text = m_pSubscript->extractString();
        if (!text.IsEmpty() && MMathJax::canBeTextSubscript(type, text))
            return CString("_") + MMathJax::formatTextBlock(type, text);
        return "ERROR";
    }
    if (m_pSubscript->getKind() == MMathObject::Expression) {
        MExpression e = m_pSubscript->extractExpression();
        if (!e.canGetForMathJax(type))
            return "ERROR";
        CString const s = e.printToMathJax(type, 0, 0, 0, 0, 0);
        if (type == MMathJax::AsciiMath && !MMathJax::isOneAsciiMathElement(s, false, false))
            return CString("_(") + s + ")";
        if (type != MMathJax::AsciiMath && !MMathJax::isOneTexElement(s))
            return CString("_{") + s + "}";
        return CString("_") + s;
    }
    return "ERROR";
}

CString MVar::getMathJaxExponent(MMathJax::Type type) const
{
    if (m_nPower == 1)
        return CString();
    if (type == MMathJax::AsciiMath || (m_nPower >= 2 && m_nPower <= 9))
        return formatString("^%li", m_nPower);
    return formatString("^{%li}", m_nPower);
}

CString MVar::printToMathJax(MMathJax::Type type) const
{
    return getMathJaxLetter(type) + getMathJaxSubscript(type) + getMathJaxExponent(type);
}

bool MVar::canBeSurroundedBySimpleTexParen() const
{
    if (m_nPower != 1)
        return false;
    if (!m_pSubscript)
        return true;
    // Letters that reach below the line and tall signs make plain
    // parentheses look too short.
    if (m_pSubscript->getKind() == MMathObject::Text)
        return m_pSubscript->extractString().FindOneOf("gjpqyQ()/\\|#") < 0;
    if (m_pSubscript->getKind() == MMathObject::Expression)
        return subscriptExpression(*m_pSubscript).canBeSurroundedBySimpleTexParen();
    return true;
}

bool MVar::hasShrinkingTeXCommand() const
{
    return m_pSubscript && m_pSubscript->getKind() == MMathObject::Expression
           && subscriptExpression(*m_pSubscript).hasShrinkingTeXCommand();
}

CString MVariableList::printToMathJax(MMathJax::Type type) const
{
    CString out;
    for (int i = 0; i < m_nCount; ++i) {
        MVar const& v = m_pVars[i];
        CString const next = v.printToMathJax(type);
        if (i > 0 && type == MMathJax::AsciiMath) {
            MVar const& prev = m_pVars[i - 1];
            char const c = v.m_cLetter;
            // dx, dy, dz and dt are AsciiMath commands of their own.
            if (prev.m_cLetter == 'd' && prev.m_nPower == 1 && prev.m_pSubscript == nullptr
                && (c == 't' || c == 'x' || c == 'y' || c == 'z')) {
                out += next;
                continue;
            }
        }
        out = i == 0 ? next : MMathJax::concat(type, out, next);
    }
    return out;
}

bool MVariableList::canGetForMathJax(MMathJax::Type type)
{
    for (int i = 0; i < m_nCount; ++i) {
        if (!m_pVars[i].canGetForMathJax(type))
            return false;
    }
    return true;
}

bool MVariableList::canBeSurroundedBySimpleTexParen() const
{
    for (int i = 0; i < m_nCount; ++i) {
        if (!m_pVars[i].canBeSurroundedBySimpleTexParen())
            return false;
    }
    return true;
}

bool MVariableList::hasShrinkingTeXCommand() const
{
    for (int i = 0; i < m_nCount; ++i) {
        if (m_pVars[i].hasShrinkingTeXCommand())
            return true;
    }
    return false;
}

bool MVariableList::hasVariablesBesidesDegrees() const
{
    for (int i = 0; i < m_nCount; ++i) {
        if (m_pVars[i].m_cLetter != kDegrees)
            return true;
    }
    return false;
}
