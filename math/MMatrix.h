// MMatrix: a rectangular grid of expressions, the leaf object of a matrix
// node (type 18) and the component store of the expression vectors. Entries
// are 1-based (row, column); an empty matrix is 0 x 0 with no entries.
#pragma once

#include "foundation/CObject.h"
#include "output/MPrintable.h"

class CArchive;
class CString;
class MExpression;
class MTerm;

class MMatrix : public CObject, public MPrintable
{
    DV_DECLARE_SERIAL(MMatrix)
public:
    MMatrix() = default;
    MMatrix(int rows, int columns);
    // Parses '[[1,2],[3,4]]'; any failure leaves the matrix empty (defined
    // with the expression parser).
    explicit MMatrix(char const* text);
    MMatrix(MMatrix const& other);
    MMatrix& operator=(MMatrix const& other);
    ~MMatrix() override;

    // Frees every entry; keeps the determinant flag, clears the augmented
    // flag; a count of 0 or less makes the matrix empty.
    void setSize(int rows, int columns);
    // Forgets the entries without freeing them (raw storage only).
    void initObject();
    void resetObject();

    int getNumRows() const { return m_nRows; }
    int getNumColumns() const { return m_nColumns; }
    bool isValid() const { return m_nRows > 0 && m_nColumns > 0 && m_pEntries; }
    MExpression* getAt(int row, int column);
    MExpression const* getAt(int row, int column) const;
    void setRow(int row, MExpression const& a, MExpression const& b);
    void setRow(int row, MExpression const& a, MExpression const& b, MExpression const& c);
    void setRow(int row, MExpression const& a, MExpression const& b, MExpression const& c,
                MExpression const& d);
    void setColumn(int column, MExpression const& a, MExpression const& b);
    void setColumn(int column, MExpression const& a, MExpression const& b, MExpression const& c);
    void setColumn(int column, MExpression const& a, MExpression const& b, MExpression const& c,
                   MExpression const& d);

    // Entrywise
    void setOutputOption(int option);
    void resetSizeData();

    // "[[1, 2], [3, 4]]", inside "det(" ... ")" for a determinant.
    CString print() const;

    // Comparison and queries (defined with the expression equality and
    // structural queries).
    bool operator==(MMatrix const& other) const;
    bool operator!=(MMatrix const& other) const { return !(*this == other); }
    void getSignature(int& out) const;
    bool containsTerm(MTerm const& term) const;
    bool containsExpressionType(int type);
    bool isCompletelyValid() const;

    void Serialize(CArchive& ar) override;
    MTextSize PDOutput(DvPainter* painter, CPoint& origin, int measureOnly) override;

    // Non-zero: the matrix stands for its determinant.
    int m_bDeterminant = 0;
    // Non-zero: drawn with a divider before the last column.
    int m_bAugmented = 0;

private:
    void freeEntries();
    void copyFrom(MMatrix const& other);
    int m_nRows = 0;
    int m_nColumns = 0;
    MExpression** m_pEntries = nullptr;
};
