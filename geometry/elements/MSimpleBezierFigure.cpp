#include "geometry/elements/MSimpleBezierFigure.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <memory>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/elements/GeometryBounds.h"
#include "geometry/elements/PointList.h"
#include "helpers/geometry/GeometryHelpers.h"
#include "output/painting/DvPainter.h"

DV_IMPLEMENT_SERIAL(MSimpleBezierFigure, "CObject", 1)

namespace {

// Quarter-circle control distance as a share of the diameter.
constexpr double kCornerControl = 0.2761423749153967;

} // namespace

MSimpleBezierFigure::MSimpleBezierFigure(CString const& name) : MGeometryElement(name) {}

MSimpleBezierFigure::MSimpleBezierFigure(MSimpleBezierFigure const& other)
    : MGeometryElement(other), m_fill(other.m_fill)
{
    for (MPoint const* q : other.m_points)
        append(*q);
}

MSimpleBezierFigure& MSimpleBezierFigure::operator=(MSimpleBezierFigure const& other)
{
    if (this != &other) {
        MGeometryElement::operator=(other);
        removeAll();
        for (MPoint const* q : other.m_points)
            append(*q);
        m_fill = other.m_fill;
    }
    return *this;
}

MSimpleBezierFigure::~MSimpleBezierFigure()
{
    removeAll();
}

int MSimpleBezierFigure::activeCount() const
{
    int const c = int(m_points.size());
    return c != 0 && c % 3 == 2 ? c - 1 : c;
}

void MSimpleBezierFigure::removeAll()
{
    qDeleteAll(m_points);
    m_points.clear();
}

void MSimpleBezierFigure::addSpline(MPoint const& start, MPoint const& c1, MPoint const& c2, MPoint const& end)
{
    if (m_points.isEmpty())
        append(start);
    append(c1);
    append(c2);
    append(end);
}

void MSimpleBezierFigure::addSpline(MPoint const& c1, MPoint const& c2, MPoint const& end)
{
    if (m_points.isEmpty())
        return;
    append(c1);
    append(c2);
    append(end);
}

void MSimpleBezierFigure::addToFigure(MPoint const& p)
{
    addToFigure(p, p, p);
}

void MSimpleBezierFigure::addToFigure(MPoint const& in, MPoint const& p, MPoint const& out)
{
    if (!m_points.isEmpty())
        append(in);
    append(p);
    append(out);
}

void MSimpleBezierFigure::addToFigure(MVector const& in, MPoint const& p, MVector const& out)
{
    addToFigure(p + in, p, p + out);
}

void MSimpleBezierFigure::createRoundedRect(double left, double right, double top, double bottom, double radius)
{
    removeAll();
    double const r = radius;
    double const k = 2 * r * kCornerControl;
    append(MPoint(left + r, bottom));
    // Clockwise with y up: bottom-left corner, left side, top-left corner,
    // top side, and so on; straight sides keep their controls on their ends.
    addSpline(MPoint(left + r - k, bottom), MPoint(left, bottom + r - k), MPoint(left, bottom + r));
    addSpline(MPoint(left, bottom + r), MPoint(left, top - r), MPoint(left, top - r));
    addSpline(MPoint(left, top - r + k), MPoint(left + r - k, top), MPoint(left + r, top));
    addSpline(MPoint(left + r, top), MPoint(right - r, top), MPoint(right - r, top));
    addSpline(MPoint(right - r + k, top), MPoint(right, top - r + k), MPoint(right, top - r));
    addSpline(MPoint(right, top - r), MPoint(right, bottom + r), MPoint(right, bottom + r));
    addSpline(MPoint(right, bottom + r - k), MPoint(right - r + k, bottom), MPoint(right - r, bottom));
    addSpline(MPoint(right - r, bottom), MPoint(left + r, bottom), MPoint(left + r, bottom));
}

MPoint MSimpleBezierFigure::getStartPoint() const
{
    return activeCount() > 0 ? *m_points.first() : MPoint(0, 0);
}

MPoint MSimpleBezierFigure::getEndPoint() const
{
    int const a = activeCount();
    return a > 0 ? *m_points.at(a - 1) : MPoint(0, 0);
}

MPoint MSimpleBezierFigure::getControlPoint(int i) const
{
    int const a = activeCount();
    if (a == 0 || i < 0 || i > a || i >= m_points.size())
        return MPoint(0, 0);
    return *m_points.at(i);
}

bool MSimpleBezierFigure::getSpline(int k, MPoint& p0, MPoint& c1, MPoint& c2, MPoint& p1) const
{
    if (k < 0 || k >= (activeCount() - 1) / 3)
        return false;
    auto at = [this](int i) { return i < m_points.size() ? *m_points.at(i) : MPoint(0, 0); };
    p0 = at(3 * k);
    c1 = at(3 * k + 1);
    c2 = at(3 * k + 2);
    p1 = at(3 * k + 3);
    return true;
}

void MSimpleBezierFigure::getActivePointArray(MPoint** array, int& count) const
{
    count = activeCount();
    if (count == 0) {
        *array = nullptr;
        return;
    }
    *array = new MPoint[size_t(count)];
    for (int i = 0; i < count; ++i)
        (*array)[i] = *m_points.at(i);
}

bool MSimpleBezierFigure::operator==(MSimpleBezierFigure const& o) const
{
    int const n = activeCount();
    if (n != o.activeCount())
        return false;
    bool forward = true;
    bool backward = true;
    for (int i = 0; i < n && (forward || backward); ++i) {
        forward = forward && *m_points[i] == *o.m_points[i];
        backward = backward && *m_points[i] == *o.m_points[n - 1 - i];
    }
    return forward || backward;
}

void MSimpleBezierFigure::scale(double f)
{
    dv::points::scale(m_points, f);
}

void MSimpleBezierFigure::rotate(MPoint centre, double degrees)
{
    dv::points::rotate(m_points, centre, degrees);
}

void MSimpleBezierFigure::translate(double dx, double dy)
{
    dv::points::translate(m_points, dx, dy);
}

void MSimpleBezierFigure::reflectAcross(MSimpleLineSegment const& s)
{
    dv::points::reflectAcross(m_points, s);
}

void MSimpleBezierFigure::apply3DTransform(double z, double a, double b)
{
    dv::points::apply3DTransform(m_points, z, a, b);
}

void MSimpleBezierFigure::applyAffineTransformation(MVector const& u, MVector const& v)
{
    dv::points::applyAffineTransformation(m_points, u, v);
}

CSize MSimpleBezierFigure::PDOutputOrigin(DvPainter* p, CPoint const& origin, int measureOnly)
{
    int const a = activeCount();
    if (measureOnly || !p || a == 0)
        return getSize();
    // Stored points may hold any double; the path stays within the bounds
    // every element keeps to.
    auto bounded = [](double v) {
        return std::isnan(v) ? 0.0 : std::clamp(v, -double(kMaxBound), double(kMaxBound));
    };
    auto at = [&](int i) {
        return QPointF(bounded(m_points[i]->x + origin.x), bounded(m_points[i]->y + origin.y));
    };
    QPainterPath path;
    path.moveTo(at(0));
    for (int i = 1; i + 2 < a; i += 3)
        path.cubicTo(at(i), at(i + 1), at(i + 2));
    if (m_fill)
        p->fillPath(path, m_style.getBrush());
    else
        p->strokePath(path, m_style.getPen(0));
    return getSize();
}

bool MSimpleBezierFigure::getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY, int)
{
    int const a = activeCount();
    if (a == 0)
        return false;
    auto shifted = [](double v, int by) { return clampBound(static_cast<long long>(roundBound(v)) + by); };
    bool first = true;
    auto widen = [&](double x0, double x1, double y0, double y1) {
        int const l = shifted(x0, origin.x);
        int const r = shifted(x1, origin.x);
        int const b = shifted(y0, origin.y);
        int const t = shifted(y1, origin.y);
        if (first) {
            minX = l;
            maxX = r;
            minY = b;
            maxY = t;
            first = false;
            return;
        }
        minX = std::min(minX, l);
        maxX = std::max(maxX, r);
        minY = std::min(minY, b);
        maxY = std::max(maxY, t);
    };
    for (int i = 0; 3 * i + 3 <= a - 1; ++i) {
        double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        getBezierExtents(*m_points[3 * i], *m_points[3 * i + 1], *m_points[3 * i + 2], *m_points[3 * i + 3], x0, x1,
                         y0, y1, 100);
        widen(x0, x1, y0, y1);
    }
    // A start point without a complete spline still has a place.
    if (first) {
        for (int i = 0; i < a; ++i)
            widen(m_points[i]->x, m_points[i]->x, m_points[i]->y, m_points[i]->y);
    }
    return true;
}

unsigned int MSimpleBezierFigure::getSignature()
{
    return 2u * MGeometryElement::getSignature() + unsigned(activeCount());
}

void MSimpleBezierFigure::Serialize(CArchive& ar)
{
    MGeometryElement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << (m_fill ? 2u : 1u);
        dv::points::store(ar, m_points);
        if (m_fill)
            ar << unsigned(m_fill);
        return;
    }
    int version = 0;
    ar >> version;
    if (version >= 3)
        throwLoadingFutureVersionException();
    dv::points::load(ar, m_points);
    if (version == 2)
        ar >> m_fill;
    else if (version == 1)
        m_fill = 0;
    else
        throwLoadingFutureVersionException();
}

bool computeBezierSpline(MPoint p0, MVector t0, MPoint pm, MVector t1, MPoint p3, MPoint& q0, MPoint& q1,
                         MPoint& q2, MPoint& q3, double t)
{
    MVector const u0 = t0.asUnitVector();
    MVector const u1 = (-t1).asUnitVector();
    if (!(t > 0 && t < 1)) {
        double const d0 = dist(p0, pm);
        double const d1 = dist(pm, p3);
        // Coincident points have no chord to share out.
        t = d0 + d1 > 0 ? d0 / (d0 + d1) : 0.5;
    }
    double const s = 1 - t;
    double const wa = 3 * s * s * t;
    double const wb = 3 * s * t * t;
    double const w0 = s * s * s + wa;
    double const w3 = wb + t * t * t;
    double a[2] = {wa * u0.x, wa * u0.y};
    double b[2] = {wb * u1.x, wb * u1.y};
    double c[2] = {pm.x - w0 * p0.x - w3 * p3.x, pm.y - w0 * p0.y - w3 * p3.y};
    double la = 0;
    double lb = 0;
    if (!solveSystem(a, b, c, la, lb) || !(la >= 0) || !(lb >= 0))
        return false;
    q0 = p0;
    q1 = p0 + u0 * la;
    q2 = p3 + u1 * lb;
    q3 = p3;
    return true;
}

bool computeBezierSpline(MPoint p0, MPoint p1, MPoint p2, MPoint p3, MPoint& q0, MPoint& q1, MPoint& q2,
                         MPoint& q3, double t1, double t2)
{
    bool const keep1 = t1 > 0 && t1 < 1;
    bool const keep2 = t2 > 0 && t2 < 1;
    if (!keep1 || !keep2) {
        double const d01 = dist(p0, p1);
        double const d12 = dist(p1, p2);
        double const L = d01 + d12 + dist(p2, p3);
        if (!(L > 0)) {
            // All four points coincide: the curve is that point.
            q0 = q1 = q2 = q3 = p0;
            return true;
        }
        if (!keep1)
            t1 = d01 / L;
        if (!keep2)
            t2 = (d01 + d12) / L;
    }
    double const t[2] = {t1, t2};
    MPoint const through[2] = {p1, p2};
    double a[2], b[2], cx[2], cy[2];
    for (int i = 0; i < 2; ++i) {
        double const s = 1 - t[i];
        a[i] = 3 * s * s * t[i];
        b[i] = 3 * s * t[i] * t[i];
        cx[i] = through[i].x - s * s * s * p0.x - t[i] * t[i] * t[i] * p3.x;
        cy[i] = through[i].y - s * s * s * p0.y - t[i] * t[i] * t[i] * p3.y;
    }
    MPoint c1, c2;
    if (!solveSystem(a, b, cx, c1.x, c2.x) || !solveSystem(a, b, cy, c1.y, c2.y))
        return false;
    q0 = p0;
    q1 = c1;
    q2 = c2;
    q3 = p3;
    return true;
}
