#include "geometry/solids/SolidCopy.h"

#include "geometry/solids/MCone.h"
#include "geometry/solids/MRectangularPrismEx.h"
#include "geometry/solids/MSphere.h"
#include "geometry/solids/MTriangularPrismEx.h"

namespace {

template <class T>
MGeometryElement* copyIf(MGeometryElement const& e)
{
    if (auto const* t = dynamic_cast<T const*>(&e))
        return new T(*t);
    return nullptr;
}

} // namespace

MGeometryElement* copySolid(MGeometryElement const& e)
{
    // Derived classes before their bases.
    for (auto copy : {copyIf<MTriangularPrismEx>, copyIf<MRectangularPrismEx>, copyIf<MPrism>,
                      copyIf<MCone>, copyIf<MSphere>}) {
        if (MGeometryElement* made = copy(e))
            return made;
    }
    return nullptr;
}
