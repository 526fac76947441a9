// Builders of derivative nodes and the rewrites of those nodes.
#include "math/expression/MExpression.h"

namespace {

MExpression derivativeNode(int type, MExpression const& order, MExpression const& f,
                           MExpression const* var)
{
    MExpression node(type, new MExpression(order), new MExpression(f));
    if (var)
        node.m_Children.append(new MExpression(*var));
    node.setDefaultOutputOptions();
    node.setStatus(MExpression::StatusUnsimplified);
    return node;
}

} // namespace

MExpression derivativeLagrange(MExpression const& f, MExpression const& var,
                               MExpression const& order)
{
    bool const noVariable = var == g_ExpNum_0;
    return derivativeNode(MExpression::TypeLagrange, order, f, noVariable ? nullptr : &var);
}

MExpression derivativeLagrange(MExpression const& f, MExpression const& var, long order)
{
    return derivativeLagrange(f, var, MExpression(order));
}

MExpression derivativeLagrange(MExpression const& f, long order)
{
    return derivativeNode(MExpression::TypeLagrange, MExpression(order), f, nullptr);
}

MExpression derivativeLeibniz(MExpression const& f, MExpression const& var, long order)
{
    return derivativeLeibniz(f, var, MExpression(order));
}

MExpression derivativeLeibniz(MExpression const& f, MExpression const& var,
                              MExpression const& order)
{
    return derivativeNode(MExpression::TypeLeibniz, order, f, &var);
}

MExpression derivative(int kind, MExpression const& f, MExpression const& var,
                       MExpression const& order)
{
    if (kind == 0 || kind == MExpression::TypeLagrange)
        return derivativeNode(MExpression::TypeLagrange, order, f, &var);
    if (kind == 1 || kind == MExpression::TypeLeibniz)
        return derivativeNode(MExpression::TypeLeibniz, order, f, &var);
    return MExpression(0L);
}

MExpression derivative(int kind, MExpression const& f, MExpression const& var, long order)
{
    return derivative(kind, f, var, MExpression(order));
}

int MExpression::simplifyLeibnizOfLeibniz()
{
    if (m_nType != TypeLeibniz || m_Children.count() != 3)
        return 0;
    MExpression* inner = m_Children[1];
    if (!inner || inner->m_nType != TypeLeibniz || inner->m_Children.count() != 3
        || !(*inner->m_Children[2] == *m_Children[2]))
        return 0;
    MExpression const order = *m_Children[0] + *inner->m_Children[0];
    MExpression const function(*inner->m_Children[1]);
    *m_Children[0] = order;
    *m_Children[1] = function;
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
    return 1;
}

void MExpression::factorDerivativeLagrange(MSimplificationOptions* options)
{
    if (m_Children.count() >= 2 && m_Children[1])
        m_Children[1]->factor(options);
}

void MExpression::factorDerivativeLeibniz(MSimplificationOptions*)
{
    if (m_Children.count() >= 2 && m_Children[1])
        m_Children[1]->factor(nullptr);
}
