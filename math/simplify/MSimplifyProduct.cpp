// Product rules: roots and absolute values combine, numeric and monomial
// factors multiply into one term, matrices and vectors multiply, powers of
// equal bases add their exponents, a quotient factor takes the others into
// its numerator, sums are multiplied out, and the factors end in their fixed
// order.
#include <vector>

#include "math/objects/MExpVector.h"
#include "math/expression/MExpression.h"
#include "math/expression/MExpressionWalk.h"
#include "math/objects/MMatrix.h"
#include "math/simplify/MSimplifySupport.h"

using namespace simplify_support;

namespace {

// Most products a product of sums is multiplied out into.
constexpr long kMaxDistributedTerms = 2000;

// A radicand read as base^p with p an integer: a power node, a term that is
// one variable to a power, or anything else to the power 1. False when the
// exponent is no integer.
bool radicandAsPower(MExpression const& r, MExpression& base, long& p)
{
    p = 1;
    base = r;
    if (r.m_nType == MExpression::TypePower && r.m_Children.count() == 2) {
        base = *r.m_Children[0];
        return r.m_Children[1]->isInteger(p);
    }
    MExpression k;
    if (r.m_nType == MExpression::TypeTerm && base.m_Term.pickOffExponent(k))
        return k.isInteger(p);
    return true;
}

// The exponent that the product of the roots with these indices of base^p
// and base^q comes to, when they can be combined without changing where the
// product is defined: an even root of an even power holds an absolute value.
bool combinedRootExponent(MExpression const& ra, MExpression& na, MExpression const& rb,
                          MExpression& nb, MExpression& exponent)
{
    MExpression baseA;
    MExpression baseB;
    long p = 0;
    long q = 0;
    if (!radicandAsPower(ra, baseA, p) || !radicandAsPower(rb, baseB, q) || !(baseA == baseB))
        return false;
    long m = 0;
    long n = 0;
    if (!na.isInteger(m) || !nb.isInteger(n)
        || (m % 2 == 0 && p % 2 == 0) || (n % 2 == 0 && q % 2 == 0))
        return false;
    exponent = (MExpression(p) / na) + (MExpression(q) / nb);
    return true;
}

} // namespace

void MExpression::simplifyMultiplication(MSimplificationOptions* options)
{
    if (m_nType != TypeProduct)
        return;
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
    absorbSameOperation();
    if (checkForZeroChild())
        return;
    checkMultOfRoot(kSimplifyContext, options);
    checkForSameAbs(kSimplifyContext, options);
    absorbSameOperation();
    multiplyTermChildren();
    multiplyMatrixChildren(kSimplifyContext);
    multiplyTermAndVector(kSimplifyContext);
    forceFactorsIntoNumerator(kSimplifyContext, options);
    checkMultExponentBases(options);
    checkForUnitChild();
    collapseSingleChild(*this);
    distribute(kSimplifyContext, options, 1);
    if (m_nType == TypeProduct && m_Children.count() >= 2)
        putTermFirst();
    putRootLast();
    putVectorsLast();
}

int MExpression::checkMultOfRoot(int context, MSimplificationOptions* options)
{
    if (m_nType != TypeProduct)
        return 0;
    if (m_Children.count() < 2)
        return 1;
    bool any = false;
    for (int i = 0; i + 1 < m_Children.count(); ++i) {
        MExpression* a = m_Children[i];
        if (!a || a->m_nType != TypeRoot || a->m_Children.count() != 2)
            continue;
        bool merged = false;
        for (int j = i + 1; j < m_Children.count() && a->m_nType == TypeRoot;) {
            MExpression* b = m_Children[j];
            if (!b || b->m_nType != TypeRoot || b->m_Children.count() != 2) {
                ++j;
                continue;
            }
            if (*a->m_Children[0] == *b->m_Children[0]) {
                // Equal index: one root of the product of the radicands.
                MExpression* ra = a->m_Children[1];
                MExpression* rb = b->m_Children.replace(1, nullptr);
                b->m_Children.removeAllNullChildren();
                a->m_Children.replace(1, newNode(TypeProduct, ra, rb));
                a->m_nStatus = StatusUnsimplified;
                m_nStatus = StatusUnsimplified;
                m_Children.deleteAt(j);
                merged = true;
                continue;
            }
            MExpression e;
            bool const sameRadicand = *a->m_Children[1] == *b->m_Children[1];
            if (sameRadicand
                || combinedRootExponent(*a->m_Children[1], *a->m_Children[0], *b->m_Children[1],
                                        *b->m_Children[0], e)) {
                // Equal radicands, or powers of one base: the exponents
                // over the indices add up.
                MExpression* radicand = a->m_Children.replace(1, nullptr);
                a->m_Children.removeAllNullChildren();
                if (sameRadicand) {
                    e = (g_ExpNum_1 / *a->m_Children[0]) + (g_ExpNum_1 / *b->m_Children[0]);
                } else {
                    long p = 1;
                    MExpression base;
                    radicandAsPower(*radicand, base, p);
                    *radicand = base;
                }
                e.realSimplifyExpression(600, options);
                becomeBuilt(*a, newNode(TypePower, radicand, new MExpression(e)));
                a->m_nStatus = StatusUnsimplified;
                a->changePowerToRoot(context, options);
                m_nStatus = StatusUnsimplified;
                m_Children.deleteAt(j);
                merged = true;
                continue;
            }
            ++j;
        }
        if (merged) {
            settle(*a, context, options, true);
            any = true;
        }
    }
    if (any)
        settle(*this, context, nullptr, true);
    return 1;
}

int MExpression::checkForSameAbs(int context, MSimplificationOptions* options)
{
    if (m_nType != TypeProduct || m_Children.count() < 2)
        return 0;
    bool any = false;
    for (int i = 0; i < m_Children.count(); ++i) {
        MExpression* b = m_Children[i];
        if (!b || b->m_nType != TypeAbs || b->m_Children.count() != 1)
            continue;
        long k = 1;
        for (int j = i + 1; j < m_Children.count();) {
            MExpression* c = m_Children[j];
            if (c && c->m_nType == TypeAbs && c->m_Children.count() == 1
                && *c->m_Children[0] == *b->m_Children[0]) {
                m_Children.deleteAt(j);
                ++k;
            } else {
                ++j;
            }
        }
        if (k < 2)
            continue;
        MExpression const x(*b->m_Children[0]);
        MExpression* replacement = nullptr;
        if (b->isImaginary()) {
            // |z|^2 is no z^2 for a complex z.
            replacement = newNode(TypePower, new MExpression(abs(x)), new MExpression(k));
        } else if (k % 2 == 1) {
            auto* even = newNode(TypePower, new MExpression(x), new MExpression(k - 1));
            replacement = newNode(TypeProduct, even, new MExpression(abs(x)));
        } else {
            replacement = newNode(TypePower, new MExpression(x), new MExpression(k));
        }
        becomeBuilt(*b, replacement);
        b->m_nStatus = StatusUnsimplified;
        m_nStatus = StatusUnsimplified;
        any = true;
    }
    if (any)
        settle(*this, context, options, true);
    return any ? 1 : 0;
}

void MExpression::multiplyTermChildren()
{
    if (m_nType != TypeProduct || m_Children.count() < 2)
        return;
    int first = -1;
    for (int i = 0; i + 1 < m_Children.count(); ++i) {
        if (isTermLeaf(m_Children[i])) {
            first = i;
            break;
        }
    }
    if (first < 0)
        return;
    MExpression* t = m_Children[first];
    bool merged = false;
    for (int j = first + 1; j < m_Children.count();) {
        MExpression* c = m_Children[j];
        if (isTermLeaf(c)) {
            t->m_Term *= c->m_Term;
            if (hasLostValue(t)) {
                destroyTree();
                return;
            }
            m_Children.deleteAt(j);
            merged = true;
        } else {
            ++j;
        }
    }
    if (merged) {
        t->m_nStatus = StatusUnsimplified;
        t->m_bSizeCached = 0;
        m_bSizeCached = 0;
    }
}

int MExpression::multiplyMatrixChildren(int context)
{
    if (m_nType != TypeProduct || m_Children.count() < 2)
        return 0;
    int changed = 0;
    for (int j = 0; j + 1 < m_Children.count();) {
        MExpression* a = m_Children[j];
        MExpression* b = m_Children[j + 1];
        if (a && b && a->m_nType == TypeMatrix && b->m_nType == TypeMatrix && a->m_pMatrix
            && b->m_pMatrix && canMultiply(*a->m_pMatrix, *b->m_pMatrix)) {
            MMatrix product;
            if (multiply(*a->m_pMatrix, *b->m_pMatrix, product)) {
                *a->m_pMatrix = product;
                a->m_pMatrix->simplify(matrixMode(context));
                a->m_nStatus = StatusUnsimplified;
                m_Children.deleteAt(j + 1);
                changed = 1;
                continue;
            }
        }
        ++j;
    }
    if (m_Children.count() == 2) {
        MExpression* a = m_Children[0];
        MExpression* b = m_Children[1];
        if (a && b && a->m_nType == TypeMatrix && a->m_pMatrix && isTermLeaf(b)) {
            *a->m_pMatrix = *a->m_pMatrix * *b;
            a->m_pMatrix->simplify(matrixMode(context));
            a->m_nStatus = StatusUnsimplified;
            m_Children.deleteAt(1);
            changed = 1;
        } else if (a && b && isTermLeaf(a) && b->m_nType == TypeMatrix && b->m_pMatrix) {
            *b->m_pMatrix = *a * *b->m_pMatrix;
            b->m_pMatrix->simplify(matrixMode(context));
            b->m_nStatus = StatusUnsimplified;
            m_Children.deleteAt(0);
            changed = 1;
        }
    }
    if (changed)
        m_bSizeCached = 0;
    return changed;
}

void MExpression::multiplyTermAndVector(int context)
{
    if (m_nType != TypeProduct || m_Children.count() != 2)
        return;
    int term = -1;
    if (isTermLeaf(m_Children[0]) && m_Children[1] && m_Children[1]->isVector())
        term = 0;
    else if (isTermLeaf(m_Children[1]) && m_Children[0] && m_Children[0]->isVector())
        term = 1;
    if (term < 0)
        return;
    MExpression* vectorNode = m_Children[1 - term];
    MExpVectorBase* v = vectorNode->getVector();
    if (!v)
        return;
    *v *= *m_Children[term];
    v->m_Components.simplify(matrixMode(context));
    vectorNode->m_nStatus = StatusUnsimplified;
    m_Children.deleteAt(term);
    m_bSizeCached = 0;
}

int MExpression::forceFactorsIntoNumerator(int context, MSimplificationOptions* options)
{
    if (m_nType != TypeProduct)
        return 0;
    bool joined = false;
    while (checkMultOfDiv())
        joined = true;
    if (m_nType != TypeProduct) {
        // The quotients joined into one: it still needs its own rules.
        if (joined)
            settle(*this, context, options);
        return 1;
    }
    int q = -1;
    for (int i = 0; i < m_Children.count(); ++i) {
        MExpression* c = m_Children[i];
        if (c && c->m_nType == TypeQuotient && c->m_Children.count() == 2) {
            q = i;
            break;
        }
    }
    if (q < 0)
        return 1;
    MExpression* quotient = m_Children[q];
    m_Children.remove(q);
    // The numerator times what is left of the product, in that order.
    auto* numerator = new MExpression(TypeProduct, quotient->m_Children[0]);
    numerator->m_Children.append(m_Children);
    m_Children.emptyList();
    quotient->m_Children.replace(0, numerator);
    numerator->absorbSameOperation();
    quotient->m_nStatus = StatusUnsimplified;
    becomeBuilt(*this, quotient);
    m_nStatus = StatusUnsimplified;
    settle(*this, context, options);
    return 1;
}

int MExpression::checkMultExponentBases(MSimplificationOptions* options)
{
    if (m_nType != TypeProduct || m_Children.count() < 2)
        return 0;
    int merges = 0;
    for (int i = 0; i < m_Children.count(); ++i) {
        MExpression* a = m_Children[i];
        if (!a || a->m_nType != TypePower || a->m_Children.count() != 2)
            continue;
        bool merged = false;
        for (int j = i + 1; j < m_Children.count();) {
            MExpression* b = m_Children[j];
            if (b && b->m_nType == TypePower && b->m_Children.count() == 2
                && *b->m_Children[0] == *a->m_Children[0]) {
                MExpression* ea = a->m_Children[1];
                MExpression* eb = b->m_Children.replace(1, nullptr);
                b->m_Children.removeAllNullChildren();
                a->m_Children.replace(1, newNode(TypeSum, ea, eb));
                m_Children.deleteAt(j);
                a->m_nStatus = StatusUnsimplified;
                merged = true;
                ++merges;
            } else {
                ++j;
            }
        }
        if (merged)
            a->simplify(options);
    }
    if (merges)
        m_bSizeCached = 0;
    return merges;
}

int MExpression::checkForUnitChild()
{
    int const n = m_Children.count();
    int unit = -1;
    for (int i = n - 1; i >= 0; --i) {
        if (isUnitLeaf(m_Children[i])) {
            unit = i;
            break;
        }
    }
    if (unit < 0)
        return 0;
    if (m_nType == TypeProduct && n >= 2) {
        m_Children.deleteAt(unit);
        m_bSizeCached = 0;
        return 1;
    }
    if (m_nType == TypeQuotient && unit == 1) {
        m_Children.deleteAt(1);
        becomeChild(0);
        return 1;
    }
    return 0;
}

void MExpression::distribute(int context, MSimplificationOptions* options, int simplifyRest)
{
    if (m_nType != TypeProduct)
        return;
    int s = -1;
    for (int i = 0; i < m_Children.count(); ++i) {
        MExpression* c = m_Children[i];
        if (c && c->m_nType == TypeSum && c->m_Children.count() > 0) {
            s = i;
            break;
        }
    }
    if (s < 0)
        return;
    MExpression* sum = m_Children[s];
    m_Children.remove(s);
    if (m_Children.count() == 0) {
        // Nothing to multiply by: the product was the sum alone.
        becomeBuilt(*this, sum);
        return;
    }
    // The rest of the product, simplified: this may multiply out further
    // sums of it first.
    m_nStatus = StatusUnsimplified;
    if (simplifyRest)
        simplify(options);
    else
        cursorySimplify();

    if (m_nType == TypeInvalid) {
        delete sum;
        return;
    }
    int const restTerms = m_nType == TypeSum ? m_Children.count() : 1;
    if (static_cast<long>(restTerms) * sum->m_Children.count() > kMaxDistributedTerms) {
        // Multiplied out, the product would have more terms than anyone
        // reads; it stays a product with the sum as its last factor.
        if (m_nType != TypeProduct) {
            auto* rest = new MExpression();
            rest->becomeExpression(this);
            resetLeafPointers();
            m_nType = TypeProduct;
            m_Term = MTerm(0L);
            m_Children.emptyList();
            m_Children.append(rest);
        }
        m_Children.append(sum);
        m_nStatus = StatusUnsimplified;
        m_bSizeCached = 0;
        return;
    }
    auto* rest = new MExpression();
    rest->becomeExpression(this);
    MChildList terms(std::move(sum->m_Children));
    sum->m_Children.emptyList();
    delete sum;
    resetLeafPointers();
    m_nType = TypeSum;
    m_Term = MTerm(0L);
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
    m_Children.emptyList();
    m_Children.growTo(terms.count());
    // Plain terms multiply straight into the results the products would
    // simplify to; a depth budget keeps the products so that it counts them.
    bool const unbudgeted = !options || options->depthBudget < 0;
    if (context == kSimplifyContext && unbudgeted
        && multiplyOutPlainTerms(*rest, terms, options, m_Children)) {
        delete rest;
        terms.deleteAll();
    } else {
        for (int t = 0; t < terms.count(); ++t) {
            MExpression* left = t == 0 ? rest : new MExpression(*rest);
            m_Children.append(newNode(TypeProduct, left, terms[t]));
        }
    }
    settle(*this, context, options);
}

int MExpression::putTermFirst()
{
    if (m_nType != TypeProduct)
        return 0;
    for (int i = 0; i < m_Children.count(); ++i) {
        if (isTermLeaf(m_Children[i])) {
            if (i == 0)
                return 0;
            m_Children.promoteToHead(i);
            m_bSizeCached = 0;
            return 1;
        }
    }
    return 0;
}

int MExpression::putRootLast()
{
    if (m_nType != TypeProduct)
        return 0;
    std::vector<MExpression*> roots;
    std::vector<MExpression*> sums;
    std::vector<MExpression*> logs;
    MChildList kept;
    for (int i = 0; i < m_Children.count(); ++i) {
        MExpression* c = m_Children[i];
        int const type = c ? c->m_nType : 0;
        if (type == TypeSum)
            sums.push_back(c);
        else if (type == TypeLog)
            logs.push_back(c);
        else if (type == TypeRoot)
            roots.push_back(c);
        else
            kept.append(c);
    }
    for (auto* list : {&roots, &sums, &logs}) {
        for (MExpression* c : *list)
            kept.append(c);
    }
    m_Children = std::move(kept);
    m_bSizeCached = 0;
    return 1;
}

int MExpression::putVectorsLast()
{
    if (m_nType != TypeProduct)
        return 0;
    std::vector<MExpression*> vectors;
    MChildList kept;
    for (int i = 0; i < m_Children.count(); ++i) {
        MExpression* c = m_Children[i];
        int const type = c ? c->m_nType : 0;
        if (type == TypeVectorVar || type == TypeVector2D || type == TypeVector3D)
            vectors.push_back(c);
        else
            kept.append(c);
    }
    for (MExpression* c : vectors)
        kept.append(c);
    m_Children = std::move(kept);
    m_bSizeCached = 0;
    return 1;
}

bool MExpression::containsMatrix() const
{
    bool found = false;
    visitExpression(*this, [&found](MExpression const& e) {
        if (found)
            return false;
        if (e.m_nType == TypeMatrix)
            found = true;
        return !found;
    });
    return found;
}
