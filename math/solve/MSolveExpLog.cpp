// Exponential and logarithmic equations: the first power or logarithm is
// isolated and the equation rewritten in the inverse form. Logarithms of one
// base are merged first so that log_b(A) + log_b(B) = c can be solved.
#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/objects/MSolutionSet.h"
#include "math/solve/MSolveSupport.h"

using namespace solve_support;

namespace {

int solveEquation(MExpression const& left, MExpression const& right, MSolutionSet& set)
{
    int const multiplicities = set.usesMultiplicities();
    set.resetAll();
    set.useMultiplicities(multiplicities);
    MEquation equation(left, right);
    return equation.solve(set, nullptr, 1);
}

bool isLogNode(MExpression const* e)
{
    return e && e->m_nType == MExpression::TypeLog && e->numChildren() == 2;
}

// Merges the first logarithm factor of a product: c log_b(A) becomes
// log_b(A^c). 1 when the product became a logarithm.
int combineProduct(MExpression& product)
{
    if (product.m_nType != MExpression::TypeProduct)
        return 0;
    int at = -1;
    for (int i = 0; i < product.numChildren(); ++i) {
        if (isLogNode(product.m_Children[i])) {
            at = i;
            break;
        }
    }
    if (at < 0)
        return 0;
    MExpression logarithm = *product.m_Children[at];
    product.m_Children.deleteAt(at);
    MExpression rest = product.numChildren() == 1 ? *product.m_Children[0] : product;
    MExpression* argument = logarithm.m_Children[1];
    *argument = *argument ^ rest;
    argument->m_nStatus = MExpression::StatusUnsimplified;
    logarithm.m_nStatus = MExpression::StatusUnsimplified;
    logarithm.m_bSizeCached = 0;
    product = logarithm;
    return 1;
}

} // namespace

int MExpression::solveExponential(MSolutionSet& set)
{
    set.resetAll();
    NestingGuard const guard;
    if (!guard.allowed())
        return 0;
    MExpression p;
    if (!findFunction(TypePower, p, 0) || p.numChildren() != 2)
        return 0;
    MExpression value(0L);
    if (!isolate(p, value) || hasVariable(value))
        return 0;
    MExpression const& base = *p.m_Children[0];
    // A positive base to any real power is positive: b^x = v with v <= 0
    // has no real solution.
    double b = 0;
    double v = 0;
    if (!hasVariable(base) && base.asDecimal(b, 0, 0) && b > 0 && value.asDecimal(v, 0, 0)
        && v <= 0)
        return 1;
    return solveEquation(*p.m_Children[1], log(base, value), set);
}

int MExpression::solveLog(MSolutionSet& set)
{
    set.resetAll();
    NestingGuard const guard;
    if (!guard.allowed())
        return 0;
    simplify(nullptr);
    if (combineLogs())
        simplify(nullptr);
    MExpression l;
    if (!findFunction(TypeLog, l, 0) || l.numChildren() != 2)
        return 0;
    MExpression value(0L);
    if (!isolate(l, value) || hasVariable(value))
        return 0;
    return solveEquation(*l.m_Children[1], *l.m_Children[0] ^ value, set);
}

int MExpression::combineLogs()
{
    if (m_nType == TypeProduct)
        return combineProduct(*this);
    if (m_nType != TypeSum)
        return 0;
    int merged = 0;
    for (int i = 0; i < m_Children.count(); ++i) {
        if (m_Children[i] && combineProduct(*m_Children[i]))
            merged = 1;
    }
    for (int i = 0; i < m_Children.count(); ++i) {
        MExpression* first = m_Children[i];
        if (!isLogNode(first))
            continue;
        for (int j = i + 1; j < m_Children.count();) {
            MExpression* later = m_Children[j];
            if (!isLogNode(later) || !(*later->m_Children[0] == *first->m_Children[0])) {
                ++j;
                continue;
            }
            MExpression* argument = first->m_Children[1];
            *argument = *argument * *later->m_Children[1];
            argument->m_nStatus = StatusUnsimplified;
            first->m_nStatus = StatusUnsimplified;
            first->m_bSizeCached = 0;
            m_Children.deleteAt(j);
            merged = 1;
        }
    }
    if (merged) {
        m_nStatus = StatusUnsimplified;
        m_bSizeCached = 0;
        if (m_Children.count() == 1)
            becomeChild(0);
    }
    return merged;
}
