#include "geometry/solids/MPrismEx.h"

void MPrismEx::reflectAcross(MSimpleLineSegment const& line)
{
    MShape::reflectAcross(line);
    swapEdgeEndpoints();
}
