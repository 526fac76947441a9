#include "geometry/solids/MRectangularPrism.h"

#include "foundation/CArchive.h"
#include "geometry/solids/SolidFaces.h"
#include "helpers/problems/RandomSource.h"

DV_IMPLEMENT_SERIAL(MRectangularPrism, "MPrism", 1)

MRectangularPrism::MRectangularPrism(CString name) : MPrism(name) {}

// Both builders draw on this prism itself, so that the height and the
// rectangle stay with it and its measures and edge choices describe the
// drawing.
MRectangularPrism::MRectangularPrism(double a, double b, double height, double turn,
                                     double viewAngle, double sideAngle, CString name,
                                     int randomView)
    : MPrism(name)
{
    MRectangle rectangle = centredRectangle(a, b, turn, name + " Intial Base");
    if (randomView) {
        viewAngle = getRandom(30, 80, 0);
        sideAngle = 0;
    }
    createPrism(rectangle, height, viewAngle, sideAngle, name, 0);
}

MRectangularPrism::MRectangularPrism(CString name, double a, double b, double height)
    : MPrism(name)
{
    double const turn = meetsChance(50) ? getRand(10, 20, 0) : getRand(70, 80, 0);
    MRectangle rectangle = centredRectangle(a, b, turn, name + " Intial Base");
    createPrism(rectangle, height, 50, 0, name, 0);
}

MRectangularPrism::MRectangularPrism(MRectangularPrism const& other) : MPrism(CString())
{
    *this = other;
}

MRectangularPrism& MRectangularPrism::operator=(MRectangularPrism const& other)
{
    MPrism::operator=(other);
    return *this;
}

MRectangularPrism::~MRectangularPrism() = default;

void MRectangularPrism::addRightAngleBracketsToBase(double size, unsigned int colour)
{
    bracketBaseCorners(getProjectedBase(), size, colour);
}

void MRectangularPrism::tickOppositeSidesOfBase(int ticks13, int ticks24, double size,
                                                unsigned int colour)
{
    tickBaseOppositeSides(getProjectedBase(), ticks13, ticks24, size, colour);
}

void MRectangularPrism::Serialize(CArchive& ar)
{
    serializeVersionOne(ar);
    MPrism::Serialize(ar);
}

MGeometryElement* MShape::addElement(MRectangularPrism const& e)
{
    return addElement(new MRectangularPrism(e));
}
