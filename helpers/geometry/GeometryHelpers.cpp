#include "helpers/geometry/GeometryHelpers.h"

#include <cmath>

#include "geometry/elements/MPoint.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/geometry/TrigHelpers.h"

namespace {

constexpr double kEyeDepth = 9000;

double snapCoordinate(double v, double g)
{
    // trunc rather than an int cast: stored coordinates may be any double.
    double const q = g * std::trunc(v / g);
    double const lower = v > 0 ? q : q - g;
    double const upper = v > 0 ? q + g : q;
    return (v - lower) < (upper - v) ? lower : upper;
}

} // namespace

double standardizeAngle180(double x)
{
    double const a = standardizeAngle360(x);
    return a > 180 ? a - 360 : a;
}

double angleDifference(double a, double b)
{
    double const first = standardizeAngle180(a);
    double second = standardizeAngle180(b);
    if (second < first)
        second += 360;
    double const d = second - first;
    return d > 180 ? 360 - d : d;
}

void standardizeArcAngles(double& start, double& end)
{
    start = standardizeAngle180(start);
    end = standardizeAngle180(end);
    if (end < start)
        end += 360;
}

bool anglesAreCoterminal(double a, double b)
{
    return areEqual(angleDifference(a, b), 0, 4);
}

double getAngleMeasurement(MPoint const& a, MPoint const& vertex, MPoint const& b)
{
    return angleDifference(MVector(vertex, a).getAngle(), MVector(vertex, b).getAngle());
}

MPoint rotatePointAbout(MPoint const& p, MPoint const& c, double degrees)
{
    double const t = degreesToRadians(degrees);
    double const s = std::sin(t);
    double const k = std::cos(t);
    double const dx = p.x - c.x;
    double const dy = p.y - c.y;
    return MPoint(dx * k - dy * s + c.x, dx * s + dy * k + c.y);
}

MPoint doAffineTransformation(double const& x, double const& y, MVector const& u, MVector const& v)
{
    return MPoint(x * u.x + y * v.x, x * u.y + y * v.y);
}

MPoint doAffineTransformation(MPoint const& p, MVector const& u, MVector const& v)
{
    return doAffineTransformation(p.x, p.y, u, v);
}

MPoint do3DTransform(MPoint p, double z, double a, double b)
{
    double y1 = p.y;
    double z1 = z;
    if (!areEqual(a, 0, 4)) {
        double const t = degreesToRadians(a);
        y1 = p.y * std::cos(t) + z * std::sin(t);
        z1 = z * std::cos(t) - p.y * std::sin(t);
    }
    double x2 = p.x;
    double z2 = z1;
    if (!areEqual(b, 0, 4)) {
        double const t = degreesToRadians(b);
        x2 = p.x * std::cos(t) + z1 * std::sin(t);
        z2 = z1 * std::cos(t) - p.x * std::sin(t);
    }
    double const f = kEyeDepth / (kEyeDepth - z2);
    return MPoint(x2 * f, y1 * f);
}

MPoint do3DTransform(double x, double y, double z, double dz, double a, double b)
{
    return do3DTransform(MPoint(x, y), z + dz, a, b);
}

MPoint projectBackToScreen(double x, double y, double z)
{
    double const f = kEyeDepth / (kEyeDepth - z);
    return MPoint(x * f, y * f);
}

MPoint snapToGrid(MPoint p, double stepX, double stepY)
{
    return MPoint(snapCoordinate(p.x, stepX), snapCoordinate(p.y, stepY));
}

MPoint getMidpoint(MPoint a, MPoint b)
{
    return MPoint((a.x + b.x) * 0.5, (a.y + b.y) * 0.5);
}

void getBezierPoint(MPoint const& p0, MPoint const& p1, MPoint const& p2, MPoint const& p3,
                    double const& t, double& x, double& y)
{
    double const s = 1 - t;
    double const a = s * s * s;
    double const b = 3 * t * s * s;
    double const c = 3 * t * t * s;
    double const d = t * t * t;
    x = a * p0.x + b * p1.x + c * p2.x + d * p3.x;
    y = a * p0.y + b * p1.y + c * p2.y + d * p3.y;
}

void getBezierSlope(MPoint const& p0, MPoint const& p1, MPoint const& p2, MPoint const& p3,
                    double const& t, double& x, double& y)
{
    double const s = 1 - t;
    x = 3 * s * s * (p1.x - p0.x) + 6 * t * s * (p2.x - p1.x) + 3 * t * t * (p3.x - p2.x);
    y = 3 * s * s * (p1.y - p0.y) + 6 * t * s * (p2.y - p1.y) + 3 * t * t * (p3.y - p2.y);
}

void getBezierAcceleration(MPoint const& p0, MPoint const& p1, MPoint const& p2, MPoint const& p3,
                           double const& t, double& x, double& y)
{
    x = 6 * (p0.x - 2 * p1.x + p2.x) - 6 * t * (p0.x - 3 * p1.x + 3 * p2.x - p3.x);
    y = 6 * (p0.y - 2 * p1.y + p2.y) - 6 * t * (p0.y - 3 * p1.y + 3 * p2.y - p3.y);
}

void getBezierExtents(MPoint const& p0, MPoint const& p1, MPoint const& p2, MPoint const& p3,
                      double& minX, double& maxX, double& minY, double& maxY, double steps)
{
    minX = maxX = p0.x;
    minY = maxY = p0.y;
    auto widen = [&](double x, double y) {
        minX = std::fmin(minX, x);
        maxX = std::fmax(maxX, x);
        minY = std::fmin(minY, y);
        maxY = std::fmax(maxY, y);
    };
    // A step count that is not positive would never reach the end.
    if (steps > 0) {
        double const h = 1 / steps;
        for (double t = h; t <= 1; t += h) {
            double x = 0;
            double y = 0;
            getBezierPoint(p0, p1, p2, p3, t, x, y);
            widen(x, y);
        }
    }
    widen(p3.x, p3.y);
}

bool getBezierTangencyPoint(MPoint p0, MPoint p1, MPoint p2, MPoint p3, MPoint a, MPoint& found,
                            double& error)
{
    error = 100000;
    for (double t = 0; t <= 1; t += 0.002) {
        double bx = 0;
        double by = 0;
        double dx = 0;
        double dy = 0;
        getBezierPoint(p0, p1, p2, p3, t, bx, by);
        getBezierSlope(p0, p1, p2, p3, t, dx, dy);
        bool const vertical = dx > -0.01 && dx < 0.01;
        double const d = a.x - bx;
        if (d > -0.01 && d < 0.01) {
            if (vertical) {
                found = MPoint(bx, by);
                error = 0;
                return true;
            }
            continue;
        }
        if (vertical)
            continue;
        double const e = dy / dx - (a.y - by) / d;
        if (e > -0.01 && e < 0.01) {
            found = MPoint(bx, by);
            error = 0;
            return true;
        }
        if (error > std::fabs(e)) {
            error = std::fabs(e);
            found = MPoint(bx, by);
        }
    }
    return false;
}

bool solveSystem(double* a, double* b, double* c, double& x, double& y)
{
    double const det = a[0] * b[1] - a[1] * b[0];
    if (areEqual(det, 0, 4))
        return false;
    x = (b[1] * c[0] - b[0] * c[1]) / det;
    y = (a[0] * c[1] - a[1] * c[0]) / det;
    return true;
}
