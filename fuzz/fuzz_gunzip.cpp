// fuzz-seeds: test_helpers
// fuzz-seconds: 30
// Reads arbitrary bytes as a gzip member: any input ends in the data or an
// empty result, never a crash, hang or allocation beyond the limit.
#include <cstddef>
#include <cstdint>

#include <QByteArray>

#include "helpers/problems/DataGuards.h"

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    QByteArray const in = QByteArray::fromRawData(reinterpret_cast<char const*>(data),
                                                  static_cast<qsizetype>(size));
    QByteArray const out = gunzip(in, 1 << 20);
    if (out.size() > (1 << 20))
        __builtin_trap();
    if (!out.isEmpty() && gunzip(gzip(out, 6), 1 << 20) != out)
        __builtin_trap();
    return 0;
}
