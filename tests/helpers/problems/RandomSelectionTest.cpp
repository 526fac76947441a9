// Choosers, distributions, pickers and shuffles: the values each can give,
// their invalid inputs, and their frequencies under fixed seeds.
#include "helpers/problems/RandomSelection.h"
#include "helpers/problems/RandomSource.h"

#include "foundation/CObList.h"
#include "foundation/CString.h"
#include "math/numbers/MMathObject.h"
#include "output/typesetting/MMathList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

template <typename Draw>
std::map<long, int> histogram(int runs, Draw draw)
{
    std::map<long, int> counts;
    for (int i = 0; i < runs; ++i)
        ++counts[draw()];
    return counts;
}

std::string text(MMathList const& list)
{
    std::string out;
    for (int i = 0; i < list.count(); ++i)
        out += list[i]->isString("\n", 1) ? std::string("|") : std::string(list[i]->print().data());
    return out;
}

MMathList listOf(char const* s)
{
    return MMathList(MMathObject(s));
}

} // namespace

TEST(RandomDistribution, PercentChoosers)
{
    srand(11);
    auto twoWay = histogram(10000, [] { return getRandWithDistribution(30, 70); });
    EXPECT_EQ(twoWay.size(), 2u);
    EXPECT_NEAR(twoWay[0], 3000, 300);
    // The last percentage is never read: the last outcome takes the rest.
    auto rest = histogram(10000, [] { return getRandWithDistribution(30, 50, 999); });
    EXPECT_NEAR(rest[0], 3000, 300);
    EXPECT_NEAR(rest[1], 5000, 300);
    EXPECT_NEAR(rest[2], 2000, 300);
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(getRandWithDistribution(0, 0, 100), 2);
        ASSERT_EQ(getRandWithDistribution(100, 0, 0), 0);
        ASSERT_EQ(getRandWithDistribution(0, 0, 0, 0, 0, 0, 0), 6);
        ASSERT_EQ(getRandWithDistribution(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100), 10);
        // Eleven outcomes summing below 100: the remainder falls to 0.
        int const v = getRandWithDistribution(0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 0);
        ASSERT_TRUE(v == 0 || v == 9) << v;
    }
}

TEST(RandomDistribution, WeightChoosers)
{
    srand(12);
    struct Invalid
    {
        char const* what;
        int result;
    };
    Invalid const invalid[] = {
        { "zero total, two pairs", getRandWithWeights2(0, 0, 5, 6) },
        { "negative weight", getRandWithWeights3(1, -1, 1, 10, 20, 30) },
        { "negative weight, two pairs", getRandWithWeights2(-1, 5, 1, 2) },
        { "zero total", getRandWithWeights4(0, 0, 0, 0, 1, 2, 3, 4) },
        // Totals beyond 32 bits, in every form.
        { "overflow, two pairs", getRandWithWeights2(INT_MAX, 1, 1, 2) },
        { "overflow", getRandWithWeights5(INT_MAX, 0, 0, 0, 1, 1, 2, 3, 4, 5) },
        { "overflow, eight pairs",
          getRandWithWeights8(1 << 30, 1 << 30, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8) },
    };
    for (Invalid const& c : invalid)
        EXPECT_EQ(c.result, -99) << c.what;

    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        seen.insert(getRandWithWeights3(1, 0, 1, 10, 20, 30));
        ASSERT_EQ(getRandWithWeights6(0, 0, 0, 0, 0, 1, 1, 2, 3, 4, 5, 6), 6);
        ASSERT_EQ(getRandWithWeights2(0, 3, 5, 6), 6);
        ASSERT_EQ(getRandWithWeights2(3, 0, 5, 6), 5);
    }
    EXPECT_EQ(seen, (std::set<int>{ 10, 30 }));

    auto counts = histogram(12000, [] { return getRandWithWeights4(1, 2, 3, 6, 0, 1, 2, 3); });
    EXPECT_NEAR(counts[0], 1000, 200);
    EXPECT_NEAR(counts[1], 2000, 250);
    EXPECT_NEAR(counts[2], 3000, 300);
    EXPECT_NEAR(counts[3], 6000, 400);
    auto pairs = histogram(10000, [] { return getRandWithWeights2(1, 3, 0, 1); });
    EXPECT_NEAR(pairs[0], 2500, 300);
    // The largest total that fits is still served.
    EXPECT_NE(getRandWithWeights7(INT_MAX - 6, 1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 5, 6, 7), -99);
}

TEST(RandomDistribution, LinearDistributionsMatchTheWeightTable)
{
    // The same engine-B draw as a stored table of weights 1 ... n (n ... 1).
    for (bool increasing : { true, false }) {
        long const low = -3, high = 6;
        std::vector<unsigned int> weights;
        for (unsigned int w = 1; w <= 10; ++w)
            weights.push_back(increasing ? w : 11 - w);
        for (unsigned int seed : { 1u, 99u, 123456u }) {
            seedRandWithWeights(seed);
            std::vector<long> expected;
            for (int i = 0; i < 200; ++i)
                expected.push_back(low + getRandWithWeights(weights.data(), 10));
            seedRandWithWeights(seed);
            for (int i = 0; i < 200; ++i) {
                long const v = increasing ? getRandWithLinearIncreasingDistribution(low, high)
                                          : getRandWithLinearDecreasingDistribution(low, high);
                ASSERT_EQ(v, expected[static_cast<std::size_t>(i)]) << increasing << " " << seed;
            }
        }
    }

    seedRandWithWeights(5);
    auto counts = histogram(12000, [] { return getRandWithLinearIncreasingDistribution(1, 3); });
    EXPECT_NEAR(counts[3], 6000, 400);
    EXPECT_NEAR(counts[2], 4000, 400);
    EXPECT_NEAR(counts[1], 2000, 300);
    auto down = histogram(12000, [] { return getRandWithLinearDecreasingDistribution(1, 3); });
    EXPECT_NEAR(down[1], 6000, 400);
    EXPECT_NEAR(down[3], 2000, 300);

    EXPECT_EQ(getRandWithLinearIncreasingDistribution(5, 4), 0);
    EXPECT_EQ(getRandWithLinearDecreasingDistribution(7, 7), 7);
    // Too wide for the contract: refused, not a buffer of billions of entries.
    EXPECT_EQ(getRandWithLinearIncreasingDistribution(0, 4000000000L), 0);
    // Wide ranges within it need no buffer either.
    long const wide = getRandWithLinearIncreasingDistribution(0, 1000000000L);
    EXPECT_GE(wide, 0);
    EXPECT_LE(wide, 1000000000L);
}

TEST(RandomDistribution, PyramidAndNormal)
{
    srand(13);
    auto counts = histogram(9000, [] { return getRandWithPyramidDistribution(1, 5, 0); });
    EXPECT_EQ(counts.size(), 5u);
    EXPECT_NEAR(counts[3], 3000, 300);
    EXPECT_NEAR(counts[1], 1000, 200);
    EXPECT_NEAR(counts[5], 1000, 200);
    // Even width: a flat top of two values.
    auto even = histogram(9000, [] { return getRandWithPryamidDistribution(1, 4, 0); });
    EXPECT_EQ(even.size(), 4u);
    EXPECT_NEAR(even[2], 3000, 300);
    EXPECT_NEAR(even[3], 3000, 300);
    EXPECT_NEAR(even[1], 1500, 250);
    auto nonZero = histogram(3000, [] { return getRandWithPyramidDistribution(-1, 1, 1); });
    EXPECT_EQ(nonZero.size(), 2u);
    EXPECT_EQ(nonZero.count(0), 0u);
    EXPECT_EQ(getRandWithPyramidDistribution(0, 0, 1), 0);
    EXPECT_EQ(getRandWithPyramidDistribution(5, 4, 0), 0);
    EXPECT_EQ(getRandWithPyramidDistribution(9, 9, 1), 9);

    auto normal = histogram(10000, [] { return long(fastGetRandomNormal(1, 0, 1)); });
    EXPECT_GE(normal.begin()->first, -6);
    EXPECT_LE(normal.rbegin()->first, 6);
    for (auto const& [value, count] : normal)
        EXPECT_LE(count, normal[0]) << value;
    EXPECT_NEAR(normal[0], 3830, 400); // P(|z| < 0.5)
    for (int i = 0; i < 200; ++i) {
        double const v = fastGetRandomNormal(10, 50, 5);
        ASSERT_EQ(std::fmod(v, 5), 0) << v;
    }
}

TEST(RandomPickers, FlagsAndStrings)
{
    srand(14);
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(pickRandomTrue(0, 0, 1), 2);
        ASSERT_EQ(pickRandomTrue(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1), 21);
    }
    EXPECT_EQ(pickRandomTrue(0, 0, 0), 0);
    auto counts = histogram(3000, [] { return pickRandomTrue(1, 0, true, 0, 1); });
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_NEAR(counts[2], 1000, 150);

    for (int keep : { 0, 1, 2, 3 }) {
        for (int i = 0; i < 50; ++i) {
            int a = 1, b = 1, c = 1, d = 0;
            selectFromTrues(keep, a, b, c, d);
            ASSERT_EQ(a + b + c, std::min(keep, 3));
            ASSERT_EQ(d, 0);
        }
    }
    int f[8] = { 1, 1, 1, 1, 1, 1, 1, 1 };
    selectFromTrues(5, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]);
    EXPECT_EQ(f[0] + f[1] + f[2] + f[3] + f[4] + f[5] + f[6] + f[7], 5);

    std::set<std::string> picked;
    for (int i = 0; i < 300; ++i) {
        picked.insert(pickRandomString("a", "b").data());
        picked.insert(pickRandomString("c", "d", "e").data());
        picked.insert(pickRandomString("f", "g", "h", "i").data());
    }
    EXPECT_EQ(picked.size(), 9u);
}

TEST(RandomPickers, RemoveRandomItem)
{
    srand(15);
    std::set<std::string> seen;
    for (int i = 0; i < 300; ++i)
        seen.insert(removeRandomItem("1, 2, 3, 4, 6, 12").data());
    EXPECT_EQ(seen, (std::set<std::string>{ "1, 3, 4, 6, 12", "1, 2, 4, 6, 12", "1, 2, 3, 6, 12",
                                            "1, 2, 3, 4, 12" }));
    EXPECT_EQ(removeRandomItem("1, 2"), CString("1, 2"));
    EXPECT_EQ(removeRandomItem("1, 2, 3"), CString("1, 3"));
    EXPECT_EQ(removeRandomItem(""), CString(""));
    EXPECT_EQ(removeRandomItem("a,,b"), CString("a,b"));
}

TEST(RandomShuffles, ListsAndTexts)
{
    int objects[5] = {};
    CObList list;
    for (int& o : objects)
        list.AddTail(&o);
    std::set<void*> firsts;
    for (int round = 0; round < 100; ++round) {
        scramble(list);
        ASSERT_EQ(list.GetCount(), 5);
        std::set<void*> members;
        for (void* pos = list.GetHeadPosition(); pos;)
            members.insert(list.GetNext(pos));
        ASSERT_EQ(members.size(), 5u);
        ASSERT_TRUE(members.count(&objects[4]));
        firsts.insert(list.GetHead());
    }
    EXPECT_EQ(firsts.size(), 5u);
    // The same permutation scramble(int*) makes from the same engine state.
    seedStdRandom(31);
    int order[5] = { 0, 1, 2, 3, 4 };
    scramble(order, 5);
    CObList again;
    for (int& o : objects)
        again.AddTail(&o);
    seedStdRandom(31);
    scramble(again);
    void* pos = again.GetHeadPosition();
    for (int i : order)
        EXPECT_EQ(again.GetNext(pos), &objects[i]);

    srand(16);
    std::set<std::string> shuffles;
    for (int i = 0; i < 300; ++i) {
        CString t("abcd");
        scramble(t);
        std::string s = t.data();
        shuffles.insert(s);
        std::sort(s.begin(), s.end());
        ASSERT_EQ(s, "abcd");
    }
    EXPECT_EQ(shuffles.size(), 24u);
    CString empty;
    scramble(empty);
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(RandomShuffles, ListOrders)
{
    MMathList const lists[4] = { listOf("A"), listOf("B"), listOf("C"), listOf("D") };
    // Without a line width to honour, the separators alone.
    EXPECT_EQ(text(randomlyOrderLists(lists, 4, 0, 0)), "A,  B,  C,  D");
    EXPECT_EQ(text(randomlyOrderLists(lists, 1, 1, 1)), "A");
    EXPECT_EQ(randomlyOrderLists(lists, 0, 0, 1).count(), 0);

    // Every second list ends a line; the joined list is then wrapped.
    MMathList wrapped = randomlyOrderLists(lists, 4, 2, 0);
    ASSERT_EQ(wrapped.getNumLines(), 2);
    EXPECT_EQ(text(*wrapped.getLine(0)), "A,  B");
    EXPECT_EQ(text(*wrapped.getLine(1)), "C,  D");

    std::set<std::string> orders;
    for (int i = 0; i < 200; ++i)
        orders.insert(text(randomlyOrderLists(lists, 3, 0, 1)));
    EXPECT_EQ(orders.size(), 6u);

    srand(17);
    std::set<std::string> two, three;
    for (int i = 0; i < 300; ++i) {
        two.insert(text(randomlyOrderLists(lists[0], lists[1], 1, 1)));
        three.insert(text(randomlyOrderLists(lists[0], lists[1], lists[2], 2, 1)));
        ASSERT_EQ(text(randomlyOrderLists(lists[0], lists[1], lists[2], 0, 0)), "A,  B,  C");
    }
    EXPECT_EQ(two, (std::set<std::string>{ "A|B", "B|A" }));
    EXPECT_EQ(three.size(), 6u);
    EXPECT_TRUE(three.count("C,  B|A"));
    EXPECT_EQ(text(randomlyOrderLists(lists[0], lists[1], lists[2], 1, 0)), "A|B|C");
}
