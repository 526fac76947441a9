#include "geometry/shapes/QuadrilateralSupport.h"

#include <algorithm>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/shapes/MKite.h"
#include "geometry/shapes/MParallelogram.h"
#include "geometry/shapes/MPolygon.h"
#include "geometry/shapes/MQuadrilateral.h"
#include "geometry/shapes/MRectangle.h"
#include "geometry/shapes/MTrapezoid.h"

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

void serializeQuadrilateralVersion(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << 1u;
        return;
    }
    int version = 0;
    ar >> version;
    if (version >= 2)
        throwLoadingFutureVersionException();
}

bool lengthsLookEqual(double a, double b, double percent)
{
    double const longer = std::max(a, b);
    double const shorter = std::min(a, b);
    return longer * percent / 100 > longer - shorter;
}


namespace {

template <class T>
MGeometryElement* copyIf(MGeometryElement const& e)
{
    if (auto const* t = dynamic_cast<T const*>(&e))
        return new T(*t);
    return nullptr;
}

} // namespace

MGeometryElement* copyQuadrilateral(MGeometryElement const& element)
{
    // Derived classes before their bases.
    for (auto copy : {copyIf<MSquare>, copyIf<MRectangle>, copyIf<MRhombus>,
                      copyIf<MParallelogram>, copyIf<MTrapezoid>, copyIf<MKite>,
                      copyIf<MQuadrilateral>})
        if (MGeometryElement* made = copy(element))
            return made;
    return nullptr;
}

MGeometryElement* MShape::addElement(MRectangle const& e)
{
    return addElement(copyQuadrilateral(e));
}

MGeometryElement* MShape::addElement(MParallelogram const& e)
{
    return addElement(copyQuadrilateral(e));
}

MGeometryElement* MShape::addElement(MTrapezoid const& e)
{
    return addElement(copyQuadrilateral(e));
}
