// fuzz-seeds: test_math
// fuzz-seconds: 30
// Typed math text into a holder. Whatever the text, autoDetect must give a
// non-empty holder whose archive record reads back to the same record, and
// a holder that is shown as (plain or error-styled) text must show the text
// as typed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QGuiApplication>

#include "foundation/CArchive.h"
#include "foundation/CString.h"
#include "math/numbers/MMathObject.h"

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Notation limits in the text are math lists, which measure text.
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    if (size > 200)
        return 0;
    QByteArray raw(reinterpret_cast<char const*>(data), int(size));
    // Typed math is 7-bit text; bytes outside it go through the string
    // layer's own encoding rules, which are not what is tested here.
    for (char& c : raw) {
        if (c != '\n' && c != '\t' && c != '\r' && (c < 0x20 || c > 0x7E))
            c = char(0x20 + (static_cast<unsigned char>(c) % 0x5F));
    }
    CString const text(raw.constData());
    MMathObject m;
    m.autoDetect(text);
    check(m.getKind() != MMathObject::Empty);
    if (m.getKind() == MMathObject::Text || m.getKind() == MMathObject::FancyText)
        check(m.print() == text);
    QByteArray bytes;
    {
        CArchive out(&bytes, CArchive::store);
        out << m;
    }
    MMathObject back;
    {
        CArchive in(&bytes, CArchive::load);
        in >> back;
    }
    QByteArray again;
    {
        CArchive out(&again, CArchive::store);
        out << back;
    }
    check(again == bytes);
    (void)m.getForMathJax(MMathJax::TeX);
    return 0;
}
