// The point lists that polygons and polylines own: the transforms, extents
// and archive form they share.
#pragma once

#include <QList>

class CArchive;
class CPoint;
class MPoint;
class MSimpleLineSegment;
class MVector;

namespace dv::points {

void scale(QList<MPoint*>& points, double f);
void rotate(QList<MPoint*>& points, MPoint const& centre, double degrees);
void translate(QList<MPoint*>& points, double dx, double dy);
void reflectAcross(QList<MPoint*>& points, MSimpleLineSegment const& s);
void apply3DTransform(QList<MPoint*>& points, double z, double a, double b);
void applyAffineTransformation(QList<MPoint*>& points, MVector const& u, MVector const& v);
// False for an empty list; otherwise the bounds of the points shifted by
// origin, each truncated toward zero.
bool extents(QList<MPoint*> const& points, CPoint origin, int& minX, int& maxX, int& minY, int& maxY);
// An object list of the points: written, or read and appended (each point
// owned once, a back-reference copied).
void store(CArchive& ar, QList<MPoint*> const& points);
void load(CArchive& ar, QList<MPoint*>& points);

} // namespace dv::points
