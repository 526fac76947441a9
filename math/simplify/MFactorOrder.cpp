// Term order of sums and polynomial long division.
#include "math/expression/MExpression.h"
#include "math/numbers/MSimplificationOptions.h"

#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr int kAscending = 500;
constexpr int kDescending = 501;

// Selection order: for each position the first best key among the rest is
// swapped in. Equal keys keep the first found, so the order of ties can change.
void selectionOrder(MChildList& children, std::function<long(MExpression&)> const& key,
                    bool ascending)
{
    int const n = children.count();
    std::vector<long> keys(n);
    for (int i = 0; i < n; ++i)
        keys[i] = key(*children[i]);
    for (int i = 0; i + 1 < n; ++i) {
        int best = i;
        for (int j = i + 1; j < n; ++j) {
            if (ascending ? keys[j] < keys[best] : keys[j] > keys[best])
                best = j;
        }
        if (best == i)
            continue;
        MExpression* a = children[i];
        MExpression* b = children.replace(best, a);
        children.replace(i, b);
        std::swap(keys[i], keys[best]);
    }
}

long powerOf(MExpression const& e, char letter)
{
    MTerm t(e.m_Term);
    return t.getPower(letter);
}

} // namespace

int MExpression::orderTerms(char letter, int code)
{
    if (!letter || (code != kAscending && code != kDescending) || m_nType != TypeSum)
        return 0;
    for (int i = 0; i < m_Children.count(); ++i) {
        if (!m_Children[i] || m_Children[i]->m_nType != TypeTerm)
            return 0;
    }
    selectionOrder(
        m_Children, [letter](MExpression& e) { return powerOf(e, letter); },
        code == kAscending);
    m_bSizeCached = 0;
    return 1;
}

int MExpression::orderTermsEx(int code)
{
    if ((code != kAscending && code != kDescending) || m_nType != TypeSum)
        return 0;
    for (int i = 0; i < m_Children.count(); ++i) {
        if (!m_Children[i])
            return 0;
        int const d = m_Children[i]->getDegree(0, 0);
        if (d < 0)
            return 0;
    }
    selectionOrder(
        m_Children, [](MExpression& e) { return static_cast<long>(e.getDegree(0, 0)); },
        code == kAscending);
    m_bSizeCached = 0;
    return 1;
}

int MExpression::orderByDegree()
{
    if (m_nType != TypeSum)
        return 0;
    selectionOrder(
        m_Children, [](MExpression& e) { return static_cast<long>(e.getDegree(0, 0)); }, false);
    m_bSizeCached = 0;
    return 1;
}

int MExpression::orderByMaxLeadOrEndingTerm(int code)
{
    if (m_nType != TypeSum || m_Children.count() == 0)
        return 0;
    char letter = 0;
    MExpression const* first = m_Children[0];
    MExpression const* last = m_Children[m_Children.count() - 1];
    if (first && first->m_nType == TypeTerm)
        letter = first->m_Term.getMaxPower(0);
    if (!letter && last && last->m_nType == TypeTerm)
        letter = last->m_Term.getMaxPower(0);
    if (!letter)
        return 0;
    orderTerms(letter, code);
    return 1;
}

int MExpression::hasAnyVars(int imaginaryCounts) const
{
    if (m_nType == TypeTerm)
        return m_Term.hasAnyVars(imaginaryCounts) ? 1 : 0;
    for (int i = 0; i < m_Children.count(); ++i) {
        if (m_Children[i] && m_Children[i]->hasAnyVars(imaginaryCounts))
            return 1;
    }
    return 0;
}

int MExpression::hasChildWithType(int type) const
{
    for (int i = 0; i < m_Children.count(); ++i) {
        if (m_Children[i] && m_Children[i]->m_nType == type)
            return 1;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Polynomial division

namespace {

// Brings an operand of the division into the form the steps compare: one
// sum of monomials, highest degree first.
void normalizeOperand(MExpression& e)
{
    int const angle = e.m_nAngleUnit;
    MSimplificationOptions options;
    e.changeFractionsToDivision();
    e.simplify(&options);
    e.changeDivToSum(&options);
    e.checkForNumberDivision();
    e.writeWithExponents(&options);
    e.setOutputOption(angle, 0);
}

MExpression const& leadingTerm(MExpression const& e)
{
    if (e.m_nType == MExpression::TypeSum && e.numChildren() >= 2)
        return *e.m_Children.at(0);
    return e;
}

bool isZeroTerm(MExpression const& e)
{
    return e.m_nType == MExpression::TypeTerm && e.m_Term.isNumber(0, 0)
           && e.m_Term.getCoef().isZero();
}

// Each step removes the leading term of the dividend; in several variables
// the degree need not fall, so the steps are bounded as well.
constexpr int kMaxDivisionSteps = 256;

} // namespace

int polynomialDivide(MExpression const& dividend, MExpression const& divisor,
                     MExpression& quotient, MExpression& remainder)
{
    MExpression a(dividend);
    MExpression b(divisor);
    if (!a.isPolynomial() || !b.isPolynomial() || a.getDegree(0, 0) < b.getDegree(0, 0))
        return 0;
    normalizeOperand(a);
    normalizeOperand(b);
    int degA = a.getDegree(0, 0);
    int const degB = b.getDegree(0, 0);
    if (degA < 0 || degB < 0)
        return 0;
    // A divisor of one term is the term-by-term split's job, not this one.
    if (b.m_nType != MExpression::TypeSum || b.numChildren() < 2)
        return 0;
    a.orderByDegree();
    b.orderByDegree();

    MExpression q(0L);
    int steps = 0;
    while (true) {
        if (++steps > kMaxDivisionSteps)
            return 0;
        MExpression t = leadingTerm(a) / leadingTerm(b);
        t.simplify(nullptr);
        if (!t.isPolynomial())
            return 0;
        a = a + (-(b * t));
        normalizeOperand(a);
        a.orderByDegree();
        q = q + t;
        degA = a.getDegree(0, 0);
        if (degA < 0)
            return 0;
        if (isZeroTerm(a) || degA < degB)
            break;
    }
    q.basicSimplify();
    quotient = std::move(q);
    remainder = std::move(a);
    return 1;
}
