#include "geometry/solids/SolidFaces.h"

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

void labelFaceSide(MPolygon& face, int sideNumber, MLabel const& label, int side)
{
    if (!label.hasContent())
        return;
    if (MLineSegment* s = face.getSide(sideNumber))
        s->labelSide(label, side, 0.5, 0, 40, CString(), 0);
}
