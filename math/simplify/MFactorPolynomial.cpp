// Factoring methods for sums: integer polynomials, difference of squares,
// trinomials, cubics with a binomial factor, rational roots and grouping.
#include "foundation/CPtrList.h"
#include "helpers/problems/NumericUtils.h"
#include "math/expression/MExpression.h"
#include "math/expression/MIntegerPolynomial.h"
#include "math/numbers/MSimplificationOptions.h"
#include "math/numbers/MTerm.h"
#include "math/simplify/MSimplifySupport.h"

#include <memory>

namespace {

// The driver's factored form, used after a method rebuilds a node.
constexpr int kModeFactored = 601;
constexpr int kDescending = 501;

bool isRealInteger(MNumber const& n)
{
    return n.getType() == MNumber::TypeInteger && n.isReal();
}

// A term leaf with a real integer coefficient.
bool isIntegerTermLeaf(MExpression const* e)
{
    return e && e->m_nType == MExpression::TypeTerm && isRealInteger(e->m_Term.getCoef());
}

bool allIntegerTermLeaves(MExpression const& e)
{
    for (int i = 0; i < e.numChildren(); ++i) {
        if (!isIntegerTermLeaf(e.m_Children.at(i)))
            return false;
    }
    return true;
}

MTerm simplifiedTerm(MTerm t)
{
    t.simplify(600);
    return t;
}

MTerm variablePart(MExpression const* e)
{
    return simplifiedTerm(e->m_Term.getVarPart(0, 0));
}

bool termRoot(MTerm v, int n, MTerm& root)
{
    if (!v.getRoot(n, root))
        return false;
    root = simplifiedTerm(root);
    return true;
}

bool sameTerm(MTerm const& a, MTerm const& b)
{
    return simplifiedTerm(a) == simplifiedTerm(b);
}

MExpression* termLeaf(MNumber const& c, MTerm const& v)
{
    return new MExpression(simplifiedTerm(MTerm(c) * v));
}

MExpression* sumOf(std::initializer_list<MExpression*> terms)
{
    auto* s = new MExpression();
    s->m_nType = MExpression::TypeSum;
    for (MExpression* t : terms)
        s->m_Children.append(t);
    s->setStatus(MExpression::StatusUnsimplified);
    return s;
}

// (pX + qY)(rX + sY)
MExpression binomialProduct(MNumber const& p, MNumber const& q, MNumber const& r,
                            MNumber const& s, MTerm const& x, MTerm const& y)
{
    MExpression product(MExpression::TypeProduct, sumOf({termLeaf(p, x), termLeaf(q, y)}),
                        sumOf({termLeaf(r, x), termLeaf(s, y)}));
    product.setStatus(MExpression::StatusUnsimplified);
    return product;
}

// Owns the polynomials a factor list holds.
struct PolynomialList
{
    CPtrList list;
    ~PolynomialList()
    {
        while (!list.IsEmpty())
            delete static_cast<MIntegerPolynomial*>(list.RemoveHead());
    }
    int count() const { return static_cast<int>(list.GetCount()); }
    MIntegerPolynomial* at(int i) const
    {
        return static_cast<MIntegerPolynomial*>(list.GetAt(list.FindIndex(i)));
    }
};

bool toLong(MNumber n, long& out)
{
    return isRealInteger(n) && n.asLong(out);
}

// The common factor recorded by extractCommonFactor: a constant, or none.
bool constantFactor(PolynomialList const& common, long& g)
{
    g = 1;
    if (common.count() == 0)
        return true;
    if (common.count() != 1 || common.at(0)->getDegree() != 0)
        return false;
    g = (*common.at(0))[0];
    return true;
}

// Splits poly into (p x + q) times the cofactor left in poly, the constant
// common factor folded into p and q. False unless exactly one linear factor
// comes off and leaves a cofactor of the given degree.
bool splitOneLinearFactor(MIntegerPolynomial& poly, int cofactorDegree, MNumber& p, MNumber& q)
{
    PolynomialList common;
    poly.extractCommonFactor(&common.list);
    long g = 1;
    if (!constantFactor(common, g))
        return false;
    PolynomialList linear;
    poly.factorByRationalRoots(&linear.list);
    if (linear.count() != 1 || linear.at(0)->getDegree() != 1
        || poly.getDegree() != cofactorDegree)
        return false;
    MIntegerPolynomial const& f = *linear.at(0);
    p = MNumber(static_cast<long>(f[1] * g), 0);
    q = MNumber(static_cast<long>(f[0] * g), 0);
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// Integer polynomials

void beautifyFactorList(CPtrList* list, int ascending)
{
    if (!list)
        return;
    auto negative = [ascending](MIntegerPolynomial const* p) {
        return ascending ? p->constantIsNegative() : p->leadingCoefficientIsNegative();
    };
    int count = 0;
    for (void* pos = list->GetHeadPosition(); pos;) {
        if (negative(static_cast<MIntegerPolynomial*>(list->GetNext(pos))))
            ++count;
    }
    if (count == 0 || count % 2 != 0)
        return;
    for (void* pos = list->GetHeadPosition(); pos;) {
        auto* p = static_cast<MIntegerPolynomial*>(list->GetNext(pos));
        if (negative(p))
            p->changeAllSigns();
    }
}

bool simplify_support::takeSignsOutOfFactors(MExpression& product)
{
    if (product.m_nType != MExpression::TypeProduct)
        return false;
    int flipped = 0;
    for (int i = 0; i < product.m_Children.count(); ++i) {
        MExpression* sum = product.m_Children[i];
        if (!sum || sum->m_nType != MExpression::TypeSum || sum->m_Children.count() < 2)
            continue;
        bool allTerms = true;
        for (int k = 0; k < sum->m_Children.count() && allTerms; ++k)
            allTerms = isTermLeaf(sum->m_Children[k]);
        if (!allTerms || !sum->m_Children[0]->m_Term.getCoef().hasNegativeRealValue())
            continue;
        for (int k = 0; k < sum->m_Children.count(); ++k)
            sum->m_Children[k]->m_Term.changeSign();
        sum->resetSizeData();
        ++flipped;
    }
    if (flipped % 2 != 0) {
        // The sign joins the leading number or monomial, else stands alone.
        int lead = 0;
        while (lead < product.m_Children.count() && !isTermLeaf(product.m_Children[lead]))
            ++lead;
        if (lead < product.m_Children.count()) {
            product.m_Children[lead]->m_Term.changeSign();
            if (lead > 0)
                product.m_Children.promoteToHead(lead);
        } else {
            product.m_Children.prepend(new MExpression(-1L));
        }
    }
    if (flipped > 0)
        product.resetSizeData();
    return flipped > 0;
}

int MExpression::factorUsingIntegerPolynomial(int bound, MSimplificationOptions* options)
{
    if (hasAnyFunction() || isImaginary() || !isObviousPolynomialHelper())
        return 0;
    MIntegerPolynomial p(*this, 2);
    if (!p.isValid())
        return 0;
    PolynomialList factors;
    p.factor(&factors.list, bound, options ? options->quadraticFactorsWithLinearTerm : 1);
    // A search that ran out of range gives no factors to trust; the other
    // methods may still try.
    if (p.overflowed())
        return 0;
    if (factors.count() == 0)
        return 1;

    char letters[32] = {};
    int count = 0;
    getVars(count, letters, 0, 0);
    char const letter = count > 0 ? letters[0] : 'x';
    int const ascending = isSumOfTermsWithAscendingDegree();
    bool const constantRest = p.getDegree() == 0;
    if (constantRest) {
        beautifyFactorList(&factors.list, ascending);
    } else {
        factors.list.AddTail(&p);
        beautifyFactorList(&factors.list, ascending);
        factors.list.RemoveTail();
    }

    MExpression product;
    product.m_nType = TypeProduct;
    for (int i = 0; i < factors.count(); ++i)
        product.m_Children.append(new MExpression(*factors.at(i), letter, ascending));
    // A constant cofactor other than 1 is still a factor of the value.
    if (!constantRest || p[0] != 1)
        product.m_Children.append(new MExpression(p, letter, ascending));
    simplify_support::takeSignsOutOfFactors(product);
    product.setStatus(StatusUnsimplified);
    if (product.numChildren() == 1)
        product.becomeChild(0);
    int const angle = m_nAngleUnit;
    *this = std::move(product);
    setOutputOption(angle, 0);
    return 1;
}

// ---------------------------------------------------------------------------
// Binomials and trinomials

int MExpression::factorBinomial(MSimplificationOptions* options)
{
    if (m_nType != TypeSum || m_Children.count() != 2 || countVars(1, 1) == 0
        || !allIntegerTermLeaves(*this))
        return 0;
    MTerm x;
    MTerm y;
    if (!termRoot(variablePart(m_Children[0]), 2, x)
        || !termRoot(variablePart(m_Children[1]), 2, y))
        return 0;
    MNumber p, q, r, s;
    if (!getTrinomialCoef(m_Children[0]->m_Term.getCoef(), MNumber(0L, 0),
                          m_Children[1]->m_Term.getCoef(), p, q, r, s))
        return 0;
    *this = binomialProduct(p, q, r, s, x, y);
    factor(options);
    return 1;
}

int MExpression::factorTrinomial(MSimplificationOptions* options)
{
    if (m_nType != TypeSum || m_Children.count() != 3 || !allIntegerTermLeaves(*this))
        return 0;
    MTerm v[3];
    MTerm root[3];
    bool square[3];
    MNumber c[3];
    for (int i = 0; i < 3; ++i) {
        v[i] = variablePart(m_Children[i]);
        square[i] = termRoot(v[i], 2, root[i]);
        c[i] = m_Children[i]->m_Term.getCoef();
    }
    MNumber a(0L, 0), b(0L, 0), cc(0L, 0);
    MTerm x, y;
    bool found = false;
    if (square[0] && square[2] && sameTerm(root[0] * root[2], v[1])) {
        x = root[0], y = root[2], a = c[0], b = c[1], cc = c[2];
        found = true;
    }
    if (square[1] && square[2] && sameTerm(root[1] * root[2], v[0])) {
        x = root[1], y = root[2], a = c[1], b = c[0], cc = c[2];
        found = true;
    }
    if (square[0] && square[1] && sameTerm(root[0] * root[1], v[2])) {
        x = root[0], y = root[1], a = c[0], b = c[2], cc = c[1];
        found = true;
    }
    if (!found)
        return 0;
    MNumber p, q, r, s;
    if (!getTrinomialCoef(a, b, cc, p, q, r, s))
        return 0;
    *this = binomialProduct(p, q, r, s, x, y);
    factor(options);
    return 1;
}

// ---------------------------------------------------------------------------
// Cubics

int MExpression::factorCubic(MSimplificationOptions* options)
{
    int const n = m_Children.count();
    if (m_nType != TypeSum || n < 2 || n > 4 || !allIntegerTermLeaves(*this))
        return 0;
    MExpression copy(*this);
    char letter = copy.m_Children[0]->m_Term.getMaxPower(0);
    if (!letter)
        letter = copy.m_Children[n - 1]->m_Term.getMaxPower(0);
    if (!letter)
        return 0;
    copy.orderTerms(letter, kDescending);
    MTerm x, y;
    if (!termRoot(variablePart(copy.m_Children[0]), 3, x)
        || !termRoot(variablePart(copy.m_Children[n - 1]), 3, y))
        return 0;
    MNumber const a = copy.m_Children[0]->m_Term.getCoef();
    MNumber const d = copy.m_Children[n - 1]->m_Term.getCoef();
    MNumber b(0L, 0), c(0L, 0);
    MTerm const xxy = simplifiedTerm(x * x * y);
    MTerm const xyy = simplifiedTerm(x * y * y);
    if (n == 4) {
        if (!sameTerm(variablePart(copy.m_Children[1]), xxy)
            || !sameTerm(variablePart(copy.m_Children[2]), xyy))
            return 0;
        b = copy.m_Children[1]->m_Term.getCoef();
        c = copy.m_Children[2]->m_Term.getCoef();
    } else if (n == 3) {
        MTerm const middle = variablePart(copy.m_Children[1]);
        if (sameTerm(middle, xxy))
            b = copy.m_Children[1]->m_Term.getCoef();
        else if (sameTerm(middle, xyy))
            c = copy.m_Children[1]->m_Term.getCoef();
        else
            return 0;
    }
    MNumber p, q, r, s, t;
    if (!getCubicCoef(a, b, c, d, p, q, r, s, t))
        return 0;
    MExpression product(TypeProduct, sumOf({termLeaf(p, x), termLeaf(q, y)}),
                        sumOf({termLeaf(r, simplifiedTerm(x * x)), termLeaf(s, simplifiedTerm(x * y)),
                               termLeaf(t, simplifiedTerm(y * y))}));
    product.setStatus(StatusUnsimplified);
    *this = std::move(product);
    simplifyExpression(kModeFactored, options, 0);
    return 1;
}

// ---------------------------------------------------------------------------
// Rational roots

int MExpression::isRoot(MNumber const& value, char* letters, int count) const
{
    if (count != 1 || !letters)
        return 0;
    MExpression copy(*this);
    copy.substitute(letters[0], MExpression(value), 1);
    double result = 0;
    if (!copy.asDecimal(result, 0, 0))
        return 0;
    return areEqual(result, 0.0, 4) ? 1 : 0;
}

int MExpression::factorByRationalRoots(int degree, MSimplificationOptions* options)
{
    if (degree < 4 || m_nType != TypeSum)
        return 0;
    MExpression s(*this);
    if (!s.isPolynomial() || s.countVars(1, 1) != 1)
        return 0;
    char letter = s.getVar();
    if (!letter)
        return 0;
    s.changeDivByTermToSum(options);
    if (s.m_nType == TypeSum) {
        char order = s.m_Children[0]->m_nType == TypeTerm ? s.m_Children[0]->m_Term.getMaxPower(0)
                                                           : 0;
        MExpression const* last = s.m_Children[s.numChildren() - 1];
        if (!order && last->m_nType == TypeTerm)
            order = last->m_Term.getMaxPower(0);
        if (order)
            s.orderTerms(order, kDescending);
    }
    if (s.m_nType != TypeSum || s.numChildren() < 2 || s.m_Children[0]->m_nType != TypeTerm
        || s.m_Children[s.numChildren() - 1]->m_nType != TypeTerm)
        return 0;
    MNumber const a = s.m_Children[0]->m_Term.getCoef();
    MNumber const c = s.m_Children[s.numChildren() - 1]->m_Term.getCoef();

    MExpression collected(1L);
    bool anyRoot = false;
    MNumber p(1L, 0);
    MNumber pa = a;
    do {
        MNumber q(1L, 0);
        MNumber qc = c;
        do {
            MNumber const r = q / p;
            while (s.isRoot(r, &letter, 1)) {
                MExpression divisor(MTerm(letter, 1));
                divisor += MExpression(-r);
                MExpression quotient;
                MExpression remainder;
                if (!polynomialDivide(s, divisor, quotient, remainder))
                    return 0;
                if (!(remainder.m_nType == TypeTerm && remainder.m_Term.isNumber(0, 0)
                      && remainder.m_Term.getCoef().isZero()))
                    return 0;
                if (anyRoot)
                    collected *= divisor;
                else
                    collected = divisor;
                anyRoot = true;
                s = std::move(quotient);
            }
        } while (getNextFactors(q, qc));
    } while (getNextFactors(p, pa));

    if (anyRoot) {
        MExpression product = collected * s;
        int const angle = m_nAngleUnit;
        *this = std::move(product);
        setOutputOption(angle, 0);
        simplifyExpression(kModeFactored, options, 0);
    }
    return 1;
}

// ---------------------------------------------------------------------------
// Grouping

int MExpression::tryGrouping(MExpression& a, MExpression& b, MExpression& out)
{
    MExpression sum = a + b;
    sum.factorOutGCF(nullptr);
    if (sum.m_nType != TypeProduct)
        return 0;
    out = std::move(sum);
    return 1;
}

int MExpression::factorByGrouping()
{
    int const n = m_Children.count();
    if (m_nType != TypeSum || (n != 4 && n != 6) || countVars(0, 0) < 2)
        return 0;
    for (int i = 0; i < n; ++i) {
        if (m_Children[i]->m_nType != TypeTerm)
            return 0;
    }
    auto group = [this](std::initializer_list<int> members) {
        MExpression g;
        g.m_nType = TypeSum;
        for (int k : members)
            g.m_Children.append(new MExpression(*m_Children[k]));
        g.setStatus(StatusUnsimplified);
        g.cursorySimplify();
        return g;
    };
    auto attempt = [this, &group](std::initializer_list<int> first,
                                  std::initializer_list<int> second) {
        MExpression a = group(first);
        MExpression b = group(second);
        MExpression out;
        if (!tryGrouping(a, b, out))
            return false;
        *this = std::move(out);
        return true;
    };
    if (n == 4)
        return attempt({0, 1}, {2, 3}) || attempt({0, 2}, {1, 3}) ? 1 : 0;
    static constexpr int kPartners[10][2] = {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3},
                                             {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}};
    for (auto const& pair : kPartners) {
        int rest[3];
        int k = 0;
        for (int m = 1; m < 6; ++m) {
            if (m != pair[0] && m != pair[1])
                rest[k++] = m;
        }
        if (attempt({0, pair[0], pair[1]}, {rest[0], rest[1], rest[2]}))
            return 1;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Coefficient searches

int getTrinomialCoef(MNumber a, MNumber b, MNumber c, MNumber& p, MNumber& q, MNumber& r,
                     MNumber& s)
{
    if (isRealInteger(a) && isRealInteger(b) && isRealInteger(c))
        return getTrinomialCoefFast(a, b, c, p, q, r, s);
    if (a.isZero() || c.isZero())
        return 0;
    MNumber rr(1L, 0);
    MNumber pp = a;
    do {
        MNumber qq(1L, 0);
        MNumber ss = c;
        do {
            MNumber sum;
            if (addNumbers(pp * ss, qq * rr, sum) && sum == b && !pp.isImaginary()
                && !qq.isImaginary() && !rr.isImaginary() && !ss.isImaginary()) {
                p = pp, q = qq, r = rr, s = ss;
                return 1;
            }
        } while (getNextFactors(qq, ss));
    } while (getNextFactors(rr, pp));
    return 0;
}

int getTrinomialCoefFast(MNumber a, MNumber b, MNumber c, MNumber& p, MNumber& q, MNumber& r,
                         MNumber& s)
{
    long la, lb, lc;
    if (!toLong(a, la) || !toLong(b, lb) || !toLong(c, lc))
        return getTrinomialCoef(a, b, c, p, q, r, s);
    if (la == 0)
        return 0;
    MIntegerPolynomial poly(la, lb, lc);
    if (!splitOneLinearFactor(poly, 1, p, q))
        return 0;
    r = MNumber(static_cast<long>(poly[1]), 0);
    s = MNumber(static_cast<long>(poly[0]), 0);
    return 1;
}

int getCubicCoef(MNumber a, MNumber b, MNumber c, MNumber d, MNumber& p, MNumber& q,
                 MNumber& r, MNumber& s, MNumber& t)
{
    if (isRealInteger(a) && isRealInteger(b) && isRealInteger(c) && isRealInteger(d))
        return getCubicCoefFast(a, b, c, d, p, q, r, s, t);
    if (a.isZero() || d.isZero())
        return 0;
    MNumber rr(1L, 0);
    MNumber pp = a;
    do {
        MNumber qq(1L, 0);
        MNumber tt = d;
        do {
            MNumber diff;
            MNumber check;
            if (subtractNumbers(b, qq * rr, diff)) {
                MNumber const ss = diff / pp;
                if (addNumbers(pp * tt, qq * ss, check) && check == c) {
                    p = pp, q = qq, r = rr, s = ss, t = tt;
                    return 1;
                }
            }
        } while (getNextFactors(qq, tt));
    } while (getNextFactors(rr, pp));
    return 0;
}

int getCubicCoefFast(MNumber a, MNumber b, MNumber c, MNumber d, MNumber& p, MNumber& q,
                     MNumber& r, MNumber& s, MNumber& t)
{
    long la, lb, lc, ld;
    if (!toLong(a, la) || !toLong(b, lb) || !toLong(c, lc) || !toLong(d, ld))
        return getCubicCoef(a, b, c, d, p, q, r, s, t);
    if (la == 0)
        return 0;
    MIntegerPolynomial poly(la, lb, lc, ld);
    if (!splitOneLinearFactor(poly, 2, p, q))
        return 0;
    r = MNumber(static_cast<long>(poly[2]), 0);
    s = MNumber(static_cast<long>(poly[1]), 0);
    t = MNumber(static_cast<long>(poly[0]), 0);
    return 1;
}
