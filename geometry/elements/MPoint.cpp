#include "geometry/elements/MPoint.h"

#include <QPointF>

#include <cmath>
#include <utility>

#include "foundation/CArchive.h"
#include "foundation/CRect.h"
#include "foundation/MException.h"
#include "geometry/elements/GeometryBounds.h"
#include "helpers/geometry/GeometryHelpers.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/TextFormat.h"
#include "helpers/geometry/TrigHelpers.h"

DV_IMPLEMENT_SERIAL(MPoint, "CObject", 1)
DV_IMPLEMENT_SERIAL(MVector, "CObject", 1)

namespace {

// The nested record of both classes: version 1, then x and y.
void serializeXY(CArchive& ar, double& x, double& y)
{
    if (ar.IsStoring()) {
        ar << 1u << x << y;
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version >= 2)
        throwLoadingFutureVersionException();
    ar >> x >> y;
}

} // namespace

MPoint::MPoint(CPoint const& p) : x(p.x), y(p.y) {}

MPoint::MPoint(QPointF const& p) : x(p.x()), y(p.y()) {}

MPoint::MPoint(MVector const& v) : x(v.x), y(v.y) {}

MPoint::MPoint(MPoint const& p, MVector const& v) : x(p.x + v.x), y(p.y + v.y) {}

bool MPoint::operator==(MPoint const& p) const
{
    return areEqual(x, p.x, 4) && areEqual(y, p.y, 4);
}

MPoint MPoint::operator+(MVector const& v) const
{
    return MPoint(x + v.x, y + v.y);
}

MPoint MPoint::operator-(MVector const& v) const
{
    return MPoint(x - v.x, y - v.y);
}

MPoint& MPoint::operator+=(MVector const& v)
{
    x += v.x;
    y += v.y;
    return *this;
}

MPoint& MPoint::operator-=(MVector const& v)
{
    x -= v.x;
    y -= v.y;
    return *this;
}

void MPoint::swapCoordinates()
{
    std::swap(x, y);
}

MPoint::operator CPoint() const
{
    return CPoint(truncBound(x), truncBound(y));
}

MPoint::operator QPointF() const
{
    return QPointF(x, y);
}

CString MPoint::print() const
{
    return formatString("(%g, %g)", x, y);
}

void MPoint::Serialize(CArchive& ar)
{
    serializeXY(ar, x, y);
}

void swap(MPoint& a, MPoint& b)
{
    std::swap(a.x, b.x);
    std::swap(a.y, b.y);
}

double dist(MPoint const& a, MPoint const& b)
{
    return std::sqrt(distSquared(a, b));
}

double distSquared(MPoint const& a, MPoint const& b)
{
    double const dx = a.x - b.x;
    double const dy = a.y - b.y;
    return dx * dx + dy * dy;
}

MVector::MVector(double degrees)
{
    double const a = standardizeAngle180(degrees);
    if (areEqual(a, 90, 4) || areEqual(a, -90, 4)) {
        x = 0;
        y = areEqual(a, 90, 4) ? 1 : -1;
        return;
    }
    x = 1;
    y = std::tan(degreesToRadians(a));
    if (a > 90 || a < -90) {
        x = -x;
        y = -y;
    }
    double const n = std::sqrt(x * x + y * y);
    if (areEqual(n, 0, 4)) {
        x = 0;
        y = 0;
        return;
    }
    x /= n;
    y /= n;
}

bool MVector::operator==(MVector const& v) const
{
    return areEqual(x, v.x, 4) && areEqual(y, v.y, 4);
}

MVector& MVector::operator*=(double f)
{
    x *= f;
    y *= f;
    return *this;
}

MVector MVector::operator/(double d) const
{
    MVector v(*this);
    v /= d;
    return v;
}

MVector& MVector::operator/=(double d)
{
    if (areEqual(d, 0, 4))
        return *this;
    x /= d;
    y /= d;
    return *this;
}

double MVector::norm() const
{
    return std::sqrt(x * x + y * y);
}

double MVector::getAngle() const
{
    double const a = radiansToDegrees(std::atan2(y, x));
    // atan2 answers -180 for a negative zero y; the range is (-180, 180].
    return a <= -180 ? a + 360 : a;
}

MVector MVector::asUnitVector() const
{
    double const n = norm();
    if (areEqual(n, 0, 4))
        return MVector(0.0, 0.0);
    return MVector(x / n, y / n);
}

MVector MVector::rotate(double degrees) const
{
    return MVector(rotatePointAbout(MPoint(x, y), MPoint(0, 0), degrees));
}

void MVector::Serialize(CArchive& ar)
{
    serializeXY(ar, x, y);
}

double angleBetween(MVector const& a, MVector const& b)
{
    return angleDifference(a.getAngle(), b.getAngle());
}
