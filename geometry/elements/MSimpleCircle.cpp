#include "geometry/elements/MSimpleCircle.h"

#include <QPen>
#include <QRectF>

#include <cmath>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/elements/GeometryBounds.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "helpers/geometry/GeometryHelpers.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/geometry/TrigHelpers.h"
#include "output/painting/DvPainter.h"

DV_IMPLEMENT_SERIAL(MSimpleCircle, "CObject", 1)

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.141592653589793;

void readVersion1(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << 1u;
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version >= 2)
        throwLoadingFutureVersionException();
}

} // namespace

MSimpleCircle::MSimpleCircle(CString const& name) : MGeometryElement(name) {}

MSimpleCircle::MSimpleCircle(double x, double y, double r, CString const& name)
    : MGeometryElement(name), center(x, y), radius(r)
{
}

MSimpleCircle::MSimpleCircle(MPoint const& c, double r, CString const& name)
    : MGeometryElement(name), center(c), radius(r)
{
}

MSimpleCircle::~MSimpleCircle() = default;

double MSimpleCircle::getCircumference() const
{
    return radius * kTwoPi;
}

double MSimpleCircle::getArea() const
{
    return kPi * radius * radius;
}

bool MSimpleCircle::getPointOfTangency(MPoint p, MPoint& t, int side) const
{
    double const d = dist(p, center);
    if (!(d > radius))
        return false;
    double const theta = radiansToDegrees(std::acos(radius / d));
    MVector const u = MVector(center, p).asUnitVector() * radius;
    t = center + u.rotate(side == 0 ? theta : -theta);
    return true;
}

bool MSimpleCircle::operator==(MSimpleCircle const& o) const
{
    return radius == o.radius && center == o.center;
}

void MSimpleCircle::scale(double f)
{
    center.scale(f);
    radius *= f;
}

void MSimpleCircle::rotate(MPoint c, double degrees)
{
    center = rotatePointAbout(center, c, degrees);
}

void MSimpleCircle::translate(double dx, double dy)
{
    center += MVector(dx, dy);
}

void MSimpleCircle::reflectAcross(MSimpleLineSegment const& s)
{
    center = s.reflectPoint(center);
}

void MSimpleCircle::apply3DTransform(double z, double a, double b)
{
    center = do3DTransform(center, z, a, b);
}

void MSimpleCircle::applyAffineTransformation(MVector const& u, MVector const& v)
{
    center = doAffineTransformation(center, u, v);
}

CSize MSimpleCircle::PDOutputOrigin(DvPainter* p, CPoint const& origin, int measureOnly)
{
    if (!measureOnly && p) {
        QPen const pen = m_style.getPen(0);
        double r = radius;
        // A circle smaller than its pen shows as a dot of the pen's width.
        if (pen.width() > 2 * radius)
            r = pen.width() / 2;
        p->save();
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        p->drawEllipse(QRectF(center.x + origin.x - r, center.y + origin.y - r, 2 * r, 2 * r));
        p->restore();
    }
    return getSize();
}

bool MSimpleCircle::getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY,
                                     int option)
{
    minX = truncBound(origin.x + center.x - radius);
    maxX = truncBound(origin.x + center.x + radius);
    minY = truncBound(origin.y + center.y - radius);
    maxY = truncBound(origin.y + center.y + radius);
    if (option) {
        long long const half = m_style.thickness() / 2;
        minX = clampBound(minX - half);
        maxX = clampBound(maxX + half);
        minY = clampBound(minY - half);
        maxY = clampBound(maxY + half);
    }
    return true;
}

unsigned int MSimpleCircle::getSignature()
{
    MPoint const c = snapToGrid(center, 1, 1);
    return unsigned(roundToInt(1710003 * c.x + 913 * c.y + roundToNearestMultiple(radius, 1)));
}

void MSimpleCircle::Serialize(CArchive& ar)
{
    MGeometryElement::Serialize(ar);
    readVersion1(ar);
    if (ar.IsStoring())
        ar << radius;
    else
        ar >> radius;
    center.Serialize(ar);
}
