// Quotient rules: lowest terms by cancelling equal, opposite, power and root
// factors and monomials; nested quotients flatten; irrational denominators
// are rationalized and constant denominators made positive.
#include <algorithm>
#include <cmath>
#include <vector>

#include "math/expression/MExpression.h"
#include "math/expression/MExpressionWalk.h"
#include "math/simplify/MSimplifySupport.h"

using namespace simplify_support;

namespace {

// The monomial of one side: the side itself when it is a term leaf, else the
// first term-leaf factor of a product.
MExpression* monomialOf(MExpression* side)
{
    if (isTermLeaf(side))
        return side;
    if (side && side->m_nType == MExpression::TypeProduct) {
        for (int i = 0; i < side->m_Children.count(); ++i) {
            if (isTermLeaf(side->m_Children[i]))
                return side->m_Children[i];
        }
    }
    return nullptr;
}

// The factors of one side, pointing into the tree.
std::vector<MExpression*> factorsOf(MExpression* side)
{
    std::vector<MExpression*> list;
    if (side->m_nType == MExpression::TypeProduct) {
        for (int i = 0; i < side->m_Children.count(); ++i) {
            if (side->m_Children[i])
                list.push_back(side->m_Children[i]);
        }
    } else {
        list.push_back(side);
    }
    return list;
}

// A factor cancelled in place: it becomes the number v and waits for the
// clean-up of its side.
void replaceByNumber(MExpression* factor, long v)
{
    int const unit = factor->m_nAngleUnit;
    *factor = MExpression(v);
    factor->m_nAngleUnit = unit;
    factor->m_nStatus = MExpression::StatusUnsimplified;
}

// The one letter of a rational expression: sums, products, quotients and
// powers of real term leaves whose variables are plain letters, at most one
// letter in all. False for anything else; letter stays 0 without variables.
bool rationalInOneLetter(MExpression const& e, char& letter)
{
    bool fits = true;
    visitExpression(e, [&](MExpression const& n) {
        if (!fits)
            return false;
        switch (n.m_nType) {
        case MExpression::TypeSum:
        case MExpression::TypeProduct:
        case MExpression::TypeQuotient:
        case MExpression::TypePower:
            return true;
        case MExpression::TypeTerm: {
            MVariableList const& vars = n.m_Term.getVarList();
            if (n.m_Term.getCoef().isImaginary() || vars.hasVariableWithSubscript()) {
                fits = false;
                return false;
            }
            for (int i = 0; i < vars.count(0, 0) && fits; ++i) {
                char const c = vars[i].m_cLetter;
                if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) || c == 'e' || c == 'i'
                    || (letter && c != letter))
                    fits = false;
                else
                    letter = c;
            }
            return false;
        }
        default:
            fits = false;
            return false;
        }
    });
    return fits;
}

// What the opposite test needs of one side, worked out once: a side meets
// many sides of the other part of a quotient, and evaluating it is the cost.
struct OppositeProbe
{
    static constexpr double kPoints[3] = {0.5371, 1.9137, -2.2719};

    explicit OppositeProbe(MExpression const* side = nullptr) : e(side) {}

    void reset(MExpression const* side)
    {
        e = side;
        shaped = false;
        evaluatedFor = -1;
    }

    // Whether the side is rational in at most one letter, and that letter.
    bool fits()
    {
        if (!shaped) {
            own = 0;
            fitsOneLetter = rationalInOneLetter(*e, own);
            shaped = true;
        }
        return fitsOneLetter;
    }

    // Whether the side has a finite value at sample point i, found once per letter.
    bool finiteAt(char letter, int i)
    {
        if (evaluatedFor != letter) {
            evaluatedFor = letter;
            done[0] = done[1] = done[2] = false;
        }
        if (!done[i]) {
            finite[i] = e->asDecimal(values[i], letter, kPoints[i]) && std::isfinite(values[i]);
            done[i] = true;
        }
        return finite[i];
    }

    MExpression const* e;
    bool shaped = false;
    bool fitsOneLetter = false;
    char own = 0;
    int evaluatedFor = -1;
    double values[3] = {0, 0, 0};
    bool finite[3] = {false, false, false};
    bool done[3] = {false, false, false};
};

// False when a and b are certainly not opposite: at a sample point where
// both have a value, a + b is far from 0, much farther than the loosest
// equality of the comparisons allows. Building and simplifying the opposite
// of b costs far more than this test, and most pairs fail it.
bool mayBeOpposite(OppositeProbe& a, OppositeProbe& b)
{
    if (!a.fits() || !b.fits())
        return true;
    char letter = a.own;
    if (b.own) {
        if (letter && letter != b.own)
            return true;
        letter = b.own;
    }
    for (int i = 0; i < 3; ++i) {
        if (!a.finiteAt(letter, i) || !b.finiteAt(letter, i))
            continue;
        double const va = a.values[i];
        double const vb = b.values[i];
        double const scale = std::max({1.0, std::fabs(va), std::fabs(vb)});
        return std::fabs(va + vb) <= 1e-2 * scale;
    }
    return true;
}

bool mayBeOpposite(MExpression const& a, MExpression const& b)
{
    OppositeProbe pa(&a);
    OppositeProbe pb(&b);
    return mayBeOpposite(pa, pb);
}

MExpression simplifiedCopy(MExpression const& e)
{
    MExpression copy(e);
    copy.simplify(nullptr);
    return copy;
}

// A simplified copy of a factor of the quotient. The factor itself is
// simplified first, as the quotient's later steps would do anyway: simplifying
// only copies would simplify each nested quotient again at every level above
// it, which takes time exponential in the nesting depth.
MExpression settledCopy(MExpression* factor, MSimplificationOptions* options)
{
    if (factor->m_nStatus != MExpression::StatusSimplified)
        factor->simplify(options);
    return MExpression(*factor);
}

// Whether the leading term of an exponent difference is negative.
bool leadsNegative(MExpression const& e)
{
    MExpression const* p = &e;
    while (p && (p->m_nType == MExpression::TypeProduct || p->m_nType == MExpression::TypeQuotient))
        p = p->m_Children.at(0);
    return isTermLeaf(p) && !p->m_Term.isImaginary() && p->m_Term.getCoef() < g_Num_0;
}

// Unit factors of one side are removed, and a side of one factor collapses.
void tidySide(MExpression* side)
{
    while (side->m_nType == MExpression::TypeProduct && side->checkForUnitChild()) {
    }
    side->checkForOnlyChild();
}

// The exponent-form steps a factor of a rationalized quotient goes through.
void toExponentForm(MExpression& e, MSimplificationOptions* options)
{
    int const unit = e.m_nAngleUnit;
    e.changeFractionsToDivision();
    e.simplify(options);
    e.checkForNumberDivision();
    e.writeWithExponents(options);
    e.setOutputOption(unit, 0);
}

// Whether a decimal coefficient stands among the terms of a side, through its
// sums and products.
bool holdsDecimal(MExpression const* e)
{
    if (isTermLeaf(e))
        return e->m_Term.getCoef().getType() == MNumber::TypeDecimal;
    if (!e || (e->m_nType != MExpression::TypeSum && e->m_nType != MExpression::TypeProduct))
        return false;
    for (int i = 0; i < e->m_Children.count(); ++i) {
        if (holdsDecimal(e->m_Children[i]))
            return true;
    }
    return false;
}

} // namespace

// A decimal never stays inside a quotient of a number: where the numerator
// holds a decimal or the denominator is a monomial with a decimal
// coefficient, the numerator is divided by that coefficient in decimals
// ((1.2x - 1.8)/3 is 0.4x - 0.6), so the result has no fraction and decimal
// side by side. True when the node changed.
bool simplify_support::divideDecimalsThrough(MExpression& q, int context,
                                             MSimplificationOptions* options)
{
    if (q.m_nType != MExpression::TypeQuotient || q.m_Children.count() != 2)
        return false;
    MExpression* num = q.m_Children[0];
    MExpression* den = q.m_Children[1];
    if (!isTermLeaf(den) || den->m_Term.isImaginary())
        return false;
    MNumber const c = den->m_Term.getCoef();
    if (c.isZero() || c.isError() || c.isValueUnsimplified(1))
        return false;
    if (c.getType() != MNumber::TypeDecimal && !holdsDecimal(num))
        return false;
    MNumber const reciprocal(1.0 / static_cast<double>(c), 0);
    if (reciprocal.getType() == MNumber::TypeDecimal && !std::isfinite(static_cast<double>(reciprocal)))
        return false;
    *num *= MExpression(MTerm(reciprocal));
    den->m_Term.setCoef(g_Num_1);
    den->m_nStatus = MExpression::StatusUnsimplified;
    num->m_nStatus = MExpression::StatusUnsimplified;
    q.m_nStatus = MExpression::StatusUnsimplified;
    q.checkForUnitChild();
    // Multiplied out even when factoring: a decimal factor in front of a
    // sum is no factored form.
    q.simplify(options);
    if (context == kFactorContext)
        q.factor(options);
    return true;
}

void MExpression::simplifyDivision(MSimplificationOptions* options)
{
    if (m_nType != TypeQuotient || m_Children.count() != 2)
        return;
    checkSimpleDivision();
    checkForCommonFactors(options);
    if (m_nType != TypeQuotient) {
        simplify(options);
        return;
    }
    for (int i = 0; i < m_Children.count(); ++i) {
        MExpression* c = m_Children[i];
        if (!c)
            continue;
        c->factor(options);
        if (c->m_nType == TypeInvalid) {
            destroyTree();
            return;
        }
    }
    checkForCommonFactors(options);
    checkSimpleDivision();
    if (m_nType != TypeQuotient) {
        simplify(options);
        return;
    }
    for (int i = 0; i < m_Children.count(); ++i) {
        MExpression* c = m_Children[i];
        if (!c)
            continue;
        c->simplify(options);
        if (c->m_nType == TypeInvalid) {
            destroyTree();
            return;
        }
    }
    if (m_nType == TypeQuotient)
        checkForCommonFactors(options);
    if (m_nType == TypeQuotient)
        checkSimpleDivision();
    if (m_nType == TypeQuotient)
        checkSimpleDivision();
    if (m_nType == TypeQuotient)
        checkForZeroChild();
    if (m_nType == TypeQuotient)
        checkForUnitChild();
    if (m_nType == TypeQuotient && m_Children.count() == 2 && m_Children[1]->m_nType == TypeQuotient)
        checkForDivisionInDenominator(kSimplifyContext, options);
    if (m_nType == TypeQuotient)
        checkForDivisionInNumerator(kSimplifyContext, options);
    if (m_nType == TypeQuotient)
        checkForQuotientOfPowers(kSimplifyContext, options);
    if (m_nType == TypeQuotient)
        rationalizeDenominator(kSimplifyContext, options);
    if (m_nType == TypeQuotient)
        makeDenominatorPositive(options);
    if (divideDecimalsThrough(*this, kSimplifyContext, options))
        return;
    if (m_nType == TypeQuotient)
        checkForUnitChild();
    collapseSingleChild(*this);
}

int MExpression::checkSimpleDivision()
{
    if (m_nType != TypeQuotient || m_Children.count() != 2)
        return 0;
    MExpression* num = m_Children[0];
    MExpression* den = m_Children[1];
    MExpression* a = monomialOf(num);
    MExpression* b = monomialOf(den);
    if (!a || !b)
        return 0;
    MTerm const before = a->m_Term;
    cancelGCF(a->m_Term, b->m_Term);
    m_nStatus = StatusUnsimplified;
    if (!(a->m_Term == before)) {
        a->m_nStatus = StatusUnsimplified;
        b->m_nStatus = StatusUnsimplified;
        num->m_nStatus = StatusUnsimplified;
        den->m_nStatus = StatusUnsimplified;
    }
    num->basicSimplify();
    den->basicSimplify();
    return 1;
}

void MExpression::checkForCommonFactors(MSimplificationOptions* options)
{
    if (m_nType != TypeQuotient || m_Children.count() != 2)
        return;
    if (options && options->exponentRuleQuotients)
        return;
    MExpression* num = m_Children[0];
    MExpression* den = m_Children[1];
    if (!num || !den || (isTermLeaf(num) && isTermLeaf(den)))
        return;
    if (num->m_nType == TypeInvalid || den->m_nType == TypeInvalid)
        return;

    std::vector<MExpression*> nf = factorsOf(num);
    std::vector<MExpression*> df = factorsOf(den);

    if (nf.size() == 1 && df.size() == 1) {
        MExpression const n = settledCopy(num, options);
        MExpression const d = settledCopy(den, options);
        if (n == d) {
            if (isZeroLeaf(&n))
                destroyTree();
            else
                replaceByNumber(this, 1);
            return;
        }
        bool opposite = false;
        if (mayBeOpposite(n, d)) {
            MExpression negated = d * g_ExpNum_Neg_1;
            negated.simplify(nullptr);
            opposite = n == negated;
        }
        if (opposite) {
            if (isZeroLeaf(&n))
                destroyTree();
            else
                replaceByNumber(this, -1);
            return;
        }
        if (!(n.m_nType == TypePower && d.m_nType == TypePower && n.m_Children.count() == 2
              && d.m_Children.count() == 2 && *n.m_Children[0] == *d.m_Children[0]))
            return;
    }

    // Structurally identical factors cancel first.
    size_t cancelledN = 0;
    size_t cancelledD = 0;
    for (MExpression*& a : nf) {
        for (MExpression*& b : df) {
            if (!a->treeEqualExact(*b))
                continue;
            if (!isZeroLeaf(a)) {
                replaceByNumber(a, 1);
                replaceByNumber(b, 1);
                ++cancelledN;
                ++cancelledD;
                m_nStatus = StatusUnsimplified;
            }
            break;
        }
    }
    if (cancelledN || cancelledD) {
        num->m_nStatus = StatusUnsimplified;
        den->m_nStatus = StatusUnsimplified;
    }
    if (cancelledN == nf.size() || cancelledD == df.size()) {
        tidySide(num);
        tidySide(den);
        checkForUnitChild();
        return;
    }

    // Roots of equal index divide their radicands.
    if (num->hasFunction(TypeRoot, 0) && den->hasFunction(TypeRoot, 0)) {
        for (MExpression* a : nf) {
            for (MExpression* b : df) {
                if (a->m_nType != TypeRoot || b->m_nType != TypeRoot || a->m_Children.count() != 2
                    || b->m_Children.count() != 2 || !(*a->m_Children[0] == *b->m_Children[0]))
                    continue;
                MExpression q = *a->m_Children[1] / *b->m_Children[1];
                q.simplify(options);
                if (q.m_nType == TypeQuotient && q.m_Children.count() == 2) {
                    *a->m_Children[1] = *q.m_Children[0];
                    *b->m_Children[1] = *q.m_Children[1];
                } else {
                    *a->m_Children[1] = q;
                    *b->m_Children[1] = MExpression(1L);
                }
                a->m_Children[1]->m_nStatus = StatusUnsimplified;
                b->m_Children[1]->m_nStatus = StatusUnsimplified;
                a->m_nStatus = StatusUnsimplified;
                b->m_nStatus = StatusUnsimplified;
                num->m_nStatus = StatusUnsimplified;
                den->m_nStatus = StatusUnsimplified;
                m_nStatus = StatusUnsimplified;
            }
        }
    }

    // Working copies, simplified; zeros take no part.
    struct Pair
    {
        MExpression* factor;
        MExpression copy;
        bool active;
        OppositeProbe probe;
    };
    auto makePairs = [options](std::vector<MExpression*> const& list) {
        std::vector<Pair> pairs;
        pairs.reserve(list.size());
        for (MExpression* f : list) {
            MExpression copy = settledCopy(f, options);
            bool const active = !isZeroLeaf(&copy) && copy.m_nType != TypeInvalid;
            pairs.push_back({f, std::move(copy), active, OppositeProbe()});
        }
        // The copies stay put from here on: the vector holds them all.
        for (Pair& p : pairs)
            p.probe.reset(&p.copy);
        return pairs;
    };
    std::vector<Pair> np = makePairs(nf);
    std::vector<Pair> dp = makePairs(df);
    auto anyActive = [](std::vector<Pair> const& v) {
        for (Pair const& p : v) {
            if (p.active)
                return true;
        }
        return false;
    };
    if (!anyActive(np) || !anyActive(dp))
        return;

    auto cancel = [&](Pair& a, long numeratorValue, Pair& b) {
        replaceByNumber(a.factor, numeratorValue);
        replaceByNumber(b.factor, 1);
        a.copy = MExpression(numeratorValue);
        b.copy = MExpression(1L);
        a.probe.reset(&a.copy);
        b.probe.reset(&b.copy);
        num->m_nStatus = StatusUnsimplified;
        den->m_nStatus = StatusUnsimplified;
        m_nStatus = StatusUnsimplified;
    };

    // Equal factors cancel to 1, opposite ones to -1.
    for (Pair& a : np) {
        if (!a.active || isUnitLeaf(&a.copy))
            continue;
        Pair* match = nullptr;
        for (Pair& b : dp) {
            if (b.active && a.copy == b.copy) {
                match = &b;
                break;
            }
        }
        if (match) {
            cancel(a, 1, *match);
            continue;
        }
        bool candidate = false;
        for (Pair& b : dp)
            candidate = candidate || (b.active && mayBeOpposite(a.probe, b.probe));
        if (!candidate)
            continue;
        MExpression negated = a.copy * g_ExpNum_Neg_1;
        negated.simplify(nullptr);
        for (Pair& b : dp) {
            if (b.active && negated == b.copy) {
                cancel(a, -1, b);
                break;
            }
        }
    }

    // Powers of equal bases subtract their exponents; the power stays on the
    // side where the exponent comes out positive.
    for (Pair& a : np) {
        if (!a.active || a.copy.m_nType != TypePower || a.copy.m_Children.count() != 2)
            continue;
        for (Pair& b : dp) {
            if (!b.active || b.copy.m_nType != TypePower || b.copy.m_Children.count() != 2
                || !(*a.copy.m_Children[0] == *b.copy.m_Children[0]))
                continue;
            MExpression const base(*a.copy.m_Children[0]);
            MExpression r = *a.copy.m_Children[1] - *b.copy.m_Children[1];
            r.simplify(options);
            Pair* keep = &a;
            Pair* drop = &b;
            if (leadsNegative(r)) {
                MExpression other = *b.copy.m_Children[1] - *a.copy.m_Children[1];
                other.simplify(options);
                if (leadsNegative(other))
                    continue;
                r = std::move(other);
                keep = &b;
                drop = &a;
            }
            MExpression power = base ^ r;
            *keep->factor = power;
            keep->factor->m_nStatus = StatusUnsimplified;
            keep->copy = simplifiedCopy(power);
            replaceByNumber(drop->factor, 1);
            drop->copy = MExpression(1L);
            num->m_nStatus = StatusUnsimplified;
            den->m_nStatus = StatusUnsimplified;
            m_nStatus = StatusUnsimplified;
            break;
        }
    }
}

void MExpression::checkForDivisionInNumerator(int context, MSimplificationOptions* options)
{
    if (m_nType != TypeQuotient || m_Children.count() != 2)
        return;
    MExpression* num = m_Children[0];
    if (!num || num->m_nType != TypeQuotient || num->m_Children.count() != 2)
        return;
    // (a/b)/c = a/(b*c)
    MExpression* c = m_Children.replace(1, nullptr);
    m_Children.removeAllNullChildren();
    MExpression* b = num->m_Children[1];
    num->m_Children.replace(1, newNode(TypeProduct, b, c));
    num->m_nStatus = StatusUnsimplified;
    becomeChild(0);
    m_nStatus = StatusUnsimplified;
    settle(*this, context, options);
}

void MExpression::checkForDivisionInDenominator(int context, MSimplificationOptions* options)
{
    if (m_nType != TypeQuotient || m_Children.count() != 2)
        return;
    MExpression* den = m_Children[1];
    if (!den || den->m_nType != TypeQuotient || den->m_Children.count() != 2)
        return;
    // a/(b/c) = a*(c/b)
    MExpression* b = den->m_Children[0];
    MExpression* c = den->m_Children[1];
    den->m_Children.replace(0, c);
    den->m_Children.replace(1, b);
    den->m_nStatus = StatusUnsimplified;
    m_nType = TypeProduct;
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
    settle(*this, context, options);
}

void MExpression::checkForQuotientOfPowers(int context, MSimplificationOptions* options)
{
    if (m_nType != TypeQuotient || m_Children.count() != 2 || !options
        || !options->exponentRuleQuotients)
        return;
    if (isTermLeaf(m_Children[0]) && isTermLeaf(m_Children[1]))
        return;
    m_Children[0]->writeWithExponents(options);
    m_Children[1]->writeWithExponents(options);
    auto fits = [](MExpression const* e) {
        return e->m_nType == TypeProduct || e->m_nType == TypePower || e->m_nType == TypeTerm;
    };
    if (!fits(m_Children[0]) || !fits(m_Children[1]))
        return;
    if (applyQuotientProperty(m_Children[0], m_Children[1])) {
        m_nStatus = StatusUnsimplified;
        settle(*this, context, options, true);
    }
}

void MExpression::rationalizeDenominator(int context, MSimplificationOptions* options)
{
    if (m_nType != TypeQuotient || m_Children.count() != 2)
        return;
    if (options && !options->rationalizeDenominators)
        return;
    MExpression* num = m_Children[0];
    MExpression* den = m_Children[1];
    if (den->isRational(1))
        return;
    MExpression conjugate;
    if (!den->getConjugate(conjugate, options))
        return;
    MExpression const unchanged(*this);
    if (options && options->exponentRuleQuotients) {
        conjugate.removeAllAbs();
        conjugate.changeAllRootsToPowers();
        toExponentForm(conjugate, options);
        *num *= conjugate;
        toExponentForm(*num, options);
        *den *= conjugate;
        toExponentForm(*den, options);
    } else {
        *num *= conjugate;
        num->simplify(options);
        *den *= conjugate;
        den->simplify(options);
    }
    m_nStatus = StatusUnsimplified;
    if (!den->isRational(1)) {
        // The conjugate did not clear the denominator (a power form that does
        // not combine, an absolute value): the quotient still has its value,
        // so it stays as it was rather than becoming invalid.
        *this = unchanged;
        return;
    }
    settle(*this, context, options, true);
}

void MExpression::makeDenominatorPositive(MSimplificationOptions* options)
{
    if (m_nType != TypeQuotient || m_Children.count() != 2)
        return;
    MExpression* den = m_Children[1];
    if (!isTermLeaf(den) || den->m_Term.isImaginary() || den->m_Term.getCoef() > g_Num_0)
        return;
    MExpression* num = m_Children[0];
    *num *= g_ExpNum_Neg_1;
    num->simplify(options);
    *den *= g_ExpNum_Neg_1;
    den->simplify(options);
    m_nStatus = StatusUnsimplified;
}
