#include "helpers/GeometryLabels.h"

#include "geometry/MLabel.h"
#include "math/MExpression.h"
#include "math/MMathObject.h"
#include "math/MNumber.h"
#include "output/MMathList.h"
#include "output/MFancyText.h"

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
