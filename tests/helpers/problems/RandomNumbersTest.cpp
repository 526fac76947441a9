// Random numbers of a number type: the values each type can give, the
// exclusions, and ranges that hold no admissible value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "helpers/problems/RandomNumbers.h"
#include "math/expression/MExpression.h"

namespace {

std::string text(MExpression const& e)
{
    return e.print().data();
}

double value(MExpression const& e)
{
    double v = 0;
    EXPECT_TRUE(e.asDecimal(v, 0, 0)) << text(e);
    return v;
}

} // namespace

TEST(RandomNumbers, Integers)
{
    srand(1);
    int const before = rand();
    srand(1);
    EXPECT_EQ(text(getRand(3, 3, MRandInteger, 0, 0, 0, 0)), "3");
    EXPECT_EQ(rand(), before);  // no draw for a one-value range

    std::set<std::string> seen;
    for (int i = 0; i < 400; ++i)
        seen.insert(text(getRandom(-5, 5, MRandInteger, 1, 2, 0, 0)));
    EXPECT_EQ(seen, (std::set<std::string>{"-5", "-4", "-3", "-2", "-1", "1", "3", "4", "5"}));

    // Nothing admissible: refused rather than drawn for ever.
    EXPECT_FALSE(getRand(0, 0, MRandInteger, 1, 0, 0, 0).isValid());
    EXPECT_FALSE(getRand(4, 4, MRandInteger, 0, 4, 0, 0).isValid());
    EXPECT_FALSE(getRand(0, 1, MRandInteger, 1, 1, 0, 0).isValid());
    EXPECT_EQ(text(getRand(0, 2, MRandInteger, 1, 1, 0, 0)), "2");
}

TEST(RandomNumbers, Decimals)
{
    srand(2);
    std::set<long> hundredths;
    for (int i = 0; i < 2000; ++i) {
        MExpression const d = getRand(0, 1, MRandDecimal, 0, 0, 0, 2);
        double const v = value(d);
        EXPECT_GT(v, 0);
        EXPECT_LE(v, 1);
        hundredths.insert(std::lround(v * 100));
    }
    EXPECT_EQ(hundredths.size(), 100u);
    EXPECT_EQ(text(getRand(1, 1, MRandDecimal, 0, 0, 0, 1)), "1");  // 1.0 is the integer 1
    for (int i = 0; i < 200; ++i) {
        double const v = value(getRand(-2, 2, MRandDecimal, 0, 0, 0, 0));
        EXPECT_NE(v, 0);
        EXPECT_LE(std::abs(v), 2);
        // At most three places.
        EXPECT_NEAR(v * 1000, std::round(v * 1000), 1e-6);
    }
}

TEST(RandomNumbers, Fractions)
{
    srand(3);
    std::set<std::string> seen;
    for (int i = 0; i < 600; ++i) {
        MExpression const f = getRand(0, 10, MRandSmallFraction, 0, 0, 4, 0);
        double const v = value(f);
        if (f.getType() == MExpression::TypeQuotient) {
            seen.insert(text(f));
        } else {
            EXPECT_EQ(v, std::round(v));  // the 7 % of integers
        }
    }
    EXPECT_EQ(seen, (std::set<std::string>{"1 / 4", "3 / 4", "5 / 4", "7 / 4"}));

    for (int i = 0; i < 300; ++i) {
        MExpression const f = getRand(0, 6, MRandSmallFraction, 0, 0, 0, 0);
        double const v = value(f);
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 6);
    }
}

TEST(RandomNumbers, MixedNumbers)
{
    srand(4);
    std::set<std::string> seen;
    for (int i = 0; i < 600; ++i)
        seen.insert(text(getRand(1, 2, MRandMixed, 0, 0, 0, 0)));
    EXPECT_EQ(seen, (std::set<std::string>{"1 1/2", "2 1/2", "1", "2"}));

    for (int i = 0; i < 300; ++i) {
        double const v = value(getRand(-10, 20, MRandMixed, 0, 0, 0, 0));
        EXPECT_GE(v, -11);
        EXPECT_LE(v, 21);
    }
    for (int i = 0; i < 200; ++i)
        EXPECT_TRUE(getRand(-3, 8, MRandFractionOrMixed, 0, 0, 0, 0).isValid());
}

TEST(RandomNumbers, CodesAndRelations)
{
    EXPECT_FALSE(getRand(1, 5, 0, 0, 0, 0, 0).isValid());
    EXPECT_FALSE(getRand(1, 5, 6, 0, 0, 0, 0).isValid());

    srand(5);
    int code = 0;
    MExpression const d = getRandEx(2, 3, MRandDecimal, code, 0, 0, 0, 1);
    EXPECT_EQ(code, int(value(d) * 1000));
    getRandomEx(-7, -7, MRandInteger, code, 0, 0, 0, 0);
    EXPECT_EQ(code, -7000);
    getRandEx(1, 5, 0, code, 0, 0, 0, 0);
    EXPECT_EQ(code, 0);

    std::set<int> relations;
    for (int i = 0; i < 100; ++i)
        relations.insert(getRandInequalityRelationCode());
    EXPECT_EQ(relations, (std::set<int>{40, 50, 60, 70}));
}
