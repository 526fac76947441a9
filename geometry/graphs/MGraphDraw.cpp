// Drawing of the painted graph: validity, tick arithmetic, shading, grid,
// axes, numbers and features.
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundation/CRect.h"
#include "geometry/graphs/DvRectRegion.h"
#include "geometry/graphs/MGraph.h"
#include "geometry/graphs/MGraphFeature.h"
#include "geometry/graphs/GraphScale.h"
#include "geometry/shapes/MLineSegment.h"
#include "helpers/problems/NumericUtils.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

namespace {

constexpr double kTickThreshold = 0.12; // inches between ticks at least
constexpr double kSamplesPerInch = 96;
constexpr double kSampleWidth = 1440 / kSamplesPerInch;

// Greys and reds of the grid stay inside a byte for thin settings.
int colourByte(double v)
{
    return std::clamp(roundToInt(std::min(v, 255.0)), 0, 255);
}

} // namespace

// Everything the drawing steps compute from the window, the size and P.
// Integer quantities are held in 64 bits so that extreme windows cannot
// overflow; the values are those of 32-bit arithmetic wherever that fits.
struct MGraph::Frame
{
    double W = 0, H = 0;
    long long Wi = 0, Hi = 0;
    long long dx = 0, dy = 0;
    long long x0 = 0, y0 = 0;
    long long L = 0, R = 0, T = 0, B = 0;
    long long rx = 0, ry = 0;
    long long xFirst = 0, xLast = 0, yFirst = 0, yLast = 0;
    long long ux = 0, uy = 0; // logical distance between ticks
    long long xOff = 0, yOff = 0;

    double X(double x, int xmin) const { return double(L) + std::trunc((x - xmin) * W / double(dx)); }
    double Y(double y, int ymax) const { return double(T) - std::trunc((ymax - y) * H / double(dy)); }
    long long Xg(long long v, int xmin) const { return L + (v - xmin) * Wi / dx; }
    long long Yg(long long v, int ymin) const { return B + (v - ymin) * Hi / dy; }
};

bool MGraph::frame(CPoint const& P, Frame& f) const
{
    if (!(m_xmin < m_xmax && m_ymin < m_ymax && m_xmin <= 0 && 0 <= m_xmax && m_ymin <= 0
          && 0 <= m_ymax))
        return false;
    if (!(m_width > 0 && m_height > 0 && m_width <= kDvMaxGraphInches
          && m_height <= kDvMaxGraphInches))
        return false;
    f.W = m_width * 1440;
    f.H = m_height * 1440;
    f.Wi = static_cast<long long>(f.W);
    f.Hi = static_cast<long long>(f.H);
    f.dx = static_cast<long long>(m_xmax) - m_xmin;
    f.dy = static_cast<long long>(m_ymax) - m_ymin;
    f.rx = dvTickStep(m_width, double(f.dx), kTickThreshold);
    f.ry = dvTickStep(m_height, double(f.dy), kTickThreshold);
    if (f.Wi < 1 || f.Hi < 1 || f.rx < 1 || f.ry < 1)
        return false;
    f.ux = f.Wi * f.rx / f.dx;
    f.uy = f.Hi * f.ry / f.dy;
    // Label spacing doubles until it clears a label; a zero unit never would.
    if (f.ux < 1 || f.uy < 1)
        return false;
    f.x0 = P.x;
    f.y0 = P.y;
    f.L = f.x0 + 250;
    f.R = f.x0 + 250 + f.Wi;
    f.T = f.y0 - 250;
    f.B = f.y0 - 250 - f.Hi;
    // Truncating remainders move both ends toward zero.
    f.xFirst = m_xmin - m_xmin % f.rx;
    f.xLast = m_xmax - m_xmax % f.rx;
    f.yFirst = m_ymin - m_ymin % f.ry;
    f.yLast = m_ymax - m_ymax % f.ry;
    f.xOff = f.Wi * std::llabs(m_xmin) / f.dx;
    f.yOff = f.Hi * m_ymax / f.dy;
    return true;
}

int MGraph::isValid() const
{
    Frame f;
    return frame(CPoint(0, 0), f) ? 1 : 0;
}

void MGraph::getTickRes(int& xres, int& yres) const
{
    xres = dvTickStep(m_width, double(m_xmax) - m_xmin, kTickThreshold);
    yres = dvTickStep(m_height, double(m_ymax) - m_ymin, kTickThreshold);
}

void MGraph::getTickMetrics(CPoint const& P, int& Hi, int& Wi, int& xFirst, int& xLast,
                            int& yFirst, int& yLast, int& T, int& B, int& L, int& R) const
{
    Frame f;
    if (!frame(P, f))
        f = Frame();
    Hi = int(f.Hi);
    Wi = int(f.Wi);
    xFirst = int(f.xFirst);
    xLast = int(f.xLast);
    yFirst = int(f.yFirst);
    yLast = int(f.yLast);
    T = int(f.T);
    B = int(f.B);
    L = int(f.L);
    R = int(f.R);
}

int MGraph::getXAxisZero() const
{
    Frame f;
    return frame(CPoint(0, 0), f) ? int(f.xOff + 250) : 0;
}

int MGraph::getYAxisZero() const
{
    Frame f;
    return frame(CPoint(0, 0), f) ? int(f.yOff + 250) : 0;
}

QPen MGraph::getGridPen() const
{
    double const t = dvGraphThicknessFactor();
    QPen pen;
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setWidth(roundToInt(8 * t));
    if (m_bAnswer) {
        pen.setColor(QColor(colourByte(180 / t), 4, 4));
    } else {
        int const grey = colourByte(130 / t);
        pen.setColor(QColor(grey, grey, grey));
    }
    return pen;
}

CSize MGraph::PDOutputGraph(DvPainter* painter, CPoint& P, int measureOnly)
{
    Frame f;
    if (!frame(P, f))
        return CSize(0, 0);
    CSize const size(int(f.W + 500), int(f.H + 500));
    if (measureOnly || !painter)
        return size;

    DvRectRegion functionRegion;
    DvRectRegion lineRegion;
    int const byFunctions = drawFunctions(painter, P, functionRegion, 1);
    int const byLines = drawVerticalLines(painter, P, lineRegion, 1);
    if (byFunctions || byLines) {
        DvRectRegion const shaded = byFunctions && byLines
                                        ? functionRegion.intersected(lineRegion)
                                        : (byFunctions ? functionRegion : lineRegion);
        unsigned const c = m_nShadeColor;
        painter->fillPath(shaded.toPath(),
                          QBrush(QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF))));
    }
    if (m_bGrid)
        drawGrid(painter, P);
    drawAxes(painter, P);
    if (m_bNumbers)
        numberAxes(painter, P);
    drawFunctions(painter, P);
    drawVerticalLines(painter, P);
    drawPoints(painter, P);
    return size;
}

void MGraph::drawGrid(DvPainter* painter, CPoint const& P)
{
    Frame f;
    if (!painter || !frame(P, f))
        return;
    QPen const kept = painter->pen();
    painter->setPen(getGridPen());
    for (long long v = f.xFirst; v <= f.xLast; v += f.rx) {
        if (v == 0)
            continue;
        double const x = double(f.Xg(v, m_xmin));
        painter->drawLine(QLineF(x, double(f.B), x, double(f.T)));
    }
    for (long long v = f.yFirst; v <= f.yLast; v += f.ry) {
        if (v == 0)
            continue;
        double const y = double(f.Yg(v, m_ymin));
        painter->drawLine(QLineF(double(f.L), y, double(f.R), y));
    }
    painter->setPen(kept);
}

void MGraph::drawAxes(DvPainter* painter, CPoint const& P)
{
    Frame f;
    if (!painter || !frame(P, f))
        return;
    unsigned const colour = m_bAnswer ? 0x0A0AF0 : 0;
    double const h = double(f.y0 - f.yOff - 250);
    double const a = double(f.x0 + f.xOff + 250);
    MLineSegment xAxis(double(f.x0), h, double(f.x0 + (long long)(f.W + 500)), h, CString());
    MLineSegment yAxis(a, double(f.y0), a, double(f.y0 - (long long)(f.H + 500)), CString());
    for (MLineSegment* axis : {&xAxis, &yAxis}) {
        axis->style().setThickness(14);
        axis->passDownStyle();
        axis->addOutwardArrowAtBothEnds(1.4, 0);
        axis->passDownColor(colour, nullptr, 1);
        axis->PDOutputOrigin(painter, CPoint(0, 0), 0);
    }
}

void MGraph::numberAxes(DvPainter* painter, CPoint const& P)
{
    Frame f;
    if (!painter || !frame(P, f))
        return;
    painter->save();
    QFont const font = getScaleFont();
    painter->setFont(font);
    painter->setBackgroundMode(Qt::TransparentMode);
    QPen pen = painter->pen();
    pen.setColor(m_bAnswer ? QColor(200, 10, 10) : QColor(60, 60, 60));
    painter->setPen(pen);

    auto measure = [&](long long v) {
        CPoint at(0, 0);
        return appendToPD(painter, font, QString::number(v), at, 1);
    };
    auto draw = [&](long long v, long long left, long long baseline) {
        CPoint at{int(left), int(baseline)};
        appendToPD(painter, font, QString::number(v), at, 0);
    };
    // Doubling stops once the spacing clears the label; the spacing is at
    // least one unit, so it ends within the width of any label.
    auto labelStep = [](long long unit, long long needed) {
        long long n = 1;
        while (n * unit < needed && n < (1LL << 40))
            n *= 2;
        return n;
    };

    long long const widest = std::max(measure(m_xmax).width(), measure(m_xmin).width());
    long long const A = labelStep(f.ux, widest * 8 / 6);
    for (long long v = f.xFirst; v <= f.xLast; v += f.rx) {
        if (v % (A * f.rx) != 0)
            continue;
        MTextSize const s = measure(v);
        long long left = f.L + (v - m_xmin) * f.Wi / f.dx - s.width() / 2;
        if (v == 0)
            left -= s.width() / 2 + 35; // off the y axis
        draw(v, left, f.y0 - 270 - s.ascent() - f.yOff);
    }

    long long const h = measure(m_ymax).height();
    long long const F = labelStep(f.uy, h * 8 / 6);
    for (long long v = f.yFirst; v <= f.yLast; v += f.ry) {
        if (v == 0 || v % (F * f.ry) != 0)
            continue;
        // The first label below the origin would crowd the x labels.
        if (v == -f.ry && !(h * 3 / 2 < F * f.uy))
            continue;
        MTextSize const s = measure(v);
        long long const right = f.x0 + f.xOff + 200;
        draw(v, right - s.width(), f.B + h / 2 - s.ascent() + (v - m_ymin) * f.Hi / f.dy);
    }
    painter->restore();
}

void MGraph::drawPoints(DvPainter* painter, CPoint const& P)
{
    Frame f;
    if (!painter || m_points.isEmpty() || !frame(P, f))
        return;
    painter->save();
    for (MGraphPoint const* point : std::as_const(m_points)) {
        double x = 0, y = 0;
        MExpression const ex(point->getPosition().m_x);
        MExpression const ey(point->getPosition().m_y);
        if (!ex.asDecimal(x, 0, 0.0) || !ey.asDecimal(y, 0, 0.0))
            continue;
        double const px = std::trunc(std::trunc((x - m_xmin) * f.W) / double(f.dx));
        double const py = std::trunc(std::trunc((m_ymax - y) * f.H) / double(f.dy));
        if (!std::isfinite(px) || !std::isfinite(py))
            continue;
        painter->setPen(point->getPen());
        painter->setBrush(point->getBrush());
        double const cx = double(f.x0) + 251 + px;
        double const cy = double(f.y0) - 251 - py;
        painter->drawEllipse(QRectF(cx - 50, cy - 50, 100, 100));
    }
    painter->restore();
}

int MGraph::drawFunctions(DvPainter* painter, CPoint const& P)
{
    DvRectRegion scratch;
    return drawFunctions(painter, P, scratch, 0);
}

int MGraph::drawVerticalLines(DvPainter* painter, CPoint const& P)
{
    DvRectRegion scratch;
    return drawVerticalLines(painter, P, scratch, 0);
}

int MGraph::drawFunctions(DvPainter* painter, CPoint const& P, DvRectRegion& region, int collect)
{
    Frame f;
    if (!frame(P, f) || (!collect && !painter))
        return 0;
    bool collected = false;
    double const step = double(f.dx) / (m_width * kSamplesPerInch);
    // Repeated addition as the samples are defined, but never more of them
    // than the width holds.
    long long const maxSamples = static_cast<long long>(m_width * kSamplesPerInch) + 2;
    for (MGraphFunction const* function : std::as_const(m_functions)) {
        int const relation = function->getRelation();
        if (collect && relation == MGraphFeature::Equal)
            continue;
        bool const above =
            relation == MGraphFeature::AtLeast || relation == MGraphFeature::GreaterThan;
        QPainterPath path;
        QPointF previous(double(f.L), 0);
        bool penDown = false;
        bool haveValue = false;
        double lastY = m_ymin;
        DvRectRegion own;
        double x = m_xmin;
        for (long long i = 0; i < maxSamples && x <= m_xmax; ++i, x += step) {
            double y = 0;
            bool const evaluated = function->asDecimal(x, y) != 0;
            if (evaluated && y >= m_ymin && y <= m_ymax) {
                QPointF const current(f.X(x, m_xmin), f.Y(y, m_ymax));
                if (collect) {
                    if (!penDown && x > m_xmin)
                        previous.rx() -= kSampleWidth;
                    double const left = previous.x(), right = current.x();
                    if (above)
                        own.addRect(QRectF(left, previous.y(), right - left, double(f.T) - previous.y()));
                    else
                        own.addRect(QRectF(left, double(f.B), right - left, previous.y() - double(f.B)));
                } else if (penDown) {
                    path.lineTo(current);
                } else {
                    path.moveTo(current);
                }
                penDown = true;
                lastY = y;
                haveValue = true;
                previous = current;
                continue;
            }
            // Outside the window, or no value: clamp, or keep the last value.
            if (evaluated) {
                y = std::clamp(y, double(m_ymin), double(m_ymax));
                haveValue = true;
            } else {
                y = lastY;
            }
            lastY = y;
            QPointF const current(f.X(x, m_xmin), f.Y(y, m_ymax));
            if (collect) {
                // The curve is beyond the window on the shaded side: the
                // whole column is shaded. Before any value, nothing is.
                bool const beyond = haveValue
                                    && ((y == m_ymax && !above && relation != MGraphFeature::Equal)
                                        || (y == m_ymin && above));
                if (beyond)
                    own.addRect(QRectF(previous.x(), double(f.B), current.x() - previous.x(),
                                       double(f.T - f.B)));
            } else if (penDown) {
                path.lineTo(current);
            } else {
                path.moveTo(current);
            }
            penDown = false;
            previous = current;
        }
        if (collect) {
            region = collected ? region.intersected(own) : own;
            collected = true;
        } else {
            QPen pen = function->getPen();
            if (relation == MGraphFeature::GreaterThan || relation == MGraphFeature::LessThan)
                makeDashed(&pen);
            painter->strokePath(path, pen);
        }
    }
    return collected ? 1 : 0;
}

int MGraph::drawVerticalLines(DvPainter* painter, CPoint const& P, DvRectRegion& region,
                              int collect)
{
    Frame f;
    if (!frame(P, f) || (!collect && !painter))
        return 0;
    bool collected = false;
    for (MVerticalLine const* line : std::as_const(m_verticalLines)) {
        double const X = f.X(line->getX(), m_xmin);
        if (!std::isfinite(X))
            continue;
        if (!collect) {
            painter->save();
            painter->setPen(line->getPen());
            painter->drawLine(QLineF(X, double(f.T), X, double(f.B)));
            painter->restore();
            continue;
        }
        int const relation = line->getRelation();
        if (relation == MGraphFeature::Equal)
            continue;
        DvRectRegion own;
        double const height = double(f.T - f.B);
        if (relation == MGraphFeature::AtMost || relation == MGraphFeature::LessThan)
            own.addRect(QRectF(double(f.L), double(f.B), X - double(f.L), height));
        else
            own.addRect(QRectF(X, double(f.B), double(f.R) - X, height));
        region = collected ? region.intersected(own) : own;
        collected = true;
    }
    return collected ? 1 : 0;
}
