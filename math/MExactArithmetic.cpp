#include "math/MExactArithmetic.h"

#include <utility>

#include "math/MExpression.h"
#include "math/MNumber.h"

bool exactNumericValue(MExpression const& e, MNumber& out)
{
    switch (e.getType()) {
    case MExpression::TypeTerm: {
        if (!e.m_Term.isNumber(0, 0))
            return false;
        MTerm t(e.m_Term);
        t.simplify(600);
        if (!t.isNumber(0, 0))
            return false;
        out = t.getCoef();
        break;
    }
    case MExpression::TypeSum:
    case MExpression::TypeProduct: {
        int const n = e.numChildren();
        if (n == 0)
            return false;
        MNumber acc;
        if (!exactNumericValue(*e.getChild(0), acc))
            return false;
        for (int i = 1; i < n; ++i) {
            MNumber next;
            if (!exactNumericValue(*e.getChild(i), next))
                return false;
            if (e.getType() == MExpression::TypeSum) {
                MNumber sum;
                if (!addNumbers(acc, next, sum))
                    return false;
                acc = sum;
            } else {
                acc *= next;
            }
            if (acc.isError())
                return false;
        }
        out = acc;
        break;
    }
    case MExpression::TypeQuotient: {
        MNumber num;
        MNumber den;
        if (e.numChildren() != 2 || !exactNumericValue(*e.getChild(0), num)
            || !exactNumericValue(*e.getChild(1), den) || den.isZero())
            return false;
        out = num / den;
        break;
    }
    default:
        return false;
    }
    if (out.isError())
        return false;
    out.simplify();
    return true;
}

void simplifyNumbersExactly(MExpression& e, int mode)
{
    if (mode == 0)
        return;
    MNumber value;
    if (exactNumericValue(e, value)) {
        MExpression leaf(value);
        leaf.m_Term.simplify(600);
        leaf.setStatus(MExpression::StatusSimplified);
        e = std::move(leaf);
        return;
    }
    e.simplifyExpression(mode, nullptr, 0);
}

