// Writes the integer-polynomial fuzz target's seed corpus: a switch byte,
// then coefficients lowest power first, 8 bytes little-endian each.
#include <gtest/gtest.h>

#include <initializer_list>

#include <QFile>

#include "common/TestPaths.h"

TEST(FuzzSeeds, WriteIntegerPolynomialCorpus)
{
    auto seed = [](char const* name, unsigned char switches,
                   std::initializer_list<long long> lowFirst) {
        QByteArray bytes(1, char(switches));
        for (long long c : lowFirst) {
            auto const u = static_cast<unsigned long long>(c);
            for (int i = 0; i < 8; ++i)
                bytes.append(char((u >> (8 * i)) & 0xFF));
        }
        QFile f(dvTestOutputDir("corpus-fuzz_integer_polynomial") + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    seed("trinomial", 1, {6, 5, 1});
    seed("quadratic-form", 1, {4, 0, -5, 0, 1});
    seed("interpolation", 1, {1, 0, 1, 0, 1});
    seed("common-factor", 2, {0, 0, 8, 6});
    seed("cubic-divide", 5, {-6, 11, -6, 1});
    seed("leading-6", 4, {-6, -5, 6});
    seed("large", 1, {2095133040LL, 1, 0, 1, 2095133040LL});
    seed("extreme", 0, {-9223372036854775807LL - 1, 0, -9223372036854775807LL - 1});
}
