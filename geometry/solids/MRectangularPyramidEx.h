// MRectangularPyramidEx: the pyramid over a rectangle of a length (base
// sides 1 and 3) and a width (sides 2 and 4), with its height, drawn in a
// random readable view, possibly mirrored. It labels its base sides, its
// height and both slant heights, and draws a net with the base in the
// middle or the faces fanned around the apex.
#pragma once

#include "geometry/elements/MLabel.h"
#include "geometry/solids/MPyramidEx.h"

class MRectangularPyramidEx : public MPyramidEx
{
    DV_DECLARE_SERIAL(MRectangularPyramidEx)

public:
    explicit MRectangularPyramidEx(CString name = CString());
    MRectangularPyramidEx(double length, double width, double height, CString name);
    // A fixed view for slicing: turn 30, view angle 75, never mirrored.
    MRectangularPyramidEx(double length, double width, double height, bool, CString name);
    MRectangularPyramidEx(MRectangularPyramidEx const& other);
    MRectangularPyramidEx& operator=(MRectangularPyramidEx const& other);
    ~MRectangularPyramidEx() override;

    void initObject();
    double getLength() const { return m_length; }
    double getWidth() const { return m_width; }
    double getPyramidHeight() const { return m_pyramidHeight; }
    int getMirrored() const { return m_mirrored; }

    // Base side 1 (length) and side 4 (width), optionally on a dimension
    // line; null when the side does not exist.
    MLabel* labelLength(MLabel const& label, int withLine);
    MLabel* labelWidth(MLabel const& label, int withLine);
    // Dashed red marks with a bracket, labelled at the end of a red curved
    // arrow: the height from the apex to the base's centre, the slant
    // heights from the apex to the middles of sides 1 and 4.
    MLabel* drawAndLabelHeight(MLabel const& label);
    MLabel* drawAndLabelSlantHeightFromLength(MLabel const& label);
    MLabel* drawAndLabelSlantHeightFromWidth(MLabel const& label);

    // Labels: a length side, a width side, the slant heights over a length
    // and over a width side. Layout 0: the base with a triangle on each
    // side (inside puts the side labels inside the base); 1: the faces
    // fanned around the apex, the base on the second face. Null from 2 on;
    // a negative code gives a net that only carries its description.
    MShape* drawNet(MLabel length, MLabel width, MLabel slantOverLength, MLabel slantOverWidth,
                    int layout, MShape** outline, bool inside);

    void Serialize(CArchive& ar) override;

private:
    void createTurned(double turn, double viewAngle);

    double m_length = 0;
    double m_width = 0;
    double m_pyramidHeight = 0;
    int m_mirrored = 0;
};
