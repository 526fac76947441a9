#include "geometry/shapes/QuadrilateralBuilders.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/shapes/MKite.h"
#include "geometry/shapes/MParallelogram.h"
#include "geometry/shapes/MQuadrilateral.h"
#include "geometry/shapes/MTrapezoid.h"
#include "output/typesetting/LogicalUnits.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/PythagoreanTriples.h"
#include "helpers/problems/RandomSource.h"
#include "math/expression/MExpression.h"
#include "math/simplify/MSimplificationModes.h"

namespace {

constexpr double kDegrees = 180.0 / 3.141592653589793;

double tanDegrees(double a)
{
    return std::tan(a / kDegrees);
}

// A bottom angle of a random trapezoid: 30 to 90, a multiple of 5 with a
// chance of 65 in 100.
int drawBaseAngle(int low)
{
    int a = getRandom(low, 90, 0);
    if (meetsChance(65))
        a = roundToNearestMultipleInt(a, 5);
    return a;
}

// Runs make() on fresh measure sets until the figure it builds lies within
// the limits; null when the limits admit none.
template <class Figure, class Make>
Figure* buildWithinLimits(int minAngle, int maxAngle, int minSide, int maxSide, char const* where,
                          Make make)
{
    int angles[4];
    int lengths[4];
    for (int tries = 0; tries < kRedrawLimit; ++tries) {
        if (!setPotentialQuadrilateralMeasures(angles, lengths, minAngle, maxAngle, minSide,
                                               maxSide))
            break;
        Figure* figure = make(angles, lengths);
        if (!figure)
            continue;
        if (figure->measuresAreWithinLimits(minAngle, maxAngle, minSide, maxSide))
            return figure;
        delete figure;
    }
    reportRedrawLimit(where);
    return nullptr;
}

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
    return buildWithinLimits<MParallelogram>(
        minAngle, maxAngle, minSide, maxSide, "createRandomParallelogram",
        [](int* angles, int* lengths) {
            return new MParallelogram(lengths[3], angles[0], lengths[0], CString());
        });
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
    return buildWithinLimits<MRhombus>(
        minAngle, maxAngle, minSide, maxSide, "createRandomRhombus",
        [=](int* angles, int* lengths) -> MRhombus* {
            if ((evenAngle && angles[0] % 2 != 0) ||
                (avoidNearRight && angles[0] >= 86 && angles[0] <= 94))
                return nullptr;
            return new MRhombus(lengths[3], angles[0], CString());
        });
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

bool canFormTrapezoid(double top, double angle1, double angle4, double height)
{
    if (angle4 <= 0 || angle4 >= 180 || angle1 >= 180 || angle1 <= 0)
        return false;
    double const x = trapezoidLegReach(height, angle1) + top;
    if (angle4 <= 90)
        return true;
    return x - height * tanDegrees(angle4 - 90) > 0;
}

bool canFormQuadrilateral(double bottom, double left, double angle1, double angle2,
                          double angle4)
{
    double const angle3 = 360 - angle1 - angle2 - angle4;
    for (double a : {angle1, angle2, angle4, angle3})
        if (a <= 0 || a >= 180)
            return false;
    // The triangle V1 V2 V4: its side V2V4 and its angle at V4.
    double const q = std::sqrt(left * left + bottom * bottom -
                               2 * left * bottom * std::cos(angle1 / kDegrees));
    double const r =
        std::acos((q * q + bottom * bottom - left * left) / (2 * bottom * q)) * kDegrees;
    return angle4 > r + 5 && angle2 > 180 - angle1 - r + 5;
}

bool canFormKite(double apexAngle, double, double sideAngle)
{
    double const e = 360 - apexAngle - 2 * sideAngle;
    return apexAngle > 0 && apexAngle < 180 && sideAngle > 0 && sideAngle < 180 && e > 0 &&
           e < 180;
}

MTrapezoid* createRandomTrapezoidByAngles(int minAngle, int maxAngle, int minSide, int maxSide)
{
    return buildWithinLimits<MTrapezoid>(
        minAngle, maxAngle, minSide, maxSide, "createRandomTrapezoidByAngles",
        [](int* angles, int* lengths) -> MTrapezoid* {
            do {
                angles[0] = drawBaseAngle(30);
                angles[3] = drawBaseAngle(30);
            } while (angles[0] == 90 && angles[3] == 90);
            if (!canFormTrapezoid(lengths[1], angles[0], angles[3], lengths[0]))
                return nullptr;
            return new MTrapezoid(lengths[1], angles[0], angles[3], lengths[0], 0.0, CString());
        });
}

MTrapezoid* createRandomIsoscelesTrapezoidByAngles(int minAngle, int maxAngle, int minSide,
                                                   int maxSide)
{
    int const low = std::min(minAngle, 80);
    return buildWithinLimits<MTrapezoid>(
        minAngle, maxAngle, minSide, maxSide, "createRandomIsoscelesTrapezoidByAngles",
        [low](int*, int* lengths) -> MTrapezoid* {
            int a = 90;
            while (a == 90)
                a = drawBaseAngle(low);
            int const height = MulDiv(lengths[0], getRandom(1, 10, 0), 10);
            if (!canFormTrapezoid(lengths[1], a, a, height))
                return nullptr;
            return new MTrapezoid(lengths[1], a, a, height, 0.0, CString());
        });
}

MQuadrilateral* createRandomQuadrilateralByAngles(int minAngle, int maxAngle, int minSide,
                                                  int maxSide)
{
    return buildWithinLimits<MQuadrilateral>(
        minAngle, maxAngle, minSide, maxSide, "createRandomQuadrilateralByAngles",
        [](int* angles, int* lengths) -> MQuadrilateral* {
            if (!canFormQuadrilateral(lengths[3], lengths[0], angles[0], angles[1], angles[3]))
                return nullptr;
            return new MQuadrilateral(lengths[3], lengths[0], angles[0], angles[1], angles[3],
                                      CString());
        });
}

MKite* createRandomKiteByAngles(int minAngle, int maxAngle, int minSide, int maxSide,
                                bool evenApex)
{
    return buildWithinLimits<MKite>(
        minAngle, maxAngle, minSide, maxSide, "createRandomKiteByAngles",
        [=](int* angles, int* lengths) -> MKite* {
            if (evenApex && angles[0] % 2 != 0)
                return nullptr;
            int const a = angles[0];
            int const d = angles[1];
            if (a < 1 || a > 179 || d < 1 || d > 179 || !canFormKite(a, lengths[0], d))
                return nullptr;
            auto* kite = new MKite(CString());
            kite->createKite(a, lengths[0], d);
            return kite;
        });
}

MTrapezoid* createRandomTrapezoidBySides(int minLength, int maxLength, int step, CString name)
{
    if (step < 2)
        step = 1;
    int const lo = minLength / step;
    int const hi = maxLength / step;
    int b = step * getRandom(lo, hi, 1);
    int B = step * getRandom(lo, hi, 1);
    int const leg = step * getRandom(lo, hi, 1);
    if (b > B)
        std::swap(b, B);
    // The least whole angle at which the top base stays within the bottom
    // one (rounded up: a degree less lets it pass V4); bases that differ by
    // the leg or more allow any angle, and a flat figure is no trapezoid.
    double const reach = std::min(1.0, double(B - b) / leg);
    int const least = std::max(1, roundUp(std::acos(reach) * kDegrees - 1e-9));
    auto* figure = new MTrapezoid(name);
    figure->createTrapezoid(B, getRandom(least, 90, 0), leg, b);
    return figure;
}

MKite* createRandomKiteBySides(int minLength, int maxLength, int step, CString name)
{
    if (step < 2)
        step = 1;
    for (int tries = 0; tries < kRedrawLimit; ++tries) {
        int const far = step * getRandom(minLength / step, maxLength / step, 1);
        int const apex = step * getRandom(minLength / step, maxLength / step, 1);
        // The cosine of the widest apex angle at which the kite exists.
        double const c = 1 - 2.0 * far * far / (double(apex) * apex);
        if (c <= -1 || c >= 0.965)
            continue;
        int const angle = getRandom(15, roundDown(std::acos(c) * kDegrees), 0);
        return new MKite(angle, apex, far, 0, name);
    }
    reportRedrawLimit("createRandomKiteBySides");
    return nullptr;
}

MKite* createRandomKiteWithPerfectRightTriangles(int& legA, int& legB, int& hypotenuse,
                                                 double& halfApex, int& farLeg, int minSize)
{
    getRandomRightTriangleSides(legA, legB, hypotenuse, 30);
    if (meetsChance(50))
        std::swap(legA, legB);
    halfApex = std::atan(double(legA) / legB) * kDegrees;
    int const k = getRand(3, 5, 0);
    farLeg = int(legB + legB * k / 10.0);
    if (farLeg == legB)
        farLeg = legB + 1;
    int const scale = smallestMultipleAtLeast(hypotenuse, minSize) / hypotenuse;
    return new MKite(double((legB + farLeg) * scale), double(2 * legA * scale),
                     double(legB * scale), 0, 0, CString());
}

MKite* createRandomKiteWithSpecialTriangles(MExpression& shortLeg, MExpression& longLeg,
                                            MExpression& hypotenuse, int& halfApex,
                                            MExpression& farLeg, int minSize)
{
    halfApex = 30;
    int const d = getRand(3, 15, 0);
    shortLeg = MExpression(d);
    longLeg = root(MExpression(2), MExpression(3)) * MExpression(d);
    longLeg.simplifyExpression(SISUMOFQUOTIENTS, nullptr, 0);
    int const j = getRand(1, 5, 0);
    farLeg = root(MExpression(2), MExpression(3)) * MExpression(d + j);
    farLeg.simplifyExpression(SISUMOFQUOTIENTS, nullptr, 0);
    hypotenuse = MExpression(2 * d);
    hypotenuse.simplifyExpression(SISUMOFQUOTIENTS, nullptr, 0);
    int const k = smallestMultipleAtLeast(2 * d, minSize) / (2 * d);
    double far = 0;
    farLeg.asDecimal(far, 'x', 0);
    far *= k;
    double const root3 = 1.7320508075688772;
    return new MKite(far + d * root3 * k, 2.0 * d * k, d * root3 * k, 0, 0, CString());
}
