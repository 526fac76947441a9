#include "helpers/geometry/AngleFormats.h"

#include "foundation/CString.h"
#include "helpers/problems/NumericUtils.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "output/typesetting/MMathList.h"

namespace {

char const* const kDegreeSign = "\xC2\xB0";

MMathList angleList(MExpression const& number, int degreeSign, int pointSize)
{
    MMathList list;
    list.append(MMathObject(number, 0));
    if (degreeSign)
        list.append(MMathObject(kDegreeSign));
    // Negative: a size in points that the list keeps as 20 x points.
    list.setBaseFontSize(-20 * pointSize);
    return list;
}

} // namespace

MMathList formatAngleMeasureExp(double measure, int degreeSign, int pointSize)
{
    if (isLong(measure, 4000))
        return formatAngleMeasureExp(roundToLong(measure), degreeSign, pointSize);
    return angleList(MExpression(MTerm(MNumber(measure, 0))), degreeSign, pointSize);
}

MMathList formatAngleMeasureExp(long measure, int degreeSign, int pointSize)
{
    return angleList(MExpression(measure), degreeSign, pointSize);
}
