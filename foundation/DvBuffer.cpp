#include "foundation/DvBuffer.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace dv {

namespace {

// Deflate cannot expand a stream by more than about 1032:1, so a block that
// announces more than this is forged or corrupt.
constexpr unsigned long long kMaxDeflateRatio = 1032;
constexpr unsigned long long kRatioSlack = 64;
// Nothing this program stores comes near this; refusing larger blocks keeps
// a hostile file from making us allocate gigabytes.
constexpr unsigned long long kMaxUncompressed = 1ULL << 30;
// Output starts at most this large and doubles as data actually arrives.
constexpr size_t kInitialOutput = size_t(1) << 20;

unsigned long long readBigEndian32(char const* p)
{
    auto const* u = reinterpret_cast<unsigned char const*>(p);
    return (static_cast<unsigned long long>(u[0]) << 24) | (static_cast<unsigned long long>(u[1]) << 16)
        | (static_cast<unsigned long long>(u[2]) << 8) | static_cast<unsigned long long>(u[3]);
}

void writeBigEndian32(char* p, unsigned long long v)
{
    p[0] = char((v >> 24) & 0xFF);
    p[1] = char((v >> 16) & 0xFF);
    p[2] = char((v >> 8) & 0xFF);
    p[3] = char(v & 0xFF);
}

// Inflates one complete zlib stream (header and Adler-32 checked) into out,
// producing at most limit bytes. Bytes after the end of the stream are
// ignored, as zlib's uncompress does. False for a corrupt or cut-off stream
// or one that would produce more than limit bytes.
bool inflateStream(char const* in, size_t inLength, size_t limit, std::string& out)
{
    out.clear();
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return false;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in));
    zs.avail_in = static_cast<uInt>(inLength);

    // One byte beyond the limit tells an over-long stream from an exact one.
    size_t const capacity = limit + 1;
    out.resize(std::min(capacity, kInitialOutput));
    bool ok = false;
    for (;;) {
        if (zs.total_out == out.size()) {
            if (out.size() >= capacity)
                break; // more output than allowed
            out.resize(std::min(capacity, out.size() * 2));
        }
        zs.next_out = reinterpret_cast<Bytef*>(out.data()) + zs.total_out;
        zs.avail_out = static_cast<uInt>(out.size() - zs.total_out);
        int const rc = inflate(&zs, Z_NO_FLUSH);
        if (rc == Z_STREAM_END) {
            ok = zs.total_out <= limit;
            break;
        }
        if (rc == Z_OK)
            continue; // progress made
        if (rc == Z_BUF_ERROR && zs.avail_out == 0)
            continue; // needs more room
        // Input used up before the end of the stream, or Z_DATA_ERROR,
        // Z_NEED_DICT, Z_MEM_ERROR.
        break;
    }
    size_t const produced = zs.total_out;
    inflateEnd(&zs);
    if (!ok) {
        out.clear();
        return false;
    }
    out.resize(produced);
    return true;
}

} // namespace

ByteArray::ByteArray(char const* data, int size)
{
    if (!data)
        return;
    if (size < 0)
        size = int(std::strlen(data));
    m_bytes.assign(data, size_t(size));
    m_null = false;
}

ByteArray::ByteArray(std::string bytes) : m_bytes(std::move(bytes)), m_null(false) {}

ByteArray::ByteArray(QByteArray const& bytes)
{
    if (bytes.isNull())
        return;
    m_bytes.assign(bytes.constData(), size_t(bytes.size()));
    m_null = false;
}

QByteArray ByteArray::toQByteArray() const
{
    if (m_null)
        return QByteArray();
    return QByteArray(m_bytes.data(), qsizetype(m_bytes.size()));
}

ByteArray ByteArray::compress(ByteArray const& source, int level)
{
    QByteArray const packed
        = qCompress(reinterpret_cast<uchar const*>(source.m_bytes.data()), qsizetype(source.m_bytes.size()), level);
    return ByteArray(packed);
}

ByteArray ByteArray::uncompress(ByteArray const& source)
{
    // The count alone (which is all compress writes for no bytes) is refused,
    // as qUncompress refuses it.
    if (source.size() <= 4)
        return ByteArray();
    unsigned long long const announced = readBigEndian32(source.constData());
    unsigned long long const streamLength = static_cast<unsigned long long>(source.size()) - 4;
    if (announced > kMaxUncompressed || announced > kMaxDeflateRatio * streamLength + kRatioSlack)
        return ByteArray();

    std::string out;
    if (!inflateStream(source.constData() + 4, size_t(streamLength), size_t(announced), out))
        return ByteArray();
    if (out.size() != announced)
        return ByteArray();
    return ByteArray(std::move(out));
}

ByteArray ByteArray::compressZlib(ByteArray const& data, int level)
{
    if (level < 0)
        level = Z_DEFAULT_COMPRESSION;
    uLong const sourceLength = uLong(data.m_bytes.size());
    uLongf packedLength = compressBound(sourceLength);
    std::string out(size_t(packedLength) + 4, '\0');
    int const rc = compress2(reinterpret_cast<Bytef*>(out.data()) + 4, &packedLength,
        reinterpret_cast<Bytef const*>(data.m_bytes.data()), sourceLength, level);
    if (rc != Z_OK)
        return ByteArray();
    writeBigEndian32(out.data(), sourceLength);
    out.resize(size_t(packedLength) + 4);
    return ByteArray(std::move(out));
}

ByteArray ByteArray::uncompressZlib(ByteArray const& data)
{
    if (data.size() < 4)
        return ByteArray();
    unsigned long long const stored = readBigEndian32(data.constData());
    unsigned long long const streamLength = static_cast<unsigned long long>(data.size()) - 4;
    if (stored & 0x80000000ULL)
        return ByteArray();
    if (stored > kMaxDeflateRatio * streamLength)
        return ByteArray();

    std::string out;
    if (!inflateStream(data.constData() + 4, size_t(streamLength), size_t(stored), out))
        return ByteArray();
    return ByteArray(std::move(out));
}

Buffer* copyBuffer(Buffer* buffer)
{
    if (!buffer)
        return nullptr;
    return new Buffer(buffer->data());
}

} // namespace dv
