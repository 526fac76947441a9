#include "geometry/solids/MRectangularPyramid.h"

#include "foundation/CArchive.h"
#include "geometry/solids/SolidFaces.h"

DV_IMPLEMENT_SERIAL(MRectangularPyramid, "MPyramid", 1)

MRectangularPyramid::MRectangularPyramid(CString name) : MPyramid(name) {}

MRectangularPyramid::MRectangularPyramid(double a, double b, double height, double turn,
                                         double viewAngle, CString name)
    : MPyramid(name)
{
    // Built on this pyramid itself, so that the height and the rectangle
    // stay with it and its measures describe the drawing.
    MRectangle rectangle = centredRectangle(a, b, turn, name + " Intial Base");
    createPyramid(rectangle, height, viewAngle, name);
}

MRectangularPyramid::MRectangularPyramid(MRectangularPyramid const& other) : MPyramid(CString())
{
    *this = other;
}

MRectangularPyramid& MRectangularPyramid::operator=(MRectangularPyramid const& other)
{
    MPyramid::operator=(other);
    return *this;
}

MRectangularPyramid::~MRectangularPyramid() = default;

void MRectangularPyramid::addRightAngleBracketsToBase(double size, unsigned int colour)
{
    bracketBaseCorners(getProjectedBase(), size, colour);
}

void MRectangularPyramid::tickOppositeSidesOfBase(int ticks13, int ticks24, double size,
                                                  unsigned int colour)
{
    tickBaseOppositeSides(getProjectedBase(), ticks13, ticks24, size, colour);
}

void MRectangularPyramid::Serialize(CArchive& ar)
{
    serializeVersionOne(ar);
    MPyramid::Serialize(ar);
}

MGeometryElement* MShape::addElement(MRectangularPyramid const& e)
{
    return addElement(new MRectangularPyramid(e));
}
