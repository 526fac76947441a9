#include "helpers/problems/DisplayForms.h"

#include <cfloat>
#include <cmath>

#include "foundation/CString.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomNumbers.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/numbers/MNumber.h"
#include "math/numbers/MTerm.h"
#include "math/objects/MApproximation.h"
#include "math/objects/MEquation.h"
#include "output/typesetting/MMathList.h"

namespace {

int compareValues(MExpression const& a, MExpression const& b, bool lessThan)
{
    if (a == b)
        return 1;
    double x = 0;
    double y = 0;
    if (!MExpression(a).asDecimal(x, 0, 0) || !MExpression(b).asDecimal(y, 0, 0))
        return 0;
    return lessThan ? x < y : x > y;
}

} // namespace

MMathList convertToFunctionNotation(MEquation equation, int convert, char functionLetter,
                                    char variableLetter)
{
    if (!convert)
        return MMathList(MMathObject(equation));
    MExpression const right = equation.m_Right;
    if (variableLetter == 0) {
        variableLetter = 'x';
        if (right.countVars(1, 1) > 0) {
            int count = 0;
            char letters[64] = {};
            right.getVars(count, letters, 1, 1);
            if (count > 0)
                variableLetter = letters[0];
        }
    }
    MExpression const f(MTerm(functionLetter, 1));
    MExpression const v(MTerm(variableLetter, 1));
    return MMathList(MMathObject(MEquation(eval(f, v), right)));
}

MMathList formatApproximatingAsNecessary(MExpression e, int scale, int asPercent)
{
    if (!asPercent && e.isInteger())
        return MMathList(MMathObject(e, 0));
    double v = 0;
    if (!e.asDecimal(v, 0, 0))
        return MMathList(MMathObject("Expression not numeric"));
    if (asPercent)
        v *= 100;
    double const r = round(v, scale);
    MMathList list;
    if (areEqual(r, v) || std::fabs(r - v) < DBL_MIN)
        list.append(MMathObject(MEquation(e, MExpression(MNumber(v, 0)))));
    else
        list.append(MMathObject(MApproximation(e, MExpression(MNumber(r, 0)))));
    if (asPercent)
        list.append(MMathObject("%"));
    return list;
}

void changeToMixedNumberIfNeeded(MExpression& e, int numberType)
{
    if (numberType != MRandFractionOrMixed && numberType != MRandMixed)
        return;
    MExpression copy(e);
    MExpression mixed;
    if (copy.changeToMixedNumber(mixed))
        e = mixed;
}

MExpression createQuotientUnsimplified(MExpression const& numerator,
                                       MExpression const& denominator)
{
    if (denominator.getType() == MExpression::TypeTerm && denominator.isValueUnsimplified(1))
        return numerator;
    return numerator / denominator;
}

int sizeOfQuotient(MExpression const& numerator, MExpression const& denominator)
{
    if (denominator.getType() == MExpression::TypeTerm && denominator.isValueUnsimplified(1))
        return numerator.size();
    return numerator.size() + denominator.size() + 1;
}

int expressionLessThanOrEq(MExpression const& a, MExpression const& b)
{
    return compareValues(a, b, true);
}

int expressionGreaterThanOrEq(MExpression const& a, MExpression const& b)
{
    return compareValues(a, b, false);
}
