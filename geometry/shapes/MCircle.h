// MCircle and MArc: the figure forms of a circle and of a circular arc. The
// first child is the MSimpleCircle or MSimpleArc; radii, diameters, tangent
// lines, dots, labels, arrowheads and the arc's bounding radii are further
// children named from the figure's own name S (the given name + " Group").
#pragma once

#include "geometry/shapes/MShape.h"

class MLineSegment;

class MCircle : public MShape
{
    DV_DECLARE_SERIAL(MCircle)

public:
    explicit MCircle(CString name = CString());
    MCircle(double x, double y, double radius, CString name);
    MCircle(MPoint const& centre, double radius, CString name);
    explicit MCircle(MSimpleCircle const& c);
    MCircle(MCircle const& other);
    MCircle& operator=(MCircle const& other);
    ~MCircle() override;

    MSimpleCircle* getBasicShape() const { return m_circle; }
    int isValid() const { return m_circle != nullptr; }

    // Without a circle the centre is the origin and the radius 0.
    MPoint getCenter() const;
    double getRadius() const;
    MPoint getCirclePoint(double angle) const;
    // False for a point inside or on the circle; left non-zero gives the
    // touching point on the left seen from the point towards the centre.
    bool getPointOfTangency(MPoint from, MPoint& out, int left) const;

    // Null, adding nothing, when there is no touching point.
    MLineSegment* addTangentLineFrom(MPoint const& from, int left, CString name);
    MLineSegment* addRadiusSegment(double angle, CString name);
    MLineSegment* addDiameterSegment(double angle, CString name);
    MPointElement* addPointAtCenter(CString name);
    MPointElement* addPointAt(double angle, CString name);

    // Null without a circle.
    MLabel* labelCenter(MLabel const& label, MVector offset);
    // Just outside the circle at the angle; the inside form just inside.
    MLabel* labelCirclePoint(MLabel const& label, double angle, double distance, int placement,
                             CString name);
    MLabel* labelOnInsideCirclePoint(MLabel const& label, double angle, double distance,
                                     int placement, CString name);
    MLabel* labelCirclePoint(MLabel const& label, MPoint point, double distance, int placement,
                             CString name);

    void Serialize(CArchive& ar) override;

private:
    void refindCircle();

    // The first child, owned through the child list.
    MSimpleCircle* m_circle = nullptr;
};

class MArc : public MShape
{
    DV_DECLARE_SERIAL(MArc)

public:
    explicit MArc(CString name = CString());
    // minor set: an arc over 180 degrees becomes the other arc between the
    // same two rays.
    MArc(MPoint const& centre, double radius, double start, double end, int minor, CString name);
    explicit MArc(MSimpleArc const& a);
    MArc(MArc const& other);
    MArc& operator=(MArc const& other);
    ~MArc() override;

    MSimpleArc* getBasicShape() const { return m_arc; }
    int isValid() const { return m_arc != nullptr; }

    // Each is null and adds nothing without an arc. The arrows point along
    // the tangent away from the arc.
    MSimplePolygon* addOutwardArrowAtStart(double scale);
    MSimplePolygon* addOutwardArrowAtEnd(double scale);
    // Radii from the centre to the arc's start and end.
    MLineSegment* addSegmentToStart();
    MLineSegment* addSegmentToEnd();

    void Serialize(CArchive& ar) override;

private:
    void refindArc();

    // The first child, owned through the child list.
    MSimpleArc* m_arc = nullptr;
};
