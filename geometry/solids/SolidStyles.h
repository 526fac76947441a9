// Styles, labels and archive steps that every solid shares: dashed grey for
// edges that face away, dashed red for construction marks, the radius and
// diameter labelling of the round solids, and the spoken text of nets.
#pragma once

#include "foundation/CString.h"

class MGeometryElement;
class MLabel;
class MLineSegment;
class MPointElement;
class MPolygon;
class MShape;
class MSimpleEllipse;
class MPoint;

// Dashed RGB(100, 100, 100), passed down to the children.
void setHiddenEdgeStyle(MGeometryElement& element);
// Dashed pure red, passed down to the children.
void setMarkingStyle(MGeometryElement& element);
// A marked segment figure from a to b named name.
MLineSegment* newMarkingSegment(double x1, double y1, double x2, double y2, CString const& name);
// An unnamed marked segment from `from` to `to` with a right-angle bracket
// (size 0.7, red) as its child: at the corner, between the direction to
// the mark's end farther from the corner and the direction to `third`.
MLineSegment* newBracketedMark(MPoint const& from, MPoint const& to, MPoint const& corner,
                               MPoint const& third);
// A red dot at p whose thickness is scaled by the factor.
MPointElement* newCentrePoint(MPoint const& p, double thicknessFactor);

// A marked segment from the ellipse's centre (a diameter: its leftmost
// point) to its rightmost point, added to the solid and returned.
MLineSegment* addEllipseSegment(MShape& solid, MSimpleEllipse const& ellipse, bool diameter,
                                CString const& name);

// How a round solid places the label of a radius or diameter it drew.
struct RoundLabelFit {
    double g1;       // horizontal room beyond half the label's width
    double g2;       // vertical room beyond half the label's height
    double reach;    // half-length of the ellipse the arrow's size follows
    double k0;       // arrow scale for a reach under 180
    double f;        // otherwise the scale is f times the reach
    double step1x, step1y, step2x, step2y, step3x, step3y;
};
// The label on the segment (right side, middle) when the label's box plus
// the room fits inside the reference ellipse; otherwise a curved arrow from
// beside the segment's middle carries it out of the solid.
MLabel* labelRoundSolidSegment(MShape& solid, MLineSegment& segment, MLabel const& label,
                               MSimpleEllipse const& reference, RoundLabelFit const& fit);

// A one-spline curve p0..p3 with an arrowhead at its start, added to owner,
// carrying a copy of the label at its end; the placed label. A colour of
// -1 keeps the default pen; any other colours the curve and its arrowhead.
MLabel* addCurvedArrowLabel(MShape& owner, MPoint const& p0, MPoint const& p1, MPoint const& p2,
                            MPoint const& p3, MLabel const& label, double distance,
                            int colour = -1);

// The apothem of a drawn regular base to the middle of side n, with its
// bracket and a centre dot (thickness scaled by dotFactor), labelled at the
// end of a curved arrow that leaves beside it and swings out past side n;
// all added to the base. Null when side n is missing.
MLabel* drawApothemWithArrow(MPolygon& base, int n, MLabel const& label, double dotFactor,
                             int arrowColour);

// "sentence" or "sentence  Labeled measurements: a, b." from the spoken
// texts of the labels that have one.
CString netDescription(CString const& sentence, MLabel const* const* labels, int count);
