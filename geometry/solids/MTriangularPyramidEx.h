// MTriangularPyramidEx: the pyramid over a triangle given by its three side
// lengths (side i from vertex i to vertex i + 1), with its height, drawn
// with the bisector of angle 1 roughly upward. It labels its base sides,
// height, slant heights and the base's height from vertex 3, and draws a
// net with each face unfolded about its base side.
#pragma once

#include "geometry/elements/MLabel.h"
#include "geometry/solids/MPyramidEx.h"

class MTriangularPyramidEx : public MPyramidEx
{
    DV_DECLARE_SERIAL(MTriangularPyramidEx)

public:
    explicit MTriangularPyramidEx(CString name = CString());
    MTriangularPyramidEx(double side1, double side2, double side3, double height, CString name);
    // A fixed view for slicing: view angle 75, the bisector of angle 1 at
    // 75 degrees.
    MTriangularPyramidEx(double side1, double side2, double side3, double height, bool,
                         CString name);
    MTriangularPyramidEx(MTriangularPyramidEx const& other);
    MTriangularPyramidEx& operator=(MTriangularPyramidEx const& other);
    ~MTriangularPyramidEx() override;

    void initObject();
    double getSide(int i) const;
    double getPyramidHeight() const { return m_pyramidHeight; }

    using MShape::scale;
    // The own measures too, so that labels and nets keep the drawing's size.
    void scale(double factor) override;

    // Base side 1 to 3, optionally on a dimension line; null otherwise.
    MLabel* labelSide(int side, MLabel const& label, int withLine);
    // Dashed red marks with a bracket, labelled at the end of a red curved
    // arrow: the height from the apex to the base's centre; the slant
    // height over a side (flip sends the arrow the other way); the base's
    // height from vertex 3 to the foot of its altitude on side 1.
    MLabel* drawAndLabelHeight(MLabel const& label);
    MLabel* drawAndLabelSlantHeight(int side, MLabel const& label, int flip);
    MLabel* drawAndLabelBaseHight(MLabel const& label);

    // Labels: base sides 1 to 3, the slant heights over them, the base's
    // height from vertex 3. One layout for any code below 2; null from 2
    // on, and for stored sides that make no triangle.
    MShape* drawNet(MLabel side1, MLabel side2, MLabel side3, MLabel slant1, MLabel slant2,
                    MLabel slant3, MLabel baseHeight, int layout, MShape** outline);

    void Serialize(CArchive& ar) override;

private:
    void createTurned(double turn, double viewAngle);

    double m_side1 = 0;
    double m_side2 = 0;
    double m_side3 = 0;
    double m_pyramidHeight = 0;
};
