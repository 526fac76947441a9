// Altitudes of parallelograms and trapezoids: perpendiculars dropped from a
// point of one side onto the line of the opposite side.
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/MParallelogram.h"
#include "geometry/shapes/MTrapezoid.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomSource.h"

namespace {

// The perpendicular from the point at fraction t of side `from` onto side
// `onto`, hung under side `onto`.
MLineSegment* dropAltitude(MPolygon& polygon, int from, int onto, double t, int withBracket,
                           CString const& name, double bracketSize)
{
    MLineSegment* source = polygon.getSide(from);
    MLineSegment* base = polygon.getSide(onto);
    if (!source || !base)
        return nullptr;
    return base->addPerpSegmentToPoint(source->getPointAt(t), withBracket, name, bracketSize);
}

double sideLength(MPolygon const& polygon, int i)
{
    MLineSegment const* side = polygon.getSide(i);
    return side ? side->getLength() : 0;
}

} // namespace

MLineSegment* MParallelogram::addAltitudeFromSide2ToSide4(double t, int withBracket)
{
    return dropAltitude(*this, 2, 4, t, withBracket, getName() + " Altitude 2-4", 1.0);
}

MLineSegment* MParallelogram::addAltitudeFromSide1ToSide3(double t, int withBracket)
{
    return dropAltitude(*this, 1, 3, t, withBracket, getName() + " Altitude 1-3", 1.0);
}

MLineSegment* MParallelogram::addSmartAltitude(int side, int withBracket)
{
    int const b = (side == 1 || side == 3) ? 1 : 2;
    double t;
    if (sideLength(*this, b) > sideLength(*this, b + 1))
        t = meetsChance(50) ? 0 : 1;
    else
        // From the end whose foot lands on the opposite side.
        t = getAngleMeasure(b) < 90 ? 0 : 1;
    return b == 1 ? addAltitudeFromSide1ToSide3(t, withBracket)
                  : addAltitudeFromSide2ToSide4(t, withBracket);
}

MLineSegment* MTrapezoid::addAltitudeFromSide2ToSide4(double t, int withBracket,
                                                      double bracketSize)
{
    constexpr unsigned kRed = 255;
    if (areEqual(t, 0, 4) && areEqual(getAngleMeasure(1), 90, 4)) {
        addRightAngleBracketToAngle(1, bracketSize, kRed);
        return getSide(1);
    }
    if (areEqual(t, 1, 4) && areEqual(getAngleMeasure(3), 90, 4)) {
        addRightAngleBracketToAngle(4, bracketSize, kRed);
        return getSide(3);
    }
    return dropAltitude(*this, 2, 4, t, withBracket, getName() + " Altitude 2-4", bracketSize);
}
