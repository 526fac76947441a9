#include "foundation/CRect.h"

#include <QMargins>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// 32-bit arithmetic that wraps instead of overflowing.
int add32(int a, int b)
{
    return int(unsigned(a) + unsigned(b));
}

int sub32(int a, int b)
{
    return int(unsigned(a) - unsigned(b));
}

// Half away from zero, the rounding of the helpers' roundToInt.
int roundHalfAwayFromZero(double v)
{
    return int(std::lround(v));
}

} // namespace

// ---------------------------------------------------------------------------
// CPoint

CPoint::CPoint(QPoint const& p) : x(p.x()), y(p.y()) {}

CPoint CPoint::operator-() const
{
    return CPoint(sub32(0, x), sub32(0, y));
}

CPoint CPoint::operator+(CPoint const& p) const
{
    return CPoint(add32(x, p.x), add32(y, p.y));
}

CPoint CPoint::operator-(CPoint const& p) const
{
    return CPoint(sub32(x, p.x), sub32(y, p.y));
}

CPoint& CPoint::operator+=(CPoint const& p)
{
    return *this = *this + p;
}

CPoint& CPoint::operator-=(CPoint const& p)
{
    return *this = *this - p;
}

CPoint::operator QPoint() const
{
    return QPoint(x, y);
}

CPoint::operator QPointF() const
{
    return QPointF(x, y);
}

CPoint::operator dv::PointF() const
{
    return dv::PointF{double(x), double(y)};
}

// ---------------------------------------------------------------------------
// CSize

CSize::CSize(QSize const& s) : cx(s.width()), cy(s.height()) {}

CSize::operator QSize() const
{
    return QSize(cx, cy);
}

CSize::operator dv::Size() const
{
    return dv::Size{cx, cy};
}

// ---------------------------------------------------------------------------
// CRect

int CRect::xCenter() const
{
    return roundHalfAwayFromZero(add32(left, right) * 0.5);
}

int CRect::yCenter() const
{
    return roundHalfAwayFromZero(add32(top, bottom) * 0.5);
}

void CRect::NormalizeRect()
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}

void CRect::OffsetRect(int dx, int dy)
{
    left = add32(left, dx);
    right = add32(right, dx);
    top = add32(top, dy);
    bottom = add32(bottom, dy);
}

bool CRect::PtInRect(CPoint const& p) const
{
    return left <= p.x && p.x < right && top <= p.y && p.y < bottom;
}

bool CRect::PtInNormalizedRect(CPoint const& p) const
{
    auto [x0, x1] = std::minmax(left, right);
    auto [y0, y1] = std::minmax(top, bottom);
    return x0 <= p.x && p.x < x1 && y0 <= p.y && p.y < y1;
}

CRect::operator QMargins() const
{
    return QMargins(left, top, right, bottom);
}

CRect::operator QRect() const
{
    return QRect(left, top, sub32(right, left), sub32(bottom, top));
}

CRect::operator QRectF() const
{
    return QRectF(left, top, sub32(right, left), sub32(bottom, top));
}

CRect::operator dv::RectF() const
{
    return dv::RectF{double(left), double(top), double(sub32(right, left)),
                     double(sub32(bottom, top))};
}
