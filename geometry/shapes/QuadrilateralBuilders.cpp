#include "geometry/shapes/QuadrilateralBuilders.h"

#include <cmath>
#include <utility>

#include "geometry/shapes/MParallelogram.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/PythagoreanTriples.h"
#include "helpers/problems/RandomSource.h"
#include "math/expression/MExpression.h"
#include "math/simplify/MSimplificationModes.h"

namespace {

constexpr double kDegrees = 180.0 / 3.141592653589793;

// The smallest multiple of unit that is at least minimum (unit itself when
// that is already enough).
int smallestMultipleAtLeast(int unit, int minimum)
{
    if (unit <= 0 || unit >= minimum)
        return unit;
    return (minimum + unit - 1) / unit * unit;
}

} // namespace

bool setPotentialQuadrilateralMeasures(int* angles, int* lengths, int minAngle, int maxAngle,
                                       int minSide, int maxSide)
{
    bool found = false;
    for (int tries = 0; tries < kRedrawLimit && !found; ++tries) {
        for (int k = 0; k < 3; ++k) {
            angles[k] = getRandom(minAngle, maxAngle, 0);
            if (meetsChance(80))
                angles[k] = roundToNearestMultipleInt(angles[k], meetsChance(65) ? 5 : 2);
        }
        angles[3] = 360 - angles[0] - angles[1] - angles[2];
        found = minAngle <= angles[3] && angles[3] <= maxAngle;
    }
    for (int k = 0; k < 4; ++k)
        lengths[k] = 50 * getRandom(minSide / 50, maxSide / 50, 0);
    return found;
}

MParallelogram* createRandomParallelogram(int minAngle, int maxAngle, int minSide, int maxSide)
{
    int angles[4];
    int lengths[4];
    for (int tries = 0; tries < kRedrawLimit; ++tries) {
        if (!setPotentialQuadrilateralMeasures(angles, lengths, minAngle, maxAngle, minSide,
                                               maxSide))
            break;
        auto* figure = new MParallelogram(lengths[3], angles[0], lengths[0], CString());
        if (figure->measuresAreWithinLimits(minAngle, maxAngle, minSide, maxSide))
            return figure;
        delete figure;
    }
    reportRedrawLimit("createRandomParallelogram");
    return nullptr;
}

MParallelogram* createRandomParallelogram(int minSide, int maxSide, int sideStep, int minAngle,
                                          int maxAngle, int angleStep, CString name)
{
    if (sideStep < 2)
        sideStep = 1;
    if (angleStep < 1)
        angleStep = 1;
    int const base = sideStep * getRandom(minSide / sideStep, maxSide / sideStep, 1);
    int const side = sideStep * getRandom(minSide / sideStep, maxSide / sideStep, 1);
    int const angle = angleStep * getRandom(minAngle / angleStep, maxAngle / angleStep, 1);
    return new MParallelogram(base, angle, side, name);
}

MRhombus* createRandomRhombus(int minAngle, int maxAngle, int minSide, int maxSide,
                              bool evenAngle, bool avoidNearRight)
{
    int angles[4];
    int lengths[4];
    for (int tries = 0; tries < kRedrawLimit; ++tries) {
        if (!setPotentialQuadrilateralMeasures(angles, lengths, minAngle, maxAngle, minSide,
                                               maxSide))
            break;
        if ((evenAngle && angles[0] % 2 != 0) ||
            (avoidNearRight && angles[0] >= 86 && angles[0] <= 94))
            continue;
        auto* figure = new MRhombus(lengths[3], angles[0], CString());
        if (figure->measuresAreWithinLimits(minAngle, maxAngle, minSide, maxSide))
            return figure;
        delete figure;
    }
    reportRedrawLimit("createRandomRhombus");
    return nullptr;
}

MRhombus* createRandomRhombusWithPerfectRightTriangles(int& legA, int& legB, int& hypotenuse,
                                                       double& halfAngle, int minSide)
{
    getRandomRightTriangleSides(legA, legB, hypotenuse, 30);
    if (meetsChance(50))
        std::swap(legA, legB);
    halfAngle = std::atan(double(legA) / legB) * kDegrees;
    int const side = smallestMultipleAtLeast(hypotenuse, minSide);
    return new MRhombus(side, 2 * halfAngle, CString());
}

MRhombus* createRandomRhombusWithSpecialTriangles(MExpression& shortLeg, MExpression& longLeg,
                                                  MExpression& hypotenuse, int& halfAngle,
                                                  int minSide)
{
    halfAngle = 30;
    int const d = getRand(3, 15, 0);
    shortLeg = MExpression(d);
    longLeg = MExpression(d) * root(MExpression(2), MExpression(3));
    longLeg.simplifyExpression(SIPRODUCTS, nullptr, 0);
    hypotenuse = MExpression(2 * d);
    hypotenuse.simplifyExpression(SIPRODUCTS, nullptr, 0);
    int const side = smallestMultipleAtLeast(2 * d, minSide);
    return new MRhombus(side, 2 * halfAngle, CString());
}
