#include "topics/beginning-algebra/MDistributivePropOptionsRecord.h"

#include <algorithm>

int const* MDistributivePropOptionsRecord::field(int i) const
{
    int const* const fields[kFieldCount] = {&m_nType,     &m_nRange,    &m_nNumberFormat,
                                            &m_nComplexity, &m_bDistVar, &m_bLeftOnly,
                                            &m_bNeg};
    return i >= 0 && i < kFieldCount ? fields[i] : nullptr;
}

void MDistributivePropOptionsRecord::clampToDialogRanges()
{
    m_nType = m_nType == 1 ? 1 : 0;
    m_nRange = std::clamp(m_nRange, 0, 8);
    m_nNumberFormat = std::clamp(m_nNumberFormat, 0, 2);
    m_nComplexity = std::clamp(m_nComplexity, 0, 3);
    m_bDistVar = dvOptionFlag(m_bDistVar);
    m_bLeftOnly = dvOptionFlag(m_bLeftOnly);
    m_bNeg = dvOptionFlag(m_bNeg);
}

int MDistributivePropOptionsRecord::rangeBound(int index)
{
    static constexpr int kBounds[] = {3, 5, 8, 10, 12, 14, 20, 50, 100};
    return index >= 0 && index < 9 ? kBounds[index] : 13;
}

void MDistributivePropOptionsRecord::setEasy()
{
    m_nRange = 3;
    m_nNumberFormat = 0;
    m_nComplexity = 0;
    m_bDistVar = 0;
    m_bLeftOnly = 1;
    m_bNeg = 0;
}

void MDistributivePropOptionsRecord::setMedium()
{
    m_nRange = 2;
    m_nNumberFormat = 0;
    m_nComplexity = 2;
    m_bDistVar = 0;
    m_bLeftOnly = 1;
    m_bNeg = 0;
}

void MDistributivePropOptionsRecord::setHard()
{
    m_nRange = 2;
    m_nNumberFormat = 0;
    m_nComplexity = 3;
    m_bDistVar = 1;
    m_bLeftOnly = 1;
    m_bNeg = 0;
}
