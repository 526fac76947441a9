// Term operations whose results are expressions. They build unsimplified
// trees with the expression operators; callers simplify.
#include <climits>
#include <cmath>

#include "helpers/problems/IntegerFactoring.h"
#include "helpers/problems/NumericUtils.h"
#include "math/expression/MExpression.h"
#include "math/simplify/MSimplificationModes.h"
#include "math/numbers/MSimplificationOptions.h"
#include "math/numbers/MTerm.h"

namespace {

// The variables of a term, each once, in list order.
MVariableList simplifiedVars(MVariableList const& list)
{
    MVariableList copy = list;
    copy.simplify(SIMINIMIZE);
    return copy;
}

// The leaf of one variable (coefficient 1) to a power.
MExpression variableLeaf(MVar const& v, long power)
{
    MVar w(v);
    w.m_nPower = power;
    return MExpression(MTerm(w));
}

// The distinct prime factors p^k of v > 1, in increasing order. Trial
// division stops at the square root, so a large prime ends at once.
template <class Visit>
void forEachPrimePower(long v, Visit visit)
{
    if (v < 2)
        return;
    for (auto const& [p, k] : primeFactorization(static_cast<unsigned long long>(v)))
        visit(static_cast<long>(p), static_cast<long>(k));
}

// Whether the variables' product is known to be positive: even powers, or
// the constants pi and e.
bool hasKnownSign(MVariableList const& vars)
{
    for (int i = 0; i < vars.capacity(); ++i) {
        MVar const v = vars[i];
        if (v.m_cLetter == 0 || v.m_nPower % 2 == 0 || v.m_cLetter == 1 || v.m_cLetter == 'e')
            continue;
        return false;
    }
    return true;
}

} // namespace

void MTerm::reduceRoot(int n, MExpression& outside, MExpression& inside,
                       MSimplificationOptions* options) const
{
    MNumber r = m_Coef;
    r.makeReal();
    bool negative = false;
    if (r < g_Num_0) {
        r.changeSign();
        negative = true;
    }
    MNumber o;
    MNumber s;
    r.reduceRoot(n, o, s);
    if (isImaginary())
        s.makeImaginary();
    outside = MExpression(o);
    inside = MExpression(s);
    MVariableList const vars = simplifiedVars(m_Vars);
    if (negative && n % 2 == 0 && !hasKnownSign(vars)) {
        // The sign of -x is not known: only a radicand known to be negative
        // gives i outside, so the sign stays under the root.
        inside *= g_ExpNum_Neg_1;
    } else if (negative) {
        if (n == 2)
            outside *= g_ExpVar_i;
        else if (n % 2 == 0)
            inside *= g_ExpNum_Neg_1;
        else
            outside *= g_ExpNum_Neg_1;
    }
    if (n < 1)
        return;
    bool const absForEven = !options || options->absForEvenRoots;
    for (int i = 0; i < vars.capacity(); ++i) {
        MVar const v = vars[i];
        if (v.m_cLetter == 0)
            continue;
        long const q = v.m_nPower / n;
        long const rest = v.m_nPower % n;
        if (q > 0) {
            MExpression factor = variableLeaf(v, q);
            if (n % 2 == 0 && q % 2 != 0 && absForEven)
                factor = abs(factor);
            outside *= factor;
        }
        if (rest > 0)
            inside *= variableLeaf(v, rest);
    }
}

bool MTerm::isPowerOf(MTerm const& base, MExpression& exponent) const
{
    if (isImaginary() || base.isImaginary())
        return false;
    MVariableList const mine = simplifiedVars(m_Vars);
    MVariableList const theirs = simplifiedVars(base.m_Vars);
    int const n = theirs.count(0, 0);
    if (mine.count(0, 0) != n)
        return false;
    long num = 1;
    long den = 1;
    bool first = true;
    for (int i = 0; i < theirs.capacity(); ++i) {
        MVar const b = theirs[i];
        if (b.m_cLetter == 0)
            continue;
        MVariableList lookup = mine;
        MVar key = b;
        long const p = lookup.getPower(key);
        long const q = b.m_nPower;
        if (p == 0 || q == 0)
            return false;
        if (first) {
            num = p;
            den = q;
            first = false;
        } else if (static_cast<__int128>(p) * den != static_cast<__int128>(num) * q) {
            return false;
        }
    }
    MNumber ratio(num, den, 0, 0);
    ratio.simplify();
    bool const mineOne = m_Coef.isValueUnsimplified(1);
    bool const baseOne = base.m_Coef.isValueUnsimplified(1);
    if (mineOne != baseOne)
        return false;
    if (!mineOne) {
        double const k = std::log(m_Coef.asDecimal()) / std::log(base.m_Coef.asDecimal());
        if (!areEqual(k, ratio.asDecimal(), 4))
            return false;
    }
    // The ratio is already in lowest terms: its leaf is the simplified exponent.
    exponent = MExpression(ratio);
    exponent.m_Term.simplify(SIQUOTIENTOFSUMS);
    exponent.m_nStatus = MExpression::StatusSimplified;
    return true;
}

MExpression MTerm::getPrimePowerFactorization(int usePowers) const
{
    MVariableList const vars = simplifiedVars(m_Vars);
    bool const hasVars = vars.count(0, 0) > 0;
    if (m_Coef.getType() != MNumber::TypeInteger || m_Coef.isImaginary() || m_Coef.isZero()
        || (!hasVars && (m_Coef.isValueUnsimplified(1) || m_Coef.isValueUnsimplified(-1))))
        return MExpression(*this);

    long v = 0;
    MNumber c = m_Coef;
    c.asLong(v);
    bool const negative = v < 0;
    // |LONG_MIN| does not fit; its factors are those of 2^63.
    unsigned long const magnitude = negative ? 0UL - static_cast<unsigned long>(v)
                                             : static_cast<unsigned long>(v);

    MExpression result;
    bool first = true;
    auto add = [&](MExpression factor) {
        if (first) {
            result = negative ? MExpression(-1L) * factor : std::move(factor);
            first = false;
        } else {
            result = result * factor;
        }
    };
    auto repeated = [&](MExpression const& leaf, long k) {
        if (usePowers && k > 1)
            return leaf ^ MExpression(k);
        MExpression product = leaf;
        for (long j = 1; j < k; ++j)
            product *= leaf;
        return product;
    };
    if (magnitude > static_cast<unsigned long>(LONG_MAX)) {
        add(repeated(MExpression(2L), 63));
    } else {
        forEachPrimePower(static_cast<long>(magnitude), [&](long p, long k) {
            add(repeated(MExpression(p), k));
        });
    }
    for (int i = 0; i < vars.capacity(); ++i) {
        MVar const w = vars[i];
        if (w.m_cLetter == 0 || w.m_nPower < 1)
            continue;
        add(repeated(variableLeaf(w, 1), w.m_nPower));
    }
    return first ? MExpression(*this) : result;
}

MExpression MTerm::computeFalseConjugate(int n) const
{
    auto rootForm = [&]() {
        return root(MExpression(static_cast<long>(n)),
                    MExpression(*this) ^ MExpression(static_cast<long>(n) - 1));
    };
    if (m_Coef.getType() != MNumber::TypeInteger || isImaginary() || n < 1)
        return rootForm();
    long v = 0;
    MNumber c = m_Coef;
    c.asLong(v);
    long b = 1;
    bool overflow = v == LONG_MIN;
    if (!overflow) {
        forEachPrimePower(v < 0 ? -v : v, [&](long p, long k) {
            long const e = n - (k % n);
            for (long j = 0; j < e && !overflow; ++j)
                overflow = __builtin_mul_overflow(b, p, &b);
        });
    }
    // A factor beyond 64 bits cannot be a term; the root form is exact.
    if (overflow)
        return rootForm();
    MTerm f{MNumber(b, 0)};
    MVariableList const conj = m_Vars.computeFalseConjugate(n);
    for (int i = 0; i < conj.capacity(); ++i) {
        MVar const w = conj[i];
        if (w.m_cLetter != 0)
            f *= MTerm(w);
    }
    return MExpression(f);
}

MExpression MTerm::distributeExponent(MExpression const& e) const
{
    MExpression result(1L);
    if (!m_Coef.isValueUnsimplified(1)) {
        MNumber c = m_Coef;
        c.makeReal();
        result = MExpression(c) ^ e;
    }
    if (isImaginary())
        result *= g_ExpVar_i ^ e;
    MVariableList const vars = simplifiedVars(m_Vars);
    for (int i = 0; i < vars.capacity(); ++i) {
        MVar const w = vars[i];
        if (w.m_cLetter == 0)
            continue;
        MExpression const exponent = MExpression(w.m_nPower) * e;
        result *= variableLeaf(w, 1) ^ exponent;
    }
    return result;
}

bool MTerm::getGlobalExponent(MExpression& e) const
{
    if (!m_Coef.isValueUnsimplified(1))
        return false;
    MVariableList const vars = simplifiedVars(m_Vars);
    if (vars.count(0, 0) != 1)
        return false;
    long const p = vars[0].m_nPower;
    if (p == 1)
        return false;
    e = MExpression(p);
    return true;
}

bool MTerm::pickOffExponent(MExpression& e)
{
    if (!getGlobalExponent(e))
        return false;
    MVar v = simplifiedVars(m_Vars)[0];
    v.m_nPower = 1;
    setPower(v);
    return true;
}

MExpression MTerm::substitute(char letter, MExpression const& e, int dropUnit) const
{
    MTerm copy(*this);
    if (copy.m_Vars.hasVariableWithSubscript()) {
        copy.m_Vars.substituteIntoSubscripts(letter, e, dropUnit);
        copy.changed();
    }
    if (copy.hasVarUnsimplified(letter)) {
        long p = copy.getPower(letter);
        if (p < 2)
            p = 1;
        copy.deleteVar(letter);
        MExpression const value = p == 1 ? e : (e ^ MExpression(p));
        if (dropUnit && copy == g_TermNum_1)
            return value;
        return MExpression(copy) * value;
    }
    if (letter == 'i' && copy.isImaginary()) {
        MNumber c = copy.getCoef();
        c.makeReal();
        copy.setCoef(c);
        if (dropUnit && copy == g_TermNum_1)
            return e;
        return MExpression(copy) * e;
    }
    return MExpression(copy);
}
