// Ruler-and-compass constructions on a segment figure: dropped and raised
// perpendiculars, bisectors and parallels, each with the arcs and marks a
// teacher would draw, appended to the figure it is built on.
#include <algorithm>
#include <cmath>

#include "geometry/elements/MPointElement.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/shapes/MAngle.h"
#include "geometry/shapes/MLineSegment.h"
#include "helpers/geometry/AngleMarkHelpers.h"
#include "helpers/geometry/GeometryHelpers.h"
#include "helpers/geometry/TrigHelpers.h"
#include "helpers/problems/RandomSource.h"

namespace {

// The dropped perpendicular and its base extension.
MElementStyle droppedStyle()
{
    return MElementStyle(255u, 10, 4353);
}

// Construction lines: dashed, in the construction colour.
MElementStyle constructionStyle()
{
    return MElementStyle(0xFF3232u, 10, 1);
}

// Gives the figure the style and hands it down to its pieces.
MLineSegment* styled(MLineSegment* figure, MElementStyle const& style)
{
    figure->setStyle(style);
    figure->passDownStyle();
    return figure;
}

} // namespace

MLineSegment* MLineSegment::addPerpSegmentToPoint(MPoint p, int bracket, CString name,
                                                  double bracketScale)
{
    if (!m_segment)
        return nullptr;
    MPoint const p1 = getPoint1();
    MPoint const p2 = getPoint2();
    MPoint const foot = getPointOnLineClosestTo(p);
    MElementStyle const style = droppedStyle();
    auto* perp = styled(new MLineSegment(p, foot, name), style);
    addElement(perp);

    CString const bracketName = name + " Right Angle Bracket";
    double const e = dist(p1, foot);
    double const f = dist(p2, foot);
    if (e + f > 1.01 * getLength()) {
        // The foot lies beyond an end: the base is drawn on past the foot.
        bool const beyondP2 = e > f;
        MPoint const end = beyondP2 ? p2 : p1;
        double const past = beyondP2 ? f : e;
        MVector const w = MVector(end, foot).asUnitVector() * (210 + past);
        auto* extension = new MLineSegment(end, end + w, name + " Base Extension");
        if (bracket) {
            // Close to the end the bracket turns outward along the extension.
            MPoint const arm = past > 154 ? end : foot + w;
            addRightAngleBracket(p, foot, arm, bracketScale, style.colorRef(), bracketName);
        }
        addElement(styled(extension, style));
    } else if (bracket) {
        addRightAngleBracket(p, foot, e > f ? p1 : p2, bracketScale, style.colorRef(),
                             bracketName);
    }
    return perp;
}

MLineSegment* MLineSegment::addPerpBisector(double leftLength, double rightLength,
                                            double position, int bracket, CString name)
{
    if (!m_segment)
        return nullptr;
    MVector const u = asUnitVector();
    MPoint const c = getPointAt(position);
    MPoint const a = c + u.rotate(-90) * rightLength;
    MPoint const b = c + u.rotate(90) * leftLength;
    auto* perp = new MLineSegment(a, b, name);
    addElement(perp);
    if (bracket) {
        // The bracket sits on the longer arm, and only when that arm is
        // long enough to carry it.
        MPoint const along = position >= 0.5 ? getPoint1() : getPoint2();
        CString const bracketName = name + " Right Angle Bracket";
        if (rightLength > leftLength && rightLength > 210)
            addRightAngleBracket(along, c, a, 1, 0, bracketName);
        else if (leftLength >= rightLength && leftLength > 210)
            addRightAngleBracket(along, c, b, 1, 0, bracketName);
    }
    return perp;
}

MLineSegment* MLineSegment::constructPerpendicularBisector(int withArcs)
{
    MPoint const p1 = getPoint1();
    MPoint const p2 = getPoint2();
    MPoint const m = getMidpoint();
    double const a = getLength() / 2;
    // Where two compass circles of radius 1.2 a about the ends meet.
    double const h = std::sqrt(1.44 * a * a - a * a);
    MVector const v = asUnitVector().rotate(90) * h;
    if (withArcs) {
        addConstructionArc(p1, m + v, CString());
        addConstructionArc(p1, m - v, CString());
        addConstructionArc(p2, m + v, CString());
        addConstructionArc(p2, m - v, CString());
    }
    auto* bisector = styled(new MLineSegment(m + v, m - v, CString()), constructionStyle());
    bisector->extendEnd1(h / 5);
    bisector->extendEnd2(h / 5);
    addElement(bisector);
    return bisector;
}

MLineSegment* MLineSegment::constructPerpLineThroughPoint(MPoint const& p, int fitExtensions)
{
    MPoint const mirror = reflectPoint(p);
    MPoint const foot = getPointOnLineClosestTo(p);
    double const e = dist(p, foot);
    // Half the chord that a compass circle of radius 1.15 e about p cuts.
    double const f = std::sqrt(1.15 * 1.15 * e * e - e * e);
    MVector const along = MVector(p, foot).asUnitVector().rotate(90);
    MVector v = along * (fitExtensions ? 1.2 * f : 180);
    MElementStyle const extensionStyle(0xFA2D2Du, 10, 0);
    for (MPoint const& q : {foot + v, foot - v}) {
        bool const needed = fitExtensions ? !containsThePoint(q)
                                          : !containsThePoint(foot) && !containsThePoint(q);
        if (!needed)
            continue;
        if (MLineSegment* piece = extendTo(q, 0, 0))
            styled(piece, extensionStyle);
    }
    v = along * f;
    addConstructionArc(p, foot + v, CString());
    addConstructionArc(p, foot - v, CString());
    addConstructionArc(foot + v, mirror, CString());
    addConstructionArc(foot - v, mirror, CString());
    auto* perp = styled(new MLineSegment(p, foot, CString()), constructionStyle());
    addElement(perp);
    return perp;
}

MLineSegment* MLineSegment::constructPerpLineThroughPointOnLine(MPoint const& p, int withArcs)
{
    MVector const u = asUnitVector();
    double const r =
        getRandom(90, 100) * std::min(dist(p, getPoint1()), dist(p, getPoint2())) / 100;
    MPoint const a = p + u * r;
    MPoint const b = p - u * r;
    if (withArcs) {
        addConstructionArc(p, a, CString());
        addConstructionArc(p, b, CString());
    }
    // The perpendicular at p is the bisector of a chord centred on p.
    MLineSegment chord(a, b, CString());
    MLineSegment* bisector = chord.constructPerpendicularBisector(withArcs);
    chord.deleteElementSafe(0);
    inheritElements(&chord);
    return bisector;
}

MLineSegment* MLineSegment::constructPerpLineThroughEndpoint(int end, int withConstruction)
{
    // Thales: a circle through the end point meets the line again at A, and
    // the far end B of the diameter from A lies on the perpendicular.
    MVector const u = asUnitVector();
    MPoint const e = end == 1 ? getPoint1() : getPoint2();
    MVector const d = u.rotate(end == 1 ? 45 : 135).rotate(getRandom(-5, 5));
    double const length = getLength();
    double const r = length * getRandom(20, 50) / 100;
    MPoint const c = e + d * r;
    double const theta = getAngleMeasurement(getMidpoint(), e, c);
    double const chord = 2 * r * std::cos(degreesToRadians(theta));
    MPoint const a = end == 1 ? e + u * chord : e - u * chord;
    MPoint const b = e + u.rotate(90) * std::sqrt(std::max(0.0, 4 * r * r - chord * chord));
    if (withConstruction) {
        auto* centre = new MPointElement(c, CString());
        centre->setStyle(MElementStyle(0xFF3232u, 60, 1));
        addElement(centre);
        auto* circle = new MSimpleCircle(c, r, CString());
        circle->setStyle(constructionStyle());
        addElement(circle);
        auto* diameter = new MSimpleLineSegment(a, b, CString());
        diameter->extendEnd2(diameter->getLength() / 10);
        diameter->setStyle(constructionStyle());
        addElement(diameter);
    }
    auto* perp = new MLineSegment(e, b, CString());
    perp->extendEnd2(perp->getLength() / 10);
    addElement(perp);
    return perp;
}

MLineSegment* MLineSegment::constructParallelThroughPoint(MPoint const& p, int withConstruction)
{
    // The corresponding angle at the transversal is copied up to p.
    MVector const u = asUnitVector();
    MPoint const p1 = getPoint1();
    MPoint const p2 = getPoint2();
    MPoint const foot = getPointOnLineClosestTo(p);
    bool const nearP1 = dist(p, p2) > dist(p, p1);
    double const s = getLength() / 5;
    MPoint const q = nearP1 ? foot + u * s : foot - u * s;
    if (withConstruction) {
        auto* transversal = new MSimpleLineSegment(q, p, CString());
        transversal->extendEnd2(0.6 * transversal->getLength());
        transversal->setStyle(constructionStyle());
        addElement(transversal);
        double const r = dist(q, p) * getRandom(45, 55) / 100;
        double const alpha = MVector(foot, q).getAngle();
        double const beta = MVector(q, p).getAngle();
        double const start = nearP1 ? alpha - 8 : beta - 8;
        double const stop = nearP1 ? beta + 8 : alpha + 8;
        for (MPoint const& centre : {q, p}) {
            auto* arc = new MSimpleArc(centre, r, start, stop, CString(), 1);
            arc->setStyle(MElementStyle(0xFF3232u, 10, 0));
            addElement(arc);
        }
        addConstructionArc(p + MVector(q, p).asUnitVector() * r,
                           p + MVector(foot, q).asUnitVector() * r, CString());
    }
    MVector const shift(foot, p);
    auto* parallel =
        styled(new MLineSegment(p1 + shift, p2 + shift, CString()), constructionStyle());
    addElement(parallel);
    return parallel;
}

MLineSegment* MLineSegment::extendTo(MPoint target, double beyond, int inPlace)
{
    MPoint const p1 = getPoint1();
    MPoint const p2 = getPoint2();
    MVector const w = MVector(p2, p1).asUnitVector() * beyond;
    MPoint const t = dist(target, p2) > dist(target, p1) ? target + w : target - w;
    if (containsThePoint(t))
        return nullptr;
    bool const atP1 = dist(t, p2) > dist(t, p1);
    MPoint const end = atP1 ? p1 : p2;
    if (inPlace) {
        if (atP1)
            extendEnd1(dist(p1, t));
        else
            extendEnd2(dist(p2, t));
        return nullptr;
    }
    auto* piece = new MLineSegment(end, t, CString());
    addElement(piece);
    return piece;
}

MLineSegment* MShape::constructAngleBisector(MPoint a, MPoint vertex, MPoint b, double length,
                                             int showConstruction, CString name)
{
    if (!showConstruction) {
        MVector const direction = getAngleBisector(a, vertex, b, 0).asUnitVector();
        auto* bisector = new MLineSegment(vertex, vertex + direction * length, name);
        addElement(bisector);
        return bisector;
    }
    MVector const va = MVector(vertex, a).asUnitVector() * length;
    MVector const vb = MVector(vertex, b).asUnitVector() * length;
    addConstructionArc(vertex, vertex + va, CString());
    addConstructionArc(vertex, vertex + vb, CString());
    // A wide angle's rhombus point is too close to the vertex to read: aim
    // at the midpoint of the ray points instead.
    MPoint const through =
        getAngleMeasurement(a, vertex, b) <= 135
            ? vertex + va + vb
            : vertex + MVector(vertex, getMidpoint(a, b)).asUnitVector() * (length * 1.1);
    addConstructionArc(vertex + va, through, CString());
    addConstructionArc(vertex + vb, through, CString());
    auto* bisector = new MLineSegment(vertex, through, name);
    bisector->extendEnd2(length / 10);
    addElement(bisector);
    return bisector;
}

MLineSegment* MShape::constructAngleBisector(MAngle const& angle, double length,
                                             int showConstruction, CString name)
{
    return constructAngleBisector(angle.point1(), angle.vertex(), angle.point2(), length,
                                  showConstruction, name);
}
