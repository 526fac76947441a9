// MLineGraph: the number line on which inequality answers are shown: a
// horizontal axis with arrowheads, ticks and integer labels, and intervals
// drawn as thick bars ending in open dots, closed dots or arrowheads. It
// paints itself, and also hands out its picture as geometry shapes.
//
// Positions are logical units (1/1440 inch, y up); the length is in inches
// and runs from minimum to maximum, with 250 units of margin at each end.
#pragma once

#include <QList>

#include "foundation/CObject.h"
#include "output/painting/MPrintable.h"

class CObList;
class CPoint;
class MInterval;
class MShape;
class MSimpleLineSegment;
class QBrush;
class QColor;
class QPen;

class MLineGraph : public CObject, public MPrintable
{
    DV_DECLARE_SERIAL(MLineGraph)

public:
    MLineGraph();
    // Taken as given: the line may not be drawable.
    MLineGraph(int minimum, int maximum, double length);
    MLineGraph(MLineGraph const& other);
    MLineGraph& operator=(MLineGraph const& other);
    ~MLineGraph() override;

    // Range, length and colour mode; appends copies of the other's intervals.
    void copyGraph(MLineGraph const& other);
    // Range, length and colour mode back to the defaults; intervals stay.
    void setDefaultValues();
    // Each returns 0, with nothing changed, for an empty range or a length
    // that is not positive.
    int setSize(int minimum, int maximum, double length);
    int setSize(int minimum, int maximum);
    int setSize(double length);
    // 1 and 2 paint the intervals in the answer red; 1 also the axis.
    void setColorMode(int mode) { m_nColorMode = mode; }

    void addInterval(MInterval const& interval);
    void copyIntervals(MLineGraph const& other);
    void deleteAllFeatures();

    int getMinimum() const { return m_nMinimum; }
    int getMaximum() const { return m_nMaximum; }
    double getLength() const { return m_length; }
    int getColorMode() const { return m_nColorMode; }
    QList<MInterval*> const& intervals() const { return m_intervals; }

    // The same intervals in any order; range, length and colours take no
    // part.
    int operator==(MLineGraph const& other) const;
    int operator!=(MLineGraph const& other) const { return !(*this == other); }

    // A line with an empty range, a length that is not positive or too
    // large, or ticks that cannot be spaced is not drawable: it measures
    // (0, 0, 0), paints nothing and gives no shapes.
    bool isDrawable() const;
    // 0 when no step can be spaced.
    int getTickRes() const;
    int getTickResEx(int unused) const;

    MTextSize PDOutput(DvPainter* painter, CPoint& P, int measureOnly) override;
    // P is the top-left corner; drawing moves it right by the width.
    MTextSize PDOutputGraph(DvPainter* painter, CPoint& P, int measureOnly);
    void drawIntervals(DvPainter* painter, CPoint const& P);

    QPen getAxisPen() const;
    QPen getTickPen() const;
    QPen getIntervalPen() const;
    QPen getDotPen() const;
    QBrush getClosedIntervalBrush() const;
    QBrush getOpenIntervalBrush() const;

    // Shapes owned by the caller; null when the line is not drawable.
    // Colours 0x00BBGGRR with a separate alpha; font sizes in points.
    MShape* getEmptyLineAsShape(unsigned int colour, int alpha, double fontSize, int overhang);
    // Orientation 2 is vertical.
    MShape* getEmptyLineAsShapeEx(unsigned int colour, int alpha, double fontSize, int overhang,
                                  int subdivisions, int orientation);
    MSimpleLineSegment* getTickEx(double x, unsigned int colour, int alpha, CString const& name);
    MShape* getIntervalsAsShape(unsigned int colour, int alpha);
    MShape* getIntervalsAsShapeEx(unsigned int colour, int alpha, int orientation);
    double graphToGeometryCoordinates(double value) const;
    int toPhysicalLength(int units) const;

    // Widens the range so that the outermost finite limits lie margin units
    // inside it.
    void correctRangeForIntervals(int margin);
    // Widens a narrower range to the width, randomly split between the ends.
    void widenToMidWidth(int width);

    void Serialize(CArchive& ar) override;

private:
    static constexpr double kLineTickThreshold = 0.12; // inches between ticks
    static constexpr double kLineTickThresholdEx = 0.18;

    // The arithmetic every drawing form shares.
    struct Layout
    {
        long long range = 0;   // maximum - minimum
        long long L = 0;       // logical length of the scale
        long long h = 0;       // tick step
        long long spacing = 0; // logical distance between ticks
    };
    bool layout(double threshold, Layout& out) const;
    QColor axisColour() const;
    QColor intervalColour() const;
    MShape* emptyLineShape(double threshold, unsigned int colour, int alpha, double fontSize,
                           int overhang, int subdivisions, int orientation, bool everyLabel);

    int m_nMinimum = -10;
    int m_nMaximum = 10;
    double m_length = 2.0;
    int m_nColorMode = 0;
    QList<MInterval*> m_intervals;
};

// "On the number line: ..." for the intervals; empty without any.
CString dvIntervalsSentence(QList<MInterval*> const& intervals);
// The same for a list of objects; members that are no intervals are skipped.
CString dvIntervalsSentence(CObList& intervals);
