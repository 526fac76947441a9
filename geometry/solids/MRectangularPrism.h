// MRectangularPrism: the prism over a rectangle centred on the origin and
// turned, with the base marked as a rectangle: right-angle brackets in its
// corners and tick marks on its opposite sides. Its record holds its
// version before the prism's.
#pragma once

#include "geometry/solids/MPrism.h"

class MRectangularPrism : public MPrism
{
    DV_DECLARE_SERIAL(MRectangularPrism)

public:
    explicit MRectangularPrism(CString name = CString());
    // a is the length of sides 1 and 3 (vertical before the turn), b of
    // sides 2 and 4. randomView non-zero draws a whole view angle from 30
    // to 80 in place of the given angles.
    MRectangularPrism(double a, double b, double height, double turn, double viewAngle,
                      double sideAngle, CString name, int randomView);
    // A turn that keeps every side 10 degrees or more off the axes, view
    // angle 50.
    MRectangularPrism(CString name, double a, double b, double height);
    MRectangularPrism(MRectangularPrism const& other);
    MRectangularPrism& operator=(MRectangularPrism const& other);
    ~MRectangularPrism() override;

    void addRightAngleBracketsToBase(double size, unsigned int colour);
    void tickOppositeSidesOfBase(int ticks13, int ticks24, double size, unsigned int colour);

    void Serialize(CArchive& ar) override;
};
