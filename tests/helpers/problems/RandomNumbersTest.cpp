// Random numbers of a number type: the values each type can give, the
// exclusions, and ranges that hold no admissible value.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>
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

TEST(RandomNumbers, SeededBatchesStayOnTheirGrids)
{
    auto whole = [](double v) { return v == std::round(v); };
    auto onGrid = [](double v, double per) { return std::abs(v * per - std::round(v * per)) < 1e-9; };
    struct Case
    {
        char const* what;
        long low, high;
        int type, nonZero, excluded, denominator, places;
        std::function<bool(double)> ok;
    };
    std::vector<Case> const cases = {
        { "integers, no 0 or 2", -5, 5, 3, 1, 2, 0, 0,
          [&](double v) { return whole(v) && v >= -5 && v <= 5 && v != 0 && v != 2; } },
        { "integers, one admissible value", -1, 1, 3, 1, 1, 0, 0, [](double v) { return v == -1; } },
        { "hundredths", 0, 1, 1, 0, 0, 0, 2,
          [&](double v) { return onGrid(v, 100) && v > 0 && v <= 1; } },
        { "drawn places, excluded 1", -2, 2, 1, 0, 1, 0, 0,
          [&](double v) { return onGrid(v, 1000) && v != 0 && v != 1 && std::abs(v) <= 2; } },
        { "one-value decimal range", 3, 3, 1, 1, 0, 0, 1, [](double v) { return v == 3; } },
        { "fractions up to 2", 0, 6, 505, 0, 0, 0, 0,
          [&](double v) { return (v > 0 && v <= 2) || (whole(v) && v >= 0 && v <= 6); } },
        { "odd quarters", -3, 2, 505, 1, 0, 4, 0,
          [&](double v) {
              double const q = v * 4;
              return (whole(q) && std::abs(std::fmod(q, 2)) == 1 && std::abs(q) <= 7)
                     || (whole(v) && v != 0 && v >= -3 && v <= 2);
          } },
        { "fractions, excluded 1", 0, 2, 505, 0, 1, 0, 0, [](double v) { return v != 1 && v >= 0 && v <= 2; } },
        { "mixed, low 1 high 2", 1, 2, 4, 0, 0, 0, 0,
          [](double v) { return v == 1.5 || v == 2.5 || v == 1 || v == 2; } },
        { "mixed, wide", -10, 20, 4, 0, 0, 0, 0,
          [](double v) { return v > -11 && v < 21; } },
        { "mixed, given thirds", 0, 9, 4, 0, 0, 3, 0,
          [&](double v) { return onGrid(v, 3) && (!whole(v) || (v >= 0 && v <= 9)); } },
        { "fraction or mixed", -3, 8, 2, 0, 0, 0, 0, [](double v) { return v > -4 && v < 9; } },
    };
    srand(6);
    for (Case const& c : cases) {
        for (int i = 0; i < 400; ++i) {
            MExpression const e =
                getRand(c.low, c.high, c.type, c.nonZero, c.excluded, c.denominator, c.places);
            double const v = value(e);
            ASSERT_TRUE(c.ok(v)) << c.what << ": " << text(e);
        }
    }

    // Code 505 reduces its quotients; code 4 writes mixed numbers.
    std::set<std::string> reduced;
    for (int i = 0; i < 400; ++i)
        reduced.insert(text(getRand(4, 4, 505, 0, 0, 0, 0)));
    EXPECT_TRUE(reduced.count("1 / 2"));   // 2/4
    EXPECT_FALSE(reduced.count("2 / 4"));
    EXPECT_TRUE(reduced.count("2"));       // 8/4
}

TEST(RandomNumbers, RequestsNoValueMeetsEndWithTheInvalidExpression)
{
    // Both values of the range are refused: the redraws stop at the limit.
    EXPECT_FALSE(getRand(0, 1, MRandInteger, 1, 1, 0, 0).isValid());
    // Through the integer share of the fraction codes too.
    for (int i = 0; i < 50; ++i) {
        MExpression const e = getRand(0, 0, MRandSmallFraction, 1, 0, 0, 0);
        double v = 0;
        ASSERT_TRUE(!e.isValid() || (e.asDecimal(v, 0, 0) && v != 0)) << text(e);
    }
    // A decimal range beyond 32 bits once scaled, and more places than fit.
    EXPECT_FALSE(getRand(0, 300000000, MRandDecimal, 0, 0, 0, 1).isValid());
    EXPECT_FALSE(getRand(0, 1, MRandDecimal, 0, 0, 0, 10).isValid());
}

TEST(RandomNumbers, NumberFormatOptions)
{
    struct Case
    {
        int option, ztb, tolmar, vantel;
    };
    for (Case c : { Case{ 0, 3, 3, 3 }, Case{ 1, 2, 505, 1 }, Case{ 2, 1, 1, 2 },
                    Case{ 3, 1, 1, 4 }, Case{ 7, 1, 1, 505 }, Case{ 9, 1, 1, 505 },
                    Case{ -1, 1, 1, 505 } }) {
        EXPECT_EQ(convertZTBNumType(c.option), c.ztb) << c.option;
        EXPECT_EQ(convertTolmarNumType(c.option), c.tolmar) << c.option;
        EXPECT_EQ(convertVantelNumType(c.option), c.vantel) << c.option;
    }
    for (auto [in, out] : { std::pair{ 1, 4 }, std::pair{ 2, 1 }, std::pair{ 0, 0 },
                            std::pair{ 3, 3 }, std::pair{ -2, -2 } }) {
        int option = in;
        EXPECT_EQ(convertNumTypeFromZTBToVantel(option), out);
        EXPECT_EQ(option, out);
    }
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
    // Truncated toward zero: thirds give -333 and 333, halves exactly 500s.
    std::set<int> codes;
    for (int i = 0; i < 400; ++i) {
        MExpression const f = getRandEx(-1, 1, MRandSmallFraction, code, 0, 0, 3, 0);
        EXPECT_EQ(code, int(std::trunc(value(f) * 1000))) << text(f);
        codes.insert(code);
    }
    EXPECT_TRUE(codes.count(-333));
    EXPECT_TRUE(codes.count(1666));
    getRandEx(5, 5, MRandDecimal, code, 0, 0, 0, 1);
    EXPECT_EQ(code, 5000);
    // A value whose code leaves 32 bits gets the defined most negative code.
    getRandEx(3000000, 3000000, MRandInteger, code, 0, 0, 0, 0);
    EXPECT_EQ(code, INT_MIN);

    std::set<int> relations;
    for (int i = 0; i < 100; ++i)
        relations.insert(getRandInequalityRelationCode());
    EXPECT_EQ(relations, (std::set<int>{40, 50, 60, 70}));
}
