#include <cstdlib>

#include "helpers/geometry/TrigHelpers.h"
#include "math/expression/MExpression.h"

double getWellKnownTrigAngle(int upTo180)
{
    static int const kAngles[] = {30, 45, 60, 90, 120, 135, 150, 180,
                                  210, 225, 240, 270, 300, 315, 330};
    int const k = std::rand() % (upTo180 ? 9 : 16);
    return k == 0 ? 0.0 : double(kAngles[k - 1]);
}

MExpression getWellKnownTrigRatioValue(int code, int negativePercent, int allowUndefined)
{
    MExpression value;
    if (code >= 0 && code <= 5) {
        bool const sineOrCosine = code == 0 || code == 1;
        int const k = std::rand() % (sineOrCosine || allowUndefined ? 5 : 4);
        MExpression const two(2L);
        MExpression const three(3L);
        if (sineOrCosine) {
            switch (k) {
            case 0: value = MExpression(0L); break;
            case 1: value = MExpression(1L) / two; break;
            case 2: value = sqrt(two) / two; break;
            case 3: value = sqrt(three) / two; break;
            default: value = MExpression(1L); break;
            }
        } else if (code == 3 || code == 4) {
            switch (k) {
            case 0: value = MExpression(1L); break;
            case 1: value = two; break;
            case 2: value = two * sqrt(three) / three; break;
            case 3: value = sqrt(two); break;
            default: value = MExpression::invalidExp(); break;
            }
        } else {
            switch (k) {
            case 0: value = MExpression(0L); break;
            case 1: value = sqrt(three) / three; break;
            case 2: value = MExpression(1L); break;
            case 3: value = sqrt(three); break;
            default: value = MExpression::invalidExp(); break;
            }
        }
    }
    if (std::rand() % 100 < negativePercent)
        value = -value;
    value.simplifyExpression(600, nullptr, 0);
    return value;
}
