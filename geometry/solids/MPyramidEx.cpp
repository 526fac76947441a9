#include "geometry/solids/MPyramidEx.h"

#include "geometry/elements/MLabel.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/solids/SolidStyles.h"

namespace {

constexpr unsigned kRed = 255;

} // namespace

void MPyramidEx::scale(double factor)
{
    scaleStoredHeight(factor);
    MShape::scale(factor);
}

MLabel* MPyramidEx::labelBaseSide(int side, MLabel const& label, int withLine)
{
    MPolygon* base = getProjectedBase();
    MLineSegment* s = base ? base->getSide(side) : nullptr;
    if (!s)
        return nullptr;
    if (!withLine)
        return s->labelSide(label, 1, 0.5, 0, 40, CString(), 0);
    MVector const out = s->asUnitVector().rotate(90) * 80;
    auto* line = new MLineSegment(s->getPoint1() + out, s->getPoint2() + out, CString());
    line->extendEnd1(-30);
    line->extendEnd2(-30);
    line->addOutwardArrowAtBothEnds(0.8, 0);
    line->style().setColor(int(kRed), 255);
    line->passDownStyle();
    base->addElement(line);
    return line->labelSide(label, 1, 0.5, 0, 40, CString(), 0);
}

MLabel* MPyramidEx::drawMarkedMeasurement(MPoint const& p, MPoint const& q, MPoint const& third,
                                          std::array<MPoint, 4> const& controls,
                                          MLabel const& label, double distance)
{
    MPolygon* base = getProjectedBase();
    if (!base)
        return nullptr;
    addElement(newBracketedMark(p, q, q, third));
    return addCurvedArrowLabel(*base, controls[0], controls[1], controls[2], controls[3], label,
                               distance, int(kRed));
}

MLabel* MPyramidEx::drawHeight(MLabel const& label, MPoint const& third, int turn)
{
    MPoint const p = getTop();
    MPoint const q = getFoot();
    MVector const u = MVector(p, q).asUnitVector();
    double const length = dist(p, q);
    MPoint const e = p + MVector(p, q) * 0.4;
    return drawMarkedMeasurement(
        p, q, third,
        {e + u.rotate(turn * 90) * 25, e + u.rotate(turn * 95) * (0.2 * length),
         e + u.rotate(turn * 135) * (0.3 * length), e + u.rotate(turn * 170) * (0.5 * length)},
        label, 0);
}

MLabel* MPyramidEx::drawSlantHeight(int side, MLabel const& label, double t, int turn,
                                    MVector const& step1, MVector const& step2,
                                    MVector const& step3)
{
    MPolygon* base = getProjectedBase();
    MLineSegment* s = base ? base->getSide(side) : nullptr;
    if (!s)
        return nullptr;
    MPoint const p = getTop();
    MPoint const q = s->getMidpoint();
    MVector const u = MVector(p, q).asUnitVector();
    MPoint const q1 = p + MVector(p, q) * t + u.rotate(turn * 90) * 25;
    MPoint const q2 = q1 + MVector(turn * step1.x, step1.y);
    MPoint const q3 = q2 + MVector(turn * step2.x, step2.y);
    return drawMarkedMeasurement(p, q, s->getPoint1(),
                                 {q1, q2, q3, q3 + MVector(turn * step3.x, step3.y)}, label, 30);
}
