#include "geometry/shapes/MSpiral.h"

#include <cmath>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/elements/MSimpleBezierFigure.h"
#include "helpers/problems/NumericUtils.h"

DV_IMPLEMENT_SERIAL(MSpiral, "MBezierFigure", 1)

namespace {

constexpr double kPi = 3.141592653589793;

double radians(double degrees)
{
    return degrees * kPi / 180;
}

} // namespace

MPoint getSpiralPoint(double radius, double angle)
{
    double const a = radians(angle);
    return MPoint(radius * std::cos(a), radius * std::sin(a));
}

MVector getSpiralTangent(double growthPerRadian, double radius, double angle, int clockwise)
{
    double const a = radians(angle);
    double const g = growthPerRadian;
    double const r = radius;
    if (clockwise)
        return MVector(g * std::cos(a) + r * std::sin(a), g * std::sin(a) - r * std::cos(a));
    return MVector(g * std::cos(a) - r * std::sin(a), g * std::sin(a) + r * std::cos(a));
}

MSpiral::MSpiral(CString name) : MBezierFigure(name) {}

MSpiral::MSpiral(double startAngle, double endAngle, double startRadius, double endRadius, CString name)
    : MBezierFigure(name)
{
    createSpiral(startAngle, endAngle, startRadius, endRadius);
}

MSpiral::MSpiral(double startAngle, double endAngle, double startRadius, double growth, int tag, CString name)
    : MBezierFigure(name)
{
    createSpiral(startAngle, endAngle, startRadius, growth, tag);
}

MSpiral::MSpiral(MSpiral const& other) : MBezierFigure(other) {}

MSpiral& MSpiral::operator=(MSpiral const& other)
{
    MBezierFigure::operator=(other);
    return *this;
}

MSpiral::~MSpiral() = default;

void MSpiral::createSpiral(double startAngle, double endAngle, double startRadius, double growth, int)
{
    createSpiral(startAngle, endAngle, startRadius, startRadius + growth * std::abs(startAngle - endAngle));
}

void MSpiral::createSpiral(double startAngle, double endAngle, double startRadius, double endRadius)
{
    if (!m_curve || startRadius < 0 || endRadius < 0 || areEqual(startAngle, endAngle, 4))
        return;
    double const sweep = std::abs(startAngle - endAngle);
    // A sweep or radius that is not a number cannot be divided into turns.
    if (!std::isfinite(sweep) || !std::isfinite(startRadius) || !std::isfinite(endRadius))
        return;
    m_curve->removeAll();
    double const g = (endRadius - startRadius) / sweep;
    double const growthPerRadian = 180 * g / kPi;
    int const clockwise = startAngle > endAngle ? 1 : 0;
    double const step = clockwise ? -90 : 90;

    // One cubic from (a0, r0) to (a1, r1) through the spiral's own middle,
    // leaving and arriving along the spiral.
    MPoint q0, q1, q2, q3;
    auto piece = [&](double a0, double r0, double a1, double r1) {
        MPoint const p0 = getSpiralPoint(r0, a0);
        MPoint const p3 = getSpiralPoint(r1, a1);
        MPoint const middle = getSpiralPoint((r0 + r1) / 2, (a0 + a1) / 2);
        MVector const t0 = getSpiralTangent(growthPerRadian, r0, a0, clockwise);
        MVector const t1 = getSpiralTangent(growthPerRadian, r1, a1, clockwise);
        if (!computeBezierSpline(p0, t0, middle, t1, p3, q0, q1, q2, q3, 0.5)) {
            // No cubic through the middle (a piece at the centre of a
            // spiral of radius 0, for one): the ends with their tangents
            // scaled to the piece's turn.
            double const turn = radians(std::abs(a1 - a0)) / 3;
            q0 = p0;
            q1 = p0 + t0 * turn;
            q2 = p3 - t1 * turn;
            q3 = p3;
        }
        m_curve->addSpline(q0, q1, q2, q3);
    };

    long long const quarters = static_cast<long long>(sweep) / 90;
    double a = startAngle;
    double r = startRadius;
    for (long long i = 0; i < quarters; ++i) {
        double const a1 = a + step;
        double const r1 = r + 90 * g;
        piece(a, r, a1, r1);
        a = a1;
        r = r1;
    }
    if (sweep - 90.0 * double(quarters) > 0)
        piece(a, r, endAngle, endRadius);
}

void MSpiral::Serialize(CArchive& ar)
{
    MBezierFigure::Serialize(ar);
    serializeVersionOne(ar);
}

MGeometryElement* MShape::addElement(MSpiral const& e)
{
    return addElement(new MSpiral(e));
}
