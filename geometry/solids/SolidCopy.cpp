#include "geometry/solids/SolidCopy.h"

#include "geometry/solids/MCone.h"
#include "geometry/solids/MRectangularPrismEx.h"
#include "geometry/solids/MSphere.h"
#include "geometry/solids/MTriangularPrismEx.h"

MGeometryElement* copySolid(MGeometryElement const& e)
{
    // Derived classes before their bases.
    for (auto copy : {copyAs<MTriangularPrismEx>, copyAs<MRectangularPrismEx>, copyAs<MPrism>,
                      copyAs<MCone>, copyAs<MSphere>}) {
        if (MGeometryElement* made = copy(e))
            return made;
    }
    return nullptr;
}
