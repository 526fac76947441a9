#include "geometry/solids/SolidFaces.h"

#include <cmath>

#include "geometry/elements/MLabel.h"
#include "geometry/shapes/MLineSegment.h"

MPolygon* newRectangleFace(double x1, double x2, double y1, double y2)
{
    auto* face = new MPolygon(CString());
    face->addPoint(MPoint(x1, y1));
    face->addPoint(MPoint(x2, y1));
    face->addPoint(MPoint(x2, y2));
    face->addPoint(MPoint(x1, y2));
    return face;
}

MPolygon triangleFromSides(double side1, double side2, double side3)
{
    MPolygon triangle{CString()};
    bool const closes = side1 < side2 + side3 && side2 < side1 + side3 && side3 < side1 + side2;
    if (!closes) {
        triangle.addPoint(MPoint(0, 0));
        triangle.addPoint(MPoint(0, 100));
        triangle.addPoint(MPoint(100, 0));
        return triangle;
    }
    double const x = (side3 * side3 + side1 * side1 - side2 * side2) / (2 * side3);
    double const y = std::sqrt(std::max(0.0, side1 * side1 - x * x));
    triangle.addPoint(MPoint(0, 0));
    triangle.addPoint(MPoint(x, y));
    triangle.addPoint(MPoint(side3, 0));
    return triangle;
}

double footOfAltitudeFraction(MPolygon const& triangle, int k)
{
    if (k < 1 || k > 3 || triangle.getNumSides() != 3)
        return 0;
    int const from = k % 3 + 1;
    int const to = from % 3 + 1;
    MPoint const apex = triangle.getPoint(k);
    MPoint const a = triangle.getPoint(from);
    MPoint const b = triangle.getPoint(to);
    MVector const side(a, b);
    double const length2 = side.x * side.x + side.y * side.y;
    if (length2 == 0)
        return 0;
    MVector const toApex(a, apex);
    return (toApex.x * side.x + toApex.y * side.y) / length2;
}

void labelFaceSide(MPolygon& face, int sideNumber, MLabel const& label, int side)
{
    if (!label.hasContent())
        return;
    if (MLineSegment* s = face.getSide(sideNumber))
        s->labelSide(label, side, 0.5, 0, 40, CString(), 0);
}
