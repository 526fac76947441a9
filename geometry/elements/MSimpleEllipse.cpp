#include <QPainterPath>
#include <QPen>
#include <QRectF>

#include <algorithm>

#include "app/MGlobalObject.h"
#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/elements/GeometryBounds.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "helpers/geometry/GeometryHelpers.h"
#include "helpers/problems/NumericUtils.h"
#include "output/painting/DvPainter.h"

DV_IMPLEMENT_SERIAL(MSimpleEllipse, "CObject", 1)

namespace {

// Half of the circle constant 4 (sqrt 2 - 1) / 3: the axes here are full sizes.
constexpr double kControl = 0.2761423749153967;

} // namespace

MSimpleEllipse::MSimpleEllipse(CString const& name) : MGeometryElement(name) {}

MSimpleEllipse::MSimpleEllipse(MPoint c, double a, double b, CString const& name)
    : MGeometryElement(name)
{
    double const k = kControl;
    points[0] = MPoint(c.x - b / 2, c.y);
    points[1] = MPoint(c.x - b / 2, c.y + k * a);
    points[2] = MPoint(c.x - k * b, c.y + a / 2);
    points[3] = MPoint(c.x, c.y + a / 2);
    points[4] = MPoint(c.x + k * b, c.y + a / 2);
    points[5] = MPoint(c.x + b / 2, c.y + k * a);
    points[6] = MPoint(c.x + b / 2, c.y);
    points[7] = MPoint(c.x + b / 2, c.y - k * a);
    points[8] = MPoint(c.x + k * b, c.y - a / 2);
    points[9] = MPoint(c.x, c.y - a / 2);
    points[10] = MPoint(c.x - k * b, c.y - a / 2);
    points[11] = MPoint(c.x - b / 2, c.y - k * a);
    points[12] = MPoint(c.x - b / 2, c.y);
}

MSimpleEllipse::~MSimpleEllipse() = default;

double MSimpleEllipse::getHeight() const
{
    return dist(points[3], points[9]);
}

double MSimpleEllipse::getWidth() const
{
    return dist(points[0], points[6]);
}

MPoint MSimpleEllipse::getCenter() const
{
    return MPoint((points[0].x + points[3].x + points[6].x + points[9].x) / 4,
                  (points[0].y + points[3].y + points[6].y + points[9].y) / 4);
}

bool MSimpleEllipse::getPointOfTangency(int quarter, MPoint p, MPoint& t, double& error) const
{
    int first = 0;
    switch (quarter) {
    case 1: first = 3; break;
    case 2: first = 0; break;
    case 3: first = 9; break;
    case 4: first = 6; break;
    default: return false;
    }
    return getBezierTangencyPoint(points[first], points[first + 1], points[first + 2],
                                  points[first + 3], p, t, error);
}

bool MSimpleEllipse::operator==(MSimpleEllipse const& o) const
{
    for (int i = 0; i < kPointCount; ++i) {
        if (points[i] != o.points[i])
            return false;
    }
    return true;
}

void MSimpleEllipse::scale(double f)
{
    for (MPoint& p : points)
        p.scale(f);
}

void MSimpleEllipse::rotate(MPoint centre, double degrees)
{
    for (MPoint& p : points)
        p = rotatePointAbout(p, centre, degrees);
}

void MSimpleEllipse::translate(double dx, double dy)
{
    for (MPoint& p : points)
        p += MVector(dx, dy);
}

void MSimpleEllipse::reflectAcross(MSimpleLineSegment const& s)
{
    for (MPoint& p : points)
        p = s.reflectPoint(p);
}

void MSimpleEllipse::apply3DTransform(double z, double a, double b)
{
    for (MPoint& p : points)
        p = do3DTransform(p, z, a, b);
}

void MSimpleEllipse::applyAffineTransformation(MVector const& u, MVector const& v)
{
    for (MPoint& p : points)
        p = doAffineTransformation(p, u, v);
}

CSize MSimpleEllipse::PDOutputOrigin(DvPainter* p, CPoint const& origin, int measureOnly)
{
    if (measureOnly || !p)
        return getSize();
    MVector const o(origin.x, origin.y);
    if (g.m_webExport.load(std::memory_order_relaxed)) {
        // Online drawings get native ellipses where the shape allows one.
        double const w = dist(points[0], points[6]);
        double const h = dist(points[3], points[9]);
        MPoint const mid = getMidpoint(points[0], points[6]) + o;
        double const across = MVector(points[0], points[6]).getAngle();
        double const down = MVector(points[3], points[9]).getAngle();
        double rw = 0;
        double rh = 0;
        bool native = false;
        if (areEqual(w, h, 4)) {
            rw = rh = w;
            native = true;
        } else if (areEqual(angleDifference(across, down), 90, 4)) {
            if (areEqual(across, 0, 4) || areEqual(across, 180, 4)) {
                rw = w;
                rh = h;
                native = true;
            } else if (areEqual(across, 90, 4) || areEqual(across, -90, 4)) {
                rw = h;
                rh = w;
                native = true;
            }
        }
        if (native) {
            p->save();
            p->setPen(m_style.getPen(0));
            p->setBrush(Qt::NoBrush);
            p->drawEllipse(QRectF(mid.x - rw / 2, mid.y - rh / 2, rw, rh));
            p->restore();
            return getSize();
        }
    }
    QPainterPath path;
    path.moveTo(points[0] + o);
    for (int i = 1; i + 2 < kPointCount; i += 3)
        path.cubicTo(points[i] + o, points[i + 1] + o, points[i + 2] + o);
    p->strokePath(path, m_style.getPen(0));
    return getSize();
}

bool MSimpleEllipse::getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY,
                                      int option)
{
    for (int q = 0; q < 4; ++q) {
        double x0 = 0;
        double x1 = 0;
        double y0 = 0;
        double y1 = 0;
        getBezierExtents(points[3 * q], points[3 * q + 1], points[3 * q + 2], points[3 * q + 3], x0,
                         x1, y0, y1, 100);
        int const a = clampBound(static_cast<long long>(roundBound(x0)) + origin.x);
        int const b = clampBound(static_cast<long long>(roundBound(x1)) + origin.x);
        int const c = clampBound(static_cast<long long>(roundBound(y0)) + origin.y);
        int const d = clampBound(static_cast<long long>(roundBound(y1)) + origin.y);
        if (q == 0) {
            minX = a;
            maxX = b;
            minY = c;
            maxY = d;
        } else {
            minX = std::min(minX, a);
            maxX = std::max(maxX, b);
            minY = std::min(minY, c);
            maxY = std::max(maxY, d);
        }
    }
    if (option) {
        long long const half = m_style.thickness() / 2;
        minX = clampBound(minX - half);
        maxX = clampBound(maxX + half);
        minY = clampBound(minY - half);
        maxY = clampBound(maxY + half);
    }
    return true;
}

unsigned int MSimpleEllipse::getSignature()
{
    MPoint const c = snapToGrid(getCenter(), 1, 1);
    return unsigned(roundToInt(337 * roundToNearestMultiple(getHeight(), 1) + 177000310 * c.x
                               + 91700 * c.y + roundToNearestMultiple(getWidth(), 1)));
}

void MSimpleEllipse::Serialize(CArchive& ar)
{
    MGeometryElement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << 1u;
    } else {
        unsigned version = 0;
        ar >> version;
        if (version >= 2)
            throwLoadingFutureVersionException();
    }
    for (MPoint& p : points)
        p.Serialize(ar);
}
