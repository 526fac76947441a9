// MEvaluation: evaluation notation, the leaf object of node type 31: an
// expression F at a value, F(a) (style 1), or between two limits with an
// evaluation bar (style 2). Limits are math lists.
//
// Math lists are not built yet: until they are, no limit can be held, every
// evaluation is invalid, and an archived evaluation that holds one is refused
// with an archive exception rather than read without it.
#pragma once

#include "foundation/CObject.h"
#include "output/MPrintable.h"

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
    // Forms over expressions and the text form (defined with the math lists
    // and the expression parser).
    explicit MEvaluation(char const* text);
    MEvaluation(MExpression const& f, MExpression const& lower, MExpression const& upper);
    MEvaluation(MExpression const& f, MExpression const& value, int style);
    MEvaluation(MEvaluation const& other);
    MEvaluation& operator=(MEvaluation const& other);
    ~MEvaluation() override;

    void initObject();
    void resetAll();

    bool isValid() const { return m_pExpression && m_pLower && (m_nStyle == 1 || m_nStyle == 2); }
    CString print() const;
    void resetSizeData();
    // The value of the evaluated notation; 0 when it cannot be carried out.
    int asDecimal(double& out, char var, double value);

    // Comparison and queries (defined with the expression equality and
    // structural queries).
    bool operator==(MEvaluation const& other) const;
    bool operator!=(MEvaluation const& other) const;
    unsigned int getSignature() const;
    bool isCompletelyValid() const;
    bool containsTerm(MTerm const& term) const;
    bool containsExpressionType(int type);

    void Serialize(CArchive& ar) override;
    MTextSize PDOutput(DvPainter* painter, CPoint& origin, int measureOnly) override;
    // Draws (or measures) in the given font; an invalid evaluation draws its
    // error text in red.
    MTextSize PDOutput(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly);
    bool canGetForMathJax(MMathJax::Type type) override;

    int m_nStyle = 1;
    MExpression* m_pExpression = nullptr;
    MMathList* m_pLower = nullptr;
    MMathList* m_pUpper = nullptr;
};
