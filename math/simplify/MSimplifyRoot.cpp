// Root and absolute-value rules: a root node (index, radicand) brought to
// simplest radical form, and the non-negativity test that lets absolute
// values go.
#include "math/expression/MExpression.h"
#include "math/numbers/MNumber.h"
#include "math/numbers/MSimplificationOptions.h"
#include "math/simplify/MSimplifyRules.h"
#include "math/numbers/MTerm.h"

#include <vector>

using namespace simplify_rules;

namespace {

bool isRootNode(MExpression const& e)
{
    return e.m_nType == MExpression::TypeRoot && e.m_Children.count() == 2;
}

bool isEvenInteger(MExpression const* e)
{
    long v = 0;
    return isIntegerTerm(e, v) && v % 2 == 0;
}

bool isTermValue(MExpression const* e, MTerm const& t)
{
    return isTerm(e) && e->m_Term == t;
}

// The product of the factors, 1 for none, the factor itself for one.
MExpression productOf(std::vector<MExpression>& factors)
{
    if (factors.empty())
        return MExpression(1L);
    if (factors.size() == 1)
        return std::move(factors.front());
    MExpression p(MExpression::TypeProduct, nullptr);
    for (auto& f : factors)
        p.m_Children.append(new MExpression(std::move(f)));
    return p;
}

} // namespace

void MExpression::simplifyRoot(MSimplificationOptions* options)
{
    if (!isRootNode(*this))
        return;
    MExpression* index = m_Children[0];
    index->simplify(options);
    if (index->m_nType == TypeInvalid || isTermValue(index, g_TermNum_0)) {
        destroyTree();
        return;
    }
    checkForDoubleRoot(options);
    reduceRoot(kContextSimplify, options);
    if (isRootNode(*this)) {
        MExpression* radicand = m_Children[1];
        radicand->simplify(options);
        if (radicand->m_nType == TypeInvalid) {
            destroyTree();
            return;
        }
        // Simplifying may have left a root under the root: (sqrt(x))^1.
        checkForDoubleRoot(options);
    }
    checkForSpecialRoots(options);
    checkRootOfDiv(kContextSimplify, options);
}

void MExpression::checkForDoubleRoot(MSimplificationOptions* options)
{
    bool changed = false;
    while (isRootNode(*this) && isRootNode(*m_Children[1])) {
        MExpression* inner = m_Children[1];
        *m_Children[0] *= *inner->m_Children[0];
        auto* radicand = new MExpression(*inner->m_Children[1]);
        delete m_Children.replace(1, radicand);
        m_nStatus = StatusUnsimplified;
        m_bSizeCached = 0;
        changed = true;
    }
    if (changed)
        simplify(options);
}

void MExpression::reduceRoot(int index, MExpression& outside, MExpression& inside,
                             MSimplificationOptions* options) const
{
    if (m_nType == TypeTerm) {
        m_Term.reduceRoot(index, outside, inside, options);
        return;
    }
    long e = 0;
    if (m_nType == TypePower && m_Children.count() == 2 && isIntegerTerm(m_Children[1], e)
        && e >= 0 && index >= 1) {
        // A negative power stays whole under the root: splitting it would
        // drop its reciprocal.
        long const q = e / index;
        long const r = e % index;
        MExpression const& b = *m_Children[0];
        if (q == 0)
            outside = MExpression(1L);
        else if (q == 1)
            outside = b;
        else
            outside = b ^ MExpression(q);
        bool const withAbs = !options || options->absForEvenRoots;
        if (q > 0 && index % 2 == 0 && q % 2 == 1 && withAbs)
            outside = createUnaryFunctionTree(TypeAbs, outside);
        if (r == 0)
            inside = MExpression(1L);
        else if (r == 1)
            inside = b;
        else
            inside = b ^ MExpression(r);
        return;
    }
    outside = MExpression(1L);
    inside = *this;
}

void MExpression::reduceRoot(int context, MSimplificationOptions* options)
{
    if (!isRootNode(*this))
        return;
    long n = 0;
    if (!isIntegerTerm(m_Children[0], n) || n < 2 || n > INT_MAX)
        return;
    int const index = static_cast<int>(n);
    MExpression* radicand = m_Children[1];
    radicand->realSimplifyExpression(601, options);
    if (radicand->m_nType == TypeInvalid)
        return;

    std::vector<MExpression> outs;
    std::vector<MExpression> ins;
    auto extract = [&](MExpression const& f) {
        MExpression o(1L);
        MExpression i(1L);
        f.reduceRoot(index, o, i, options);
        if (!o.isValueUnsimplified(1))
            outs.push_back(std::move(o));
        if (!i.isValueUnsimplified(1))
            ins.push_back(std::move(i));
    };
    if (radicand->m_nType == TypeTerm) {
        MTerm t = radicand->m_Term;
        if (!t.canReduceRoot(index))
            return;
        extract(*radicand);
    } else if (radicand->m_nType == TypeProduct) {
        for (int i = 0; i < radicand->m_Children.count(); ++i)
            extract(*radicand->m_Children[i]);
    } else {
        extract(*radicand);
    }
    if (outs.empty())
        return;

    MExpression o = productOf(outs);
    MExpression in = productOf(ins);
    finishRebuilt(o, context, options);
    finishRebuilt(in, context, options);
    MExpression r = root(*m_Children[0], in);
    r.checkForSpecialRoots(options);
    MExpression product(TypeProduct, new MExpression(std::move(o)),
                        new MExpression(std::move(r)));
    *this = std::move(product);
    basicSimplify();
}

int MExpression::checkForSpecialRoots(MSimplificationOptions* options)
{
    if (!isRootNode(*this))
        return 0;
    MExpression const* index = m_Children[0];
    MExpression const* radicand = m_Children[1];
    if (isTermValue(index, g_TermNum_0)) {
        destroyTree();
        return 1;
    }
    if (isTermValue(index, g_TermNum_1)) {
        becomeCopyOf(*this, *radicand);
        m_nStatus = StatusUnsimplified;
        simplify(options);
        return 1;
    }
    if (isTermValue(radicand, g_TermNum_0)) {
        // A negative index is a reciprocal: the root of 0 then divides by 0.
        double v = 0;
        if (index->asDecimal(v, 0, 0) && v < 0) {
            destroyTree();
            return 1;
        }
        becomeCopyOf(*this, g_ExpNum_0);
        return 1;
    }
    if (isTermValue(radicand, g_TermNum_1)) {
        becomeCopyOf(*this, g_ExpNum_1);
        return 1;
    }
    return 0;
}

int MExpression::checkRootOfDiv(int context, MSimplificationOptions* options)
{
    if (!isRootNode(*this))
        return 0;
    changeFractionsToDivision();
    MExpression const* radicand = m_Children[1];
    if (radicand->m_nType != TypeQuotient || radicand->m_Children.count() != 2)
        return 0;
    MExpression const& index = *m_Children[0];
    MExpression q = root(index, *radicand->m_Children[0]) / root(index, *radicand->m_Children[1]);
    *this = std::move(q);
    finishRebuilt(*this, context, options);
    return 1;
}

void MExpression::checkForAbsOfAbs()
{
    if (m_nType == TypeAbs && m_Children.count() == 1 && m_Children[0]->m_nType == TypeAbs)
        becomeChild(0);
}

bool MExpression::isNonNegative()
{
    switch (m_nType) {
    case TypeSum:
    case TypeProduct:
    case TypeQuotient:
        for (int i = 0; i < m_Children.count(); ++i)
            if (!m_Children[i]->isNonNegative())
                return false;
        return m_Children.count() > 0;
    case TypePower:
        if (m_Children.count() != 2)
            return false;
        return m_Children[0]->isNonNegative() || isEvenInteger(m_Children[1]);
    case TypeTerm:
        return m_Term.isNonNegative();
    case TypeAbs:
    case TypeFactorial:
    case TypePermutations:
    case TypeCombinations:
    case TypeNorm:
        return true;
    case TypeRoot:
        if (m_Children.count() != 2)
            return false;
        return m_Children[1]->isNonNegative() || isEvenInteger(m_Children[0]);
    case TypeLog: {
        double v = 0;
        return asDecimal(v, 0, 0) && v >= 0;
    }
    case TypeGreatestInt:
        return m_Children.count() == 1 && m_Children[0]->isNonNegative();
    default:
        return false;
    }
}
