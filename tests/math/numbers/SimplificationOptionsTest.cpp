#include <gtest/gtest.h>

#include "math/numbers/MSimplificationOptions.h"

TEST(SimplificationOptions, DefaultsAndFieldByFieldEquality)
{
    MSimplificationOptions const d;
    int const defaults[10] = {d.powersToRoots, d.exponentOverProducts,
                              d.exponentIntoTerms, d.expandPowersOfSums,
                              d.exponentSimplifyMode, d.depthBudget, d.exponentRuleQuotients,
                              d.rationalizeDenominators, d.absForEvenRoots,
                              d.quadraticFactorsWithLinearTerm};
    int const expected[10] = {1, 0, 0, 1, 0, -1, 0, 1, 1, 1};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(defaults[i], expected[i]) << "field " << i;
    EXPECT_TRUE(d == MSimplificationOptions());

    int MSimplificationOptions::*const fields[10] = {
        &MSimplificationOptions::powersToRoots, &MSimplificationOptions::exponentOverProducts,
        &MSimplificationOptions::exponentIntoTerms, &MSimplificationOptions::expandPowersOfSums,
        &MSimplificationOptions::exponentSimplifyMode, &MSimplificationOptions::depthBudget,
        &MSimplificationOptions::exponentRuleQuotients, &MSimplificationOptions::rationalizeDenominators,
        &MSimplificationOptions::absForEvenRoots, &MSimplificationOptions::quadraticFactorsWithLinearTerm};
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
