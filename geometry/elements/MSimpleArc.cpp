#include <QPen>
#include <QRectF>

#include <algorithm>
#include <cmath>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/elements/GeometryBounds.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "helpers/geometry/GeometryHelpers.h"
#include "helpers/problems/NumericUtils.h"
#include "output/painting/DvPainter.h"

DV_IMPLEMENT_SERIAL(MSimpleArc, "CObject", 1)

namespace {

constexpr double kPi = 3.141592653589793;
// Extents sample one point per degree; a stored arc may claim any span, but
// no more than one turn adds anything.
constexpr int kMaxExtentSamples = 360;

} // namespace

MSimpleArc::MSimpleArc(CString const& name) : MGeometryElement(name) {}

MSimpleArc::MSimpleArc(MPoint const& c, double r, double start, double end, CString const& name,
                       int minorArc)
    : MGeometryElement(name), center(c), radius(r), startAngle(start), endAngle(end)
{
    standardizeArcAngles();
    if (minorArc && endAngle - startAngle > 180) {
        std::swap(startAngle, endAngle);
        standardizeArcAngles();
    }
}

MSimpleArc::~MSimpleArc() = default;

void MSimpleArc::getArcEndPoints(MPoint& start, MPoint& end) const
{
    start = center + getVectorToStart();
    end = center + getVectorToEnd();
}

MVector MSimpleArc::getVectorToStart() const
{
    return MVector(startAngle) * radius;
}

MVector MSimpleArc::getVectorToEnd() const
{
    return MVector(endAngle) * radius;
}

double MSimpleArc::getLength() const
{
    return radius * kPi * (endAngle - startAngle) / 180;
}

double MSimpleArc::getArea() const
{
    return (endAngle - startAngle) * kPi * radius * radius / 360;
}

void MSimpleArc::swapStartAndEnd()
{
    std::swap(startAngle, endAngle);
    standardizeArcAngles();
}

void MSimpleArc::standardizeArcAngles()
{
    ::standardizeArcAngles(startAngle, endAngle);
}

bool MSimpleArc::operator==(MSimpleArc const& o) const
{
    return startAngle == o.startAngle && endAngle == o.endAngle && center == o.center;
}

void MSimpleArc::scale(double f)
{
    center.scale(f);
    radius *= f;
}

void MSimpleArc::rotate(MPoint c, double degrees)
{
    MPoint s;
    MPoint e;
    getArcEndPoints(s, e);
    center = rotatePointAbout(center, c, degrees);
    s = rotatePointAbout(s, c, degrees);
    e = rotatePointAbout(e, c, degrees);
    startAngle = MVector(center, s).getAngle();
    endAngle = MVector(center, e).getAngle();
    standardizeArcAngles();
}

void MSimpleArc::translate(double dx, double dy)
{
    center += MVector(dx, dy);
}

void MSimpleArc::reflectAcross(MSimpleLineSegment const& seg)
{
    MPoint s;
    MPoint e;
    getArcEndPoints(s, e);
    center = seg.reflectPoint(center);
    s = seg.reflectPoint(s);
    e = seg.reflectPoint(e);
    // A mirror reverses the sense of turning.
    startAngle = MVector(center, e).getAngle();
    endAngle = MVector(center, s).getAngle();
    standardizeArcAngles();
}

void MSimpleArc::apply3DTransform(double z, double a, double b)
{
    MPoint s;
    MPoint e;
    getArcEndPoints(s, e);
    s = do3DTransform(s, z, a, b);
    e = do3DTransform(e, z, a, b);
    // The ends swap only when the projection shows the plane from behind,
    // which reverses the sense of turning like a mirror.
    MPoint const c0 = do3DTransform(center, z, a, b);
    MPoint const cx = do3DTransform(center + MVector(1.0, 0.0), z, a, b);
    MPoint const cy = do3DTransform(center + MVector(0.0, 1.0), z, a, b);
    double const turn = (cx.x - c0.x) * (cy.y - c0.y) - (cx.y - c0.y) * (cy.x - c0.x);
    bool const reversed = turn < 0;
    startAngle = MVector(center, reversed ? e : s).getAngle();
    endAngle = MVector(center, reversed ? s : e).getAngle();
    standardizeArcAngles();
}

void MSimpleArc::applyAffineTransformation(MVector const&, MVector const&) {}

CSize MSimpleArc::PDOutputOrigin(DvPainter* p, CPoint const& origin, int measureOnly)
{
    if (!measureOnly && p) {
        int const start16 = roundToInt(startAngle * 16);
        int const span16 = roundToInt((endAngle - startAngle) * 16);
        p->save();
        p->setPen(m_style.getPen(0));
        p->setBrush(Qt::NoBrush);
        // Qt's angles turn counter-clockwise on a y-down device.
        p->scale(1, -1);
        QRectF const rect(center.x + origin.x - radius, -(center.y + origin.y + radius), 2 * radius,
                          2 * radius);
        p->drawArc(rect, start16, span16);
        p->restore();
    }
    return getSize();
}

bool MSimpleArc::getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY, int)
{
    MVector v = getVectorToStart();
    auto place = [&](MVector const& w, bool first) {
        int const x = clampBound(static_cast<long long>(roundBound(center.x + w.x)) + origin.x);
        int const y = clampBound(static_cast<long long>(roundBound(center.y + w.y)) + origin.y);
        if (first) {
            minX = maxX = x;
            minY = maxY = y;
            return;
        }
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    };
    place(v, true);
    for (int k = 1; k <= kMaxExtentSamples && startAngle + k <= endAngle; ++k) {
        v = v.rotate(1);
        place(v, false);
    }
    return true;
}

unsigned int MSimpleArc::getSignature()
{
    return 17u * unsigned(roundToInt(startAngle)) + 3u * unsigned(roundToInt(endAngle))
           - 19u * unsigned(roundToInt(radius));
}

void MSimpleArc::Serialize(CArchive& ar)
{
    MGeometryElement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << 1u << radius << startAngle << endAngle;
    } else {
        unsigned version = 0;
        ar >> version;
        if (version >= 2)
            throwLoadingFutureVersionException();
        ar >> radius >> startAngle >> endAngle;
    }
    center.Serialize(ar);
}
