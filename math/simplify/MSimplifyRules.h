// Small shared pieces of the power, root, clean-up and rewriting rules.
// Internal to the simplifier's sources.
#pragma once

#include "math/expression/MExpression.h"
#include "math/numbers/MNumber.h"
#include "math/numbers/MSimplificationOptions.h"

namespace simplify_rules {

// Context codes: what a rule does with a sub-tree it rebuilt.
constexpr int kContextFactor = 800;
constexpr int kContextSimplify = 801;

// A rule that rebuilt a node hands it on: simplified in the simplify
// context, factored in the factoring context.
inline void finishRebuilt(MExpression& e, int context, MSimplificationOptions* options)
{
    if (context == kContextSimplify)
        e.simplify(options);
    else if (context == kContextFactor)
        e.factor(options);
}

// The rules that simplifying and factoring share for the greatest-integer
// and the counting nodes; the context says which of the two runs on the
// children (MSimplifyCounting.cpp).
void reduceGreatestInteger(MExpression& e, int context, MSimplificationOptions* options);
// Factorial, permutations, combinations: the value when evaluate finds one,
// else, on a node still valid, the children.
void reduceCountingNode(MExpression& e, int (MExpression::*evaluate)(), int context,
                        MSimplificationOptions* options);

inline bool isTerm(MExpression const* e)
{
    return e && e->m_nType == MExpression::TypeTerm;
}

// A term leaf without variables (pi and e left out).
inline bool isNumberTerm(MExpression const* e)
{
    return isTerm(e) && e->m_Term.isNumber(1, 1);
}

// A term leaf that is a real integer without any variables; its value.
inline bool isIntegerTerm(MExpression const* e, long& value)
{
    if (!isTerm(e) || !e->m_Term.isNumber(0, 0) || e->m_Term.isImaginary())
        return false;
    MNumber c = e->m_Term.getCoef();
    if (c.getType() != MNumber::TypeInteger)
        return false;
    return c.asLong(value);
}

inline bool isIntegerTerm(MExpression const* e)
{
    long v = 0;
    return isIntegerTerm(e, v);
}

// Exactly the real number v as a plain term leaf.
inline bool isExactly(MExpression const* e, long v)
{
    return isTerm(e) && e->m_Term.isValueUnsimplified(v);
}

// The leading term leaf reached through first children of sums, products
// and quotients; null when another node is met first.
inline MExpression const* leadingTerm(MExpression const* e)
{
    while (e
           && (e->m_nType == MExpression::TypeSum || e->m_nType == MExpression::TypeProduct
               || e->m_nType == MExpression::TypeQuotient))
        e = e->m_Children.at(0);
    return isTerm(e) ? e : nullptr;
}

inline MExpression* leadingTerm(MExpression* e)
{
    return const_cast<MExpression*>(leadingTerm(static_cast<MExpression const*>(e)));
}

// An exponent counts as negative when it evaluates to a negative constant or,
// failing that, is a term leaf with a negative real coefficient.
inline bool isNegativeExponent(MExpression const* e)
{
    if (!e)
        return false;
    double v = 0;
    if (e->asDecimal(v, 0, 0))
        return v < 0;
    return isTerm(e) && e->m_Term.getCoef().hasNegativeRealValue();
}

// The node takes over a deep copy of source (source may lie inside it).
inline void becomeCopyOf(MExpression& node, MExpression const& source)
{
    MExpression copy(source);
    node = std::move(copy);
}

inline MExpression* newTerm(MTerm const& t)
{
    return new MExpression(t);
}

inline MExpression* newInt(long n)
{
    auto* e = new MExpression(MTerm(n));
    e->m_nStatus = MExpression::StatusUnsimplified;
    return e;
}

} // namespace simplify_rules
