// The round primitives: MSimpleCircle (centre and radius), MSimpleEllipse
// (thirteen Bezier control points, so any affine or space transform can
// distort it) and MSimpleArc (centre, radius, start and end angle in degrees,
// counter-clockwise from start to end). All are unfilled outlines.
#pragma once

#include "geometry/elements/MGeometryElement.h"
#include "geometry/elements/MPoint.h"

class MSimpleCircle : public MGeometryElement
{
    DV_DECLARE_SERIAL(MSimpleCircle)

public:
    explicit MSimpleCircle(CString const& name = CString());
    MSimpleCircle(double x, double y, double r, CString const& name);
    MSimpleCircle(MPoint const& c, double r, CString const& name);
    MSimpleCircle(MSimpleCircle const& other) = default;
    MSimpleCircle& operator=(MSimpleCircle const& other) = default;
    ~MSimpleCircle() override;

    double getCircumference() const;
    double getArea() const;
    // The point where a tangent from the outside point p touches the circle;
    // side 0 gives the one counter-clockwise from the direction toward p.
    // False (t untouched) for a point inside or on the circle.
    bool getPointOfTangency(MPoint p, MPoint& t, int side) const;

    bool operator==(MSimpleCircle const& o) const;
    bool operator!=(MSimpleCircle const& o) const { return !(*this == o); }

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

    MPoint center;
    double radius = 0;
};

class MSimpleEllipse : public MGeometryElement
{
    DV_DECLARE_SERIAL(MSimpleEllipse)

public:
    static constexpr int kPointCount = 13;

    explicit MSimpleEllipse(CString const& name = CString());
    // height is the vertical size, width the horizontal one.
    MSimpleEllipse(MPoint center, double height, double width, CString const& name);
    MSimpleEllipse(MSimpleEllipse const& other) = default;
    MSimpleEllipse& operator=(MSimpleEllipse const& other) = default;
    ~MSimpleEllipse() override;

    double getHeight() const;
    double getWidth() const;
    MPoint getCenter() const;
    // Quarter 1 upper right, 2 upper left, 3 lower left, 4 lower right.
    bool getPointOfTangency(int quarter, MPoint p, MPoint& t, double& error) const;

    bool operator==(MSimpleEllipse const& o) const;
    bool operator!=(MSimpleEllipse const& o) const { return !(*this == o); }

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

    // Left, top, right and bottom quarters: P0-P3, P3-P6, P6-P9, P9-P12.
    MPoint points[kPointCount];
};

class MSimpleArc : public MGeometryElement
{
    DV_DECLARE_SERIAL(MSimpleArc)

public:
    explicit MSimpleArc(CString const& name = CString());
    // With minorArc set, an arc of more than 180 degrees becomes the other
    // arc between the same two rays.
    MSimpleArc(MPoint const& center, double radius, double startAngle, double endAngle,
               CString const& name, int minorArc);
    MSimpleArc(MSimpleArc const& other) = default;
    MSimpleArc& operator=(MSimpleArc const& other) = default;
    ~MSimpleArc() override;

    void getArcEndPoints(MPoint& start, MPoint& end) const;
    MVector getVectorToStart() const;
    MVector getVectorToEnd() const;
    double getLength() const;
    // The sector's area.
    double getArea() const;
    void swapStartAndEnd();
    void standardizeArcAngles();

    // Angles exactly, centres within tolerance; the radius is not compared.
    bool operator==(MSimpleArc const& o) const;
    bool operator!=(MSimpleArc const& o) const { return !(*this == o); }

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

    MPoint center;
    double radius = 0;
    double startAngle = 0;
    double endAngle = 0;
};
