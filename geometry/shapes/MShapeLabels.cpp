// Labels placed off points, in angles, beside dimension lines, and the
// checks that tell whether a figure's labels collide.
#include <algorithm>
#include <cstdlib>

#include "foundation/CObList.h"
#include "geometry/shapes/MAngle.h"
#include "geometry/elements/MLabel.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/MShape.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "helpers/geometry/AngleMarkHelpers.h"
#include "helpers/problems/ExpressionWithValue.h"
#include "helpers/geometry/GeometryLabels.h"
#include "math/expression/MExpression.h"
#include "helpers/problems/NumericUtils.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/MTextSize.h"

namespace {

MLabel* namedCopy(MLabel const& label, CString const& name)
{
    auto* copy = new MLabel(label);
    copy->setName(name);
    return copy;
}

void collectLabels(MShape const& shape, CObList& out)
{
    for (MGeometryElement* e : shape.elements()) {
        if (auto* label = dynamic_cast<MLabel*>(e))
            out.AddTail(label);
        else if (auto* sub = dynamic_cast<MShape*>(e))
            collectLabels(*sub, out);
    }
}

// A measure rounded to the step, or the angle's own when not positive.
int angleTarget(MAngle const& angle, int measure, int step)
{
    return measure > 0 ? roundToNearestMultipleInt(measure, step)
                       : roundToInt(roundToNearestMultiple(angle.getMeasure(), step));
}

// Shrinking steps before giving up on labels that never collide: 0.95^400
// leaves a figure a hundred-millionth of its size.
constexpr int kMaxShrinkSteps = 400;

} // namespace

bool doOverlap(MGeometryElement* a, MGeometryElement* b, int margin, int flag)
{
    int aMinX = 0, aMaxX = 0, aMinY = 0, aMaxY = 0;
    int bMinX = 0, bMaxX = 0, bMinY = 0, bMaxY = 0;
    if (!a->getOutputExtents(CPoint(0, 0), aMinX, aMaxX, aMinY, aMaxY, flag)
        || !b->getOutputExtents(CPoint(0, 0), bMinX, bMaxX, bMinY, bMaxY, flag))
        return false;
    long long const m = margin;
    return aMinX - m <= bMaxX + m && bMinX - m <= aMaxX + m && aMinY - m <= bMaxY + m
           && bMinY - m <= aMaxY + m;
}

MLabel* MShape::labelPoint(MLabel const& label, MPoint const& point, MVector direction,
                           double distance, int placement, CString name)
{
    MVector const u = direction.asUnitVector();
    MLabel* copy = namedCopy(label, name);
    double const h = getMaxDistanceToCenter(copy->getSize());
    if (placement == 50) {
        MVector const shift = u * (distance + h + 10);
        copy->setAnchor(point + shift);
        copy->setAlignmentVector(shift);
    } else if (placement == 45) {
        copy->setTextAlign(68);
        copy->setAnchor(point + u * (h + 10 + distance));
    } else {
        MVector const shift = u * (distance + 10);
        copy->setTextAlign(128);
        copy->setAnchor(point + shift);
        copy->setAlignmentVector(shift);
    }
    addElement(copy);
    return copy;
}

MLabel* MShape::labelAngleVertex(MLabel const& label, MPoint a, MPoint vertex, MPoint b,
                                 double distance, int placement, CString name, int reflex)
{
    // The bisector of the other side points away from the angle's interior.
    MVector const d = getAngleBisector(a, vertex, b, reflex == 0 ? 1 : 0).asUnitVector();
    MLabel* copy = namedCopy(label, name);
    if (placement == 50) {
        copy->setAnchor(vertex + d * (distance + 10));
        copy->setAlignmentVector(d);
    } else if (placement == 45) {
        copy->setTextAlign(68);
        copy->setAnchor(vertex + d * (getMaxDistanceToCenter(copy->getSize()) + distance + 10));
    } else {
        copy->setTextAlign(128);
        copy->setAnchor(vertex + d * (distance + 10));
        copy->setAlignmentVector(d);
    }
    addElement(copy);
    return copy;
}

MLabel* MShape::labelInsideAngle(MLabel const& label, MPoint a, MPoint vertex, MPoint b,
                                 double distance, int placement, CString name, int reflex,
                                 int clearArcs)
{
    MLabel* copy = namedCopy(label, name);
    if (placement == 60 || placement == 65) {
        copy->setTextAlign(68);
        CRect ink;
        CSize box = copy->getSize();
        if (placement == 65) {
            // Fit the inked part, with a little room, rather than the text box.
            ink = copy->content().getTrueOutputRect(1.0);
            box = CSize(ink.right - ink.left + 20, ink.top - ink.bottom + 20);
        }
        MPoint const c = getClosestCenter(a, vertex, b, box, reflex);
        double const l = dist(vertex, c);
        MPoint anchor = vertex + MVector(vertex, c).asUnitVector() * (l + distance);
        if (placement == 65) {
            // Centre the ink, not the text box, on the anchor.
            MTextSize const text = copy->content().getSize(nullptr);
            int const width = int(text.width());
            int const height = int(text.height());
            int const descent = int(text.descent());
            anchor.x += width / 2 + (ink.left - ink.right) / 2 - ink.left;
            anchor.y += height / 2 + (ink.bottom - ink.top) / 2 - ink.bottom - descent;
        }
        copy->setAnchor(anchor);
        addElement(copy);
        return copy;
    }
    double const clearance =
        clearArcs ? getAngleArcRadius(MAngle(a, vertex, b, reflex).getMeasure()) : 40;
    MVector const d = getAngleBisector(a, vertex, b, reflex).asUnitVector();
    double const reach = clearance + 10 + distance;
    if (placement == 50) {
        copy->setAnchor(vertex + d * reach);
        copy->setAlignmentVector(d * reach);
    } else if (placement == 45) {
        copy->setTextAlign(68);
        copy->setAnchor(vertex + d * (reach + getMaxDistanceToCenter(copy->getSize())));
    } else {
        copy->setTextAlign(128);
        copy->setAnchor(vertex + d * reach);
        copy->setAlignmentVector(d * reach);
    }
    addElement(copy);
    return copy;
}

MLabel* MShape::labelInsideAngle(MLabel const& label, MAngle const& angle, double distance,
                                 int placement, CString name, int clearArcs)
{
    return labelInsideAngle(label, angle.point1(), angle.vertex(), angle.point2(), distance,
                            placement, name, angle.reflex(), clearArcs);
}

MLabel* MShape::labelAngleWithMeasure(MAngle const& angle, double measure, double step,
                                      int bracketRightAngle)
{
    double m = measure > 0 ? measure : angle.getMeasure();
    if (step > 0)
        m = roundToNearestMultiple(m, step);
    if (bracketRightAngle && areEqual(m, 90, 4)) {
        addRightAngleBracket(angle, 1, 0x0000FFu, CString());
        return nullptr;
    }
    return labelInsideAngle(geoLabel(m, CString("\xC2\xB0"), 9, 0), angle, 50, 60, CString(), 0);
}

MLabel* MShape::labelAngleWithMeasure(MPoint a, MPoint vertex, MPoint b, double measure,
                                      double step, int bracketRightAngle)
{
    return labelAngleWithMeasure(MAngle(a, vertex, b, 0), measure, step, bracketRightAngle);
}

MLabel* MShape::labelAngleWithExpression(MAngle const& angle, MExpression variable, int a,
                                         int bound, int positive, int measure, int step)
{
    if (step < 2)
        step = 1;
    int const v = angleTarget(angle, measure, step);
    if (bound <= 0)
        bound = defaultSpread(v, a);
    MExpression const e = createBinomialWithValue(variable, a, v, bound, positive);
    return labelInsideAngle(geoLabel(e, CString(), 9, 0), angle, 50, 60, CString(), 0);
}

// The shared body of the two-, three- and four-angle forms.
static int labelAnglesWithParts(MShape& shape, QList<MAngle> const& angles,
                                MExpression const& variable, int a, int bound,
                                MExpression const& relation, QList<int> const& measures, int step,
                                QList<int> const& selectors)
{
    if (step < 2)
        step = 1;
    QList<int> targets;
    int largest = 0;
    for (qsizetype i = 0; i < angles.size(); ++i) {
        targets.append(angleTarget(angles[i], measures[i], step));
        largest = i == 0 ? targets[i] : std::max(largest, targets[i]);
    }
    if (bound <= 0)
        bound = defaultSpread(largest, a);
    QList<MExpression> parts(angles.size());
    bool ok = false;
    MExpression const x0(a);
    if (angles.size() == 2)
        ok = assembleAlgebraicParts(variable, x0, MExpression(targets[0]), MExpression(targets[1]),
                                    parts[0], parts[1], bound, relation, selectors[0]);
    else if (angles.size() == 3)
        ok = assembleAlgebraicParts(variable, x0, MExpression(targets[0]), MExpression(targets[1]),
                                    MExpression(targets[2]), parts[0], parts[1], parts[2], bound,
                                    relation, selectors[0], selectors[1]);
    else
        ok = assembleAlgebraicParts(variable, x0, MExpression(targets[0]), MExpression(targets[1]),
                                    MExpression(targets[2]), MExpression(targets[3]), parts[0],
                                    parts[1], parts[2], parts[3], bound, relation, selectors[0],
                                    selectors[1], selectors[2]);
    if (!ok)
        return 0;
    for (qsizetype i = 0; i < angles.size(); ++i) {
        if (parts[i].isNumeric())
            shape.labelAngleWithMeasure(angles[i], targets[i], step, 1);
        else
            shape.labelInsideAngle(geoLabel(parts[i], CString(), 9, 0), angles[i], 50, 60,
                                   CString(), 0);
    }
    return 1;
}

int MShape::labelAnglesWithExpressions(MAngle const& a1, MAngle const& a2, MExpression variable,
                                       int a, int bound, int, MExpression relation, int m1, int m2,
                                       int step, int selector)
{
    return labelAnglesWithParts(*this, {a1, a2}, variable, a, bound, relation, {m1, m2}, step,
                                {selector});
}

int MShape::labelAnglesWithExpressions(MAngle const& a1, MAngle const& a2, MAngle const& a3,
                                       MExpression variable, int a, int bound, int,
                                       MExpression relation, int m1, int m2, int m3, int step,
                                       int selector1, int selector2)
{
    return labelAnglesWithParts(*this, {a1, a2, a3}, variable, a, bound, relation, {m1, m2, m3},
                                step, {selector1, selector2});
}

int MShape::labelAnglesWithExpressions(MAngle const& a1, MAngle const& a2, MAngle const& a3,
                                       MAngle const& a4, MExpression variable, int a, int bound,
                                       int, MExpression relation, int m1, int m2, int m3, int m4,
                                       int step, int selector1, int selector2, int selector3)
{
    return labelAnglesWithParts(*this, {a1, a2, a3, a4}, variable, a, bound, relation,
                                {m1, m2, m3, m4}, step, {selector1, selector2, selector3});
}

MLabel* MShape::addToBottomLeft(MMathList const& text, int dx, int dy, CString name)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 1))
        return nullptr;
    auto* label = new MLabel(text, MPoint(double(minX) + dx, double(minY) - dy),
                             MLabel::AlignLeft | MLabel::AlignTop, name);
    addElement(label);
    return label;
}

CObList* MShape::getAllLabels()
{
    auto* out = new CObList;
    collectLabels(*this, *out);
    return out;
}

bool MShape::labelsOverlap(int margin, int flag)
{
    QList<MLabel*> const list = findElementsByType<MLabel>();
    for (qsizetype i = 0; i < list.size(); ++i)
        for (qsizetype j = i + 1; j < list.size(); ++j)
            if (doOverlap(list[i], list[j], margin, flag))
                return true;
    return false;
}

bool MShape::labelsPoorlyPlaced(int margin, int flag)
{
    if (labelsOverlap(margin, flag))
        return true;
    QList<MLabel*> const labels = findElementsByType<MLabel>();
    QList<MSimpleLineSegment*> const segments = findElementsByType<MSimpleLineSegment>();
    for (MLabel* label : labels)
        for (MSimpleLineSegment* s : segments)
            if (label->intersects(s, flag))
                return true;
    return false;
}

void MShape::lockAllLabels()
{
    for (MLabel* label : findElementsByType<MLabel>())
        label->lockToPoint();
}

void MShape::shrinkUntilLabelsAlmostOverlap(double factor)
{
    MShape copy(*this);
    if (!copy.hasElementOfType<MLabel>())
        return;
    copy.lockAllLabels();
    double const w0 = copy.getSize().cx;
    for (int step = 0; step < kMaxShrinkSteps && !copy.labelsPoorlyPlaced(0, 0); ++step)
        for (MGeometryElement* e : copy.elements())
            e->scale(0.95);
    double const w1 = copy.getSize().cx;
    lockAllLabels();
    if (w0 > 0)
        scale(1 - factor * (1 - w1 / w0));
}

MLabel* MShape::labelInsideAngleWithArrow(MLabel const& label, int arcCount, MAngle const& angle,
                                          MVector direction, double arrowLength, double distance,
                                          int placement, unsigned int colour, CString name)
{
    if (arcCount > 0)
        addAngleArcs(arcCount, angle, 0, 1, CString(), colour);
    MPoint const tip = angle.vertex()
                       + angle.getBisector().asUnitVector()
                             * (getAngleArcRadius(angle.getMeasure()) * 0.5);
    auto* arrow = new MLineSegment(tip + direction.asUnitVector() * arrowLength, tip, CString());
    arrow->addOutwardArrowAtP2(1.0, 1);
    addElement(arrow);
    return arrow->labelEndpointP1(label, distance, placement, name);
}

MLabel* MShape::labelInsideAngleWithArrow(MLabel const& label, int arcCount, MPoint a,
                                          MPoint vertex, MPoint b, MVector direction,
                                          double arrowLength, double distance, int placement,
                                          unsigned int colour, CString name, int reflex)
{
    return labelInsideAngleWithArrow(label, arcCount, MAngle(a, vertex, b, reflex), direction,
                                     arrowLength, distance, placement, colour, name);
}

MLabel* MShape::labelDistance(MLabel const& label, MPoint p1, MPoint p2, unsigned int colour,
                              int side, double position, double distance, int placement)
{
    MVector const u = MVector(p1, p2).asUnitVector();
    auto* line = new MLineSegment(p1 + u * 40, p2 - u * 40, CString());
    line->addOutwardArrowAtBothEnds(1.0, 0);
    MVector const bar = u.rotate(90) * 60;
    line->addElement(new MSimpleLineSegment(p1 + bar, p1 - bar, CString()));
    line->addElement(new MSimpleLineSegment(p2 + bar, p2 - bar, CString()));
    line->passDownColor(colour, nullptr, 1);
    addElement(line);
    return line->labelSide(label, side, position, distance, placement, CString(), 0);
}
