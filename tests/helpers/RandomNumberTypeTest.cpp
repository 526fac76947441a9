// Random numbers of a number type: the values each code can give, the
// excluded and non-zero rules, impossible ranges and the option conversions.
#include "helpers/RandomNumberType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "math/MExpression.h"
#include "math/MNumber.h"

namespace {

double valueOf(MExpression const& e)
{
    double v = 0;
    EXPECT_TRUE(e.asDecimal(v, 0, 0.0)) << e.print().data();
    return v;
}

bool isWhole(double v)
{
    return std::fabs(v - std::round(v)) < 1e-9;
}

} // namespace

TEST(RandomNumberType, Integers)
{
    // Equal bounds give the bound without consuming a draw.
    srand(11);
    int const next = rand();
    srand(11);
    EXPECT_EQ(valueOf(getRand(3, 3, 3, 0, 0, 0, 0)), 3);
    EXPECT_EQ(rand(), next);

    srand(3);
    std::set<int> seen;
    for (int i = 0; i < 600; ++i) {
        int v = 0;
        MExpression e = getRand(-5, 5, 3, 1, 2, 0, 0);
        ASSERT_TRUE(e.isInteger(v));
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-5, -4, -3, -2, -1, 1, 3, 4, 5}));
    EXPECT_EQ(valueOf(getRandom(-2, -2, 3, 1, 0, 0, 0)), -2);
}

TEST(RandomNumberType, RangesWithNoAllowedValueAreRefused)
{
    // Only 0 with non-zero asked, only the excluded value, or only both:
    // redrawing could never end.
    EXPECT_FALSE(getRand(0, 0, 3, 1, 0, 0, 0).isValid());
    EXPECT_FALSE(getRand(2, 2, 3, 0, 2, 0, 0).isValid());
    EXPECT_FALSE(getRand(0, 1, 3, 1, 1, 0, 0).isValid());
    EXPECT_FALSE(getRand(5, 1, 3, 0, 5, 0, 0).isValid());
    EXPECT_TRUE(getRand(0, 1, 3, 1, 0, 0, 0).isValid());
}

TEST(RandomNumberType, Decimals)
{
    srand(5);
    std::set<long> hundredths;
    for (int i = 0; i < 2000; ++i) {
        MExpression e = getRand(0, 1, 1, 0, 0, 0, 2);
        double const v = valueOf(e);
        ASSERT_GT(v, 0);
        ASSERT_LE(v, 1);
        ASSERT_TRUE(isWhole(v * 100)) << v;
        hundredths.insert(std::lround(v * 100));
        if (v == 1) {
            int n = 0;
            EXPECT_TRUE(e.isInteger(n));
        }
    }
    EXPECT_EQ(hundredths.size(), 100u);
    // The excluded value is never drawn; places are drawn when not given.
    for (int i = 0; i < 500; ++i) {
        double const v = valueOf(getRand(-1, 1, 1, 0, 1, 0, 0));
        ASSERT_NE(v, 0);
        ASSERT_NE(v, 1);
        ASSERT_TRUE(isWhole(v * 1000)) << v;
    }
    // Equal bounds: the bound itself, even 0.
    EXPECT_EQ(valueOf(getRand(0, 0, 1, 1, 0, 0, 0)), 0);
}

TEST(RandomNumberType, Fractions)
{
    srand(9);
    int integers = 0;
    for (int i = 0; i < 1000; ++i) {
        double const v = valueOf(getRand(0, 6, 505, 0, 0, 0, 0));
        if (isWhole(v) && v != 1 && v != 2) {
            ++integers;
            ASSERT_GE(v, 0);
            ASSERT_LE(v, 6);
        } else {
            ASSERT_GT(v, 0);
            ASSERT_LE(v, 2);
        }
    }
    EXPECT_GT(integers, 0);

    // A given denominator 4: odd quarters only (apart from the integers).
    std::set<double> quarters;
    for (int i = 0; i < 500; ++i) {
        double const v = valueOf(getRand(0, 6, 505, 0, 0, 4, 0));
        if (!isWhole(v))
            quarters.insert(v);
    }
    EXPECT_EQ(quarters, (std::set<double>{0.25, 0.75, 1.25, 1.75}));
    for (int i = 0; i < 500; ++i) {
        double const v = valueOf(getRand(-3, 3, 505, 1, 0, 4, 0));
        ASSERT_NE(v, 0);
        if (!isWhole(v)) {
            ASSERT_TRUE(isWhole(v * 4) && !isWhole(v * 2)) << v;
            ASSERT_LE(std::fabs(v), 1.75);
        }
    }
    // The excluded value is never the result.
    for (int i = 0; i < 500; ++i)
        ASSERT_NE(valueOf(getRand(1, 2, 505, 0, 1, 0, 0)), 1);
}

TEST(RandomNumberType, MixedNumbers)
{
    srand(13);
    std::set<double> values;
    for (int i = 0; i < 500; ++i) {
        MExpression const e = getRand(1, 2, 4, 0, 0, 0, 0);
        values.insert(valueOf(e));
    }
    EXPECT_EQ(values, (std::set<double>{1, 1.5, 2, 2.5}));
    for (int i = 0; i < 1000; ++i) {
        MExpression const e = getRand(-10, 20, 4, 0, 0, 0, 0);
        double const v = valueOf(e);
        if (!isWhole(v)) {
            // The whole part lies in [-3, 10] in the usual branch and never
            // beyond the range otherwise.
            ASSERT_GT(v, -11);
            ASSERT_LT(v, 21);
        }
    }
    // Code 2 gives both kinds.
    bool mixed = false;
    for (int i = 0; i < 200 && !mixed; ++i) {
        MExpression const e = getRand(1, 9, 2, 0, 0, 0, 0);
        mixed = e.getType() == MExpression::TypeTerm && e.m_Term.getCoef().getType() == MNumber::TypeMixed;
    }
    EXPECT_TRUE(mixed);
}

TEST(RandomNumberType, OtherCodesAndCodes)
{
    for (int code : {0, 5, 6, -1})
        EXPECT_FALSE(getRand(1, 9, code, 0, 0, 0, 0).isValid()) << code;

    srand(17);
    for (int type : {1, 2, 3, 4, 505}) {
        for (int i = 0; i < 50; ++i) {
            int code = 12345;
            MExpression const e = getRandEx(-9, 9, type, code, 0, 0, 0, 0);
            EXPECT_EQ(code, static_cast<int>(valueOf(e) * 1000)) << type;
            int again = 0;
            getRandomEx(-9, 9, type, again, 0, 0, 0, 0);
        }
    }
    int code = 7;
    getRandEx(1, 9, 6, code, 0, 0, 0, 0);
    EXPECT_EQ(code, 0);
}

TEST(RandomNumberType, OptionConversions)
{
    int const options[] = {0, 1, 2, 3, 4, -1, 9};
    int const ztb[] = {3, 2, 1, 1, 1, 1, 1};
    int const tolmar[] = {3, 505, 1, 1, 1, 1, 1};
    int const vantel[] = {3, 1, 2, 4, 505, 505, 505};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(convertZTBNumType(options[i]), ztb[i]) << options[i];
        EXPECT_EQ(convertTolmarNumType(options[i]), tolmar[i]) << options[i];
        EXPECT_EQ(convertVantelNumType(options[i]), vantel[i]) << options[i];
    }
    int a = 1;
    EXPECT_EQ(convertNumTypeFromZTBToVantel(a), 4);
    EXPECT_EQ(a, 4);
    int b = 2;
    EXPECT_EQ(convertNumTypeFromZTBToVantel(b), 1);
    int c = 3;
    EXPECT_EQ(convertNumTypeFromZTBToVantel(c), 3);
}
