// MCompoundInequality: two inequalities joined by "and" (55) or "or" (56),
// such as x > -2 and x <= 5, or x < 1 or x > 4. An "and" whose two parts share
// their middle term and point the same way is shown chained: a < x < b.
// Junction 0 marks text that did not parse or a junction that was refused.
#pragma once

#include "foundation/CObject.h"
#include "math/objects/MInequality.h"
#include "output/painting/MPrintable.h"

class CArchive;
class CString;
class MExpression;
class MLineGraph;
class MMathObject;
class QFont;

class MCompoundInequality : public CObject, public MPrintable
{
    DV_DECLARE_SERIAL(MCompoundInequality)

public:
    enum Junction : int
    {
        NoJunction = 0,
        And = 55,
        Or = 56,
    };

    // 1 < 1 and 1 > 1.
    MCompoundInequality();
    MCompoundInequality(MCompoundInequality const& other);
    MCompoundInequality& operator=(MCompoundInequality const& other);
    // The chain a op1 x op2 b, joined by "and".
    MCompoundInequality(MExpression const& a, int op1, MExpression const& x, int op2,
                        MExpression const& b);
    // A junction other than 55 or 56 is stored as 0.
    MCompoundInequality(MInequality const& first, int junction, MInequality const& second);
    // "A and B", "A or B" or a chain "a < x <= b"; junction 0 when unreadable.
    explicit MCompoundInequality(CString const& text);
    ~MCompoundInequality() override;

    void setDefaultValues();
    void copyCompoundInequality(MCompoundInequality const& other);

    MInequality const& getFirst() const { return m_First; }
    MInequality const& getSecond() const { return m_Second; }
    MInequality& getFirst() { return m_First; }
    MInequality& getSecond() { return m_Second; }
    int getJunctionCode() const { return m_nJunction; }
    // Accepts 55 and 56 only.
    bool setJunctionCode(int junction);

    bool isValid() const;
    bool canManualEdit() const { return isValid(); }
    CString getManualEditFormat() const;
    bool canPrintInShortForm() const;
    // Rewrites an "and" into the chain a < x < b (or a > x > b read upward)
    // when the two parts allow it; anything else stays as it is.
    void tryToWriteInShortForm();

    // The junction takes no part: "x < 1 and x > 4" equals "x > 4 or x < 1".
    bool operator==(MCompoundInequality const& other) const;
    bool operator!=(MCompoundInequality const& other) const { return !(*this == other); }
    unsigned int getSignature() const;

    bool containsIllegalExpression() const;
    bool containsExpressionType(int type);
    bool getMaxValue(double& out);
    bool canBeSurroundedBySimpleTexParen() const;
    QList<MExpression*> collectExpressions() const override;
    void resetSizeData();

    CString print() const;
    MTextSize PDOutput(DvPainter* painter, CPoint& origin, int measureOnly) override;
    MTextSize PDOutput(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly);
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;

    void Serialize(CArchive& ar) override;

    // Solving (MCompoundInequalitySolve.cpp). result becomes the simplest
    // equivalent object: an equation x = v (208), one inequality (308), all
    // reals or no solution (408) or a compound (808). It is left untouched,
    // and the result is false, when neither part can be reduced.
    bool solve(MMathObject& result);
    // Clears the number line, solves into result and shows the solution on
    // the line with a range around its end values (MCompoundInequalityGraph.cpp).
    // False, with nothing added, when the compound does not solve.
    bool getSolutionAsGraph(MLineGraph& graph, MMathObject& result);
    bool getSolutionAsGraph(MLineGraph& graph);
    // True when the solution is anything but a compound.
    bool isSpecialCase();
    bool isSolution(MExpression const& value, MExpression const& variable) const;
    // Mirrors both symbols in place and swaps "and" with "or".
    void invertAll();
    // x > r and x < s, or x < r or x > s, with r < s drawn of the number type
    // from [low, high]. False, with the object unchanged, when the range
    // cannot give two different numbers.
    bool createRandom(MExpression const& variable, int low, int high, int numberType);
    static int getRandGreaterThan();
    static int getRandLessThan();

private:
    MInequality m_First;
    MInequality m_Second;
    int m_nJunction = And;
};

// Both codes 40 or 60, or both 50 or 70.
bool pointInSameDirection(MInequality const& a, MInequality const& b);
