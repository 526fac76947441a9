// MGeometryGraph: the coordinate plane of the worksheets, a shape whose
// children are its axes, grid lines and tick labels and whatever is graphed
// on it. Two coordinate systems meet here: graph units (the values on the
// axes) and geometry units (1/1440 inch, y up); the map between them is a
// pure scale with both origins at the same place, so the axes cross at the
// origin and a graph needs xmin <= 0 <= xmax and ymin <= 0 <= ymax.
//
// The graph keeps a spoken description of its own: a window sentence about
// the plane and a content sentence listing what is graphed. Compound
// graphing operations raise the description depth so that the operations
// they call do not describe themselves as well.
#pragma once

#include "geometry/elements/MPoint.h"
#include "geometry/shapes/MShape.h"
#include "math/expression/MExpression.h"

class CPoint;
class MInequality;
class MLineSegment;
class MPolyLine;
class MRealInterval;
class MSimpleArc;
class MSimpleCircle;
class MSimplePolyLine;
class MSimplePolygon;

// Which side of a curve a shading covers.
class MShadingRegion
{
public:
    enum Type : int {
        // For x = f(y): to the right.
        Above = 0,
        // For x = f(y): to the left.
        Below = 1,
        // Between the curve and the x axis.
        ToXAxis = 2,
    };
};

// A point and the dot drawn there.
class MGeometryGraphPoint
{
public:
    MGeometryGraphPoint() = default;
    MGeometryGraphPoint(MPoint const& p, MPointType t) : point(p), type(t) {}
    void set(MPoint const& p, MPointType t)
    {
        point = p;
        type = t;
    }

    MPoint point;
    MPointType type = MNoDot;
};

class MGeometryGraph : public MShape
{
    DV_DECLARE_SERIAL(MGeometryGraph)

public:
    explicit MGeometryGraph(CString name = CString());
    MGeometryGraph(int xmin, int xmax, int ymin, int ymax, double height, double width,
                   CString name, int unused);
    MGeometryGraph(int xmin, int xmax, int ymin, int ymax, double height, double width,
                   int showAxisNames, int showGrid, int squareGrid, int showTickLabels,
                   CString name, int xUnits, int yUnits, int integerTicksOnly);
    MGeometryGraph(MGeometryGraph const& other);
    MGeometryGraph& operator=(MGeometryGraph const& other);
    ~MGeometryGraph() override;

    // Axis unit codes.
    enum Units { PlainUnits = 1, DegreeUnits = 2, RadianUnits = 3 };

    void setSize(int xmin, int xmax, int ymin, int ymax, double height, double width);
    void setSize(int xmin, int xmax, int ymin, int ymax);
    void setSize(double height, double width);
    // Axis names already drawn stay: set them before drawGraph.
    void setXAxisLabel(CString label);
    void setYAxisLabel(CString label);
    void forceSquareGrid();

    // Adds the axes and, as asked, their names, the grid and the tick labels.
    void drawGraph(int showAxisNames, int showGrid, int squareGrid, int showTickLabels,
                   int xUnits, int yUnits, int integerTicksOnly);
    // The spacing of grid lines and tick labels along one axis, exactly in
    // step and as the returned decimal.
    double getTickRes(double physicalSize, double range, MExpression& step, int units,
                      int integerTicksOnly);

    MLineSegment* getXAxis() const;
    MLineSegment* getYAxis() const;

    // Conversions between graph and geometry units.
    virtual void convertToGraphCoordinatesFixed(MGeometryElement* e);
    virtual void convertToGeometryCoordinatesFixed(MGeometryElement* e);
    virtual MPoint convertToGraphCoordinates(MPoint& p);
    virtual void convertToGraphCoordinates(MPoint* p);
    virtual MPoint convertToGeometryCoordinates(MPoint& p);
    virtual MPoint convertToGeometryCoordinates(MPoint const& p);
    virtual void convertToGeometryCoordinates(MPoint* p);
    virtual double convertXToGeometryCoordinates(double x);
    virtual double convertYToGeometryCoordinates(double y);
    // Bounds included.
    virtual bool isVisibleOnGraph(MPoint const& p);
    virtual bool isVisibleOnGraph(double const& x, double const& y);
    // Graphs the expression (y = f(x) when orientation is non-zero, else
    // x = f(y)) with its jump dots, holes and asymptotes as asked; the
    // "Curve" shape, or null when nothing was traced.
    virtual MShape* addGraphElement(MExpression const& e, unsigned int curveColor,
                                    unsigned int discontinuityColor, int orientation, int dots,
                                    int verticalAsymptotes, int horizontalAsymptote,
                                    double minStep, MRealInterval* interval);

    // Ready-made elements in graph units, converted and appended.
    MLabel* addGraphElement(MLabel* e);
    MPointElement* addGraphElement(MPointElement* e);
    MSimpleLineSegment* addGraphElement(MSimpleLineSegment* e);
    MSimpleArc* addGraphElement(MSimpleArc* e);
    MSimpleCircle* addGraphElement(MSimpleCircle* e);
    MSimplePolygon* addGraphElement(MSimplePolygon* e);
    MSimplePolyLine* addGraphElement(MSimplePolyLine* e);
    MShape* addGraphElement(MShape* e);
    // A dot at the point; null (nothing added) outside the window.
    MPointElement* addGraphElement(MPoint p);
    MPointElement* addGraphElement(CPoint p);

    double getVertGridlineRes() const;
    double getHorzGridlineRes() const;
    bool isOnXGridline(double x) const;
    bool isOnYGridline(double y) const;
    // d is a distance in geometry units.
    bool isNearEdge(MPoint p, double d) const;
    bool isNearEdge(double const& x, double const& y, double d) const;
    double getXScaleFactorFromGraphToGeometry() const;
    double getYScaleFactorFromGraphToGeometry() const;
    void getLogicalSize(int& xmin, int& xmax, int& ymin, int& ymax) const;
    void getPhysicalSize(double& height, double& width) const;
    void getAxisLabels(CString& x, CString& y) const;
    void getAxisUnits(int& x, int& y) const;

    // Adjustments of a drawn plane; removed elements go to dest, or are
    // deleted without one.
    void removeAxisArrowheads();
    void removeXAxisTickLabels(MShape* dest);
    void removeYAxisTickLabels(MShape* dest);
    void removeVerticalGridLines(MShape* dest);
    void removeNonIntegerVerticalGridLines();
    void removeNonIntegerXAxisTickLabels();
    void extendHorzLines(int first, int second);

    void addSlopeFieldDots(double dx, double dy);
    void addSlopeField(MExpression const& f, MExpression const& var, unsigned int colour,
                       double dx, double dy, double xLow, double xHigh, double yLow,
                       double yHigh);

    // Function graphing (MGeometryGraphFunction.cpp).
    MShape* graphFunctionLinearInterpolation(MExpression e, unsigned int color,
                                             double geometryPerStep, int orientation,
                                             double minStep, MRealInterval* interval, int dots,
                                             unsigned int dotColor);
    void getNextInput(double& t, double& previous, double step, int orientation);
    void snapToMultiple(double& value, double lowerLimit, double multiple);
    bool refineGraphEntryPoint(MExpression e, double tA, double vA, double& t, double& v,
                               double w, int orientation);
    bool getGraphDeparturePoint(double x0, double y0, double x1, double y1, double& x,
                                double& y);
    void helpAddOpenAndClosedHoles(MExpression const& e, int orientation, char var,
                                   double right, double left, unsigned int color, int dots,
                                   int discontinuous, MPointType leftType, MPointType rightType,
                                   double upper);
    MShape* addOpenDot(MPoint p, unsigned int color);
    MShape* getDiscontinuities(MExpression e, unsigned int color, int orientation, int holes,
                               int verticalAsymptotes, MRealInterval* interval);
    MLineSegment* getHorizontalAsymptote(MExpression e, unsigned int color, int orientation);
    void helpSetTrigUnits(MExpression& e, int orientation);
    CString dvFunctionSentence(MExpression const& e, int orientation, MRealInterval* interval,
                               char const* name) const;

    // Inequalities and shading (MGeometryGraphShading.cpp).
    MShape* addGraphElement(MInequality const& inequality, unsigned int boundaryColor,
                            unsigned int discontinuityColor, unsigned int shadingColor,
                            int alpha, int dots, int verticalAsymptotes,
                            int horizontalAsymptote, double minStep);
    MShape* addShading(MExpression const& e, MShadingRegion::Type type, int orientation,
                       unsigned int color, int alpha);
    MShape* addShading(MExpression e, MShadingRegion::Type type, double from, double to,
                       int orientation, unsigned int color, int alpha);
    MShape* addShading(MExpression const& e, MShadingRegion::Type type, MExpression from,
                       MExpression to, int orientation, unsigned int color, int alpha);
    MShape* addShadingBetween(MExpression const& f, MExpression const& g, int orientation,
                              unsigned int color, int alpha);
    MShape* addShadingBetween(MExpression f, MExpression g, double from, double to,
                              int orientation, unsigned int color, int alpha);
    MShape* addShadingBetween(MExpression const& f, MExpression const& g, MExpression from,
                              MExpression to, int orientation, unsigned int color, int alpha);
    MShape* addShadingSystem(MExpression* e, MShadingRegion::Type* types, int count,
                             int orientation, unsigned int color, int alpha);
    MShape* addShadingSystem(MExpression* e, MShadingRegion::Type* types, int count,
                             double from, double to, int orientation, unsigned int color,
                             int alpha);
    MShape* addShadingSystem(MInequality* inequalities, int count, unsigned int boundaryColor,
                             unsigned int discontinuityColor, unsigned int shadingColor,
                             int alpha, int dots, int verticalAsymptotes,
                             int horizontalAsymptote, double minStep, int setAngleUnits);
    bool validateRangeForShading(double& from, double& to, double& outMin, double& outMax,
                                 int orientation);
    void separateCurveShapes(MShape* source, MShape* arrowheads, MShape* lines,
                             MShape* points);

    // Spoken description.
    void dvRefreshWindowSentence();
    void dvAppendContentSentence(CString const& text, int force);
    void dvMarkNonEmpty();
    CString dvDescribe(int includeAnswers) const override;
    CString const& dvContentSentence() const { return m_contentSentence; }
    int dvDescriptionDepth() const { return m_describeDepth; }

    void Serialize(CArchive& ar) override;

protected:
    // Raises the description depth for one compound operation and lowers it
    // on every way out.
    class DepthGuard
    {
    public:
        explicit DepthGuard(MGeometryGraph* graph) : m_graph(graph) { ++m_graph->m_describeDepth; }
        ~DepthGuard() { --m_graph->m_describeDepth; }
        DepthGuard(DepthGuard const&) = delete;
        DepthGuard& operator=(DepthGuard const&) = delete;

    private:
        MGeometryGraph* m_graph;
    };

    double sx() const { return m_physicalWidth / (m_xmax - m_xmin); }
    double sy() const { return m_physicalHeight / (m_ymax - m_ymin); }
    void copyGraphFields(MGeometryGraph const& other);
    // Input and output extents by orientation.
    void inputRange(int orientation, double& lo, double& hi) const;
    // The input extent cut to the interval, when one is given.
    void inputRange(int orientation, MRealInterval const* within, double& lo, double& hi) const;
    void outputRange(int orientation, double& lo, double& hi) const;
    // One numeric shading form over a band rule; see MGeometryGraphShading.cpp.
    MShape* shadeBands(MExpression* e, MShadingRegion::Type const* types, int count, int form,
                       double from, double to, int orientation, unsigned int color, int alpha,
                       CString const& phrase);

    double m_physicalWidth = 0;
    double m_physicalHeight = 0;
    int m_xmin = 0;
    int m_xmax = 0;
    int m_ymin = 0;
    int m_ymax = 0;
    int m_xUnits = PlainUnits;
    int m_yUnits = PlainUnits;
    CString m_xAxisLabel;
    CString m_yAxisLabel;
    double m_xGridRes = -1;
    double m_yGridRes = -1;
    double m_xFineRes = -1;
    double m_yFineRes = -1;
    CString m_contentSentence;
    int m_hasContent = 0;
    int m_describeDepth = 0;
};

// Numbers and points as the spoken descriptions write them.
CString dvGGNum(double v);
CString dvGGPoint(double x, double y);
CString dvGGStepForSpeech(double step, int units);

// The expression, shaded side and orientation of a lone x or y compared
// with an expression of the other letter (or a constant); false otherwise.
bool getInequalityInfo(MInequality inequality, MExpression& e, MShadingRegion::Type& type,
                       int& orientation);
// Boundary styles of a graphed inequality: dashed when strict.
void setStyleForInequality(MShape* arrowheads, MShape* lines, int strict);
