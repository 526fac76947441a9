#include "geometry/elements/MPointElement.h"

#include <QRectF>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/elements/GeometryBounds.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "helpers/geometry/GeometryHelpers.h"
#include "helpers/problems/NumericUtils.h"
#include "math/objects/MOrderedPair.h"
#include "output/painting/DvPainter.h"

DV_IMPLEMENT_SERIAL(MPointElement, "CObject", 1)

namespace {

constexpr int kDotThickness = 72;

} // namespace

MPointElement::MPointElement(CString const& name) : MGeometryElement(name)
{
    m_style.setThickness(kDotThickness);
}

MPointElement::MPointElement(double x, double y, CString const& name)
    : MGeometryElement(name), point(x, y)
{
    m_style.setThickness(kDotThickness);
}

MPointElement::MPointElement(MPoint const& p, CString const& name)
    : MGeometryElement(name), point(p)
{
    m_style.setThickness(kDotThickness);
}

MPointElement::MPointElement(MOrderedPair const& pair, CString const& name)
    : MGeometryElement(name)
{
    m_style.setThickness(kDotThickness);
    double x = 0;
    double y = 0;
    if (pair.m_x.asDecimal(x, 0, 0.0) && pair.m_y.asDecimal(y, 0, 0.0))
        point.setPoint(x, y);
}

MPointElement::~MPointElement() = default;

void MPointElement::scale(double f)
{
    point.scale(f);
}

void MPointElement::rotate(MPoint centre, double degrees)
{
    point = rotatePointAbout(point, centre, degrees);
}

void MPointElement::translate(double dx, double dy)
{
    point += MVector(dx, dy);
}

void MPointElement::reflectAcross(MSimpleLineSegment const& s)
{
    point = s.reflectPoint(point);
}

void MPointElement::apply3DTransform(double z, double a, double b)
{
    point = do3DTransform(point, z, a, b);
}

void MPointElement::applyAffineTransformation(MVector const& u, MVector const& v)
{
    point = doAffineTransformation(point, u, v);
}

CSize MPointElement::PDOutputOrigin(DvPainter* p, CPoint const& origin, int measureOnly)
{
    int const t = m_style.thickness();
    long long const h = (static_cast<long long>(t) - 1) / 2;
    if (!measureOnly && p) {
        double const cx = double(truncBound(point.x)) + origin.x;
        double const cy = double(truncBound(point.y)) + origin.y;
        p->save();
        p->setBrush(m_style.getBrush());
        p->setPen(QPen(Qt::NoPen));
        p->drawEllipse(QRectF(cx - t / 2.0, cy - t / 2.0, t, t));
        p->restore();
    }
    int const s = clampBound(2 * h + 1);
    return CSize(s, s);
}

bool MPointElement::getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY,
                                     int)
{
    long long const h = (static_cast<long long>(m_style.thickness()) - 1) / 2;
    long long const cx = static_cast<long long>(truncBound(point.x)) + origin.x;
    long long const cy = static_cast<long long>(truncBound(point.y)) + origin.y;
    minX = clampBound(cx - h);
    maxX = clampBound(cx + h);
    minY = clampBound(cy - h);
    maxY = clampBound(cy + h);
    return true;
}

unsigned int MPointElement::getSignature()
{
    MPoint const s = snapToGrid(point, 1, 1);
    return unsigned(roundToInt(190000 * s.x + 3 * s.y));
}

void MPointElement::Serialize(CArchive& ar)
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
    point.Serialize(ar);
}
