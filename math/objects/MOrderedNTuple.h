// MOrderedNTuple: an ordered list of coordinate expressions, (a, b, c): points
// in space, solutions of systems in three variables, vectors in space.
#pragma once

#include "foundation/CObject.h"
#include "output/painting/MPrintable.h"

class CArchive;
class CString;
class MExpression;
class MOrderedPair;
class QFont;

class MOrderedNTuple : public CObject, public MPrintable
{
    DV_DECLARE_SERIAL(MOrderedNTuple)
public:
    MOrderedNTuple();
    explicit MOrderedNTuple(MExpression const& a);
    MOrderedNTuple(MExpression const& a, MExpression const& b);
    MOrderedNTuple(MExpression const& a, MExpression const& b, MExpression const& c);
    MOrderedNTuple(MExpression const& a, MExpression const& b, MExpression const& c,
                   MExpression const& d);
    MOrderedNTuple(MOrderedNTuple const& other);
    MOrderedNTuple& operator=(MOrderedNTuple const& other);
    ~MOrderedNTuple() override;

    // Empty, without freeing anything.
    void initObject();
    void resetAll();

    void setCoordinates(MExpression const& a);
    void setCoordinates(MExpression const& a, MExpression const& b);
    void setCoordinates(MExpression const& a, MExpression const& b, MExpression const& c);
    void setCoordinates(MExpression const& a, MExpression const& b, MExpression const& c,
                        MExpression const& d);
    // n empty coordinates.
    void setSize(int n);
    int getSize() const { return m_nCount; }
    bool setCoordinate(int i, MExpression const& e);
    bool getCoordinate(int i, MExpression& out) const;
    // An empty expression when i is out of range.
    MExpression getCoordinate(int i) const;

    // False unless the tuple has two coordinates.
    bool convertToOrderedPair(MOrderedPair& pair) const;

    bool operator==(MOrderedNTuple const& other) const;
    bool operator!=(MOrderedNTuple const& other) const { return !(*this == other); }
    // h = signature(coordinate) - 3h over the coordinates, from 0.
    int getSignature() const;

    void resetSizeData();
    bool containsIllegalExpression();
    bool containsExpressionType(int type);
    bool getMaxValue(double& value);
    bool canBeSurroundedBySimpleTexParen() const;
    QList<MExpression*> collectExpressions() const override;

    // "(3, -1, 2)"; "(Empty n-tuple)".
    CString print() const;
    CString getManualEditFormat() const;

    MTextSize PDOutput(DvPainter* painter, CPoint& origin, int measureOnly) override;
    MTextSize PDOutput(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly);
    // The coordinates separated by ", ", without parentheses.
    MTextSize PDOutputInside(DvPainter* painter, CPoint& origin, int measureOnly);
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;

    void Serialize(CArchive& ar) override;

    friend void swap(MOrderedNTuple& a, MOrderedNTuple& b);

private:
    void replace(int count);

    MExpression* m_pCoordinates = nullptr;
    int m_nCount = 0;
};

void swap(MOrderedNTuple& a, MOrderedNTuple& b);
