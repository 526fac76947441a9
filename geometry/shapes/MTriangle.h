// MTriangle: a polygon of three vertices, built from points or solved from
// sides and angles (clockwise, the given base along the x axis), with
// numbered shortcuts, altitudes, medians, angle bisectors, centres and the
// joining of two triangles. Side 1 runs from vertex 1 to vertex 2, side 2
// from vertex 2 to vertex 3 and side 3 back to vertex 1, so side k % 3 + 1
// is opposite vertex k. Numbers outside 1 to 3, and a triangle that does not
// have three sides yet, give null, (0, 0) or 0 and add nothing.
#pragma once

#include "geometry/shapes/MPolygon.h"

class MLabel;
class MLineSegment;

class MTriangle : public MPolygon
{
    DV_DECLARE_SERIAL(MTriangle)

public:
    explicit MTriangle(CString name = CString());
    MTriangle(MPoint p1, MPoint p2, MPoint p3, CString name);
    MTriangle(double x1, double y1, double x2, double y2, double x3, double y3, CString name);
    // Three sides: vertices (0, 0), (x, y), (a, 0), so sides 1, 2 and 3 have
    // the lengths b, c and a. Lengths that make no triangle give the fixed
    // triangle (0, 0), (0, 100), (100, 0). The integer only picks this form.
    MTriangle(double a, double b, double c, int ignored, CString name);
    // Two sides and the included angle at vertex 1 (degrees): side 3 has
    // length base and side 1 length side.
    MTriangle(double base, double angle, double side, CString name);
    // A side and two angles: angle1 at vertex 1, angle2 at vertex 2 opposite
    // the base, which is side 3. The fourth number only picks this form.
    MTriangle(double base, double angle1, double angle2, double ignored, CString name);
    MTriangle(MTriangle const& other);
    MTriangle& operator=(MTriangle const& other);
    ~MTriangle() override;

    // Appends the three points as vertices; the text is unused.
    void constructTriangle(MPoint p1, MPoint p2, MPoint p3, CString unused);

    int isValid() const { return getNumSides() == 3 ? 1 : 0; }
    MPoint getPoint1() const { return getPoint(1); }
    MPoint getPoint2() const { return getPoint(2); }
    MPoint getPoint3() const { return getPoint(3); }
    void setPoint1(MPoint p) { setPoint(1, p); }
    void setPoint2(MPoint p) { setPoint(2, p); }
    void setPoint3(MPoint p) { setPoint(3, p); }
    MLineSegment* getSide1() const { return getSide(1); }
    MLineSegment* getSide2() const { return getSide(2); }
    MLineSegment* getSide3() const { return getSide(3); }
    double getMeasureAngle1() const { return getAngleMeasure(1); }
    double getMeasureAngle2() const { return getAngleMeasure(2); }
    double getMeasureAngle3() const { return getAngleMeasure(3); }
    double getLengthSide1() const { return getLengthSide(1); }
    double getLengthSide2() const { return getLengthSide(2); }
    double getLengthSide3() const { return getLengthSide(3); }
    MLineSegment* getSideOppositeAngle(int k) const;
    double getMaxSideLength() const;
    double getArea() const override;
    void rotateSide1ToBottom() { rotateSideToBottom(1); }
    void rotateSide2ToBottom() { rotateSideToBottom(2); }
    void rotateSide3ToBottom() { rotateSideToBottom(3); }

    // Vertex labels outside each vertex (distance 0, flow centre, not
    // locked); returns the third.
    MLabel* labelPoints(MLabel const& l1, MLabel const& l2, MLabel const& l3);
    MLabel* labelPoint1(MLabel const& label, double distance, int placement, int lock)
    {
        return labelPoint(1, label, distance, placement, lock);
    }
    MLabel* labelPoint2(MLabel const& label, double distance, int placement, int lock)
    {
        return labelPoint(2, label, distance, placement, lock);
    }
    MLabel* labelPoint3(MLabel const& label, double distance, int placement, int lock)
    {
        return labelPoint(3, label, distance, placement, lock);
    }
    MLabel* labelAngle1(MLabel const& label, int clearArcs, double distance, int placement,
                        int lock)
    {
        return labelAngle(1, label, clearArcs, distance, placement, lock);
    }
    MLabel* labelAngle2(MLabel const& label, int clearArcs, double distance, int placement,
                        int lock)
    {
        return labelAngle(2, label, clearArcs, distance, placement, lock);
    }
    MLabel* labelAngle3(MLabel const& label, int clearArcs, double distance, int placement,
                        int lock)
    {
        return labelAngle(3, label, clearArcs, distance, placement, lock);
    }
    // Side labels in the middle of each side, outside the triangle.
    void labelSides(MLabel const& l1, MLabel const& l2, MLabel const& l3);
    // Black arcs inside angle k.
    void addArcsToAngle1(int count, double scale) { addArcsToAngle(1, count, scale, 0); }
    void addArcsToAngle2(int count, double scale) { addArcsToAngle(2, count, scale, 0); }
    void addArcsToAngle3(int count, double scale) { addArcsToAngle(3, count, scale, 0); }
    // Perpendicular bisectors of side k, named after the triangle.
    MLineSegment* addPerpBisectorToSide1(double leftLength, double rightLength, double position,
                                         int bracket)
    {
        return addPerpBisectorToSide(1, leftLength, rightLength, position, bracket);
    }
    MLineSegment* addPerpBisectorToSide2(double leftLength, double rightLength, double position,
                                         int bracket)
    {
        return addPerpBisectorToSide(2, leftLength, rightLength, position, bracket);
    }
    MLineSegment* addPerpBisectorToSide3(double leftLength, double rightLength, double position,
                                         int bracket)
    {
        return addPerpBisectorToSide(3, leftLength, rightLength, position, bracket);
    }

    // The altitude from vertex k: at a right angle the leg itself (with a
    // bracket at the right angle when asked), otherwise a dropped
    // perpendicular onto the opposite side's line.
    MLineSegment* addAltitudeFromPoint(int k, int bracket);
    MLineSegment* addAltitudeFromPoint1(int bracket) { return addAltitudeFromPoint(1, bracket); }
    MLineSegment* addAltitudeFromPoint2(int bracket) { return addAltitudeFromPoint(2, bracket); }
    MLineSegment* addAltitudeFromPoint3(int bracket) { return addAltitudeFromPoint(3, bracket); }
    MLineSegment* constructAltitudeFromPoint(int k, int fitExtensions);
    // Where the altitude's foot falls on the opposite side: 0 at its first
    // end, 1 at its second, negative beyond the first end.
    double getFootOfAltitudeAsPercent(int k) const;
    MLineSegment* addMedianFromPoint(int k);
    MLineSegment* addMedianFromPoint1() { return addMedianFromPoint(1); }
    MLineSegment* addMedianFromPoint2() { return addMedianFromPoint(2); }
    MLineSegment* addMedianFromPoint3() { return addMedianFromPoint(3); }
    // With the construction, the opposite side's compass bisector first.
    MLineSegment* constructMedianFromPoint(int k, int withConstruction);
    MVector getAngleBisector(int k) const;
    MVector getAngle1Bisector() const { return getAngleBisector(1); }
    MVector getAngle2Bisector() const { return getAngleBisector(2); }
    MVector getAngle3Bisector() const { return getAngleBisector(3); }
    MPoint getIntersectionOfBisectorAndFarSide(int k) const;
    MLineSegment* addAngleBisector(int k);
    MLineSegment* addAngleBisectorFromAngle1() { return addAngleBisector(1); }
    MLineSegment* addAngleBisectorFromAngle2() { return addAngleBisector(2); }
    MLineSegment* addAngleBisectorFromAngle3() { return addAngleBisector(3); }
    using MShape::constructAngleBisector;
    MLineSegment* constructAngleBisector(int k, int showConstruction);

    // Centres (MTriangleCentres.cpp): (0, 0) for a triangle that is not
    // valid, and for a degenerate one whose defining lines are parallel.
    MPoint getCentroid() const;
    MPoint getCircumcenter() const;
    MPoint getIncenter() const;
    MPoint getOrthocenter() const;
    double getRadiusOfInscribedCircle() const;
    double getRadiusOfCircumscribedCircle() const;

    void Serialize(CArchive& ar) override;

private:
    double getLengthSide(int k) const;
    // Valid, and every side a segment figure (a damaged file may hold
    // something else in a side's place).
    bool hasThreeSides() const;
};

// Joining two triangles into a new unnamed shape that owns both, the first
// first; null (nothing changed) for a number outside 1 to 3.
// Along a side: second is scaled, moved and turned so that its side sideB
// covers first's side sideA, running the other way, its apex across it.
MShape* conjoin(MTriangle* first, int sideA, MTriangle* second, int sideB);
// Vertex to vertex: second's angle at vertexB meets first's angle at vertexA
// and opens the opposite way, like vertical angles. The flag is unused.
MShape* conjoinAtAngle(MTriangle* first, int vertexA, MTriangle* second, int vertexB, int flag);
