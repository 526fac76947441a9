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
