// Limits evaluated by substitution once their absolute values are resolved
// from the side of approach, and the builders of integral nodes.
#include "math/expression/MExpression.h"

#include "math/expression/MExpressionWalk.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MIntegral.h"
#include "math/numbers/MSimplificationOptions.h"
#include "math/numbers/MTerm.h"
#include "math/numbers/MVar.h"

namespace {

// How far beside the point a one-sided limit looks.
constexpr double kSideOffset = 1e-6;

// The limit's variable letter (e and pi not counted), or 0.
char limitVariable(MExpression const& limitNode)
{
    MExpression const* var = limitNode.getChild(0);
    if (!var || var->countVars(1, 1) != 1)
        return 0;
    return var->getVar();
}

int limitSide(MExpression const& limitNode)
{
    MExpression const* side = limitNode.getChild(3);
    if (!side)
        return 0;
    if (side->isValueUnsimplified(-1))
        return -1;
    if (side->isValueUnsimplified(1))
        return 1;
    return 0;
}

// Whether some absolute value of the tree is negative on one side of the
// point and non-negative on the other, both sides being defined.
bool absSignDiffersAcross(MExpression const& tree, char var, double point)
{
    bool differs = false;
    visitExpression(tree, [&](MExpression const& node) {
        if (differs)
            return false;
        if (node.m_nType != MExpression::TypeAbs || node.m_Children.count() != 1
            || !node.m_Children[0])
            return true;
        double left = 0;
        double right = 0;
        MExpression const& inside = *node.m_Children[0];
        if (inside.asDecimal(left, var, point - kSideOffset)
            && inside.asDecimal(right, var, point + kSideOffset) && ((left < 0) != (right < 0))) {
            differs = true;
            return false;
        }
        return true;
    });
    return differs;
}

bool containsInfinity(MExpression const& tree)
{
    bool found = false;
    visitExpression(tree, [&](MExpression const& node) {
        if (found)
            return false;
        if (node.m_nType == MExpression::TypeTerm && node.m_Term.hasVarUnsimplified(3))
            found = true;
        return !found;
    });
    return found;
}

// Whether a greatest-integer node holds a variable other than e and pi.
bool hasVariableGreatestInt(MExpression const& tree)
{
    bool found = false;
    visitExpression(tree, [&](MExpression const& node) {
        if (found)
            return false;
        if (node.m_nType == MExpression::TypeGreatestInt && node.countVars(1, 1) > 0)
            found = true;
        return !found;
    });
    return found;
}

} // namespace

int MExpression::removeAbsoluteValueInLimit()
{
    if (m_nType != TypeLimit || m_Children.count() < 3)
        return 0;
    char const var = limitVariable(*this);
    if (!var)
        return 0;
    double point = 0;
    if (!m_Children[1] || !m_Children[1]->asDecimal(point, 0, 0))
        return 0;
    int const side = m_Children.count() == 4 ? limitSide(*this) : 0;
    if (side == 0) {
        // Two-sided: the sign at the point itself says nothing about either
        // side (|x|/x at 0), so each side is resolved, and sides that
        // disagree leave the limit undecided.
        if (absSignDiffersAcross(*this, var, point))
            return -1;
        return removeAbsoluteValueInLimitHelper(var, point + kSideOffset);
    }
    return removeAbsoluteValueInLimitHelper(var, point + side * kSideOffset);
}

int MExpression::removeAbsoluteValueInLimitHelper(char var, double point)
{
    if (m_nType == TypeAbs && m_Children.count() == 1 && m_Children[0]) {
        double v = 0;
        if (!m_Children[0]->asDecimal(v, var, point))
            return 0;
        MExpression inside(*m_Children[0]);
        if (v >= 0)
            *this = std::move(inside);
        else
            *this = MExpression(TypeProduct, new MExpression(std::move(inside)),
                                new MExpression(-1L));
        m_nStatus = StatusUnsimplified;
        return 1;
    }
    int replaced = 0;
    for (int i = 0; i < m_Children.count(); ++i) {
        if (m_Children[i] && m_Children[i]->removeAbsoluteValueInLimitHelper(var, point))
            replaced = 1;
    }
    if (replaced)
        m_nStatus = StatusUnsimplified;
    return replaced;
}

int MExpression::evaluateLimit(int context, MSimplificationOptions* options, int)
{
    if (m_nType != TypeLimit || m_Children.count() < 3 || containsInfinity(*this))
        return 0;
    if (hasVariableGreatestInt(*this))
        return 0;
    // A two-sided limit whose absolute values change sign at the point has
    // different one-sided limits, whatever the value at the point is.
    if (m_Children.count() == 3 || limitSide(*this) == 0) {
        char const var = limitVariable(*this);
        double point = 0;
        if (var && m_Children[1]->asDecimal(point, 0, 0)
            && absSignDiffersAcross(*m_Children[2], var, point))
            return 0;
    }
    MExpression e(*m_Children[2]);
    e.substitute(*m_Children[0], *m_Children[1]);
    MExpression check(e);
    MSimplificationOptions defaults;
    check.simplify(&defaults);
    if (!check.isCompletelyValid())
        return 0;
    *this = std::move(e);
    m_nStatus = StatusUnsimplified;
    if (context == 800)
        factor(options);
    else if (context == 801)
        simplify(options);
    return 1;
}

int MExpression::isDefinedAtValue(MExpression const& var, MExpression const& value,
                                  MExpression& result) const
{
    result = *this;
    result.substitute(var, value);
    MExpression check(result);
    MSimplificationOptions defaults;
    check.simplify(&defaults);
    return check.isCompletelyValid() ? 1 : 0;
}

MExpression MExpression::firstVariableNotEOrPi() const
{
    return firstVariable(MVar('x', 1, nullptr), 1);
}

MExpression integral(MExpression const& integrand)
{
    MExpression e{MIntegral(integrand)};
    e.setDefaultOutputOptions();
    e.setStatus(MExpression::StatusUnsimplified);
    return e;
}

MExpression integral(MExpression const& integrand, MExpression const& variable)
{
    MExpression e{MIntegral(integrand, variable)};
    e.setDefaultOutputOptions();
    e.setStatus(MExpression::StatusUnsimplified);
    return e;
}

MExpression integral(MExpression const& integrand, MExpression const& lower,
                     MExpression const& upper)
{
    MExpression e{MIntegral(integrand, lower, upper)};
    e.setDefaultOutputOptions();
    e.setStatus(MExpression::StatusUnsimplified);
    return e;
}

MExpression integral(MExpression const& integrand, MExpression const& variable,
                     MExpression const& lower, MExpression const& upper)
{
    MExpression e{MIntegral(integrand, variable, lower, upper)};
    e.setDefaultOutputOptions();
    e.setStatus(MExpression::StatusUnsimplified);
    return e;
}

MExpression eval(MExpression const& f, MExpression const& value)
{
    return MExpression(MEvaluation(f, value, 1));
}

MExpression eval(MExpression const& f, MExpression const& value, int style)
{
    return MExpression(MEvaluation(f, value, style));
}

MExpression eval(MExpression const& f, MExpression const& lower, MExpression const& upper)
{
    return MExpression(MEvaluation(f, lower, upper));
}
