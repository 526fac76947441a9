// Parallelograms and rhombi built from the measures a question states, with
// the marks a textbook puts on them and a test whether the figure looks too
// much like a more special quadrilateral to stand for its own kind.
// Vertices are added clockwise from V1 at the origin; side i runs from Vi to
// Vi+1 and side 4 from V4 back to V1.
#pragma once

#include "geometry/shapes/MPolygon.h"

class MLineSegment;

class MParallelogram : public MPolygon
{
    DV_DECLARE_SERIAL(MParallelogram)

public:
    explicit MParallelogram(CString name = CString());
    // V2 = V1 + the side at the angle (degrees), V3 = V2 + (base, 0),
    // V4 = (base, 0).
    MParallelogram(double base, double angle, double side, CString name);
    // The same with the angle whose sine is height / side; the tag only
    // tells the overloads apart.
    MParallelogram(double base, double height, double side, int tag, CString name);
    MParallelogram(MParallelogram const& other);

    // Non-zero: one chevron on sides 1 and 3, two on sides 2 and 4. Zero:
    // arcs (one at angles 1 and 3, two at 2 and 4) and ticks (one on every
    // side of a rhombus, else one on sides 1 and 3 and two on 2 and 4).
    void markAsAppropriate(int useParallelMarks, unsigned colour);
    // count ticks on sides 2 and 4; on sides 1 and 3 count, or count + 1
    // when the sides are not all equal.
    void tickSides(int count, unsigned colour, bool allSidesEqual);
    // Too close to a rhombus (sides 1 and 2 within percent per cent of
    // side 1) or to a rectangle (angle 1 within 7 degrees of 90).
    bool looksLikeOtherQuadrilateral(double percent);
    // Altitudes (QuadrilateralAltitudes.cpp): the perpendicular from the
    // point at fraction t of side 2 (side 1) dropped onto side 4 (side 3),
    // hung under that side and named "<name> Altitude 2-4" ("... 1-3").
    // The smart one picks the end of the side that gives a clear picture:
    // side 1 or 3 draws from side 1, side 2 or 4 from side 2.
    MLineSegment* addAltitudeFromSide2ToSide4(double t, int withBracket);
    MLineSegment* addAltitudeFromSide1ToSide3(double t, int withBracket);
    MLineSegment* addSmartAltitude(int side, int withBracket);

    void Serialize(CArchive& ar) override;
};

class MRhombus : public MParallelogram
{
    DV_DECLARE_SERIAL(MRhombus)

public:
    explicit MRhombus(CString name = CString());
    MRhombus(double side, double angle, CString name);
    MRhombus(MRhombus const& other);

    double getSideLength() const;
    // count ticks on every side.
    void tickSides(int count, unsigned colour);
    // One tick and one chevron on every side, placed so that no chevron
    // covers a tick and both chevrons of a parallel pair point the same way.
    void markAsAppropriate(unsigned colour);
    // Angle 1 within 0.9 x percent degrees of 90: it looks like a square.
    bool looksLikeOtherQuadrilateral(double percent);

    void Serialize(CArchive& ar) override;
};
