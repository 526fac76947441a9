#include "geometry/solids/SolidStyles.h"

#include "geometry/elements/MLabel.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/shapes/MBezierFigure.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/MPolygon.h"

namespace {

constexpr int kDashed = 1;

void styleAndPassDown(MGeometryElement& element, unsigned colour)
{
    element.style().setStyle(kDashed);
    element.style().setColor(int(colour), 255);
    if (auto* shape = dynamic_cast<MShape*>(&element))
        shape->passDownStyle();
}

} // namespace

void setHiddenEdgeStyle(MGeometryElement& element)
{
    styleAndPassDown(element, 0x646464);
}

void setMarkingStyle(MGeometryElement& element)
{
    styleAndPassDown(element, 255);
}

MLineSegment* newMarkingSegment(double x1, double y1, double x2, double y2, CString const& name)
{
    auto* segment = new MLineSegment(x1, y1, x2, y2, name);
    setMarkingStyle(*segment);
    return segment;
}

MLineSegment* newBracketedMark(MPoint const& from, MPoint const& to, MPoint const& corner,
                               MPoint const& third)
{
    MLineSegment* mark = newMarkingSegment(from.x, from.y, to.x, to.y, CString());
    MPoint const first = dist(from, corner) >= dist(to, corner) ? from : to;
    mark->addRightAngleBracket(first, corner, third, 0.7, 255, CString());
    return mark;
}

MPointElement* newCentrePoint(MPoint const& p, double thicknessFactor)
{
    auto* dot = new MPointElement(p, CString());
    dot->style().setColor(255, 255);
    dot->style().scaleThickness(thicknessFactor);
    return dot;
}

MLineSegment* addEllipseSegment(MShape& solid, MSimpleEllipse const& ellipse, bool diameter,
                                CString const& name)
{
    MPoint const c = ellipse.getCenter();
    MVector const half(ellipse.getWidth() / 2, 0);
    MPoint const from = diameter ? c - half : c;
    MPoint const to = c + half;
    MLineSegment* segment = newMarkingSegment(from.x, from.y, to.x, to.y, name);
    solid.addElement(segment);
    return segment;
}

MLabel* labelRoundSolidSegment(MShape& solid, MLineSegment& segment, MLabel const& label,
                               MSimpleEllipse const& reference, RoundLabelFit const& fit)
{
    CSize const size = const_cast<MLabel&>(label).getSize();
    double const gx = size.cx / 2.0 + fit.g1;
    double const gy = size.cy / 2.0 + fit.g2;
    double const a = reference.getWidth() / 2;
    double const b = reference.getHeight() / 2;
    double const rx = gx / a;
    double const ry = gy / b;
    // A flat ellipse (a zero half-axis) never fits a label.
    bool const fits = a != 0 && b != 0 && rx * rx + ry * ry < 1;
    if (fits)
        return segment.labelSide(label, 0, 0.5, 0, 40, CString(), 0);

    double const k = fit.reach < 180 ? fit.k0 : fit.f * fit.reach;
    MPoint const p0 = segment.getMidpoint() + segment.asUnitVector().rotate(-90) * 25;
    MPoint const p1 = p0 + MVector(fit.step1x, fit.step1y) * k;
    MPoint const p2 = p1 + MVector(fit.step2x, fit.step2y) * k;
    MPoint const p3 = p2 + MVector(fit.step3x, fit.step3y) * k;
    return addCurvedArrowLabel(solid, p0, p1, p2, p3, label, 30);
}

MLabel* addCurvedArrowLabel(MShape& owner, MPoint const& p0, MPoint const& p1, MPoint const& p2,
                            MPoint const& p3, MLabel const& label, double distance, int colour)
{
    auto* arrow = new MBezierFigure(CString());
    arrow->addSpline(p0, p1, p2, p3);
    arrow->addOutwardArrowAtStart(0.75);
    if (colour >= 0) {
        // Before the label joins, which keeps its own colour.
        arrow->style().setColor(colour, 255);
        arrow->passDownStyle();
    }
    MLabel* placed = arrow->labelEndPoint(label, distance, 40, CString());
    owner.addElement(arrow);
    return placed;
}

MLabel* drawApothemWithArrow(MPolygon& base, int n, MLabel const& label, double dotFactor,
                             int arrowColour)
{
    MLineSegment* side = base.getSide(n);
    if (!side)
        return nullptr;
    MPoint const c = base.getCenter();
    MPoint const m = side->getMidpoint();
    MLineSegment* apothem = newBracketedMark(c, m, m, side->getPoint1());
    base.addElement(apothem);
    base.addElement(newCentrePoint(c, dotFactor));

    MVector const u = apothem->asUnitVector();
    MPoint const p0 = apothem->getMidpoint() + u.rotate(-90) * 20;
    MPoint const p1 = side->getPointAt(0.75) - u * 150;
    MPoint const p2 = side->getPointAt(0.9) + u * 50;
    MPoint const p3 = side->getPointAt(0.9) + u * (0.4 * side->getLength());
    return addCurvedArrowLabel(base, p0, p1, p2, p3, label, 0, arrowColour);
}

CString netDescription(CString const& sentence, MLabel const* const* labels, int count)
{
    CString joined;
    for (int i = 0; i < count; ++i) {
        if (!labels[i])
            continue;
        CString const spoken = labels[i]->dvDescribe(1);
        if (spoken.IsEmpty())
            continue;
        if (!joined.IsEmpty())
            joined += ", ";
        joined += spoken;
    }
    if (joined.IsEmpty())
        return sentence;
    return sentence + "  Labeled measurements: " + joined + ".";
}
