// Builders that leave out the clutter of a factor 1, a summand 0 or an
// exponent 1, and the small tree members the calculus code shares.
#include "math/expression/MExpressionWalk.h"
#include "math/expression/MExpression.h"

namespace {

// Only an operand without any variable (e and pi are variables here) is
// compared with a number.
bool isConstantValue(MExpression const& e, long v)
{
    return e.countVars(0, 0) == 0 && e == MExpression(v);
}

MExpression integerTerm(long v)
{
    MExpression t(v);
    t.m_nStatus = MExpression::StatusSimplified;
    return t;
}

} // namespace

MExpression minimalAdd(MExpression const& a, MExpression const& b)
{
    bool const za = isConstantValue(a, 0);
    bool const zb = isConstantValue(b, 0);
    if (za && zb)
        return integerTerm(0);
    if (za)
        return b;
    if (zb)
        return a;
    return a + b;
}

MExpression minimalSubtract(MExpression const& a, MExpression const& b)
{
    bool const za = isConstantValue(a, 0);
    bool const zb = isConstantValue(b, 0);
    if (za && zb)
        return integerTerm(0);
    if (za)
        return -b;
    if (zb)
        return a;
    return a - b;
}

MExpression minimalMultiply(MExpression const& a, MExpression const& b)
{
    if (isConstantValue(a, 0) || isConstantValue(b, 0))
        return integerTerm(0);
    bool const oa = isConstantValue(a, 1);
    bool const ob = isConstantValue(b, 1);
    if (oa && ob)
        return integerTerm(1);
    if (oa)
        return b;
    if (ob)
        return a;
    return a * b;
}

MExpression minimalDivide(MExpression const& a, MExpression const& b)
{
    if (isConstantValue(b, 1))
        return a;
    return a / b;
}

MExpression minimalExponent(MExpression const& a, MExpression const& b)
{
    if (isConstantValue(b, 1))
        return a;
    return a ^ b;
}

MExpression ln(MExpression const& x)
{
    return log(g_ExpVar_e, x);
}

int MExpression::getNumerator(MExpression& out)
{
    if (m_nType != TypeQuotient || !m_Children.at(0))
        return 0;
    out = *m_Children[0];
    return 1;
}

void MExpression::termSimplify()
{
    visitExpression(*this, [](MExpression const& node) {
        auto& e = const_cast<MExpression&>(node);
        if (e.m_nType == TypeInvalid)
            return false;
        if (e.m_nType == TypeTerm)
            e.m_Term.simplify(605);
        return true;
    });
}

int MExpression::hasVarUnsimplified(char letter) const
{
    int found = 0;
    visitExpression(*this, [&](MExpression const& e) {
        if (found)
            return false;
        if (e.m_nType == TypeTerm && e.m_Term.hasVarUnsimplified(letter))
            found = 1;
        return true;
    });
    return found;
}

int MExpression::countVarAppearances(char letter) const
{
    int count = 0;
    visitExpression(*this, [&](MExpression const& e) {
        if (e.m_nType == TypeTerm && e.m_Term.hasVarUnsimplified(letter))
            ++count;
        return true;
    });
    return count;
}
