// MTriangularPrismEx: the prism over a triangle given by its three side
// lengths (side i from vertex i to vertex i + 1), with its height, labels
// and a net of three rectangles and two triangles.
#pragma once

#include "geometry/elements/MLabel.h"
#include "geometry/solids/MPrismEx.h"

class MTriangularPrismEx : public MPrismEx
{
    DV_DECLARE_SERIAL(MTriangularPrismEx)

public:
    explicit MTriangularPrismEx(CString name = CString());
    MTriangularPrismEx(double side1, double side2, double side3, double height, CString name);
    // A fixed view for slicing; the flag is not used.
    MTriangularPrismEx(double side1, double side2, double side3, double height, bool, CString name);
    MTriangularPrismEx(MTriangularPrismEx const& other);
    MTriangularPrismEx& operator=(MTriangularPrismEx const& other);
    ~MTriangularPrismEx() override;

    void initObject();
    double getSide(int i) const;
    double getPrismHeight() const { return m_prismHeight; }

    // Side 2 on the top, sides 1 and 3 on the base; null outside 1 to 3.
    MLabel* labelSide(int i, MLabel const& label);
    MLabel* labelHeight(MLabel const& label);
    // Draws the height of the base from vertex 1 (2) with its right-angle
    // bracket. The label would hang on a curved arrow, which is not
    // available, so it is not placed and the result is null.
    MLabel* labelBaseHeightFromPoint1(MLabel const& label);
    MLabel* labelBaseHeightFromPoint2(MLabel const& label);

    // Layout 0: both triangles on the longest side; 1: each on a random
    // side; 2: both on side 2. Null above 2. The caller owns the net and
    // the outline (faces only) when asked for.
    MShape* drawNet(MLabel side1, MLabel side2, MLabel side3, MLabel height, MLabel baseHeight,
                    int layout, MShape** outline);

    void Serialize(CArchive& ar) override;

private:
    void createShape();
    void createShapeForSlice();
    void createTurned(double turn, double viewAngle);
    MLabel* drawBaseHeight(int vertex, MLabel const& label);

    double m_side1 = 0;
    double m_side2 = 0;
    double m_side3 = 0;
    double m_prismHeight = 0;
};
