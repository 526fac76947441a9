#include "geometry/shapes/QuadrilateralSupport.h"

#include <algorithm>

#include "geometry/shapes/MKite.h"
#include "geometry/shapes/MParallelogram.h"
#include "geometry/shapes/MPolygon.h"
#include "geometry/shapes/MQuadrilateral.h"
#include "geometry/shapes/MRectangle.h"
#include "geometry/shapes/MTrapezoid.h"

bool lengthsLookEqual(double a, double b, double percent)
{
    double const longer = std::max(a, b);
    double const shorter = std::min(a, b);
    return longer * percent / 100 > longer - shorter;
}


MGeometryElement* copyQuadrilateral(MGeometryElement const& element)
{
    // Derived classes before their bases.
    for (auto copy : {copyAs<MSquare>, copyAs<MRectangle>, copyAs<MRhombus>,
                      copyAs<MParallelogram>, copyAs<MTrapezoid>, copyAs<MKite>,
                      copyAs<MQuadrilateral>})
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
