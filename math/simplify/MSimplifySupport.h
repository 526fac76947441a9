// Small shared pieces of the sum, product and quotient rules. Internal to
// the simplifier's sources.
#pragma once

#include "math/expression/MExpression.h"
#include "math/numbers/MSimplificationOptions.h"

namespace simplify_support {

// Entering the simplify or factor dispatcher: false when the thread's
// outermost call has used up its calls or its nesting depth; the caller then
// turns its node invalid. Every true is matched by leaveDispatcher().
bool enterDispatcher();
void leaveDispatcher();
// No dispatcher call is running on this thread.
bool dispatcherIdle();
// A refusal of enterDispatcher since the last clearGaveUp().
bool gaveUp();
void clearGaveUp();

// Context codes: what a rule does with a sub-tree it rebuilt.
constexpr int kFactorContext = 800;
constexpr int kSimplifyContext = 801;

// A rule hands on what it rebuilt: factored in the factoring context,
// simplified in the simplify context and, with otherwiseSimplify, in every
// other context too.
inline void settle(MExpression& e, int context, MSimplificationOptions* options,
                   bool otherwiseSimplify = false)
{
    if (context == kFactorContext)
        e.factor(options);
    else if (context == kSimplifyContext || otherwiseSimplify)
        e.simplify(options);
}

// Matrices and vectors a rule computed are simplified in the mode that fits
// the context.
inline int matrixMode(int context)
{
    return context == kFactorContext ? 601 : 600;
}

inline bool isTermLeaf(MExpression const* e)
{
    return e && e->m_nType == MExpression::TypeTerm;
}

inline bool isUnitLeaf(MExpression const* e)
{
    return isTermLeaf(e) && e->m_Term.isValueUnsimplified(1);
}

inline bool isZeroLeaf(MExpression const* e)
{
    return isTermLeaf(e) && e->m_Term.isValueUnsimplified(0);
}

// A coefficient that left the exact 64-bit range has no value: a node whose
// term arithmetic produced one can only be invalid.
inline bool hasLostValue(MExpression const* e)
{
    return isTermLeaf(e) && e->m_Term.getCoef().isError();
}

// A sum or product left with one child becomes that child.
inline void collapseSingleChild(MExpression& e)
{
    if ((e.m_nType == MExpression::TypeSum || e.m_nType == MExpression::TypeProduct)
        && e.m_Children.count() == 1 && e.m_Children[0])
        e.becomeChild(0);
}

// A sum's like addends added (nested sums flattened first) and a zero
// addend dropped: after the adding, at most one is left.
void combineLikeAddends(MExpression& sum);

// A new node of the given type over the given children (taken, not copied),
// status 850.
inline MExpression* newNode(int type, MExpression* a, MExpression* b)
{
    return new MExpression(type, a, b);
}

// The node takes over the content of a node built apart, which is deleted.
inline void becomeBuilt(MExpression& e, MExpression* built)
{
    e.becomeExpression(built);
    delete built;
}

// In a product, every factor that is a sum of terms led by a negative
// coefficient changes sign, and the product takes one minus sign for an odd
// number of them: (x - 3)(-x - 3) reads -(x - 3)(x + 3). True when a factor
// changed.
bool takeSignsOutOfFactors(MExpression& product);

// A quotient of a number whose parts hold a decimal is divided through in
// decimals (quotient rules); true when the node changed.
bool divideDecimalsThrough(MExpression& q, int context, MSimplificationOptions* options);

// Multiplying out sums of plain terms without product nodes to simplify.
// A plain term: a simplified term leaf that is not zero.
bool isPlainTerm(MExpression const* e);
// A copy of first, simplified, with its term multiplied by by, as simplifying
// the product of the two leaves gives it; null past the exact range.
MExpression* multipliedTerm(MExpression const& first, MTerm const& by);
// The products of rest, a simplified plain term or sum of plain terms, with
// each of the plain terms, each in the form simplifying it gives, appended
// to out; false, with nothing appended, for other factors or a coefficient
// past the exact range.
bool multiplyOutPlainTerms(MExpression const& rest, MChildList const& terms,
                           MSimplificationOptions* options, MChildList& out);

} // namespace simplify_support
