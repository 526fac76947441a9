// Products that the text forms write with their sign in front, so that a
// sum shows "x - 2 (x + 1)" and "x - (x + 3)" rather than "x + (-2 (x + 1))".
#pragma once

#include "math/expression/MExpression.h"
#include "math/numbers/MNumber.h"
#include "math/numbers/MTerm.h"

namespace product_sign {

// The first factor is a negative whole or decimal number: the product reads
// the same without parentheses after a plus sign. (A fraction would read as
// a quotient of the rest.)
inline bool leadsWithNegativeNumber(MExpression const& e)
{
    if (e.m_nType != MExpression::TypeProduct || e.m_Children.count() < 2)
        return false;
    MExpression const* first = e.m_Children.at(0);
    if (!first || first->m_nType != MExpression::TypeTerm || !first->m_Term.isNumber(0, 0)
        || first->m_Term.isImaginary())
        return false;
    MNumber const c = first->m_Term.getCoef();
    int const type = c.getType();
    return (type == MNumber::TypeInteger || type == MNumber::TypeDecimal)
           && c.hasNegativeRealValue();
}

// The first factor is exactly -1 and the second is not a number: written as
// a minus sign before the second factor, "-(x + 3)", "-w". (Before a number
// or a negative term the sign would merge with it.)
inline bool leadsWithMinusOne(MExpression const& e)
{
    if (!leadsWithNegativeNumber(e) || !e.m_Children.at(0)->isValueUnsimplified(-1))
        return false;
    MExpression const* second = e.m_Children.at(1);
    if (!second)
        return false;
    if (second->m_nType != MExpression::TypeTerm)
        return true;
    MTerm const& t = second->m_Term;
    return !t.isNumber(0, 0) && !t.isImaginary() && !t.getCoef().hasNegativeRealValue();
}

} // namespace product_sign
