// Power rules: a power node (base, exponent) brought to its simplified form.
#include "math/expression/MExpression.h"
#include "math/numbers/MNumber.h"
#include "math/numbers/MSimplificationOptions.h"
#include "math/simplify/MSimplifyRules.h"
#include "math/simplify/MSimplifySupport.h"
#include "math/numbers/MTerm.h"
#include "helpers/problems/NumericUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

using namespace simplify_rules;

namespace {

// Largest exponent that is written out as a repeated product. Beyond it the
// power stays a power: a huge exponent would build millions of nodes.
constexpr long kMaxRepeatedFactors = 256;

// Most terms a power of a sum is expanded into; a larger power of a sum
// stays a power.
constexpr long kMaxMultinomialProducts = 2000;

// n choose k when it fits in a long, else 0. The step products r * (n - i + 1)
// are taken in 128 bits: C(66, 33) fits although its last step does not.
long exactBinomial(long n, long k)
{
    if (k < 0 || n < 0 || k > n)
        return 0;
    k = std::min(k, n - k);
    unsigned __int128 r = 1;
    for (long i = 1; i <= k; ++i) {
        r = r * static_cast<unsigned __int128>(n - k + i) / static_cast<unsigned __int128>(i);
        if (r > static_cast<unsigned __int128>(std::numeric_limits<long>::max()))
            return 0;
    }
    return static_cast<long>(r);
}

// The child becomes its own negative: a term leaf changes the sign of its
// coefficient, anything else becomes the product -1 times it.
void negateChild(MExpression& parent, int i)
{
    MExpression* c = parent.m_Children[i];
    if (isTerm(c)) {
        c->m_Term.changeSign();
        c->m_Term.setStatus(0);
        c->m_nStatus = MExpression::StatusUnsimplified;
        return;
    }
    auto* product = new MExpression(MExpression::TypeProduct, newInt(-1), c);
    parent.m_Children.replace(i, product);
}

// The integer k with base^k = y, when y is a power of the base to a
// decimal's precision: a logarithm of an exact power stays exact
// (log(10, 0.001) is -3, not -2.9999999999999996).
bool exactLogarithm(MNumber const& base, MNumber const& y, long& k)
{
    if (base.isImaginary() || y.isImaginary())
        return false;
    double const b = base.asDecimal();
    double const v = y.asDecimal();
    if (!(b > 0) || !(v > 0) || b == 1 || !std::isfinite(b) || !std::isfinite(v))
        return false;
    double const guess = std::round(std::log(v) / std::log(b));
    if (!(std::fabs(guess) <= 64))
        return false;
    double const power = std::pow(b, guess);
    if (!(std::fabs(power - v) <= 1e-12 * v))
        return false;
    k = static_cast<long>(guess);
    return true;
}

bool isPower(MExpression const& e)
{
    return e.m_nType == MExpression::TypePower && e.m_Children.count() == 2;
}

} // namespace

void MExpression::simplifyTerm(int mode)
{
    if (m_nType == TypeTerm)
        m_Term.simplify(mode);
}

void MExpression::simplifyExponent(MSimplificationOptions* options)
{
    if (m_nType == TypeInvalid)
        return;
    for (int i = 0; i < m_Children.count(); ++i) {
        MExpression* c = m_Children[i];
        c->simplify(options);
        if (c->m_nType == TypeInvalid) {
            destroyTree();
            return;
        }
    }
    if (!isPower(*this))
        return;
    checkForDoubleExponent(options);
    checkForDecimalNumbers();
    checkForEvenPowerOfAbs();
    checkForLogAsExponent();
    changePowerToRoot(kContextSimplify, options);
    reduceIndexOfRoot(kContextSimplify, options);
    applyExponentToQuotient(kContextSimplify, options);
    if (!options || options->expandPowersOfSums)
        expandPowerOfSum(options);
    applySimpleExponent(kContextSimplify, options);
    applyExponentToProduct(kContextSimplify, options);
    applyExponentToTerm(kContextSimplify, options);
    checkForSpecialPowers();
    checkForNegativeExponent(kContextSimplify, options);
}

void MExpression::checkForDoubleExponent(MSimplificationOptions* options)
{
    if (!isPower(*this) || !isPower(*m_Children[0]))
        return;
    MExpression* inner = m_Children[0];
    MExpression* x = inner->m_Children[0];
    MExpression* b = m_Children[1];
    inner->m_Children.remove(0);
    m_Children.remove(1);
    m_Children.replace(0, x);
    // The inner power node becomes the product of the two exponents.
    inner->m_Children.append(b);
    inner->m_nType = TypeProduct;
    inner->m_nStatus = StatusUnsimplified;
    inner->m_bSizeCached = 0;
    inner->simplify(options);
    m_Children.append(inner);
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
    if (inner->m_nType == TypeInvalid)
        destroyTree();
}

void MExpression::checkForDecimalNumbers()
{
    if ((m_nType != TypePower && m_nType != TypeLog) || m_Children.count() != 2)
        return;
    MExpression const* a = m_Children[0];
    MExpression const* b = m_Children[1];
    if (!isNumberTerm(a) || !isNumberTerm(b))
        return;
    if (a->m_Term.getCoef().getType() != MNumber::TypeDecimal
        && b->m_Term.getCoef().getType() != MNumber::TypeDecimal)
        return;
    long k = 0;
    if (m_nType == TypeLog && a->m_Term.isNumber(0, 0) && b->m_Term.isNumber(0, 0)
        && exactLogarithm(a->m_Term.getCoef(), b->m_Term.getCoef(), k)) {
        MExpression exact{MTerm(MNumber(k, 0))};
        exact.m_nStatus = StatusUnsimplified;
        *this = std::move(exact);
        return;
    }
    double v = 0;
    if (!asDecimal(v, 0, 0)) {
        destroyTree();
        return;
    }
    MExpression value{MTerm(MNumber(v, 0))};
    value.m_nStatus = StatusUnsimplified;
    *this = std::move(value);
}

int MExpression::checkForEvenPowerOfAbs()
{
    if (!isPower(*this))
        return 0;
    MExpression* base = m_Children[0];
    long n = 0;
    if (base->m_nType != TypeAbs || base->m_Children.count() != 1
        || !isIntegerTerm(m_Children[1], n) || n <= 0 || n % 2 != 0)
        return 0;
    auto* arg = new MExpression(*base->m_Children[0]);
    delete m_Children.replace(0, arg);
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
    return 1;
}

int MExpression::checkForLogAsExponent()
{
    if (!isPower(*this))
        return 0;
    MExpression const* exponent = m_Children[1];
    if (exponent->m_nType != TypeLog || exponent->m_Children.count() != 2)
        return 0;
    if (!(*exponent->m_Children[0] == *m_Children[0]))
        return 0;
    becomeCopyOf(*this, *exponent->m_Children[1]);
    m_nStatus = StatusUnsimplified;
    return 1;
}

int MExpression::changePowerToRoot(int context, MSimplificationOptions* options)
{
    if (options && !options->powersToRoots)
        return 1;
    if (!isPower(*this))
        return 0;
    changeFractionsToDivision();
    MExpression const* exponent = m_Children[1];
    if (exponent->m_nType != TypeQuotient || exponent->m_Children.count() != 2
        || !isNumberTerm(exponent->m_Children[0]) || !isNumberTerm(exponent->m_Children[1]))
        return 0;
    MExpression radicand = (*m_Children[0]) ^ (*exponent->m_Children[0]);
    MExpression r = root(*exponent->m_Children[1], radicand);
    *this = std::move(r);
    finishRebuilt(*this, context, options);
    return 1;
}

void MExpression::reduceIndexOfRoot(int context, MSimplificationOptions* options)
{
    if (!isPower(*this))
        return;
    MExpression* base = m_Children[0];
    if (base->m_nType != TypeRoot || base->m_Children.count() != 2)
        return;
    long n = 0;
    long m = 0;
    if (!isIntegerTerm(base->m_Children[0], n) || !isIntegerTerm(m_Children[1], m) || n == 0)
        return;
    long const g = std::gcd(m, n);
    if (g <= 1)
        return;
    delete m_Children.replace(1, newInt(m / g));
    delete base->m_Children.replace(0, newInt(n / g));
    base->m_nStatus = StatusUnsimplified;
    base->m_bSizeCached = 0;
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
    finishRebuilt(*this, context, options);
}

int MExpression::applyExponentToQuotient(int context, MSimplificationOptions* options)
{
    if (!isPower(*this))
        return 0;
    MExpression* base = m_Children[0];
    if (base->m_nType != TypeQuotient || base->m_Children.count() != 2)
        return 0;
    if (isNegativeExponent(m_Children[1])) {
        negateChild(*this, 1);
        MExpression* num = base->m_Children[0];
        base->m_Children.replace(0, base->m_Children[1]);
        base->m_Children.replace(1, num);
    }
    MExpression const& e = *m_Children[1];
    MExpression* top = new MExpression(TypePower, new MExpression(*base->m_Children[0]),
                                       new MExpression(e));
    MExpression* bottom = new MExpression(TypePower, new MExpression(*base->m_Children[1]),
                                          new MExpression(e));
    MExpression q(TypeQuotient, top, bottom);
    *this = std::move(q);
    finishRebuilt(*this, context, options);
    return 1;
}

void MExpression::expandPowerOfSum(MSimplificationOptions* options)
{
    if (!isPower(*this))
        return;
    MExpression* sum = m_Children[0];
    MExpression const* exponent = m_Children[1];
    if (sum->m_nType != TypeSum || !isNumberTerm(exponent) || exponent->m_Term.isImaginary())
        return;
    MNumber c = exponent->m_Term.getCoef();
    long n = 0;
    if (c.getType() != MNumber::TypeInteger || !c.asLong(n) || n < 2 || n > kMaxRepeatedFactors)
        return;
    int const k = sum->m_Children.count();
    if (k < 1)
        return;
    long const products = numberCombinations(n + k - 1, n);
    if (products <= 0 || products > kMaxMultinomialProducts)
        return;


    // powers[i][j] = t_i^j, each prepared once.
    std::vector<std::vector<MExpression*>> powers(k, std::vector<MExpression*>(n + 1, nullptr));
    bool const unbudgeted = !options || options->depthBudget < 0;
    for (int i = 0; i < k; ++i) {
        powers[i][1] = new MExpression(*sum->m_Children[i]);
        for (long j = 2; j <= n; ++j) {
            MExpression const* last = powers[i][j - 1];
            if (unbudgeted && simplify_support::isPlainTerm(last)
                && simplify_support::isPlainTerm(powers[i][1])) {
                powers[i][j] = simplify_support::multipliedTerm(*last, powers[i][1]->m_Term);
                if (powers[i][j])
                    continue;
            }
            auto* p = new MExpression(TypeProduct, new MExpression(*last),
                                      new MExpression(*sum->m_Children[i]));
            p->simplify(options);
            powers[i][j] = p;
        }
    }

    // Powers of plain terms multiply straight into the terms their products
    // would simplify to; a coefficient past the exact range builds the
    // products after all.
    bool plain = unbudgeted;
    for (int i = 0; i < k && plain; ++i)
        for (long j = 1; j <= n && plain; ++j)
            plain = simplify_support::isPlainTerm(powers[i][j]);

    MExpression expansion(TypeSum, nullptr);
    expansion.m_Children.growTo(static_cast<int>(products));
    // Non-decreasing index sequences of length n, in lexicographic order.
    std::vector<int> idx(n, 0);
    std::vector<int> count(k, 0);
    while (true) {
        std::fill(count.begin(), count.end(), 0);
        for (int v : idx)
            ++count[v];
        // n! / (count_0! ... count_k-1!) as a product of binomial
        // coefficients; past 64 bits the power is left to the repeated
        // product, which multiplies it out with decimals. The expansion is
        // used for every exponent, so that like terms of powers such as
        // y^q and y^q combine at once rather than after 2^n products.
        long coef = 1;
        long left = n;
        for (int i = 0; i < k && coef > 0; ++i) {
            if (count[i] == 0)
                continue;
            long const b = exactBinomial(left, count[i]);
            if (b <= 0 || __builtin_mul_overflow(coef, b, &coef))
                coef = 0;
            left -= count[i];
        }
        if (coef <= 0) {
            for (auto& row : powers)
                for (MExpression* e : row)
                    delete e;
            return;
        }
        if (plain) {
            MExpression* term = newInt(coef);
            term->simplify(options);
            for (int i = 0; i < k && term; ++i) {
                if (count[i] == 0)
                    continue;
                term->m_Term *= powers[i][count[i]]->m_Term;
                if (simplify_support::hasLostValue(term)) {
                    delete term;
                    term = nullptr;
                }
            }
            if (term) {
                term->m_nStatus = StatusSimplified;
                term->m_bSizeCached = 0;
                expansion.m_Children.append(term);
            } else {
                plain = false;
                expansion.m_Children.deleteAll();
                std::fill(idx.begin(), idx.end(), 0);
                continue;
            }
        } else {
            auto* product = new MExpression(TypeProduct, newInt(coef));
            for (int i = 0; i < k; ++i) {
                if (count[i] > 0)
                    product->m_Children.append(new MExpression(*powers[i][count[i]]));
            }
            expansion.m_Children.append(product);
        }
        int p = static_cast<int>(n) - 1;
        while (p >= 0 && idx[p] == k - 1)
            --p;
        if (p < 0)
            break;
        int const next = idx[p] + 1;
        for (long q = p; q < n; ++q)
            idx[q] = next;
    }
    for (auto& row : powers)
        for (MExpression* e : row)
            delete e;
    *this = std::move(expansion);
    simplify(options);
}

int MExpression::applySimpleExponent(int context, MSimplificationOptions* options)
{
    if (!isPower(*this))
        return 0;
    MExpression* base = m_Children[0];
    long n = 0;
    if (!isIntegerTerm(m_Children[1], n))
        return 0;
    if (options && !options->expandPowersOfSums && base->m_nType == TypeSum && n != 1)
        return 0;
    if (base->m_nType == TypeAbs || n < 1 || n > kMaxRepeatedFactors)
        return 0;
    if (isTerm(base) && n > 1) {
        // An integer coefficient whose power does not fit in 64 bits would
        // multiply out to the error number: the power stays as it is.
        MNumber const c = base->m_Term.getCoef();
        long value = 0;
        MNumber real = c;
        real.makeReal();
        if (c.getType() == MNumber::TypeInteger && real.asLong(value)) {
            long power = 1;
            for (long i = 0; i < n; ++i)
                if (__builtin_mul_overflow(power, value, &power))
                    return 0;
        }
    }
    if (base->m_nType == TypeSum && n > 1) {
        // A power of a sum of k terms has up to C(n + k - 1, n) terms.
        long const terms = numberCombinations(n + base->m_Children.count() - 1, n);
        if (terms <= 0 || terms > kMaxMultinomialProducts)
            return 0;
    }
    m_Children.deleteAt(1);
    for (long i = 1; i < n; ++i)
        m_Children.append(new MExpression(*base));
    m_nType = TypeProduct;
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
    finishRebuilt(*this, context, options);
    return 1;
}

void MExpression::applyExponentToProduct(int context, MSimplificationOptions* options)
{
    if (!options || !options->exponentOverProducts || !isPower(*this))
        return;
    MExpression* base = m_Children[0];
    if (base->m_nType != TypeProduct)
        return;
    MExpression const& e = *m_Children[1];
    MExpression product(TypeProduct, nullptr);
    for (int i = 0; i < base->m_Children.count(); ++i)
        product.m_Children.append(
            new MExpression(TypePower, new MExpression(*base->m_Children[i]), new MExpression(e)));
    *this = std::move(product);
    finishRebuilt(*this, context, options);
}

void MExpression::applyExponentToTerm(int context, MSimplificationOptions* options)
{
    if (!options || !options->exponentIntoTerms || !isPower(*this))
        return;
    MExpression const* base = m_Children[0];
    if (!isTerm(base) || base->m_Term.isNumber(1, 1))
        return;
    MTerm t = base->m_Term;
    if (t.getCoef() == g_Num_1 && t.getDegree(0) == 1)
        return;
    MExpression distributed = t.distributeExponent(*m_Children[1]);
    *this = std::move(distributed);
    m_nStatus = StatusUnsimplified;
    finishRebuilt(*this, context, options);
}

int MExpression::checkForSpecialPowers()
{
    if (!isPower(*this))
        return 0;
    MExpression const* base = m_Children[0];
    MExpression const* exponent = m_Children[1];
    bool const base0 = isTerm(base) && base->m_Term == g_TermNum_0;
    bool const base1 = isTerm(base) && base->m_Term == g_TermNum_1;
    bool const exp0 = isTerm(exponent) && exponent->m_Term == g_TermNum_0;
    bool const exp1 = isTerm(exponent) && exponent->m_Term == g_TermNum_1;
    if (base0 && exp0) {
        destroyTree();
        return 1;
    }
    if (exp0) {
        becomeCopyOf(*this, g_ExpNum_1);
        return 1;
    }
    if (base0) {
        // 0 to a negative power divides by zero.
        double v = 0;
        if (exponent->asDecimal(v, 0, 0) && v < 0) {
            destroyTree();
            return 1;
        }
        becomeCopyOf(*this, g_ExpNum_0);
        return 1;
    }
    if (base1) {
        becomeCopyOf(*this, g_ExpNum_1);
        return 1;
    }
    if (exp1) {
        becomeChild(0);
        return 1;
    }
    return 0;
}

int MExpression::checkForNegativeExponent(int context, MSimplificationOptions* options)
{
    if (!isPower(*this) || !isNegativeExponent(m_Children[1]))
        return 0;
    negateChild(*this, 1);
    MExpression* base = m_Children[0];
    if (base->m_nType == TypeQuotient && base->m_Children.count() == 2) {
        MExpression* num = base->m_Children[0];
        base->m_Children.replace(0, base->m_Children[1]);
        base->m_Children.replace(1, num);
        base->m_nStatus = StatusUnsimplified;
        m_nStatus = StatusUnsimplified;
        m_bSizeCached = 0;
    } else {
        auto* power = new MExpression(*this);
        power->m_nStatus = StatusUnsimplified;
        MExpression q(TypeQuotient, newInt(1), power);
        *this = std::move(q);
    }
    finishRebuilt(*this, context, options);
    return 1;
}
