// Restricting solution sets to an interval (periodic families become the
// values they take there), dropping covered families, ordering, and the
// whole-set changes used for answers and wrong-answer choices.
#include "math/objects/MSolutionSet.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomSelection.h"
#include "helpers/problems/RandomSource.h"
#include "math/objects/MEquation.h"

namespace {

// A family over a huge interval with a tiny step would list values without
// end; past this many parameter values the family is not expanded.
constexpr double kMaxFamilyValues = 10000.0;

bool insideInterval(double v, double lower, int lowerClosed, double upper, int upperClosed)
{
    bool const aboveLower = v > lower || (lowerClosed && areEqual(v, lower, 4));
    bool const belowUpper = v < upper || (upperClosed && areEqual(v, upper, 4));
    return aboveLower && belowUpper;
}

// The family at parameter 0: the constant part c of c + k*p. Taken by
// substitution, so that families the simplifier wrote as one quotient,
// (12 pi n + pi) / 6, give the same c and step as pi/6 + 2 pi n.
MExpression constantPart(MExpression const& entry)
{
    return entry.evaluateAt(MExpression(0L));
}

bool hasDecimal(MExpression const& e, double& v)
{
    return e.asDecimal(v, 0, 0.0) != 0;
}

} // namespace

int solveSequenceOnInterval(MExpression family, double lower, int lowerClosed, double upper,
                            int upperClosed, MSolutionSet& out)
{
    int const vars = family.countVars(1, 1);
    if (vars >= 2)
        return 0;
    out.resetAll();
    if (vars == 0) {
        double v = 0.0;
        if (!hasDecimal(family, v) || !insideInterval(v, lower, lowerClosed, upper, upperClosed))
            return 0;
        out.addSolution(family, 1);
        return 1;
    }
    MExpression const c = constantPart(family);
    double cv = 0.0;
    if (!hasDecimal(c, cv))
        return 0;
    double k = 0.0;
    if (!(family.evaluateAt(MExpression(1L)) - c).asDecimal(k, 0, 0.0) || areEqual(k, 0.0, 4))
        return 0;
    double const a = (upper - cv) / k;
    double const b = (lower - cv) / k;
    double const from = std::floor(std::min(a, b));
    double const to = std::ceil(std::max(a, b));
    if (!std::isfinite(from) || !std::isfinite(to) || to - from > kMaxFamilyValues)
        return 0;
    for (double p = from; p <= to; p += 1.0) {
        MExpression const value = family.evaluateAt(MExpression(long(p)));
        double v = 0.0;
        if (hasDecimal(value, v) && insideInterval(v, lower, lowerClosed, upper, upperClosed))
            out.addSolution(value, 1);
    }
    return 1;
}

int MSolutionSet::restrictToInterval(double lower, int lowerClosed, double upper, int upperClosed,
                                     MSolutionSet& out) const
{
    switch (m_nMeaning) {
    case Listed: {
        if (!(lower < upper))
            return 0;
        out.resetAll();
        for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext) {
            MSolutionSet working;
            if (solveSequenceOnInterval(n->m_Expression, lower, lowerClosed, upper, upperClosed,
                                        working))
                out += working;
        }
        return 1;
    }
    case AllReals:
        out = *this;
        return 1;
    default:
        return 0;
    }
}

int MSolutionSet::restrictToInterval(double lower, int lowerClosed, double upper, int upperClosed)
{
    MSolutionSet working;
    if (!restrictToInterval(lower, lowerClosed, upper, upperClosed, working))
        return 0;
    destroyList();
    copyList(working, &m_pFirst);
    m_nMeaning = working.m_nMeaning;
    m_bMultiplicities = working.m_bMultiplicities;
    m_NoSolutionText = working.m_NoSolutionText;
    sizeChanged();
    return 1;
}

int MSolutionSet::restrictToInterval(MRealInterval& interval)
{
    return restrictToInterval(interval.m_Lower, interval.m_bLowerClosed, interval.m_Upper,
                              interval.m_bUpperClosed);
}

int MSolutionSet::restrictToInterval(MExpression lower, int lowerClosed, MExpression upper,
                                     int upperClosed, MSolutionSet& out) const
{
    double lo = 0.0;
    double hi = 0.0;
    if (!hasDecimal(lower, lo) || !hasDecimal(upper, hi))
        return 0;
    return restrictToInterval(lo, lowerClosed, hi, upperClosed, out);
}

int MSolutionSet::restrictToInterval(MExpression lower, int lowerClosed, MExpression upper,
                                     int upperClosed)
{
    double lo = 0.0;
    double hi = 0.0;
    if (!hasDecimal(lower, lo) || !hasDecimal(upper, hi))
        return 0;
    return restrictToInterval(lo, lowerClosed, hi, upperClosed);
}

int firstIsSubsequenceOfSecond(MExpression a, MExpression b)
{
    auto parts = [](MExpression const& e, MExpression& c, MExpression& k) {
        c = constantPart(e);
        k = e.evaluateAt(MExpression(1L)) - c;
        c.simplifyExpression(600, nullptr, 0);
        k.simplifyExpression(600, nullptr, 0);
    };
    MExpression ca, ka, cb, kb;
    parts(a, ca, ka);
    parts(b, cb, kb);
    MExpression const zero(0L);
    if (ka == zero && kb == zero)
        return ca == cb ? 1 : 0;
    MExpression q = (ca - cb) / kb;
    q.simplifyExpression(600, nullptr, 0);
    if (!q.isInteger() || kb == zero)
        return 0;
    MExpression r = ka / kb;
    r.simplifyExpression(600, nullptr, 0);
    return r.isInteger() ? 1 : 0;
}

void MSolutionSet::removeRedundantSequences()
{
    int k = 0;
    MExpression ek;
    while (getNumber(k, ek)) {
        bool hit = false;
        MExpression ei;
        for (int i = 0; getNumber(i, ei); ++i) {
            if (i != k && firstIsSubsequenceOfSecond(ek, ei)) {
                hit = true;
                break;
            }
        }
        if (hit)
            removeNumber(k);
        else
            ++k;
    }
}

void MSolutionSet::sort()
{
    struct Keyed
    {
        long long key;
        MSolutionNode* node;
    };
    std::vector<Keyed> numeric;
    std::vector<Keyed> symbolic;
    for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext) {
        double v = 0.0;
        if (hasDecimal(n->m_Expression, v))
            numeric.push_back({roundToLong(v * 1000.0), n});
        else
            symbolic.push_back({int(n->m_Expression.getSignature()), n});
    }
    auto byKey = [](Keyed const& x, Keyed const& y) { return x.key < y.key; };
    // Stable: entries with equal keys keep their order.
    std::stable_sort(numeric.begin(), numeric.end(), byKey);
    std::stable_sort(symbolic.begin(), symbolic.end(), byKey);
    MSolutionNode** link = &m_pFirst;
    for (auto const* group : {&numeric, &symbolic}) {
        for (Keyed const& k : *group) {
            *link = k.node;
            link = &k.node->m_pNext;
        }
    }
    *link = nullptr;
    m_pCursor = nullptr;
    sizeChanged();
}

int MSolutionSet::orderByMaxLeadOrEndingTerm(int code)
{
    for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext) {
        if (!n->m_Expression.orderByMaxLeadOrEndingTerm(code))
            return 0;
    }
    return 1;
}

int MSolutionSet::orderTerms(char variable, int code)
{
    for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext) {
        if (!n->m_Expression.orderTerms(variable, code))
            return 0;
    }
    return 1;
}

int MSolutionSet::orderTermsEx(char, int code)
{
    for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext) {
        if (!n->m_Expression.orderTermsEx(code))
            return 0;
    }
    return 1;
}

void MSolutionSet::moveToBackInSumsByVar(char variable)
{
    for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext)
        n->m_Expression.moveToBackInSumsByVar(variable);
    sizeChanged();
}

void MSolutionSet::convertSolutionSpaceLinear(MExpression const& a, MExpression const& b)
{
    for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext)
        n->m_Expression = (n->m_Expression - b) / a;
    sizeChanged();
}

void MSolutionSet::randomlyAlter(int mode, int p1, int p2, int p3)
{
    for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext) {
        if (!n->m_Expression.isValid())
            continue;
        MExpression const saved = n->m_Expression;
        n->m_Expression.randomlyAlterValues(p1, p2, p3, 0);
        n->m_Expression.simplifyExpression(mode, nullptr, 0);
        if (!n->m_Expression.isValid())
            n->m_Expression = saved;
    }
    sizeChanged();
}

int MSolutionSet::randomlyRemove(int percent)
{
    int i = 0;
    while (nodeAt(i)) {
        if (meetsChance(percent))
            removeNumber(i);
        else
            ++i;
    }
    return count();
}

MSolutionSet MSolutionSet::getRandomSubset(int percent) const
{
    MSolutionSet r;
    r.setMeaning(m_nMeaning);
    int const p = std::clamp(percent, 0, 100);
    for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext) {
        if (meetsChance(p))
            r.append(n->m_Expression, n->m_nMultiplicity);
    }
    if (r.m_nMeaning == AllRealsExcept && !r.m_pFirst)
        r.setMeaning(AllReals);
    return r;
}

MSolutionSet MSolutionSet::getRandomSubsetBySize(int n) const
{
    int const total = count();
    if (n < 0 || n > total)
        return MSolutionSet();
    if (n == total)
        return *this;
    std::vector<int> positions(static_cast<std::size_t>(total));
    for (int i = 0; i < total; ++i)
        positions[std::size_t(i)] = i;
    scramble(positions.data(), total);
    MSolutionSet r;
    for (int i = 0; i < n; ++i) {
        MSolutionNode* node = nodeAt(positions[std::size_t(i)]);
        r.addSolution(node->m_Expression, node->m_nMultiplicity);
    }
    return r;
}
