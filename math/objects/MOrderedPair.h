// MOrderedPair: a point (x, y) with expression coordinates, the answer of
// coordinate, intersection and vertex questions and the element of the
// relation lists that relation and function questions sort and test.
#pragma once

#include "foundation/CObject.h"
#include "math/expression/MExpression.h"
#include "output/painting/MPrintable.h"

class CArchive;
class CString;
class MPoint;
class QFont;

class MOrderedPair : public CObject, public MPrintable
{
    DV_DECLARE_SERIAL(MOrderedPair)
public:
    // (0, 0).
    MOrderedPair() = default;
    MOrderedPair(MExpression const& x, MExpression const& y);
    // Real number leaves (integers when whole), left for the simplifier.
    explicit MOrderedPair(MPoint const& point);
    MOrderedPair(MOrderedPair const& other);
    MOrderedPair& operator=(MOrderedPair const& other);
    ~MOrderedPair() override;

    // Both coordinates mathematically equal.
    bool operator==(MOrderedPair const& other) const;
    bool operator!=(MOrderedPair const& other) const { return !(*this == other); }
    // 5 * signature(x) + signature(y), wrapping.
    int getSignature() const;

    // "(3, -2)".
    CString print() const;
    CString getManualEditFormat();

    MTextSize PDOutput(DvPainter* painter, CPoint& origin, int measureOnly) override;
    MTextSize PDOutput(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly);
    // x, ", ", y without the parentheses.
    MTextSize PDOutputInside(DvPainter* painter, CPoint& origin, int measureOnly);
    MTextSize PDOutputInside(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly);
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    bool canBeSurroundedBySimpleTexParen() const;
    QList<MExpression*> collectExpressions() const override;

    void resetSizeData();
    bool containsIllegalExpression();
    bool containsExpressionType(int type);
    // False when a coordinate has no maximum, else the larger of the two.
    bool getMaxValue(double& value);

    // A near miss for a wrong answer: swaps, sign changes and shifts by a
    // non-zero integer within range, until something changed.
    void randomlyAlter(int range);
    // A pair moved by whole multiples of step in x, y or both, at most about
    // distance away; this pair is unchanged.
    MOrderedPair randomlyAdjustPosition(double distance, MExpression step) const;
    // "origin", "x-axis", "y-axis", "I" to "IV"; empty without decimal values.
    CString nameQuadrantOrAxis() const;

    void Serialize(CArchive& ar) override;

    MExpression m_x;
    MExpression m_y;
};

// On arrays of count pairs.
bool hasDuplicates(MOrderedPair* pairs, int count);
bool hasDuplicateXValues(MOrderedPair* pairs, int count);
// By the decimal value of x.
void sortArrayOfOrderedPairs(MOrderedPair* pairs, int count);
