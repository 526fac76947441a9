// Random variations of expressions for wrong answers and for equations
// written in a random arrangement: shuffled sums, terms moved across an
// equation, flipped signs, nudged values and occasional mixed numbers.
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomSelection.h"
#include "helpers/problems/RandomSource.h"
#include "math/expression/MExpression.h"
#include "math/objects/MMatrix.h"

namespace {

bool isRealIntegerLeaf(MExpression const* e)
{
    if (!e || e->m_nType != MExpression::TypeTerm || !e->m_Term.isNumber(0, 0))
        return false;
    MNumber c = e->m_Term.getCoef();
    long v = 0;
    return c.isReal() && c.getType() == MNumber::TypeInteger && c.asLong(v);
}

} // namespace

int MExpression::scrambleSumTerms()
{
    if (m_nType != TypeSum)
        return 0;
    int const n = m_Children.count();
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        order[static_cast<size_t>(i)] = i;
    scramble(order.data(), n);
    std::vector<MExpression*> terms;
    terms.reserve(static_cast<size_t>(n));
    for (int i : order)
        terms.push_back(m_Children[i]);
    m_Children.emptyList();
    for (MExpression* t : terms)
        m_Children.append(t);
    m_bSizeCached = 0;
    return 1;
}

int MExpression::scrambleSumForEquation(MExpression& otherSide)
{
    if (m_nType != TypeSum)
        return 0;
    MExpression left(0L);
    while (m_Children.count() > 0) {
        int const i = getRandom(0, m_Children.count() - 1, 0);
        MExpression* term = m_Children[i];
        m_Children.remove(i);
        if (!term)
            continue;
        MExpression const* lead = term;
        while ((lead->m_nType == TypeProduct || lead->m_nType == TypeQuotient)
               && lead->m_Children.at(0))
            lead = lead->m_Children[0];
        bool const negative = lead->m_nType == TypeTerm && lead->m_Term.getCoef() < g_Num_0;
        if (meetsChance(negative ? 65 : 35))
            otherSide = minimalAdd(otherSide, -*term);
        else
            left = minimalAdd(left, *term);
        delete term;
    }
    *this = std::move(left);
    return 1;
}

void MExpression::randomlyChangeSigns(int percent)
{
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
    switch (m_nType) {
    case TypeTerm:
        if (meetsChance(percent)) {
            m_Term *= g_TermNum_Neg_1;
            m_Term.simplify(604);
        }
        return;
    case TypeRoot:
        // Radicands and indexes keep their signs.
        return;
    case TypePower:
        // Only the base: exponents keep their signs.
        if (MExpression* base = m_Children.at(0))
            base->randomlyChangeSigns(percent);
        return;
    case TypeMatrix:
        if (m_pMatrix)
            *m_pMatrix = m_pMatrix->randomlyChangeSigns(percent);
        return;
    default:
        break;
    }
    for (int i = 0; i < m_Children.count(); ++i) {
        if (m_Children[i])
            m_Children[i]->randomlyChangeSigns(percent);
    }
}

void MExpression::randomlyAlterValues(int range, int percent, int keepNonNegative,
                                      int keepLogBases)
{
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
    // Tenths of the range must stay within the int draws below.
    range = std::clamp(range, 0, INT_MAX / 10);
    if (m_nType == TypeTerm) {
        if (!meetsChance(percent))
            return;
        double const c = m_Term.getCoef().asDecimal();
        double value = 0;
        if (::isInteger(c, 400))
            value = c + getRandom(-range, range, 0);
        else
            value = c + getRandom(-10 * range, 10 * range, 0) / 10.0;
        if (keepNonNegative)
            value = std::fabs(value);
        m_Term.setCoef(MNumber(value, 0));
        m_Term.simplify(604);
        return;
    }
    if (m_nType == TypeMatrix) {
        if (m_pMatrix)
            *m_pMatrix = m_pMatrix->randomlyAlterValues(range, percent, keepNonNegative);
        return;
    }
    for (int i = 0; i < m_Children.count(); ++i) {
        MExpression* c = m_Children[i];
        if (!c)
            continue;
        int nonNegative = keepNonNegative;
        if (m_nType == TypePower && i > 0)
            continue;
        if (m_nType == TypeRoot) {
            if (i != 1)
                continue;
            nonNegative = 1;
        }
        if (m_nType == TypeLog && keepLogBases && i != 1)
            continue;
        c->randomlyAlterValues(range, percent, nonNegative, keepLogBases);
    }
}

void MExpression::randomlyAlterValuesByPercent(int percentOfValue, int minimumRange, int percent,
                                               int keepNonNegative)
{
    int range = minimumRange;
    double value = 0;
    if (asDecimal(value, 0, 0)) {
        double const scaled = std::fabs(std::round(percentOfValue * value / 100.0));
        if (scaled > range)
            range = scaled >= INT_MAX ? INT_MAX : static_cast<int>(scaled);
    }
    randomlyAlterValues(range, percent, keepNonNegative, 0);
}

void MExpression::changeAllFractionsToMixedNumbers(int percent)
{
    if (m_nType == TypeQuotient && m_Children.count() == 2 && isRealIntegerLeaf(m_Children[0])
        && isRealIntegerLeaf(m_Children[1])) {
        if (meetsChance(percent))
            changeToMixedNumber();
        return;
    }
    for (int i = 0; i < m_Children.count(); ++i) {
        if (m_Children[i])
            m_Children[i]->changeAllFractionsToMixedNumbers(percent);
    }
}

int swapAbsoluteValuesKeepSigns(MExpression& a, MExpression& b, int mode)
{
    double va = 0;
    double vb = 0;
    if (!a.asDecimal(va, 0, 0) || !b.asDecimal(vb, 0, 0))
        return 0;
    bool const zero = areEqual(va, 0.0, 4) || areEqual(vb, 0.0, 4);
    bool const sameSign = (va < 0) == (vb < 0);
    std::swap(a, b);
    if (zero || sameSign)
        return 1;
    a = g_ExpNum_Neg_1 * a;
    a.realSimplifyExpression(mode, nullptr);
    b = g_ExpNum_Neg_1 * b;
    b.realSimplifyExpression(mode, nullptr);
    return 1;
}
