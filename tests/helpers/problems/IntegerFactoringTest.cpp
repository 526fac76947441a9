#include <gtest/gtest.h>

#include "helpers/problems/IntegerFactoring.h"

namespace {

unsigned long long product(std::vector<std::pair<unsigned long long, int>> const& f)
{
    unsigned long long p = 1;
    for (auto const& [prime, e] : f)
        for (int i = 0; i < e; ++i)
            p *= prime;
    return p;
}

} // namespace

TEST(IntegerFactoring, PrimalityOfKnownValues)
{
    EXPECT_FALSE(isPrime64(0));
    EXPECT_FALSE(isPrime64(1));
    EXPECT_TRUE(isPrime64(2));
    EXPECT_TRUE(isPrime64(997));
    EXPECT_FALSE(isPrime64(561));                         // Carmichael
    EXPECT_TRUE(isPrime64(2305843009213693951ull));       // 2^61 - 1
    EXPECT_FALSE(isPrime64(3215031751ull));               // strong pseudoprime to 2, 3, 5, 7
    EXPECT_TRUE(isPrime64(18446744073709551557ull));      // largest 64-bit prime
}

TEST(IntegerFactoring, FactorsMultiplyBackAndArePrime)
{
    unsigned long long const values[] = {
        2, 72, 1024, 999999999989ull, 1000000007ull * 1000000009ull,
        9ull * 1000000007ull * 1000000007ull, 4611686018427387904ull,
        18446744073709551615ull, 2147483647ull * 2147483647ull, 600851475143ull,
    };
    for (unsigned long long v : values) {
        auto const f = primeFactorization(v);
        EXPECT_EQ(product(f), v) << v;
        unsigned long long last = 0;
        for (auto const& [p, e] : f) {
            EXPECT_TRUE(isPrime64(p)) << v << " factor " << p;
            EXPECT_GT(p, last);
            EXPECT_GE(e, 1);
            last = p;
        }
    }
    EXPECT_TRUE(primeFactorization(1).empty());
    auto const f72 = primeFactorization(72);
    ASSERT_EQ(f72.size(), 2u);
    EXPECT_EQ(f72[0], std::make_pair(2ull, 3));
    EXPECT_EQ(f72[1], std::make_pair(3ull, 2));
}
