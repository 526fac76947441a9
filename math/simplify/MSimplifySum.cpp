// Sum rules: flattening, like terms and multiples of one function or power,
// sums of matrices and vectors, zero addends, and sums brought over one
// denominator.
#include <algorithm>
#include <memory>
#include <vector>

#include "math/objects/MExpVector.h"
#include "math/expression/MExpression.h"
#include "math/expression/MExpressionWalk.h"
#include "math/objects/MMatrix.h"
#include "math/simplify/MSimplifySupport.h"

using namespace simplify_support;

void simplify_support::combineLikeAddends(MExpression& sum)
{
    sum.absorbSameOperation();
    sum.addLikeChildren();
    sum.addLikeFunctions();
    sum.addLikeChildren();
    sum.checkForZeroChild();
}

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
    combineLikeAddends(*this);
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

namespace {

// An addend that may be a number times a factor shared with another addend:
// term leaves are added by addLikeChildren, quotients over one denominator.
bool mayShareFactor(MExpression const* e)
{
    return e && e->getType() != MExpression::TypeQuotient && !isTermLeaf(e);
}

// A hash of an addend's form without the numbers of its term leaves, blind
// to the order of sums and products and to unit factors at the top: forms
// equal up to order hash alike. Terms hash by their degree only, which
// merging equal letters does not change.
unsigned int formKey(MExpression const& addend)
{
    // The top product or quotient chain, whose unit factors drop out.
    std::vector<MExpression const*> top{&addend};
    for (std::size_t k = 0; k < top.size(); ++k) {
        MExpression const* t = top[k];
        if (t->getType() != MExpression::TypeProduct && t->getType() != MExpression::TypeQuotient)
            continue;
        for (int i = 0; i < t->numChildren(); ++i) {
            if (t->m_Children[i])
                top.push_back(t->m_Children[i]);
        }
    }
    auto const atTop = [&](MExpression const& n) {
        return std::find(top.begin(), top.end(), &n) != top.end();
    };
    return foldExpression<unsigned int>(
        addend, [](MExpression const&) { return true; },
        [&](MExpression const& n, unsigned int const* values, int count) -> unsigned int {
            int const type = n.getType();
            if (type == MExpression::TypeTerm) {
                MTerm const& t = n.m_Term;
                long const degree = t.getVarList().getDegree(0);
                bool const imaginary = t.getCoef().isImaginary();
                if (degree == 0 && !imaginary && atTop(n) && &n != &addend)
                    return 0;
                return unsigned(degree) * 4u + (imaginary ? 2u : 0u) + 1u;
            }
            unsigned int h = 0;
            if (type == MExpression::TypeSum || type == MExpression::TypeProduct) {
                for (int i = 0; i < count; ++i)
                    h += values[i];
                // A top product stands for its one factor left by units.
                if (type == MExpression::TypeProduct && atTop(n))
                    return h;
            } else {
                for (int i = 0; i < count; ++i)
                    h = h * 31u + values[i];
            }
            return h * 2654435761u + unsigned(type) * 97u;
        });
}

} // namespace

int MExpression::addLikeFunctions()
{
    if (m_nType != TypeSum || m_Children.count() < 2)
        return 0;
    int candidates = 0;
    for (int i = 0; i < m_Children.count() && candidates < 2; ++i)
        candidates += mayShareFactor(m_Children[i]) ? 1 : 0;
    if (candidates < 2)
        return 0;
    int changed = 0;
    int n = m_Children.count();
    // Each addend's form without its numeric coefficients, and whether it
    // holds a function, found once: a rebuilt addend keeps what it had.
    std::vector<std::unique_ptr<MExpression>> bare(n);
    std::vector<signed char> functions(n, -1);
    // Only forms of equal signature are compared: comparing every pair of a
    // long sum costs too much, and a pair missed only stays two addends.
    std::vector<unsigned int> keys(n, 0);
    std::vector<bool> keyed(n, false);
    auto keyOf = [&](int i) {
        if (!keyed[i]) {
            keys[i] = formKey(*m_Children[i]);
            keyed[i] = true;
        }
        return keys[i];
    };
    auto hasFunction = [&](int i) {
        if (functions[i] < 0)
            functions[i] = m_Children[i]->hasAnyFunction() ? 1 : 0;
        return functions[i] == 1;
    };
    auto bareOf = [&](int i) -> MExpression const& {
        if (!bare[i]) {
            bare[i] = std::make_unique<MExpression>(*m_Children[i]);
            MExpression& b = *bare[i];
            b.eliminateAllTopLevelCoefficients();
            // Compared by form, -P leaves 1 * P where P leaves P.
            if (!hasFunction(i)) {
                while (b.m_nType == TypeProduct && b.m_Children.count() > 1 && b.checkForUnitChild()) {
                }
                collapseSingleChild(b);
            }
            b.m_nStatus = StatusUnsimplified;
        }
        return *bare[i];
    };
    auto dropChild = [&](int i) {
        m_Children.deleteAt(i);
        bare.erase(bare.begin() + i);
        functions.erase(functions.begin() + i);
        keys.erase(keys.begin() + i);
        keyed.erase(keyed.begin() + i);
        --n;
    };
    for (int e = 0; e < n - 1;) {
        MExpression* g = m_Children[e];
        if (!mayShareFactor(g)) {
            ++e;
            continue;
        }
        bool const gFunctions = hasFunction(e);
        bool rebuilt = false;
        bool gRemoved = false;
        for (int i = e + 1; i < n;) {
            MExpression* h = m_Children[i];
            if (!mayShareFactor(h) || hasFunction(i) != gFunctions) {
                ++i;
                continue;
            }
            // Multiples of the same functions compare as mathematics does;
            // other factors (powers, products of them) compare by form only,
            // which costs no simplification for each pair of a long sum.
            bool const like = gFunctions
                                  ? !haveInequalFunctions(g, h) && bareOf(e) == bareOf(i)
                                  : keyOf(e) == keyOf(i)
                                        && bareOf(e).equalButDifferentOrder(bareOf(i)) != 0;
            if (!like) {
                ++i;
                continue;
            }
            // The two differ only in their numeric coefficients, so their
            // coefficient-free form is a common factor; it must leave plain
            // real numbers on division.
            MExpression const& c = bareOf(e);
            if (gFunctions && !c.hasAnyFunction()) {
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
                dropChild(i);
                dropChild(e);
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
            dropChild(i);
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

namespace {

// Sums brought over one denominator on this thread, one inside the other.
// Settling the quotient built cancels common factors, which settles the
// factors, whose sums are brought over one denominator again: past this
// depth a sum is left as it stands, so that such chains fit a worker
// thread's stack.
constexpr int kMaxNestedCommonDenominators = 16;
thread_local int t_commonDenominatorNesting = 0;

struct CommonDenominatorNesting
{
    CommonDenominatorNesting() { ++t_commonDenominatorNesting; }
    ~CommonDenominatorNesting() { --t_commonDenominatorNesting; }
    CommonDenominatorNesting(CommonDenominatorNesting const&) = delete;
    CommonDenominatorNesting& operator=(CommonDenominatorNesting const&) = delete;
};

} // namespace

int MExpression::forceAddAllTerms(int context, MSimplificationOptions* options)
{
    if (m_nType != TypeSum || t_commonDenominatorNesting >= kMaxNestedCommonDenominators)
        return 0;
    CommonDenominatorNesting const nesting;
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
    if (q < 0) {
        // The quotients added up to whole terms, which meet the rest of
        // the sum: the halves of 11/2 + 11/2 - 11/2 + 11/2 leave 11, not
        // 11 + 0.
        combineLikeAddends(*this);
        collapseSingleChild(*this);
        return 1;
    }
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

    combineLikeAddends(*this);
    return 1;
}
