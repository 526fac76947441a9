// The classical centres of a triangle, its two circle radii, and the two
// ways of joining triangles into one figure.
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/MTriangle.h"

namespace {

// Where the line through a along da crosses the line through b along db;
// (0, 0) for parallel lines.
MPoint lineCrossing(MPoint a, MVector da, MPoint b, MVector db)
{
    MPoint crossing(0, 0);
    // The crossing of the whole lines is wanted, wherever it falls, so
    // whether it lies on both unit pieces does not matter.
    doIntersect(MSimpleLineSegment(a, da, CString()), MSimpleLineSegment(b, db, CString()),
                crossing);
    return crossing;
}

// The vertex on neither end of the side (the last such in vertex order).
MPoint apex(MTriangle const& t, MLineSegment const& side)
{
    MPoint found;
    for (int k = 1; k <= 3; ++k) {
        MPoint const v = t.getPoint(k);
        if (v != side.getPoint1() && v != side.getPoint2())
            found = v;
    }
    return found;
}

MShape* holding(MTriangle* first, MTriangle* second)
{
    auto* shape = new MShape(CString());
    shape->addElement(first);
    shape->addElement(second);
    return shape;
}

} // namespace

MPoint MTriangle::getCentroid() const
{
    if (!hasThreeSides())
        return MPoint(0, 0);
    MPoint const a = getPoint1(), b = getPoint2(), c = getPoint3();
    return MPoint((a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3);
}

MPoint MTriangle::getCircumcenter() const
{
    if (!hasThreeSides())
        return MPoint(0, 0);
    MLineSegment const* s1 = getSide1();
    MLineSegment const* s2 = getSide2();
    return lineCrossing(s1->getMidpoint(), s1->asUnitVector().rotate(90), s2->getMidpoint(),
                        s2->asUnitVector().rotate(90));
}

MPoint MTriangle::getIncenter() const
{
    if (!hasThreeSides())
        return MPoint(0, 0);
    return lineCrossing(getPoint1(), getAngle1Bisector(), getPoint2(), getAngle2Bisector());
}

MPoint MTriangle::getOrthocenter() const
{
    if (!hasThreeSides())
        return MPoint(0, 0);
    return lineCrossing(getPoint1(), getSide2()->asUnitVector().rotate(90), getPoint2(),
                        getSide3()->asUnitVector().rotate(90));
}

double MTriangle::getRadiusOfInscribedCircle() const
{
    return hasThreeSides() ? getSide1()->getDistanceFromLineTo(getIncenter()) : 0;
}

double MTriangle::getRadiusOfCircumscribedCircle() const
{
    return hasThreeSides() ? dist(getCircumcenter(), getPoint1()) : 0;
}

MShape* conjoin(MTriangle* first, int sideA, MTriangle* second, int sideB)
{
    if (!first || !second || sideA < 1 || sideA > 3 || sideB < 1 || sideB > 3)
        return nullptr;
    MLineSegment* s = first->getSide(sideA);
    MLineSegment* t = second->getSide(sideB);
    if (!s || !t)
        return nullptr;
    second->scale(s->getLength() / t->getLength());
    MVector const shift(t->getPoint2(), s->getPoint1());
    second->translate(shift.x, shift.y);
    second->rotate(s->getPoint1(),
                   s->asUnitVector().getAngle() - t->asUnitVector().getAngle() + 180);
    // Triangles of opposite orientations land on the same side: turn the
    // second over the shared side.
    if (s->isOnLeftSide(apex(*first, *s)) == s->isOnLeftSide(apex(*second, *t)))
        second->rotate(t->getMidpoint(), 180);
    return holding(first, second);
}

MShape* conjoinAtAngle(MTriangle* first, int vertexA, MTriangle* second, int vertexB, int)
{
    if (!first || !second || vertexA < 1 || vertexA > 3 || vertexB < 1 || vertexB > 3)
        return nullptr;
    MPoint const p = first->getPoint(vertexA);
    MVector const shift(second->getPoint(vertexB), p);
    second->translate(shift.x, shift.y);
    double const d1 = first->getAngleBisector(vertexA).getAngle();
    double const d2 = second->getAngleBisector(vertexB).getAngle();
    second->rotate(p, d1 + 180 - d2);
    return holding(first, second);
}
