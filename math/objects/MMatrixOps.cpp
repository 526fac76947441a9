// Sums, products, scalar multiples, shape edits and the determinant. Every
// result is built from copies of the entries and left unsimplified.
#include "math/objects/MMatrix.h"

#include <utility>

#include "math/expression/MExpression.h"

bool haveEqualDimensions(MMatrix const& a, MMatrix const& b)
{
    return a.isValid() && b.isValid() && a.getNumRows() == b.getNumRows()
           && a.getNumColumns() == b.getNumColumns();
}

bool canMultiply(MMatrix const& a, MMatrix const& b)
{
    return a.getNumColumns() > 0 && a.getNumColumns() == b.getNumRows() && a.getNumRows() > 0
           && b.getNumColumns() > 0 && a.isValid() && b.isValid();
}

namespace {

// Hands a result built aside to the caller's matrix, which may be one of the
// operands: its determinant flag stays, its augmented flag is cleared.
void deliver(MMatrix&& built, MMatrix& result)
{
    built.m_bDeterminant = result.m_bDeterminant;
    built.m_bAugmented = 0;
    result = built;
}

// sum + addend as a new sum node that takes the old sum over instead of
// copying it, so a long row of products is built in linear time.
void addOn(MExpression& sum, MExpression&& addend)
{
    sum = MExpression(MExpression::TypeSum, new MExpression(std::move(sum)),
                      new MExpression(std::move(addend)));
}

template <class Combine>
bool entrywise(MMatrix const& a, MMatrix const& b, MMatrix& result, Combine combine)
{
    if (a.getNumRows() != b.getNumRows() || a.getNumColumns() != b.getNumColumns())
        return false;
    MMatrix built(a.getNumRows(), a.getNumColumns());
    for (int r = 1; r <= built.getNumRows(); ++r) {
        for (int c = 1; c <= built.getNumColumns(); ++c)
            *built.getAt(r, c) = combine(*a.getAt(r, c), *b.getAt(r, c));
    }
    deliver(std::move(built), result);
    return true;
}

} // namespace

bool add(MMatrix const& a, MMatrix const& b, MMatrix& result)
{
    return entrywise(a, b, result, [](MExpression const& x, MExpression const& y) { return x + y; });
}

bool subtract(MMatrix const& a, MMatrix const& b, MMatrix& result)
{
    return entrywise(a, b, result, [](MExpression const& x, MExpression const& y) { return x - y; });
}

bool multiply(MMatrix const& a, MMatrix const& b, MMatrix& result)
{
    if (!canMultiply(a, b))
        return false;
    int const inner = a.getNumColumns();
    MMatrix built(a.getNumRows(), b.getNumColumns());
    for (int i = 1; i <= built.getNumRows(); ++i) {
        for (int j = 1; j <= built.getNumColumns(); ++j) {
            MExpression e = *a.getAt(i, 1) * *b.getAt(1, j);
            for (int k = 2; k <= inner; ++k)
                addOn(e, *a.getAt(i, k) * *b.getAt(k, j));
            *built.getAt(i, j) = std::move(e);
        }
    }
    deliver(std::move(built), result);
    return true;
}

MMatrix MMatrix::operator*(MExpression const& scalar) const
{
    MMatrix m(*this);
    m *= scalar;
    return m;
}

MMatrix& MMatrix::operator*=(MExpression const& scalar)
{
    for (int r = 0; r < m_nRows; ++r) {
        for (int c = 0; c < m_nColumns; ++c)
            m_pEntries[r][c] *= scalar;
    }
    return *this;
}

MMatrix operator*(MExpression const& scalar, MMatrix const& m)
{
    MMatrix out(m);
    for (int r = 1; r <= out.getNumRows(); ++r) {
        for (int c = 1; c <= out.getNumColumns(); ++c)
            *out.getAt(r, c) = scalar * *m.getAt(r, c);
    }
    return out;
}

MMatrix MMatrix::transpose() const
{
    MMatrix t(m_nColumns, m_nRows);
    for (int r = 0; r < m_nRows; ++r) {
        for (int c = 0; c < m_nColumns; ++c)
            t.m_pEntries[c][r] = m_pEntries[r][c];
    }
    t.m_bDeterminant = 0;
    t.m_bAugmented = 0;
    return t;
}

bool MMatrix::getSubMatrix(int row, int column, MMatrix& minor) const
{
    if (!m_pEntries || row < 1 || row > m_nRows || column < 1 || column > m_nColumns
        || m_nRows < 2 || m_nColumns < 2)
        return false;
    MMatrix built(m_nRows - 1, m_nColumns - 1);
    for (int r = 0, rr = 0; r < m_nRows; ++r) {
        if (r == row - 1)
            continue;
        for (int c = 0, cc = 0; c < m_nColumns; ++c) {
            if (c == column - 1)
                continue;
            built.m_pEntries[rr][cc++] = m_pEntries[r][c];
        }
        ++rr;
    }
    // The minor may be this matrix itself.
    minor = built;
    return true;
}

MMatrix MMatrix::deleteRow(int row) const
{
    if (row < 1 || row > m_nRows)
        return *this;
    MMatrix out(m_nRows - 1, m_nColumns);
    for (int r = 0, rr = 0; r < m_nRows; ++r) {
        if (r == row - 1)
            continue;
        for (int c = 0; c < m_nColumns; ++c)
            out.m_pEntries[rr][c] = m_pEntries[r][c];
        ++rr;
    }
    out.m_bDeterminant = 0;
    out.m_bAugmented = 0;
    return out;
}

MMatrix MMatrix::deleteColumn(int column) const
{
    if (column < 1 || column > m_nColumns)
        return *this;
    MMatrix out(m_nRows, m_nColumns - 1);
    for (int r = 0; r < out.m_nRows; ++r) {
        for (int c = 0, cc = 0; c < m_nColumns; ++c) {
            if (c != column - 1)
                out.m_pEntries[r][cc++] = m_pEntries[r][c];
        }
    }
    out.m_bDeterminant = 0;
    out.m_bAugmented = 0;
    return out;
}

void MMatrix::columnSwap(int a, int b)
{
    if (a < 0 || b < 0 || a == b || a >= m_nColumns || b >= m_nColumns || m_nRows <= 0
        || !m_pEntries)
        return;
    for (int r = 0; r < m_nRows; ++r)
        std::swap(m_pEntries[r][a], m_pEntries[r][b]);
}

void MMatrix::rotateColumns(int lastToFirst)
{
    int const n = m_nColumns;
    if (n < 2)
        return;
    if (lastToFirst) {
        for (int c = n - 1; c >= 1; --c)
            columnSwap(c, c - 1);
    } else {
        for (int c = 1; c < n; ++c)
            columnSwap(c, c - 1);
    }
}

bool MMatrix::determinant(MExpression& det, int column) const
{
    int const n = m_nRows;
    if (n != m_nColumns || n <= 0 || !m_pEntries)
        return false;
    auto a = [this](int r, int c) -> MExpression const& { return m_pEntries[r - 1][c - 1]; };
    if (n == 1) {
        det = a(1, 1);
        return true;
    }
    if (n == 2) {
        det = a(1, 1) * a(2, 2) - a(2, 1) * a(1, 2);
        return true;
    }
    if (n == 3) {
        MExpression d = ((a(1, 1) * a(2, 2)) * a(3, 3) + (a(1, 2) * a(2, 3)) * a(3, 1))
                        + (a(1, 3) * a(2, 1)) * a(3, 2);
        d = d - (a(3, 1) * a(2, 2)) * a(1, 3);
        d = d - (a(3, 2) * a(2, 3)) * a(1, 1);
        d = d - (a(3, 3) * a(2, 1)) * a(1, 2);
        det = std::move(d);
        return true;
    }

    int const c = (column >= 1 && column <= n) ? column : 1;
    det = MExpression(0);
    for (int i = 1; i <= n; ++i) {
        MMatrix minor;
        MExpression d;
        if (!getSubMatrix(i, c, minor) || !minor.determinant(d, 1))
            return false;
        MExpression const sign(((i + c) % 2 == 0) ? 1 : -1);
        addOn(det, (sign * a(i, c)) * d);
    }
    return true;
}

MMatrix MMatrix::randomlyChangeSigns(int percent) const
{
    MMatrix m(*this);
    for (int r = 0; r < m.m_nRows; ++r) {
        for (int c = 0; c < m.m_nColumns; ++c)
            m.m_pEntries[r][c].randomlyChangeSigns(percent);
    }
    return m;
}

MMatrix MMatrix::randomlyAlterValues(int range, int percent, int nonNegative) const
{
    MMatrix m(*this);
    for (int r = 0; r < m.m_nRows; ++r) {
        for (int c = 0; c < m.m_nColumns; ++c)
            m.m_pEntries[r][c].randomlyAlterValues(range, percent, nonNegative, 0);
    }
    return m;
}
