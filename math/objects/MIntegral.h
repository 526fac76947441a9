// MIntegral: integral notation, the leaf object of node type 37: integrand,
// variable of integration and optional lower and upper limits. Limits are
// math lists, so a limit can be any typeset math; either may be absent.
// Complete when integrand and variable are present.
#pragma once

#include "foundation/CObject.h"
#include "output/painting/MPrintable.h"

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

    // Take ownership of new parts, deleting what they replace.
    void set(MExpression* integrand, MExpression* variable);
    void set(MMathList* lower, MMathList* upper);
    void set(MExpression* integrand, MExpression* variable, MMathList* lower, MMathList* upper);
    // Store copies.
    void set(MExpression const& integrand, MExpression const& variable);
    void set(MMathList const& lower, MMathList const& upper);
    void set(MExpression const& integrand, MExpression const& variable, MMathList const& lower,
             MMathList const& upper);
    // Both limits as one-expression math lists.
    void setLimits(MExpression const& lower, MExpression const& upper);
    // The variable becomes the integrand's first variable, or x.
    void autoDetectVar();
    void initObject();
    void resetObject();

    int canManualEdit() const { return isValid() ? 1 : 0; }
    // A function form integral(...) where one reads back, else the
    // bracketed text.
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
    // The sign with its limits, the integrand and the differential.
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    CString getLowerLimitMathJaxInsideMathOnly(MMathJax::Type type);
    CString getUpperLimitMathJaxInsideMathOnly(MMathJax::Type type);

    MExpression* m_pIntegrand = nullptr;
    MExpression* m_pVariable = nullptr;
    MMathList* m_pLower = nullptr;
    MMathList* m_pUpper = nullptr;
};
