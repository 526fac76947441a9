// Constructions on a polygon's sides and at its vertices: they pick the side
// or angle by number, name the result after the polygon and leave the
// drawing to the segment figure and the shape.
#include <algorithm>

#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/MPolygon.h"

MLineSegment* MPolygon::addPerpBisectorToSide(int i, double leftLength, double rightLength,
                                              double position, int bracket)
{
    MLineSegment* side = getSide(i);
    if (!side)
        return nullptr;
    CString name;
    name.Format("%s Side %i Perpendicular Bisector", getName().data(), i);
    return side->addPerpBisector(leftLength, rightLength, position, bracket, name);
}

MLineSegment* MPolygon::constructPerpBisector(int i, int withArcs, CString name)
{
    MLineSegment* side = getSide(i);
    if (!side)
        return nullptr;
    MLineSegment* bisector = side->constructPerpendicularBisector(withArcs);
    if (bisector && !name.IsEmpty())
        bisector->setName(name);
    return bisector;
}

MLineSegment* MPolygon::constructAngleBisector(int i, int showConstruction, CString name)
{
    MPoint previous, vertex, next;
    if (!getAngle(i, previous, vertex, next))
        return nullptr;
    // Short of the nearer neighbour, so that the arcs stay inside the figure.
    double const length = 0.9 * std::min(dist(vertex, previous), dist(vertex, next));
    return MShape::constructAngleBisector(previous, vertex, next, length, showConstruction, name);
}
