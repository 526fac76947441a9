// MLineSegment: the figure form of a segment. Its first child is the
// MSimpleLineSegment that holds both end points; arrows, marks, ticks, dots,
// labels and extension pieces are further children named from the figure's
// own name S (the given name + " Group").
#pragma once

#include "geometry/shapes/MShape.h"

class MLineSegment : public MShape
{
    DV_DECLARE_SERIAL(MLineSegment)

public:
    explicit MLineSegment(CString name = CString());
    MLineSegment(double x1, double y1, double x2, double y2, CString name);
    MLineSegment(MPoint const& p1, MPoint const& p2, CString name);
    explicit MLineSegment(MSimpleLineSegment const& s);
    MLineSegment(MLineSegment const& other);
    MLineSegment& operator=(MLineSegment const& other);
    ~MLineSegment() override;

    // Geometry of the child segment; without one, the origin, the zero
    // vector, 0 or nothing.
    MPoint getPoint1() const;
    MPoint getPoint2() const;
    void setPoint1(MPoint const& p);
    void setPoint2(MPoint const& p);
    MPoint getMidpoint() const;
    MPoint getPointAt(double t) const;
    double getLength() const;
    MVector asUnitVector() const;
    void extendEnd1(double d);
    void extendEnd2(double d);
    void swapEndpoints();
    MSimpleLineSegment* getBasicShape() const { return m_segment; }
    double getDistanceFromLineTo(MPoint p) const;
    MPoint reflectPoint(MPoint const& p) const;
    MPoint getPointOnLineClosestTo(MPoint p) const;
    int containsThePoint(MPoint p) const;
    int isOnLeftSide(MPoint p) const;

    // Decorations. Arrows point away from the other end; pullBack moves the
    // tip 18 units inside the end.
    MSimplePolygon* addOutwardArrowAtP1(double scale, int pullBack);
    MSimplePolygon* addOutwardArrowAtP2(double scale, int pullBack);
    MSimplePolygon* addOutwardArrowAtBothEnds(double scale, int pullBack);
    // A zero direction points the chevrons along the segment, into the
    // upper half-plane.
    void addParallelMarks(int count, double position, double scale, MVector direction,
                          unsigned colour);
    void addTickMarks(int count, double position, double scale, unsigned colour,
                      MVector direction);
    // A thickness of 0 keeps the dot's default.
    MPointElement* addPointAt(double position, int thickness, CString name);
    MPointElement* addPointAtP1(int thickness);
    MPointElement* addPointAtP2(int thickness);
    MPointElement* addPointAtBothEnds(int thickness);

    // A new piece beyond the end, overlapping the figure by 10 units; its
    // second end point is the far end.
    MLineSegment* extendEnd1WithNewSegment(double length);
    MLineSegment* extendEnd2WithNewSegment(double length);

    // Side 0 is the right of the direction P1 to P2, any other value the left.
    MLabel* labelSide(MLabel const& label, int side, double position, double distance,
                      int placement, CString name, int addPoint);
    // The distance does not move the label.
    MLabel* labelEndpointP1(MLabel const& label, double distance, int placement, CString name);
    MLabel* labelEndpointP2(MLabel const& label, double distance, int placement, CString name);
    MLabel* labelFromAfar(MLabel const& label, double from, double to, int side,
                          double labelPosition, double offset, double labelGap, int placement);
    // The length (over scale, when scale is not 0) or the given positive
    // measure, rounded to the multiple, as a number beside the segment.
    MLabel* labelSideWithMeasure(int side, double measure, double multiple, double scale);
    // An expression in the variable that equals the rounded length when the
    // variable is variableValue, beside the segment.
    MLabel* labelSideWithExpression(MExpression variable, int variableValue, int side, int spread,
                                    int positiveOnly, int measure, int multiple, double scale);
    MLabel* labelThenExtendEnd1(double extension, MLabel const& label, int side, int arrow,
                                double distance, int placement, CString name);
    MLabel* labelThenExtendEnd2(double extension, MLabel const& label, int side, int arrow,
                                double distance, int placement, CString name);
    MLineSegment* labelThenAddExtensionToEnd1(double extension, MLabel const& label, int side,
                                              int arrow, double distance, int placement,
                                              CString name);
    MLineSegment* labelThenAddExtensionToEnd2(double extension, MLabel const& label, int side,
                                              int arrow, double distance, int placement,
                                              CString name);

    // Constructions on the segment: each appends its pieces and returns the
    // main new segment figure (MLineSegmentConstructions.cpp).
    MLineSegment* addPerpSegmentToPoint(MPoint p, int bracket, CString name, double bracketScale);
    MLineSegment* addPerpBisector(double leftLength, double rightLength, double position,
                                  int bracket, CString name);
    MLineSegment* constructPerpendicularBisector(int withArcs);
    MLineSegment* constructPerpLineThroughPoint(MPoint const& p, int fitExtensions);
    MLineSegment* constructPerpLineThroughPointOnLine(MPoint const& p, int withArcs);
    // end 1 is P1, any other value P2.
    MLineSegment* constructPerpLineThroughEndpoint(int end, int withConstruction);
    MLineSegment* constructParallelThroughPoint(MPoint const& p, int withConstruction);
    // Null when the segment already reaches the target (plus beyond) or when
    // it was lengthened in place.
    MLineSegment* extendTo(MPoint target, double beyond, int inPlace);

    void Serialize(CArchive& ar) override;

private:
    MSimplePolygon* addOutwardArrow(bool atP1, double scale, int pullBack);
    MLabel* labelEndpoint(bool atP1, MLabel const& label, int placement, CString name);
    MLineSegment* extendWithNewSegment(bool atP1, double length);
    void refindSegment();

    MSimpleLineSegment* m_segment = nullptr;
};

// The crossing of the two figures' segments; false when either has none.
bool doIntersect(MLineSegment const& a, MLineSegment const& b, MPoint& out);
