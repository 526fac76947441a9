#include "geometry/MSimplePolygon.h"

#include <QPointF>
#include <QVector>

#include <algorithm>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/GeometryBounds.h"
#include "geometry/MSimpleLineSegment.h"
#include "helpers/GeometryHelpers.h"
#include "helpers/NumericUtils.h"
#include "output/DvPainter.h"

DV_IMPLEMENT_SERIAL(MSimplePolygon, "CObject", 1)

MSimplePolygon::MSimplePolygon(int fill, CString const& name)
    : MGeometryElement(name), m_fill(fill)
{
}

MSimplePolygon::MSimplePolygon(int count, double side, int fill, CString const& name)
    : MGeometryElement(name), m_fill(fill)
{
    MPoint current(0, 0);
    MVector edge(-side, 0);
    for (int i = 0; i < count; ++i) {
        addPoint(current);
        edge = edge.rotate(-360.0 / count);
        current = current + edge;
    }
}

MSimplePolygon::MSimplePolygon(MSimplePolygon const& other) : MGeometryElement(other)
{
    m_fill = other.m_fill;
    for (MPoint const* p : other.m_points)
        m_points.append(new MPoint(*p));
}

MSimplePolygon& MSimplePolygon::operator=(MSimplePolygon const& other)
{
    if (this == &other)
        return *this;
    MGeometryElement::operator=(other);
    m_fill = other.m_fill;
    removeAll();
    for (MPoint const* p : other.m_points)
        m_points.append(new MPoint(*p));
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
    p = *m_points[i];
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
    return std::any_of(m_points.begin(), m_points.end(),
                       [&p](MPoint const* q) { return *q == p; });
}

bool MSimplePolygon::operator==(MSimplePolygon const& o) const
{
    if (m_points.size() != o.m_points.size())
        return false;
    return std::all_of(m_points.begin(), m_points.end(),
                       [&o](MPoint const* p) { return o.hasPoint(*p); });
}

void MSimplePolygon::scale(double f)
{
    for (MPoint* p : m_points)
        p->scale(f);
}

void MSimplePolygon::rotate(MPoint centre, double degrees)
{
    for (MPoint* p : m_points)
        *p = rotatePointAbout(*p, centre, degrees);
}

void MSimplePolygon::translate(double dx, double dy)
{
    for (MPoint* p : m_points)
        *p += MVector(dx, dy);
}

void MSimplePolygon::reflectAcross(MSimpleLineSegment const& s)
{
    for (MPoint* p : m_points)
        *p = s.reflectPoint(*p);
}

void MSimplePolygon::apply3DTransform(double z, double a, double b)
{
    for (MPoint* p : m_points)
        *p = do3DTransform(*p, z, a, b);
}

void MSimplePolygon::applyAffineTransformation(MVector const& u, MVector const& v)
{
    for (MPoint* p : m_points)
        *p = doAffineTransformation(p->x, p->y, u, v);
}

CSize MSimplePolygon::PDOutputOrigin(DvPainter* p, CPoint const& origin, int measureOnly)
{
    if (!measureOnly && p && m_points.size() >= 3) {
        QVector<QPointF> corners;
        corners.reserve(m_points.size());
        for (MPoint const* v : std::as_const(m_points))
            corners.append(QPointF(v->x + double(origin.x), v->y + double(origin.y)));
        p->save();
        p->setPen(m_style.getPen(0));
        if (m_fill)
            p->setBrush(m_style.getBrush());
        else
            p->setBrush(Qt::NoBrush);
        p->drawPolygon(corners.constData(), int(corners.size()), Qt::OddEvenFill);
        p->restore();
    }
    return getSize();
}

bool MSimplePolygon::getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY,
                                      int)
{
    if (m_points.isEmpty())
        return false;
    bool first = true;
    for (MPoint const* v : std::as_const(m_points)) {
        double const x = v->x + origin.x;
        double const y = v->y + origin.y;
        if (first) {
            minX = maxX = truncBound(x);
            minY = maxY = truncBound(y);
            first = false;
            continue;
        }
        if (x < minX)
            minX = truncBound(x);
        if (x > maxX)
            maxX = truncBound(x);
        if (y < minY)
            minY = truncBound(y);
        if (y > maxY)
            maxY = truncBound(y);
    }
    return true;
}

unsigned int MSimplePolygon::getSignature()
{
    unsigned h = unsigned(m_points.size()) * 110117u;
    for (MPoint* v : std::as_const(m_points)) {
        *v = snapToGrid(*v, 1, 1);
        h ^= unsigned(roundToInt(v->x * 214700 + v->y));
    }
    return m_fill ? ~h : h;
}

void MSimplePolygon::Serialize(CArchive& ar)
{
    MGeometryElement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << 1u;
        ar.WriteCount(unsigned(m_points.size()));
        for (MPoint* v : std::as_const(m_points))
            ar.WriteObject(v);
        ar << unsigned(m_fill);
        return;
    }
    int version = 0;
    ar >> version;
    if (version > 1)
        throwLoadingFutureVersionException();
    // Every entry takes at least its two-byte tag.
    unsigned const n = ar.ReadCheckedCount(2);
    for (unsigned i = 0; i < n; ++i) {
        MPoint* v = dvReadObject<MPoint>(ar);
        if (!v)
            continue;
        // A vertex belongs to this polygon alone; a record that refers back
        // to a point read before would make two owners of it.
        if (!ar.lastReadWasNew(v))
            throw MArchiveCorrupt();
        m_points.append(v);
    }
    unsigned fill = 0;
    ar >> fill;
    m_fill = int(fill);
}
