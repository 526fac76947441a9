#include "geometry/elements/MSimplePolygon.h"

#include <QBrush>
#include <QPointF>

#include <vector>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/elements/GeometryBounds.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/PointList.h"
#include "helpers/geometry/GeometryHelpers.h"
#include "helpers/problems/NumericUtils.h"
#include "output/painting/DvPainter.h"

DV_IMPLEMENT_SERIAL(MSimplePolygon, "CObject", 1)

MSimplePolygon::MSimplePolygon(int fill, CString const& name) : MGeometryElement(name), m_fill(fill)
{
}

MSimplePolygon::MSimplePolygon(int count, double side, int fill, CString const& name)
    : MGeometryElement(name), m_fill(fill)
{
    MPoint current(0, 0);
    MVector edge(-side, 0);
    for (int i = 0; i < count; ++i) {
        m_points.append(new MPoint(current));
        edge = edge.rotate(-360.0 / count);
        current += edge;
    }
}

MSimplePolygon::MSimplePolygon(MSimplePolygon const& other)
    : MGeometryElement(other), m_fill(other.m_fill)
{
    for (MPoint const* q : other.m_points)
        m_points.append(new MPoint(*q));
}

MSimplePolygon& MSimplePolygon::operator=(MSimplePolygon const& other)
{
    if (this != &other) {
        MGeometryElement::operator=(other);
        removeAll();
        for (MPoint const* q : other.m_points)
            m_points.append(new MPoint(*q));
        m_fill = other.m_fill;
    }
    return *this;
}

MSimplePolygon::~MSimplePolygon()
{
    removeAll();
}

void MSimplePolygon::addPoint(MPoint const& p)
{
    m_points.append(new MPoint(p));
}

void MSimplePolygon::removeAll()
{
    qDeleteAll(m_points);
    m_points.clear();
}

bool MSimplePolygon::getPoint(int i, MPoint& p) const
{
    if (i < 0 || i >= m_points.size())
        return false;
    p = *m_points.at(i);
    return true;
}

bool MSimplePolygon::setPoint(int i, MPoint const& p)
{
    if (i < 0 || i >= m_points.size())
        return false;
    *m_points[i] = p;
    return true;
}

bool MSimplePolygon::hasPoint(MPoint const& p) const
{
    for (MPoint const* q : m_points)
        if (*q == p)
            return true;
    return false;
}

bool MSimplePolygon::operator==(MSimplePolygon const& o) const
{
    if (m_points.size() != o.m_points.size())
        return false;
    for (MPoint const* p : m_points)
        if (!o.hasPoint(*p))
            return false;
    return true;
}

void MSimplePolygon::scale(double f)
{
    dv::points::scale(m_points, f);
}

void MSimplePolygon::rotate(MPoint centre, double degrees)
{
    dv::points::rotate(m_points, centre, degrees);
}

void MSimplePolygon::translate(double dx, double dy)
{
    dv::points::translate(m_points, dx, dy);
}

void MSimplePolygon::reflectAcross(MSimpleLineSegment const& s)
{
    dv::points::reflectAcross(m_points, s);
}

void MSimplePolygon::apply3DTransform(double z, double a, double b)
{
    dv::points::apply3DTransform(m_points, z, a, b);
}

void MSimplePolygon::applyAffineTransformation(MVector const& u, MVector const& v)
{
    dv::points::applyAffineTransformation(m_points, u, v);
}

CSize MSimplePolygon::PDOutputOrigin(DvPainter* p, CPoint const& origin, int measureOnly)
{
    if (!measureOnly && p && m_points.size() >= 3) {
        std::vector<QPointF> corners;
        corners.reserve(size_t(m_points.size()));
        for (MPoint const* q : m_points)
            corners.emplace_back(double(truncBound(q->x + origin.x)),
                                 double(truncBound(q->y + origin.y)));
        p->save();
        p->setPen(m_style.getPen(0));
        if (m_fill)
            p->setBrush(m_style.getBrush());
        else
            p->setBrush(Qt::NoBrush);
        p->drawPolygon(corners.data(), int(corners.size()), Qt::OddEvenFill);
        p->restore();
    }
    return getSize();
}

bool MSimplePolygon::getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY,
                                      int)
{
    return dv::points::extents(m_points, origin, minX, maxX, minY, maxY);
}

unsigned int MSimplePolygon::getSignature()
{
    unsigned h = unsigned(m_points.size()) * 110117u;
    for (MPoint* q : m_points) {
        *q = snapToGrid(*q, 1, 1);
        h ^= unsigned(roundToInt(q->x * 214700 + q->y));
    }
    return m_fill ? ~h : h;
}

void MSimplePolygon::Serialize(CArchive& ar)
{
    MGeometryElement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << 1u;
        dv::points::store(ar, m_points);
        ar << unsigned(m_fill);
        return;
    }
    int version = 0;
    ar >> version;
    if (version > 1)
        throwLoadingFutureVersionException();
    dv::points::load(ar, m_points);
    unsigned fill = 0;
    ar >> fill;
    m_fill = int(fill);
}
