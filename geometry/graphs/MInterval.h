// MInterval: one interval of a number line, with open or closed ends. A
// limit at infinity is stored as +-9999999.9. The empty interval is
// low = high = 20.0 with both ends open.
#pragma once

#include "foundation/CObject.h"

class MInequality;

class MInterval : public CObject
{
    DV_DECLARE_SERIAL(MInterval)

public:
    static constexpr double kInfinity = 9999999.9;

    // The empty interval.
    MInterval();
    MInterval(MInterval const& other);
    MInterval& operator=(MInterval const& other);
    // The empty interval unless low <= high (NaN limits included).
    MInterval(int lowClosed, double low, double high, int highClosed);
    // The solution set of a one-variable inequality: a ray for <, >, <=
    // and >=; the empty interval for any other relation or when the
    // inequality does not solve to a number.
    explicit MInterval(MInequality const& inequality);
    ~MInterval() override;

    void copyInterval(MInterval const& other);
    void setEmptyInterval();
    // 0, with nothing changed, unless low <= high.
    int setInterval(int lowClosed, double low, double high, int highClosed);
    void getInterval(int& lowClosed, double& low, double& high, int& highClosed) const;
    int upperLimitIsAtInfinity() const;
    int lowerLimitIsAtInfinity() const;
    // No real number lies in it: low above high, or one point with an open
    // end. Such intervals are neither painted nor described.
    bool holdsNoNumber() const;

    double getLow() const { return m_low; }
    double getHigh() const { return m_high; }
    int getLowClosed() const { return m_bLowClosed; }
    int getHighClosed() const { return m_bHighClosed; }

    // Limits compared exactly; closed flags as truth values.
    bool operator==(MInterval const& other) const;
    bool operator!=(MInterval const& other) const { return !(*this == other); }
    // The intersection. Ends that meet with an open end give the empty
    // interval: no number lies in [1, 3) and [3, 5] both.
    MInterval operator&&(MInterval const& other) const;

    void Serialize(CArchive& ar) override;

private:
    double m_high = 20.0;
    double m_low = 20.0;
    int m_bHighClosed = 0;
    int m_bLowClosed = 0;
};
