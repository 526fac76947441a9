#include "geometry/elements/MSimpleLineSegment.h"

#include <QLineF>
#include <QPen>

#include <algorithm>
#include <cmath>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/elements/GeometryBounds.h"
#include "helpers/geometry/GeometryHelpers.h"
#include "helpers/problems/NumericUtils.h"
#include "output/painting/DvPainter.h"

DV_IMPLEMENT_SERIAL(MSimpleLineSegment, "CObject", 1)

MSimpleLineSegment::MSimpleLineSegment(CString const& name) : MGeometryElement(name) {}

MSimpleLineSegment::MSimpleLineSegment(double x1, double y1, double x2, double y2,
                                       CString const& name)
    : MGeometryElement(name), p1(x1, y1), p2(x2, y2)
{
}

MSimpleLineSegment::MSimpleLineSegment(MPoint const& a, MPoint const& b, CString const& name)
    : MGeometryElement(name), p1(a), p2(b)
{
}

MSimpleLineSegment::MSimpleLineSegment(MPoint const& a, MVector const& v, CString const& name)
    : MGeometryElement(name), p1(a), p2(a + v)
{
}

MSimpleLineSegment::~MSimpleLineSegment() = default;

void MSimpleLineSegment::scale(double f)
{
    p1.scale(f);
    p2.scale(f);
}

void MSimpleLineSegment::rotate(MPoint centre, double degrees)
{
    p1 = rotatePointAbout(p1, centre, degrees);
    p2 = rotatePointAbout(p2, centre, degrees);
}

void MSimpleLineSegment::translate(double dx, double dy)
{
    p1 += MVector(dx, dy);
    p2 += MVector(dx, dy);
}

void MSimpleLineSegment::reflectAcross(MSimpleLineSegment const& s)
{
    // s may be this segment itself.
    MPoint const a = s.reflectPoint(p1);
    MPoint const b = s.reflectPoint(p2);
    p1 = a;
    p2 = b;
}

void MSimpleLineSegment::apply3DTransform(double z, double a, double b)
{
    p1 = do3DTransform(p1, z, a, b);
    p2 = do3DTransform(p2, z, a, b);
}

void MSimpleLineSegment::applyAffineTransformation(MVector const& u, MVector const& v)
{
    p1 = doAffineTransformation(p1, u, v);
    p2 = doAffineTransformation(p2, u, v);
}

CSize MSimpleLineSegment::PDOutputOrigin(DvPainter* p, CPoint const& origin, int measureOnly)
{
    if (!measureOnly && p) {
        QPen const kept = p->pen();
        p->setPen(m_style.getPen(0));
        QLineF const line(double(truncBound(p1.x)) + origin.x, double(truncBound(p1.y)) + origin.y,
                          double(truncBound(p2.x)) + origin.x, double(truncBound(p2.y)) + origin.y);
        p->drawLine(line);
        p->setPen(kept);
    }
    return CSize(truncBound(std::fabs(p1.x - p2.x)) + 1, truncBound(std::fabs(p1.y - p2.y)) + 1);
}

bool MSimpleLineSegment::getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY,
                                          int& maxY, int)
{
    minX = truncBound(std::fmin(p1.x + origin.x, p2.x + origin.x));
    maxX = truncBound(std::fmax(p1.x + origin.x, p2.x + origin.x));
    minY = truncBound(std::fmin(p1.y + origin.y, p2.y + origin.y));
    maxY = truncBound(std::fmax(p1.y + origin.y, p2.y + origin.y));
    return true;
}

unsigned int MSimpleLineSegment::getSignature()
{
    MPoint const a = snapToGrid(p1, 1, 1);
    MPoint const b = snapToGrid(p2, 1, 1);
    return unsigned(roundToInt(100000 * (a.x + b.x) + (a.y + b.y)));
}

void MSimpleLineSegment::Serialize(CArchive& ar)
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
    p1.Serialize(ar);
    p2.Serialize(ar);
}

MPoint MSimpleLineSegment::getMidpoint() const
{
    return MPoint((p1.x + p2.x) * 0.5, (p1.y + p2.y) * 0.5);
}

double MSimpleLineSegment::getLength() const
{
    return dist(p1, p2);
}

MVector MSimpleLineSegment::asUnitVector() const
{
    return MVector(p1, p2).asUnitVector();
}

MPoint MSimpleLineSegment::getPointAt(double t) const
{
    return p1 + MVector(p1, p2) * t;
}

void MSimpleLineSegment::extendEnd1(double d)
{
    p1 -= asUnitVector() * d;
}

void MSimpleLineSegment::extendEnd2(double d)
{
    p2 += asUnitVector() * d;
}

void MSimpleLineSegment::swapEndpoints()
{
    swap(p1, p2);
}

MPoint MSimpleLineSegment::reflectPoint(MPoint const& p) const
{
    MVector const v(p1, p);
    double const alpha = asUnitVector().getAngle();
    double const beta = v.getAngle();
    return p1 + MVector(2 * alpha - beta) * v.norm();
}

double MSimpleLineSegment::getDistanceFromLineTo(MPoint p) const
{
    double const dx = p1.x - p2.x;
    double const dy = p1.y - p2.y;
    return std::fabs(dy * (p1.x - p.x) - dx * (p1.y - p.y)) / std::sqrt(dx * dx + dy * dy);
}

bool MSimpleLineSegment::containsThePoint(MPoint p) const
{
    double const length = getLength();
    return areWithinThreshold(getDistanceFromLineTo(p), 0, 1e-11) && dist(p1, p) <= length
           && dist(p2, p) <= length;
}

bool MSimpleLineSegment::isOnLeftSide(MPoint p) const
{
    double d = asUnitVector().getAngle();
    double a = MVector(p1, p).getAngle();
    standardizeArcAngles(d, a);
    return d < a && a < d + 180;
}

MPoint MSimpleLineSegment::getPointOnLineClosestTo(MPoint p) const
{
    MPoint result(0, 0);
    MVector const u = asUnitVector().rotate(90);
    doIntersect(*this, MSimpleLineSegment(p, p + u, CString()), result);
    return result;
}

bool MSimpleLineSegment::operator==(MSimpleLineSegment const& o) const
{
    return (p1 == o.p1 && p2 == o.p2) || (p1 == o.p2 && p2 == o.p1);
}

namespace {

bool within(double v, double a, double b)
{
    // NaN fails both comparisons.
    return v >= std::min(a, b) && v <= std::max(a, b);
}

} // namespace

bool doIntersect(MSimpleLineSegment const& s, MSimpleLineSegment const& t, MPoint& p)
{
    double const x1 = s.p1.x, y1 = s.p1.y, x2 = s.p2.x, y2 = s.p2.y;
    double const x3 = t.p1.x, y3 = t.p1.y, x4 = t.p2.x, y4 = t.p2.y;
    bool const sVertical = areWithinThreshold(x1, x2, 1e-11);
    bool const tVertical = areWithinThreshold(x3, x4, 1e-11);
    if (sVertical && tVertical)
        return false;
    if (sVertical || tVertical) {
        MSimpleLineSegment const& v = sVertical ? s : t;
        MSimpleLineSegment const& w = sVertical ? t : s;
        double const xv = v.p1.x;
        double const m = (w.p1.y - w.p2.y) / (w.p1.x - w.p2.x);
        p = MPoint(xv, (xv - w.p1.x) * m + w.p1.y);
        return within(p.y, y1, y2) && within(p.y, y3, y4) && within(p.x, x1, x2)
               && within(p.x, x3, x4);
    }
    double const m1 = (y1 - y2) / (x1 - x2);
    double const m2 = (y3 - y4) / (x3 - x4);
    if (areEqual(m1, m2, 4))
        return false;
    double const x = (x1 * m1 - x3 * m2 + y3 - y1) / (m1 - m2);
    p = MPoint(x, (x - x1) * m1 + y1);
    return within(x, x1, x2) && within(x, x3, x4);
}

MPoint getIntersection(MSimpleLineSegment const& s, MSimpleLineSegment const& t)
{
    MPoint p;
    if (doIntersect(s, t, p))
        return p;
    return MPoint(0, 0);
}

bool areParallel(MSimpleLineSegment const& s, MSimpleLineSegment const& t)
{
    return areEqual((t.p1.x - t.p2.x) * (s.p1.y - s.p2.y), (t.p1.y - t.p2.y) * (s.p1.x - s.p2.x),
                    4);
}
