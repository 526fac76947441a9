#include "output/painting/DvFontSubset.h"

#include <climits>
#include <cstring>

// Every read and write below is checked against the table it belongs to;
// the tables themselves were checked against the file by dv_subsetFontFile.

namespace {

quint32 be16(uchar const* p)
{
    return (quint32(p[0]) << 8) | p[1];
}

quint32 be32(uchar const* p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
}

void putBe16(uchar* p, quint32 v)
{
    p[0] = uchar(v >> 8);
    p[1] = uchar(v);
}

void putBe32(uchar* p, quint32 v)
{
    p[0] = uchar(v >> 24);
    p[1] = uchar(v >> 16);
    p[2] = uchar(v >> 8);
    p[3] = uchar(v);
}

quint32 readOffset(uchar const* p, int size)
{
    quint32 v = 0;
    for (int i = 0; i < size; ++i)
        v = (v << 8) | p[i];
    return v;
}

void writeOffset(uchar* p, int size, quint32 v)
{
    for (int i = size - 1; i >= 0; --i) {
        p[i] = uchar(v);
        v >>= 8;
    }
}

qint64 roundUp4(qint64 n)
{
    return (n + 3) & ~qint64(3);
}

// A CFF INDEX inside a table of length len, starting at pos.
struct CffIndex
{
    qint64 count = 0;
    int offSize = 0;
    qint64 offsets = 0;   // position of the offset array
    qint64 dataStart = 0; // position of the byte with offset 1
    qint64 end = 0;       // first byte after the INDEX
};

bool readIndex(uchar const* t, qint64 len, qint64 pos, CffIndex& index)
{
    if (pos < 0 || pos + 2 > len)
        return false;
    index.count = be16(t + pos);
    if (index.count == 0) {
        index.end = pos + 2;
        return true;
    }
    if (pos + 3 > len)
        return false;
    index.offSize = t[pos + 2];
    if (index.offSize < 1 || index.offSize > 4)
        return false;
    index.offsets = pos + 3;
    qint64 const arrayEnd = index.offsets + (index.count + 1) * index.offSize;
    if (arrayEnd > len)
        return false;
    quint32 const last = readOffset(t + index.offsets + index.count * index.offSize, index.offSize);
    if (last == 0)
        return false;
    index.dataStart = arrayEnd;
    index.end = arrayEnd + last - 1;
    return index.end <= len;
}

quint32 indexOffset(uchar const* t, CffIndex const& index, qint64 i)
{
    return readOffset(t + index.offsets + i * index.offSize, index.offSize);
}

// The CharStrings offset from the Top DICT, or -1.
qint64 charStringsOffset(uchar const* t, qint64 begin, qint64 end)
{
    qint64 p = begin;
    qint64 result = -1;
    bool haveInteger = false;
    qint64 lastInteger = 0;
    while (p < end) {
        uchar const b = t[p];
        if (b <= 21) {
            if (b == 12) {
                if (p + 1 >= end)
                    return -1;
                if (t[p + 1] == 30)
                    return -1; // ROS: CID-keyed, not handled
                p += 2;
            } else {
                if (b == 17) {
                    if (!haveInteger)
                        return -1;
                    result = lastInteger;
                }
                p += 1;
            }
            haveInteger = false;
        } else if (b == 28) {
            if (p + 3 > end)
                return -1;
            lastInteger = qint16(be16(t + p + 1));
            haveInteger = true;
            p += 3;
        } else if (b == 29) {
            if (p + 5 > end)
                return -1;
            lastInteger = qint32(be32(t + p + 1));
            haveInteger = true;
            p += 5;
        } else if (b == 30) {
            ++p;
            bool done = false;
            while (p < end && !done) {
                uchar const n = t[p++];
                done = (n >> 4) == 0xF || (n & 0xF) == 0xF;
            }
            if (!done)
                return -1;
            haveInteger = false; // a real is no offset
        } else if (b >= 32 && b <= 246) {
            lastInteger = qint64(b) - 139;
            haveInteger = true;
            p += 1;
        } else if (b >= 247 && b <= 250) {
            if (p + 2 > end)
                return -1;
            lastInteger = (qint64(b) - 247) * 256 + t[p + 1] + 108;
            haveInteger = true;
            p += 2;
        } else if (b >= 251 && b <= 254) {
            if (p + 2 > end)
                return -1;
            lastInteger = -(qint64(b) - 251) * 256 - t[p + 1] - 108;
            haveInteger = true;
            p += 2;
        } else {
            return -1; // 22..27, 31, 255
        }
    }
    return result;
}

} // namespace

bool keepFlags(QList<int> const& keep, int glyphCount, std::vector<char>& flags)
{
    flags.assign(size_t(std::max(glyphCount, 0)), 0);
    if (glyphCount > 0)
        flags[0] = 1;
    for (int id : keep) {
        if (id < 0 || id >= glyphCount)
            return false;
        flags[size_t(id)] = 1;
    }
    return true;
}

quint32 blockChecksum(uchar const* data, int end, int first, int count)
{
    if (count <= 0 || first < 0)
        return 0;
    quint32 sum = 0;
    qint64 const stop = qint64(first) + count;
    for (qint64 i = first; i < stop; i += 4) {
        quint32 word = 0;
        for (int k = 0; k < 4; ++k) {
            qint64 const j = i + k;
            word = (word << 8) | (j < end ? data[j] : 0);
        }
        sum += word;
    }
    return sum;
}

bool subsetTrueType(uchar* file, int headOffset, int headLength, int maxpOffset, int maxpLength, int locaOffset,
    int locaLength, int glyfOffset, int glyfLength, QList<int> const& keep)
{
    if (headLength <= 51 || maxpLength <= 5 || locaLength < 0 || glyfLength < 0)
        return false;
    quint32 const format = be16(file + headOffset + 50);
    if (format != 0 && format != 1)
        return false;
    int const numGlyphs = int(be16(file + maxpOffset + 4));
    if (numGlyphs == 0)
        return false;
    int const entrySize = format == 1 ? 4 : 2;
    if (qint64(numGlyphs + 1) * entrySize > locaLength)
        return false;

    uchar* const loca = file + locaOffset;
    uchar* const glyf = file + glyfOffset;
    std::vector<qint64> offsets(size_t(numGlyphs) + 1);
    for (int i = 0; i <= numGlyphs; ++i) {
        offsets[size_t(i)] = format == 1 ? qint64(be32(loca + 4 * i)) : qint64(be16(loca + 2 * i)) * 2;
        if (i > 0 && offsets[size_t(i)] < offsets[size_t(i) - 1])
            return false;
    }
    if (offsets[size_t(numGlyphs)] > glyfLength)
        return false;

    std::vector<char> flags;
    if (!keepFlags(keep, numGlyphs, flags))
        return false;

    // Composite glyphs pull in their components.
    std::vector<int> work;
    for (int g = 0; g < numGlyphs; ++g) {
        if (flags[size_t(g)])
            work.push_back(g);
    }
    while (!work.empty()) {
        int const g = work.back();
        work.pop_back();
        qint64 const start = offsets[size_t(g)];
        qint64 const length = offsets[size_t(g) + 1] - start;
        if (length == 0)
            continue;
        if (length < 10)
            return false;
        uchar const* const glyph = glyf + start;
        if (qint16(be16(glyph)) >= 0)
            continue;
        qint64 pos = 10;
        bool more = true;
        while (more) {
            if (length - pos < 4)
                return false;
            quint32 const componentFlags = glyph[pos + 1]; // the low byte
            int const component = int(be16(glyph + pos + 2));
            if (component >= numGlyphs)
                return false;
            if (!flags[size_t(component)]) {
                flags[size_t(component)] = 1;
                work.push_back(component);
            }
            qint64 size = 6;
            if (componentFlags & 0x01)
                size += 2;
            if (componentFlags & 0x08)
                size += 2;
            else if (componentFlags & 0x40)
                size += 4;
            else if (componentFlags & 0x80)
                size += 8;
            more = (componentFlags & 0x20) != 0;
            pos += size;
        }
    }

    std::vector<qint64> newOffsets = offsets;
    qint64 next = offsets[size_t(numGlyphs)];
    for (int g = numGlyphs - 1; g >= 0; --g) {
        if (flags[size_t(g)]) {
            next = offsets[size_t(g)];
        } else {
            qint64 const start = offsets[size_t(g)];
            std::memset(glyf + start, 0, size_t(offsets[size_t(g) + 1] - start));
            newOffsets[size_t(g)] = next;
        }
    }
    for (int i = 0; i <= numGlyphs; ++i) {
        if (format == 1)
            putBe32(loca + 4 * i, quint32(newOffsets[size_t(i)]));
        else
            putBe16(loca + 2 * i, quint32(newOffsets[size_t(i)] / 2));
    }
    return true;
}

bool subsetCff(uchar* file, int cffOffset, int cffLength, QList<int> const& keep)
{
    uchar* const t = file + cffOffset;
    qint64 const len = cffLength;
    if (len <= 3)
        return false;
    qint64 const headerSize = t[2];
    if (headerSize < 4 || headerSize > len)
        return false;

    CffIndex names;
    if (!readIndex(t, len, headerSize, names))
        return false;
    CffIndex top;
    if (!readIndex(t, len, names.end, top) || top.count != 1)
        return false;
    if (indexOffset(t, top, 0) != 1 || indexOffset(t, top, 1) == 0)
        return false;
    qint64 const charStrings = charStringsOffset(t, top.dataStart, top.end);
    if (charStrings <= 3)
        return false;

    CffIndex glyphs;
    if (!readIndex(t, len, charStrings, glyphs) || glyphs.count == 0)
        return false;
    std::vector<qint64> offsets(size_t(glyphs.count) + 1);
    for (qint64 i = 0; i <= glyphs.count; ++i) {
        offsets[size_t(i)] = indexOffset(t, glyphs, i);
        if ((i == 0 && offsets[0] != 1) || (i > 0 && offsets[size_t(i)] < offsets[size_t(i) - 1]))
            return false;
    }

    std::vector<char> flags;
    if (glyphs.count > INT_MAX || !keepFlags(keep, int(glyphs.count), flags))
        return false;

    // A dropped glyph becomes one endchar; the new data must fit where the
    // old data was (it can't when a dropped charstring was empty).
    qint64 const dataLength = offsets[size_t(glyphs.count)] - 1;
    qint64 needed = 0;
    for (qint64 i = 0; i < glyphs.count; ++i)
        needed += flags[size_t(i)] ? offsets[size_t(i) + 1] - offsets[size_t(i)] : 1;
    if (needed > dataLength)
        return false;

    std::vector<uchar> data(size_t(dataLength), 0);
    qint64 written = 0;
    for (qint64 i = 0; i < glyphs.count; ++i) {
        writeOffset(t + glyphs.offsets + i * glyphs.offSize, glyphs.offSize, quint32(written + 1));
        if (flags[size_t(i)]) {
            qint64 const length = offsets[size_t(i) + 1] - offsets[size_t(i)];
            std::memcpy(data.data() + written, t + glyphs.dataStart + offsets[size_t(i)] - 1, size_t(length));
            written += length;
        } else {
            data[size_t(written)] = 14; // endchar
            written += 1;
        }
    }
    writeOffset(t + glyphs.offsets + glyphs.count * glyphs.offSize, glyphs.offSize, quint32(written + 1));
    if (dataLength > 0)
        std::memcpy(t + glyphs.dataStart, data.data(), size_t(dataLength));
    return true;
}

QByteArray dv_subsetFontFile(QByteArray const& font, bool cff, QList<int> const& keep)
{
    if (font.size() <= 11 || font.size() > INT_MAX - 4)
        return QByteArray();
    QByteArray out(font.constData(), font.size());
    uchar* const d = reinterpret_cast<uchar*>(out.data());
    int const n = int(out.size());

    if (be32(d) != (cff ? 0x4F54544Fu : 0x00010000u))
        return QByteArray();
    int const numTables = int(be16(d + 4));
    if (numTables == 0 || qint64(n) < 12 + 16 * qint64(numTables))
        return QByteArray();

    struct Table
    {
        int record = -1;
        int offset = 0;
        int length = 0;
    };
    Table head, maxp, loca, glyf, cffTable;
    for (int i = 0; i < numTables; ++i) {
        uchar const* const r = d + 12 + 16 * i;
        quint32 const tag = be32(r);
        quint32 const offset = be32(r + 8);
        quint32 const length = be32(r + 12);
        if (offset >= 0x80000000u || length >= 0x80000000u || qint64(offset) + length > n)
            return QByteArray();
        Table const t{i, int(offset), int(length)};
        switch (tag) {
        case 0x68656164: head = t; break;     // head
        case 0x6D617870: maxp = t; break;     // maxp
        case 0x6C6F6361: loca = t; break;     // loca
        case 0x676C7966: glyf = t; break;     // glyf
        case 0x43464620: cffTable = t; break; // "CFF "
        default: break;
        }
    }
    if (head.record < 0 || head.length < 12)
        return QByteArray();

    QList<Table> changed;
    if (cff) {
        if (cffTable.record < 0 || !subsetCff(d, cffTable.offset, cffTable.length, keep))
            return QByteArray();
        changed = {cffTable};
    } else {
        if (maxp.record < 0 || loca.record < 0 || glyf.record < 0
            || !subsetTrueType(d, head.offset, head.length, maxp.offset, maxp.length, loca.offset, loca.length,
                glyf.offset, glyf.length, keep))
            return QByteArray();
        changed = {glyf, loca};
    }

    putBe32(d + head.offset + 8, 0);
    for (Table const& t : changed)
        putBe32(d + 12 + 16 * t.record + 4, blockChecksum(d, n, t.offset, int(roundUp4(t.length))));
    quint32 const sum = blockChecksum(d, n, 0, int(roundUp4(n)));
    putBe32(d + head.offset + 8, 0xB1B0AFBAu - sum);
    return out;
}
