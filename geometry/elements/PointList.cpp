#include "geometry/elements/PointList.h"

#include <algorithm>

#include "foundation/CArchive.h"
#include "foundation/CRect.h"
#include "geometry/elements/GeometryBounds.h"
#include "geometry/elements/MPoint.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "helpers/geometry/GeometryHelpers.h"

namespace dv::points {

void scale(QList<MPoint*>& points, double f)
{
    for (MPoint* p : points)
        p->scale(f);
}

void rotate(QList<MPoint*>& points, MPoint const& centre, double degrees)
{
    for (MPoint* p : points)
        *p = rotatePointAbout(*p, centre, degrees);
}

void translate(QList<MPoint*>& points, double dx, double dy)
{
    for (MPoint* p : points)
        *p += MVector(dx, dy);
}

void reflectAcross(QList<MPoint*>& points, MSimpleLineSegment const& s)
{
    for (MPoint* p : points)
        *p = s.reflectPoint(*p);
}

void apply3DTransform(QList<MPoint*>& points, double z, double a, double b)
{
    for (MPoint* p : points)
        *p = do3DTransform(*p, z, a, b);
}

void applyAffineTransformation(QList<MPoint*>& points, MVector const& u, MVector const& v)
{
    for (MPoint* p : points)
        *p = doAffineTransformation(p->x, p->y, u, v);
}

bool extents(QList<MPoint*> const& points, CPoint origin, int& minX, int& maxX, int& minY, int& maxY)
{
    if (points.isEmpty())
        return false;
    bool first = true;
    for (MPoint const* q : points) {
        int const x = truncBound(q->x + origin.x);
        int const y = truncBound(q->y + origin.y);
        if (first) {
            minX = maxX = x;
            minY = maxY = y;
            first = false;
            continue;
        }
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    return true;
}

void store(CArchive& ar, QList<MPoint*> const& points)
{
    ar.WriteCount(unsigned(points.size()));
    for (MPoint const* q : points)
        ar.WriteObject(q);
}

void load(CArchive& ar, QList<MPoint*>& points)
{
    // Every entry takes at least its two-byte tag.
    unsigned const n = ar.ReadCheckedCount(2);
    for (unsigned i = 0; i < n; ++i) {
        MPoint* q = dvReadObject<MPoint>(ar);
        if (!q)
            continue;
        // A reference back to a point read before gets a copy of its own, so
        // that each point has one owner.
        if (ar.lastReadWasNew(q)) {
            ar.takeLastRead(q);
            points.append(q);
        } else {
            points.append(new MPoint(*q));
        }
    }
}

} // namespace dv::points
