#include "output/typesetting/MTextSize.h"

#include <algorithm>
#include <cstdlib>

MTextSize MTextSize::operator+(MTextSize const& b) const
{
    MTextSize r(*this);
    r += b;
    return r;
}

MTextSize& MTextSize::operator+=(MTextSize const& b)
{
    long const asc = std::max(ascent(), b.ascent());
    long const desc = std::max(m_descent, b.m_descent);
    m_width += b.m_width;
    m_descent = desc;
    m_height = asc + desc;
    return *this;
}

long MTextSize::appendBlock(MTextSize const& b)
{
    *this += b;
    return b.m_width;
}

CString MTextSize::print() const
{
    CString s;
    s.Format("H:%li (%li/%li)  W:%li", m_height, ascent(), m_descent, m_width);
    return s;
}

namespace {

// Whole percent by which two values differ, of the larger one. Two equal
// values (both 0 included) do not differ; a difference against a larger value
// of 0 or less counts as a full difference.
int percentDifference(int a, int b)
{
    if (a == b)
        return 0;
    int const larger = std::max(a, b);
    if (larger <= 0)
        return 100;
    return int(std::llabs(static_cast<long long>(a) - b) * 100 / larger);
}

} // namespace

bool similar(MTextSize const& a, MTextSize const& b, int tolerancePercent)
{
    auto within = [&](long x, long y) {
        return percentDifference(int(x), int(y)) <= tolerancePercent;
    };
    return within(a.width(), b.width()) && within(a.height(), b.height()) &&
           within(a.descent(), b.descent());
}
