#include "topics/beginning-algebra/MOrderOfOpOptionsRecord.h"

#include <algorithm>

namespace {

// Number-size index to bound; other indexes give the bound of index 2.
int rangeBound(int index)
{
    static constexpr int kBounds[] = {4, 6, 10, 15, 20, 30};
    return index >= 0 && index < 6 ? kBounds[index] : 10;
}

int clampTo(int v, int low, int high)
{
    return std::clamp(v, low, high);
}

} // namespace

int const* MOrderOfOpOptionsRecord::field(int i) const
{
    int const* const fields[kFieldCount] = {&m_nType,       &m_nNumberFormat, &m_nMultiplication,
                                            &m_nDivision,   &m_bNoNeg,        &m_bUseAbs,
                                            &m_nComplexity, &m_nNumOps,       &m_nRange,
                                            &m_bUseParen};
    return i >= 0 && i < kFieldCount ? fields[i] : nullptr;
}

void MOrderOfOpOptionsRecord::clampToDialogRanges()
{
    m_nType = m_nType == 1 ? 1 : 0;
    m_nNumberFormat = clampTo(m_nNumberFormat, 0, 2);
    m_nMultiplication = clampTo(m_nMultiplication, 0, 2);
    m_nDivision = clampTo(m_nDivision, 0, 1);
    m_bNoNeg = dvOptionFlag(m_bNoNeg);
    m_bUseAbs = dvOptionFlag(m_bUseAbs);
    m_nComplexity = clampTo(m_nComplexity, 0, 1);
    m_nNumOps = clampTo(m_nNumOps, 0, 5);
    m_nRange = clampTo(m_nRange, 0, 5);
    m_bUseParen = dvOptionFlag(m_bUseParen);
    // The dialog never offers absolute values while negatives are avoided.
    // The parentheses flag stays: a new set stores it on, and it only acts
    // on negative numbers.
    if (m_bNoNeg)
        m_bUseAbs = 0;
}

int MOrderOfOpOptionsRecord::rangeHigh() const
{
    return rangeBound(m_nRange);
}

int MOrderOfOpOptionsRecord::rangeLow() const
{
    return m_bNoNeg ? 1 : -rangeHigh();
}

void MOrderOfOpOptionsRecord::setEasy()
{
    m_nNumberFormat = 0;
    m_nMultiplication = 0;
    m_nDivision = 1;
    m_bNoNeg = 1;
    m_bUseAbs = 0;
    m_nComplexity = 0;
    m_nNumOps = 0;
    m_nRange = 1;
    m_bUseParen = 0;
}

void MOrderOfOpOptionsRecord::setMedium()
{
    m_nNumberFormat = 0;
    m_nMultiplication = 0;
    m_nDivision = 0;
    m_bNoNeg = 0;
    m_bUseAbs = 0;
    m_nComplexity = 0;
    m_nNumOps = 1;
    m_nRange = 2;
    m_bUseParen = 1;
}

void MOrderOfOpOptionsRecord::setHard()
{
    m_nNumberFormat = 0;
    m_nMultiplication = 0;
    m_nDivision = 0;
    m_bNoNeg = 0;
    m_bUseAbs = 1;
    m_nComplexity = 1;
    m_nNumOps = 2;
    m_nRange = 2;
    m_bUseParen = 0;
}
