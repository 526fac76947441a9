#include "math/MVariableList.h"

#include "foundation/CString.h"
#include "helpers/TextFormat.h"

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

} // namespace

// Subscripts are math objects, which cannot be made yet: a variable that
// somehow holds one answers as one MathJax cannot express.

bool MVar::canGetForMathJax(MMathJax::Type) const
{
    return m_pSubscript == nullptr;
}

CString MVar::getMathJaxLetter(MMathJax::Type type) const
{
    if (isSpecialVariable()) {
        SymbolMarkup const& m = kSymbols[m_cLetter - 1];
        return type == MMathJax::AsciiMath ? m.asciiMath : m.tex;
    }
    return CString(m_cLetter);
}

CString MVar::getMathJaxSubscript(MMathJax::Type) const
{
    return m_pSubscript ? CString("ERROR") : CString();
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
    return m_nPower == 1;
}

bool MVar::hasShrinkingTeXCommand() const
{
    return false;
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
