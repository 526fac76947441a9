#include "geometry/shapes/MPolygon.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolygon.h"
#include "geometry/shapes/MAngle.h"
#include "geometry/shapes/MLineSegment.h"
#include "helpers/geometry/GeometryHelpers.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomSource.h"

DV_IMPLEMENT_SERIAL(MPolygon, "MShape", 1)

namespace {

constexpr unsigned kPolygonVersion = 1;

} // namespace

MPolygon::MPolygon(CString name) : MShape(name) {}

MPolygon::MPolygon(int sides, double sideLength, CString name) : MShape(name)
{
    MSimplePolygon regular(sides, sideLength, 0, "Assisting MPolygon::MPolygon");
    constructFrom(regular);
}

MPolygon::MPolygon(MSimplePolygon& simple) : MShape(simple.getName())
{
    constructFrom(simple);
}

MPolygon::MPolygon(MPolygon const& other) : MShape(other), m_nSides(other.m_nSides) {}

MPolygon& MPolygon::operator=(MPolygon const& other)
{
    if (this != &other) {
        MShape::operator=(other);
        m_nSides = other.m_nSides;
    }
    return *this;
}

MPolygon::~MPolygon() = default;

void MPolygon::insertSide(int k, MPoint const& a, MPoint const& b)
{
    CString name;
    name.Format("%s Side %i", getName().data(), k);
    insertElement(k - 1, new MLineSegment(a, b, name));
}

void MPolygon::constructFrom(MSimplePolygon& simple)
{
    removeAll();
    int const m = simple.pointCount();
    QList<MPoint> points;
    for (int k = 0; k < m; ++k) {
        MPoint p;
        simple.getPoint(k, p);
        points.append(p);
    }
    if (m == 0)
        return;
    if (m == 1) {
        insertSide(1, points[0], points[0]);
        m_nSides = 1;
        return;
    }
    for (int k = 1; k < m; ++k)
        insertSide(k, points[k - 1], points[k]);
    insertSide(m, points[m - 1], points[0]);
    m_nSides = m;
}

void MPolygon::removeAll()
{
    for (int k = 0; k < m_nSides; ++k)
        deleteElementSafe(0);
    m_nSides = 0;
}

// ---------------------------------------------------------------------------
// Vertices and sides

MLineSegment* MPolygon::getSide(int i) const
{
    if (i < 1 || i > m_nSides)
        return nullptr;
    return dynamic_cast<MLineSegment*>(getElement(i - 1));
}

MPoint MPolygon::getPoint(int i) const
{
    MLineSegment const* side = getSide(i);
    return side ? side->getPoint1() : MPoint(0, 0);
}

int MPolygon::getPoint(int i, MPoint& out) const
{
    MLineSegment const* side = getSide(i);
    if (!side)
        return 0;
    out = side->getPoint1();
    return 1;
}

void MPolygon::moveVertex(int i, MPoint const& p)
{
    MLineSegment* side = getSide(i);
    MLineSegment* previous = getSide(i == 1 ? m_nSides : i - 1);
    if (!side || !previous)
        return;
    side->setPoint1(p);
    previous->setPoint2(p);
}

void MPolygon::setPoint(int i, MPoint const& p)
{
    moveVertex(i, p);
}

void MPolygon::addPoint(MPoint const& p)
{
    if (m_nSides == 0) {
        insertSide(1, p, p);
        m_nSides = 1;
        return;
    }
    MLineSegment* last = getSide(m_nSides);
    MPoint const closing = last ? last->getPoint2() : MPoint(0, 0);
    if (last)
        last->setPoint2(p);
    ++m_nSides;
    insertSide(m_nSides, p, closing);
}

// ---------------------------------------------------------------------------
// Angles

void MPolygon::getNeighbours(int i, MPoint& previous, MPoint& next) const
{
    previous = getPoint(i == 1 ? m_nSides : i - 1);
    next = getPoint(i == m_nSides ? 1 : i + 1);
}

int MPolygon::getAngle(int i, MPoint& previous, MPoint& vertex, MPoint& next) const
{
    if (m_nSides < 3 || i < 1 || i > m_nSides)
        return 0;
    vertex = getPoint(i);
    getNeighbours(i, previous, next);
    return 1;
}

int MPolygon::getAngle(int i, MAngle& angle) const
{
    MPoint a, v, b;
    if (!getAngle(i, a, v, b))
        return 0;
    angle.setAngle(a, v, b, angleIsReflex(i));
    return 1;
}

double MPolygon::getAngleMeasure(int i) const
{
    MPoint a, v, b;
    if (!getAngle(i, a, v, b))
        return 0;
    return getAngleMeasurement(a, v, b);
}

int MPolygon::angleIsReflex(int i) const
{
    if (i < 1 || i > m_nSides || m_nSides == 3)
        return 0;
    MPoint previousVertex, nextVertex;
    getNeighbours(i, previousVertex, nextVertex);
    MPoint const m = getMidpoint(previousVertex, nextVertex);
    MLineSegment const* side = getSide(i);
    if (side && side->isOnLeftSide(m))
        return 1;
    MLineSegment const* previous = getSide(i == 1 ? m_nSides : i - 1);
    return previous && previous->isOnLeftSide(m) ? 1 : 0;
}

MVector MPolygon::getAngleBisector(int i) const
{
    MAngle angle;
    if (!getAngle(i, angle))
        return MVector(0, 0);
    return angle.getBisector();
}

int MPolygon::getLargestAngle() const
{
    int best = 0;
    double bestMeasure = 0;
    for (int i = 1; m_nSides >= 3 && i <= m_nSides; ++i) {
        double const m = getAngleMeasure(i);
        if (best == 0 || m > bestMeasure) {
            best = i;
            bestMeasure = m;
        }
    }
    return best;
}

double MPolygon::getMaxAngleMeasure() const
{
    int const i = getLargestAngle();
    return i ? getAngleMeasure(i) : 0;
}

double MPolygon::getMinAngleMeasure() const
{
    double smallest = 0;
    for (int i = 1; m_nSides >= 3 && i <= m_nSides; ++i) {
        double const m = getAngleMeasure(i);
        if (i == 1 || m < smallest)
            smallest = m;
    }
    return smallest;
}

double MPolygon::getMaxAngleMeasure2() const
{
    double largest = 0;
    MAngle angle;
    for (int i = 1; getAngle(i, angle); ++i) {
        double const m = angle.getMeasure();
        if (i == 1 || m > largest)
            largest = m;
    }
    return largest;
}

double MPolygon::getMeasureOfAngleClosestTo(double target) const
{
    double closest = 0;
    MAngle angle;
    for (int i = 1; getAngle(i, angle); ++i) {
        double const m = angle.getMeasure();
        if (i == 1 || std::abs(m - target) < std::abs(closest - target))
            closest = m;
    }
    return closest;
}

// ---------------------------------------------------------------------------
// Measures

double MPolygon::getPerimeter() const
{
    double sum = 0;
    for (int i = 1; i <= m_nSides; ++i)
        if (MLineSegment const* side = getSide(i))
            sum += side->getLength();
    return sum;
}

double MPolygon::getArea() const
{
    if (m_nSides < 3)
        return 0;
    MPoint const v1 = getPoint(1);
    double area = 0;
    for (int k = 2; k <= m_nSides - 1; ++k) {
        MLineSegment const* side = getSide(k);
        if (!side)
            continue;
        MPoint const a = side->getPoint1();
        MPoint const b = side->getPoint2();
        MSimpleLineSegment const base(b, v1, CString());
        area += 0.5 * dist(b, v1) * base.getDistanceFromLineTo(a);
    }
    return area;
}

MPoint MPolygon::getCenter() const
{
    if (m_nSides < 1)
        return MPoint(0, 0);
    double x = 0;
    double y = 0;
    for (int i = 1; i <= m_nSides; ++i) {
        MPoint const p = getPoint(i);
        x += p.x;
        y += p.y;
    }
    return MPoint(x / m_nSides, y / m_nSides);
}

template <class Better>
int MPolygon::pickVertex(Better better) const
{
    int best = 0;
    for (int i = 1; i <= m_nSides; ++i)
        if (best == 0 || better(getPoint(i), getPoint(best)))
            best = i;
    return best;
}

int MPolygon::getLeftmostPoint() const
{
    return pickVertex([](MPoint const& p, MPoint const& q) { return p.x < q.x; });
}

int MPolygon::getRightmostPoint() const
{
    return pickVertex([](MPoint const& p, MPoint const& q) { return p.x > q.x; });
}

int MPolygon::getHighestPoint() const
{
    return pickVertex([](MPoint const& p, MPoint const& q) { return p.y > q.y; });
}

int MPolygon::getLowestPoint() const
{
    return pickVertex([](MPoint const& p, MPoint const& q) { return p.y < q.y; });
}

template <class Better>
int MPolygon::pickSide(Better better) const
{
    int best = 0;
    double bestLength = 0;
    for (int i = 1; i <= m_nSides; ++i) {
        MLineSegment const* side = getSide(i);
        double const length = side ? side->getLength() : 0;
        if (best == 0 || better(length, bestLength)) {
            best = i;
            bestLength = length;
        }
    }
    return best;
}

int MPolygon::getLongestSide() const
{
    return pickSide([](double a, double b) { return a > b; });
}

int MPolygon::getShortestSide() const
{
    return pickSide([](double a, double b) { return a < b; });
}

double MPolygon::getLongestSideLength() const
{
    MLineSegment const* side = getSide(getLongestSide());
    return side ? side->getLength() : 0;
}

double MPolygon::getShortestSideLength() const
{
    MLineSegment const* side = getSide(getShortestSide());
    return side ? side->getLength() : 0;
}

double MPolygon::getMinDistToAnotherSide(int i) const
{
    // Every side but the two that meet at the vertex: n - 2 of them.
    if (i < 1 || i > m_nSides || m_nSides < 3)
        return 0;
    MPoint const v = getPoint(i);
    double smallest = 0;
    int k = modAdd(i, 1, m_nSides);
    for (int step = 0; step < m_nSides - 2; ++step, k = modAdd(k, 1, m_nSides)) {
        MLineSegment const* side = getSide(k);
        double const d = side ? side->getDistanceFromLineTo(v) : 0;
        if (step == 0 || d < smallest)
            smallest = d;
    }
    return smallest;
}

double MPolygon::getMinDistFromPointToSide() const
{
    double smallest = 0;
    for (int i = 1; i <= m_nSides; ++i) {
        double const d = getMinDistToAnotherSide(i);
        if (i == 1 || d < smallest)
            smallest = d;
    }
    return smallest;
}

// ---------------------------------------------------------------------------
// Tests

int MPolygon::sidesCross() const
{
    if (m_nSides <= 3)
        return 0;
    for (int j = 1; j <= m_nSides; ++j) {
        MLineSegment const* a = getSide(j);
        for (int k = j + 2; a && k <= m_nSides; ++k) {
            if (j == 1 && k == m_nSides)
                continue;
            MLineSegment const* b = getSide(k);
            MPoint at;
            if (b && doIntersect(*a, *b, at))
                return 1;
        }
    }
    return 0;
}

int MPolygon::hasExtremeAngles(double minimum, double margin) const
{
    for (int i = 1; m_nSides >= 3 && i <= m_nSides; ++i) {
        double const m = getAngleMeasure(i);
        if (m < minimum || m > 180 - margin)
            return 1;
    }
    return 0;
}

int MPolygon::hasExtremeAngles2(double minimum, double margin) const
{
    MAngle angle;
    for (int i = 1; getAngle(i, angle); ++i) {
        double const m = angle.getMeasure();
        if (m < minimum || std::abs(m - 180) < margin)
            return 1;
    }
    return 0;
}

int MPolygon::isConcave() const
{
    for (int i = 1; i <= m_nSides; ++i)
        if (angleIsReflex(i))
            return 1;
    return 0;
}

int MPolygon::pointIsInside(MPoint p) const
{
    for (int i = 1; i <= m_nSides; ++i) {
        MLineSegment const* side = getSide(i);
        if (side && side->isOnLeftSide(p))
            return 0;
    }
    return 1;
}

int MPolygon::appearsNormal(double percent) const
{
    // A zero side or angle makes any ratio over it unbounded.
    double const r = 1 + percent / 100;
    double const shortest = getShortestSideLength();
    if (shortest <= 0 || getLongestSideLength() / shortest > r)
        return 0;
    double largest = 0;
    double smallest = 0;
    MAngle angle;
    for (int i = 1; getAngle(i, angle); ++i) {
        double const m = angle.getMeasure();
        if (i == 1 || m > largest)
            largest = m;
        if (i == 1 || m < smallest)
            smallest = m;
    }
    return smallest > 0 && largest / smallest <= r ? 1 : 0;
}

int MPolygon::measuresAreWithinLimits(double minAngle, double maxAngle, double minSide,
                                      double maxSide) const
{
    for (int i = 1; i <= m_nSides; ++i) {
        double const m = getAngleMeasure(i);
        if (m < minAngle || m > maxAngle)
            return 0;
        MLineSegment const* side = getSide(i);
        double const length = side ? side->getLength() : 0;
        if (length < minSide || length > maxSide)
            return 0;
    }
    return 1;
}

int MPolygon::hasBeenReflected() const
{
    MLineSegment const* first = getSide(1);
    MLineSegment const* second = getSide(2);
    MPoint const end = first ? first->getPoint2() : MPoint(0, 0);
    MPoint const start = second ? second->getPoint1() : MPoint(0, 0);
    return end != start ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Transformations

void MPolygon::reflectAcross(MSimpleLineSegment const& s)
{
    MShape::reflectAcross(s);
    for (int i = 1; i <= m_nSides; ++i)
        if (MLineSegment* side = getSide(i))
            side->swapEndpoints();
}

void MPolygon::rotateSideToBottom(int i)
{
    MLineSegment const* side = getSide(i);
    if (!side)
        return;
    rotate(getPoint(i), 180 - side->asUnitVector().getAngle());
}

void MPolygon::rotateSideToTop(int i)
{
    MLineSegment const* side = getSide(i);
    if (!side)
        return;
    rotate(getPoint(i), -side->asUnitVector().getAngle());
}

void MPolygon::rotateRandomlyToSide(int percent)
{
    if (m_nSides < 1)
        return;
    int const i = getRand(1, m_nSides, 0);
    if (meetsChance(percent))
        rotateSideToTop(i);
    else
        rotateSideToBottom(i);
}

void MPolygon::recenterAtOrigin()
{
    MPoint const c = getCenter();
    translate(-c.x, -c.y);
}

void MPolygon::translatePointToOrigin(int i)
{
    MPoint v;
    if (getPoint(i, v))
        translate(-v.x, -v.y);
}

void MPolygon::resizeLongestSideTo(double length)
{
    // A polygon of zero-length sides has no size to scale from.
    double const longest = getLongestSideLength();
    if (areEqual(longest, 0, 4))
        return;
    scale(length / longest);
}

int MPolygon::snapToGrid(double stepX, double stepY)
{
    if (m_nSides < 1)
        return 1;
    for (int i = 1; i <= m_nSides; ++i)
        moveVertex(i, ::snapToGrid(getPoint(i), stepX, stepY));
    for (int i = 1; i <= m_nSides; ++i)
        for (int k = i + 1; k <= m_nSides; ++k)
            if (getPoint(i) == getPoint(k))
                return 0;
    return 1;
}

void MPolygon::bendInwardAt(int i)
{
    if (i < 1 || i > m_nSides || m_nSides == 3)
        return;
    MPoint const p = getPoint(modAdd(i, -1, m_nSides));
    MPoint const n = getPoint(modAdd(i, 1, m_nSides));
    MPoint const v = getPoint(i);
    MVector const u(p, n);
    MVector const w(p, v);
    double const t = angleBetween(u, w);
    moveVertex(i, p + w.rotate(-2 * t));
}

// ---------------------------------------------------------------------------
// Extents and signatures

void MPolygon::getMinimumGraphExtents(int& minX, int& maxX, int& minY, int& maxY) const
{
    minX = maxX = minY = maxY = 0;
    if (m_nSides < 1)
        return;
    minX = roundDown(getPoint(getLeftmostPoint()).x);
    maxX = roundUp(getPoint(getRightmostPoint()).x);
    minY = roundDown(getPoint(getLowestPoint()).y);
    maxY = roundUp(getPoint(getHighestPoint()).y);
    minX = std::min(minX, 0);
    minY = std::min(minY, 0);
    maxX = std::max(maxX, 0);
    maxY = std::max(maxY, 0);
}

void MPolygon::getDesiredGraphExtents(int& minX, int& maxX, int& minY, int& maxY) const
{
    getMinimumGraphExtents(minX, maxX, minY, maxY);
    if (minX < 0)
        --minX;
    if (minY < 0)
        --minY;
    if (maxX > 0)
        ++maxX;
    if (maxY > 0)
        ++maxY;
}

namespace {

// Wraps like the other signatures instead of overflowing on far points.
int vertexSignature(MPoint const& p)
{
    return int(100u * unsigned(roundToInt(p.x)) + unsigned(roundToInt(p.y)));
}

} // namespace

void MPolygon::getSignature(int& a) const
{
    MPoint p;
    if (getPoint(1, p))
        a = vertexSignature(p);
}

void MPolygon::getSignature(int& a, int& b) const
{
    getSignature(a);
    MPoint p;
    if (getPoint(2, p))
        b = vertexSignature(p);
}

void MPolygon::getSignature(int& a, int& b, int& c) const
{
    getSignature(a, b);
    MPoint p;
    if (getPoint(3, p))
        c = vertexSignature(p);
}

// ---------------------------------------------------------------------------
// Archive

void MPolygon::Serialize(CArchive& ar)
{
    MShape::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kPolygonVersion;
        ar << unsigned(m_nSides);
        return;
    }
    int version = 0;
    ar >> version;
    if (version >= 2)
        throwLoadingFutureVersionException();
    unsigned sides = 0;
    ar >> sides;
    // The sides are the first children: a count beyond them (or one that
    // does not fit an int) would walk past the list.
    if (sides > unsigned(count()))
        throw MArchiveCorrupt();
    m_nSides = int(sides);
}

// ---------------------------------------------------------------------------
// Joining

MShape* embedAtAngle(MPolygon* first, int i, MPolygon* second, int j, int)
{
    if (!first || !second || i < 1 || j < 1 || i > first->getNumSides()
        || j > second->getNumSides())
        return nullptr;
    MPoint const p = first->getPoint(i);
    MPoint const q = second->getPoint(j);
    second->translate(p.x - q.x, p.y - q.y);
    double const d1 = first->getAngleBisector(i).getAngle();
    double const d2 = second->getAngleBisector(j).getAngle();
    second->rotate(p, d1 - d2);
    auto* joined = new MShape(CString());
    joined->addElement(first);
    joined->addElement(second);
    return joined;
}
