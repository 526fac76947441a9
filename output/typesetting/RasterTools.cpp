#include "output/typesetting/RasterTools.h"

#include <QImage>
#include <QLineF>
#include <QPainter>

#include <cmath>

#include "foundation/CRect.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/MTextSize.h"

void getGapsInBitmap(QImage* image, int& top, int& bottom, int& left, int& right,
                     unsigned background)
{
    int const w = image->width();
    int const h = image->height();
    auto differs = [&](int x, int y) {
        return reinterpret_cast<quint32 const*>(image->constScanLine(y))[x] != background;
    };
    int first = -1;
    int last = -1;
    for (int y = 0; y < h && first < 0; ++y)
        for (int x = 0; x < w; ++x)
            if (differs(x, y)) {
                first = y;
                break;
            }
    if (first < 0) {
        top = bottom = h;
        left = right = w;
        return;
    }
    for (int y = h - 1; y >= first && last < 0; --y)
        for (int x = 0; x < w; ++x)
            if (differs(x, y)) {
                last = y;
                break;
            }
    top = first;
    bottom = h - 1 - last;
    auto columnInked = [&](int x) {
        for (int y = first; y <= last; ++y)
            if (differs(x, y))
                return true;
        return false;
    };
    left = 0;
    while (left < w && !columnInked(left))
        ++left;
    right = 0;
    while (right < w && !columnInked(w - 1 - right))
        ++right;
}

double averagePixelDiff(QImage const& a, QImage const& b)
{
    if (a.size() != b.size())
        return 1000000.0;
    int const w = a.width();
    int const h = a.height();
    if (w == 0 || h == 0)
        return 0.0;
    double sum = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            QRgb const p = a.pixel(x, y);
            QRgb const q = b.pixel(x, y);
            double const dr = qRed(p) - qRed(q);
            double const dg = qGreen(p) - qGreen(q);
            double const db = qBlue(p) - qBlue(q);
            sum += std::sqrt(dr * dr + dg * dg + db * db);
        }
    return sum / (double(w) * h);
}

void drawBoundingBox(DvPainter& painter, CPoint const& origin, MTextSize const& size,
                     unsigned colour)
{
    painter.save();
    QPen pen{QColor::fromRgb(colour)};
    pen.setWidth(10);
    pen.setStyle(Qt::SolidLine);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    auto outline = [&](long l, long t, long r, long b) {
        painter.drawRect(QRectF(l, t, r - l + 1, b - t + 1));
    };
    long const x = origin.x;
    long const y = origin.y;
    outline(x, y + size.ascent(), x + size.width(), y);
    outline(x, y, x + size.width(), y - size.descent());
    painter.restore();
}

void drawCoordinateSystem(DvPainter* painter)
{
    QPen const saved = painter->pen();
    QPen grid(Qt::black);
    grid.setWidth(3);
    painter->setPen(grid);
    // The lines at x >= 0 and at x <= 0 are two sets; the one through 0 is in
    // both and so drawn twice (likewise for y).
    for (int v = 0; v < 40000; v += 360) {
        painter->drawLine(QLineF(v, -40000, v, 40000));
        painter->drawLine(QLineF(-v, -40000, -v, 40000));
        painter->drawLine(QLineF(-40000, v, 40000, v));
        painter->drawLine(QLineF(-40000, -v, 40000, -v));
    }
    QPen axis(Qt::blue);
    axis.setWidth(30);
    painter->setPen(axis);
    painter->drawLine(QLineF(0, -40000, 0, 0));
    painter->drawLine(QLineF(-40000, 0, 0, 0));
    axis.setColor(Qt::red);
    painter->setPen(axis);
    painter->drawLine(QLineF(0, 0, 0, 40000));
    painter->drawLine(QLineF(0, 0, 40000, 0));
    painter->setPen(saved);
}

void dumpPainter(DvPainter& painter)
{
    if (QPainter* qp = painter.qpainter()) {
        (void)qp->renderHints();
        (void)qp->paintEngine();
    }
}
