#include "helpers/geometry/GeometryLabels.h"

#include "geometry/elements/MLabel.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/numbers/MNumber.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/MFancyText.h"

MLabel createTextLabel(CString const& text, int pointSize, CString const& face)
{
    MMathObject const styled(MFancyText(text, 0, pointSize, face, 0));
    return MLabel(styled, MPoint(0, 0), 68, CString());
}

MLabel geoLabel(MExpression const& expression, CString const& unit, int size, unsigned int colour)
{
    MMathList list;
    list.append(MMathObject(expression, 0));
    if (!unit.IsEmpty()) {
        CString shown = unit;
        if (unit != CString("\xC2\xB0") && unit.data()[0] != ' ')
            shown = CString(" ") + unit;
        list.append(MMathObject(shown));
    }
    list.setBaseFontSize(20 * size);
    list.setTextColor(colour);
    return MLabel(list, MPoint(0, 0), 68, CString());
}

MLabel geoLabel(double value, CString const& unit, int size, unsigned int colour)
{
    return geoLabel(MExpression(MNumber(value, 0)), unit, size, colour);
}
