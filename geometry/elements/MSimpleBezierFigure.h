// MSimpleBezierFigure: a chain of cubic Bezier splines drawn as an outline
// or filled: the curves of spirals, arc marks and conic graphs, and rounded
// boxes. Point 0 starts the curve; each spline adds its two control points
// and its end point. A stored count of 3j - 1 ends in a trailing control
// point left for a spline not yet added: it is stored, transformed and
// archived but takes no part in drawing, bounds, comparison or counts.
#pragma once

#include <QList>

#include "geometry/elements/MGeometryElement.h"
#include "geometry/elements/MPoint.h"

class MSimpleBezierFigure : public MGeometryElement
{
    DV_DECLARE_SERIAL(MSimpleBezierFigure)

public:
    explicit MSimpleBezierFigure(CString const& name = CString());
    MSimpleBezierFigure(MSimpleBezierFigure const& other);
    MSimpleBezierFigure& operator=(MSimpleBezierFigure const& other);
    ~MSimpleBezierFigure() override;

    void removeAll();
    // On an empty figure the start point comes first; otherwise it is
    // ignored and the spline continues from the end point.
    void addSpline(MPoint const& start, MPoint const& c1, MPoint const& c2, MPoint const& end);
    // Does nothing on an empty figure.
    void addSpline(MPoint const& c1, MPoint const& c2, MPoint const& end);
    // A curve point with its incoming control point (left out on an empty
    // figure) and its outgoing one, which becomes the trailing point.
    void addToFigure(MPoint const& p);
    void addToFigure(MPoint const& in, MPoint const& p, MPoint const& out);
    void addToFigure(MVector const& in, MPoint const& p, MVector const& out);
    // Left and right are x, top and bottom y (top above bottom). The radius
    // is not checked: 0 gives square corners.
    void createRoundedRect(double left, double right, double top, double bottom, double radius);

    int getFill() const { return m_fill; }
    void setFill(int fill) { m_fill = fill; }

    int countControlPoints() const { return activeCount(); }
    int countCurvePoints() const { return (activeCount() + 2) / 3; }
    int countSplines() const { return (activeCount() - 1) / 3; }
    // (0, 0) when the request is out of range. Index countControlPoints()
    // reaches the trailing control point where there is one.
    MPoint getStartPoint() const;
    MPoint getEndPoint() const;
    MPoint getControlPoint(int i) const;
    // False past the last spline.
    bool getSpline(int k, MPoint& p0, MPoint& c1, MPoint& c2, MPoint& p1) const;
    // A new array the caller deletes (delete[]); null and 0 when empty.
    void getActivePointArray(MPoint** array, int& count) const;
    int storedPointCount() const { return int(m_points.size()); }

    // Same active points pairwise, in order or with one read backwards.
    bool operator==(MSimpleBezierFigure const& o) const;
    bool operator!=(MSimpleBezierFigure const& o) const { return !(*this == o); }

    using MGeometryElement::translate;
    void scale(double f) override;
    void rotate(MPoint centre, double degrees) override;
    void translate(double dx, double dy) override;
    void reflectAcross(MSimpleLineSegment const& s) override;
    void apply3DTransform(double z, double a, double b) override;
    void applyAffineTransformation(MVector const& u, MVector const& v) override;
    CSize PDOutputOrigin(DvPainter* p, CPoint const& origin, int measureOnly) override;
    // The box of the sampled splines; a figure with no complete spline
    // gives the box of its active points.
    bool getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY,
                          int option) override;
    unsigned int getSignature() override;
    void Serialize(CArchive& ar) override;

private:
    int activeCount() const;
    void append(MPoint const& p) { m_points.append(new MPoint(p)); }

    // Owned; each point is its own archived object.
    QList<MPoint*> m_points;
    int m_fill = 0;
};

// MSimpleRoundedRect: the figure's points form a box with rounded corners.
// Only the points are stored, not the box's measures.
class MSimpleRoundedRect : public MSimpleBezierFigure
{
    DV_DECLARE_SERIAL(MSimpleRoundedRect)

public:
    explicit MSimpleRoundedRect(CString const& name = CString());
    // The box from (0, 0) to (width, height); the height comes first.
    MSimpleRoundedRect(double height, double width, double radius, CString const& name);
    MSimpleRoundedRect(double left, double right, double top, double bottom, double radius,
                       CString const& name);
    MSimpleRoundedRect(MSimpleRoundedRect const& other) = default;
    MSimpleRoundedRect& operator=(MSimpleRoundedRect const& other) = default;
    ~MSimpleRoundedRect() override;

    void Serialize(CArchive& ar) override;
};

// The cubic q0..q3 from p0 to p3 that leaves p0 along t0, arrives at p3
// travelling along t1 and passes through pm at parameter t (outside (0, 1):
// the chord-length value). False, outputs untouched, when there is none or
// it would need a control point behind either end.
bool computeBezierSpline(MPoint p0, MVector t0, MPoint pm, MVector t1, MPoint p3, MPoint& q0,
                         MPoint& q1, MPoint& q2, MPoint& q3, double t);
// The cubic from p0 to p3 through p1 at t1 and p2 at t2 (each outside (0, 1)
// replaced by its chord-length value). False, outputs untouched, when the
// parameters do not determine one.
bool computeBezierSpline(MPoint p0, MPoint p1, MPoint p2, MPoint p3, MPoint& q0, MPoint& q1,
                         MPoint& q2, MPoint& q3, double t1, double t2);
