#include "math/objects/MMatrix.h"

#include "foundation/CArchive.h"
#include "foundation/CString.h"
#include "foundation/MException.h"
#include "foundation/MSerializeHelper.h"
#include "math/expression/MExpression.h"

DV_IMPLEMENT_SERIAL(MMatrix, "CObject", 1)

namespace {

// The smallest record an entry can have: three option words, type, status.
constexpr unsigned kMinEntryBytes = 20;

} // namespace

MMatrix::MMatrix(int rows, int columns)
{
    setSize(rows, columns);
}

MMatrix::MMatrix(MExpression const& a11, MExpression const& a12, MExpression const& a21,
                 MExpression const& a22)
{
    setSize(2, 2);
    setRow(1, a11, a12);
    setRow(2, a21, a22);
}

MMatrix::MMatrix(MExpression const& a11, MExpression const& a12, MExpression const& a13,
                 MExpression const& a21, MExpression const& a22, MExpression const& a23,
                 MExpression const& a31, MExpression const& a32, MExpression const& a33)
{
    setSize(3, 3);
    setRow(1, a11, a12, a13);
    setRow(2, a21, a22, a23);
    setRow(3, a31, a32, a33);
}

MMatrix::MMatrix(MMatrix const& other) : CObject(), MPrintable(other)
{
    copyFrom(other);
}

void MMatrix::copyObject(MMatrix const& other)
{
    if (this != &other)
        copyFrom(other);
}

MMatrix& MMatrix::operator=(MMatrix const& other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

MMatrix::~MMatrix()
{
    freeEntries();
}

void MMatrix::copyFrom(MMatrix const& other)
{
    setSize(other.m_nRows, other.m_nColumns);
    m_bDeterminant = other.m_bDeterminant;
    m_bAugmented = other.m_bAugmented;
    for (int r = 0; r < m_nRows; ++r) {
        for (int c = 0; c < m_nColumns; ++c)
            m_pEntries[r][c] = other.m_pEntries[r][c];
    }
}

void MMatrix::freeEntries()
{
    if (m_pEntries) {
        for (int r = 0; r < m_nRows; ++r)
            delete[] m_pEntries[r];
        delete[] m_pEntries;
    }
    m_pEntries = nullptr;
    m_nRows = 0;
    m_nColumns = 0;
}

void MMatrix::setSize(int rows, int columns)
{
    freeEntries();
    m_bAugmented = 0;
    if (rows <= 0 || columns <= 0)
        return;
    m_pEntries = new MExpression*[rows];
    for (int r = 0; r < rows; ++r)
        m_pEntries[r] = new MExpression[columns];
    m_nRows = rows;
    m_nColumns = columns;
}

void MMatrix::initObject()
{
    m_nRows = 0;
    m_nColumns = 0;
    m_pEntries = nullptr;
    m_bDeterminant = 0;
    m_bAugmented = 0;
}

void MMatrix::resetObject()
{
    freeEntries();
    initObject();
}

MExpression* MMatrix::getAt(int row, int column)
{
    if (row < 1 || column < 1 || row > m_nRows || column > m_nColumns || !m_pEntries)
        return nullptr;
    return &m_pEntries[row - 1][column - 1];
}

MExpression const* MMatrix::getAt(int row, int column) const
{
    return const_cast<MMatrix*>(this)->getAt(row, column);
}

void MMatrix::setRow(int row, MExpression const& a, MExpression const& b)
{
    if (row < 1 || row > m_nRows || m_nColumns < 2)
        return;
    m_pEntries[row - 1][0] = a;
    m_pEntries[row - 1][1] = b;
}

void MMatrix::setRow(int row, MExpression const& a, MExpression const& b, MExpression const& c)
{
    if (row < 1 || row > m_nRows || m_nColumns < 3)
        return;
    m_pEntries[row - 1][0] = a;
    m_pEntries[row - 1][1] = b;
    m_pEntries[row - 1][2] = c;
}

void MMatrix::setRow(int row, MExpression const& a, MExpression const& b, MExpression const& c,
                     MExpression const& d)
{
    if (row < 1 || row > m_nRows || m_nColumns < 4)
        return;
    m_pEntries[row - 1][0] = a;
    m_pEntries[row - 1][1] = b;
    m_pEntries[row - 1][2] = c;
    m_pEntries[row - 1][3] = d;
}

void MMatrix::setColumn(int column, MExpression const& a, MExpression const& b)
{
    if (column < 1 || column > m_nColumns || m_nRows < 2)
        return;
    m_pEntries[0][column - 1] = a;
    m_pEntries[1][column - 1] = b;
}

void MMatrix::setColumn(int column, MExpression const& a, MExpression const& b,
                        MExpression const& c)
{
    if (column < 1 || column > m_nColumns || m_nRows < 3)
        return;
    m_pEntries[0][column - 1] = a;
    m_pEntries[1][column - 1] = b;
    m_pEntries[2][column - 1] = c;
}

void MMatrix::setColumn(int column, MExpression const& a, MExpression const& b,
                        MExpression const& c, MExpression const& d)
{
    if (column < 1 || column > m_nColumns || m_nRows < 4)
        return;
    m_pEntries[0][column - 1] = a;
    m_pEntries[1][column - 1] = b;
    m_pEntries[2][column - 1] = c;
    m_pEntries[3][column - 1] = d;
}

void MMatrix::setOutputOption(int option)
{
    if (!isValid())
        return;
    for (int r = 0; r < m_nRows; ++r) {
        for (int c = 0; c < m_nColumns; ++c)
            m_pEntries[r][c].setOutputOption(option, 0);
    }
}

void MMatrix::simplify(int mode)
{
    if (!isValid())
        return;
    for (int r = 0; r < m_nRows; ++r) {
        for (int c = 0; c < m_nColumns; ++c)
            m_pEntries[r][c].simplifyExpression(mode, nullptr, 0);
    }
}

bool MMatrix::eliminateDoubleNegatives()
{
    if (!isValid())
        return false;
    bool changed = false;
    for (int r = 0; r < m_nRows; ++r) {
        for (int c = 0; c < m_nColumns; ++c) {
            if (m_pEntries[r][c].eliminateDoubleNegatives())
                changed = true;
        }
    }
    return changed;
}

bool MMatrix::getMaxValue(double& value)
{
    if (!isValid())
        return false;
    bool found = false;
    double best = 0;
    for (int r = 0; r < m_nRows; ++r) {
        for (int c = 0; c < m_nColumns; ++c) {
            double v = 0;
            if (!m_pEntries[r][c].getMaxValue(v))
                return false;
            if (!found || v > best)
                best = v;
            found = true;
        }
    }
    value = best;
    return true;
}

void MMatrix::resetSizeData()
{
    if (!isValid())
        return;
    for (int r = 0; r < m_nRows; ++r) {
        for (int c = 0; c < m_nColumns; ++c)
            m_pEntries[r][c].resetSizeData();
    }
}

void MMatrix::getSignature(int& a, int& b, int& c) const
{
    if (!isValid()) {
        a = b = c = 0;
        return;
    }
    // Summed as unsigned words so that overflow wraps.
    unsigned int sums[3] = {unsigned(m_nRows), unsigned(m_nColumns), m_bDeterminant ? 1u : 0u};
    for (int r = 0; r < m_nRows; ++r) {
        for (int col = 0; col < m_nColumns; ++col)
            sums[(r + col) % 3] += m_pEntries[r][col].getSignature();
    }
    a = int(sums[0]);
    b = int(sums[1]);
    c = int(sums[2]);
}

void MMatrix::getSignature(int& a, int& b) const
{
    int c = 0;
    getSignature(a, b, c);
    a = int(unsigned(a) + unsigned(c / 2));
    b = int(unsigned(b) + unsigned(c / 2));
}

void MMatrix::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << 2u << static_cast<unsigned>(m_nRows) << static_cast<unsigned>(m_nColumns)
           << static_cast<unsigned>(m_bDeterminant);
        for (int r = 0; r < m_nRows; ++r) {
            for (int c = 0; c < m_nColumns; ++c)
                ar << m_pEntries[r][c];
        }
        MSerializeHelper helper;
        helper.addValue("printAsAugmentedMatrix", m_bAugmented);
        helper.store(ar);
        return;
    }
    int version = 0;
    ar >> version;
    if (version >= 3)
        throwLoadingFutureVersionException();
    int rows = 0;
    int columns = 0;
    int determinant = 0;
    ar >> rows >> columns >> determinant;
    // The entries must be there before they are allocated.
    if (rows > 0 && columns > 0)
        ar.checkAvailable(static_cast<unsigned long long>(rows) * static_cast<unsigned long long>(columns),
                          kMinEntryBytes);
    setSize(rows, columns);
    m_bDeterminant = determinant;
    for (int r = 0; r < m_nRows; ++r) {
        for (int c = 0; c < m_nColumns; ++c)
            ar >> m_pEntries[r][c];
    }
    if (version == 2) {
        MSerializeHelper helper;
        helper.load(ar);
        m_bAugmented = 0;
        helper.getValue("printAsAugmentedMatrix", m_bAugmented);
    }
}
