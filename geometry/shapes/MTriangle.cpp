#include "geometry/shapes/MTriangle.h"

#include <algorithm>
#include <cmath>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/shapes/MLineSegment.h"
#include "helpers/geometry/AngleMarkHelpers.h"
#include "helpers/geometry/TrigHelpers.h"
#include "helpers/problems/NumericUtils.h"

DV_IMPLEMENT_SERIAL(MTriangle, "MPolygon", 1)

namespace {

constexpr unsigned kTriangleVersion = 1;

bool inRange(int k)
{
    return k >= 1 && k <= 3;
}

int oppositeSide(int k)
{
    return k % 3 + 1;
}

} // namespace

MTriangle::MTriangle(CString name) : MPolygon(name) {}

MTriangle::MTriangle(MPoint p1, MPoint p2, MPoint p3, CString name) : MPolygon(name)
{
    constructTriangle(p1, p2, p3, CString());
}

MTriangle::MTriangle(double x1, double y1, double x2, double y2, double x3, double y3,
                     CString name)
    : MPolygon(name)
{
    constructTriangle(MPoint(x1, y1), MPoint(x2, y2), MPoint(x3, y3), CString());
}

MTriangle::MTriangle(double a, double b, double c, int, CString name) : MPolygon(name)
{
    // Written so that a length that is not a number also fails the test.
    if (!(c < a + b && a < b + c && b < a + c)) {
        constructTriangle(MPoint(0, 0), MPoint(0, 100), MPoint(100, 0), CString());
        return;
    }
    double const x = (a * a + b * b - c * c) / (2 * a);
    double const y = std::sqrt(b * b - x * x);
    constructTriangle(MPoint(0, 0), MPoint(x, y), MPoint(a, 0), CString());
}

MTriangle::MTriangle(double base, double angle, double side, CString name) : MPolygon(name)
{
    double const t = degreesToRadians(angle);
    constructTriangle(MPoint(0, 0), MPoint(side * std::cos(t), side * std::sin(t)),
                      MPoint(base, 0), CString());
}

MTriangle::MTriangle(double base, double angle1, double angle2, double, CString name)
    : MPolygon(name)
{
    // Law of sines: the side from vertex 1 to vertex 2 faces the third angle.
    double const l = base * std::sin(degreesToRadians(180 - angle1 - angle2))
                     / std::sin(degreesToRadians(angle2));
    double const t = degreesToRadians(angle1);
    constructTriangle(MPoint(0, 0), MPoint(l * std::cos(t), l * std::sin(t)), MPoint(base, 0),
                      CString());
}

MTriangle::MTriangle(MTriangle const& other) : MPolygon(other) {}

MTriangle& MTriangle::operator=(MTriangle const& other)
{
    MPolygon::operator=(other);
    return *this;
}

MTriangle::~MTriangle() = default;

void MTriangle::constructTriangle(MPoint p1, MPoint p2, MPoint p3, CString)
{
    addPoint(p1);
    addPoint(p2);
    addPoint(p3);
}

bool MTriangle::hasThreeSides() const
{
    return isValid() && getSide(1) && getSide(2) && getSide(3);
}

double MTriangle::getLengthSide(int k) const
{
    MLineSegment* side = hasThreeSides() ? getSide(k) : nullptr;
    return side ? side->getLength() : 0;
}

MLineSegment* MTriangle::getSideOppositeAngle(int k) const
{
    return inRange(k) ? getSide(oppositeSide(k)) : nullptr;
}

double MTriangle::getMaxSideLength() const
{
    if (!hasThreeSides())
        return 0;
    return std::max({getLengthSide1(), getLengthSide2(), getLengthSide3()});
}

double MTriangle::getArea() const
{
    if (!hasThreeSides())
        return 0;
    return 0.5 * getLengthSide3() * getSide3()->getDistanceFromLineTo(getPoint2());
}

MLabel* MTriangle::labelPoints(MLabel const& l1, MLabel const& l2, MLabel const& l3)
{
    labelPoint(1, l1, 0, 40, 0);
    labelPoint(2, l2, 0, 40, 0);
    return labelPoint(3, l3, 0, 40, 0);
}

void MTriangle::labelSides(MLabel const& l1, MLabel const& l2, MLabel const& l3)
{
    if (!hasThreeSides())
        return;
    MLabel const* labels[] = {&l1, &l2, &l3};
    for (int k = 1; k <= 3; ++k)
        getSide(k)->labelSide(*labels[k - 1], 1, 0.5, 0, 40, CString(), 0);
}

MLineSegment* MTriangle::addAltitudeFromPoint(int k, int bracket)
{
    if (!inRange(k) || !hasThreeSides())
        return nullptr;
    // A right angle at either other vertex makes a leg the altitude: the
    // angle tested first and its leg, then the second.
    struct Leg
    {
        int angle;
        int side;
    };
    static constexpr Leg legs[3][2] = {
        {{3, 3}, {2, 1}},
        {{1, 1}, {3, 2}},
        {{2, 2}, {1, 3}},
    };
    for (Leg const& leg : legs[k - 1]) {
        if (!areEqual(getAngleMeasure(leg.angle), 90, 4))
            continue;
        if (bracket)
            addRightAngleBracketToAngle(leg.angle, 1.0, 255);
        return getSide(leg.side);
    }
    CString name;
    name.Format("%s Point %i Altitude", getName().data(), k);
    return getSide(oppositeSide(k))->addPerpSegmentToPoint(getPoint(k), bracket, name, 1.0);
}

MLineSegment* MTriangle::constructAltitudeFromPoint(int k, int fitExtensions)
{
    if (!inRange(k) || !hasThreeSides())
        return nullptr;
    return getSide(oppositeSide(k))->constructPerpLineThroughPoint(getPoint(k), fitExtensions);
}

double MTriangle::getFootOfAltitudeAsPercent(int k) const
{
    if (!inRange(k) || !hasThreeSides())
        return 0;
    MLineSegment const* side = getSide(oppositeSide(k));
    MPoint const v = getPoint(k);
    double const h = side->getDistanceFromLineTo(v);
    // Towards the side from inside a clockwise triangle: its left normal.
    MPoint const foot = v + side->asUnitVector().rotate(90) * h;
    double const length = side->getLength();
    double const e = dist(foot, side->getPoint1());
    double const f = dist(foot, side->getPoint2());
    double const fraction = e / (e + f);
    bool const inside = e < length && f < length;
    bool const beyondSecond = e >= length && e > f;
    if (!inside && !beyondSecond && e < f && f >= length)
        return -fraction;
    return fraction;
}

MLineSegment* MTriangle::addMedianFromPoint(int k)
{
    if (!inRange(k) || !hasThreeSides())
        return nullptr;
    CString name;
    name.Format("%s Point %i Median", getName().data(), k);
    auto* median = new MLineSegment(getPoint(k), getSide(oppositeSide(k))->getMidpoint(), name);
    addElement(median);
    return median;
}

MLineSegment* MTriangle::constructMedianFromPoint(int k, int withConstruction)
{
    if (!inRange(k) || !hasThreeSides())
        return nullptr;
    if (withConstruction)
        getSide(oppositeSide(k))->constructPerpendicularBisector(1);
    return addMedianFromPoint(k);
}

MVector MTriangle::getAngleBisector(int k) const
{
    if (!inRange(k) || !hasThreeSides())
        return MVector(0, 0);
    MPoint previous, vertex, next;
    getAngle(k, previous, vertex, next);
    return ::getAngleBisector(previous, vertex, next, 0);
}

MPoint MTriangle::getIntersectionOfBisectorAndFarSide(int k) const
{
    MLineSegment* side = hasThreeSides() ? getSideOppositeAngle(k) : nullptr;
    if (!side || !side->getBasicShape())
        return MPoint(0, 0);
    // Long enough to cross the far side from inside.
    MSimpleLineSegment const ray(getPoint(k), getAngleBisector(k) * getMaxSideLength(), CString());
    return getIntersection(*side->getBasicShape(), ray);
}

MLineSegment* MTriangle::addAngleBisector(int k)
{
    if (!inRange(k) || !hasThreeSides())
        return nullptr;
    auto* bisector = new MLineSegment(getPoint(k), getIntersectionOfBisectorAndFarSide(k), CString());
    addElement(bisector);
    return bisector;
}

MLineSegment* MTriangle::constructAngleBisector(int k, int showConstruction)
{
    if (!inRange(k) || !hasThreeSides())
        return nullptr;
    MPoint previous, vertex, next;
    getAngle(k, previous, vertex, next);
    double const d = dist(vertex, getIntersectionOfBisectorAndFarSide(k));
    double const half = degreesToRadians(getAngleMeasure(k) / 2);
    double const length = 1.2 * d / (2 * std::cos(half));
    return MShape::constructAngleBisector(previous, vertex, next, length, showConstruction,
                                          getName());
}

void MTriangle::Serialize(CArchive& ar)
{
    // The triangle's version comes before its base record.
    if (ar.IsStoring()) {
        ar << kTriangleVersion;
    } else {
        int version = 0;
        ar >> version;
        if (version >= 2)
            throwLoadingFutureVersionException();
    }
    MPolygon::Serialize(ar);
}
