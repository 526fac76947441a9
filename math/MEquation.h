// Binary relations of two expressions. MEquation is left = right: the index
// equation of a summation and a math object of its own.
#pragma once

#include "math/MExpression.h"
#include "output/MPrintable.h"

class CArchive;
class CString;

class MBinaryRelation : public MPrintable
{
public:
    MBinaryRelation() = default;
    MBinaryRelation(MExpression const& left, MExpression const& right);
    MBinaryRelation(MBinaryRelation const& other) = default;
    MBinaryRelation& operator=(MBinaryRelation const& other) = default;
    ~MBinaryRelation() override;

    void resetSizeData();
    QList<MExpression*> collectExpressions() const override;

    // Either side not completely valid / either side contains the type
    // (defined with the expression equality and structural queries).
    bool containsIllegalExpression() const;
    bool containsType(int type);

    MExpression m_Left;
    MExpression m_Right;
};

class MEquation : public MBinaryRelation
{
public:
    // 0 = 0.
    MEquation();
    MEquation(MExpression const& left, MExpression const& right);
    MEquation(MEquation const& other) = default;
    MEquation& operator=(MEquation const& other) = default;
    ~MEquation() override;

    void makeDefaultEquation();
    // left " = " right, each side's plain text.
    CString print() const;

    // Comparison (defined with the expression equality).
    bool operator==(MEquation const& other) const;
    bool operator!=(MEquation const& other) const { return !(*this == other); }
    // Virtual once the approximation relation overrides it.
    unsigned int getSignature() const;

    MTextSize PDOutput(DvPainter* painter, CPoint& origin, int measureOnly) override;
    // left "=" right (MNotationMathJax.cpp); writable when both sides are.
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
};

CArchive& operator<<(CArchive& ar, MEquation& e);
CArchive& operator>>(CArchive& ar, MEquation& e);
