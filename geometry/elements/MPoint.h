// MPoint and MVector: the two-dimensional values of all geometry, doubles in
// logical units (1/20 point) with y increasing upward. Both compare with the
// shared tolerance and archive as small nested records.
#pragma once

#include "foundation/CObject.h"
#include "foundation/DvGeometry.h"

class CPoint;
class QPointF;
class MVector;

class MPoint : public CObject
{
    DV_DECLARE_SERIAL(MPoint)

public:
    MPoint() = default;
    MPoint(double x_, double y_) : x(x_), y(y_) {}
    MPoint(CPoint const& p);
    MPoint(QPointF const& p);
    MPoint(dv::PointF const& p) : x(p.x), y(p.y) {}
    MPoint(MVector const& v);
    MPoint(MPoint const& p) = default;
    // The point moved by the vector.
    MPoint(MPoint const& p, MVector const& v);
    MPoint& operator=(MPoint const& p) = default;

    void setPoint(double x_, double y_)
    {
        x = x_;
        y = y_;
    }

    bool operator==(MPoint const& p) const;
    bool operator!=(MPoint const& p) const { return !(*this == p); }
    MPoint operator+(MVector const& v) const;
    MPoint operator-(MVector const& v) const;
    MPoint& operator+=(MVector const& v);
    MPoint& operator-=(MVector const& v);

    // Scales about the origin.
    void scale(double f)
    {
        x *= f;
        y *= f;
    }
    void swapCoordinates();

    // Truncates each coordinate toward zero.
    operator CPoint() const;
    operator QPointF() const;
    operator dv::PointF() const { return dv::PointF{x, y}; }

    // "(%g, %g)"
    CString print() const;

    void Serialize(CArchive& ar) override;

    double x = 0;
    double y = 0;
};

void swap(MPoint& a, MPoint& b);
double dist(MPoint const& a, MPoint const& b);
double distSquared(MPoint const& a, MPoint const& b);

class MVector : public CObject
{
    DV_DECLARE_SERIAL(MVector)

public:
    MVector() = default;
    MVector(double x_, double y_) : x(x_), y(y_) {}
    // The unit vector at the angle in degrees.
    explicit MVector(double degrees);
    MVector(MPoint const& p) : x(p.x), y(p.y) {}
    MVector(MVector const& v) = default;
    // From the first point to the second.
    MVector(MPoint const& from, MPoint const& to) : x(to.x - from.x), y(to.y - from.y) {}
    MVector& operator=(MVector const& v) = default;

    void setVector(double x_, double y_)
    {
        x = x_;
        y = y_;
    }

    bool operator==(MVector const& v) const;
    bool operator!=(MVector const& v) const { return !(*this == v); }
    MVector operator+(MVector const& v) const { return MVector(x + v.x, y + v.y); }
    MVector operator-(MVector const& v) const { return MVector(x - v.x, y - v.y); }
    MVector operator-() const { return MVector(-x, -y); }
    MVector operator*(double f) const { return MVector(x * f, y * f); }
    MVector& operator*=(double f);
    // A divisor equal to 0 under the shared tolerance leaves the vector as it is.
    MVector operator/(double d) const;
    MVector& operator/=(double d);

    double norm() const;
    // Direction in degrees, (-180, 180].
    double getAngle() const;
    // (0, 0) for a vector of length 0.
    MVector asUnitVector() const;
    // Turned counter-clockwise by the angle in degrees.
    MVector rotate(double degrees) const;

    void Serialize(CArchive& ar) override;

    double x = 0;
    double y = 0;
};

// 0 to 180 degrees between the two directions.
double angleBetween(MVector const& a, MVector const& b);
