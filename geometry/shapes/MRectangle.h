// Rectangles and squares: polygons of four right angles with the textbook
// mark-up (brackets at every corner, ticks on opposite sides) and a test
// whether a rectangle looks too much like a square.
#pragma once

#include "geometry/shapes/MPolygon.h"

class MLabel;

class MRectangle : public MPolygon
{
    DV_DECLARE_SERIAL(MRectangle)

public:
    explicit MRectangle(CString name = CString());
    // (0, 0), (0, height), (width, height), (width, 0): clockwise.
    MRectangle(double height, double width, CString name);
    // (x1, y1), (x2, y1), (x2, y2), (x1, y2) in that order: clockwise when
    // exactly one of x1 > x2 and y1 > y2 holds.
    MRectangle(double x1, double x2, double y1, double y2, CString name);
    MRectangle(MRectangle const& other);

    double getHeight() const;
    double getWidth() const;
    // Side i gets a copy of label i at its middle, on the left of its
    // direction (outside a clockwise figure).
    void labelSides(MLabel const& l1, MLabel const& l2, MLabel const& l3, MLabel const& l4);
    void addRightAngleBracketsToAll(double size, unsigned colour);
    // count13 ticks on sides 1 and 3, count24 on sides 2 and 4.
    void tickOppositeSides(int count13, int count24, unsigned colour);
    // Brackets at every corner; one tick on sides 1 and 3, and one (square)
    // or two on sides 2 and 4.
    void markAsAppropriate(unsigned colour);
    // The shorter side within percent per cent of the longer.
    bool looksLikeOtherQuadrilateral(double percent);

    void Serialize(CArchive& ar) override;
};

class MSquare : public MRectangle
{
    DV_DECLARE_SERIAL(MSquare)

public:
    explicit MSquare(CString name = CString());
    MSquare(double side, CString name);
    MSquare(MSquare const& other);

    double getSideLength() const { return getHeight(); }
    void tickSides(int count, unsigned colour) { tickOppositeSides(count, count, colour); }
    void markAsAppropriate(unsigned colour);

    void Serialize(CArchive& ar) override;
};
