#include "helpers/problems/RandomSelection.h"
#include "helpers/problems/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>
#include <thread>
#include <vector>

namespace {

constexpr int fullLow = 1;
constexpr int fullHigh = 2147483646; // maps an engine state onto itself

unsigned int reference(unsigned long long x)
{
    return static_cast<unsigned int>(x * 48271ull % 2147483647ull);
}

} // namespace

TEST(MinStdEngine, SeedingRule)
{
    EXPECT_EQ(minstd::stateFromSeed(0), 1u);
    EXPECT_EQ(minstd::stateFromSeed(2147483647u), 1u);
    EXPECT_EQ(minstd::stateFromSeed(4294967295u), 1u);
    EXPECT_EQ(minstd::stateFromSeed(2147483648u), 1u);
    EXPECT_EQ(minstd::stateFromSeed(2147483646u), 2147483646u);
    EXPECT_EQ(minstd::stateFromSeed(42), 42u);
}

TEST(MinStdEngine, StepMatchesTheMultiplicativeRecurrence)
{
    EXPECT_EQ(minstd::step(1), 48271u);
    unsigned int x = 1;
    for (int i = 0; i < 10000; ++i)
        x = minstd::step(x);
    EXPECT_EQ(x, 399268537u);

    for (unsigned int s : { 2u, 44487u, 44488u, 44489u, 48271u, 1073741823u, 2147435376u, 2147483646u })
        EXPECT_EQ(minstd::step(s), reference(s)) << s;
}

TEST(GetRand, EmptyRangeReturnsLowWithoutDrawing)
{
    srand(123);
    int const expected = rand();
    srand(123);
    EXPECT_EQ(getRand(4, 4, 0), 4);
    EXPECT_EQ(getRand(7, 3, 1), 7);
    EXPECT_EQ(getRandom(9, 2, 0), 9);
    EXPECT_EQ(getRand(0, 0, 1), 0);
    EXPECT_EQ(rand(), expected);
}

TEST(GetRand, NonZeroSkipsZeroAndCoversTheRest)
{
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int const v = getRand(-2, 2, 1);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
        ASSERT_NE(v, 0);
        seen.insert(v);
        int const w = getRandom(-2, 2, 1);
        ASSERT_NE(w, 0);
    }
    EXPECT_EQ(seen, (std::set<int>{ -2, -1, 1, 2 }));
}

TEST(GetRand, WideRangeStaysInside)
{
    for (int i = 0; i < 1000; ++i) {
        int const v = getRand(INT_MIN + 1, INT_MAX - 1, 0);
        ASSERT_GE(v, INT_MIN + 1);
        ASSERT_LE(v, INT_MAX - 1);
    }
}

TEST(MeetsChance, Bounds)
{
    for (int i = 0; i < 1000; ++i) {
        ASSERT_FALSE(meetsChance(0));
        ASSERT_FALSE(meetsChance(-5));
        ASSERT_TRUE(meetsChance(100));
        ASSERT_TRUE(meetsChance(150));
    }
    int hits = 0;
    for (int i = 0; i < 10000; ++i)
        hits += meetsChance(30);
    EXPECT_GT(hits, 2500);
    EXPECT_LT(hits, 3500);
}

TEST(GetStdRandom, QueuedSeedDecidesTheNextStates)
{
    for (unsigned int seed : { 0u, 2147483647u, 4294967295u }) {
        seedStdRandom(seed);
        EXPECT_EQ(getStdRandom(fullLow, fullHigh, 0), 48271) << seed;
    }
    seedStdRandom(1);
    unsigned int x = 1;
    for (int i = 0; i < 50; ++i) {
        x = minstd::step(x);
        ASSERT_EQ(getStdRandom(fullLow, fullHigh, 0), static_cast<int>(x));
    }
}

TEST(GetStdRandom, MapsIntoTheRange)
{
    seedStdRandom(1);
    unsigned int x = 1;
    for (int i = 0; i < 200; ++i) {
        x = minstd::step(x);
        ASSERT_EQ(getStdRandom(-3, 6, 0), -3 + static_cast<int>((x - 1) % 10));
    }
    // The full 32-bit width wraps to 0 and takes the state itself.
    seedStdRandom(5);
    EXPECT_EQ(getStdRandom(INT_MIN, INT_MAX, 0), INT_MIN + static_cast<int>(minstd::step(5) - 1));
}

TEST(GetStdRandom, EmptyRangeAppliesPendingSeedWithoutAdvancing)
{
    seedStdRandom(42);
    EXPECT_EQ(getStdRandom(5, 5, 1), 5);
    EXPECT_EQ(getStdRandom(9, 1, 0), 9);
    EXPECT_EQ(getStdRandom(fullLow, fullHigh, 0), static_cast<int>(minstd::step(42)));
}

TEST(GetStdRandom, NonZeroNeverGivesZero)
{
    seedStdRandom(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int const v = getStdRandom(-1, 1, 1);
        ASSERT_NE(v, 0);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{ -1, 1 }));
}

TEST(GetStdRandom, ConcurrentDrawsEachTakeOneStep)
{
    // With the engine locked per call, the values drawn by all threads are
    // exactly the states of one run of the engine.
    seedStdRandom(1);
    constexpr int perThread = 2500;
    std::vector<std::vector<int>> drawn(4);
    std::vector<std::thread> threads;
    for (auto& out : drawn) {
        threads.emplace_back([&out] {
            for (int i = 0; i < perThread; ++i)
                out.push_back(getStdRandom(fullLow, fullHigh, 0));
        });
    }
    for (auto& t : threads)
        t.join();
    std::vector<int> all;
    for (auto const& out : drawn)
        all.insert(all.end(), out.begin(), out.end());
    std::vector<int> expected;
    unsigned int x = 1;
    for (int i = 0; i < 4 * perThread; ++i)
        expected.push_back(static_cast<int>(x = minstd::step(x)));
    std::sort(all.begin(), all.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(all, expected);
}

// Run in a fresh process, where neither engine has drawn yet: a seed queued
// before the first call wins over the first-use seeding.
TEST(RandomEnginesDeathTest, SeedQueuedBeforeTheFirstDrawWins)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            seedStdRandom(2147483647u);
            seedRandWithWeights(0u);
            std::vector<unsigned int> ones(1000, 1u);
            bool const a = getStdRandom(fullLow, fullHigh, 0) == 48271;
            bool const b = getRandWithWeights(ones.data(), 1000) == 48270 % 1000;
            // _Exit: the child's exit status is the answer, without the leak
            // check of the libraries' lifetime allocations.
            std::_Exit(a ? (b ? 0 : 3) : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(GetRandWithWeights, ConcurrentDrawsKeepTheEngineInRange)
{
    // Every pick of 2147483645 equal weights is the engine's state less one;
    // states stay in 1 ... 2147483646 and no step is lost or repeated.
    seedRandWithWeights(1);
    constexpr int perThread = 2000;
    std::vector<unsigned int> weights = { 2147483645u };
    std::vector<std::vector<int>> drawn(4);
    std::vector<std::thread> threads;
    for (auto& out : drawn) {
        threads.emplace_back([&out] {
            unsigned int w[2] = { 1073741822u, 1073741823u };
            for (int i = 0; i < perThread; ++i) {
                out.push_back(static_cast<int>(drawFromWeightsEngine(2147483645u)));
                getRandWithWeights(w, 2);
            }
        });
    }
    for (auto& t : threads)
        t.join();
    std::vector<int> all;
    for (auto const& out : drawn)
        all.insert(all.end(), out.begin(), out.end());
    for (int v : all) {
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 2147483644);
    }
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
}

TEST(GetRandWithWeights, QueuedSeedDecidesThePick)
{
    // 1000 equal weights: the index is (x - 1) mod 1000 of the next state.
    std::vector<unsigned int> ones(1000, 1u);
    for (unsigned int seed : { 0u, 2147483647u, 4294967295u }) {
        seedRandWithWeights(seed);
        unsigned int x = 1;
        for (int i = 0; i < 100; ++i) {
            x = minstd::step(x);
            ASSERT_EQ(getRandWithWeights(ones.data(), 1000), static_cast<int>((x - 1) % 1000))
                << seed;
        }
    }
}

TEST(GetRandWithWeights, EmptyOrZeroWeightsGiveZeroAndKeepTheSeedPending)
{
    std::vector<unsigned int> ones(1000, 1u);
    unsigned int zeros[3] = { 0, 0, 0 };
    seedRandWithWeights(9);
    EXPECT_EQ(getRandWithWeights(zeros, 3), 0);
    EXPECT_EQ(getRandWithWeights(ones.data(), 0), 0);
    EXPECT_EQ(getRandWithWeights(nullptr, -1), 0);
    EXPECT_EQ(getRandWithWeights(ones.data(), 1000), static_cast<int>((minstd::step(9) - 1) % 1000));
}

TEST(GetRandWithWeights, FollowsTheWeights)
{
    unsigned int only[3] = { 0, 5, 0 };
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(getRandWithWeights(only, 3), 1);

    unsigned int w[3] = { 1, 2, 7 };
    int counts[3] = { 0, 0, 0 };
    for (int i = 0; i < 10000; ++i)
        ++counts[getRandWithWeights(w, 3)];
    EXPECT_NEAR(counts[0], 1000, 200);
    EXPECT_NEAR(counts[1], 2000, 300);
    EXPECT_NEAR(counts[2], 7000, 400);
}

TEST(GetRandWithWeights, TotalsBeyondOneStepStayWeighted)
{
    // Totals of 2^31 - 2 and more cannot be served by one engine step; they
    // must neither stall nor collapse onto the first index.
    unsigned int halves[2] = { 2147483648u, 2147483648u };
    int counts[2] = { 0, 0 };
    for (int i = 0; i < 2000; ++i)
        ++counts[getRandWithWeights(halves, 2)];
    EXPECT_NEAR(counts[0], 1000, 150);

    unsigned int edge[2] = { 1073741823u, 1073741823u }; // total 2147483646
    counts[0] = counts[1] = 0;
    for (int i = 0; i < 2000; ++i)
        ++counts[getRandWithWeights(edge, 2)];
    EXPECT_NEAR(counts[0], 1000, 150);

    unsigned int big[3] = { 0, 4000000000u, 0 };
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(getRandWithWeights(big, 3), 1);
}

TEST(Scramble, ShufflesWithEngineA)
{
    int one[1] = { 5 };
    scramble(one, 1);
    EXPECT_EQ(one[0], 5);
    scramble(nullptr, 0);

    int values[6] = { 10, 11, 12, 13, 14, 15 };
    int expected[6] = { 10, 11, 12, 13, 14, 15 };
    seedStdRandom(77);
    unsigned int x = minstd::stateFromSeed(77);
    for (int i = 0; i <= 4; ++i) {
        x = minstd::step(x);
        std::swap(expected[i], expected[i + static_cast<int>((x - 1) % (6 - i))]);
    }
    scramble(values, 6);
    EXPECT_TRUE(std::equal(values, values + 6, expected));

    std::set<int> firsts;
    for (int trial = 0; trial < 200; ++trial) {
        int v[4] = { 1, 2, 3, 4 };
        scramble(v, 4);
        std::sort(v, v + 4);
        ASSERT_EQ(v[0] * 1000 + v[1] * 100 + v[2] * 10 + v[3], 1234);
    }
    for (int trial = 0; trial < 200; ++trial) {
        int v[4] = { 1, 2, 3, 4 };
        scramble(v, 4);
        firsts.insert(v[0]);
    }
    EXPECT_EQ(firsts.size(), 4u);
}
