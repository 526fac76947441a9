#include "geometry/shapes/MRectangle.h"

#include "foundation/CArchive.h"
#include "geometry/elements/MLabel.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/MParallelogram.h"
#include "geometry/shapes/QuadrilateralSupport.h"
#include "helpers/problems/NumericUtils.h"

DV_IMPLEMENT_SERIAL(MRectangle, "MPolygon", 1)
DV_IMPLEMENT_SERIAL(MSquare, "MRectangle", 1)

// MRectangle

MRectangle::MRectangle(CString name) : MPolygon(name) {}

MRectangle::MRectangle(double height, double width, CString name) : MPolygon(name)
{
    addPoint(MPoint(0, 0));
    addPoint(MPoint(0, height));
    addPoint(MPoint(width, height));
    addPoint(MPoint(width, 0));
}

MRectangle::MRectangle(double x1, double x2, double y1, double y2, CString name) : MPolygon(name)
{
    addPoint(MPoint(x1, y1));
    addPoint(MPoint(x2, y1));
    addPoint(MPoint(x2, y2));
    addPoint(MPoint(x1, y2));
}

MRectangle::MRectangle(MRectangle const& other) : MPolygon(CString())
{
    MPolygon::operator=(other);
}

double MRectangle::getHeight() const
{
    MLineSegment* s = getSide(1);
    return s ? s->getLength() : 0;
}

double MRectangle::getWidth() const
{
    MLineSegment* s = getSide(2);
    return s ? s->getLength() : 0;
}

void MRectangle::labelSides(MLabel const& l1, MLabel const& l2, MLabel const& l3, MLabel const& l4)
{
    MLabel const* labels[] = {&l1, &l2, &l3, &l4};
    for (int i = 1; i <= 4; ++i)
        if (MLineSegment* s = getSide(i))
            s->labelSide(*labels[i - 1], 1, 0.5, 0, 40, CString(), 0);
}

void MRectangle::addRightAngleBracketsToAll(double size, unsigned colour)
{
    for (int i = 1; i <= 4; ++i)
        addRightAngleBracketToAngle(i, size, colour);
}

void MRectangle::tickOppositeSides(int count13, int count24, unsigned colour)
{
    for (auto [side, count] : {std::pair{1, count13}, {3, count13}, {2, count24}, {4, count24}})
        if (MLineSegment* s = getSide(side))
            s->addTickMarks(count, 0.5, 1.0, colour, MVector(0, 0));
}

void MRectangle::markAsAppropriate(unsigned colour)
{
    addRightAngleBracketsToAll(1.0, colour);
    tickOppositeSides(1, areEqual(getHeight(), getWidth(), 4) ? 1 : 2, colour);
}

bool MRectangle::looksLikeOtherQuadrilateral(double percent)
{
    return lengthsLookEqual(getHeight(), getWidth(), percent);
}

void MRectangle::Serialize(CArchive& ar)
{
    serializeVersionOne(ar);
    MPolygon::Serialize(ar);
}

// MSquare

MSquare::MSquare(CString name) : MRectangle(name) {}

MSquare::MSquare(double side, CString name) : MRectangle(side, side, name) {}

MSquare::MSquare(MSquare const& other) : MRectangle(CString())
{
    MPolygon::operator=(other);
}

void MSquare::markAsAppropriate(unsigned colour)
{
    addRightAngleBracketsToAll(1.0, colour);
    tickOppositeSides(1, 1, colour);
}

void MSquare::Serialize(CArchive& ar)
{
    serializeVersionOne(ar);
    MRectangle::Serialize(ar);
}
