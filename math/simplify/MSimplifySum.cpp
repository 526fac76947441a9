// Sum rules: flattening, like terms and like function terms, sums of
// matrices and vectors, zero addends, and sums brought over one denominator.
#include "math/objects/MExpVector.h"
#include "math/expression/MExpression.h"
#include "math/objects/MMatrix.h"
#include "math/simplify/MSimplifySupport.h"

using namespace simplify_support;

void MExpression::simplifyAddition(MSimplificationOptions* options)
{
    if (m_nType != TypeSum)
        return;
    for (int i = 0; i < m_Children.count(); ++i) {
        MExpression* c = m_Children[i];
        if (!c)
            continue;
        if (c->m_nType == TypeQuotient)
            c->factor(options);
        else
            c->simplify(options);
        if (c->m_nType == TypeProduct)
            c->simplify(options);
        if (c->m_nType == TypeInvalid) {
            destroyTree();
            return;
        }
    }
    absorbSameOperation();
    addLikeChildren();
    addLikeFunctions();
    addLikeChildren();
    checkForZeroChild();
    collapseSingleChild(*this);
    forceAddAllTerms(kSimplifyContext, options);
    collapseSingleChild(*this);
}

int MExpression::addLikeChildren()
{
    int changed = addLikeMatrices(kSimplifyContext);
    changed |= addLikeVectors(kSimplifyContext);
    if (m_nType != TypeSum || m_Children.count() < 2)
        return changed;
    bool merged = false;
    int const n = m_Children.count();
    for (int i = 0; i + 1 < n; ++i) {
        MExpression* a = m_Children[i];
        if (!isTermLeaf(a))
            continue;
        for (int j = i + 1; j < n; ++j) {
            MExpression* b = m_Children[j];
            if (!isTermLeaf(b) || !areLike(a->m_Term, b->m_Term))
                continue;
            if (!addOptimized(a->m_Term, b->m_Term))
                continue;
            if (hasLostValue(a)) {
                destroyTree();
                return 1;
            }
            delete b;
            m_Children.makeChildNull(j);
            a->m_bSizeCached = 0;
            merged = true;
        }
    }
    if (merged) {
        m_Children.removeAllNullChildren();
        m_bSizeCached = 0;
        changed = 1;
    }
    return changed;
}

int MExpression::addLikeMatrices(int context)
{
    if (m_nType != TypeSum || m_Children.count() < 2)
        return 0;
    int changed = 0;
    for (int i = 0; i < m_Children.count(); ++i) {
        MExpression* a = m_Children[i];
        if (!a || a->m_nType != TypeMatrix || !a->m_pMatrix)
            continue;
        for (int j = i + 1; j < m_Children.count();) {
            MExpression* b = m_Children[j];
            if (!b || b->m_nType != TypeMatrix || !b->m_pMatrix
                || !haveEqualDimensions(*a->m_pMatrix, *b->m_pMatrix)) {
                ++j;
                continue;
            }
            MMatrix total;
            if (!add(*a->m_pMatrix, *b->m_pMatrix, total)) {
                ++j;
                continue;
            }
            *a->m_pMatrix = total;
            a->m_pMatrix->simplify(matrixMode(context));
            a->m_nStatus = StatusUnsimplified;
            m_Children.deleteAt(j);
            changed = 1;
            // Look for further partners right after i again.
            j = i + 1;
        }
    }
    return changed;
}

int MExpression::addLikeVectors(int context)
{
    if (m_nType != TypeSum || m_Children.count() < 2)
        return 0;
    int changed = 0;
    for (int i = 0; i < m_Children.count(); ++i) {
        MExpression* a = m_Children[i];
        MExpVectorBase* va = a ? a->getVector() : nullptr;
        if (!va)
            continue;
        for (int j = i + 1; j < m_Children.count();) {
            MExpression* b = m_Children[j];
            MExpVectorBase* vb = b ? b->getVector() : nullptr;
            if (!vb || vb->getDimension() != va->getDimension()) {
                ++j;
                continue;
            }
            *va += *vb;
            va->m_Components.simplify(matrixMode(context));
            a->m_nStatus = StatusUnsimplified;
            m_Children.deleteAt(j);
            changed = 1;
            j = i + 1;
        }
    }
    return changed;
}

bool MExpression::isVector() const
{
    return m_nType == TypeVector2D || m_nType == TypeVector3D;
}

MExpVectorBase* MExpression::getVector() const
{
    if (m_nType == TypeVector2D)
        return m_pVector2D;
    if (m_nType == TypeVector3D)
        return m_pVector3D;
    return nullptr;
}

int MExpression::addLikeFunctions()
{
    if (m_nType != TypeSum || m_Children.count() < 2 || !hasAnyFunction())
        return 0;
    int changed = 0;
    int n = m_Children.count();
    for (int e = 0; e < n - 1;) {
        MExpression* g = m_Children[e];
        if (!g || g->m_nType == TypeQuotient || !g->hasAnyFunction()) {
            ++e;
            continue;
        }
        bool rebuilt = false;
        bool gRemoved = false;
        for (int i = e + 1; i < n;) {
            MExpression* h = m_Children[i];
            if (!h || h->m_nType == TypeQuotient || !h->hasAnyFunction()
                || haveInequalFunctions(g, h)) {
                ++i;
                continue;
            }
            MExpression gBare(*g);
            MExpression hBare(*h);
            gBare.eliminateAllTopLevelCoefficients();
            hBare.eliminateAllTopLevelCoefficients();
            gBare.m_nStatus = StatusUnsimplified;
            hBare.m_nStatus = StatusUnsimplified;
            if (!(gBare == hBare)) {
                ++i;
                continue;
            }
            // The two differ only in their numeric coefficients, so their
            // coefficient-free form is a common factor; it must still hold a
            // function and leave plain numbers on division.
            MExpression const& c = gBare;
            if (!c.hasAnyFunction()) {
                ++i;
                continue;
            }
            MExpression a = *g / c;
            MExpression b = *h / c;
            a.simplify(nullptr);
            b.simplify(nullptr);
            if (!isTermLeaf(&a) || !isTermLeaf(&b) || !a.m_Term.isNumber(0, 0)
                || !b.m_Term.isNumber(0, 0) || a.m_Term.isImaginary()
                || b.m_Term.isImaginary()) {
                ++i;
                continue;
            }
            MExpression s = a + b;
            s.simplify(nullptr);
            changed = 1;
            if (isZeroLeaf(&s)) {
                // Both addends cancel; h comes after g, so remove it first.
                m_Children.deleteAt(i);
                m_Children.deleteAt(e);
                n -= 2;
                gRemoved = true;
                if (n == 0) {
                    *this = MExpression(0L);
                    m_nStatus = StatusUnsimplified;
                    return 1;
                }
                break;
            }
            MExpression* product = newNode(TypeProduct, new MExpression(s), new MExpression(c));
            delete m_Children.replace(e, product);
            g = product;
            m_Children.deleteAt(i);
            --n;
            rebuilt = true;
        }
        if (gRemoved)
            continue;
        if (rebuilt) {
            g->checkForUnitChild();
            g->absorbSameOperation();
            g->multiplyTermChildren();
            collapseSingleChild(*g);
        }
        ++e;
    }
    if (changed)
        m_nStatus = StatusUnsimplified;
    return changed;
}

int MExpression::checkForZeroChild()
{
    int const n = m_Children.count();
    if (n < 2)
        return 0;
    int zero = -1;
    for (int i = n - 1; i >= 0; --i) {
        if (isZeroLeaf(m_Children[i])) {
            zero = i;
            break;
        }
    }
    if (zero < 0)
        return 0;
    if (m_nType == TypeSum) {
        m_Children.deleteAt(zero);
        m_bSizeCached = 0;
        return 1;
    }
    if (m_nType == TypeQuotient && zero == 1) {
        destroyTree();
        return 1;
    }
    if (containsMatrix())
        return 0;
    if (m_nType == TypeProduct || (m_nType == TypeQuotient && zero == 0)) {
        int const unit = m_nAngleUnit;
        *this = MExpression(0L);
        m_nAngleUnit = unit;
        m_nStatus = StatusUnsimplified;
        return 1;
    }
    return 0;
}

void MExpression::checkForOnlyChild()
{
    collapseSingleChild(*this);
}

int MExpression::forceAddAllTerms(int context, MSimplificationOptions* options)
{
    if (m_nType != TypeSum)
        return 0;
    int q = -1;
    for (int i = 0; i < m_Children.count(); ++i) {
        MExpression* c = m_Children[i];
        if (c && c->m_nType == TypeQuotient && c->m_Children.count() == 2) {
            q = i;
            break;
        }
    }
    if (q < 0)
        return 0;
    if (m_Children.count() == 1) {
        // A sum of one quotient is that quotient.
        becomeChild(0);
        settle(*this, context, options, true);
        return 1;
    }
    while (checkSumOfDivFast(options)) {
    }
    if (m_nType != TypeSum) {
        settle(*this, context, options, true);
        return 1;
    }
    if (m_Children.count() == 1) {
        // A sum of one quotient is that quotient.
        becomeChild(0);
        settle(*this, context, options, true);
        return 1;
    }
    q = -1;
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
    collapseSingleChild(*this);
    MExpression* numerator = quotient->m_Children[0];
    MExpression* denominator = quotient->m_Children[1];
    quotient->m_Children.emptyList();
    delete quotient;

    // (R * d + n) / d, with R the rest of the sum.
    auto* rest = new MExpression();
    rest->becomeExpression(this);
    auto* scaled = newNode(TypeProduct, rest, new MExpression(*denominator));
    auto* top = newNode(TypeSum, scaled, numerator);
    auto* built = newNode(TypeQuotient, top, denominator);
    becomeBuilt(*this, built);
    m_nStatus = StatusUnsimplified;
    settle(*this, context, options, true);

    absorbSameOperation();
    addLikeChildren();
    addLikeFunctions();
    addLikeChildren();
    checkForZeroChild();
    return 1;
}
