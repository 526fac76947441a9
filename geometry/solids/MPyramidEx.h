// MPyramidEx: the base of the pyramids that keep their defining measures,
// draw themselves from them, label those measures on the drawing and draw
// flattened nets. Scaling scales the stored height with the drawing.
#pragma once

#include <array>

#include "geometry/solids/MPyramid.h"

class MLabel;

class MPyramidEx : public MPyramid
{
public:
    using MPyramid::MPyramid;

    using MShape::scale;
    // The drawing and the inherited height; the own measures stay.
    void scale(double factor) override;

protected:
    // On base side `side` of the drawing, 50 units out; with a line, on a
    // red dimension line with arrowheads 80 units out and 30 units short
    // of each end. Null when the side does not exist.
    MLabel* labelBaseSide(int side, MLabel const& label, int withLine);

    // A dashed red mark from p to q added to the pyramid, its bracket at q
    // toward third, and a red curved arrow through the control points added
    // to the base, carrying the label at the given distance from its end.
    MLabel* drawMarkedMeasurement(MPoint const& p, MPoint const& q, MPoint const& third,
                                  std::array<MPoint, 4> const& controls, MLabel const& label,
                                  double distance);
    // The height from the apex to the centre of the base, its bracket
    // toward third; the arrow leaves from 0.4 of the way on the side turn
    // gives (+1 left of the mark, -1 right) and bends back toward the apex.
    MLabel* drawHeight(MLabel const& label, MPoint const& third, int turn);
    // The slant height from the apex to the middle of base side `side`, its
    // bracket toward the side's first vertex; the arrow leaves from
    // fraction t on the side turn gives and steps by the three steps, their
    // x mirrored with turn. Null when the side does not exist.
    MLabel* drawSlantHeight(int side, MLabel const& label, double t, int turn,
                            MVector const& step1, MVector const& step2, MVector const& step3);
};
