// The bridge between CString's UTF-8 bytes and Qt's Unicode strings, and the
// repair of Windows-1252 text read from old archives.
#include <QString>
#include <QStringDecoder>
#include <climits>
#include <cstring>

#include "foundation/CString.h"

namespace {

// UTF-16 values of the bytes 0x80 to 0x9F in Windows-1252; the five bytes the
// code page leaves undefined keep their own value.
constexpr char16_t kWin1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// One decoder per thread: generator threads convert text concurrently.
QStringDecoder& threadUtf8Decoder()
{
    static thread_local QStringDecoder decoder(QStringDecoder::Utf8);
    return decoder;
}

QString decodeWindows1252(char const* data, int length)
{
    QString result(length, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(result.data());
    for (int i = 0; i < length; ++i) {
        unsigned char const b = static_cast<unsigned char>(data[i]);
        out[i] = (b >= 0x80 && b <= 0x9F) ? kWin1252High[b - 0x80] : char16_t(b);
    }
    return result;
}

// Walks the text sequence by sequence; false at the first malformed one.
bool walkIsWellFormed(char const* data, int length)
{
    int pos = 0;
    while (pos < length) {
        int const kind = checkCharEncoding(data, pos, length);
        if (kind < 0)
            return false;
        pos += kind == 0 ? 1 : kind;
    }
    return true;
}

} // namespace

int checkCharEncoding(char const* data, int pos, int length)
{
    if (pos >= length)
        return 0;
    if (pos < 0 || !data)
        return -1;
    unsigned char const lead = static_cast<unsigned char>(data[pos]);
    if (lead < 0x80)
        return 0;
    int n;
    if ((lead & 0xE0) == 0xC0)
        n = 2;
    else if ((lead & 0xF0) == 0xE0)
        n = 3;
    else if ((lead & 0xF8) == 0xF0)
        n = 4;
    else if ((lead & 0xFC) == 0xF8)
        n = 5;
    else if ((lead & 0xFE) == 0xFC)
        n = 6;
    else
        return -1; // a continuation byte, 0xFE or 0xFF
    if (n > length - pos)
        return -1;
    for (int k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(data[pos + k]) & 0xC0) != 0x80)
            return -1;
    return n;
}

int beginsMultiByteUTF8Char(char const* text, int pos)
{
    if (!text || pos < 0)
        return 0;
    size_t const total = std::strlen(text);
    if (size_t(pos) >= total || total - size_t(pos) < 2)
        return 0;
    int const length = total > size_t(INT_MAX) ? INT_MAX : int(total);
    int const kind = checkCharEncoding(text, pos, length);
    return kind >= 2 ? kind : 0;
}

bool CString::containsNonASCIIChar() const
{
    for (int i = 0; i < m_length; ++i)
        if (static_cast<unsigned char>(m_data[i]) >= 0x80)
            return true;
    return false;
}

bool CString::allMultiByteSequencesAreUTF8() const
{
    return walkIsWellFormed(m_data, m_length);
}

bool CString::appearsToBeLocal8Bit() const
{
    return containsNonASCIIChar() && !walkIsWellFormed(m_data, m_length);
}

bool CString::win1252ToUTF8IfNecessary()
{
    if (!containsNonASCIIChar() || walkIsWellFormed(m_data, m_length))
        return false;
    QByteArray const utf8 = toUnicode("Windows-1252").toUtf8();
    setText(utf8.constData(), int(utf8.size()));
    return true;
}

QString CString::toUnicode(char const* codecName) const
{
    if (codecName && std::strcmp(codecName, "Windows-1252") == 0)
        return decodeWindows1252(m_data, m_length);
    QStringDecoder& decoder = threadUtf8Decoder();
    decoder.resetState();
    return decoder.decode(QByteArrayView(m_data, m_length));
}

CString::operator QString() const
{
    return toUnicode("UTF-8");
}
