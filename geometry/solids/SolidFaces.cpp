#include "geometry/solids/SolidFaces.h"

#include <cmath>
#include <tuple>

#include "geometry/elements/MLabel.h"
#include "geometry/shapes/MLineSegment.h"

MRectangle* newRectangleFace(double x1, double x2, double y1, double y2)
{
    return new MRectangle(x1, x2, y1, y2, CString());
}

MTriangle triangleFromSides(double side1, double side2, double side3)
{
    return MTriangle(side3, side1, side2, 1, CString());
}

bool sidesMakeTriangle(double side1, double side2, double side3)
{
    for (double s : {side1, side2, side3}) {
        if (!std::isfinite(s) || s <= 0)
            return false;
    }
    return side1 < side2 + side3 && side2 < side1 + side3 && side3 < side1 + side2;
}

bool regularSideCountIsDrawable(int sides)
{
    return sides >= 3 && sides <= 100;
}

MRectangle centredRectangle(double a, double b, double turn, CString const& name)
{
    MRectangle rectangle(a, b, name);
    rectangle.recenterAtOrigin();
    rectangle.rotate(MPoint(0, 0), turn);
    return rectangle;
}

void bracketBaseCorners(MPolygon* base, double size, unsigned colour)
{
    if (!base)
        return;
    for (int corner = 1; corner <= 4; ++corner)
        base->addRightAngleBracketToAngle(corner, size, colour);
}

void tickBaseOppositeSides(MPolygon* base, int ticks13, int ticks24, double size,
                           unsigned colour)
{
    if (!base)
        return;
    MLineSegment* side1 = base->getSide(1);
    MLineSegment* side2 = base->getSide(2);
    if (!side1 || !side2)
        return;
    MVector const across13 = side2->asUnitVector().rotate(90);
    MVector const across24 = side1->asUnitVector().rotate(90);
    for (auto [side, count, across] : {std::tuple{1, ticks13, across13}, {3, ticks13, across13},
                                       {2, ticks24, across24}, {4, ticks24, across24}}) {
        if (MLineSegment* s = base->getSide(side))
            s->addTickMarks(count, 0.5, size, colour, across);
    }
}

void labelSegmentMiddle(MLineSegment* segment, MLabel const& label, int side)
{
    if (segment && label.hasContent())
        segment->labelSide(label, side, 0.5, 0, 40, CString(), 0);
}

void labelFaceSide(MPolygon& face, int sideNumber, MLabel const& label, int side)
{
    labelSegmentMiddle(face.getSide(sideNumber), label, side);
}
