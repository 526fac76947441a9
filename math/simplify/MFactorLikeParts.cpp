// The smaller of two exponents compared part by part, as the greatest common
// factor of powers with a common base needs it.
#include "math/expression/MExpression.h"
#include "math/numbers/MSimplificationOptions.h"

namespace {

void prepare(MExpression& e)
{
    int const angle = e.m_nAngleUnit;
    MSimplificationOptions options;
    options.depthBudget = -1;
    e.changeFractionsToDivision();
    e.simplify(&options);
    e.changeDivToSum(&options);
    e.checkForNumberDivision();
    e.writeWithExponents(&options);
    e.setOutputOption(angle, 0);
}

MChildList termsOf(MExpression& e)
{
    MChildList terms;
    if (e.m_nType == MExpression::TypeSum) {
        for (int i = 0; i < e.numChildren(); ++i)
            terms.append(e.m_Children[i]);
    } else {
        terms.append(&e);
    }
    return terms;
}

} // namespace

int minByLikeParts(MExpression e1, MExpression e2, MExpression& out)
{
    prepare(e1);
    prepare(e2);
    MChildList const terms1 = termsOf(e1);
    MChildList const terms2 = termsOf(e2);
    if (terms1.count() == 0 || terms2.count() == 0)
        return 0;
    bool picked = false;
    for (int i = 0; i < terms1.count(); ++i) {
        for (int j = 0; j < terms2.count(); ++j) {
            MExpression const& t1 = *terms1[i];
            MExpression const& t2 = *terms2[j];
            MExpression like1(t1);
            MExpression like2(t2);
            like1.eliminateAllTopLevelCoefficients();
            like2.eliminateAllTopLevelCoefficients();
            like1.setStatus(MExpression::StatusUnsimplified);
            like2.setStatus(MExpression::StatusUnsimplified);
            if (!(like1 == like2))
                continue;
            MExpression c1(t1);
            MExpression c2(t2);
            c1.retainOnlyTopLevelCoefficients();
            c2.retainOnlyTopLevelCoefficients();
            double v1 = 0;
            double v2 = 0;
            if (!c1.asDecimal(v1, 0, 0) || !c2.asDecimal(v2, 0, 0))
                continue;
            MExpression const& pick = v2 > v1 ? t1 : t2;
            if (picked)
                out = out + pick;
            else
                out = pick;
            picked = true;
        }
    }
    return picked ? 1 : 0;
}

int hasVariableCommonExponent(MChildList& list1, MChildList& list2)
{
    for (int i = 0; i < list1.count(); ++i) {
        MExpression const* p1 = list1[i];
        if (!p1 || p1->m_nType != MExpression::TypePower || p1->numChildren() != 2)
            continue;
        for (int j = 0; j < list2.count(); ++j) {
            MExpression const* p2 = list2[j];
            if (!p2 || p2->m_nType != MExpression::TypePower || p2->numChildren() != 2)
                continue;
            if (!(*p1->m_Children[0] == *p2->m_Children[0]))
                continue;
            MExpression smaller;
            if (minByLikeParts(*p1->m_Children[1], *p2->m_Children[1], smaller)
                && smaller.countVars(0, 0) > 0)
                return 1;
        }
    }
    return 0;
}
