// MBezierFigure: the figure form of a chain of cubic Bezier splines. Its
// first child is the MSimpleBezierFigure that holds the curve; arrowheads,
// dots, labels and the control-point display are further children, arrows
// named from the figure's own name S (the given name + " Group"). Arc marks,
// turning arrows, conic graphs and rounded boxes are built on it.
#pragma once

#include "geometry/shapes/MShape.h"

class MSimpleBezierFigure;

class MBezierFigure : public MShape
{
    DV_DECLARE_SERIAL(MBezierFigure)

public:
    explicit MBezierFigure(CString name = CString());
    // Holds a copy of the curve, named after it.
    explicit MBezierFigure(MSimpleBezierFigure const& curve);
    MBezierFigure(MBezierFigure const& other);
    MBezierFigure& operator=(MBezierFigure const& other);
    ~MBezierFigure() override;

    // The curve, owned by the shape; null when the first child is not one.
    MSimpleBezierFigure* getBasicShape() const { return m_curve; }

    // The curve's own operations; without a curve they do nothing and give
    // (0, 0), 0 or false.
    void addToFigure(MPoint const& p);
    void addToFigure(MPoint const& in, MPoint const& p, MPoint const& out);
    void addToFigure(MVector const& in, MPoint const& p, MVector const& out);
    void addSpline(MPoint const& start, MPoint const& c1, MPoint const& c2, MPoint const& end);
    void addSpline(MPoint const& c1, MPoint const& c2, MPoint const& end);
    void removeAll();
    MPoint getStartPoint() const;
    MPoint getEndPoint() const;
    MPoint getControlPoint(int i) const;
    bool getSpline(int k, MPoint& p0, MPoint& c1, MPoint& c2, MPoint& p1) const;
    int countSplines() const;
    int countCurvePoints() const;
    int countControlPoints() const;
    void createRoundedRect(double left, double right, double top, double bottom, double radius);

    // Decorations, appended after the curve; null without a curve. Points
    // the curve lacks read as (0, 0).
    MSimplePolygon* addOutwardArrowAtStart(double scale);
    MSimplePolygon* addOutwardArrowAtEnd(double scale);
    // Both arrows; returns the end arrow.
    MSimplePolygon* addOutwardArrowAtBothEnds(double scale);
    // Dots on the curve points and control points, dashed green lines from
    // each curve point to its control points.
    void illustrateInfluencePoints();
    // A thickness of 0 keeps the dot's default. Null for a curve point or
    // parameter the curve does not have.
    MPointElement* addPointElementAtCurvePoint(int index, int thickness);
    MPointElement* addPointElementAtStart(int thickness);
    MPointElement* addPointElementAtEnd(int thickness);
    MPointElement* addPointElementAtPosition(int spline, double t, int thickness);
    // Labels set outside the bend of the curve.
    MLabel* labelCurvePoint(int index, MLabel const& label, double distance, int mode, CString name);
    MLabel* labelStartPoint(MLabel const& label, double distance, int mode, CString name);
    MLabel* labelEndPoint(MLabel const& label, double distance, int mode, CString name);
    MLabel* labelCurvePoint(int spline, double t, MLabel const& label, double distance, int mode,
                            CString name);

    void Serialize(CArchive& ar) override;

protected:
    void refindCurve();

    // The first child, owned through the child list.
    MSimpleBezierFigure* m_curve = nullptr;
};
