#include "helpers/problems/DataGuards.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdlib>
#include <cstring>
#include <zlib.h>

#include "foundation/CString.h"

QByteArray gzip(QByteArray const& data, int level)
{
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    if (deflateInit2(&zs, level, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    uLong const bound = deflateBound(&zs, static_cast<uLong>(data.size()));
    QByteArray out(static_cast<qsizetype>(bound), Qt::Uninitialized);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    int const rc = deflate(&zs, Z_FINISH);
    qsizetype const written = static_cast<qsizetype>(zs.total_out);
    if (deflateEnd(&zs) != Z_OK || rc != Z_STREAM_END)
        return {};
    out.truncate(written);
    return out;
}

QByteArray gunzip(QByteArray const& data)
{
    return gunzip(data, kGunzipDefaultLimit);
}

QByteArray gunzip(QByteArray const& data, long long maxOutput)
{
    if (data.size() < 18)
        return {};
    auto const* tail = reinterpret_cast<unsigned char const*>(data.constData() + data.size() - 4);
    quint32 const isize = quint32(tail[0]) | quint32(tail[1]) << 8 | quint32(tail[2]) << 16
        | quint32(tail[3]) << 24;
    // The trailer is only a claim: the output grows in chunks up to the limit
    // and must agree with it at the end.
    if (static_cast<long long>(isize) > maxOutput)
        return {};
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    if (inflateInit2(&zs, 31) != Z_OK)
        return {};
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = static_cast<uInt>(data.size());
    QByteArray out;
    char chunk[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END)
            break;
        qsizetype const got = static_cast<qsizetype>(sizeof chunk - zs.avail_out);
        if (out.size() + got > maxOutput) {
            rc = Z_MEM_ERROR;
            break;
        }
        out.append(chunk, got);
        if (rc == Z_OK && got == 0 && zs.avail_in == 0) {
            rc = Z_BUF_ERROR; // input ended inside the member
            break;
        }
    }
    uLong const crc = zs.adler; // inflate keeps the CRC-32 of a gzip member here
    bool const ended = inflateEnd(&zs) == Z_OK && rc == Z_STREAM_END;
    if (!ended || static_cast<quint32>(out.size()) != isize)
        return {};
    if (crc != crc32(0L, reinterpret_cast<Bytef const*>(out.constData()), static_cast<uInt>(out.size())))
        return {};
    return out;
}

unsigned short crc16X25(char const* data, long long length)
{
    unsigned int crc = 0xFFFF;
    for (long long i = 0; i < length; ++i) {
        crc ^= static_cast<unsigned char>(data[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ 0x8408 : crc >> 1;
    }
    return static_cast<unsigned short>(~crc & 0xFFFF);
}

bool verifyChecksum(QString const& path, unsigned short value)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray const bytes = file.readAll();
    file.close();
    return crc16X25(bytes.constData(), bytes.size()) == value;
}

bool containsCopyrightLanguage(CString text)
{
    static char const* const patterns[] = {
        "COPYRIGHT", "\xC2\xA9",
        "(C)", "[C]", "{C}", "{C)", "{C]", "(C]", "(C}", "[C)", "[C}",
        "C2007", "C2008", "C2009", "C2010", "C2011", "C2012", "C2013", "C2014", "C2015",
        "C2016", "C2017", "C2018", "C2019", "C2020",
        "2007C", "2008C", "2009C", "2010C", "2011C", "2012C", "2013C", "2014C", "2015C",
        "2016C", "2017C", "2018C", "2019C", "2020C",
        "CPYRGHT", "CPYRHT", "COPYRITE", "COPYWRITE", "COPYWRIT", "CPYWRITE", "COPYWRTE",
        "COPYWRT", "CPYWRIT", "CPYWRT", "CPYRTE",
    };
    text.MakeUpper();
    for (char c : {' ', '-', '_', '.', '+'})
        text.Remove(c);
    for (char const* p : patterns) {
        if (text.Find(p) >= 0)
            return true;
    }
    return false;
}

void secureOverwrite(QString& s)
{
    static char16_t const pattern[3] = {u'S', u'X', u' '};
    qsizetype const n = s.size();
    for (int sweep = 0; sweep < 3; ++sweep) {
        // data() detaches first, so a copy that shared the text keeps it.
        QChar* p = s.data();
        for (qsizetype i = sweep; i < n; i += 3)
            p[i] = QChar(pattern[i % 3]);
    }
}

void secureOverwrite(QByteArray& data)
{
    static char const pattern[3] = {'D', 'Z', ' '};
    qsizetype const n = data.size();
    for (int sweep = 0; sweep < 3; ++sweep) {
        char* p = data.data();
        for (qsizetype i = sweep; i < n; i += 3)
            p[i] = pattern[i % 3];
    }
}

void secureClearString(QString& s)
{
    secureOverwrite(s);
    s = QString();
}

void secureClearData(QByteArray& data)
{
    secureOverwrite(data);
    data.clear();
}

// The key and the filler make this a fixed wire format, not a secret: callers
// send its output over HTTPS with certificate checks, and never log its input.
QByteArray encryptHillCipher(QByteArray const& data, QByteArray const& key)
{
    if (key.size() < 25)
        return {};
    qsizetype const n = data.size();
    qsizetype const blocks = n / 4 + 1;
    QByteArray out(blocks * 5, '\0');
    auto K = [&](int row, int col) { return static_cast<unsigned char>(key[5 * row + col]); };
    auto byteAt = [&](qsizetype i) -> unsigned int {
        if (i < n)
            return static_cast<unsigned char>(data[i]);
        return static_cast<unsigned int>(std::rand()) & 0xFF;
    };
    for (qsizetype b = 0; b < blocks; ++b) {
        qsizetype const i = 4 * b;
        unsigned int u[5];
        u[0] = b == 0 ? 15u - static_cast<unsigned int>(n % 4) : static_cast<unsigned char>(data[i - 1]);
        u[1] = byteAt(i);
        u[2] = byteAt(i + 1);
        u[3] = byteAt(i + 2);
        u[4] = static_cast<unsigned int>(std::rand()) & 0xFF;
        for (int r = 0; r < 5; ++r) {
            unsigned int sum = 0;
            for (int k = 0; k < 5; ++k)
                sum += u[k] * K(k, r);
            out[5 * b + r] = static_cast<char>(sum & 0xFF);
        }
    }
    return out;
}
