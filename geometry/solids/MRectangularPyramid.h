// MRectangularPyramid: the pyramid over a rectangle centred on the origin
// and turned, with the base marked as a rectangle: right-angle brackets in
// its corners and tick marks on its opposite sides. Its record holds its
// version before the pyramid's.
#pragma once

#include "geometry/solids/MPyramid.h"

class MRectangularPyramid : public MPyramid
{
    DV_DECLARE_SERIAL(MRectangularPyramid)

public:
    explicit MRectangularPyramid(CString name = CString());
    // a is the rectangle's vertical extent (sides 1 and 3) and b its
    // horizontal one before the turn; a zero view angle draws a random one.
    MRectangularPyramid(double a, double b, double height, double turn, double viewAngle,
                        CString name);
    MRectangularPyramid(MRectangularPyramid const& other);
    MRectangularPyramid& operator=(MRectangularPyramid const& other);
    ~MRectangularPyramid() override;

    void addRightAngleBracketsToBase(double size, unsigned int colour);
    void tickOppositeSidesOfBase(int ticks13, int ticks24, double size, unsigned int colour);

    void Serialize(CArchive& ar) override;
};
