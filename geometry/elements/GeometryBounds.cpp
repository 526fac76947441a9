#include "geometry/elements/GeometryBounds.h"

#include <cmath>

int clampBound(long long v)
{
    if (v > kMaxBound)
        return int(kMaxBound);
    if (v < -kMaxBound)
        return int(-kMaxBound);
    return int(v);
}

int truncBound(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= double(kMaxBound))
        return int(kMaxBound);
    if (x <= double(-kMaxBound))
        return int(-kMaxBound);
    return int(x);
}

int roundBound(double x)
{
    return truncBound(x >= 0 ? x + 0.5 : x - 0.5);
}
