// MPrismEx: the base of the prisms that keep their defining measures, draw
// themselves from them and draw flattened nets. A mirror image keeps every
// lateral edge running from the top to the base.
#pragma once

#include "geometry/solids/MPrism.h"

class MPrismEx : public MPrism
{
public:
    using MPrism::MPrism;

    using MShape::reflectAcross;
    void reflectAcross(MSimpleLineSegment const& line) override;
};
