#include "topics/beginning-algebra/MDistributivePropOptionsRecord.h"

#include <algorithm>

#include "foundation/CArchive.h"
#include "foundation/MException.h"

namespace {

constexpr unsigned kSchema = 1;

int asFlag(int v)
{
    return v != 0 ? 1 : 0;
}

} // namespace

int* MDistributivePropOptionsRecord::field(int i)
{
    return const_cast<int*>(static_cast<MDistributivePropOptionsRecord const*>(this)->field(i));
}

int const* MDistributivePropOptionsRecord::field(int i) const
{
    int const* const fields[kFieldCount] = {&m_nType,     &m_nRange,    &m_nNumberFormat,
                                            &m_nComplexity, &m_bDistVar, &m_bLeftOnly,
                                            &m_bNeg};
    return i >= 0 && i < kFieldCount ? fields[i] : nullptr;
}

bool MDistributivePropOptionsRecord::operator==(MDistributivePropOptionsRecord const& other) const
{
    for (int i = 0; i < kFieldCount; ++i) {
        if (*field(i) != *other.field(i))
            return false;
    }
    return true;
}

void MDistributivePropOptionsRecord::clampToDialogRanges()
{
    m_nType = m_nType == 1 ? 1 : 0;
    m_nRange = std::clamp(m_nRange, 0, 8);
    m_nNumberFormat = std::clamp(m_nNumberFormat, 0, 2);
    m_nComplexity = std::clamp(m_nComplexity, 0, 3);
    m_bDistVar = asFlag(m_bDistVar);
    m_bLeftOnly = asFlag(m_bLeftOnly);
    m_bNeg = asFlag(m_bNeg);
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

void MDistributivePropOptionsRecord::store(CArchive& ar) const
{
    ar << kSchema;
    for (int i = 0; i < kFieldCount; ++i)
        ar << unsigned(*field(i));
}

void MDistributivePropOptionsRecord::load(CArchive& ar)
{
    unsigned schema = 0;
    ar >> schema;
    if (schema >= 2)
        throwLoadingFutureVersionException();
    for (int i = 0; i < kFieldCount; ++i) {
        unsigned v = 0;
        ar >> v;
        *field(i) = int(v);
    }
    clampToDialogRanges();
}
