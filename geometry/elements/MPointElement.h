// MPointElement: a marked point, drawn as a filled round dot whose diameter
// is the style thickness (72 units, 3.6 points, unless the owner changes it).
#pragma once

#include "geometry/elements/MGeometryElement.h"
#include "geometry/elements/MPoint.h"

class MOrderedPair;

class MPointElement : public MGeometryElement
{
    DV_DECLARE_SERIAL(MPointElement)

public:
    explicit MPointElement(CString const& name = CString());
    MPointElement(double x, double y, CString const& name);
    MPointElement(MPoint const& p, CString const& name);
    // At the decimal values of the pair; (0, 0) when either has none.
    MPointElement(MOrderedPair const& pair, CString const& name);
    MPointElement(MPointElement const& other) = default;
    MPointElement& operator=(MPointElement const& other) = default;
    ~MPointElement() override;

    operator MPoint() const { return point; }
    // The positions only; names and styles are not compared.
    bool operator==(MPointElement const& o) const { return point == o.point; }
    bool operator!=(MPointElement const& o) const { return !(*this == o); }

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

    MPoint point;
};
