// MExpInterval: an interval of the real line with exact expression ends, each
// end open or closed; ends at infinity are the terms -1 and 1 times the
// infinity symbol. Nothing forces low <= high. A plain value, not archived.
#pragma once

#include "math/expression/MExpression.h"

class MMathList;
class MMathObject;
class MVerticalList;

class MExpInterval
{
public:
    // (0, 0).
    MExpInterval();
    MExpInterval(MExpression const& low, MExpression const& high, bool lowClosed,
                 bool highClosed);
    MExpInterval(MExpInterval const& other) = default;
    MExpInterval& operator=(MExpInterval const& other) = default;

    // Same closed flags and equal ends.
    bool operator==(MExpInterval const& other) const;
    bool operator!=(MExpInterval const& other) const { return !(*this == other); }

    // Interval notation: "[low, high)" and the like; the one-element set of
    // low when both ends are equal. The flags are drawn as they are, also at
    // infinite ends.
    MVerticalList asVerticalList() const;
    // One object holding asVerticalList().
    MMathList asMathList() const;
    // The relation of var that describes the interval: "All real numbers",
    // var = low, var < high, var > low (or their inclusive forms), or the
    // chain low < var < high. The flags of infinite ends play no part.
    MMathObject asInequality(MExpression const& var) const;

    static MExpression negativeInfinity();
    static MExpression positiveInfinity();

    MExpression m_Low;
    MExpression m_High;
    bool m_bLowClosed = false;
    bool m_bHighClosed = false;
};
