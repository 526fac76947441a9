// MIntegral: integral notation, the leaf object of node type 37: integrand,
// variable of integration and optional lower and upper limits (math lists).
// Complete when integrand and variable are present.
//
// Math lists are not built yet: until they are, no limit can be held, and an
// archived integral that holds one is refused with an archive exception rather
// than read without it.
#pragma once

#include "foundation/CObject.h"
#include "output/MPrintable.h"

class CArchive;
class CString;
class MExpression;
class MMathList;
class MTerm;
class QFont;

class MIntegral : public CObject, public MPrintable
{
    DV_DECLARE_SERIAL(MIntegral)
public:
    MIntegral() = default;
    MIntegral(MExpression const& integrand, MExpression const& variable);
    // Forms that detect the variable or hold limits, and the text form
    // (defined with the structural queries, the math lists and the parser).
    explicit MIntegral(char const* text);
    explicit MIntegral(MExpression const& integrand);
    MIntegral(MExpression const& integrand, MExpression const& lower, MExpression const& upper);
    MIntegral(MExpression const& integrand, MExpression const& variable, MExpression const& lower,
              MExpression const& upper);
    MIntegral(MIntegral const& other);
    MIntegral(MIntegral&& other) noexcept;
    MIntegral& operator=(MIntegral const& other);
    MIntegral& operator=(MIntegral&& other) noexcept;
    ~MIntegral() override;

    // Takes ownership of a new integrand and variable.
    void set(MExpression* integrand, MExpression* variable);
    // Stores copies.
    void set(MExpression const& integrand, MExpression const& variable);
    // The variable becomes the integrand's first variable, or x.
    void autoDetectVar();
    void initObject();
    void resetObject();

    int canManualEdit() const { return isValid() ? 1 : 0; }
    // The function form integral(f) or integral(f, v) where it reads back.
    CString getManualEditFormat() const;
    bool eliminateDoubleNegatives();
    bool getMaxValue(double& out);
    void substitute(char, MExpression const&, int) {}
    QList<MExpression*> collectExpressions() const override;
    bool functionNeedsParen() const;
    static QFont getIntegralFontNoRotation(QFont* font);
    // The size of a box of size in turned by angle degrees.
    static void adjustIntegralSignSize(MTextSize& out, MTextSize in, double angle);
    MTextSize PDOutput(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly);

    bool isValid() const { return m_pIntegrand && m_pVariable; }
    CString print() const;
    void resetSizeData();

    // Comparison and queries (defined with the expression equality and
    // structural queries).
    bool operator==(MIntegral const& other) const;
    bool operator!=(MIntegral const& other) const { return !(*this == other); }
    bool treeEqualExact(MIntegral const& other) const;
    unsigned int getSignature() const;
    bool isCompletelyValid() const;
    bool containsTerm(MTerm const& term, int withVariable) const;
    bool containsExpressionType(int type);

    void Serialize(CArchive& ar) override;
    MTextSize PDOutput(DvPainter* painter, CPoint& origin, int measureOnly) override;
    // The sign, the integrand and the differential (MNotationMathJax.cpp).
    // Limits are math lists, which cannot be written yet: an integral that
    // holds one is refused.
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;

    MExpression* m_pIntegrand = nullptr;
    MExpression* m_pVariable = nullptr;
    MMathList* m_pLower = nullptr;
    MMathList* m_pUpper = nullptr;
};
