// MSimplePolygon: a closed polygon, outlined with the element's pen and,
// when the fill flag is set, filled with its brush. Arrowheads, bars and
// shaded regions are made of it.
#pragma once

#include <QList>

#include "geometry/elements/MGeometryElement.h"
#include "geometry/elements/MPoint.h"

class MSimplePolygon : public MGeometryElement
{
    DV_DECLARE_SERIAL(MSimplePolygon)

public:
    explicit MSimplePolygon(int fill = 0, CString const& name = CString());
    // A regular polygon of count sides, clockwise from the origin, above the
    // x axis with its closing edge along it.
    MSimplePolygon(int count, double side, int fill, CString const& name);
    MSimplePolygon(MSimplePolygon const& other);
    MSimplePolygon& operator=(MSimplePolygon const& other);
    ~MSimplePolygon() override;

    void addPoint(MPoint const& p);
    void removeAll();
    int pointCount() const { return int(m_points.size()); }
    bool getPoint(int i, MPoint& p) const;
    bool setPoint(int i, MPoint const& p);
    bool hasPoint(MPoint const& p) const;
    int getFill() const { return m_fill; }
    void setFill(int fill) { m_fill = fill; }

    // Same vertex count and every vertex of this one found in the other;
    // order, direction, name, style and fill do not count.
    bool operator==(MSimplePolygon const& o) const;
    bool operator!=(MSimplePolygon const& o) const { return !(*this == o); }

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
    // Snaps the vertices to whole units first.
    unsigned int getSignature() override;
    void Serialize(CArchive& ar) override;

private:
    // Owned; each point is its own archived object.
    QList<MPoint*> m_points;
    int m_fill = 0;
};
