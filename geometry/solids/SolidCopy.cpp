#include "geometry/solids/SolidCopy.h"

#include "geometry/solids/MCone.h"
#include "geometry/solids/MCylinder.h"
#include "geometry/solids/MRectangularPrism.h"
#include "geometry/solids/MRectangularPrismEx.h"
#include "geometry/solids/MRectangularPyramid.h"
#include "geometry/solids/MSphere.h"
#include "geometry/solids/MTriangularPrismEx.h"

MGeometryElement* copySolid(MGeometryElement const& e)
{
    // Derived classes before their bases; the extended pyramids and the
    // regular-polygon prism have no branch and copy as the solid they extend.
    for (auto copy : {copyAs<MTriangularPrismEx>, copyAs<MRectangularPrismEx>,
                      copyAs<MRectangularPrism>, copyAs<MPrism>, copyAs<MRectangularPyramid>,
                      copyAs<MPyramid>, copyAs<MCylinder>, copyAs<MCone>, copyAs<MSphere>}) {
        if (MGeometryElement* made = copy(e))
            return made;
    }
    return nullptr;
}
