// Logarithm expansion, and trigonometric functions of standard angles (and
// inverse functions of standard ratios) replaced by their exact values.
#include "math/expression/MExpression.h"
#include "math/numbers/MNumber.h"
#include "math/simplify/MSimplifyRules.h"
#include "math/numbers/MTerm.h"
#include "math/numbers/MVar.h"
#include "helpers/geometry/TrigExactValues.h"
#include "helpers/geometry/TrigHelpers.h"

using namespace simplify_rules;

namespace {

// Function code by node type - 20: trigonometric 20-25, inverse 26-28 and
// 34-36; -1 elsewhere.
constexpr int kFunctionCode[17] = {0, 1, 2, 4, 3, 5, 0, 1, 2, -1, -1, -1, -1, -1, 4, 3, 5};

int functionCode(int type)
{
    if (type < 20 || type > 36)
        return -1;
    return kFunctionCode[type - 20];
}

MExpression logOf(MExpression const& base, MExpression const& arg)
{
    return createBinaryFunctionTree(MExpression::TypeLog, base, arg);
}

// Free of variables: in radians pi is a number, in degrees it is not.
bool isNumericAngle(MExpression const& e)
{
    if (e.m_nAngleUnit == MExpression::AngleRadians)
        return e.countVars(0, 1) == 0;
    if (e.m_nAngleUnit == MExpression::AngleDegrees)
        return e.countVars(0, 0) == 0;
    return false;
}

} // namespace

int MExpression::expandLogs()
{
    if (m_nType != TypeLog || m_Children.count() != 2) {
        for (int i = 0; i < m_Children.count(); ++i)
            m_Children[i]->expandLogs();
        return 1;
    }
    MExpression const base = *m_Children[0];
    MExpression const arg = *m_Children[1];
    MExpression result;
    switch (arg.m_nType) {
    case TypeProduct: {
        result = logOf(base, *arg.m_Children[0]);
        for (int i = 1; i < arg.m_Children.count(); ++i)
            result += logOf(base, *arg.m_Children[i]);
        break;
    }
    case TypeQuotient:
        result = logOf(base, *arg.m_Children[0]) + (-logOf(base, *arg.m_Children[1]));
        break;
    case TypePower:
        result = *arg.m_Children[1] * logOf(base, *arg.m_Children[0]);
        break;
    case TypeRoot:
        result = logOf(base, *arg.m_Children[1]) / *arg.m_Children[0];
        break;
    case TypeTerm: {
        MTerm t = arg.m_Term;
        int n = 0;
        MVar* vars = t.getVarsEx(n, 1);
        MNumber const c = t.getCoef();
        bool const unitCoef = c.isValueUnsimplified(1);
        if (unitCoef && n == 1 && vars[0].m_nPower != 1) {
            MVar v = vars[0];
            long const m = v.m_nPower;
            v.m_nPower = 1;
            result = MExpression(m) * logOf(base, MExpression(MTerm(v)));
            delete[] vars;
            *this = std::move(result);
            return 1;
        }
        if (n == 0 || (n == 1 && (unitCoef || c.isValueUnsimplified(-1)))) {
            delete[] vars;
            return 1;
        }
        bool first = true;
        auto add = [&](MExpression const& piece) {
            if (first)
                result = piece;
            else
                result += piece;
            first = false;
        };
        if (!unitCoef)
            add(logOf(base, MExpression(MTerm(c))));
        for (int i = 0; i < n; ++i)
            add(logOf(base, MExpression(MTerm(vars[i]))));
        delete[] vars;
        break;
    }
    default:
        return 1;
    }
    *this = std::move(result);
    expandLogs();
    return 1;
}

void MExpression::checkForStandardAngle()
{
    if (m_nType < TypeSin || m_nType > TypeCot || m_Children.count() != 1)
        return;
    MExpression const& arg = *m_Children[0];
    if (!isNumericAngle(arg))
        return;
    double angle = 0;
    if (!arg.asDecimal(angle, 0, 0))
        return;
    if (m_nAngleUnit == AngleRadians)
        angle = radiansToDegrees(angle);
    MExpression value;
    if (!getExactTrigRatioValue(functionCode(m_nType), value, angle, 1))
        return;
    int const unit = m_nAngleUnit;
    *this = std::move(value);
    setOutputOption(unit, 0);
}

void MExpression::checkForStandardAngleInv()
{
    int const code = functionCode(m_nType);
    if (code < 0 || m_nType < TypeArcSin || m_Children.count() != 1)
        return;
    if (m_nAngleUnit != AngleRadians && m_nAngleUnit != AngleDegrees)
        return;
    MExpression const& arg = *m_Children[0];
    if (arg.countVars(0, 0) != 0)
        return;
    double degrees = 0;
    if (!getExactInverseTrigRatioValue(code, degrees, arg, nullptr))
        return;
    int const unit = m_nAngleUnit;
    if (unit == AngleRadians) {
        *this = degreesToRadiansExp(degrees);
    } else {
        MExpression value{MTerm(MNumber(degrees, 0))};
        value.m_nStatus = StatusUnsimplified;
        *this = std::move(value);
    }
    setOutputOption(unit, 0);
}

int MExpression::isNumericAngleMeasure()
{
    return isNumericAngle(*this) ? 1 : 0;
}

int MExpression::usingRadians() const
{
    return m_nAngleUnit == AngleRadians ? 1 : 0;
}
