// MMatrix: a rectangular grid of expressions, the leaf object of a matrix
// node (type 18) and the component store of the expression vectors. Entries
// are 1-based (row, column); an empty matrix is 0 x 0 with no entries.
//
// Operations build their results from copies of the entries and leave
// simplification to the caller, except where a mode argument asks for it.
// Row operations of elimination count rows from 0.
#pragma once

#include "foundation/CObject.h"
#include "output/painting/MPrintable.h"

class CArchive;
class CString;
class MExpression;
class MTerm;
class QFont;
class QPen;

class MMatrix : public CObject, public MPrintable
{
    DV_DECLARE_SERIAL(MMatrix)
public:
    MMatrix() = default;
    MMatrix(int rows, int columns);
    // 2 x 2 and 3 x 3, row by row.
    MMatrix(MExpression const& a11, MExpression const& a12, MExpression const& a21,
            MExpression const& a22);
    MMatrix(MExpression const& a11, MExpression const& a12, MExpression const& a13,
            MExpression const& a21, MExpression const& a22, MExpression const& a23,
            MExpression const& a31, MExpression const& a32, MExpression const& a33);
    // Parses '[[1,2],[3,4]]'; any failure leaves the matrix empty.
    explicit MMatrix(char const* text);
    MMatrix(MMatrix const& other);
    MMatrix& operator=(MMatrix const& other);
    void copyObject(MMatrix const& other);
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

    // -----------------------------------------------------------------------
    // Text form (MMatrixText.cpp). The routines work in place on a writable
    // copy of the text.
    static void preprocessString(char* text);
    static bool parseDimensions(char* text, int& rows, int& columns);
    bool parseMatrix(char* text);
    bool parseRow(char const* text, int row);
    // The first comma at or after start at bracket depth 0 (counted from
    // start), else the position of the terminating character.
    static int findComma(char const* text, int start);

    // -----------------------------------------------------------------------
    // Entrywise; each does nothing (and answers false) on an invalid matrix.
    void simplify(int mode);
    void setOutputOption(int option);
    void resetSizeData();
    bool containsTerm(MTerm const& term) const;
    bool containsExpressionType(int type);
    bool isCompletelyValid() const;
    // True when any entry changed; every entry is visited.
    bool eliminateDoubleNegatives();
    // False as soon as an entry has no maximum, else the largest of them.
    bool getMaxValue(double& value);

    // -----------------------------------------------------------------------
    // Comparison and signatures. The augmented flag takes no part.
    bool operator==(MMatrix const& other) const;
    bool operator!=(MMatrix const& other) const { return !(*this == other); }
    void getSignature(int& out) const;
    void getSignature(int& a, int& b, int& c) const;
    void getSignature(int& a, int& b) const;

    // -----------------------------------------------------------------------
    // Scalars and shape (MMatrixOps.cpp)
    MMatrix operator*(MExpression const& scalar) const;
    MMatrix& operator*=(MExpression const& scalar);
    MMatrix transpose() const;
    // The minor without the given row and column (1-based).
    bool getSubMatrix(int row, int column, MMatrix& minor) const;
    MMatrix deleteRow(int row) const;
    MMatrix deleteColumn(int column) const;
    // 0-based columns.
    void columnSwap(int a, int b);
    // Non-zero: the last column moves to the front; 0: the first to the back.
    void rotateColumns(int lastToFirst);
    // The unsimplified determinant, expanded along the column for order 4
    // and above; false, det untouched, unless the matrix is square.
    bool determinant(MExpression& det, int column) const;
    // Wrong-answer variants: altered copies.
    MMatrix randomlyChangeSigns(int percent) const;
    MMatrix randomlyAlterValues(int range, int percent, int nonNegative) const;

    // -----------------------------------------------------------------------
    // Elimination (MMatrixReduce.cpp); rows are 0-based, mode 0 leaves new
    // entries unsimplified.
    void rowSwap(int a, int b);
    void rowMultiply(int row, MExpression factor, int mode);
    void rowDivide(int row, MExpression divisor, int mode);
    // target = target * kTarget + source * kSource, a factor of 1 left out.
    void rowCombine(int target, int source, MExpression kTarget, MExpression kSource, int mode);
    MExpression rowGCF(int row) const;
    MMatrix getEchelonForm(int mode) const;
    MMatrix getReducedEchelonForm(int mode) const;
    bool rightAugment(MMatrix const& right, MMatrix& result) const;
    // False, inverse untouched, for a matrix that is not square, empty or
    // singular.
    bool getInverse(MMatrix& inverse) const;
    bool hasInverse() const;

    // -----------------------------------------------------------------------
    // Output (MMatrixOutput.cpp)
    MTextSize PDOutput(DvPainter* painter, CPoint& origin, int measureOnly) override;
    MTextSize PDOutput(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly);
    static QPen getBracketPen(DvPainter* painter, QFont* font);
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    QList<MExpression*> collectExpressions() const override;
    // "[[1, 2], [3, 4]]", inside "det(" ... ")" for a determinant.
    CString print() const;

    void Serialize(CArchive& ar) override;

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

// Sizes (MMatrixOps.cpp)
bool haveEqualDimensions(MMatrix const& a, MMatrix const& b);
bool canMultiply(MMatrix const& a, MMatrix const& b);
// Unsimplified entrywise sums, differences and the matrix product into
// result; false, result untouched, when the sizes do not fit.
bool add(MMatrix const& a, MMatrix const& b, MMatrix& result);
bool subtract(MMatrix const& a, MMatrix const& b, MMatrix& result);
bool multiply(MMatrix const& a, MMatrix const& b, MMatrix& result);
// The scalar in front of every entry.
MMatrix operator*(MExpression const& scalar, MMatrix const& m);

// n x n with 1 on the diagonal; empty for n <= 0 (MMatrixReduce.cpp).
MMatrix identityMatrix(int n);

