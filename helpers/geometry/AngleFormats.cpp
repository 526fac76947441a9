#include "helpers/geometry/AngleFormats.h"

#include "foundation/CString.h"
#include "helpers/geometry/TrigExactValues.h"
#include "helpers/geometry/TrigHelpers.h"
#include "helpers/problems/NumericUtils.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/numbers/MNumber.h"
#include "math/numbers/MTerm.h"
#include "output/typesetting/MMathList.h"

namespace {

char const* const kDegreeSign = "\xC2\xB0";

MMathList angleList(MExpression const& number, int degreeSign)
{
    MMathList list;
    list.append(MMathObject(number, 0));
    if (degreeSign)
        list.append(MMathObject(kDegreeSign));
    return list;
}

MMathList angleList(MExpression const& number, int degreeSign, int pointSize)
{
    MMathList list = angleList(number, degreeSign);
    // Negative: a size in points that the list keeps as 20 x points.
    list.setBaseFontSize(-20 * pointSize);
    return list;
}

CString withDegreeSign(CString text, int degreeSign)
{
    if (degreeSign)
        text += kDegreeSign;
    return text;
}

} // namespace

CString formatAngleMeasure(double measure, int degreeSign)
{
    CString text;
    text.Format("%g", measure);
    return withDegreeSign(text, degreeSign);
}

CString formatAngleMeasure(int measure, int degreeSign)
{
    CString text;
    text.Format("%i", measure);
    return withDegreeSign(text, degreeSign);
}

CString formatAngleMeasure(long measure, int degreeSign)
{
    CString text;
    text.Format("%li", measure);
    return withDegreeSign(text, degreeSign);
}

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

MMathList formatAngleMeasureExp(int measure, int degreeSign)
{
    return formatAngleMeasureExp(static_cast<long>(measure), degreeSign, 12);
}

MMathList formatAngleMeasureExp(MExpression const& measure, int degreeSign)
{
    return angleList(measure, degreeSign);
}

MMathList convertAndFormatAngleMeasure(long measure, int givenInDegrees, int showInDegrees)
{
    if (givenInDegrees && showInDegrees)
        return formatAngleMeasureExp(measure, 1, 12);
    if (givenInDegrees)
        return angleList(degreesToRadiansExp(static_cast<double>(measure)), 0);
    if (showInDegrees)
        return formatAngleMeasureExp(radiansToDegrees(static_cast<double>(measure)), 1, 12);
    return angleList(MExpression(measure), 0);
}

MMathList convertAndFormatAngleMeasure(double measure, int givenInDegrees, int showInDegrees)
{
    if (givenInDegrees && showInDegrees)
        return formatAngleMeasureExp(measure, 1, 12);
    if (givenInDegrees)
        return angleList(degreesToRadiansExp(measure), 0);
    if (showInDegrees)
        return formatAngleMeasureExp(radiansToDegrees(measure), 1, 12);
    return angleList(MExpression(MTerm(MNumber(measure, 0))), 0);
}

MMathList convertAndFormatAngleMeasure(MExpression const& measure, int givenInDegrees,
                                       int showInDegrees)
{
    if (givenInDegrees && showInDegrees)
        return formatAngleMeasureExp(measure, 1);
    if (!givenInDegrees && !showInDegrees)
        return angleList(measure, 0);
    double x = 0;
    if (!measure.asDecimal(x, 0, 0))
        return MMathList();
    return convertAndFormatAngleMeasure(x, givenInDegrees, showInDegrees);
}

CString classifyAngle(long degrees)
{
    if (degrees > 0 && degrees < 90)
        return "acute";
    if (degrees == 90)
        return "right";
    if (degrees > 90 && degrees < 180)
        return "obtuse";
    if (degrees == 180)
        return "straight";
    return "Error 773";
}

CString rotateLeft(CString const& text)
{
    if (text.GetLength() <= 1)
        return text;
    return text.Mid(1) + text[0];
}
