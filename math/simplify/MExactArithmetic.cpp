#include "math/simplify/MExactArithmetic.h"

#include <utility>

#include "math/expression/MExpression.h"
#include "math/numbers/MNumber.h"

namespace {

// Trees built in code (long sums of products) may nest deeper than trees
// read from outside; deeper ones are left to the simplifier rather than
// walked on the stack.
constexpr int kMaxDepth = 4 * MExpression::kMaxNestingDepth;

bool valueOf(MExpression const& e, MNumber& out, int depth)
{
    if (depth > kMaxDepth)
        return false;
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
        if (!valueOf(*e.getChild(0), acc, depth + 1))
            return false;
        for (int i = 1; i < n; ++i) {
            MNumber next;
            if (!valueOf(*e.getChild(i), next, depth + 1))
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
        if (e.numChildren() != 2 || !valueOf(*e.getChild(0), num, depth + 1)
            || !valueOf(*e.getChild(1), den, depth + 1) || den.isZero())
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

} // namespace

bool exactNumericValue(MExpression const& e, MNumber& out)
{
    MNumber value;
    if (!valueOf(e, value, 0))
        return false;
    out = value;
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

