#include <cstdlib>

#include "helpers/geometry/TrigHelpers.h"

double getWellKnownTrigAngle(int upTo180)
{
    static int const kAngles[] = {30, 45, 60, 90, 120, 135, 150, 180,
                                  210, 225, 240, 270, 300, 315, 330};
    int const k = std::rand() % (upTo180 ? 9 : 16);
    return k == 0 ? 0.0 : double(kAngles[k - 1]);
}
