#include "helpers/geometry/AngleMarkHelpers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/CRect.h"
#include "geometry/elements/MPoint.h"
#include "helpers/geometry/GeometryHelpers.h"
#include "helpers/geometry/TrigHelpers.h"

MVector getAngleBisector(MPoint a, MPoint vertex, MPoint b, int reflex)
{
    double start = standardizeAngle180(MVector(vertex, a).getAngle());
    double end = standardizeAngle180(MVector(vertex, b).getAngle());
    double const g = end < start ? end + 360 : end;
    double const sweep = g - start;
    if ((reflex == 0 && sweep > 180) || (reflex != 0 && sweep < 180)) {
        double const s = end;
        end = start;
        start = s;
        if (start > end)
            end += 360;
    } else {
        end = g;
    }
    return MVector((start + end) / 2);
}

double getAngleArcRadius(double degrees)
{
    double const r = 36000 / (degrees * std::numbers::pi);
    // 0 degrees gives infinity, which the upper bound catches; NaN too.
    if (!(r <= 600))
        return 600;
    return std::max(170.0, r);
}

double getMaxDistanceToCenter(CSize size)
{
    double const cx = size.cx;
    double const cy = size.cy;
    return std::sqrt(cx * cx + cy * cy) / 2;
}

MPoint getClosestCenter(MPoint a, MPoint vertex, MPoint b, CSize size, int outside)
{
    if (outside) {
        MVector const w = getAngleBisector(a, vertex, b, 1) * 100;
        a = vertex + w.rotate(-89);
        b = vertex + w.rotate(89);
    }
    double d1 = standardizeAngle180(MVector(vertex, a).getAngle());
    double d2 = standardizeAngle180(MVector(vertex, b).getAngle());
    double const g = d2 < d1 ? d2 + 360 : d2;
    if (g - d1 > 180) {
        std::swap(a, b);
        std::swap(d1, d2);
    }
    double const w = size.cx;
    double const h = size.cy;
    double const s = standardizeAngle360(d1);
    double const e = standardizeAngle360(d2);
    MVector const startCorner = s <= 90 ? MVector(w, 0) : s <= 180 ? MVector(w, h)
                                : s <= 270 ? MVector(0, h) : MVector(0, 0);
    MVector const endCorner = e <= 90 ? MVector(0, h) : e <= 180 ? MVector(0, 0)
                              : e <= 270 ? MVector(w, 0) : MVector(w, h);
    MVector const k = startCorner - endCorner;
    double const A = getAngleMeasurement(a, vertex, b);
    double const B = getAngleMeasurement(vertex, b, b + k);
    double const rad = std::numbers::pi / 180;
    double const d = k.norm() * std::sin((180 - A - B) * rad) / std::sin(A * rad);
    MPoint const X = vertex + MVector(d2) * d;
    return X - endCorner + MVector(double(size.cx / 2), double(size.cy / 2));
}
