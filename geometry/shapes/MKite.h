// Kites: V1 is the apex between the two equal sides 1 and 4; sides 2 and 3
// are the other equal pair, and the axis V1V3 is a line of symmetry. Built
// from the apex angle, an apex side and the angle at V2 and V4, from the
// apex angle and both side lengths, or from the diagonals. Measures that
// give no kite leave the figure empty.
#pragma once

#include "geometry/shapes/MPolygon.h"

class MLineSegment;

class MKite : public MPolygon
{
    DV_DECLARE_SERIAL(MKite)

public:
    explicit MKite(CString name = CString());
    MKite(double apexAngle, double apexSide, double sideAngle, CString name);
    // The convex kite with these sides (the far side at least as long as
    // the apex side reaches across).
    MKite(double apexAngle, double apexSide, double farSide, int tag, CString name);
    // The axis V1V3, the cross diagonal V2V4 and the distance from V1 to
    // where they cross.
    MKite(double axisDiagonal, double crossDiagonal, double apexToCrossing, int tag1, int tag2,
          CString name);
    MKite(MKite const& other);

    // V1 at the origin, V4 = (apexSide, 0), V2 that point turned by the apex
    // angle; the angles at V2 and V4 are sideAngle.
    void createKite(double apexAngle, double apexSide, double sideAngle);
    // count ticks on sides 2 and 3; on sides 1 and 4 count, or count + 1
    // when the sides are not all equal.
    void tickSides(int count, unsigned colour, bool allSidesEqual);
    // Diagonal 1 is the axis V1V3, 2 the cross diagonal V2V4: a red dashed
    // segment, appended. Both are named "<name> First Diagonal".
    MLineSegment* addDiagonal(int i);
    // 1 the axis, 2 the cross diagonal, 0 for any other number.
    double getDiagonalLength(int which) const;
    // An apex side and a far side within percent per cent: it looks like a
    // rhombus.
    bool looksLikeOtherQuadrilateral(double percent);

    void Serialize(CArchive& ar) override;
};
