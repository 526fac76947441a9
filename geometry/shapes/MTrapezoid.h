// Trapezoids: the bases are side 2 (top, from V2 to V3) and side 4 (bottom,
// from V4 back to V1 at the origin), the legs sides 1 and 3. Built from a
// base, an angle, a leg and the other base, from the height instead of the
// angle, from the top base, both bottom angles and the height, or from the
// four sides. Measures that give no trapezoid leave the figure empty.
#pragma once

#include "geometry/shapes/MPolygon.h"

class MLineSegment;

class MTrapezoid : public MPolygon
{
    DV_DECLARE_SERIAL(MTrapezoid)

public:
    explicit MTrapezoid(CString name = CString());
    MTrapezoid(double bottom, double angle, double leg, double top, CString name);
    // The angle at V1 is the one whose sine is height / leg.
    MTrapezoid(double bottom, double height, double leg, double top, int tag, CString name);
    // Angles at V1 and V4 strictly between 0 and 180; the fifth number is
    // not used.
    MTrapezoid(double top, double angle1, double angle4, double height, double extra,
               CString name);
    // Side 1 is leg1, side 2 the top, side 3 comes out as leg2. Empty when
    // the bases are equal or the legs cannot span their difference.
    MTrapezoid(double leg1, double top, double leg2, double bottom, int tag1, int tag2,
               CString name);
    MTrapezoid(MTrapezoid const& other);

    // Appends V1 = (0, 0), V2 = the leg at the angle, V3 = V2 + (top, 0),
    // V4 = (bottom, 0).
    void createTrapezoid(double bottom, double angle, double leg, double top);
    // One chevron on each base.
    void markAsAppropriate(unsigned colour);
    double getAltitudeLength() const;
    // From the midpoint of side 1 to the midpoint of side 3; appended.
    MLineSegment* addMidsegment();
    // V1 to V3, then V2 to V4; appended.
    void addDiagonals();
    // Both bottom angles within 0.9 x percent degrees of 90.
    bool looksLikeOtherQuadrilateral(double percent);
    // The legs within percent per cent of the longer one.
    bool looksLikeIsoscelesTrapezoid(double percent);
    // The altitude from the point at fraction t of the top base (side 2)
    // down to the bottom base (QuadrilateralAltitudes.cpp). Where a leg is
    // itself that altitude (t at 0 beside a right angle 1, or at 1 beside a
    // right angle 3) the leg is returned and its right angle bracketed in
    // red; otherwise a dropped perpendicular named "<name> Altitude 2-4".
    MLineSegment* addAltitudeFromSide2ToSide4(double t, int withBracket, double bracketSize);

    void Serialize(CArchive& ar) override;
};

// The angle at base A of an isosceles trapezoid with the given height and
// other base B: acute at the longer base, obtuse at the shorter, 90 for
// equal bases.
double getIsoscelesTrapezoidAngle(double baseA, double height, double baseB);

// How far right of its foot a leg of the given height reaches at the given
// angle to the bottom base: negative for an obtuse angle, 0 for a right one.
double trapezoidLegReach(double height, double angle);
