#include "geometry/shapes/QuadrilateralMarks.h"

#include "geometry/shapes/MPolygon.h"

void addArcsAtVertex(MPolygon& polygon, int i, int count, double scale, unsigned colour)
{
    MPoint previous, vertex, next;
    if (!polygon.getAngle(i, previous, vertex, next))
        return;
    CString name;
    name.Format("%s Angle %i Arc", polygon.getName().data(), i);
    polygon.addAngleArcs(count, previous, vertex, next, 0, polygon.angleIsReflex(i), scale, name,
                         colour);
}

MShape* addRightAngleBracketAtVertex(MPolygon& polygon, int i, double scale, unsigned colour)
{
    MPoint previous, vertex, next;
    if (!polygon.getAngle(i, previous, vertex, next))
        return nullptr;
    CString name;
    name.Format("%s Angle %i Right Angle Bracket", polygon.getName().data(), i);
    return polygon.addRightAngleBracket(previous, vertex, next, scale, colour, name);
}
