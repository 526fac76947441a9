#include "geometry/shapes/MPolygon.h"

#include <QList>

#include "geometry/elements/MPointElement.h"
#include "geometry/shapes/MLineSegment.h"
#include "helpers/problems/NumericUtils.h"

namespace {

// Marks for groups of equal values: entry k is the number of marks for
// value k (0 for none). Each group takes one more mark than the group
// before, in the order of its lowest member; a value already in a group,
// or one equal to 0, starts none.
QList<int> groupEqualValues(QList<double> const& values, double tolerance)
{
    qsizetype const n = values.size();
    QList<int> marks(n, 0);
    QList<bool> used(n, false);
    int count = 1;
    for (qsizetype j = 0; j + 1 < n; ++j) {
        if (used[j] || areEqual(values[j], 0, 4))
            continue;
        bool found = false;
        for (qsizetype k = j + 1; k < n; ++k) {
            if (used[k] || !areWithinThreshold(values[j], values[k], tolerance))
                continue;
            if (marks[j] == 0)
                marks[j] = count;
            marks[k] = count;
            used[k] = true;
            found = true;
        }
        if (found)
            ++count;
    }
    return marks;
}

// True when entry k of the list already came earlier.
bool repeatsEarlier(int const* list, int k)
{
    for (int j = 0; j < k; ++j)
        if (list[j] == list[k])
            return true;
    return false;
}

} // namespace

// ---------------------------------------------------------------------------
// Tick marks and arcs

void MPolygon::tickSides(int count, int side, double scale, unsigned colour)
{
    tickSides(count, side, 0, 0, 0, scale, colour);
}

void MPolygon::tickSides(int count, int s1, int s2, double scale, unsigned colour)
{
    tickSides(count, s1, s2, 0, 0, scale, colour);
}

void MPolygon::tickSides(int count, int s1, int s2, int s3, double scale, unsigned colour)
{
    tickSides(count, s1, s2, s3, 0, scale, colour);
}

void MPolygon::tickSides(int count, int s1, int s2, int s3, int s4, double scale, unsigned colour)
{
    int const sides[] = {s1, s2, s3, s4};
    for (int k = 0; k < 4; ++k) {
        MLineSegment* side = getSide(sides[k]);
        if (side && !repeatsEarlier(sides, k))
            side->addTickMarks(count, 0.5, scale, colour, MVector(0, 0));
    }
}

double MPolygon::addArcsToAngle(int i, int count, double scale, unsigned colour)
{
    MPoint previous, vertex, next;
    if (!getAngle(i, previous, vertex, next))
        return 0;
    CString name;
    name.Format("%s Angle %i Arc", getName().data(), i);
    return addAngleArcs(count, previous, vertex, next, 0, angleIsReflex(i), scale, name, colour);
}

void MPolygon::addArcsToAngles(int count, int a1, double scale, unsigned colour)
{
    addArcsToAngles(count, a1, 0, 0, 0, scale, colour);
}

void MPolygon::addArcsToAngles(int count, int a1, int a2, double scale, unsigned colour)
{
    addArcsToAngles(count, a1, a2, 0, 0, scale, colour);
}

void MPolygon::addArcsToAngles(int count, int a1, int a2, int a3, double scale, unsigned colour)
{
    addArcsToAngles(count, a1, a2, a3, 0, scale, colour);
}

void MPolygon::addArcsToAngles(int count, int a1, int a2, int a3, int a4, double scale,
                               unsigned colour)
{
    int const angles[] = {a1, a2, a3, a4};
    for (int k = 0; k < 4; ++k)
        if (!repeatsEarlier(angles, k))
            addArcsToAngle(angles[k], count, scale, colour);
}

MShape* MPolygon::addRightAngleBracketToAngle(int i, double scale, unsigned colour)
{
    MPoint previous, vertex, next;
    if (!getAngle(i, previous, vertex, next))
        return nullptr;
    CString name;
    name.Format("%s Angle %i Right Angle Bracket", getName().data(), i);
    return addRightAngleBracket(previous, vertex, next, scale, colour, name);
}

void MPolygon::tickSidesAsAppropriate(double scale, unsigned colour, double tolerance)
{
    QList<double> lengths;
    for (int i = 1; i <= m_nSides; ++i) {
        MLineSegment const* side = getSide(i);
        lengths.append(side ? side->getLength() : 0);
    }
    QList<int> const ticks = groupEqualValues(lengths, tolerance);
    for (int i = 1; i <= m_nSides; ++i)
        if (MLineSegment* side = getSide(i); side && ticks[i - 1] > 0)
            side->addTickMarks(ticks[i - 1], 0.5, scale, colour, MVector(0, 0));
}

void MPolygon::markAnglesAsAppropriate(double scale, unsigned colour, double tolerance)
{
    QList<double> measures;
    for (int i = 1; i <= m_nSides; ++i)
        measures.append(getAngleMeasure(i));
    QList<int> const arcs = groupEqualValues(measures, tolerance);
    for (int i = 1; i <= m_nSides; ++i)
        if (arcs[i - 1] > 0)
            addArcsToAngle(i, arcs[i - 1], scale, colour);
}

void MPolygon::addRightAngleBracketsAsAppropriate(double scale, unsigned colour,
                                                  double tolerance)
{
    MPoint previous, vertex, next;
    for (int i = 1; getAngle(i, previous, vertex, next); ++i)
        if (areWithinThreshold(getAngleMeasure(i), 90, tolerance))
            addRightAngleBracketToAngle(i, scale, colour);
}

// ---------------------------------------------------------------------------
// Points and constructions

MPointElement* MPolygon::addPointElementToPoint(int i, int thickness)
{
    MPoint vertex;
    if (!getPoint(i, vertex))
        return nullptr;
    CString name;
    name.Format("%s Point %i", getName().data(), i);
    auto* dot = new MPointElement(vertex, name);
    if (thickness != 0)
        dot->style().setThickness(thickness);
    addElement(dot);
    return dot;
}

void MPolygon::addPointElementsToAllPoints(int thickness)
{
    for (int i = 1; i <= m_nSides; ++i)
        addPointElementToPoint(i, thickness);
}

MPointElement* MPolygon::addConstructionPoint(int i)
{
    MPoint vertex;
    if (!getPoint(i, vertex))
        return nullptr;
    return addConstructionPoint(vertex);
}

MLineSegment* MPolygon::addApothemToSide(int i, int withCentre)
{
    MLineSegment const* side = getSide(i);
    if (!side)
        return nullptr;
    MPoint const centre = getCenter();
    MPoint const middle = side->getMidpoint();
    if (withCentre)
        addElement(new MPointElement(centre, CString()));
    auto* apothem = new MLineSegment(centre, middle, CString());
    addElement(apothem);
    return apothem;
}
