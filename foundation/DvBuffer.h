// dv::ByteArray: the portable byte array (a null array differs from an empty
// one) with compress/uncompress in the qCompress form and the zlib pair used
// by the PDF writer. dv::Buffer: a byte buffer with QByteArray's shared,
// copy-on-write data.
#pragma once

#include <QByteArray>
#include <string>

namespace dv {

class ByteArray
{
public:
    ByteArray() = default; // null
    // A null pointer gives a null array; a negative size takes strlen(data).
    ByteArray(char const* data, int size);
    explicit ByteArray(std::string bytes);
    explicit ByteArray(QByteArray const& bytes);

    bool isNull() const { return m_null; }
    bool isEmpty() const { return m_bytes.empty(); }
    int size() const { return int(m_bytes.size()); }
    char const* constData() const { return m_bytes.data(); }
    std::string const& bytes() const { return m_bytes; }
    QByteArray toQByteArray() const;

    bool operator==(ByteArray const& other) const
    {
        return m_null == other.m_null && m_bytes == other.m_bytes;
    }

    // 32-bit big-endian length, then a zlib stream (the form of qCompress).
    // Documents and undo states are stored this way. uncompress gives null
    // for anything but a complete stream of exactly the announced length.
    static ByteArray compress(ByteArray const& source, int level = -1);
    static ByteArray uncompress(ByteArray const& source);

    // The same layout, but always with a zlib stream (also for no bytes); a
    // negative level is zlib's default. Null on a zlib error. uncompressZlib
    // accepts a stream shorter than the stored length.
    static ByteArray compressZlib(ByteArray const& data, int level = -1);
    static ByteArray uncompressZlib(ByteArray const& data);

private:
    std::string m_bytes;
    bool m_null = true;
};

class Buffer
{
public:
    Buffer() = default;
    explicit Buffer(QByteArray const& data) : m_data(data) {}
    QByteArray const& data() const { return m_data; }
    QByteArray& data() { return m_data; }
    void setData(QByteArray const& data) { m_data = data; }
    long long size() const { return m_data.size(); }
    bool isEmpty() const { return m_data.isEmpty(); }
    void clear() { m_data.clear(); }

private:
    QByteArray m_data;
};

// A new buffer sharing the given buffer's data; null for null.
Buffer* copyBuffer(Buffer* buffer);

} // namespace dv

using dv::copyBuffer;
