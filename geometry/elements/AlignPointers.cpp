#include "geometry/elements/MGeometryElement.h"

void positionSideBySide(MGeometryElement* a, MGeometryElement* b, double gap)
{
    if (a && b)
        positionSideBySide(*a, *b, gap);
}
