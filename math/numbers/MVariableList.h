// MVariableList: the variable part of a monomial, the product of its MVar
// factors in the order they were added. Simplified form: each variable (letter
// and subscript) once, no zero powers, in order of first appearance. Equality
// does not depend on order.
#pragma once

#include "math/numbers/MVar.h"
#include "output/painting/MPrintable.h"

class CArchive;
class CPoint;
class CString;
class DvPainter;
class QFont;

class MVariableList : public MPrintable
{
public:
    MVariableList() = default;
    MVariableList(MVariableList const& other);
    MVariableList(MVariableList&& other) noexcept;
    MVariableList& operator=(MVariableList const& other);
    MVariableList& operator=(MVariableList&& other) noexcept;
    ~MVariableList();

    // Storage
    void grow(int n);
    void growTo(int n);
    void emptyList();
    void append(MVar const& v);
    // A copy of the i-th variable; an empty variable out of range.
    MVar operator[](int i) const;
    int capacity() const { return m_nCapacity; }
    bool isMarkedSimplified() const { return m_bSimplified != 0; }

    // Algebra and queries. Those that look powers up simplify first (mode
    // SIMINIMIZE), which only changes how the list is stored.
    void simplify(int mode);
    int count(int ignoreE, int ignorePi) const;
    long getPower(MVar& v);
    bool setPower(MVar& v);
    bool setPower(char c, long p);
    MVariableList operator*(MVariableList const& other) const;
    MVariableList& operator*=(MVariableList const& other);
    bool operator==(MVariableList const& other) const;
    bool operator!=(MVariableList const& other) const { return !(*this == other); }
    long getDegree(int ignoreE) const;
    MVar getMaxPower(int ignoreE) const;
    bool getRoot(int n, MVariableList& out) const;
    bool canReduceRoot(int n);
    MVariableList computeFalseConjugate(int n) const;
    bool isNonNegative() const;
    bool isOneVar(char c, long p) const;
    bool deleteVar(char c);
    bool hasVarUnsimplified(char c) const;
    bool hasVarUnsimplified(MVar const& v) const;
    bool hasVarUnsimplified(MVar const& v, int& index) const;
    bool hasVariableWithSubscript() const;
    void addNewVarsToList(MVariableList const& other);
    // Puts the value in place of the letter inside every expression
    // subscript.
    void substituteIntoSubscripts(char letter, MExpression const& value, int dropUnit);
    bool containsExpressionType(int type) const;
    // The expressions of every subscript, in order (not owned).
    QList<MExpression*> collectExpressions() const override;
    int numSignificantDigits() const;
    int numDecimalPlaces() const;
    // The letters, 0-terminated; out holds count + 1 bytes.
    void getVars(int& n, char* out, int ignoreE, int ignorePi);
    // A new[] array of copies that pass the filters (the caller delete[]s
    // it); null when none pass.
    MVar* getVarsEx(int& n, int ignoreE, int ignorePi, int ignoreZero) const;
    unsigned int getSignature() const;

    // Plain text, the variable part of a term's text: x^2 y gives xxy,
    // x pi gives x*PI.
    CString print() const;

    // Typeset output (MVariableListDraw.cpp): italic letters, symbols from
    // the symbol face, raised exponents. Only the factors; the coefficient
    // and signs belong to the term.
    MTextSize PDOutput(DvPainter* painter, CPoint& point, int measureOnly) override;
    MTextSize PDOutput(DvPainter* painter, CPoint& point, QFont* font, int measureOnly) const;

    // MathJax text (MVariableListMathJax.cpp); empty for an empty list.
    CString printToMathJax(MMathJax::Type type) const;
    bool canGetForMathJax(MMathJax::Type type) override;
    bool canBeSurroundedBySimpleTexParen() const;
    bool hasShrinkingTeXCommand() const;
    // Some variable other than the degree mark is present.
    bool hasVariablesBesidesDegrees() const;

    friend void cancelGCF(MVariableList& a, MVariableList& b);
    friend CArchive& operator<<(CArchive& ar, MVariableList& list);
    friend CArchive& operator>>(CArchive& ar, MVariableList& list);

private:
    void removeAt(int i);
    MVariableList simplifiedCopy() const;

    int m_nCapacity = 0;
    int m_nCount = 0;
    MVar* m_pVars = nullptr;
    int m_bSimplified = 1;
};

// Cancels common powers of a numerator list a and a denominator list b.
void cancelGCF(MVariableList& a, MVariableList& b);
// The greatest common factor: each variable of a at the smaller power.
MVariableList GCF(MVariableList a, MVariableList b);

CArchive& operator<<(CArchive& ar, MVariableList& list);
CArchive& operator>>(CArchive& ar, MVariableList& list);
