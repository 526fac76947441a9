// MPyramid: a right pyramid over a polygonal base, seen from above and in
// front. Children in order: the projected base, then lateral edge i from
// base vertex i to the projected apex, which stands over the mean of the
// base's vertices. Base sides and edges that face away are dashed grey.
// The pyramid keeps the unprojected base, the height and the view angle.
#pragma once

#include "geometry/shapes/MPolygon.h"
#include "geometry/shapes/MShape.h"

class MLineSegment;

class MPyramid : public MShape
{
    DV_DECLARE_SERIAL(MPyramid)

public:
    explicit MPyramid(CString name = CString());
    MPyramid(MPolygon& base, double height, double viewAngle, CString name);
    MPyramid(MPyramid const& other);
    MPyramid& operator=(MPyramid const& other);
    ~MPyramid() override;

    // A zero view angle draws a random whole one from 20 to 65. name names
    // the base; the edges take the shape's own name.
    void createPyramid(MPolygon& base, double height, double viewAngle, CString name);

    double getHeight() const { return m_height; }
    double getViewAngle() const { return m_viewAngle; }
    MPolygon const& getBase() const { return m_base; }
    MPolygon* getProjectedBase() const;

    // The projected apex; (0, 0) without edges.
    virtual MPoint getTop() const;
    // The child at index i: the base for 0, lateral edge i for 1..n.
    MGeometryElement* getEdge(int i) const;
    MLineSegment* getLateralEdge(int i) const;
    // The mean of the drawn base's vertices; (0, 0) without a base.
    MPoint getFoot() const;
    // A dashed red segment from the foot to the apex, added and returned;
    // an empty name takes the shape's name + " Altitude".
    MLineSegment* addAltitude(int withBracket, CString name);

    double getVolume() const;
    // The true length of lateral edge i, from the stored base and height.
    double getTrueEdgeLength(int i) const;
    double getSurfaceArea() const;

    // A lateral edge drawn within minAngle degrees of a base side.
    bool hasAwkwardPerspective(double minAngle) const;
    // The apex drawn inside the base.
    bool topIsVisible() const;
    bool baseEdgeIsHidden(int i) const;
    bool edgeIsHidden(int i) const;
    // Every lateral edge then runs from the apex to its base vertex.
    void swapEdgeEndpoints();

    void Serialize(CArchive& ar) override;

protected:
    void scaleStoredHeight(double factor) { m_height *= factor; }

private:
    double m_height = 0;
    double m_viewAngle = 0;
    MPolygon m_base;
};
