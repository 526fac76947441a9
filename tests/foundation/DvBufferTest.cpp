#include "foundation/DvBuffer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

namespace {

using dv::ByteArray;

ByteArray bytesOf(QByteArray const& a) { return ByteArray(a); }

QByteArray hex(ByteArray const& a) { return a.toQByteArray().toHex(); }

QByteArray bigEndian32(quint32 v)
{
    QByteArray out(4, '\0');
    out[0] = char(v >> 24);
    out[1] = char(v >> 16);
    out[2] = char(v >> 8);
    out[3] = char(v);
    return out;
}

// A bare zlib stream of data, straight from zlib.
QByteArray zlibStream(QByteArray const& data, int level)
{
    uLongf length = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(length), '\0');
    int const rc = compress2(reinterpret_cast<Bytef*>(out.data()), &length,
        reinterpret_cast<Bytef const*>(data.constData()), uLong(data.size()), level);
    EXPECT_EQ(rc, Z_OK);
    out.resize(qsizetype(length));
    return out;
}

QByteArray randomBytes(int n, unsigned seed)
{
    std::mt19937 rng(seed);
    QByteArray out(n, '\0');
    for (char& c : out)
        c = char(rng() & 0xFF);
    return out;
}

QByteArray sampleText(int n)
{
    QByteArray out;
    while (out.size() < n)
        out += "Solve 3x^2 - 5x + 2 = 0; answer key x = 1, x = 2/3.\n";
    return out.left(n);
}

TEST(DvByteArray, NullDiffersFromEmpty)
{
    EXPECT_TRUE(ByteArray().isNull());
    EXPECT_TRUE(ByteArray(nullptr, 5).isNull());
    EXPECT_TRUE(ByteArray(QByteArray()).isNull());
    EXPECT_TRUE(ByteArray().toQByteArray().isNull());

    ByteArray const empty("", 0);
    EXPECT_FALSE(empty.isNull());
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.toQByteArray().isNull());
    EXPECT_FALSE(ByteArray(QByteArray("")).isNull());
    EXPECT_FALSE(empty == ByteArray());

    EXPECT_EQ(ByteArray("abc", -1).bytes(), "abc");
    EXPECT_EQ(ByteArray("a\0b", 3).size(), 3);
}

TEST(DvByteArray, CompressWritesCountThenZlibStream)
{
    QByteArray const source = randomBytes(1000, 1);
    ByteArray const packed = ByteArray::compress(bytesOf(source), 9);
    ASSERT_FALSE(packed.isNull());
    EXPECT_EQ(hex(packed).left(8), QByteArray("000003e8"));
    EXPECT_EQ(ByteArray::uncompress(packed).toQByteArray(), source);

    // The whole block: 32-bit big-endian count, then zlib's own stream.
    for (int level : {-1, 0, 1, 6, 9}) {
        QByteArray const text = sampleText(5000);
        EXPECT_EQ(ByteArray::compress(bytesOf(text), level).toQByteArray(),
            bigEndian32(5000) + zlibStream(text, level))
            << "level " << level;
    }
    EXPECT_EQ(hex(ByteArray::compress(ByteArray("a", 1), -1)), QByteArray("00000001789c4b040000620062"));
}

TEST(DvByteArray, CompressOfNoBytesIsTheCountAlone)
{
    // qCompress writes four zero bytes and no stream; qUncompress refuses
    // that block, and so does uncompress.
    for (ByteArray const& source : {ByteArray(), ByteArray("", 0)}) {
        ByteArray const packed = ByteArray::compress(source, -1);
        EXPECT_FALSE(packed.isNull());
        EXPECT_EQ(hex(packed), QByteArray("00000000"));
        EXPECT_TRUE(ByteArray::uncompress(packed).isNull());
    }
    // A real stream of no bytes announced as 0 reads as empty, not null.
    ByteArray const emptyStream(bigEndian32(0) + zlibStream(QByteArray(), -1));
    ByteArray const out = ByteArray::uncompress(emptyStream);
    EXPECT_FALSE(out.isNull());
    EXPECT_TRUE(out.isEmpty());
}

TEST(DvByteArray, UncompressReadsQtBlocksLikeQUncompress)
{
    struct Source
    {
        char const* label;
        QByteArray data;
    };
    Source const sources[] = {
        {"one byte", QByteArray("x")},
        {"random", randomBytes(70000, 7)},
        {"text", sampleText(200000)},
        // Far beyond the first output chunk, so the output has to grow.
        {"zeros", QByteArray(5 * 1024 * 1024 + 3, '\0')},
    };
    for (Source const& s : sources) {
        for (int level : {-1, 1, 9}) {
            QByteArray const block = qCompress(s.data, level);
            ByteArray const out = ByteArray::uncompress(bytesOf(block));
            ASSERT_FALSE(out.isNull()) << s.label << " level " << level;
            EXPECT_EQ(out.toQByteArray(), qUncompress(block)) << s.label << " level " << level;
            EXPECT_EQ(out.toQByteArray(), s.data) << s.label << " level " << level;
        }
    }
}

TEST(DvByteArray, UncompressRefusesDamagedOrForgedBlocks)
{
    QByteArray const data = sampleText(3000);
    QByteArray const stream = zlibStream(data, 9);
    QByteArray const good = bigEndian32(3000) + stream;
    ASSERT_EQ(ByteArray::uncompress(bytesOf(good)).toQByteArray(), data);

    QByteArray corruptBody = good;
    corruptBody[10] = char(corruptBody[10] ^ 0x55);
    QByteArray corruptChecksum = good;
    corruptChecksum[good.size() - 1] = char(corruptChecksum[good.size() - 1] ^ 1);

    struct Case
    {
        char const* label;
        QByteArray block;
    };
    Case const cases[] = {
        {"three bytes", QByteArray("\x01\x02\x03", 3)},
        {"count only", bigEndian32(3000)},
        {"not zlib", bigEndian32(10) + QByteArray("plain text, not deflated")},
        {"ends early", good.left(good.size() - 5)},
        {"header only", bigEndian32(3000) + stream.left(2)},
        {"corrupt data", corruptBody},
        {"corrupt checksum", corruptChecksum},
        // qUncompress takes these two; the announced count must be exact.
        {"announces one more", bigEndian32(3001) + stream},
        {"announces one less", bigEndian32(2999) + stream},
        {"announces none", bigEndian32(0) + stream},
        // More than deflate can produce from so few bytes, or beyond the cap.
        {"4 GiB from a few bytes", bigEndian32(0xFFFFFFFFu) + stream},
        {"beyond ratio bound", bigEndian32(quint32(1032 * stream.size() + 65)) + stream},
    };
    for (Case const& c : cases)
        EXPECT_TRUE(ByteArray::uncompress(bytesOf(c.block)).isNull()) << c.label;
}

TEST(DvByteArray, UncompressHonoursTheSizeBounds)
{
    // Zeros compress about 1000:1, close to deflate's limit, and still read.
    QByteArray const zeros(2 * 1024 * 1024, '\0');
    QByteArray const stream = zlibStream(zeros, 9);
    ASSERT_LT(qsizetype(1032) * stream.size() + 64, qsizetype(1) << 30);
    EXPECT_EQ(ByteArray::uncompress(bytesOf(bigEndian32(quint32(zeros.size())) + stream)).size(), zeros.size());

    // Over 1 GiB is refused even when the block is long enough for the
    // ratio bound to allow it.
    QByteArray padded = bigEndian32((1u << 30) + 1) + stream;
    padded.append(QByteArray(1100000, '\0'));
    EXPECT_TRUE(ByteArray::uncompress(bytesOf(padded)).isNull());
}

TEST(DvByteArray, UncompressIgnoresBytesAfterTheStream)
{
    // As qUncompress does; the stream itself is complete and exact.
    QByteArray const data = sampleText(500);
    QByteArray const block = bigEndian32(500) + zlibStream(data, -1) + "trailing";
    EXPECT_EQ(ByteArray::uncompress(bytesOf(block)).toQByteArray(), data);
}

TEST(DvByteArray, CompressZlibAlwaysWritesAStream)
{
    ByteArray const empty = ByteArray::compressZlib(ByteArray("", 0), -1);
    EXPECT_EQ(hex(empty), QByteArray("00000000789c030000000001"));
    EXPECT_EQ(hex(ByteArray::compressZlib(ByteArray(), -1)), QByteArray("00000000789c030000000001"));

    QByteArray const text = sampleText(4000);
    EXPECT_EQ(ByteArray::compressZlib(bytesOf(text), 9).toQByteArray(), bigEndian32(4000) + zlibStream(text, 9));
    // Any negative level is zlib's default.
    EXPECT_EQ(ByteArray::compressZlib(bytesOf(text), -7), ByteArray::compressZlib(bytesOf(text), -1));
    EXPECT_EQ(ByteArray::compressZlib(bytesOf(text), -1).toQByteArray(), bigEndian32(4000) + zlibStream(text, -1));
    // A level zlib does not know is a zlib error.
    EXPECT_TRUE(ByteArray::compressZlib(bytesOf(text), 10).isNull());
}

TEST(DvByteArray, UncompressZlib)
{
    QByteArray const text = sampleText(4000);
    QByteArray const stream = zlibStream(text, 6);
    ByteArray const packed = ByteArray::compressZlib(bytesOf(text), 6);
    EXPECT_EQ(ByteArray::uncompressZlib(packed).toQByteArray(), text);

    ByteArray const none = ByteArray::uncompressZlib(ByteArray::compressZlib(ByteArray(), -1));
    EXPECT_FALSE(none.isNull());
    EXPECT_TRUE(none.isEmpty());

    // A stored length above what the stream makes: cut to what was produced.
    EXPECT_EQ(ByteArray::uncompressZlib(bytesOf(bigEndian32(5000) + stream)).toQByteArray(), text);

    struct Case
    {
        char const* label;
        QByteArray block;
    };
    Case const refused[] = {
        {"three bytes", QByteArray("\0\0\0", 3)},
        {"no stream", bigEndian32(0)},
        {"top bit set", bigEndian32(0x80000000u) + stream},
        {"beyond 1032:1", bigEndian32(quint32(1032 * stream.size() + 1)) + stream},
        {"stored too short", bigEndian32(3999) + stream},
        {"ends early", bigEndian32(4000) + stream.left(stream.size() - 3)},
        {"not zlib", bigEndian32(4) + QByteArray("abcdefgh")},
    };
    for (Case const& c : refused)
        EXPECT_TRUE(ByteArray::uncompressZlib(bytesOf(c.block)).isNull()) << c.label;
}

TEST(DvBuffer, CopyBufferSharesDataUntilWritten)
{
    EXPECT_EQ(dv::copyBuffer(nullptr), nullptr);

    dv::Buffer original(QByteArray("shared bytes"));
    std::unique_ptr<dv::Buffer> copy(dv::copyBuffer(&original));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), &original);
    EXPECT_EQ(copy->data(), original.data());
    EXPECT_EQ(copy->data().constData(), original.data().constData()); // one block of data

    copy->data()[0] = 'S';
    EXPECT_EQ(original.data(), QByteArray("shared bytes"));
    EXPECT_EQ(copy->data(), QByteArray("Shared bytes"));
}

} // namespace
