// CPoint, CSize, CRect: small integer values of the page and drawing code,
// convertible to the Qt geometry types and to the dv floating-point ones.
#pragma once

#include "foundation/DvGeometry.h"

class QPoint;
class QPointF;
class QSize;
class QRect;
class QRectF;
class QMargins;

class CPoint
{
public:
    CPoint() = default;
    CPoint(int x_, int y_) : x(x_), y(y_) {}
    CPoint(QPoint const& p);
    void SetPoint(int x_, int y_)
    {
        x = x_;
        y = y_;
    }

    bool operator==(CPoint const&) const = default;

    CPoint operator-() const;
    CPoint operator+(CPoint const& p) const;
    CPoint operator-(CPoint const& p) const;
    CPoint& operator+=(CPoint const& p);
    CPoint& operator-=(CPoint const& p);

    operator QPoint() const;
    operator QPointF() const;
    operator dv::PointF() const;

    int x = 0;
    int y = 0;
};

class CSize
{
public:
    CSize() = default;
    CSize(int cx_, int cy_) : cx(cx_), cy(cy_) {}
    CSize(QSize const& s);
    void SetSize(int cx_, int cy_)
    {
        cx = cx_;
        cy = cy_;
    }

    bool operator==(CSize const&) const = default;

    operator QSize() const;
    operator dv::Size() const;

    int cx = 0;
    int cy = 0;
};

// Right and bottom are exclusive: the rectangle covers left <= x < right and
// top <= y < bottom. Nothing normalises it implicitly.
class CRect
{
public:
    CRect() = default;
    CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    void SetRect(int l, int t, int r, int b)
    {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }

    bool operator==(CRect const& r) const
    {
        return left == r.left && top == r.top && right == r.right && bottom == r.bottom;
    }
    bool operator!=(CRect const& r) const { return !(*this == r); }

    // Midpoints rounded half away from zero.
    int xCenter() const;
    int yCenter() const;

    void NormalizeRect();
    void OffsetRect(int dx, int dy);
    void OffsetRect(CPoint const& p) { OffsetRect(p.x, p.y); }
    bool PtInRect(CPoint const& p) const;
    bool PtInNormalizedRect(CPoint const& p) const;

    operator QMargins() const;
    operator QRect() const;
    operator QRectF() const;
    operator dv::RectF() const;

    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
