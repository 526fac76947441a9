// MSimpleLineSegment: the straight segment from p1 to p2, and the plane
// geometry of lines: intersections, mirror images, sides and feet of
// perpendiculars.
#pragma once

#include "geometry/elements/MGeometryElement.h"
#include "geometry/elements/MPoint.h"

class MSimpleLineSegment : public MGeometryElement
{
    DV_DECLARE_SERIAL(MSimpleLineSegment)

public:
    explicit MSimpleLineSegment(CString const& name = CString());
    MSimpleLineSegment(double x1, double y1, double x2, double y2, CString const& name);
    MSimpleLineSegment(MPoint const& a, MPoint const& b, CString const& name);
    MSimpleLineSegment(MPoint const& a, MVector const& v, CString const& name);
    MSimpleLineSegment(MSimpleLineSegment const& other) = default;
    MSimpleLineSegment& operator=(MSimpleLineSegment const& other) = default;
    ~MSimpleLineSegment() override;

    using MGeometryElement::translate;
    void scale(double f) override;
    void rotate(MPoint centre, double degrees) override;
    void translate(double dx, double dy) override;
    void reflectAcross(MSimpleLineSegment const& s) override;
    void apply3DTransform(double z, double a, double b) override;
    void applyAffineTransformation(MVector const& u, MVector const& v) override;
    CSize PDOutputOrigin(DvPainter* p, CPoint const& origin, int measureOnly) override;
    bool getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY,
                          int option) override;
    unsigned int getSignature() override;
    void Serialize(CArchive& ar) override;

    MPoint getMidpoint() const;
    double getLength() const;
    MVector asUnitVector() const;
    // p1 + t (p2 - p1)
    MPoint getPointAt(double t) const;
    // Grows the segment by d beyond p1 (a negative d shortens it).
    void extendEnd1(double d);
    // Grows the segment by d beyond p2.
    void extendEnd2(double d);
    void swapEndpoints();
    // The mirror image of the point across the line through p1 and p2.
    MPoint reflectPoint(MPoint const& p) const;
    // Not finite for a segment of length 0.
    double getDistanceFromLineTo(MPoint p) const;
    bool containsThePoint(MPoint p) const;
    // Strictly left of the direction p1 -> p2.
    bool isOnLeftSide(MPoint p) const;
    // The foot of the perpendicular from the point.
    MPoint getPointOnLineClosestTo(MPoint p) const;

    // End points equal in the same or the swapped order.
    bool operator==(MSimpleLineSegment const& o) const;
    bool operator!=(MSimpleLineSegment const& o) const { return !(*this == o); }

    MPoint p1;
    MPoint p2;
};

// True when the segments meet. p receives the crossing of the two lines
// whenever one exists, also when it lies outside a segment (the result is
// then false); it is left alone for two vertical or two parallel segments.
bool doIntersect(MSimpleLineSegment const& s, MSimpleLineSegment const& t, MPoint& p);
// The crossing point of the segments, or (0, 0).
MPoint getIntersection(MSimpleLineSegment const& s, MSimpleLineSegment const& t);
bool areParallel(MSimpleLineSegment const& s, MSimpleLineSegment const& t);
