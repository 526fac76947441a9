// Letter picks, primes, composites, factors and related numbers: results
// and the number of draws each takes, from a seeded generator.
#include <gtest/gtest.h>

#include <cstring>

#include <QSettings>
#include <QTemporaryDir>

#include "BuilderTestSupport.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomVariables.h"

using namespace buildertest;

namespace {

char letterOf(MExpression const& e)
{
    return e.getVarSafe('?');
}

} // namespace

TEST(RandomVariables, LetterUnderThePreference)
{
    std::vector<int> const s = sequence();
    {
        VariablePreference prefer(MVariablePreference::PreferX);
        for (char const* list : {static_cast<char const*>(nullptr), "", "abx", "qx"}) {
            char c = 0;
            EXPECT_EQ(drawsOf([&] { c = getRandVariable(list); }), 0);
            EXPECT_EQ(c, 'x');
        }
        char c = 0;
        EXPECT_EQ(drawsOf([&] { c = getRandVariable("abc"); }), 1);
        EXPECT_EQ(c, "abc"[s[0] % 3]);
        // The original pick ignores the preference.
        EXPECT_EQ(drawsOf([&] { c = getRandVariableOriginal(nullptr); }), 1);
        EXPECT_EQ(c, "xxxxnnnabmkvrp"[s[0] % 14]);
    }
    VariablePreference topic(MVariablePreference::TopicDefault);
    char c = 0;
    EXPECT_EQ(drawsOf([&] { c = getRandVariable("abx"); }), 1);
    EXPECT_EQ(c, "abx"[s[0] % 3]);
    MExpression v;
    EXPECT_EQ(drawsOf([&] { v = getRandVarExp(nullptr); }), 1);
    EXPECT_EQ(letterOf(v), "xxxxnnnabmkvrp"[s[0] % 14]);
}

TEST(RandomVariables, PairsAndTriples)
{
    std::vector<int> const s = sequence();
    MExpression a, b, c;
    // Odd length falls back to the default pairs.
    EXPECT_EQ(drawsOf([&] { getRandVarPair(a, b, "abc"); }), 1);
    int const k = s[0] % 7;
    EXPECT_EQ(letterOf(a), "xyxyxyxymnabuv"[2 * k]);
    EXPECT_EQ(letterOf(b), "xyxyxyxymnabuv"[2 * k + 1]);

    EXPECT_EQ(drawsOf([&] { getRandVarTriple(a, b, c, "pqr"); }), 0);
    EXPECT_EQ(std::string({letterOf(a), letterOf(b), letterOf(c)}), "pqr");
    EXPECT_EQ(drawsOf([&] { getRandVarTriple(a, b, c, ""); }), 1);
    int const t = s[0] % 9;
    char const* triples = "xyzabcmnppqrhjkmpqxyzxyzxyz";
    EXPECT_EQ(std::string({letterOf(a), letterOf(b), letterOf(c)}),
              std::string(triples + 3 * t, 3));
}

TEST(RandomVariables, PrimesCompositesAndFactors)
{
    std::vector<int> const s = sequence();
    int const primes[] = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29,  31,  37,  41,  43,  47,
                          53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109};
    struct Case
    {
        char const* what;
        std::function<int()> call;
        int draws;
        int expected;
    };
    int const twelve[] = {2, 3, 4, 6, 12, 1};
    std::vector<Case> const cases = {
        {"prime below 4", [] { return getRandPrime(3); }, 0, 2},
        {"prime of 4", [] { return getRandPrime(4); }, 1, primes[s[0] % 2]},
        {"prime of 1000", [] { return getRandPrime(1000); }, 1, primes[s[0] % 29]},
        {"composite of 6", [] { return getRandComposite(6); }, 0, 4},
        {"composite of 7", [] { return getRandComposite(7); }, 1, s[0] % 2 ? 6 : 4},
        {"factor of 1", [] { return getRandFactor(1, 1); }, 0, 1},
        {"factor of a prime", [] { return getRandFactor(13, 0); }, 0, 13},
        {"factor of 12", [] { return getRandFactor(12, 0); }, 1, twelve[s[0] % 5]},
        {"factor of 12, with 1",
         [] { return getRandFactor(12, 1); },
         1,
         twelve[s[0] % 6]},
    };
    for (Case const& c : cases) {
        int result = 0;
        EXPECT_EQ(drawsOf([&] { result = c.call(); }), c.draws) << c.what;
        EXPECT_EQ(result, c.expected) << c.what;
    }
    for (int i = 0; i < 300; ++i) {
        EXPECT_LE(getRandPrime(1000), 109);
        EXPECT_LE(getRandComposite(1000), 72);
        int const f = getRandComposite(72);
        EXPECT_TRUE(f >= 4 && !isPrime(f)) << f;
        EXPECT_TRUE(isPrime(getRandPrime(60)));
    }
}

TEST(RandomVariables, RelatedNumbers)
{
    // A reference of the stated branches, run over several seeds.
    for (unsigned int seed = 1; seed <= 60; ++seed) {
        for (std::pair<int, int> const& ab : {std::pair{12, 10}, std::pair{1, 10}, std::pair{7, 1},
                                             std::pair{6, 2}}) {
            int const a = ab.first;
            int const b = ab.second;
            std::vector<int> const s = sequence(seed, 10);
            std::size_t i = 0;
            int expected;
            if (a >= 2 && s[i++] % 100 < 35) {
                int divisors[32];
                int n = 0;
                for (int d = 2; d <= a; ++d)
                    if (a % d == 0)
                        divisors[n++] = d;
                expected = n > 1 ? divisors[s[i++] % n] : a;
            } else {
                if (a < 2)
                    ++i;
                if (s[i++] % 100 < 55)
                    expected = b < 3 ? 2 * a : a * (2 + s[i++] % (b - 1));
                else
                    expected = b < 2 ? 1 : 1 + s[i++] % b;
            }
            int got = 0;
            int const draws = drawsOf([&] { got = getRelatedNum(a, b); }, seed);
            EXPECT_EQ(got, expected) << a << ", " << b << " seed " << seed;
            EXPECT_EQ(draws, int(i)) << a << ", " << b << " seed " << seed;
        }
    }
}

TEST(RandomVariables, ValueCodesTruncateAndWrap)
{
    EXPECT_EQ(valueCode(1.0), 1000);
    EXPECT_EQ(valueCode(-2.5), -2500);
    EXPECT_EQ(valueCode(1.0 / 3), 333);
    EXPECT_EQ(valueCode(-2.0 / 3), -666);
    // 3000000 * 1000 wraps modulo 2^32.
    EXPECT_EQ(valueCode(3000000.0), int(3000000000u));
    EXPECT_EQ(valueCode(MExpression("x")), 0);
}

TEST(RandomVariables, PreferenceReadFromTheSettings)
{
    // The stored choice, read into the preferences record as at start-up,
    // from settings in a temporary folder.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    MPreferences const saved = g.m_prefs;
    {
        QSettings settings;
        settings.setValue("Defaults/VariablePreference", 1);
    }
    g.m_prefs.load();
    char c = 0;
    EXPECT_EQ(drawsOf([&] { c = getRandVariable("abxy"); }), 0);
    EXPECT_EQ(c, 'x');
    {
        QSettings settings;
        settings.setValue("Defaults/VariablePreference", 0);
    }
    g.m_prefs.load();
    EXPECT_EQ(drawsOf([&] { c = getRandVariable("abxy"); }), 1);
    g.m_prefs = saved;
}
