// Integer polynomials: construction, exact division, factoring over the
// integers and the bound tests of synthetic division; and the expression
// built from such a polynomial.
#include "math/expression/MIntegerPolynomial.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/CPtrList.h"
#include "foundation/CString.h"
#include "helpers/problems/IntegerFactoring.h"
#include "helpers/problems/NumericUtils.h"
#include "math/expression/MExpression.h"

namespace {

using Wide = __int128;

constexpr long long kGuard = 2147483646LL;

// Work units one factoring call may spend (a unit is one coefficient visited by
// a trial division, or one candidate triple of the interpolation). Inputs a
// worksheet meets use a tiny fraction of this; it only bounds hostile ones.
constexpr long long kSearchBudget = 3000000LL;

// The work left to the outermost factoring call running on this thread, so
// that the steps and the pieces they factor share one budget.
thread_local long long* t_pBudget = nullptr;

class BudgetScope
{
public:
    BudgetScope()
    {
        if (!t_pBudget) {
            m_nOwn = kSearchBudget;
            t_pBudget = &m_nOwn;
            m_bOwner = true;
        }
    }
    ~BudgetScope()
    {
        if (m_bOwner)
            t_pBudget = nullptr;
    }
    BudgetScope(BudgetScope const&) = delete;
    BudgetScope& operator=(BudgetScope const&) = delete;
    // Whether the units are still there, without taking them.
    bool allows(long double units) const { return units <= static_cast<long double>(*t_pBudget); }
    // Takes the units; false once the budget is spent.
    bool spend(long long units)
    {
        *t_pBudget -= units;
        return *t_pBudget >= 0;
    }

private:
    long long m_nOwn = 0;
    bool m_bOwner = false;
};

bool outsideGuard(Wide v)
{
    return v >= kGuard || v <= -kGuard;
}

bool fitsLong(Wide v)
{
    return v >= Wide(LLONG_MIN) && v <= Wide(LLONG_MAX);
}

unsigned long long magnitude(long long v)
{
    return v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
}

// 1, the divisors of v between 2 and v / 2 in increasing order, then v when
// v is not 1; a magnitude of 0 gives 1 and 0.
std::vector<long long> candidateDivisors(unsigned long long v)
{
    std::vector<long long> out;
    out.reserve(static_cast<size_t>(MIntegerPolynomial::numPositiveFactorsUpperBound(
                    static_cast<long long>(std::min<unsigned long long>(v, LLONG_MAX))))
                + 1);
    if (v == 0) {
        out = {1, 0};
        return out;
    }
    std::vector<unsigned long long> divisors{1};
    for (auto const& [p, k] : primeFactorization(v)) {
        size_t const n = divisors.size();
        unsigned long long power = 1;
        for (int e = 1; e <= k; ++e) {
            power *= p;
            for (size_t i = 0; i < n; ++i)
                divisors.push_back(divisors[i] * power);
        }
    }
    std::sort(divisors.begin(), divisors.end());
    for (unsigned long long d : divisors)
        out.push_back(static_cast<long long>(d));
    return out;
}

unsigned long long gcdU(unsigned long long a, unsigned long long b)
{
    while (b != 0) {
        unsigned long long const t = a % b;
        a = b;
        b = t;
    }
    return a;
}

struct Record
{
    long long n;
    int divisors;
};

// Highly composite numbers: more divisors than every smaller positive integer.
constexpr Record kEvenRecords[] = {
    {1LL, 1}, {2LL, 2}, {4LL, 3}, {6LL, 4}, {12LL, 6}, {24LL, 8}, {36LL, 9}, {48LL, 10},
    {60LL, 12}, {120LL, 16}, {180LL, 18}, {240LL, 20}, {360LL, 24}, {720LL, 30}, {840LL, 32},
    {1260LL, 36}, {1680LL, 40}, {2520LL, 48}, {5040LL, 60}, {7560LL, 64}, {10080LL, 72},
    {15120LL, 80}, {20160LL, 84}, {25200LL, 90}, {27720LL, 96}, {45360LL, 100}, {50400LL, 108},
    {55440LL, 120}, {83160LL, 128}, {110880LL, 144}, {166320LL, 160}, {221760LL, 168},
    {277200LL, 180}, {332640LL, 192}, {498960LL, 200}, {554400LL, 216}, {665280LL, 224},
    {720720LL, 240}, {1081080LL, 256}, {1441440LL, 288}, {2162160LL, 320}, {2882880LL, 336},
    {3603600LL, 360}, {4324320LL, 384}, {6486480LL, 400}, {7207200LL, 432}, {8648640LL, 448},
    {10810800LL, 480}, {14414400LL, 504}, {17297280LL, 512}, {21621600LL, 576},
    {32432400LL, 600}, {36756720LL, 640}, {43243200LL, 672}, {61261200LL, 720},
    {73513440LL, 768}, {110270160LL, 800}, {122522400LL, 864}, {147026880LL, 896},
    {183783600LL, 960}, {245044800LL, 1008}, {294053760LL, 1024}, {367567200LL, 1152},
    {551350800LL, 1200}, {698377680LL, 1280}, {735134400LL, 1344}, {1102701600LL, 1440},
    {1396755360LL, 1536}, {2095133040LL, 1600}, {2205403200LL, 1680}, {2327925600LL, 1728},
    {2793510720LL, 1792}, {3491888400LL, 1920}, {4655851200LL, 2016},
};

// Odd numbers with more divisors than every smaller odd number.
constexpr Record kOddRecords[] = {
    {1LL, 1}, {3LL, 2}, {9LL, 3}, {15LL, 4}, {45LL, 6}, {105LL, 8}, {225LL, 9}, {315LL, 12},
    {945LL, 16}, {1575LL, 18}, {2835LL, 20}, {3465LL, 24}, {10395LL, 32}, {17325LL, 36},
    {31185LL, 40}, {45045LL, 48}, {121275LL, 54}, {135135LL, 64}, {225225LL, 72},
    {405405LL, 80}, {675675LL, 96}, {1576575LL, 108}, {2027025LL, 120}, {2297295LL, 128},
    {3828825LL, 144}, {6891885LL, 160}, {11486475LL, 192}, {26801775LL, 216},
    {34459425LL, 240}, {43648605LL, 256}, {72747675LL, 288}, {130945815LL, 320},
    {218243025LL, 384}, {509233725LL, 432}, {654729075LL, 480}, {1003917915LL, 512},
    {1527701175LL, 576}, {3011753745LL, 640}, {4583103525LL, 720},
};

struct Values
{
    Wide atOne = 0;
    Wide atMinusOne = 0;
};

// P(1) and P(-1) without guard; 128 bits hold them for any degree allowed.
Values valuesAtOnes(long long const* p, int n)
{
    Values v;
    for (int k = n; k >= 0; --k) {
        v.atOne += p[k];
        v.atMinusOne = -v.atMinusOne + p[k];
    }
    return v;
}

// d divides v; only 0 is divisible by 0.
bool divides(Wide d, Wide v)
{
    if (d == 0)
        return v == 0;
    if (d == 1 || d == -1)
        return true;
    if (fitsLong(d) && fitsLong(v))
        return static_cast<long long>(v) % static_cast<long long>(d) == 0;
    return v % d == 0;
}

} // namespace

bool willOverflowLong(long long const& v)
{
    return outsideGuard(v);
}

// ---------------------------------------------------------------------------
// Construction

MIntegerPolynomial::MIntegerPolynomial() = default;

MIntegerPolynomial::MIntegerPolynomial(int n)
{
    if (n > 0 && n - 1 <= kMaxDegree && allocate(n))
        m_nDegree = n - 1;
}

MIntegerPolynomial::MIntegerPolynomial(long a, long b)
{
    long const c[] = {a, b};
    setFromHighestFirst(c, 2);
}

MIntegerPolynomial::MIntegerPolynomial(long a, long b, long c)
{
    long const k[] = {a, b, c};
    setFromHighestFirst(k, 3);
}

MIntegerPolynomial::MIntegerPolynomial(long a, long b, long c, long d)
{
    long const k[] = {a, b, c, d};
    setFromHighestFirst(k, 4);
}

MIntegerPolynomial::MIntegerPolynomial(long a, long b, long c, long d, long e)
{
    long const k[] = {a, b, c, d, e};
    setFromHighestFirst(k, 5);
}

MIntegerPolynomial::MIntegerPolynomial(long a, long b, long c, long d, long e, long f)
{
    long const k[] = {a, b, c, d, e, f};
    setFromHighestFirst(k, 6);
}

MIntegerPolynomial::MIntegerPolynomial(MExpression& e, int minTerms)
{
    int const type = e.getType();
    int count = 0;
    if (type == MExpression::TypeTerm) {
        if (minTerms > 1)
            return;
        count = 1;
    } else if (type == MExpression::TypeSum) {
        count = e.numChildren();
        if (count < minTerms || count == 0)
            return;
    } else {
        return;
    }
    if (e.countVars(0, 0) > 1)
        return;

    std::vector<std::pair<long, long>> terms; // (degree, coefficient)
    long degree = 0;
    for (int i = 0; i < count; ++i) {
        MExpression const* t = type == MExpression::TypeTerm ? &e : e.m_Children.at(i);
        if (!t || t->getType() != MExpression::TypeTerm)
            return;
        MTerm term = t->m_Term;
        MNumber c = term.getCoef();
        long value = 0;
        if (!c.isReal() || c.getType() != MNumber::TypeInteger || !c.asLong(value))
            return;
        long const d = term.getDegree(0);
        if (d < 0)
            return;
        if (d > kMaxDegree) {
            m_bOverflow = 1;
            return;
        }
        degree = std::max(degree, d);
        terms.emplace_back(d, value);
    }
    if (!allocate(static_cast<int>(degree) + 1))
        return;
    for (auto const& [d, value] : terms) {
        long long sum = 0;
        if (__builtin_add_overflow(m_pCoefficients[d], static_cast<long long>(value), &sum)) {
            // Like terms whose sum leaves the 64-bit range: no polynomial.
            std::free(m_pCoefficients);
            m_pCoefficients = nullptr;
            m_nCapacity = 0;
            m_nDegree = -1;
            m_bOverflow = 1;
            return;
        }
        m_pCoefficients[d] = sum;
    }
    m_nDegree = static_cast<int>(degree);
}

MIntegerPolynomial::MIntegerPolynomial(MIntegerPolynomial const& other)
    : m_nDegree(other.m_nDegree), m_bOverflow(other.m_bOverflow)
{
    if (other.m_nCapacity > 0 && allocate(other.m_nCapacity))
        std::memcpy(m_pCoefficients, other.m_pCoefficients,
                    sizeof(long long) * static_cast<size_t>(m_nCapacity));
    else
        m_nDegree = -1;
}

MIntegerPolynomial& MIntegerPolynomial::operator=(MIntegerPolynomial const& other)
{
    if (this == &other)
        return *this;
    std::free(m_pCoefficients);
    m_pCoefficients = nullptr;
    m_nCapacity = 0;
    m_nDegree = other.m_nDegree;
    m_bOverflow = other.m_bOverflow;
    if (other.m_nCapacity > 0 && allocate(other.m_nCapacity))
        std::memcpy(m_pCoefficients, other.m_pCoefficients,
                    sizeof(long long) * static_cast<size_t>(m_nCapacity));
    else
        m_nDegree = -1;
    return *this;
}

MIntegerPolynomial::~MIntegerPolynomial()
{
    std::free(m_pCoefficients);
}

bool MIntegerPolynomial::allocate(int n)
{
    std::free(m_pCoefficients);
    m_pCoefficients = static_cast<long long*>(std::calloc(static_cast<size_t>(n), sizeof(long long)));
    m_nCapacity = m_pCoefficients ? n : 0;
    return m_pCoefficients != nullptr;
}

void MIntegerPolynomial::setFromHighestFirst(long const* coefs, int n)
{
    if (!allocate(n))
        return;
    for (int i = 0; i < n; ++i)
        m_pCoefficients[n - 1 - i] = coefs[i];
    m_nDegree = n - 1;
    normalizeDegree();
}

void MIntegerPolynomial::normalizeDegree()
{
    while (m_nDegree > 0 && m_pCoefficients[m_nDegree] == 0)
        --m_nDegree;
}

// ---------------------------------------------------------------------------
// Queries

long long MIntegerPolynomial::operator[](unsigned k) const
{
    if (!isValid() || k > static_cast<unsigned>(m_nDegree))
        return 0;
    return m_pCoefficients[k];
}

long long MIntegerPolynomial::leadingCoefficient() const
{
    return isValid() ? m_pCoefficients[m_nDegree] : 0;
}

bool MIntegerPolynomial::leadingCoefficientIsNegative() const
{
    return leadingCoefficient() < 0;
}

bool MIntegerPolynomial::constantIsNegative() const
{
    return isValid() && m_pCoefficients[0] < 0;
}

int MIntegerPolynomial::countTerms() const
{
    int n = 0;
    for (int k = 0; isValid() && k <= m_nDegree; ++k)
        n += m_pCoefficients[k] != 0 ? 1 : 0;
    return n;
}

bool MIntegerPolynomial::coefAllNonzero() const
{
    if (!isValid())
        return false;
    for (int k = 0; k <= m_nDegree; ++k) {
        if (m_pCoefficients[k] == 0)
            return false;
    }
    return true;
}

bool MIntegerPolynomial::coefAllLessThan(int m)
{
    for (int k = 0; isValid() && k <= m_nDegree; ++k) {
        long long const c = m_pCoefficients[k];
        if (c <= -static_cast<long long>(m) || c >= m)
            return false;
    }
    return true;
}

long long MIntegerPolynomial::greatestCoefByAbs() const
{
    unsigned long long best = 0;
    for (int k = 0; isValid() && k <= m_nDegree; ++k)
        best = std::max(best, magnitude(m_pCoefficients[k]));
    // |LLONG_MIN| has no positive value: the largest one stands for it.
    return best > static_cast<unsigned long long>(LLONG_MAX) ? LLONG_MAX
                                                             : static_cast<long long>(best);
}

bool MIntegerPolynomial::operator==(MIntegerPolynomial const& other) const
{
    if (m_nDegree != other.m_nDegree)
        return false;
    for (int k = 0; k <= m_nDegree; ++k) {
        if (m_pCoefficients[k] != other.m_pCoefficients[k])
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Changes

void MIntegerPolynomial::setCoefficient(int k, long long v)
{
    if (k < 0)
        return;
    if (k < m_nCapacity) {
        m_pCoefficients[k] = v;
        if (k > m_nDegree)
            m_nDegree = k;
        else if (v == 0 && k == m_nDegree)
            normalizeDegree();
        return;
    }
    if (v == 0)
        return;
    if (k > kMaxDegree) {
        m_bOverflow = 1;
        return;
    }
    auto* grown = static_cast<long long*>(
        std::realloc(m_pCoefficients, sizeof(long long) * (static_cast<size_t>(k) + 1)));
    if (!grown)
        return;
    m_pCoefficients = grown;
    for (int i = m_nCapacity; i < k; ++i)
        m_pCoefficients[i] = 0;
    m_pCoefficients[k] = v;
    m_nCapacity = k + 1;
    m_nDegree = k;
}

void MIntegerPolynomial::changeAllSigns()
{
    for (int k = 0; isValid() && k <= m_nDegree; ++k) {
        // -LLONG_MIN does not exist; such a polynomial is left as it is.
        if (m_pCoefficients[k] == LLONG_MIN) {
            m_bOverflow = 1;
            return;
        }
    }
    for (int k = 0; isValid() && k <= m_nDegree; ++k)
        m_pCoefficients[k] = -m_pCoefficients[k];
}

bool MIntegerPolynomial::evaluateAt(long x, long& value)
{
    if (!isValid())
        return false;
    Wide v = m_pCoefficients[m_nDegree];
    for (int k = m_nDegree - 1; k >= 0; --k) {
        v = Wide(x) * v + m_pCoefficients[k];
        if (outsideGuard(v))
            return false;
    }
    if (!fitsLong(v))
        return false;
    value = static_cast<long>(v);
    return true;
}

CString MIntegerPolynomial::print(CString name) const
{
    if (!isValid())
        return CString();
    if (countTerms() == 0)
        return CString("0");
    CString out;
    bool first = true;
    for (int k = m_nDegree; k >= 0; --k) {
        long long const c = m_pCoefficients[k];
        if (c == 0)
            continue;
        CString part;
        unsigned long long const m = magnitude(c);
        if (first) {
            if (k > 0 && c == 1)
                part = "";
            else if (k > 0 && c == -1)
                part = "-";
            else
                part.Format("%lld", c);
        } else {
            char const* sign = c < 0 ? " - " : " + ";
            if (k > 0 && m == 1)
                part = sign;
            else
                part.Format("%s%llu", sign, m);
        }
        out += part;
        if (k == 1) {
            out += name;
        } else if (k == 2) {
            out += name;
            out += "\xC2\xB2";
        } else if (k == 3) {
            out += name;
            out += "\xC2\xB3";
        } else if (k > 3) {
            CString power;
            power.Format("%s^%i", static_cast<char const*>(name), k);
            out += power;
        }
        first = false;
    }
    return out;
}

MIntegerPolynomial MIntegerPolynomial::operator*(MIntegerPolynomial const& other) const
{
    MIntegerPolynomial out;
    if (!isValid() || !other.isValid())
        return out;
    if (countTerms() == 0 || other.countTerms() == 0) {
        out.allocate(1);
        out.m_nDegree = 0;
        return out;
    }
    long long const degree = static_cast<long long>(m_nDegree) + other.m_nDegree;
    if (degree > kMaxDegree || !out.allocate(static_cast<int>(degree) + 1)) {
        out.m_bOverflow = 1;
        return out;
    }
    for (int i = 0; i <= m_nDegree; ++i) {
        for (int j = 0; j <= other.m_nDegree; ++j) {
            long long p = 0;
            long long& slot = out.m_pCoefficients[i + j];
            if (__builtin_mul_overflow(m_pCoefficients[i], other.m_pCoefficients[j], &p)
                || __builtin_add_overflow(slot, p, &slot)) {
                // A coefficient beyond 64 bits: no product rather than a wrong one.
                MIntegerPolynomial invalid;
                invalid.m_bOverflow = 1;
                return invalid;
            }
        }
    }
    out.m_nDegree = static_cast<int>(degree);
    return out;
}

// ---------------------------------------------------------------------------
// Division

MIntegerPolynomial* MIntegerPolynomial::divideBy(long r)
{
    if (!isValid() || m_nDegree == 0 || r == LONG_MIN)
        return nullptr;
    int const n = m_nDegree;
    std::vector<long long> q(static_cast<size_t>(n));
    Wide v = m_pCoefficients[n];
    for (int k = n - 1; k >= 0; --k) {
        q[static_cast<size_t>(k)] = static_cast<long long>(v);
        v = Wide(r) * v + m_pCoefficients[k];
        if (outsideGuard(v))
            return nullptr;
    }
    if (v != 0)
        return nullptr;
    for (int k = 0; k < n; ++k)
        m_pCoefficients[k] = q[static_cast<size_t>(k)];
    m_pCoefficients[n] = 0;
    m_nDegree = n - 1;
    return new MIntegerPolynomial(1L, -r);
}

MIntegerPolynomial* MIntegerPolynomial::divideBy(long a, long b)
{
    if (a == 0 || !isValid() || m_nDegree == 0 || b == LONG_MIN)
        return nullptr;
    if (a == 1)
        return divideBy(b);
    if (!isDivisibleBy(a, b))
        return nullptr;
    int const n = m_nDegree;
    // The test above succeeded, so every step below is exact and guarded.
    Wide q = Wide(m_pCoefficients[n]) / a;
    std::vector<long long> quotient(static_cast<size_t>(n));
    quotient[static_cast<size_t>(n - 1)] = static_cast<long long>(q);
    for (int k = n - 1; k >= 1; --k) {
        q = (Wide(b) * q + m_pCoefficients[k]) / a;
        quotient[static_cast<size_t>(k - 1)] = static_cast<long long>(q);
    }
    for (int k = 0; k < n; ++k)
        m_pCoefficients[k] = quotient[static_cast<size_t>(k)];
    m_pCoefficients[n] = 0;
    m_nDegree = n - 1;
    return new MIntegerPolynomial(a, -b);
}

bool MIntegerPolynomial::isDivisibleBy(long a, long b)
{
    if (a == 0 || !isValid() || m_nDegree == 0)
        return false;
    int const n = m_nDegree;
    if (a == 1) {
        Wide v = m_pCoefficients[n];
        for (int k = n - 1; k >= 0; --k) {
            v = Wide(b) * v + m_pCoefficients[k];
            if (outsideGuard(v))
                return false;
        }
        return v == 0;
    }
    Wide q = m_pCoefficients[n];
    if (q % a != 0)
        return false;
    q /= a;
    if (outsideGuard(q))
        return false;
    for (int k = n - 1; k >= 0; --k) {
        Wide const t = Wide(b) * q + m_pCoefficients[k];
        if (t % a != 0)
            return false;
        q = t / a;
        if (outsideGuard(q))
            return false;
    }
    return q == 0;
}

namespace {

// Division by a x^2 + b x + c: the quotient coefficients, lowest power
// first, when the division is exact and every quotient value passes the
// guard.
bool quadraticQuotient(long long const* p, int n, long a, long b, long c,
                       std::vector<long long>& quotient)
{
    if (a == 0 || n < 2)
        return false;
    quotient.assign(static_cast<size_t>(n - 1), 0);
    Wide g = p[n];
    Wide h = p[n - 1];
    for (int k = n; k >= 2; --k) {
        if (g % a != 0)
            return false;
        Wide const q = g / a;
        if (outsideGuard(q))
            return false;
        quotient[static_cast<size_t>(k - 2)] = static_cast<long long>(q);
        Wide const next = p[k - 2];
        g = h - Wide(b) * q;
        h = next - Wide(c) * q;
    }
    return g == 0 && h == 0;
}

} // namespace

MIntegerPolynomial* MIntegerPolynomial::divideBy(long a, long b, long c)
{
    if (a == 0) {
        if (c == LONG_MIN)
            return nullptr;
        return divideBy(b, -c);
    }
    if (!isValid() || m_nDegree < 2)
        return nullptr;
    std::vector<long long> quotient;
    if (!quadraticQuotient(m_pCoefficients, m_nDegree, a, b, c, quotient))
        return nullptr;
    int const n = m_nDegree;
    for (int k = 0; k <= n; ++k)
        m_pCoefficients[k] = k <= n - 2 ? quotient[static_cast<size_t>(k)] : 0;
    m_nDegree = n - 2;
    return new MIntegerPolynomial(a, b, c);
}

bool MIntegerPolynomial::isDivisibleBy(long a, long b, long c)
{
    if (!isValid() || m_nDegree < 2)
        return false;
    if (a == 0)
        return c != LONG_MIN && isDivisibleBy(b, -c);
    std::vector<long long> quotient;
    return quadraticQuotient(m_pCoefficients, m_nDegree, a, b, c, quotient);
}

// ---------------------------------------------------------------------------
// Factoring

int MIntegerPolynomial::numPositiveFactorsUpperBound(long long v)
{
    unsigned long long const m = magnitude(v);
    bool const odd = (m & 1ULL) != 0;
    Record const* table = odd ? kOddRecords : kEvenRecords;
    size_t const count = odd ? std::size(kOddRecords) : std::size(kEvenRecords);
    int best = 1;
    for (size_t i = 0; i < count; ++i) {
        if (static_cast<unsigned long long>(table[i].n) > m)
            break;
        best = table[i].divisors;
    }
    return best;
}

bool MIntegerPolynomial::extractCommonFactor(CPtrList* factors)
{
    if (!isValid() || m_nDegree == 0)
        return false;
    long long const constant = m_pCoefficients[0];
    if (constant == 1 || constant == -1)
        return false;
    unsigned long long g = magnitude(m_pCoefficients[m_nDegree]);
    if (g >= 2) {
        for (int k = m_nDegree - 1; k >= 0 && g > 1; --k) {
            if (m_pCoefficients[k] != 0)
                g = gcdU(g, magnitude(m_pCoefficients[k]));
        }
    }
    if (countTerms() < 2 || (g == 1 && constant != 0))
        return false;
    if (g > static_cast<unsigned long long>(LLONG_MAX)) {
        // Every coefficient is -2^63 or 0: the factor 2^63 has no 64-bit value.
        m_bOverflow = 1;
        return false;
    }
    int m = 0;
    while (m_pCoefficients[m] == 0)
        ++m;
    auto* f = new MIntegerPolynomial(m + 1);
    f->setCoefficient(m, static_cast<long long>(g));
    if (factors)
        factors->AddTail(f);
    else
        delete f;
    long long const gl = static_cast<long long>(g);
    for (int k = m; k <= m_nDegree; ++k)
        m_pCoefficients[k - m] = m_pCoefficients[k] / gl;
    for (int k = m_nDegree - m + 1; k <= m_nDegree; ++k)
        m_pCoefficients[k] = 0;
    m_nDegree -= m;
    return true;
}

bool MIntegerPolynomial::factorByRationalRoots(CPtrList* factors)
{
    if (!isValid() || m_nDegree < 2)
        return true;
    if (m_nDegree == 2) {
        // b^2 < 4ac, as floor(b^2 / 4) < ac so that nothing leaves 128 bits.
        Wide const b = m_pCoefficients[1];
        Wide const ac = Wide(m_pCoefficients[2]) * m_pCoefficients[0];
        if ((b * b) / 4 < ac)
            return false;
    }
    long long const lead = m_pCoefficients[m_nDegree];
    long long const constant = m_pCoefficients[0];
    // Candidate lists of larger magnitudes are neither needed for worksheet
    // polynomials nor cheap to search.
    if (outsideGuard(lead) || outsideGuard(constant)) {
        m_bOverflow = 1;
        return false;
    }
    std::vector<long long> const p = candidateDivisors(magnitude(lead));
    std::vector<long long> const q = candidateDivisors(magnitude(constant));

    bool const onlyNegative = m_nDegree == 2 && m_pCoefficients[0] > 0
                              && m_pCoefficients[1] > 0 && m_pCoefficients[2] > 0;
    BudgetScope budget;
    // A search that could not finish within the budget is not started.
    if (!budget.allows((onlyNegative ? 1.0L : 2.0L) * p.size() * q.size())) {
        m_bOverflow = 1;
        return false;
    }
    Values values = valuesAtOnes(m_pCoefficients, m_nDegree);
    for (int sign : {1, -1}) {
        if (sign == 1 && onlyNegative)
            continue;
        for (long long pi : p) {
            for (auto it = q.rbegin(); it != q.rend(); ++it) {
                long long const root = sign * *it;
                for (;;) {
                    if (m_nDegree < 2)
                        return true;
                    if (!budget.spend(1)) {
                        m_bOverflow = 1;
                        return false;
                    }
                    // A factor p x - r of an integer polynomial divides its
                    // values: p - r divides P(1) and p + r divides P(-1).
                    if (!divides(Wide(pi) - root, values.atOne)
                        || !divides(Wide(pi) + root, values.atMinusOne))
                        break;
                    if (!budget.spend(m_nDegree + 1)) {
                        m_bOverflow = 1;
                        return false;
                    }
                    MIntegerPolynomial* f = divideBy(pi, root);
                    if (!f)
                        break;
                    if (factors)
                        factors->AddTail(f);
                    else
                        delete f;
                    values = valuesAtOnes(m_pCoefficients, m_nDegree);
                }
            }
        }
    }
    return true;
}

bool MIntegerPolynomial::factorByQuadraticInterpolation(CPtrList* factors, int allowMiddle)
{
    if (!isValid() || m_nDegree < 3)
        return true;
    Wide atMinusOne = m_pCoefficients[m_nDegree];
    Wide atOne = m_pCoefficients[m_nDegree];
    for (int k = m_nDegree - 1; k >= 0; --k) {
        atMinusOne = -atMinusOne + m_pCoefficients[k];
        atOne = atOne + m_pCoefficients[k];
        if (outsideGuard(atMinusOne) || outsideGuard(atOne))
            return false;
    }
    long long const atZero = m_pCoefficients[0];
    if (outsideGuard(atZero)) {
        m_bOverflow = 1;
        return false;
    }
    std::vector<long long> const fs = candidateDivisors(magnitude(static_cast<long long>(atMinusOne)));
    auto withNegatives = [](std::vector<long long> v) {
        size_t const n = v.size();
        for (size_t i = 0; i < n; ++i)
            v.push_back(-v[i]);
        return v;
    };
    std::vector<long long> const gs = withNegatives(candidateDivisors(magnitude(atZero)));
    std::vector<long long> const ts =
        withNegatives(candidateDivisors(magnitude(static_cast<long long>(atOne))));

    // A = (f + t - 2g) / 2 must divide the leading coefficient, so for each
    // f and g only the t = 2A + 2g - f over the divisors A of the leading
    // coefficient can succeed. When those are fewer than the t values, they
    // are looked up and tried in the order of the t list; the leading
    // coefficient only shrinks to divisors of itself as factors come out.
    std::vector<long long> leadDivisors;
    long long const lead = m_pCoefficients[m_nDegree];
    if (!outsideGuard(lead)) {
        leadDivisors = withNegatives(candidateDivisors(magnitude(lead)));
        leadDivisors.erase(std::remove(leadDivisors.begin(), leadDivisors.end(), 0LL),
                           leadDivisors.end());
    }
    bool const lookUp = !leadDivisors.empty() && leadDivisors.size() < ts.size();
    std::vector<std::pair<long long, size_t>> tIndex; // (t, first position in ts)
    if (lookUp) {
        for (size_t i = 0; i < ts.size(); ++i)
            tIndex.emplace_back(ts[i], i);
        std::stable_sort(tIndex.begin(), tIndex.end(),
                         [](auto const& x, auto const& y) { return x.first < y.first; });
    }

    BudgetScope budget;
    long double const perPair = lookUp ? 2.0L * leadDivisors.size() : 1.0L * ts.size();
    if (!budget.allows(perPair * fs.size() * gs.size())) {
        m_bOverflow = 1;
        return false;
    }
    bool spent = false;
    std::vector<size_t> order;
    // Tries the quadratic with values f, g, t at -1, 0, 1 while it divides;
    // false when the search is over (degree below 3 or budget spent).
    auto tryTriple = [&](long long f, long long g, long long t) {
        long long const twiceA = f + t - 2 * g;
        if (twiceA == 0 || twiceA % 2 != 0)
            return true;
        long long const a = twiceA / 2;
        if (Wide(m_pCoefficients[m_nDegree]) % a != 0)
            return true;
        if (!allowMiddle && f != t)
            return true;
        long const b = static_cast<long>((t - f) / 2);
        for (;;) {
            if (m_nDegree < 3)
                return false;
            if (!budget.spend(m_nDegree + 1)) {
                m_bOverflow = 1;
                spent = true;
                return false;
            }
            MIntegerPolynomial* factor = divideBy(a, b, g);
            if (!factor)
                return true;
            if (factors)
                factors->AddTail(factor);
            else
                delete factor;
        }
    };
    for (long long f : fs) {
        for (long long g : gs) {
            if (m_nDegree < 3)
                return true;
            if (!budget.spend(lookUp ? 2 * static_cast<long long>(leadDivisors.size())
                                     : static_cast<long long>(ts.size()))) {
                m_bOverflow = 1;
                return false;
            }
            if (!lookUp) {
                for (long long t : ts) {
                    if (!tryTriple(f, g, t))
                        return !spent;
                }
                continue;
            }
            order.clear();
            for (long long a : leadDivisors) {
                Wide const t = 2 * Wide(a) + 2 * Wide(g) - f;
                auto it = std::lower_bound(
                    tIndex.begin(), tIndex.end(), t,
                    [](std::pair<long long, size_t> const& x, Wide v) { return Wide(x.first) < v; });
                if (it != tIndex.end() && Wide(it->first) == t)
                    order.push_back(it->second);
            }
            std::sort(order.begin(), order.end());
            order.erase(std::unique(order.begin(), order.end()), order.end());
            for (size_t i : order) {
                if (!tryTriple(f, g, ts[i]))
                    return !spent;
            }
        }
    }
    return true;
}

bool MIntegerPolynomial::factorPiece(MIntegerPolynomial& piece, CPtrList* factors, int coefLimit,
                                     int allowMiddle)
{
    piece.extractCommonFactor(factors);
    if (piece.m_nDegree > 1 && (coefLimit <= 0 || piece.coefAllLessThan(coefLimit))) {
        if (!piece.factorByQuadraticForm(factors, coefLimit, allowMiddle)) {
            piece.factorByRationalRoots(factors);
            piece.factorByQuadraticInterpolation(factors, allowMiddle);
        }
    }
    if (piece.m_bOverflow)
        m_bOverflow = 1;
    // A constant piece is a factor too unless it is 1; dropping it would lose
    // part of the product.
    bool const keep = piece.m_nDegree != 0 || piece.m_pCoefficients[0] != 1;
    if (keep && factors) {
        auto* copy = new MIntegerPolynomial(piece);
        copy->m_bOverflow = 0;
        factors->AddTail(copy);
    }
    return keep;
}

bool MIntegerPolynomial::factorByQuadraticForm(CPtrList* factors, int coefLimit, int allowMiddle)
{
    if (!isValid())
        return false;
    int const n = m_nDegree;
    if (n < 4 || n % 2 != 0)
        return false;
    BudgetScope budget;
    int const h = n / 2;
    for (int k = 1; k < n; ++k) {
        if (k != h && m_pCoefficients[k] != 0)
            return false;
    }
    MIntegerPolynomial y(m_pCoefficients[n], m_pCoefficients[h], m_pCoefficients[0]);
    CPtrList found;
    y.extractCommonFactor(&found);
    if (y.m_nDegree > 1 && (coefLimit <= 0 || y.coefAllLessThan(coefLimit))) {
        y.factorByRationalRoots(&found);
        y.factorByQuadraticInterpolation(&found, allowMiddle);
    }
    if (y.m_bOverflow)
        m_bOverflow = 1;
    if (found.IsEmpty())
        return false;

    // Each piece in y becomes a piece in x^h: the factors found, then what
    // remains of the quadratic.
    auto inX = [h](MIntegerPolynomial const& inY) {
        MIntegerPolynomial out(inY.m_nDegree * h + 1);
        for (int j = 0; j <= inY.m_nDegree; ++j)
            out.m_pCoefficients[j * h] = inY.m_pCoefficients[j];
        out.m_nDegree = inY.m_nDegree * h;
        out.normalizeDegree();
        return out;
    };
    while (!found.IsEmpty()) {
        auto* f = static_cast<MIntegerPolynomial*>(found.RemoveHead());
        MIntegerPolynomial piece = inX(*f);
        delete f;
        factorPiece(piece, factors, coefLimit, allowMiddle);
    }
    MIntegerPolynomial rest = inX(y);
    factorPiece(rest, factors, coefLimit, allowMiddle);

    std::memset(m_pCoefficients, 0, sizeof(long long) * static_cast<size_t>(m_nCapacity));
    m_pCoefficients[0] = 1;
    m_nDegree = 0;
    return true;
}

bool MIntegerPolynomial::factor(CPtrList* factors, int coefLimit, int allowMiddle)
{
    BudgetScope budget;
    extractCommonFactor(factors);
    if (!isValid() || m_nDegree < 2)
        return true;
    if (coefLimit > 0 && !coefAllLessThan(coefLimit))
        return true;
    if (!factorByQuadraticForm(factors, coefLimit, allowMiddle)) {
        factorByRationalRoots(factors);
        factorByQuadraticInterpolation(factors, allowMiddle);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Bounds of real roots

bool MIntegerPolynomial::syntheticRow(long r, long long* row) const
{
    Wide v = m_pCoefficients[m_nDegree];
    row[0] = static_cast<long long>(v);
    for (int k = m_nDegree - 1, i = 1; k >= 0; --k, ++i) {
        v = Wide(r) * v + m_pCoefficients[k];
        if (outsideGuard(v))
            return false;
        row[i] = static_cast<long long>(v);
    }
    return true;
}

bool MIntegerPolynomial::valuePassesUpperBoundTest(long r) const
{
    if (!isValid() || m_nDegree < 1 || leadingCoefficientIsNegative() || r < 0)
        return false;
    std::vector<long long> row(static_cast<size_t>(m_nDegree) + 1);
    if (!syntheticRow(r, row.data()))
        return false;
    return std::all_of(row.begin(), row.end(), [](long long v) { return v >= 0; });
}

bool MIntegerPolynomial::valuePassesLowerBoundTest(long r) const
{
    if (!isValid() || m_nDegree < 1 || leadingCoefficientIsNegative() || r > 0)
        return false;
    std::vector<long long> row(static_cast<size_t>(m_nDegree) + 1);
    if (!syntheticRow(r, row.data()))
        return false;
    for (size_t i = 1; i < row.size(); ++i) {
        bool const wantNonPositive = i % 2 == 1;
        if (wantNonPositive ? row[i] > 0 : row[i] < 0)
            return false;
    }
    return true;
}

long MIntegerPolynomial::getLeastUpperBound() const
{
    if (!isValid() || m_nDegree < 1 || leadingCoefficientIsNegative())
        return -1;
    double const start = -static_cast<double>(m_pCoefficients[m_nDegree - 1])
                         / static_cast<double>(m_pCoefficients[m_nDegree]);
    if (start >= 1000)
        return -1;
    long r = start <= 0 ? 0 : roundUp(start);
    for (; r <= 999; ++r) {
        if (valuePassesUpperBoundTest(r))
            return r;
    }
    return -1;
}

long MIntegerPolynomial::getGreatestLowerBound() const
{
    if (!isValid() || m_nDegree < 1 || leadingCoefficientIsNegative())
        return 1;
    double const start = -static_cast<double>(m_pCoefficients[m_nDegree - 1])
                         / static_cast<double>(m_pCoefficients[m_nDegree]);
    if (start < -999)
        return 1;
    long r = start >= 0 ? 0 : roundDown(start);
    for (; r >= -999; --r) {
        if (valuePassesLowerBoundTest(r))
            return r;
    }
    return 1;
}

CString MIntegerPolynomial::dumpSyntheticDivisionBy(long r) const
{
    CString out;
    if (!isValid())
        return out;
    std::vector<long long> row(static_cast<size_t>(m_nDegree) + 1);
    Wide v = m_pCoefficients[m_nDegree];
    for (int k = m_nDegree, i = 0; k >= 0; --k, ++i) {
        if (k < m_nDegree)
            v = Wide(r) * v + m_pCoefficients[k];
        // The row ends where a value leaves the guarded range.
        if (outsideGuard(v) && k < m_nDegree)
            break;
        CString entry;
        entry.Format(i == 0 ? "%lli" : "   %lli", static_cast<long long>(v));
        out += entry;
    }
    return out;
}

// ---------------------------------------------------------------------------
// The polynomial as an expression

MExpression::MExpression(MIntegerPolynomial const& p, char letter, int ascending)
{
    m_Term = MTerm(0L);
    m_nStatus = StatusSimplified;
    auto termOf = [letter](long long c, int k) {
        if (k == 0)
            return MTerm(static_cast<long>(c));
        return MTerm(MNumber(static_cast<long>(c), 0), MVar(letter, k, nullptr));
    };
    int const n = p.isValid() ? p.getDegree() : -1;
    int nonzero = 0;
    int only = 0;
    for (int k = 0; k <= n; ++k) {
        if (p[static_cast<unsigned>(k)] != 0) {
            ++nonzero;
            only = k;
        }
    }
    if (nonzero == 0)
        return;
    if (nonzero == 1) {
        m_Term = termOf(p[static_cast<unsigned>(only)], only);
        return;
    }
    m_nType = TypeSum;
    m_Children.growTo(nonzero);
    for (int i = 0; i <= n; ++i) {
        int const k = ascending ? i : n - i;
        long long const c = p[static_cast<unsigned>(k)];
        if (c == 0)
            continue;
        auto* child = new MExpression(termOf(c, k));
        child->m_nStatus = StatusSimplified;
        m_Children.append(child);
    }
}
