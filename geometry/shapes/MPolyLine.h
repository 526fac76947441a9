// MPolyLine: the figure form of an open chain of straight pieces. Its first
// child is the MSimplePolyLine that holds the points; arrowheads and dots
// drawn on it are further children behind the line. Traced graph curves are
// made of these.
#pragma once

#include <QList>

#include "geometry/shapes/MShape.h"

class MSimplePolyLine;

class MPolyLine : public MShape
{
    DV_DECLARE_SERIAL(MPolyLine)

public:
    // Named name + " Group", holding an empty line named name.
    explicit MPolyLine(CString name = CString());
    MPolyLine(QList<MPoint> const& points, CString const& name);
    explicit MPolyLine(MSimplePolyLine& line);
    MPolyLine(MPolyLine const& other);
    MPolyLine& operator=(MPolyLine const& other);
    ~MPolyLine() override;

    // Forgets the line (the shape still owns it).
    void initialize() { m_line = nullptr; }
    bool isValid() const { return m_line != nullptr; }
    MSimplePolyLine* getLine() const { return m_line; }

    // Without a line each gives its empty result.
    void removeAllPoints();
    void addPoint(double x, double y);
    void addPoint(MPoint const& p);
    // Takes ownership, unless there is no line.
    void addPoint(MPoint* p);
    bool setPoint(int i, MPoint const& p);
    bool setPoint(int i, double x, double y);
    bool removePoint(int i);
    int count() const;
    double getLength() const;
    bool getPoint(int i, MPoint& out) const;
    MPoint getPoint(int i) const;
    bool getFirstPoint(MPoint& p) const;
    bool getLastPoint(MPoint& p) const;
    void simplify(double maxAngle);

    // Null with fewer than two points.
    MSimplePolygon* addOutwardArrowAtStart(double scale);
    MSimplePolygon* addOutwardArrowAtEnd(double scale);
    MSimplePolygon* addOutwardArrowAtBothEnds(double scale);
    void drawDotsAtPoint(int diameter, unsigned colour);
    void getSignature(int& a) const;
    void getSignature(int& a, int& b) const;
    void getSignature(int& a, int& b, int& c) const;
    using MShape::getSignature;

    void Serialize(CArchive& ar) override;

private:
    MSimplePolygon* addOutwardArrow(bool atStart, double scale);
    void refindLine();

    MSimplePolyLine* m_line = nullptr;
};
