#include "helpers/problems/GenericChoice.h"

#include "helpers/problems/NumericUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

namespace {

bool onGrid(double v, double step)
{
    double const k = v / step;
    return std::abs(k - std::round(k)) < 1e-6;
}

} // namespace

TEST(GenericChoice, WindowAroundTheAnswer)
{
    srand(21);
    std::set<double> seen;
    for (int i = 0; i < 2000; ++i) {
        double const c = createGenericChoice(40, 1, 0.25, 4, 999, 0, 4, 4);
        ASSERT_TRUE(onGrid(c, 1) && c >= 30 && c <= 50 && c != 40) << c;
        seen.insert(c);
    }
    EXPECT_EQ(seen.size(), 20u);

    // Round numbers: a span of 20 leans on multiples of 5 (60 %) and 10.
    int fives = 0;
    for (int i = 0; i < 2000; ++i) {
        double const c = createGenericChoice(40, 1, 0.25, 4, 999, 1, 4, 4);
        ASSERT_TRUE(onGrid(c, 1) && c >= 30 && c <= 50 && c != 40) << c;
        fives += std::fmod(c, 5) == 0;
    }
    EXPECT_GT(fives, 1500);

    // 2 x (1 +- 0.25) gives 2 to 3; widened on both sides to 1 to 4, then
    // only upward (0 is the lower limit) to 1 to 5.
    std::set<double> small;
    for (int i = 0; i < 500; ++i)
        small.insert(createGenericChoice(2, 1, 0.25, 0, 99999, 0, 0, 4));
    EXPECT_EQ(small, (std::set<double>{ 1, 3, 4, 5 }));

    // Near the upper limit the window ends one step below it.
    std::set<double> top;
    for (int i = 0; i < 1000; ++i)
        top.insert(createGenericChoice(98, 1, 0.25, 0, 100, 0, 0, 4));
    EXPECT_EQ(*top.rbegin(), 99);
    EXPECT_EQ(*top.begin(), 74);
    EXPECT_FALSE(top.count(98));
}

TEST(GenericChoice, ArgumentSetsOfTheQuestionTypes)
{
    srand(22);
    for (double answer : { -400.0, -35.0, 0.0, 5.0, 100.0, 735.0 }) {
        for (int i = 0; i < 200; ++i) {
            double const c = createGenericChoice(answer, 5, 0.2, -980, 980, 0, -980, 4);
            ASSERT_TRUE(onGrid(c, 5) && !areEqual(c, answer, 4) && c > -980 && c < 980)
                << answer << " " << c;
        }
    }
    for (double answer : { 0.5, 1.25, 3.7, 17.0 }) {
        for (int i = 0; i < 200; ++i) {
            double const c = createGenericChoiceWithGap(answer, 0.1, 0.001, 0.5, -100, 100, -100, 4);
            ASSERT_TRUE(onGrid(c, 0.001) && !areEqual(c, answer, 4)
                        && std::abs(c - answer) >= 0.1 - 1e-9)
                << answer << " " << c;
        }
    }
    // An answer below the lower limit: the window grows upward from 15.1.
    for (double answer : { 5.0, 20.0, 44.4 }) {
        for (int i = 0; i < 200; ++i) {
            double const c = createGenericChoiceWithGap(answer, 0.4, 0.1, 0.3, 15, 75, 0, 4);
            ASSERT_TRUE(onGrid(c, 0.1) && c >= 15.1 - 1e-9 && std::abs(c - answer) >= 0.4 - 1e-9)
                << answer << " " << c;
        }
    }
}

TEST(GenericChoice, GapCandidatesAreFixedByTheAnswer)
{
    srand(23);
    std::map<double, int> seen;
    for (int i = 0; i < 3000; ++i) {
        double const c = createGenericChoiceWithGap(50, 1, 1, 0.2, 0, 99999, 0, 4);
        ASSERT_TRUE(onGrid(c, 1) && c >= 40 && c <= 60 && std::abs(c - 50) >= 1) << c;
        ++seen[c];
    }
    // One value per position -5 ... 5 other than 0, the same for every call.
    EXPECT_LE(seen.size(), 10u);
    EXPECT_GE(seen.size(), 8u);
    srand(24);
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(seen.count(createGenericChoiceWithGap(50, 1, 1, 0.2, 0, 99999, 0, 4)));
}

TEST(GenericChoice, WindowsWithoutAChoiceGiveTheAnswerBack)
{
    // The only grid value is the answer: the draws stop at the limit and the
    // answer itself comes back, which the caller refuses as a repeat.
    EXPECT_EQ(createGenericChoice(5, 1, 0, 4, 6, 1, 4, 0), 5);
    EXPECT_EQ(createGenericChoiceWithGap(50, 100, 1, 0.01, 0, 99999, 0, 0), 50);
    // Unusable grids.
    EXPECT_EQ(createGenericChoice(5, 0, 0.2, 0, 100, 0, 0, 4), 5);
    EXPECT_EQ(createGenericChoiceWithGap(5, 0, 1, 0.2, 0, 100, 0, 4), 5);
    EXPECT_EQ(createGenericChoiceWithGap(5, 1, NAN, 0.2, 0, 100, 0, 4), 5);
    // Plain mode with a one-value window returns it unchecked.
    EXPECT_EQ(createGenericChoice(5, 1, 0, 4, 6, 0, 4, 0), 5);
}
