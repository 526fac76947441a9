// Factoring services for question builders: whether an expression factors,
// common monomial factors, least common multiples, factored denominators.
#include "math/expression/MExpression.h"
#include "math/numbers/MSimplificationOptions.h"

namespace {

enum class Tidy
{
    Basic,
    Factor,
    Simplify,
};

// The preparation question builders share: fractions as quotients, the
// simplifier step asked for, numbers divided where decimals are involved,
// repeated factors as powers, and the angle unit of the node kept.
void tidy(MExpression& e, Tidy how)
{
    int const angle = e.m_nAngleUnit;
    MSimplificationOptions options;
    options.depthBudget = -1;
    e.changeFractionsToDivision();
    switch (how) {
    case Tidy::Basic:
        e.basicSimplify();
        break;
    case Tidy::Factor:
        e.basicSimplify();
        e.factor(&options);
        break;
    case Tidy::Simplify:
        e.simplify(&options);
        break;
    }
    e.checkForNumberDivision();
    e.writeWithExponents(&options);
    e.setOutputOption(angle, 0);
}

// Strips the variables of every term leaf, keeping e.
void keepNumericParts(MExpression& e)
{
    if (e.m_nType == MExpression::TypeTerm) {
        e.m_Term = e.m_Term.getNonVarPart(1, 0);
        e.setStatus(MExpression::StatusUnsimplified);
        return;
    }
    for (int i = 0; i < e.numChildren(); ++i) {
        if (MExpression* c = e.m_Children.at(i))
            keepNumericParts(*c);
    }
}

} // namespace

int MExpression::canFactor() const
{
    MExpression copy(*this);
    tidy(copy, Tidy::Factor);
    if (copy.m_nType != TypeProduct || copy.numChildren() < 2)
        return 0;
    if (copy.numChildren() > 2)
        return 2;
    bool const monomial = copy.m_Children.at(0)->m_nType == TypeTerm
                          || copy.m_Children.at(1)->m_nType == TypeTerm;
    return monomial ? 1 : 2;
}

int MExpression::factorDenominator()
{
    if (m_nType != TypeQuotient || m_Children.count() != 2)
        return 0;
    tidy(*m_Children[1], Tidy::Factor);
    m_nStatus = StatusUnsimplified;
    return 1;
}

MExpression MExpression::removeCommmonFactor()
{
    MExpression copy(*this);
    tidy(copy, Tidy::Factor);
    if (copy.m_nType == TypeProduct && copy.numChildren() >= 2) {
        for (int i = 0; i < copy.numChildren(); ++i) {
            if (copy.m_Children[i]->m_nType != TypeTerm)
                continue;
            MExpression common(std::move(*copy.m_Children[i]));
            copy.m_Children.deleteAt(i);
            if (copy.numChildren() == 1)
                copy.becomeChild(0);
            *this = std::move(copy);
            return common;
        }
    }
    MExpression one(1L);
    one.setStatus(StatusSimplified);
    return one;
}

MExpression LCM(MExpression const& a, MExpression const& b)
{
    MExpression result = (a * b) / GCF(a, b);
    tidy(result, Tidy::Simplify);
    return result;
}

int MExpression::getSumOfTerms(MExpression const& divisor, MExpression& out) const
{
    MExpression q = *this / divisor;
    tidy(q, Tidy::Simplify);
    MSimplificationOptions options;
    q.changeDivToSum(&options);
    out = MExpression(0L);
    out.setStatus(StatusSimplified);
    if (q.m_nType == TypeTerm) {
        if (q.getDegree(0, 0) != 0)
            return 0;
        out = MExpression(q.m_Term.getNonVarPart(1, 1));
        out.setStatus(StatusUnsimplified);
        return 1;
    }
    if (q.m_nType != TypeSum)
        return 0;
    for (int i = 0; i < q.numChildren(); ++i) {
        MExpression term(*q.m_Children.at(i));
        if (term.getDegree(0, 0) != 0)
            continue;
        keepNumericParts(term);
        out += term;
    }
    out.basicSimplify();
    return 1;
}
