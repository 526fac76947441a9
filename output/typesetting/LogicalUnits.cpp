#include "output/typesetting/LogicalUnits.h"

#include <QPainter>
#include <QRectF>

#include <cmath>
#include <cstdint>
#include <limits>

#include "foundation/CRect.h"
#include "output/painting/DvPainter.h"

namespace {

int roundHalfAway(double v)
{
    return int(std::lround(v));
}

struct Mapping
{
    double wx, wy, ww, wh;
    double vx, vy, vw, vh;

    explicit Mapping(DvPainter* p)
    {
        QRect const w = p->window();
        QRect const v = p->viewport();
        wx = w.left();
        wy = w.top();
        ww = w.width();
        wh = w.height();
        vx = v.left();
        vy = v.top();
        vw = v.width();
        vh = v.height();
    }
    double toDeviceX(double x) const { return (x - wx) * vw / ww + vx; }
    double toDeviceY(double y) const { return (y - wy) * vh / wh + vy; }
    double toLogicalX(double x) const { return wx + ww * (x - vx) / vw; }
    double toLogicalY(double y) const { return wy + wh * (y - vy) / vh; }
};

void toDevice(Mapping const& m, CPoint& p)
{
    p.x = roundHalfAway(m.toDeviceX(p.x));
    p.y = roundHalfAway(m.toDeviceY(p.y));
}

void toLogical(Mapping const& m, CPoint& p)
{
    p.x = roundHalfAway(m.toLogicalX(p.x));
    p.y = roundHalfAway(m.toLogicalY(p.y));
}

} // namespace

void prepareOutputPD(DvPainter* painter, unsigned color, double zoom)
{
    int const dpiX = painter->logicalDpiX();
    int const dpiY = painter->logicalDpiY();
    QRect const window(0, 0, 144000, -144000);
    QRect const viewport(0, 0, roundHalfAway(zoom * std::abs(dpiX) * 100),
                         roundHalfAway(zoom * std::abs(dpiY) * 100));
    painter->setWindow(window);
    painter->setViewport(viewport);
    if (QPainter* qp = painter->qpainter())
        qp->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QPen pen = painter->pen();
    pen.setColor(QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF)));
    painter->setPen(pen);
    painter->setBackgroundMode(Qt::TransparentMode);
}

void LPtoDP(DvPainter* painter, CPoint& p)
{
    toDevice(Mapping(painter), p);
}

void DPtoLP(DvPainter* painter, CPoint& p)
{
    toLogical(Mapping(painter), p);
}

void LPtoDP(DvPainter* painter, CRect& r)
{
    Mapping const m(painter);
    CPoint a(r.left, r.top), b(r.right, r.bottom);
    toDevice(m, a);
    toDevice(m, b);
    r.SetRect(a.x, a.y, b.x, b.y);
}

void DPtoLP(DvPainter* painter, CRect& r)
{
    Mapping const m(painter);
    CPoint a(r.left, r.top), b(r.right, r.bottom);
    toLogical(m, a);
    toLogical(m, b);
    r.SetRect(a.x, a.y, b.x, b.y);
}

void LPtoDP(DvPainter* painter, CSize& s)
{
    CRect r(0, 0, s.cx, s.cy);
    LPtoDP(painter, r);
    s.cx = std::abs(r.right - r.left);
    s.cy = std::abs(r.bottom - r.top);
}

void DPtoLP(DvPainter* painter, CSize& s)
{
    CRect r(0, 0, s.cx, s.cy);
    DPtoLP(painter, r);
    s.cx = std::abs(r.right - r.left);
    s.cy = std::abs(r.bottom - r.top);
}

int LPtoDP(DvPainter* painter, int n)
{
    CPoint p(n, n);
    LPtoDP(painter, p);
    return p.x;
}

int DPtoLP(DvPainter* painter, int n)
{
    CPoint p(n, n);
    DPtoLP(painter, p);
    return p.x;
}

void LPtoDPExact(DvPainter* painter, QRectF& r)
{
    Mapping const m(painter);
    double const x0 = m.toDeviceX(r.left()), y0 = m.toDeviceY(r.top());
    double const x1 = m.toDeviceX(r.left() + r.width()), y1 = m.toDeviceY(r.top() + r.height());
    r = QRectF(x0, y0, x1 - x0, y1 - y0);
}

void DPtoLPExact(DvPainter* painter, QRectF& r)
{
    Mapping const m(painter);
    double const x0 = m.toLogicalX(r.left()), y0 = m.toLogicalY(r.top());
    double const x1 = m.toLogicalX(r.left() + r.width()), y1 = m.toLogicalY(r.top() + r.height());
    r = QRectF(x0, y0, x1 - x0, y1 - y0);
}

double logicalUnitsPerPixel(DvPainter* painter)
{
    Mapping const m(painter);
    return m.toLogicalX(1) - m.toLogicalX(0);
}

namespace {

// The device rectangle of r grown to whole pixels, widened by `grow` pixels
// on every side, and mapped back. The device rectangle is aligned in its
// normalised form (the y flip gives it a negative height) so that the result
// really contains r, then given back its orientation.
void snap(DvPainter* painter, QRectF& r, double grow)
{
    LPtoDPExact(painter, r);
    bool const flipX = r.width() < 0;
    bool const flipY = r.height() < 0;
    QRectF a = QRectF(r.normalized().toAlignedRect());
    a.adjust(-grow, -grow, grow, grow);
    if (flipX)
        a = QRectF(a.x() + a.width(), a.y(), -a.width(), a.height());
    if (flipY)
        a = QRectF(a.x(), a.y() + a.height(), a.width(), -a.height());
    r = a;
    DPtoLPExact(painter, r);
}

} // namespace

void snapToDevicePixelsForFill(DvPainter* painter, QRectF& r)
{
    snap(painter, r, 0);
}

void snapToDevicePixelsForStroke(DvPainter* painter, QRectF& r, int penWidth)
{
    double const half = penWidth / logicalUnitsPerPixel(painter) * 0.5;
    snap(painter, r, half);
}

int inchesToTWIPS(double inches)
{
    return roundHalfAway(inches * 1440);
}

int millimetersToTWIPS(double mm)
{
    return roundHalfAway(mm * 1440 / 25.4);
}

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    std::int64_t p = std::int64_t(a) * b;
    if ((c > 0) == (p >= 0))
        p += c / 2;
    else
        p -= c / 2;
    std::int64_t const q = p / c;
    if (q > std::numeric_limits<int>::max() || q < std::numeric_limits<int>::min())
        return -1;
    return int(q);
}
