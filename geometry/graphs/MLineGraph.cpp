#include "geometry/graphs/MLineGraph.h"

#include <QBrush>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <climits>
#include <cmath>

#include "foundation/CArchive.h"
#include "foundation/CRect.h"
#include "foundation/MException.h"
#include "geometry/graphs/MInterval.h"
#include "geometry/graphs/GraphScale.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomSource.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

DV_IMPLEMENT_SERIAL(MLineGraph, "CObject", 1)

namespace {

constexpr unsigned kLineGraphVersion = 1;

QPen squarePen(int width, QColor const& colour)
{
    QPen pen(colour);
    pen.setWidth(width);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// The two open arrowheads at the ends of a painted line whose box starts at
// x, y and whose scale is L long.
QPainterPath leftArrow(double x, double y)
{
    QPainterPath path;
    path.moveTo(x + 60, y);
    path.lineTo(x - 20, y - 72);
    path.lineTo(x + 60, y - 144);
    return path;
}

QPainterPath rightArrow(double x, double y, double L)
{
    QPainterPath path;
    path.moveTo(x + L + 440, y);
    path.lineTo(x + L + 520, y - 72);
    path.lineTo(x + L + 440, y - 144);
    return path;
}

} // namespace

bool MLineGraph::layout(double threshold, Layout& out) const
{
    out.range = static_cast<long long>(m_nMaximum) - m_nMinimum;
    if (out.range <= 0 || !(m_length > 0) || !(m_length <= kDvMaxGraphInches))
        return false;
    out.L = static_cast<long long>(m_length * 1440);
    out.h = dvTickStep(m_length, double(out.range), threshold);
    if (out.L < 1 || out.h < 1)
        return false;
    out.spacing = out.h * out.L / out.range;
    // The label interval doubles until it clears a label: never with a
    // spacing of 0.
    return out.spacing >= 1;
}

MLineGraph::MLineGraph() = default;

MLineGraph::MLineGraph(int minimum, int maximum, double length)
    : m_nMinimum(minimum), m_nMaximum(maximum), m_length(length)
{
}

MLineGraph::MLineGraph(MLineGraph const& other) : CObject(), MPrintable()
{
    copyGraph(other);
}

MLineGraph& MLineGraph::operator=(MLineGraph const& other)
{
    if (this != &other) {
        deleteAllFeatures();
        copyGraph(other);
    }
    return *this;
}

MLineGraph::~MLineGraph()
{
    deleteAllFeatures();
}

void MLineGraph::copyGraph(MLineGraph const& other)
{
    m_nMinimum = other.m_nMinimum;
    m_nMaximum = other.m_nMaximum;
    m_length = other.m_length;
    m_nColorMode = other.m_nColorMode;
    copyIntervals(other);
}

void MLineGraph::setDefaultValues()
{
    m_nMinimum = -10;
    m_nMaximum = 10;
    m_length = 2.0;
    m_nColorMode = 0;
}

int MLineGraph::setSize(int minimum, int maximum, double length)
{
    if (minimum >= maximum || !(length > 0))
        return 0;
    m_nMinimum = minimum;
    m_nMaximum = maximum;
    m_length = length;
    return 1;
}

int MLineGraph::setSize(int minimum, int maximum)
{
    return setSize(minimum, maximum, m_length);
}

int MLineGraph::setSize(double length)
{
    if (!(length > 0))
        return 0;
    m_length = length;
    return 1;
}

void MLineGraph::addInterval(MInterval const& interval)
{
    m_intervals.append(new MInterval(interval));
}

void MLineGraph::copyIntervals(MLineGraph const& other)
{
    // A copy first, so that copying a line onto itself doubles it cleanly.
    QList<MInterval*> const source = other.m_intervals;
    for (MInterval const* i : source)
        addInterval(*i);
}

void MLineGraph::deleteAllFeatures()
{
    qDeleteAll(m_intervals);
    m_intervals.clear();
}

int MLineGraph::operator==(MLineGraph const& other) const
{
    if (m_intervals.size() != other.m_intervals.size())
        return 0;
    for (MInterval const* a : m_intervals) {
        auto const equal = [a](MInterval const* b) { return *a == *b; };
        if (std::none_of(other.m_intervals.begin(), other.m_intervals.end(), equal))
            return 0;
    }
    return 1;
}

bool MLineGraph::isDrawable() const
{
    Layout l;
    return layout(kLineTickThreshold, l);
}

int MLineGraph::getTickRes() const
{
    Layout l;
    return layout(kLineTickThreshold, l) ? int(l.h) : 0;
}

int MLineGraph::getTickResEx(int) const
{
    Layout l;
    return layout(kLineTickThresholdEx, l) ? int(l.h) : 0;
}

QColor MLineGraph::axisColour() const
{
    return m_nColorMode == 1 ? QColor(210, 4, 4) : QColor(Qt::black);
}

QColor MLineGraph::intervalColour() const
{
    return m_nColorMode == 1 || m_nColorMode == 2 ? QColor(250, 10, 10) : QColor(10, 10, 240);
}

QPen MLineGraph::getAxisPen() const
{
    return squarePen(24, axisColour());
}

QPen MLineGraph::getTickPen() const
{
    return squarePen(16, axisColour());
}

QPen MLineGraph::getIntervalPen() const
{
    return squarePen(56, intervalColour());
}

QPen MLineGraph::getDotPen() const
{
    return squarePen(8, intervalColour());
}

QBrush MLineGraph::getClosedIntervalBrush() const
{
    return QBrush(intervalColour(), Qt::SolidPattern);
}

QBrush MLineGraph::getOpenIntervalBrush() const
{
    return QBrush(Qt::white, Qt::SolidPattern);
}

MTextSize MLineGraph::PDOutput(DvPainter* painter, CPoint& P, int measureOnly)
{
    return PDOutputGraph(painter, P, measureOnly);
}

MTextSize MLineGraph::PDOutputGraph(DvPainter* painter, CPoint& P, int measureOnly)
{
    Layout l;
    if (!painter || !layout(kLineTickThreshold, l))
        return MTextSize(0, 0, 0);
    long long const a = m_nMinimum - m_nMinimum % l.h;
    long long const b = m_nMaximum - m_nMaximum % l.h;
    QFont const font = getScaleFont();
    auto measure = [&](long long v) {
        CPoint at(0, 0);
        return appendToPD(painter, font, QString::number(v), at, 1);
    };
    MTextSize const first = measure(a);
    MTextSize const last = measure(b);
    MTextSize const size(l.L + 500, last.height() + 104, 3 * last.height() / 4);
    if (measureOnly)
        return size;

    double const x = P.x;
    double const y = P.y;
    painter->save();
    long long const widest = std::max(first.width(), last.width());
    long long n = 1;
    while (4 * widest / 3 > n * l.spacing)
        n *= 2;
    QPen const axisPen = getAxisPen();
    painter->setPen(axisPen);
    painter->drawLine(QLineF(x, y - 72, x + l.L + 500, y - 72));
    QPainterPath arrows = rightArrow(x, y, double(l.L));
    arrows.addPath(leftArrow(x, y));
    painter->strokePath(arrows, axisPen);
    painter->setPen(getTickPen());
    for (long long v = a; v <= b; v += l.h) {
        double const X = x + 250 + double((v - m_nMinimum) * l.L / l.range);
        painter->drawLine(QLineF(X, y - 24, X, y - 120));
        if (v % (n * l.h) != 0)
            continue;
        MTextSize const s = measure(v);
        CPoint at(int(X) - int(s.width() / 2), int(y) - 136 - int(s.ascent()));
        appendToPD(painter, font, QString::number(v), at, 0);
    }
    painter->restore();
    drawIntervals(painter, P);
    P.x += int(l.L + 500);
    return size;
}

void MLineGraph::drawIntervals(DvPainter* painter, CPoint const& P)
{
    Layout l;
    if (!painter || m_intervals.isEmpty() || !layout(kLineTickThreshold, l))
        return;
    double const x = P.x;
    double const y = P.y;
    double const leftMarker = x;
    double const rightMarker = x + double(l.L) + 500;
    painter->save();
    QPen const intervalPen = getIntervalPen();
    QPen const dotPen = getDotPen();
    QBrush const closed = getClosedIntervalBrush();
    QBrush const open = getOpenIntervalBrush();
    // -1 left of the scale, 1 right of it, 0 on it.
    auto map = [&](double v, int& side) {
        if (v < m_nMinimum) {
            side = -1;
            return leftMarker;
        }
        if (v > m_nMaximum) {
            side = 1;
            return rightMarker;
        }
        side = 0;
        long long const t = static_cast<long long>((v - m_nMinimum) * double(l.L));
        return x + 250 + double(t / l.range);
    };
    auto dot = [&](double X, int isClosed) {
        painter->setBrush(isClosed ? closed : open);
        painter->setPen(dotPen);
        painter->drawEllipse(QRectF(X - 72, y - 144, 144, 144));
    };
    for (MInterval const* interval : std::as_const(m_intervals)) {
        if (interval->holdsNoNumber())
            continue;
        int lowSide = 0, highSide = 0;
        double const xLow = map(interval->getLow(), lowSide);
        double const xHigh = map(interval->getHigh(), highSide);
        if (lowSide != 0 && lowSide == highSide)
            continue;
        painter->setPen(intervalPen);
        painter->drawLine(QLineF(xLow, y - 72, xHigh, y - 72));
        if (lowSide == -1)
            painter->strokePath(leftArrow(x, y), intervalPen);
        else
            dot(xLow, interval->getLowClosed());
        if (highSide == 1)
            painter->strokePath(rightArrow(x, y, double(l.L)), intervalPen);
        else
            dot(xHigh, interval->getHighClosed());
    }
    painter->restore();
}

double MLineGraph::graphToGeometryCoordinates(double value) const
{
    double const range = double(m_nMaximum) - m_nMinimum;
    double const X = (value - m_nMinimum) * (1440 * m_length) / range + 250;
    if (X < 250)
        return 0;
    if (X > 1440 * m_length + 251)
        return 1440 * m_length + 501;
    return X;
}

int MLineGraph::toPhysicalLength(int units) const
{
    double const range = double(m_nMaximum) - m_nMinimum;
    if (!(range > 0))
        return 0;
    double const v = units * m_length * 1440 / range;
    return std::isfinite(v) && std::fabs(v) < INT_MAX ? roundToInt(v) : 0;
}

void MLineGraph::correctRangeForIntervals(int margin)
{
    bool haveLow = false, haveHigh = false;
    double smallest = 0, largest = 0;
    for (MInterval const* i : std::as_const(m_intervals)) {
        if (i->holdsNoNumber())
            continue;
        if (!i->lowerLimitIsAtInfinity() && (!haveLow || i->getLow() < smallest)) {
            smallest = i->getLow();
            haveLow = true;
        }
        if (!i->upperLimitIsAtInfinity() && (!haveHigh || i->getHigh() > largest)) {
            largest = i->getHigh();
            haveHigh = true;
        }
    }
    // Limits far beyond the 32-bit range cannot widen it further.
    auto fit = [](double v) { return std::clamp(v, double(INT_MIN), double(INT_MAX)); };
    auto widen = [&](double m) {
        if (m_nMinimum > m - margin)
            m_nMinimum = roundDown(fit(m - margin));
        if (m + margin > m_nMaximum)
            m_nMaximum = roundUp(fit(m + margin));
    };
    if (haveLow)
        widen(smallest);
    if (haveHigh)
        widen(largest);
}

void MLineGraph::widenToMidWidth(int width)
{
    long long const range = static_cast<long long>(m_nMaximum) - m_nMinimum;
    if (width <= range || range < 0)
        return;
    long long const extra = width - range;
    long long const r = getRandom(0, int(extra), 0);
    long long const minimum = m_nMinimum - r;
    long long const maximum = m_nMaximum + extra - r;
    if (minimum < INT_MIN || maximum > INT_MAX)
        return;
    m_nMinimum = int(minimum);
    m_nMaximum = int(maximum);
}

void MLineGraph::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kLineGraphVersion << m_nMinimum << m_nMaximum << m_length << m_nColorMode;
        ar.WriteCount(unsigned(m_intervals.size()));
        for (MInterval const* i : std::as_const(m_intervals))
            ar.WriteObject(i);
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > kLineGraphVersion)
        throwLoadingFutureVersionException();
    ar >> m_nMinimum >> m_nMaximum >> m_length >> m_nColorMode;
    // Every entry takes at least its two-byte tag.
    unsigned const count = ar.ReadCheckedCount(2);
    for (unsigned k = 0; k < count; ++k) {
        // Each interval belongs to one line; a reference back would be owned
        // twice.
        if (MInterval* i = dvReadOwnedObject<MInterval>(ar))
            m_intervals.append(i);
    }
}
