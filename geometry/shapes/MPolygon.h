// MPolygon: a closed polygon figure. Its first side-count children are the
// sides, each an MLineSegment, in order: side i runs from vertex i to vertex
// i + 1 and side n closes the chain back to vertex 1. Sides are found by
// position, so labels, marks and constructions always come after them.
// Regular polygons are built clockwise (y up), so the interior lies on the
// right of every side. Vertex, side and angle numbers are 1-based; a number
// out of range gives (0, 0), null or 0 and changes nothing.
#pragma once

#include "geometry/elements/MPoint.h"
#include "geometry/shapes/MShape.h"

class MAngle;
class MPointElement;
class MLineSegment;
class MSimplePolygon;

class MPolygon : public MShape
{
    DV_DECLARE_SERIAL(MPolygon)

public:
    explicit MPolygon(CString name = CString());
    // Regular: the first vertex at the origin, clockwise, the closing side
    // along the x axis.
    MPolygon(int sides, double sideLength, CString name);
    explicit MPolygon(MSimplePolygon& simple);
    MPolygon(MPolygon const& other);
    virtual MPolygon& operator=(MPolygon const& other);
    ~MPolygon() override;

    void initialize() { m_nSides = 0; }
    int getNumSides() const { return m_nSides; }
    // Replaces the sides by sides through the simple polygon's points.
    void constructFrom(MSimplePolygon& simple);
    // Deletes the sides only; other children stay.
    void removeAll();

    // Vertices and sides
    MPoint getPoint(int i) const;
    int getPoint(int i, MPoint& out) const;
    MLineSegment* getSide(int i) const;
    void setPoint(int i, MPoint const& p);
    // A new vertex between the last one and the first.
    void addPoint(MPoint const& p);

    // Vertex angles: they exist for n >= 3.
    int getAngle(int i, MPoint& previous, MPoint& vertex, MPoint& next) const;
    int getAngle(int i, MAngle& angle) const;
    // 0 to 180, blind to reflex angles.
    double getAngleMeasure(int i) const;
    int angleIsReflex(int i) const;
    MVector getAngleBisector(int i) const;
    int getLargestAngle() const;
    double getMaxAngleMeasure() const;
    double getMinAngleMeasure() const;
    // Reflex-aware.
    double getMaxAngleMeasure2() const;
    double getMeasureOfAngleClosestTo(double target) const;

    // Measures
    virtual double getPerimeter() const;
    virtual double getArea() const;
    virtual MPoint getCenter() const;
    int getLeftmostPoint() const;
    int getRightmostPoint() const;
    int getHighestPoint() const;
    int getLowestPoint() const;
    int getLongestSide() const;
    int getShortestSide() const;
    double getLongestSideLength() const;
    double getShortestSideLength() const;
    // To the lines of the sides that do not meet at vertex i.
    double getMinDistToAnotherSide(int i) const;
    double getMinDistFromPointToSide() const;

    // Tests
    int sidesCross() const;
    int hasExtremeAngles(double minimum, double margin) const;
    int hasExtremeAngles2(double minimum, double margin) const;
    int isConcave() const;
    int pointIsInside(MPoint p) const;
    int appearsNormal(double percent) const;
    int measuresAreWithinLimits(double minAngle, double maxAngle, double minSide,
                                double maxSide) const;
    int hasBeenReflected() const;

    // Transformations. Reflecting also reverses every side, so the interior
    // stays on their right while the chain runs the other way.
    using MShape::reflectAcross;
    void reflectAcross(MSimpleLineSegment const& s) override;
    // Side i along negative x (a clockwise polygon above it) or along
    // positive x (below it), turned about vertex i.
    void rotateSideToBottom(int i);
    void rotateSideToTop(int i);
    void rotateRandomlyToSide(int percent);
    void recenterAtOrigin();
    void translatePointToOrigin(int i);
    void resizeLongestSideTo(double length);
    // 0 when two vertices end up on the same grid point (they stay snapped).
    int snapToGrid(double stepX, double stepY);
    // Mirrors vertex i in the line through its neighbours.
    void bendInwardAt(int i);

    // Integer axis ranges holding the polygon and the origin.
    void getMinimumGraphExtents(int& minX, int& maxX, int& minY, int& maxY) const;
    void getDesiredGraphExtents(int& minX, int& maxX, int& minY, int& maxY) const;
    // 100 x + y of vertices 1, 2 and 3, rounded; missing vertices leave
    // their output alone.
    using MShape::getSignature;
    void getSignature(int& a) const;
    void getSignature(int& a, int& b) const;
    void getSignature(int& a, int& b, int& c) const;

    // Naming and labelling (MPolygonLabels.cpp). Letters give one character
    // per vertex; labels at vertices and angles are named "%s Point %i
    // Label" and "%s Angle %i Label". Side labels go on side code 1, the
    // outside of a clockwise polygon.
    // Each vertex as its letter and coordinates; rounded non-zero shows
    // whole numbers. The caller owns the list.
    MMathList* namePolygonByVertices(char const* letters, CString suffix, int rounded) const;
    // A 2 x n matrix of the vertices, column i = vertex i; the caller owns it.
    MExpression* namePolygonWithVertexMatrix(int rounded, int rotate, int direction) const;
    void labelAllPoints(char const* letters, CString suffix, int size, int distance);
    MLabel* labelPoint(int i, MLabel const& label, double distance, int placement, int lock);
    MLabel* labelAngle(int i, MLabel const& label, int clearArcs, double distance, int placement,
                       int lock);
    MLabel* labelAngleWithMeasure(int i, double measure, double step, int bracketRightAngle);
    void labelAllAnglesWithMeasures(double step, int bracketRightAngle);
    MLabel* labelAngleWithExpression(int i, MExpression variable, int a, int bound, int c,
                                     int measure, int step);
    // 0 without labelling when a vertex number is out of range or repeated.
    int labelAnglesWithExpressions(int i, int j, MExpression variable, int a, int bound,
                                   int unused, MExpression relation, int m1, int m2, int step,
                                   int selector);
    int labelAnglesWithExpressions(int i, int j, int k, MExpression variable, int a, int bound,
                                   int unused, MExpression relation, int m1, int m2, int m3,
                                   int step, int selector1, int selector2);
    int labelAnglesWithExpressions(int i, int j, int k, int l, MExpression variable, int a,
                                   int bound, int unused, MExpression relation, int m1, int m2,
                                   int m3, int m4, int step, int selector1, int selector2,
                                   int selector3);
    MLabel* labelSide(int i, MLabel const& label, double distance, int placement, int lock);
    MLabel* labelSideWithMeasure(int i, double measure, double multiple, double scale);
    void labelAllSidesWithMeasures(double multiple, double scale);
    MLabel* labelSideWithExpression(int i, MExpression variable, int variableValue, int spread,
                                    int positiveOnly, int measure, int multiple, double scale);
    // Two sides labelled with binomials in the variable that take the sides'
    // measures at the solution; 1 on success, 0 (nothing added) otherwise.
    int labelSidesWithExpressions(int sideA, int sideB, MExpression variable, int solution,
                                  int bound, int ignored, MExpression relation, int measureA,
                                  int measureB, int step, double scale, int numericSide);
    // The vertex must be an end of the side, else null. The first lengthens
    // the side beyond the vertex; the second adds a separate piece there and
    // returns it.
    MLabel* labelPointThenExtendSide(int vertex, int side, double extension, MLabel const& label,
                                     double distance, int arrow, int placement, int lock);
    MLineSegment* addExtensionAndLabelSide(int vertex, int side, double extension,
                                           MLabel const& label, double distance, int arrow,
                                           int placement);

    // Marks and constructions (MPolygonMarks.cpp). Side and angle numbers
    // out of range, repeated within one call, or counts below 1 add nothing.
    void tickSides(int count, int side, double scale, unsigned colour);
    void tickSides(int count, int s1, int s2, double scale, unsigned colour);
    void tickSides(int count, int s1, int s2, int s3, double scale, unsigned colour);
    void tickSides(int count, int s1, int s2, int s3, int s4, double scale, unsigned colour);
    // Concentric arcs inside the angle (on the reflex side for a reflex
    // vertex); returns the outer radius, 0 when nothing was drawn.
    double addArcsToAngle(int i, int count, double scale, unsigned colour);
    void addArcsToAngles(int count, int a1, double scale, unsigned colour);
    void addArcsToAngles(int count, int a1, int a2, double scale, unsigned colour);
    void addArcsToAngles(int count, int a1, int a2, int a3, double scale, unsigned colour);
    void addArcsToAngles(int count, int a1, int a2, int a3, int a4, double scale,
                         unsigned colour);
    MShape* addRightAngleBracketToAngle(int i, double scale, unsigned colour);
    // Groups of sides (angles) equal within the tolerance get one, two,
    // three... ticks (arcs) in the order of their lowest number; a side or
    // angle equal to no other stays unmarked.
    void tickSidesAsAppropriate(double scale, unsigned colour, double tolerance);
    void markAnglesAsAppropriate(double scale, unsigned colour, double tolerance);
    void addRightAngleBracketsAsAppropriate(double scale, unsigned colour, double tolerance);
    // A thickness of 0 keeps the dot's default.
    MPointElement* addPointElementToPoint(int i, int thickness);
    void addPointElementsToAllPoints(int thickness);
    using MShape::addConstructionPoint;
    MPointElement* addConstructionPoint(int i);
    // From the centre to the middle of side i, optionally with a dot at the
    // centre.
    MLineSegment* addApothemToSide(int i, int withCentre);
    // Side and angle constructions (MPolygonConstructions.cpp); null for a
    // number out of range. The perpendicular bisector and the compass
    // construction hang under the side, the angle bisector under the polygon.
    MLineSegment* addPerpBisectorToSide(int i, double leftLength, double rightLength,
                                        double position, int bracket);
    MLineSegment* constructPerpBisector(int i, int withArcs, CString name);
    using MShape::constructAngleBisector;
    MLineSegment* constructAngleBisector(int i, int showConstruction, CString name);

    void Serialize(CArchive& ar) override;

private:
    // Creates side number k from a to b and inserts it at position k - 1.
    void insertSide(int k, MPoint const& a, MPoint const& b);
    // Side i's first end and the previous side's second end.
    void moveVertex(int i, MPoint const& p);
    // Vertex numbers of the extreme by the key (first on ties).
    template <class Better>
    int pickVertex(Better better) const;
    template <class Better>
    int pickSide(Better better) const;

    // Naming and labelling helpers: the neighbouring vertices of any vertex,
    // the angles of distinct vertex numbers, and which end of the side the
    // vertex is (1 first, 2 second, 0 neither).
    void getNeighbours(int i, MPoint& previous, MPoint& next) const;
    int anglesByNumber(int const* numbers, int count, MAngle* out) const;
    int sideEndAt(int vertex, int side) const;

    int m_nSides = 0;
};

// Moves second so that its vertex j sits on first's vertex i with the two
// angles opening the same way, and returns a new unnamed shape owning both;
// null (nothing moved) for a vertex number out of range. The flag is unused.
MShape* embedAtAngle(MPolygon* first, int i, MPolygon* second, int j, int flag);
