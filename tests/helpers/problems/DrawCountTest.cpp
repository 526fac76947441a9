// How many draws each random helper takes is part of its behaviour: seeded
// runs repeat only when every function consumes exactly its draws, in order.
// Each case seeds the source, calls the function, and checks that the next
// draw is the one a reference run reaches after the stated number of draws.
#include "helpers/problems/GenericChoice.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomNumbers.h"
#include "helpers/problems/RandomSelection.h"
#include "helpers/problems/RandomSource.h"

#include "foundation/CString.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "output/typesetting/MMathList.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr unsigned int kSeed = 4242;

// The C generator's values after srand(kSeed).
std::vector<int> const& sequence()
{
    static std::vector<int> const values = [] {
        srand(kSeed);
        std::vector<int> v;
        for (int i = 0; i < 200; ++i)
            v.push_back(rand());
        return v;
    }();
    return values;
}

struct Case
{
    char const* what;
    std::function<void()> call;
    // The number of draws, given the values the generator will produce.
    std::function<int(std::vector<int> const&)> draws;
};

std::function<int(std::vector<int> const&)> fixed(int n)
{
    return [n](std::vector<int> const&) { return n; };
}

MMathList one(char const* s)
{
    return MMathList(MMathObject(s));
}

} // namespace

TEST(DrawCount, CGeneratorFunctions)
{
    std::vector<Case> const cases = {
        { "getRand, a range", [] { getRand(1, 10, 0); }, fixed(1) },
        { "getRand, one value", [] { getRand(4, 4, 0); }, fixed(0) },
        { "getRand, low above high", [] { getRandom(7, 3, 1); }, fixed(0) },
        { "meetsChance", [] { meetsChance(50); }, fixed(1) },
        { "meetsChance, never", [] { meetsChance(0); }, fixed(1) },
        { "roundNicely below 2", [] { roundNicely(1, 100); }, fixed(0) },
        { "roundNicely, accepted at once", [] { roundNicely(1234, 100); }, fixed(1) },
        // Entered at the 100 level: 100, 50, 25, 10, 5, 2, 1, 0.5, 0.25, 0.1.
        { "roundNicely, no level accepts", [] { roundNicely(1234, 0); }, fixed(10) },
        { "getRandWithDistribution", [] { getRandWithDistribution(30, 70); }, fixed(1) },
        { "getRandWithDistribution, 11",
          [] { getRandWithDistribution(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1); }, fixed(1) },
        { "weights, total 1", [] { getRandWithWeights3(0, 1, 0, 1, 2, 3); }, fixed(0) },
        { "weights", [] { getRandWithWeights3(1, 0, 1, 1, 2, 3); }, fixed(1) },
        { "weights, invalid", [] { getRandWithWeights4(1, -1, 1, 1, 1, 2, 3, 4); }, fixed(0) },
        { "two pairs, total 1", [] { getRandWithWeights2(0, 1, 5, 6); }, fixed(1) },
        { "two pairs, zero total", [] { getRandWithWeights2(0, 0, 5, 6); }, fixed(0) },
        { "pyramid, odd", [] { getRandWithPyramidDistribution(1, 5, 0); }, fixed(2) },
        { "pyramid, two values", [] { getRandWithPyramidDistribution(1, 2, 0); }, fixed(2) },
        { "pyramid, one value", [] { getRandWithPyramidDistribution(3, 3, 1); }, fixed(0) },
        { "pyramid, empty", [] { getRandWithPyramidDistribution(3, 1, 0); }, fixed(0) },
        { "normal", [] { fastGetRandomNormal(1, 0, 1); }, fixed(12) },
        { "pickRandomTrue, none set", [] { pickRandomTrue(0, 0, 0); }, fixed(0) },
        { "pickRandomTrue, all set", [] { pickRandomTrue(1, 1, 1, 1); }, fixed(1) },
        { "pickRandomTrue, one set",
          [] { pickRandomTrue(0, 1, 0); },
          [](std::vector<int> const& s) {
              int n = 1;
              while (s[static_cast<std::size_t>(n - 1)] % 3 != 1)
                  ++n;
              return n;
          } },
        { "pickRandomString, 2", [] { pickRandomString("a", "b"); }, fixed(1) },
        { "pickRandomString, 4", [] { pickRandomString("a", "b", "c", "d"); }, fixed(1) },
        { "removeRandomItem, two commas", [] { removeRandomItem("1, 2, 3"); }, fixed(0) },
        { "removeRandomItem", [] { removeRandomItem("1, 2, 3, 4"); }, fixed(1) },
        { "scramble text",
          [] {
              CString t("abcde");
              scramble(t);
          },
          fixed(4) },
        { "two lists, no shuffle", [] { randomlyOrderLists(one("a"), one("b"), 0, 0); }, fixed(1) },
        { "three lists, no shuffle",
          [] { randomlyOrderLists(one("a"), one("b"), one("c"), 0, 0); }, fixed(1) },
        { "array of lists", [] { MMathList l[3]; randomlyOrderLists(l, 3, 0, 1); }, fixed(0) },
        { "integer", [] { getRand(1, 10, MRandInteger, 0, 0, 0, 0); }, fixed(1) },
        { "integer, one value", [] { getRand(3, 3, MRandInteger, 0, 0, 0, 0); }, fixed(0) },
        { "integer, 0 and 2 refused",
          [] { getRand(0, 2, MRandInteger, 1, 2, 0, 0); },
          [](std::vector<int> const& s) {
              int n = 1;
              while (s[static_cast<std::size_t>(n - 1)] % 3 != 1)
                  ++n;
              return n;
          } },
        { "decimal, given places", [] { getRand(1, 5, MRandDecimal, 0, 0, 0, 2); }, fixed(1) },
        { "decimal, drawn places",
          [] { getRand(1, 5, MRandDecimal, 0, 0, 0, 0); },
          [](std::vector<int> const& s) { return s[0] % 100 < 85 ? 2 : 3; } },
        { "decimal, one value", [] { getRand(2, 2, MRandDecimal, 0, 0, 0, 1); }, fixed(0) },
        { "fraction",
          [] { getRand(0, 6, MRandSmallFraction, 0, 0, 0, 0); },
          [](std::vector<int> const& s) { return s[0] % 100 < 7 ? 2 : 3; } },
        { "mixed number",
          [] { getRand(1, 2, MRandMixed, 0, 0, 0, 0); },
          [](std::vector<int> const& s) { return s[0] % 100 < 5 ? 2 : 3; } },
        { "fraction or mixed",
          [] { getRand(1, 2, MRandFractionOrMixed, 0, 0, 0, 0); },
          [](std::vector<int> const& s) {
              if (s[0] % 100 < 50)
                  return s[1] % 100 < 5 ? 3 : 4;
              // Code 505 with low 1, high 2: the integer share draws once, and
              // so does the fraction (d = 2 without a draw, one numerator).
              return 3;
          } },
        { "unknown code", [] { getRand(1, 5, 6, 0, 0, 0, 0); }, fixed(0) },
        { "generic choice, plain",
          [] { createGenericChoice(40, 1, 0.25, 4, 999, 0, 4, 4); },
          [](std::vector<int> const& s) {
              int n = 1;
              while (30 + s[static_cast<std::size_t>(n - 1)] % 21 == 40)
                  ++n;
              return n;
          } },
        { "generic choice, round numbers, first try",
          [] { createGenericChoice(40, 1, 0.25, 4, 999, 1, 4, 4); },
          [](std::vector<int> const& s) {
              // One try: the value, then one or two chances; a try that lands
              // on 40 is drawn again.
              std::size_t k = 0;
              for (;;) {
                  int const v = 30 + s[k++] % 21;
                  int c;
                  if (s[k++] % 100 < 60) {
                      c = roundToInt(v / 5.0) * 5;
                  } else if (s[k++] % 100 < 60) {
                      c = roundToInt(v / 10.0) * 10;
                  } else {
                      c = v;
                  }
                  if (c != 40)
                      return static_cast<int>(k);
              }
          } },
    };
    std::vector<int> const& s = sequence();
    for (Case const& c : cases) {
        srand(kSeed);
        c.call();
        int const n = c.draws(s);
        ASSERT_LT(n, static_cast<int>(s.size()));
        EXPECT_EQ(rand(), s[static_cast<std::size_t>(n)]) << c.what << ": " << n << " draws";
    }
}

TEST(DrawCount, EngineAFunctions)
{
    struct EngineCase
    {
        char const* what;
        std::function<void()> call;
        int steps;
    };
    std::vector<EngineCase> const cases = {
        { "scramble of six", [] { int v[6] = {}; scramble(v, 6); }, 5 },
        { "scramble of one", [] { int v[1] = {}; scramble(v, 1); }, 0 },
        { "selectFromTrues",
          [] {
              int a = 1, b = 1, c = 1;
              selectFromTrues(1, a, b, c);
          },
          7 },
        { "selectFromTrues, nothing to clear",
          [] {
              int a = 1, b = 0, c = 1;
              selectFromTrues(2, a, b, c);
          },
          0 },
        { "list order, four lists", [] { MMathList l[4]; randomlyOrderLists(l, 4, 0, 1); }, 3 },
        { "list order, no shuffle", [] { MMathList l[4]; randomlyOrderLists(l, 4, 0, 0); }, 0 },
        { "getStdRandom, one value", [] { getStdRandom(5, 5, 1); }, 0 },
    };
    for (EngineCase const& c : cases) {
        seedStdRandom(kSeed);
        c.call();
        unsigned int x = minstd::stateFromSeed(kSeed);
        for (int i = 0; i <= c.steps; ++i)
            x = minstd::step(x);
        EXPECT_EQ(getStdRandom(1, 2147483646, 0), static_cast<int>(x)) << c.what;
    }
}
