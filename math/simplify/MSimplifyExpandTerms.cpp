// Multiplying out sums of plain terms term by term. Simplifying each product
// node of two plain terms only multiplies the terms, so the expansions build
// those results directly instead of product nodes that are simplified and
// thrown away; like terms are then added exactly as before.
#include "math/simplify/MSimplifySupport.h"

bool simplify_support::isPlainTerm(MExpression const* e)
{
    return isTermLeaf(e) && e->m_nStatus == MExpression::StatusSimplified && !isZeroLeaf(e);
}

MExpression* simplify_support::multipliedTerm(MExpression const& first, MTerm const& by)
{
    auto* product = new MExpression(first);
    product->m_Term *= by;
    if (hasLostValue(product)) {
        delete product;
        return nullptr;
    }
    product->m_nStatus = MExpression::StatusSimplified;
    product->m_bSizeCached = 0;
    return product;
}

namespace {

bool allPlainTerms(MExpression const& sum)
{
    for (int i = 0; i < sum.m_Children.count(); ++i)
        if (!simplify_support::isPlainTerm(sum.m_Children[i]))
            return false;
    return true;
}

// The terms of a sum times one plain term, added as the product of the sum
// with that term is: the row takes the term's styles.
MExpression* multipliedRow(MExpression const& term, MExpression const& sum,
                           MSimplificationOptions* options)
{
    auto* row = new MExpression(term);
    row->m_nType = MExpression::TypeSum;
    row->m_Term = MTerm(0L);
    row->m_nStatus = MExpression::StatusUnsimplified;
    row->m_bSizeCached = 0;
    row->m_Children.growTo(sum.m_Children.count());
    for (int j = 0; j < sum.m_Children.count(); ++j) {
        MExpression* product = simplify_support::multipliedTerm(term, sum.m_Children[j]->m_Term);
        if (!product) {
            delete row;
            return nullptr;
        }
        row->m_Children.append(product);
    }
    row->simplify(options);
    return row;
}

} // namespace

bool simplify_support::multiplyOutPlainTerms(MExpression const& rest, MChildList const& terms,
                                             MSimplificationOptions* options, MChildList& out)
{
    for (int t = 0; t < terms.count(); ++t)
        if (!isPlainTerm(terms[t]))
            return false;
    bool const restIsTerm = isPlainTerm(&rest);
    if (!restIsTerm && !(rest.m_nType == MExpression::TypeSum && allPlainTerms(rest)))
        return false;
    MChildList built;
    built.growTo(terms.count());
    for (int t = 0; t < terms.count(); ++t) {
        MExpression const& term = *terms[t];
        MExpression* product = nullptr;
        if (restIsTerm)
            product = multipliedTerm(rest, term.m_Term);
        else if (isUnitLeaf(&term))
            product = new MExpression(rest);
        else
            product = multipliedRow(term, rest, options);
        if (!product) {
            built.deleteAll();
            return false;
        }
        built.append(product);
    }
    out.append(built);
    built.emptyList();
    return true;
}
