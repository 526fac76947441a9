// MSummation: sigma notation, the leaf object of a summation node (type 19):
// an index equation (i = 1), an upper limit and a formula. Complete when all
// three parts are present; every part is owned.
#pragma once

#include "foundation/CObject.h"
#include "output/painting/MPrintable.h"

class CArchive;
class CString;
class MEquation;
class MExpression;
class MTerm;
class QFont;

class MSummation : public CObject, public MPrintable
{
    DV_DECLARE_SERIAL(MSummation)
public:
    MSummation() = default;
    MSummation(MEquation const& index, MExpression const& upper, MExpression const& formula);
    // Reads "sum from [i = 1] to [n] of [f]" (defined with the expression parser).
    explicit MSummation(char const* text);
    MSummation(MSummation const& other);
    MSummation& operator=(MSummation const& other);
    ~MSummation() override;

    void setSummation(MEquation const& index, MExpression const& upper,
                      MExpression const& formula);
    void initObject();
    void resetAll();

    bool isValid() const { return m_pIndex && m_pUpper && m_pFormula; }
    CString print() const;
    CString getManualEditFormat() const;
    void resetSizeData();
    QList<MExpression*> collectExpressions() const override;

    // Comparison and queries (defined with the expression equality and
    // structural queries).
    bool operator==(MSummation const& other) const;
    bool operator!=(MSummation const& other) const;
    unsigned int getSignature() const;
    bool isCompletelyValid() const;
    bool containsTerm(MTerm const& term) const;
    bool containsExpressionType(int type);

    void setLowerLimit(MEquation const& index);
    void setUpperLimit(MExpression const& upper);
    void setFormula(MExpression const& formula);

    int canManualEdit() const { return 1; }
    bool getMaxValue(double& out);
    void substitute(char letter, MExpression const& value, int dropUnit);

    // Expansion into terms (MSummationEvaluate.cpp). At most kMaxTerms terms
    // are written out: a longer sum is not evaluated.
    static constexpr long kMaxTerms = 200;
    bool canEvaluate();
    bool evaluate(MExpression& out, int mode, int grouping);
    // Variants: 1 first and last term only, 2 starting at 1, 3 n terms from
    // the start.
    bool evaluateIncorrectly(MExpression& out, int variant, int mode, int grouping);
    // Upper limit minus start when an integer, else 0.
    long getTermCount();

    void Serialize(CArchive& ar) override;
    MTextSize PDOutput(DvPainter* painter, CPoint& origin, int measureOnly) override;
    // Sigma with the index equation under it and the upper limit over it,
    // then the formula (MSummationDraw.cpp).
    MTextSize PDOutput(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly);
    static QFont getSigmaFont(QFont* font);
    static QFont getLimitFont(QFont* font);
    bool ruleNeedsParen() const;
    // Sigma with its index equation and upper limit (MNotationMathJax.cpp).
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;

    MEquation* m_pIndex = nullptr;
    MExpression* m_pUpper = nullptr;
    MExpression* m_pFormula = nullptr;
};
