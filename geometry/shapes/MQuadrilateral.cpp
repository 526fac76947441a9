#include "geometry/shapes/MQuadrilateral.h"

#include <cmath>

#include "foundation/CArchive.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/QuadrilateralSupport.h"

DV_IMPLEMENT_SERIAL(MQuadrilateral, "MPolygon", 1)

MQuadrilateral::MQuadrilateral(CString name) : MPolygon(name) {}

MQuadrilateral::MQuadrilateral(double bottom, double left, double angle1, double angle2,
                               double angle4, CString name)
    : MPolygon(name)
{
    double const angle3 = 360 - angle1 - angle2 - angle4;
    for (double a : {angle1, angle2, angle4, angle3})
        if (!(a > 0 && a < 180))
            return;
    MPoint const v1(0, 0);
    MPoint const v2 = v1 + MVector(left, 0).rotate(angle1);
    MPoint const v4(bottom, 0);
    // V3 is where the line from V2 along angle1 + angle2 - 180 meets the line
    // from V4 along 180 - angle4; the angles keep the two from being parallel.
    MVector const u(angle1 + angle2 - 180);
    MVector const w(180 - angle4);
    double const cross = u.x * w.y - u.y * w.x;
    double const t = ((v4.x - v2.x) * w.y - (v4.y - v2.y) * w.x) / cross;
    addPoint(v1);
    addPoint(v2);
    addPoint(v2 + u * t);
    addPoint(v4);
}

MQuadrilateral::MQuadrilateral(MQuadrilateral const& other) : MPolygon(CString())
{
    MPolygon::operator=(other);
}

bool MQuadrilateral::looksLikeOtherQuadrilateral(double percent)
{
    if (getNumSides() < 4)
        return false;
    double m[5], s[5];
    for (int i = 1; i <= 4; ++i) {
        m[i] = getAngleMeasure(i);
        s[i] = getSide(i)->getLength();
    }
    double const t = 180 * percent / 100;
    if (t > std::abs(m[1] + m[2] - 180) || t > std::abs(m[2] + m[3] - 180) ||
        t > std::abs(m[3] + m[4] - 180) || t > std::abs(m[1] + m[4] - 180))
        return true;
    double const p = percent / 100;
    return s[1] * p > std::abs(s[1] - s[2]) || s[1] * p > std::abs(s[2] - s[3]) ||
           s[2] * p > std::abs(s[3] - s[4]) || s[3] * p > std::abs(s[4] - s[1]);
}

void MQuadrilateral::Serialize(CArchive& ar)
{
    serializeVersionOne(ar);
    MPolygon::Serialize(ar);
}
