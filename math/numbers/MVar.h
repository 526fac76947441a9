// MVar: one factor of a monomial: a letter or a special symbol (codes 1 to
// 31) raised to an integer power, with an optional owned subscript.
//
// Subscripts are math objects (an expression or a piece of text), owned and
// deep-copied by the variable.
#pragma once

#include <cstddef>

#include "output/typesetting/MMathJax.h"

class CArchive;
class CString;
class MExpression;
class MMathObject;
class QString;

class MVar
{
public:
    // The empty variable: letter 0, power 0, no subscript.
    MVar() = default;
    // Takes ownership of the subscript (null: none).
    MVar(char letter, long power, MMathObject* subscript);
    MVar(char letter, long power, MMathObject const& subscript);
    MVar(MVar const& other);
    MVar& operator=(MVar const& other);
    ~MVar();

    // Arrays (the variable lists' storage) come from the small-block pool.
    static void* operator new[](std::size_t size);
    static void operator delete[](void* p, std::size_t size) noexcept;

    // Forgets the subscript pointer without deleting it.
    void initObject();
    void resetAll();
    // Deletes the current subscript and owns the new one (null: none).
    void setSubscript(MMathObject* subscript);

    char m_cLetter = 0;
    long m_nPower = 0;
    MMathObject* m_pSubscript = nullptr;

    bool isSpecialVariable() const { return isSpecialVariable(m_cLetter); }
    // Codes 1 to 31: pi 1, theta 2, infinity 3, alpha 4 ... omega 25, blank 26,
    // degrees 27, ellipsis 28, raised ellipsis 29, capital delta 30, box 31.
    static bool isSpecialVariable(char c) { return c >= 1 && c <= 31; }
    // The symbol's word in the text form of terms; "?" for any other value.
    static char const* getSpecialVariableText(char c);

    // Plain text: PI^2, x^0, x_2^3.
    CString print() const;
    // The glyph of a symbol, or the letter itself.
    QString getLetterText() const;
    CString getSubscriptShortForm() const;
    CString getSubscriptText() const;
    bool canManualEdit() const;
    CString getManualEditFormat() const;

    // Puts the value in place of the letter inside an expression subscript.
    void substitute(char letter, MExpression const& value, int dropUnit);
    bool eliminateDoubleNegatives();
    bool containsExpressionType(int type) const;
    void simplify(int mode);
    int numSignificantDigits() const;
    int numDecimalPlaces() const;

    // MathJax text (MVariableListMathJax.cpp): letter, subscript, exponent.
    bool canGetForMathJax(MMathJax::Type type) const;
    CString getMathJaxLetter(MMathJax::Type type) const;
    CString getMathJaxSubscript(MMathJax::Type type) const;
    CString getMathJaxExponent(MMathJax::Type type) const;
    CString printToMathJax(MMathJax::Type type) const;
    bool canBeSurroundedBySimpleTexParen() const;
    bool hasShrinkingTeXCommand() const;
};

// Same letter and equal subscripts (both without, or equal objects); the
// power plays no part.
bool areSameVariable(MVar const& a, MVar const& b);
bool areSameVariable(MVar& a, char letter, MMathObject* subscript);

CArchive& operator<<(CArchive& ar, MVar& v);
CArchive& operator>>(CArchive& ar, MVar& v);
