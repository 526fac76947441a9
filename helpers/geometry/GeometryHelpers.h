// Angles between directions, plane and space transforms of points, grid
// snapping and cubic Bezier curves. Angles are in degrees, counter-clockwise
// with y upward; coordinates are logical units.
#pragma once

class MPoint;
class MVector;

// The same direction in (-180, 180].
double standardizeAngle180(double x);
// The smaller angle between two directions, 0 to 180.
double angleDifference(double a, double b);
// Both into (-180, 180], then the end made no smaller than the start, so
// start <= end < start + 360.
void standardizeArcAngles(double& start, double& end);
// True when the two angles name the same direction.
bool anglesAreCoterminal(double a, double b);
// The angle at the vertex between the rays to a and to b, 0 to 180.
double getAngleMeasurement(MPoint const& a, MPoint const& vertex, MPoint const& b);

// p turned about c, counter-clockwise for a positive angle.
MPoint rotatePointAbout(MPoint const& p, MPoint const& c, double degrees);
// The point x*u + y*v.
MPoint doAffineTransformation(double const& x, double const& y, MVector const& u, MVector const& v);
MPoint doAffineTransformation(MPoint const& p, MVector const& u, MVector const& v);
// (x, y, z) turned about the x axis by a, then about the y axis by b, then
// seen in perspective from depth 9000. Zero angles are skipped.
MPoint do3DTransform(MPoint p, double z, double a, double b);
MPoint do3DTransform(double x, double y, double z, double dz, double a, double b);
MPoint projectBackToScreen(double x, double y, double z);
// Each coordinate to the nearest multiple of its (positive) step; halves go up.
MPoint snapToGrid(MPoint p, double stepX, double stepY);
MPoint getMidpoint(MPoint a, MPoint b);

// Cubic Bezier curve P0..P3 at t: the point, dB/dt and d2B/dt2.
void getBezierPoint(MPoint const& p0, MPoint const& p1, MPoint const& p2, MPoint const& p3,
                    double const& t, double& x, double& y);
void getBezierSlope(MPoint const& p0, MPoint const& p1, MPoint const& p2, MPoint const& p3,
                    double const& t, double& x, double& y);
void getBezierAcceleration(MPoint const& p0, MPoint const& p1, MPoint const& p2, MPoint const& p3,
                           double const& t, double& x, double& y);
// Bounds of the curve sampled at steps points (steps > 0) and both ends.
void getBezierExtents(MPoint const& p0, MPoint const& p1, MPoint const& p2, MPoint const& p3,
                      double& minX, double& maxX, double& minY, double& maxY, double steps);
// A point of the curve whose tangent passes through a. True with error 0
// when one is found; otherwise false with the closest candidate and its
// slope mismatch.
bool getBezierTangencyPoint(MPoint p0, MPoint p1, MPoint p2, MPoint p3, MPoint a, MPoint& found,
                            double& error);
// a[0] x + b[0] y = c[0], a[1] x + b[1] y = c[1]; false (x, y untouched)
// when the system has no single solution.
bool solveSystem(double* a, double* b, double* c, double& x, double& y);
