#include "geometry/elements/MSimplePolyLine.h"


#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/elements/GeometryBounds.h"
#include "geometry/elements/MSimplePolygon.h"
#include "geometry/elements/PointList.h"
#include "helpers/geometry/GeometryHelpers.h"
#include "output/painting/DvPainter.h"

DV_IMPLEMENT_SERIAL(MSimplePolyLine, "CObject", 1)

MSimplePolyLine::MSimplePolyLine(CString const& name) : MGeometryElement(name) {}

MSimplePolyLine::MSimplePolyLine(QList<MPoint> const& points, CString const& name) : MGeometryElement(name)
{
    for (MPoint const& p : points)
        m_points.append(new MPoint(p));
}

MSimplePolyLine::MSimplePolyLine(MSimplePolyLine const& other) : MGeometryElement(other)
{
    for (MPoint const* q : other.m_points)
        m_points.append(new MPoint(*q));
}

MSimplePolyLine& MSimplePolyLine::operator=(MSimplePolyLine const& other)
{
    if (this != &other) {
        MGeometryElement::operator=(other);
        removeAll();
        for (MPoint const* q : other.m_points)
            m_points.append(new MPoint(*q));
    }
    return *this;
}

MSimplePolyLine::~MSimplePolyLine()
{
    removeAll();
}

void MSimplePolyLine::addPoint(MPoint const& p)
{
    m_points.append(new MPoint(p));
}

void MSimplePolyLine::addPoint(MPoint* p)
{
    if (p)
        m_points.append(p);
}

void MSimplePolyLine::removeAll()
{
    qDeleteAll(m_points);
    m_points.clear();
}

bool MSimplePolyLine::getPoint(int i, MPoint& p) const
{
    if (i < 0 || i >= m_points.size())
        return false;
    p = *m_points.at(i);
    return true;
}

bool MSimplePolyLine::setPoint(int i, MPoint const& p)
{
    if (i < 0 || i >= m_points.size())
        return false;
    *m_points[i] = p;
    return true;
}

bool MSimplePolyLine::removePoint(int i)
{
    if (i < 0 || i >= m_points.size())
        return false;
    delete m_points.takeAt(i);
    return true;
}

bool MSimplePolyLine::getFirstPoint(MPoint& p) const
{
    return getPoint(0, p);
}

bool MSimplePolyLine::getLastPoint(MPoint& p) const
{
    return getPoint(int(m_points.size()) - 1, p);
}

double MSimplePolyLine::getLength() const
{
    double length = 0;
    for (int i = 1; i < m_points.size(); ++i)
        length += MVector(*m_points[i - 1], *m_points[i]).norm();
    return length;
}

void MSimplePolyLine::simplify(double maxAngle)
{
    if (m_points.size() < 3)
        return;
    int j = 1;
    while (j < m_points.size() - 1) {
        if (getAngleMeasurement(*m_points[j - 1], *m_points[j], *m_points[j + 1]) > maxAngle)
            delete m_points.takeAt(j);
        else
            ++j;
    }
}

void MSimplePolyLine::moveToPolygon(MSimplePolygon& polygon, int reverse)
{
    if (reverse) {
        for (int i = int(m_points.size()) - 1; i >= 0; --i)
            polygon.addPoint(*m_points[i]);
    } else {
        for (MPoint const* q : m_points)
            polygon.addPoint(*q);
    }
    removeAll();
}

bool MSimplePolyLine::operator==(MSimplePolyLine const& o) const
{
    qsizetype const n = m_points.size();
    if (n != o.m_points.size())
        return false;
    bool forward = true;
    bool backward = true;
    for (qsizetype i = 0; i < n; ++i) {
        forward = forward && *m_points[i] == *o.m_points[i];
        backward = backward && *m_points[i] == *o.m_points[n - 1 - i];
    }
    return forward || backward;
}

void MSimplePolyLine::scale(double f)
{
    dv::points::scale(m_points, f);
}

void MSimplePolyLine::rotate(MPoint centre, double degrees)
{
    dv::points::rotate(m_points, centre, degrees);
}

void MSimplePolyLine::translate(double dx, double dy)
{
    dv::points::translate(m_points, dx, dy);
}

void MSimplePolyLine::reflectAcross(MSimpleLineSegment const& s)
{
    dv::points::reflectAcross(m_points, s);
}

void MSimplePolyLine::apply3DTransform(double z, double a, double b)
{
    dv::points::apply3DTransform(m_points, z, a, b);
}

void MSimplePolyLine::applyAffineTransformation(MVector const& u, MVector const& v)
{
    dv::points::applyAffineTransformation(m_points, u, v);
}

CSize MSimplePolyLine::PDOutputOrigin(DvPainter* p, CPoint const& origin, int measureOnly)
{
    int const count = int(m_points.size());
    if (!measureOnly && p && count >= 2) {
        if (m_bufferCapacity < count) {
            m_buffer = std::make_unique<QPointF[]>(size_t(count));
            m_bufferCapacity = count;
        }
        for (int i = 0; i < count; ++i)
            m_buffer[i] = QPointF(double(truncBound(m_points[i]->x + origin.x)),
                                  double(truncBound(m_points[i]->y + origin.y)));
        p->save();
        p->setPen(m_style.getPen(0));
        p->setBrush(Qt::NoBrush);
        p->drawPolyline(m_buffer.get(), count);
        p->restore();
    }
    return getSize();
}

bool MSimplePolyLine::getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY, int)
{
    return dv::points::extents(m_points, origin, minX, maxX, minY, maxY);
}

void MSimplePolyLine::Serialize(CArchive& ar)
{
    MGeometryElement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << 1u;
        dv::points::store(ar, m_points);
        return;
    }
    int version = 0;
    ar >> version;
    if (version > 1)
        throwLoadingFutureVersionException();
    dv::points::load(ar, m_points);
}
