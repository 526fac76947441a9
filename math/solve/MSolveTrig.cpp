// Trigonometric equations in one function of a linear argument, possibly
// squared or cubed: the ratio is isolated, its angles found, and each
// periodic family solved for the variable of the argument.
#include "helpers/geometry/TrigEquation.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MSimplificationOptions.h"
#include "math/objects/MSolutionSet.h"
#include "math/solve/MSolveSupport.h"
#include "math/numbers/MTerm.h"

using namespace solve_support;

namespace {

// Search order, and the ratio code of each for the trigonometric helpers.
struct TrigSearch
{
    int type;
    int code;
};
constexpr TrigSearch kSearchOrder[] = {
    {MExpression::TypeSin, 0}, {MExpression::TypeCos, 1}, {MExpression::TypeTan, 2},
    {MExpression::TypeCsc, 3}, {MExpression::TypeSec, 4}, {MExpression::TypeCot, 5},
};

constexpr char kThetaSymbol = 2;

bool findNode(MExpression const& e, int type, MExpression const*& hit)
{
    if (e.m_nType == type)
        return hit = &e, true;
    if (e.m_nType == MExpression::TypePower && e.numChildren() == 2 && e.m_Children[0]
        && e.m_Children[0]->m_nType == type)
        return hit = &e, true;
    for (int i = 0; i < e.numChildren(); ++i) {
        if (e.m_Children[i] && findNode(*e.m_Children[i], type, hit))
            return true;
    }
    return false;
}

// The variable of a linear argument: its first letter other than e and pi.
MExpression argumentVariable(MExpression& argument)
{
    int count = 0;
    char letters[64] = {};
    if (argument.countVars(1, 1) < 64)
        argument.getVars(count, letters, 1, 1);
    if (count > 0)
        return MExpression(MTerm(letters[0], 1));
    return MExpression(MTerm('x', 1));
}

} // namespace

int MExpression::findFunctionOrPowerOf(int type, MExpression& found) const
{
    MExpression const* hit = nullptr;
    if (!findNode(*this, type, hit))
        return 0;
    found = *hit;
    return 1;
}

int MExpression::solveTrig(MSolutionSet& set, int degrees)
{
    int const multiplicities = set.usesMultiplicities();
    MExpression e(*this);
    e.writeWithExponents(nullptr);

    MExpression q;
    int code = -1;
    for (TrigSearch const& s : kSearchOrder) {
        if (e.findFunctionOrPowerOf(s.type, q)) {
            code = s.code;
            break;
        }
    }
    if (code < 0)
        return 0;

    long power = 1;
    if (q.m_nType == TypePower) {
        MExpression exponent = *q.m_Children[1];
        if (!exponent.isInteger(power) || (power != 2 && power != 3))
            return 0;
    }
    MExpression value(0L);
    if (!e.isolate(q, value))
        return 0;
    value.simplifyExpression(600, nullptr, 0);
    // A ratio that still holds the variable (sin x = -cos x) is not one
    // basic equation.
    if (hasVariable(value))
        return 0;

    MSolutionSet result;
    result.useMultiplicities(multiplicities);
    if (power == 2) {
        double v = 0;
        if (value.asDecimal(v, 0, 0) && v < 0) {
            set = result;
            return 1;
        }
        value = sqrt(value);
        value.simplifyExpression(600, nullptr, 0);
    } else if (power == 3) {
        value = root(MExpression(3L), value);
        value.simplifyExpression(600, nullptr, 0);
    }
    MExpression const function = power == 1 ? q : *q.m_Children[0];

    char letter = kThetaSymbol;
    for (char const c : {'n', 'm', 'a', 'b', 'd', 'h', 'r', 'c', 'k'}) {
        if (!hasVarUnsimplified(c)) {
            letter = c;
            break;
        }
    }

    MSolutionSet families;
    families.useMultiplicities(multiplicities);
    bool failed = false;
    helpSolveTrigEquation(code, value, families, degrees, 0, letter, &failed);
    if (failed)
        return 0;
    if (power == 2) {
        MSolutionSet negative;
        negative.useMultiplicities(multiplicities);
        MExpression opposite = -value;
        opposite.simplifyExpression(600, nullptr, 0);
        helpSolveTrigEquation(code, opposite, negative, degrees, 0, letter, &failed);
        if (failed)
            return 0;
        families += negative;
    }

    if (function.numChildren() != 1 || !function.m_Children[0])
        return 0;
    MExpression argument = *function.m_Children[0];
    if (argument.isLoneVariable(0, 0)) {
        set = families;
        return 1;
    }
    if (argument.getDegree(1, 1) != 1)
        return 0;
    MExpression const variable = argumentVariable(argument);
    MExpression family;
    for (int i = 0; families.getNumber(i, family); ++i) {
        MExpression solution = family;
        MExpression a(argument);
        if (!a.isolate(variable, solution))
            return 0;
        solution.simplifyExpression(600, nullptr, 0);
        solution.changeDivToSum(nullptr);
        if (!result.addSolution(solution, 1))
            return 0;
    }
    set = result;
    return 1;
}
