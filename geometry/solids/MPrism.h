// MPrism: a right prism over a polygonal base, drawn in an oblique view with
// perspective. Children in order: the projected base, the top (the base
// moved by the projected height), then lateral edge i joining vertex i of
// both; edges and base sides that face away are dashed grey. The prism
// keeps the unprojected base, the height and both view angles.
#pragma once

#include "geometry/shapes/MPolygon.h"
#include "geometry/shapes/MShape.h"

class MLabel;
class MLineSegment;

class MPrism : public MShape
{
    DV_DECLARE_SERIAL(MPrism)

public:
    explicit MPrism(CString name = CString());
    MPrism(MPolygon& base, double height, double viewAngle, double sideAngle, CString name, int);
    MPrism(MPrism const& other);
    MPrism& operator=(MPrism const& other);
    ~MPrism() override;

    // Zero angles choose a random view; with both given the side angle wins.
    // name names the base and the top, the shape's own name the edges.
    void createPrism(MPolygon& base, double height, double viewAngle, double sideAngle,
                     CString name, int);

    double getHeight() const { return m_height; }
    double getViewAngle() const { return m_viewAngle; }
    double getSideAngle() const { return m_sideAngle; }
    MPolygon const& getBase() const { return m_base; }
    MPolygon* getProjectedBase() const;
    MPolygon* getTop() const;

    // The child at index i + 1: lateral edge i for 1..n, the top for 0 and
    // the base for -1; null past the list.
    MGeometryElement* getEdge(int i) const;
    MLineSegment* getLateralEdge(int i) const;
    int edgeIsHidden(int i) const;
    int baseSideIsHidden(int i) const;
    // A lateral edge where hidden edges give way to visible ones.
    MLineSegment* getEdgeOnBorder() const;
    MLineSegment* getLeftmostEdge() const;
    MLineSegment* getRightmostEdge() const;

    double getVolume() const;
    double getSurfaceArea() const;

    // placement 2007 the base, 2005 the base unless that side is hidden,
    // anything else the top.
    MLabel* labelSide(int i, MLabel const& label, double extra, int placement);
    MLabel* labelHeight(MLabel const& label, double t, double extra, int onRight);
    // A side of the drawn base within minAngle degrees of the view's
    // reference direction.
    bool hasAwkwardPerspective(double minAngle) const;
    // Every lateral edge then runs from the top to the base.
    void swapEdgeEndpoints();

    void Serialize(CArchive& ar) override;

private:
    // Vertices s and e of the drawn base that bound the hidden chain.
    void hiddenChain(int& s, int& e) const;

    double m_height = 0;
    double m_viewAngle = 0;
    double m_sideAngle = 0;
    MPolygon m_base;
};
