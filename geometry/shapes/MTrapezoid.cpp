#include "geometry/shapes/MTrapezoid.h"

#include <cmath>

#include "foundation/CArchive.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/QuadrilateralSupport.h"
#include "helpers/problems/NumericUtils.h"

DV_IMPLEMENT_SERIAL(MTrapezoid, "MPolygon", 1)

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDegrees = 180.0 / kPi;

double tanDegrees(double a)
{
    return std::tan(a / kDegrees);
}

} // namespace

double trapezoidLegReach(double height, double angle)
{
    if (areEqual(angle, 90, 4))
        return 0;
    if (angle < 90)
        return height / tanDegrees(angle);
    return -height * tanDegrees(angle - 90);
}

MTrapezoid::MTrapezoid(CString name) : MPolygon(name) {}

MTrapezoid::MTrapezoid(double bottom, double angle, double leg, double top, CString name)
    : MPolygon(name)
{
    createTrapezoid(bottom, angle, leg, top);
}

MTrapezoid::MTrapezoid(double bottom, double height, double leg, double top, int, CString name)
    : MPolygon(name)
{
    createTrapezoid(bottom, std::asin(height / leg) * kDegrees, leg, top);
}

MTrapezoid::MTrapezoid(double top, double angle1, double angle4, double height, double,
                       CString name)
    : MPolygon(name)
{
    if (angle4 <= 0 || angle4 >= 180 || angle1 >= 180 || angle1 <= 0)
        return;
    double const g = trapezoidLegReach(height, angle1);
    double x = g + top;
    if (angle4 < 90)
        x += height / tanDegrees(angle4);
    else if (angle4 > 90)
        x -= height * tanDegrees(angle4 - 90);
    addPoint(MPoint(0, 0));
    addPoint(MPoint(g, height));
    addPoint(MPoint(g + top, height));
    addPoint(MPoint(x, 0));
}

MTrapezoid::MTrapezoid(double leg1, double top, double leg2, double bottom, int, int, CString name)
    : MPolygon(name)
{
    double const d = std::abs(bottom - top);
    double const c = (leg1 * leg1 + d * d - leg2 * leg2) / (2 * leg1 * d);
    // Equal bases fix no angle, and legs that cannot close the triangle
    // left by cutting off a parallelogram give no trapezoid.
    if (!std::isfinite(c) || c < -1 || c > 1)
        return;
    double const g = std::acos(c) * kDegrees;
    createTrapezoid(bottom, bottom >= top ? g : 180 - g, leg1, top);
}

MTrapezoid::MTrapezoid(MTrapezoid const& other) : MPolygon(CString())
{
    MPolygon::operator=(other);
}

void MTrapezoid::createTrapezoid(double bottom, double angle, double leg, double top)
{
    MPoint const v1(0, 0);
    MPoint const v2 = v1 + MVector(angle) * leg;
    addPoint(v1);
    addPoint(v2);
    addPoint(v2 + MVector(top, 0));
    addPoint(MPoint(bottom, 0));
}

void MTrapezoid::markAsAppropriate(unsigned colour)
{
    for (int side : {2, 4})
        if (MLineSegment* s = getSide(side))
            s->addParallelMarks(1, 0.5, 1.0, MVector(0, 0), colour);
}

double MTrapezoid::getAltitudeLength() const
{
    MLineSegment* s = getSide(1);
    return s ? s->getLength() * std::sin(getAngleMeasure(1) / kDegrees) : 0;
}

MLineSegment* MTrapezoid::addMidsegment()
{
    MLineSegment* s1 = getSide(1);
    MLineSegment* s3 = getSide(3);
    if (!s1 || !s3)
        return nullptr;
    auto* mid = new MLineSegment(s1->getMidpoint(), s3->getMidpoint(), CString());
    addElement(mid);
    return mid;
}

void MTrapezoid::addDiagonals()
{
    if (getNumSides() < 4)
        return;
    addElement(new MLineSegment(getPoint(1), getPoint(3), CString()));
    addElement(new MLineSegment(getPoint(2), getPoint(4), CString()));
}

bool MTrapezoid::looksLikeOtherQuadrilateral(double percent)
{
    if (getNumSides() < 4)
        return false;
    double const t = 90 * percent / 100;
    return t > std::abs(getAngleMeasure(1) - 90) && t > std::abs(getAngleMeasure(4) - 90);
}

bool MTrapezoid::looksLikeIsoscelesTrapezoid(double percent)
{
    MLineSegment* s1 = getSide(1);
    MLineSegment* s3 = getSide(3);
    return s1 && s3 && lengthsLookEqual(s1->getLength(), s3->getLength(), percent);
}

void MTrapezoid::Serialize(CArchive& ar)
{
    serializeVersionOne(ar);
    MPolygon::Serialize(ar);
}

double getIsoscelesTrapezoidAngle(double baseA, double height, double baseB)
{
    if (areEqual(baseA, baseB, 4))
        return 90;
    if (baseA > baseB)
        return std::atan(height / ((baseA - baseB) / 2)) * kDegrees;
    return 90 + std::atan((baseB - baseA) / (2 * height)) * kDegrees;
}
