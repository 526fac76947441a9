// MGeometryElement: the abstract drawable of the geometry layer, with a name
// (by which shapes find their children), a style and a spoken description.
// Coordinates are doubles in logical units, y up; output extents and
// rectangles are integers, a rectangle holding (min x, max y, max x, min y)
// as (left, top, right, bottom).
#pragma once

#include "foundation/CObject.h"
#include "foundation/CRect.h"
#include "geometry/elements/MElementStyle.h"
#include "output/painting/MPrintable.h"

class MPoint;
class MVector;
class MSimpleLineSegment;

class MGeometryElement : public CObject, public MPrintable
{
public:
    explicit MGeometryElement(CString const& name = CString());
    MGeometryElement(MGeometryElement const& other);
    MGeometryElement& operator=(MGeometryElement const& other);
    ~MGeometryElement() override;

    void Serialize(CArchive& ar) override;

    // The spoken description; empty for an answer element unless answers
    // are included.
    virtual CString dvDescribe(int includeAnswers) const;
    // Scales about the origin; the thickness stays.
    virtual void scale(double f) = 0;
    // Counter-clockwise about the centre for a positive angle.
    virtual void rotate(MPoint centre, double degrees) = 0;
    virtual void translate(double dx, double dy) = 0;
    // Mirrors across the whole line through the segment's end points.
    virtual void reflectAcross(MSimpleLineSegment const& s) = 0;
    virtual void translate(MVector const& v);
    virtual void apply3DTransform(double z, double a, double b) = 0;
    virtual void applyAffineTransformation(MVector const& u, MVector const& v) = 0;
    // Draws (measureOnly 0) shifted by the origin; returns the size either way.
    virtual CSize PDOutputOrigin(DvPainter* p, CPoint const& origin, int measureOnly) = 0;
    // Integer bounds shifted by the origin; true when written.
    virtual bool getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY,
                                  int option) = 0;
    virtual CRect getOutputRect(CPoint origin);
    virtual CSize getSize();
    virtual void translateToQuadrant(int quadrant);
    MTextSize PDOutput(DvPainter* p, CPoint& pos, int measureOnly) override;
    virtual unsigned int getSignature();
    virtual CString dumpShapeNamesStr(int level) const;

    CString const& getName() const { return m_name; }
    void setName(CString name);
    bool isNamed(CString const& name, int ignoreCase) const;
    CString const& getDescription() const { return m_description; }
    void setDescription(CString const& text) { m_description = text; }
    void appendDvDescription(CString const& text);
    void dumpShapeNames(int level) const;

    MElementStyle& style() { return m_style; }
    MElementStyle const& style() const { return m_style; }
    void setStyle(MElementStyle const& style) { m_style = style; }

    void reflectAcrossXAxis();
    void reflectAcrossYAxis();
    void scaleXAxis(double f);
    void scaleYAxis(double f);
    void skewLeftRight(double degrees);
    void skewUpDown(double degrees);

protected:
    // One dump line; shapes mark their style with "*" instead of brackets.
    CString dumpLine(int level, bool asShape) const;

    MElementStyle m_style;
    CString m_name;
    CString m_description;
};

// Move b against a, by the output rectangles at origin (0, 0).
void alignCenters(MGeometryElement& a, MGeometryElement& b);
void alignLefts(MGeometryElement& a, MGeometryElement& b);
void alignRights(MGeometryElement& a, MGeometryElement& b);
void alignTops(MGeometryElement& a, MGeometryElement& b);
void alignBottoms(MGeometryElement& a, MGeometryElement& b);
void alignMiddles(MGeometryElement& a, MGeometryElement& b);
// b right of a, centred vertically, the gap between them.
void positionSideBySide(MGeometryElement& a, MGeometryElement& b, double gap);
// b below a, centred horizontally, the gap between them.
void positionTopAndBottom(MGeometryElement& a, MGeometryElement& b, double gap);
// Pointer form for callers that hold their elements by pointer; a null
// element leaves both where they are.
void positionSideBySide(MGeometryElement* a, MGeometryElement* b, double gap);

// Blanks, tabs and newlines off both ends.
CString trimElementName(CString name);
