// MEvaluation: evaluation notation, the leaf object of node type 31: an
// expression F at a value, F(a) (style 1), or between two limits with an
// evaluation bar (style 2), meaning F(b) - F(a). Limits are math lists; a
// limit may also be an equation such as x = 2 naming the variable it is for.
#pragma once

#include <QList>

#include "foundation/CObject.h"
#include "output/painting/MPrintable.h"

class CArchive;
class CString;
class MExpression;
class MMathList;
class MTerm;
class QFont;

class MEvaluation : public CObject, public MPrintable
{
    DV_DECLARE_SERIAL(MEvaluation)
public:
    MEvaluation() = default;
    // The text form: "eval [F] at [a]" or "eval [F] from [a] to [b]".
    explicit MEvaluation(char const* text);
    // Style 2, from lower to upper.
    MEvaluation(MExpression const& f, MMathList const& lower, MMathList const& upper);
    MEvaluation(MExpression const& f, MExpression const& lower, MExpression const& upper);
    // One limit with the given style; no upper limit.
    MEvaluation(MExpression const& f, MExpression const& value, int style);
    MEvaluation(MExpression const& f, MMathList const& value, int style);
    MEvaluation(MEvaluation const& other);
    MEvaluation& operator=(MEvaluation const& other);
    ~MEvaluation() override;

    // All three parts, style 2.
    void setEvaluation(MExpression const& f, MMathList const& lower, MMathList const& upper);
    void setEvaluation(MExpression const& f, MExpression const& lower, MExpression const& upper);
    // Expression and lower limit with the style; the upper limit stays.
    void setEvaluation(MExpression const& f, MMathList const& lower, int style);
    // Expression and lower limit; style and upper limit stay.
    void setEvaluation(MExpression const& f, MExpression const& lower);
    void setExpression(MExpression const& f);
    void setLowerLimit(MMathList const& lower);
    // Also sets style 2.
    void setUpperLimit(MMathList const& upper);
    void setStyle(int style) { m_nStyle = style; }

    void initObject();
    void resetAll();

    bool isValid() const { return m_pExpression && m_pLower && (m_nStyle == 1 || m_nStyle == 2); }
    int canManualEdit() const { return 1; }
    bool isCompletelyValid() const;

    // Every comparison with an invalid evaluation is true; the style is not
    // compared.
    bool operator==(MEvaluation const& other) const;
    bool operator!=(MEvaluation const& other) const;
    // The same tree part by part (a copy is exactly equal even where a value
    // is undefined); the style is compared.
    bool treeEqualExact(MEvaluation const& other) const;
    unsigned int getSignature() const;
    bool getMaxValue(double& out);
    void substitute(char, MExpression const&, int) {}
    // Evaluations offer no wrong-answer variants.
    bool evaluateIncorrectly(MExpression&, int, int, int) { return false; }
    void resetSizeData();
    bool containsTerm(MTerm const& term) const;
    bool containsExpressionType(int type);
    QList<MExpression*> collectExpressions() const override;

    // Carrying out the evaluation bar: F(upper) - F(lower), unsimplified.
    bool canEvaluate() const;
    // An equation "v = value" with a lone variable on the left.
    static bool parseLimit(MMathList* limit, MExpression& variable, MExpression& value);
    // False, and out unchanged, when it cannot be carried out.
    bool evaluate(MExpression& out) const;
    // The value of the evaluated notation for the variable's value.
    int asDecimal(double& out, char var, double value);

    bool canBeSurroundedBySimpleTexParen() const;
    bool lowerLimitCanBeSurroundedBySimpleTeXParen() const;

    CString print() const;
    CString getManualEditFormat() const;

    // Limit fonts: the full size for a value, 13/20 of it for the bar.
    void setLimitFonts(QFont* font);
    MTextSize PDOutput(DvPainter* painter, CPoint& origin, int measureOnly) override;
    // Draws (or measures) in the given font; an invalid evaluation draws its
    // error text in red.
    MTextSize PDOutput(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly);
    // True when F is drawn in parentheses.
    bool expressionNeedsParen() const;

    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    CString getLowerLimitMathJaxInsideMathOnly(MMathJax::Type type);
    CString getUpperLimitMathJaxInsideMathOnly(MMathJax::Type type);

    void Serialize(CArchive& ar) override;

    int m_nStyle = 1;
    MExpression* m_pExpression = nullptr;
    MMathList* m_pLower = nullptr;
    MMathList* m_pUpper = nullptr;
};
