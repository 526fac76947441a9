#include <gtest/gtest.h>

#include "math/numbers/MSimplificationOptions.h"

TEST(SimplificationOptions, DefaultsAndFieldByFieldEquality)
{
    MSimplificationOptions const d;
    int const defaults[10] = {d.m_bChangePowersToRoots, d.m_bApplyExponentToProducts,
                              d.m_bApplyExponentToTerms, d.m_bExpandPowersOfSums,
                              d.m_nExponentSimplifyMode, d.m_nDepthBudget, d.m_bRationalExponents,
                              d.m_bRationalizeDenominators, d.m_bAbsForEvenRoots,
                              d.m_bQuadraticMiddleTerms};
    int const expected[10] = {1, 0, 0, 1, 0, -1, 0, 1, 1, 1};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(defaults[i], expected[i]) << "field " << i;
    EXPECT_TRUE(d == MSimplificationOptions());

    int MSimplificationOptions::*const fields[10] = {
        &MSimplificationOptions::m_bChangePowersToRoots, &MSimplificationOptions::m_bApplyExponentToProducts,
        &MSimplificationOptions::m_bApplyExponentToTerms, &MSimplificationOptions::m_bExpandPowersOfSums,
        &MSimplificationOptions::m_nExponentSimplifyMode, &MSimplificationOptions::m_nDepthBudget,
        &MSimplificationOptions::m_bRationalExponents, &MSimplificationOptions::m_bRationalizeDenominators,
        &MSimplificationOptions::m_bAbsForEvenRoots, &MSimplificationOptions::m_bQuadraticMiddleTerms};
    for (auto field : fields) {
        MSimplificationOptions changed;
        changed.*field += 1;
        EXPECT_FALSE(changed == d);
        MSimplificationOptions copy(changed);
        EXPECT_TRUE(copy == changed);
        MSimplificationOptions assigned;
        assigned = changed;
        EXPECT_TRUE(assigned == changed);
    }
}
