// MInequality: left op right with op one of <, >, <=, >=, <> (codes 40, 50,
// 60, 70, 100; 80 marks an invalid relation).
#pragma once

#include "math/objects/MEquation.h"

class QString;

class MInequality : public MBinaryRelation
{
public:
    enum Code : int
    {
        LessThan = 40,
        GreaterThan = 50,
        AtMost = 60,
        AtLeast = 70,
        Invalid = 80,
        NotEqual = 100,
    };

    // 0 <= 0.
    MInequality();
    // Codes outside the five relations are stored as 80.
    MInequality(MExpression const& left, int code, MExpression const& right);
    explicit MInequality(char const* text);
    MInequality(MInequality const& other) = default;
    MInequality& operator=(MInequality const& other) = default;
    ~MInequality() override;

    void makeDeafultInequality();

    int getRelationCode() const { return m_nRelation; }
    // Accepts 40, 50, 60 and 70 only.
    void setRelationCode(int code);
    bool isValid() const;
    bool hasAnyLessThan() const;
    bool hasAnyGreaterThan() const;
    bool hasAnyEqualTo() const;
    void flipSymbol();
    void flipInequality();
    // side: 1 where the left side is less, 0 where it is greater.
    int getShadingRegion(int& side) const;

    CString print() const;
    CString getManualEditFormat();
    CString getRelationSymbol() const;

    MTextSize PDOutput(DvPainter* painter, CPoint& origin, int measureOnly) override;
    MTextSize PDOutput(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly);
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;

    bool isSolution(MExpression const& value, MExpression const& variable) const;
    bool isEdge(MExpression const& value, MExpression const& variable) const;
    // 0 depends on the variable, 1 never true, 2 always true.
    int getSolutionType() const;
    bool hasNoSolution() const { return getSolutionType() == 1; }
    bool isIdentity() const { return getSolutionType() == 2; }
    // variable op value for a linear inequality; out may be this.
    int solve(MInequality& out);
    void changeSidesToMixedNumbers();

    bool operator==(MInequality const& other) const;
    bool operator!=(MInequality const& other) const { return !(*this == other); }
    unsigned int getSignature() const;

    int m_nRelation = AtMost;
};

// The drawn character and the edit text of a relation code.
QString getInequalitySymbol(int code);
CString getInequalitySymbolAsText(int code);

CArchive& operator<<(CArchive& ar, MInequality& e);
CArchive& operator>>(CArchive& ar, MInequality& e);
