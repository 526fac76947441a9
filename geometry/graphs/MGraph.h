// MGraph: the painted function graph. A coordinate window with integer
// extents and a size in inches, painted straight onto a DvPainter: the
// shaded region of its inequality features, a grid, two axes with
// arrowheads, integer axis numbers, then the curves, vertical lines and
// points. The graph owns its features.
//
// Drawing is in logical units (y up) from the top-left corner P of the
// output box: a plotting area of width x height inches with a margin of 250
// on every side for arrowheads and numbers.
#pragma once

#include <QList>

#include "foundation/CObject.h"
#include "output/painting/MPrintable.h"

class CPoint;
class CSize;
class DvRectRegion;
class MGraphFeature;
class MGraphFunction;
class MGraphPoint;
class MLinearEquation;
class MVerticalLine;
class QPen;

class MGraph : public CObject, public MPrintable
{
    DV_DECLARE_SERIAL(MGraph)

public:
    MGraph();
    // Height before width, as the window is given.
    MGraph(int xmin, int xmax, int ymin, int ymax, double height, double width);
    MGraph(MGraph const& other);
    MGraph& operator=(MGraph const& other);
    ~MGraph() override;

    void setDefaultValues();
    void copyGraph(MGraph const& other);
    // Replaces the features by copies of the other graph's and takes its
    // shade colour; window, size and flags stay.
    void copyFeatures(MGraph const& other);
    void deleteAllFeatures();

    // None of the setters validates: an invalid graph simply draws nothing.
    void setSize(int xmin, int xmax, int ymin, int ymax, double height, double width);
    void setSize(int xmin, int xmax, int ymin, int ymax);
    void setSize(double height, double width);
    void setGrid(int on) { m_bGrid = on; }
    void setNumbers(int on) { m_bNumbers = on; }

    void addFeature(MGraphFunction const& f);
    void addFeature(MVerticalLine const& f);
    void addFeature(MGraphPoint const& f);
    // y = m x + k as a function, or x = c / a as a vertical line.
    void addFeature(MLinearEquation const& line);

    // The window holds the origin, both extents and both sizes are positive,
    // and the tick and sampling arithmetic stays bounded.
    int isValid() const;
    // 0 for an axis whose ticks cannot be spaced.
    void getTickRes(int& xres, int& yres) const;
    void getTickMetrics(CPoint const& P, int& Hi, int& Wi, int& xFirst, int& xLast, int& yFirst,
                        int& yLast, int& T, int& B, int& L, int& R) const;
    int getXAxisZero() const;
    int getYAxisZero() const;

    // Feature lists compared as multisets; window, size, flags and colours
    // take no part.
    bool operator==(MGraph const& other) const;
    bool operator!=(MGraph const& other) const { return !(*this == other); }
    bool haveSameVerticalLines(MGraph const& other) const;
    bool haveSameFunctions(MGraph const& other) const;
    bool haveSamePoints(MGraph const& other) const;

    // Shade colour and features in the answer colours; the flag stays.
    void makeFeaturesRed();
    // Non-zero: grid, axes and numbers in answer colours too. Clearing the
    // flag does not restore the features' colours.
    void setToDrawAsAnswer(int answer);
    void forceSquareGrid();
    static void makeDashed(QPen* pen);
    QPen getGridPen() const;

    int getXMin() const { return m_xmin; }
    int getXMax() const { return m_xmax; }
    int getYMin() const { return m_ymin; }
    int getYMax() const { return m_ymax; }
    double getHeight() const { return m_height; }
    double getWidth() const { return m_width; }
    int getAnswerFlag() const { return m_bAnswer; }
    unsigned int getShadeColor() const { return m_nShadeColor; }
    QList<MGraphFunction*> const& functions() const { return m_functions; }
    QList<MVerticalLine*> const& verticalLines() const { return m_verticalLines; }
    QList<MGraphPoint*> const& points() const { return m_points; }

    // Size (width, height) of the output box; draws unless measureOnly.
    // P does not move.
    CSize PDOutputGraph(DvPainter* painter, CPoint& P, int measureOnly);
    // The graph hangs below the point: descent = height.
    MTextSize PDOutput(DvPainter* painter, CPoint& P, int measureOnly) override;

    void drawGrid(DvPainter* painter, CPoint const& P);
    void drawAxes(DvPainter* painter, CPoint const& P);
    void numberAxes(DvPainter* painter, CPoint const& P);
    void drawPoints(DvPainter* painter, CPoint const& P);
    // With collect non-zero nothing is drawn: the shaded side of every
    // inequality feature is gathered into region, and the result is 1 once
    // one was gathered.
    int drawFunctions(DvPainter* painter, CPoint const& P, DvRectRegion& region, int collect);
    int drawVerticalLines(DvPainter* painter, CPoint const& P, DvRectRegion& region, int collect);
    int drawFunctions(DvPainter* painter, CPoint const& P);
    int drawVerticalLines(DvPainter* painter, CPoint const& P);

    void Serialize(CArchive& ar) override;

private:
    struct Frame;
    bool frame(CPoint const& P, Frame& f) const;

    int m_xmin = -5;
    int m_xmax = 5;
    int m_ymin = -5;
    int m_ymax = 5;
    double m_height = 3.0;
    double m_width = 3.0;
    QList<MGraphFunction*> m_functions;
    QList<MVerticalLine*> m_verticalLines;
    QList<MGraphPoint*> m_points;
    int m_bGrid = 1;
    int m_bNumbers = 1;
    int m_bAnswer = 0;
    unsigned int m_nShadeColor = 0xDCDCDC;
};
