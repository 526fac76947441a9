// MSimplePolyLine: an open chain of points drawn with the element's pen:
// traced graph curves, outlines of shaded regions and chart series. A traced
// chain can be thinned out and moved into a polygon to close a region.
#pragma once

#include <QList>
#include <QPointF>

#include <memory>

#include "geometry/elements/MGeometryElement.h"
#include "geometry/elements/MPoint.h"

class MSimplePolygon;

class MSimplePolyLine : public MGeometryElement
{
    DV_DECLARE_SERIAL(MSimplePolyLine)

public:
    explicit MSimplePolyLine(CString const& name = CString());
    MSimplePolyLine(QList<MPoint> const& points, CString const& name);
    // Copies start without a drawing buffer; assignment keeps its own.
    MSimplePolyLine(MSimplePolyLine const& other);
    MSimplePolyLine& operator=(MSimplePolyLine const& other);
    ~MSimplePolyLine() override;

    void addPoint(MPoint const& p);
    // Takes ownership.
    void addPoint(MPoint* p);
    void removeAll();
    int pointCount() const { return int(m_points.size()); }
    bool getPoint(int i, MPoint& p) const;
    bool setPoint(int i, MPoint const& p);
    bool removePoint(int i);
    bool getFirstPoint(MPoint& p) const;
    bool getLastPoint(MPoint& p) const;
    double getLength() const;
    // Removes interior points whose angle exceeds maxAngle degrees (nearly
    // straight); the ends stay.
    void simplify(double maxAngle);
    // Hands every point to the end of the polygon's vertices (last first when
    // reverse is set); this chain ends empty.
    void moveToPolygon(MSimplePolygon& polygon, int reverse);

    // Same points pairwise, in order or with the other read backwards.
    bool operator==(MSimplePolyLine const& o) const;
    bool operator!=(MSimplePolyLine const& o) const { return !(*this == o); }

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
    void Serialize(CArchive& ar) override;

private:
    // Owned; each point is its own archived object.
    QList<MPoint*> m_points;
    // Scratch space for drawing, reused between draws; never copied.
    std::unique_ptr<QPointF[]> m_buffer;
    int m_bufferCapacity = 0;
};
