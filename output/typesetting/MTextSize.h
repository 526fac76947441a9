// MTextSize: the extent of a laid-out block in logical units (1/20 point,
// y up): advance width, total height and the depth below the baseline.
#pragma once

#include "foundation/CRect.h"
#include "foundation/CString.h"

class MTextSize
{
public:
    MTextSize() = default;
    MTextSize(long width, long height, long descent)
        : m_width(width), m_height(height), m_descent(descent)
    {
    }

    bool operator==(MTextSize const& o) const
    {
        return m_width == o.m_width && m_height == o.m_height && m_descent == o.m_descent;
    }
    bool operator!=(MTextSize const& o) const { return !(*this == o); }

    long width() const { return m_width; }
    long height() const { return m_height; }
    long descent() const { return m_descent; }
    long ascent() const { return m_height - m_descent; }

    void setWidth(long w) { m_width = w; }
    void setHeight(long h) { m_height = h; }
    void setDescent(long d) { m_descent = d; }
    // Keeps the descent; the height follows.
    void setAscent(long a) { m_height = a + m_descent; }
    void changeSize(long dw, long dh, long dd)
    {
        m_width += dw;
        m_height += dh;
        m_descent += dd;
    }

    // Side by side: widths add, ascents and descents take the larger.
    MTextSize operator+(MTextSize const& b) const;
    MTextSize& operator+=(MTextSize const& b);
    // The same join in place; returns b's width.
    long appendBlock(MTextSize const& b);

    operator CSize() const { return CSize(int(m_width), int(m_height)); }

    // "H:<height> (<ascent>/<descent>)  W:<width>"
    CString print() const;

private:
    long m_width = 0;
    long m_height = 0;
    long m_descent = 0;
};

// True when width, height and descent each differ by no more than the
// tolerance, in whole percent of the larger value.
bool similar(MTextSize const& a, MTextSize const& b, int tolerancePercent);
