// Writes the solution-set fuzz target's seed corpus: per set a head byte
// (meaning in bits 0-1, multiplicities in bit 2, entry count in bits 3-5),
// then one byte per value (value in bits 0-2, bit 3 removes it).
#include <gtest/gtest.h>

#include <QFile>

#include "common/TestPaths.h"

namespace {

void writeSeed(char const* name, QByteArray const& bytes)
{
    QFile f(dvTestOutputDir("corpus-fuzz_solution_set") + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray set(int meaning, bool counted, std::initializer_list<int> values)
{
    QByteArray b(1, char(meaning | (counted ? 4 : 0) | (int(values.size()) << 3)));
    for (int v : values)
        b.append(char(v));
    return b;
}

} // namespace

TEST(FuzzSeeds, WriteSolutionSetCorpus)
{
    writeSeed("listed", set(0, false, {1, 2}) + set(0, false, {2, 3}));
    writeSeed("counted", set(0, true, {1, 2, 0x12}) + set(0, true, {2, 0x23}));
    writeSeed("except", set(1, false, {1, 2}) + set(0, false, {1}));
    writeSeed("bothExcept", set(1, false, {1, 2}) + set(1, false, {2, 3}));
    writeSeed("allReals", set(2, false, {}) + set(0, false, {4}));
    writeSeed("removed", set(0, false, {1, 2, 0x9}) + set(2, false, {0xb}));
}
