#include "geometry/shapes/MKite.h"

#include <cmath>

#include "foundation/CArchive.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/QuadrilateralSupport.h"
#include "helpers/geometry/GeometryHelpers.h"
#include "helpers/problems/NumericUtils.h"

DV_IMPLEMENT_SERIAL(MKite, "MPolygon", 1)

namespace {

constexpr double kDegrees = 180.0 / 3.141592653589793;

double sinDegrees(double a)
{
    return std::sin(a / kDegrees);
}

} // namespace

MKite::MKite(CString name) : MPolygon(name) {}

MKite::MKite(double apexAngle, double apexSide, double sideAngle, CString name) : MPolygon(name)
{
    createKite(apexAngle, apexSide, sideAngle);
}

MKite::MKite(double apexAngle, double apexSide, double farSide, int, CString name)
    : MPolygon(name)
{
    if (apexAngle >= 180)
        return;
    // Half the angle at V3, the acute solution so that the kite is convex.
    double const s = sinDegrees(apexAngle / 2) * apexSide / farSide;
    if (!std::isfinite(s) || s > 1 || s < -1)
        return;
    double const h = std::asin(s) * kDegrees;
    if (areEqual(2 * h, 180, 4))
        return;
    createKite(apexAngle, apexSide, (360 - apexAngle - 2 * h) / 2);
}

MKite::MKite(double axisDiagonal, double crossDiagonal, double apexToCrossing, int, int,
             CString name)
    : MPolygon(name)
{
    double const a = axisDiagonal;
    double const c = crossDiagonal;
    double const m = apexToCrossing;
    createKite(std::atan(c / (2 * m)) * 114.59155902616465, std::sqrt(m * m + (c / 2) * (c / 2)),
               (std::atan((2 * a - 2 * m) / c) + std::atan(2 * m / c)) * kDegrees);
}

MKite::MKite(MKite const& other) : MPolygon(CString())
{
    MPolygon::operator=(other);
}

void MKite::createKite(double apexAngle, double apexSide, double sideAngle)
{
    double const e = 360 - apexAngle - 2 * sideAngle;
    if (!(e > 0 && e < 180))
        return;
    MPoint const v1(0, 0);
    MPoint const v4(apexSide, 0);
    MPoint const v2 = rotatePointAbout(v4, v1, apexAngle);
    // The far side by the law of sines in V1 V2 V3, whose angles at V1 and
    // V3 are half the apex angle and half the angle at V3.
    double const f = apexSide * sinDegrees(apexAngle / 2) / sinDegrees(e / 2);
    MPoint const v3 = v2 + MVector(apexAngle + sideAngle - 180) * f;
    addPoint(v1);
    addPoint(v2);
    addPoint(v3);
    addPoint(v4);
}

void MKite::tickSides(int count, unsigned colour, bool allSidesEqual)
{
    int const apex = allSidesEqual ? count : count + 1;
    for (auto [side, n] : {std::pair{2, count}, {3, count}, {1, apex}, {4, apex}})
        if (MLineSegment* s = getSide(side))
            s->addTickMarks(n, 0.5, 1.0, colour, MVector(0, 0));
}

MLineSegment* MKite::addDiagonal(int i)
{
    if (getNumSides() < 4 || i < 1 || i > 2)
        return nullptr;
    auto* diagonal = new MLineSegment(getPoint(i), getPoint(i + 2), getName() + " First Diagonal");
    MElementStyle style = diagonal->style();
    style.setColor(255, 255);
    style.setStyle(4353);
    diagonal->setStyle(style);
    diagonal->passDownStyle();
    addElement(diagonal);
    return diagonal;
}

double MKite::getDiagonalLength(int which) const
{
    MLineSegment* s1 = getSide(1);
    MLineSegment* s3 = getSide(3);
    if (!s1 || !s3)
        return 0;
    double const a = s1->getLength();
    double const m1 = getAngleMeasure(1);
    if (which == 2)
        return std::sqrt(2 * a * a - 2 * a * a * std::cos(m1 / kDegrees));
    if (which == 1)
        return sinDegrees(getAngleMeasure(2)) * std::abs(s3->getLength()) / sinDegrees(m1 / 2);
    return 0;
}

bool MKite::looksLikeOtherQuadrilateral(double percent)
{
    MLineSegment* s1 = getSide(1);
    MLineSegment* s2 = getSide(2);
    return s1 && s2 && lengthsLookEqual(s1->getLength(), s2->getLength(), percent);
}

void MKite::Serialize(CArchive& ar)
{
    serializeVersionOne(ar);
    MPolygon::Serialize(ar);
}
