#include "geometry/shapes/MParallelogram.h"

#include <cmath>

#include "foundation/CArchive.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/QuadrilateralSupport.h"
#include "helpers/problems/NumericUtils.h"

DV_IMPLEMENT_SERIAL(MParallelogram, "MPolygon", 1)
DV_IMPLEMENT_SERIAL(MRhombus, "MParallelogram", 1)

namespace {

constexpr double kDegrees = 180.0 / 3.141592653589793;

void tick(MPolygon& p, int side, int count, double position, unsigned colour)
{
    if (MLineSegment* s = p.getSide(side))
        s->addTickMarks(count, position, 1.0, colour, MVector(0, 0));
}

void chevrons(MPolygon& p, int side, int count, double position, bool alongSide, bool reversed,
              unsigned colour)
{
    MLineSegment* s = p.getSide(side);
    if (!s)
        return;
    MVector direction(0, 0);
    if (alongSide)
        direction = reversed ? -s->asUnitVector() : s->asUnitVector();
    s->addParallelMarks(count, position, 1.0, direction, colour);
}

} // namespace

// MParallelogram

MParallelogram::MParallelogram(CString name) : MPolygon(name) {}

MParallelogram::MParallelogram(double base, double angle, double side, CString name)
    : MPolygon(name)
{
    MVector const s = MVector(angle) * side;
    MPoint const v1(0, 0);
    MPoint const v2 = v1 + s;
    MPoint const v3 = v2 + MVector(base, 0);
    addPoint(v1);
    addPoint(v2);
    addPoint(v3);
    addPoint(MPoint(base, 0));
}

MParallelogram::MParallelogram(double base, double height, double side, int, CString name)
    : MParallelogram(base, std::asin(height / side) * kDegrees, side, name)
{
}

MParallelogram::MParallelogram(MParallelogram const& other) : MPolygon(CString())
{
    MPolygon::operator=(other);
}

void MParallelogram::markAsAppropriate(int useParallelMarks, unsigned colour)
{
    if (useParallelMarks) {
        for (auto [side, count] : {std::pair{1, 1}, {3, 1}, {2, 2}, {4, 2}})
            chevrons(*this, side, count, 0.5, false, false, colour);
        return;
    }
    for (auto [angle, count] : {std::pair{1, 1}, {3, 1}, {2, 2}, {4, 2}})
        addArcsToAngle(angle, count, 1.0, colour);
    MLineSegment* s1 = getSide(1);
    MLineSegment* s2 = getSide(2);
    if (s1 && s2 && areEqual(s1->getLength(), s2->getLength(), 4)) {
        for (int side = 1; side <= 4; ++side)
            tick(*this, side, 1, 0.5, colour);
    } else {
        for (auto [side, count] : {std::pair{1, 1}, {3, 1}, {2, 2}, {4, 2}})
            tick(*this, side, count, 0.5, colour);
    }
}

void MParallelogram::tickSides(int count, unsigned colour, bool allSidesEqual)
{
    int const other = allSidesEqual ? count : count + 1;
    for (auto [side, n] : {std::pair{2, count}, {4, count}, {1, other}, {3, other}})
        tick(*this, side, n, 0.5, colour);
}

bool MParallelogram::looksLikeOtherQuadrilateral(double percent)
{
    MLineSegment* s1 = getSide(1);
    MLineSegment* s2 = getSide(2);
    if (!s1 || !s2)
        return false;
    double const a = s1->getLength();
    double const b = s2->getLength();
    return std::abs(a - b) < percent * a / 100 || std::abs(getAngleMeasure(1) - 90) < 7;
}

void MParallelogram::Serialize(CArchive& ar)
{
    serializeVersionOne(ar);
    MPolygon::Serialize(ar);
}

// MRhombus

MRhombus::MRhombus(CString name) : MParallelogram(name) {}

MRhombus::MRhombus(double side, double angle, CString name)
    : MParallelogram(side, angle, side, name)
{
}

MRhombus::MRhombus(MRhombus const& other) : MParallelogram(CString())
{
    MPolygon::operator=(other);
}

double MRhombus::getSideLength() const
{
    MLineSegment* s = getSide(1);
    return s ? s->getLength() : 0;
}

void MRhombus::tickSides(int count, unsigned colour)
{
    for (int side = 1; side <= 4; ++side)
        tick(*this, side, count, 0.5, colour);
}

void MRhombus::markAsAppropriate(unsigned colour)
{
    tick(*this, 1, 1, 0.4, colour);
    tick(*this, 2, 1, 0.4, colour);
    tick(*this, 3, 1, 0.6, colour);
    tick(*this, 4, 1, 0.6, colour);
    // Opposite sides run against each other round the boundary, so the
    // second pair's chevrons point backwards to match the first pair's.
    chevrons(*this, 1, 1, 0.6, true, false, colour);
    chevrons(*this, 2, 1, 0.6, true, false, colour);
    chevrons(*this, 3, 1, 0.4, true, true, colour);
    chevrons(*this, 4, 1, 0.4, true, true, colour);
}

bool MRhombus::looksLikeOtherQuadrilateral(double percent)
{
    if (getNumSides() < 4)
        return false;
    return 90 * percent / 100 > std::abs(getAngleMeasure(1) - 90);
}

void MRhombus::Serialize(CArchive& ar)
{
    serializeVersionOne(ar);
    MParallelogram::Serialize(ar);
}
