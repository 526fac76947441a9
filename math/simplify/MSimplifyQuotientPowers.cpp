// The quotient property of powers, x^a / x^b = x^(a-b), applied so that the
// power ends up in the numerator; the denominator keeps a 1 in its place.
#include <memory>

#include "helpers/problems/NumericUtils.h"
#include "math/expression/MExpression.h"
#include "math/simplify/MSimplifySupport.h"
#include "math/numbers/MVar.h"

using namespace simplify_support;

namespace {

// More divisions than any term of a question holds powers.
constexpr int kMaxTermDivisions = 4096;

MExpression* newPower(MExpression* base, MExpression* exponent)
{
    auto* p = newNode(MExpression::TypePower, base, exponent);
    p->m_nStatus = MExpression::StatusUnsimplified;
    return p;
}

} // namespace

int MExpression::exponentsCanBeSimpler(MExpression& exponent, MExpression& denominatorExponent)
{
    if (exponent.countVars(0, 0) > 0 || denominatorExponent.countVars(0, 0) > 0)
        return 1;
    double e = 0;
    double m = 0;
    if (!exponent.asDecimal(e, 0, 0) || !denominatorExponent.asDecimal(m, 0, 0))
        return 1;
    if (e < 0 || m < 0 || !::isInteger(m, 400) || e >= 1)
        return 1;
    return 0;
}

MExpression* MExpression::findAndRemovePower(MExpression& base, MExpression& exponent)
{
    if (m_nType == TypeProduct) {
        for (int i = 0; i < m_Children.count(); ++i) {
            MExpression* c = m_Children[i];
            if (!c)
                continue;
            if (MExpression* found = c->findAndRemovePower(base, exponent))
                return found;
        }
        return nullptr;
    }
    if (m_nType == TypePower && m_Children.count() == 2 && *m_Children[0] == base
        && exponentsCanBeSimpler(exponent, *m_Children[1])) {
        MExpression* b = m_Children[0];
        MExpression* e = m_Children[1];
        m_Children.emptyList();
        MExpression* found = newPower(b, e);
        int const unit = m_nAngleUnit;
        *this = MExpression(1L);
        m_nAngleUnit = unit;
        m_nStatus = StatusSimplified;
        return found;
    }
    if (m_nType == TypeTerm && base.m_nType == TypeTerm && base.m_Term.countVars(0, 0) > 0) {
        MTerm const original = m_Term;
        MTerm reduced = m_Term;
        long divisions = 0;
        while (divisions < kMaxTermDivisions) {
            if (reduced.isNumber(0, 0) && reduced.getCoef().getType() == MNumber::TypeDecimal)
                break;
            MTerm next;
            if (!divideEvenly(reduced, base.m_Term, next))
                break;
            reduced = next;
            ++divisions;
        }
        MExpression count(divisions);
        if (divisions >= 1 && exponentsCanBeSimpler(exponent, count)) {
            m_Term = reduced;
            m_nStatus = StatusUnsimplified;
            m_bSizeCached = 0;
            return newPower(new MExpression(base), new MExpression(divisions));
        }
        m_Term = original;
        return nullptr;
    }
    return nullptr;
}

int MExpression::applyQuotientProperty(MExpression* numeratorFactor, MExpression* denominator)
{
    if (!numeratorFactor || !denominator)
        return 0;
    MExpression& n = *numeratorFactor;
    if (n.m_nType == TypeProduct) {
        int moved = 0;
        for (int i = 0; i < n.m_Children.count(); ++i) {
            if (applyQuotientProperty(n.m_Children[i], denominator))
                moved = 1;
        }
        return moved;
    }
    if (n.m_nType == TypeTerm) {
        int count = 0;
        std::unique_ptr<MVar[]> vars(n.m_Term.getVarsEx(count, 1));
        MExpression* collected = nullptr;
        for (int i = 0; i < count; ++i) {
            MVar single(vars[i]);
            single.m_nPower = 1;
            MExpression variable{MTerm(single)};
            MExpression power(vars[i].m_nPower);
            MExpression* found = denominator->findAndRemovePower(variable, power);
            if (!found)
                continue;
            // k - m on the found power's exponent.
            MExpression* m = found->m_Children.replace(1, nullptr);
            found->m_Children.removeAllNullChildren();
            MExpression difference = power - *m;
            delete m;
            found->m_Children.append(new MExpression(difference));
            found->m_nStatus = StatusUnsimplified;
            n.m_Term.setPower(vars[i].m_cLetter, 0);
            n.m_nStatus = StatusUnsimplified;
            n.m_bSizeCached = 0;
            collected = collected ? newNode(TypeProduct, collected, found) : found;
        }
        if (!collected)
            return 0;
        n *= *collected;
        delete collected;
        return 1;
    }
    if (n.m_nType == TypePower && n.m_Children.count() == 2) {
        MExpression* found = denominator->findAndRemovePower(*n.m_Children[0], *n.m_Children[1]);
        if (!found)
            return 0;
        MExpression difference = *n.m_Children[1] - *found->m_Children[1];
        *n.m_Children[1] = difference;
        n.m_nStatus = StatusUnsimplified;
        delete found;
        return 1;
    }
    MExpression one(1L);
    MExpression* found = denominator->findAndRemovePower(n, one);
    if (!found)
        return 0;
    // X becomes X^(1 + (-m)).
    MExpression exponent = g_ExpNum_1 + (-*found->m_Children[1]);
    delete found;
    MExpression power = n ^ exponent;
    n = power;
    n.m_nStatus = StatusUnsimplified;
    return 1;
}
