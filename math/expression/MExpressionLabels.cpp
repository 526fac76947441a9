// Expressions turned into labels of figures: side lengths, angle measures.
#include "geometry/elements/MLabel.h"
#include "helpers/geometry/GeometryLabels.h"
#include "helpers/problems/MathTextScan.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "output/typesetting/MMathList.h"

namespace {

char const* const kDegreeSign = "\xC2\xB0";

MLabel centredLabel(MMathList const& list)
{
    return MLabel(list, MPoint(0, 0), 68, CString());
}

} // namespace

MLabel MExpression::convertToLabel(int degrees, int pointSize) const
{
    CString text = print();
    while (text.GetLength() >= 2 && hasGlobalParen_correct(text))
        text = text.Mid(1, text.GetLength() - 2);
    if (degrees) {
        if (m_nType != TypeTerm)
            text = "(" + text + ")";
        text += kDegreeSign;
    }
    return createTextLabel(text, pointSize, "Arial");
}

MLabel MExpression::convertToLabel2(int degrees, int pointSize) const
{
    MMathList list;
    list.append(MMathObject(*this, 0));
    if (degrees)
        list.append(MMathObject(kDegreeSign));
    list.setBaseFontSize(-20 * pointSize);
    return centredLabel(list);
}

MLabel MExpression::convertToLabelMeasurement(CString const& unit, int pointSize) const
{
    MMathList list;
    list.append(MMathObject(*this, 0));
    if (!unit.IsEmpty())
        list.append(MMathObject(unit == kDegreeSign ? unit : " " + unit));
    list.setBaseFontSize(-20 * pointSize);
    return centredLabel(list);
}
