// fuzz-seeds: test_output
// fuzz-seconds: 30
// Math text into a word-wrapped math list. Whatever the text, parsing must
// end, and the list must archive and read back to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QGuiApplication>

#include "foundation/CArchive.h"
#include "foundation/CString.h"
#include "output/typesetting/MMathList.h"

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

QByteArray record(MMathList& list)
{
    QByteArray bytes;
    CArchive out(&bytes, CArchive::store);
    out << list;
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    if (size < 1 || size > 300)
        return 0;
    // The first byte picks the wrap width, 500 to 13250 units.
    int const width = 500 + 50 * data[0];
    QByteArray raw(reinterpret_cast<char const*>(data + 1), int(size - 1));
    // Typed text is 7-bit; other bytes follow the string layer's own rules.
    for (char& c : raw) {
        if (c != '\n' && c != '\r' && (c < 0x20 || c > 0x7E))
            c = char(0x20 + (static_cast<unsigned char>(c) % 0x5F));
    }
    MMathList list;
    list.parseString(CString(raw.constData()), width, nullptr);
    QByteArray const bytes = record(list);
    MMathList back;
    {
        QByteArray copy = bytes;
        CArchive in(&copy, CArchive::load);
        in >> back;
    }
    check(record(back) == bytes);
    (void)list.getForMathJax(MMathJax::Shortest);
    return 0;
}
