// Writes the matrix fuzz target's seed corpus: a shape byte, then a
// numerator and a denominator byte per entry.
#include <gtest/gtest.h>

#include <QFile>

#include "common/TestPaths.h"

namespace {

void writeSeed(char const* name, QByteArray const& bytes)
{
    QFile f(dvTestOutputDir("corpus-fuzz_matrix") + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// rows 1-4, columns 1-5 in the shape byte.
QByteArray matrix(int rows, int columns, std::initializer_list<int> entries)
{
    QByteArray b(1, char((rows - 1) | ((columns - 1) << 2)));
    for (int v : entries) {
        b.append(char(v));
        b.append(char(0));
    }
    return b;
}

} // namespace

TEST(FuzzSeeds, WriteMatrixCorpus)
{
    writeSeed("invertible2", matrix(2, 2, {1, 2, 3, 4}));
    writeSeed("singular3", matrix(3, 3, {1, 2, 3, 2, 4, 6, 1, 1, 1}));
    writeSeed("pivots4", matrix(4, 4, {0, 2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 5, 0, 0, 0}));
    writeSeed("wide", matrix(2, 3, {2, 1, 3, 3, 1, 5}));
    QByteArray fractions = matrix(2, 2, {1, 1, 1, 1});
    fractions[2] = 1;   // 1/2
    fractions[4] = 2;   // 1/3
    writeSeed("fractions", fractions);
}
