// Fraction-free Gauss elimination: a row is combined as pivot * row -
// entry * pivot row and then divided by the common factor of its entries,
// so integer matrices keep integer entries in their echelon form.
#include "math/objects/MMatrix.h"

#include <utility>

#include "math/simplify/MExactArithmetic.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MNumber.h"

namespace {

// Mathematical comparisons with a number; numeric trees are decided
// exactly without simplifying.
bool isZero(MExpression const& e)
{
    MNumber value;
    if (exactNumericValue(e, value))
        return value.isZero();
    return e == g_ExpNum_0;
}

bool isOne(MExpression const& e)
{
    MNumber value;
    if (exactNumericValue(e, value))
        return value == g_Num_1;
    return e == g_ExpNum_1;
}

MExpression commonFactor(MExpression const& a, MExpression const& b)
{
    if (a.getType() == MExpression::TypeTerm && b.getType() == MExpression::TypeTerm) {
        if (a.treeEqualExact(b))
            return a;
        MExpression g(GCF(a.m_Term, b.m_Term));
        g.setStatus(MExpression::StatusUnsimplified);
        return g;
    }
    return GCF(a, b);
}

} // namespace

void MMatrix::rowSwap(int a, int b)
{
    if (a < 0 || b < 0 || a >= m_nRows || b >= m_nRows || a == b)
        return;
    std::swap(m_pEntries[a], m_pEntries[b]);
}

void MMatrix::rowMultiply(int row, MExpression factor, int mode)
{
    if (row < 0 || row >= m_nRows || m_nColumns <= 0)
        return;
    for (int c = 0; c < m_nColumns; ++c) {
        m_pEntries[row][c] *= factor;
        simplifyNumbersExactly(m_pEntries[row][c], mode);
    }
}

void MMatrix::rowDivide(int row, MExpression divisor, int mode)
{
    if (row < 0 || row >= m_nRows || m_nColumns <= 0)
        return;
    for (int c = 0; c < m_nColumns; ++c) {
        m_pEntries[row][c] /= divisor;
        simplifyNumbersExactly(m_pEntries[row][c], mode);
    }
}

void MMatrix::rowCombine(int target, int source, MExpression kTarget, MExpression kSource,
                         int mode)
{
    if (target < 0 || target >= m_nRows || source < 0 || source >= m_nRows || m_nColumns <= 0)
        return;
    bool const plainTarget = isOne(kTarget);
    bool const plainSource = isOne(kSource);
    for (int c = 0; c < m_nColumns; ++c) {
        MExpression const& t = m_pEntries[target][c];
        MExpression const& s = m_pEntries[source][c];
        MExpression combined = (plainTarget ? t : t * kTarget) + (plainSource ? s : s * kSource);
        simplifyNumbersExactly(combined, mode);
        m_pEntries[target][c] = std::move(combined);
    }
}

MExpression MMatrix::rowGCF(int row) const
{
    if (row < 0 || row >= m_nRows || m_nColumns <= 0 || !m_pEntries)
        return MExpression(0);
    MExpression const* entries = m_pEntries[row];
    if (m_nColumns == 1)
        return entries[0];
    int first = 0;
    while (first < m_nColumns && isZero(entries[first]))
        ++first;
    if (first == m_nColumns)
        return MExpression(0);
    MExpression g = entries[first];
    for (int c = first; c < m_nColumns; ++c) {
        if (isOne(g))
            break;
        if (!isZero(entries[c]))
            g = commonFactor(g, entries[c]);
    }
    return g;
}

MMatrix MMatrix::getEchelonForm(int mode) const
{
    MMatrix m(*this);
    int p = 0;
    for (int c = 0; c < m.m_nColumns && p < m.m_nRows; ++c) {
        int i = p;
        while (i < m.m_nRows && isZero(m.m_pEntries[i][c]))
            ++i;
        if (i == m.m_nRows)
            continue;
        if (i > p)
            m.rowSwap(p, i);
        for (int g = i + 1; g < m.m_nRows; ++g) {
            if (isZero(m.m_pEntries[g][c]))
                continue;
            m.rowCombine(g, p, m.m_pEntries[p][c], -m.m_pEntries[g][c], mode);
            MExpression const common = m.rowGCF(g);
            if (!isZero(common) && !isOne(common))
                m.rowDivide(g, common, mode);
        }
        ++p;
    }
    return m;
}

MMatrix MMatrix::getReducedEchelonForm(int mode) const
{
    MMatrix e = getEchelonForm(mode);
    for (int r = e.m_nRows - 1; r >= 0; --r) {
        int d = 0;
        while (d < e.m_nColumns && isZero(e.m_pEntries[r][d]))
            ++d;
        if (d == e.m_nColumns)
            continue;
        for (int i = 0; i < r; ++i) {
            if (!isZero(e.m_pEntries[i][d]))
                e.rowCombine(i, r, e.m_pEntries[r][d], -e.m_pEntries[i][d], mode);
        }
        e.rowDivide(r, e.m_pEntries[r][d], mode);
    }
    return e;
}

bool MMatrix::rightAugment(MMatrix const& right, MMatrix& result) const
{
    if (m_nRows <= 0 || m_nRows != right.m_nRows || m_nColumns <= 0 || right.m_nColumns <= 0
        || !m_pEntries || !right.m_pEntries)
        return false;
    MMatrix built(m_nRows, m_nColumns + right.m_nColumns);
    for (int r = 0; r < m_nRows; ++r) {
        for (int c = 0; c < m_nColumns; ++c)
            built.m_pEntries[r][c] = m_pEntries[r][c];
        for (int c = 0; c < right.m_nColumns; ++c)
            built.m_pEntries[r][m_nColumns + c] = right.m_pEntries[r][c];
    }
    // The result may be one of the operands.
    built.m_bDeterminant = result.m_bDeterminant;
    result = built;
    return true;
}

MMatrix identityMatrix(int n)
{
    MMatrix m(n, n);
    for (int i = 1; i <= m.getNumRows(); ++i) {
        for (int j = 1; j <= m.getNumColumns(); ++j)
            *m.getAt(i, j) = MExpression(i == j ? 1 : 0);
    }
    return m;
}

bool MMatrix::getInverse(MMatrix& inverse) const
{
    // An empty matrix has no inverse: it is not a matrix a question can use.
    int const n = m_nRows;
    if (!isValid() || n != m_nColumns)
        return false;
    MMatrix augmented;
    if (!rightAugment(identityMatrix(n), augmented))
        return false;
    MMatrix const reduced = augmented.getReducedEchelonForm(601);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            MExpression const& e = reduced.m_pEntries[i][j];
            if (i == j ? !isOne(e) : !isZero(e))
                return false;
        }
    }
    MMatrix built(n, n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            built.m_pEntries[i][j] = reduced.m_pEntries[i][n + j];
    }
    inverse.setSize(n, n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            std::swap(inverse.m_pEntries[i][j], built.m_pEntries[i][j]);
    }
    return true;
}

bool MMatrix::hasInverse() const
{
    MExpression det;
    if (!determinant(det, 1))
        return false;
    return !isZero(det);
}
