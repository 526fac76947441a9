#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QRawFont>
#include <QSet>

#include "output/painting/DvFontSubset.h"

namespace {

QString const kArimo = QStringLiteral("/usr/share/fonts/truetype/croscore/Arimo-Regular.ttf");
QString const kTermes = QStringLiteral("/usr/share/texmf/fonts/opentype/public/tex-gyre/texgyretermes-regular.otf");

// ---- Reading back

quint32 be16(QByteArray const& d, qsizetype at)
{
    return (quint32(uchar(d[at])) << 8) | uchar(d[at + 1]);
}

quint32 be32(QByteArray const& d, qsizetype at)
{
    return (be16(d, at) << 16) | be16(d, at + 2);
}

struct TableRecord
{
    int index;
    quint32 checksum;
    quint32 offset;
    quint32 length;
};

QMap<QByteArray, TableRecord> tables(QByteArray const& font)
{
    QMap<QByteArray, TableRecord> out;
    int const n = int(be16(font, 4));
    for (int i = 0; i < n; ++i) {
        qsizetype const r = 12 + 16 * i;
        out.insert(font.mid(r, 4), {i, be32(font, r + 4), be32(font, r + 8), be32(font, r + 12)});
    }
    return out;
}

quint32 wordSum(QByteArray const& data, qsizetype from, qsizetype length)
{
    QByteArray padded = data.mid(from, length);
    while (padded.size() % 4)
        padded.append('\0');
    quint32 sum = 0;
    for (qsizetype i = 0; i < padded.size(); i += 4)
        sum += be32(padded, i);
    return sum;
}

void expectChecksumsHold(QByteArray const& font, QList<QByteArray> const& changed)
{
    EXPECT_EQ(wordSum(font, 0, font.size()), 0xB1B0AFBAu);
    auto const t = tables(font);
    for (QByteArray const& tag : changed)
        EXPECT_EQ(t[tag].checksum, wordSum(font, t[tag].offset, t[tag].length)) << tag.constData();
}

// Byte offsets of every glyph in glyf, from loca.
QList<quint32> locaOffsets(QByteArray const& font)
{
    auto const t = tables(font);
    bool const longFormat = be16(font, t["head"].offset + 50) == 1;
    int const count = int(be16(font, t["maxp"].offset + 4));
    QList<quint32> out;
    for (int i = 0; i <= count; ++i)
        out.append(longFormat ? be32(font, t["loca"].offset + 4 * i) : be16(font, t["loca"].offset + 2 * i) * 2);
    return out;
}

// ---- Building small fonts

void put16(QByteArray& d, quint32 v)
{
    d.append(char(v >> 8));
    d.append(char(v));
}

void put32(QByteArray& d, quint32 v)
{
    put16(d, v >> 16);
    put16(d, v & 0xFFFF);
}

QByteArray sfnt(quint32 version, QMap<QByteArray, QByteArray> const& tableData)
{
    QByteArray out;
    put32(out, version);
    put16(out, quint32(tableData.size()));
    put16(out, 0);
    put16(out, 0);
    put16(out, 0);
    quint32 offset = 12 + 16 * quint32(tableData.size());
    QByteArray body;
    for (auto it = tableData.constBegin(); it != tableData.constEnd(); ++it) {
        out.append(it.key());
        put32(out, 0);
        put32(out, offset + quint32(body.size()));
        put32(out, quint32(it.value().size()));
        body.append(it.value());
        while (body.size() % 4)
            body.append('\0');
    }
    return out + body;
}

QByteArray head(int locaFormat)
{
    QByteArray h(54, '\0');
    h[0] = 0, h[1] = 1;                            // version 1.0
    h[12] = char(0x5F), h[13] = char(0x0F), h[14] = char(0x3C), h[15] = char(0xF5);
    h[18] = char(1000 >> 8), h[19] = char(1000 & 0xFF);
    h[50] = char(locaFormat >> 8), h[51] = char(locaFormat & 0xFF);
    return h;
}

QByteArray simpleGlyph(char fill, int extra)
{
    QByteArray g;
    put16(g, 1);
    g.append(QByteArray(8, '\1'));
    g.append(QByteArray(extra, fill));
    return g;
}

struct Component
{
    int glyph;
    quint32 flags;
};

QByteArray compositeGlyph(QList<Component> const& parts)
{
    QByteArray g;
    put16(g, 0xFFFF);
    g.append(QByteArray(8, '\2'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        quint32 flags = parts[i].flags | (i + 1 < parts.size() ? 0x20 : 0);
        put16(g, flags);
        put16(g, quint32(parts[i].glyph));
        g.append(QByteArray((flags & 1) ? 4 : 2, '\3'));
        if (flags & 0x08)
            g.append(QByteArray(2, '\4'));
        else if (flags & 0x40)
            g.append(QByteArray(4, '\4'));
        else if (flags & 0x80)
            g.append(QByteArray(8, '\4'));
    }
    return g;
}

QByteArray trueType(QList<QByteArray> const& glyphs, bool longLoca)
{
    QByteArray glyf;
    QByteArray loca;
    for (QByteArray const& g : glyphs) {
        longLoca ? put32(loca, quint32(glyf.size())) : put16(loca, quint32(glyf.size() / 2));
        glyf.append(g);
        while (glyf.size() % 2)
            glyf.append('\0');
    }
    longLoca ? put32(loca, quint32(glyf.size())) : put16(loca, quint32(glyf.size() / 2));
    QByteArray maxp;
    put32(maxp, 0x00005000);
    put16(maxp, quint32(glyphs.size()));
    return sfnt(0x00010000, {{"head", head(longLoca ? 1 : 0)}, {"maxp", maxp}, {"loca", loca}, {"glyf", glyf}});
}

// ---- TrueType

TEST(FontSubset, ComponentsOfKeptCompositesStay)
{
    QList<QByteArray> const glyphs = {
        simpleGlyph('a', 6),
        simpleGlyph('b', 4),
        simpleGlyph('c', 8),
        compositeGlyph({{2, 0x01}, {4, 0x00}}), // words, then a nested composite
        compositeGlyph({{1, 0x08}}),            // with a scale
        simpleGlyph('f', 6),
        compositeGlyph({{5, 0x80}}),            // two by two, not kept
    };
    for (bool longLoca : {false, true}) {
        QByteArray const font = trueType(glyphs, longLoca);
        QByteArray const out = dv_subsetFontFile(font, false, {3});
        ASSERT_EQ(out.size(), font.size());
        QList<quint32> const before = locaOffsets(font);
        QList<quint32> const after = locaOffsets(out);
        auto const t = tables(out);
        for (int g = 0; g < glyphs.size(); ++g) {
            bool const kept = g <= 4;
            QByteArray const was = font.mid(t["glyf"].offset + before[g], before[g + 1] - before[g]);
            QByteArray const is = out.mid(t["glyf"].offset + after[g], after[g + 1] - after[g]);
            if (kept)
                EXPECT_EQ(is.left(was.size()), was) << g;
            else
                EXPECT_EQ(after[g + 1], after[g]) << g;
        }
        // The dropped glyphs' bytes are zero now.
        EXPECT_EQ(out.mid(t["glyf"].offset + before[5], before[7] - before[5]), QByteArray(int(before[7] - before[5]), '\0'));
        expectChecksumsHold(out, {"glyf", "loca"});
    }
}

TEST(FontSubset, DroppedGlyphsTakeTheNextKeptStart)
{
    QList<QByteArray> glyphs;
    for (int i = 0; i < 6; ++i)
        glyphs.append(simpleGlyph(char('a' + i), 2 + 2 * i));
    QByteArray const font = trueType(glyphs, false);
    QList<quint32> const before = locaOffsets(font);
    QByteArray const out = dv_subsetFontFile(font, false, {2, 4});
    ASSERT_FALSE(out.isEmpty());
    QList<quint32> const expected = {before[0], before[2], before[2], before[4], before[4], before[6], before[6]};
    EXPECT_EQ(locaOffsets(out), expected);
    // Written as offset / 2 in the short format.
    auto const t = tables(out);
    EXPECT_EQ(be16(out, t["loca"].offset + 2 * 3), before[4] / 2);
}

TEST(FontSubset, EmptyKeepListKeepsNotdef)
{
    QByteArray const font = trueType({simpleGlyph('a', 4), simpleGlyph('b', 4), simpleGlyph('c', 4)}, true);
    QByteArray const out = dv_subsetFontFile(font, false, {});
    ASSERT_EQ(out.size(), font.size());
    QList<quint32> const offsets = locaOffsets(out);
    EXPECT_GT(offsets[1], offsets[0]);
    EXPECT_EQ(offsets[1], offsets[2]);
    EXPECT_EQ(offsets[2], offsets[3]);
    expectChecksumsHold(out, {"glyf", "loca"});
}

TEST(FontSubset, MalformedTrueTypeGivesNothing)
{
    QList<QByteArray> const glyphs = {simpleGlyph('a', 4), simpleGlyph('b', 4), compositeGlyph({{1, 0}})};
    QByteArray const good = trueType(glyphs, false);
    ASSERT_FALSE(dv_subsetFontFile(good, false, {2}).isEmpty());

    auto const t = tables(good);
    auto patched = [&](QByteArray const& tag, int at, QByteArray const& bytes) {
        QByteArray f = good;
        f.replace(t[tag].offset + at, bytes.size(), bytes);
        return f;
    };
    auto patchedDirectory = [&](QByteArray const& tag, int field, quint32 value) {
        QByteArray f = good;
        QByteArray v;
        put32(v, value);
        f.replace(12 + 16 * t[tag].index + field, 4, v);
        return f;
    };
    struct Case
    {
        char const* what;
        QByteArray font;
        bool cff;
        QList<int> keep;
    } const cases[] = {
        {"id equal to the glyph count", good, false, {3}},
        {"negative id", good, false, {-1}},
        {"CFF flag on a TrueType file", good, true, {1}},
        {"too short", good.left(11), false, {}},
        {"directory cut", good.left(40), false, {}},
        {"no tables", patched("head", -int(t["head"].offset) + 4, QByteArray(2, '\0')), false, {}},
        {"loca format 2", patched("head", 50, QByteArray("\0\2", 2)), false, {}},
        {"no glyphs", patched("maxp", 4, QByteArray(2, '\0')), false, {}},
        {"decreasing loca", patched("loca", 4, QByteArray("\0\0", 2)), false, {}},
        {"loca past glyf", patched("loca", 6, QByteArray("\x7f\xff", 2)), false, {}},
        {"component out of range", patched("glyf", int(locaOffsets(good)[2]) + 12, QByteArray("\0\x09", 2)), false, {2}},
        {"table past the end", patchedDirectory("glyf", 12, 0x10000), false, {}},
        {"offset too large", patchedDirectory("glyf", 8, 0x80000000u), false, {}},
        {"head too short", patchedDirectory("head", 12, 11), false, {}},
    };
    for (Case const& c : cases)
        EXPECT_TRUE(dv_subsetFontFile(c.font, c.cff, c.keep).isEmpty()) << c.what;

    // A composite that announces more components than it holds.
    QByteArray cut = compositeGlyph({{1, 0}, {1, 0}});
    cut.chop(6);
    EXPECT_TRUE(dv_subsetFontFile(trueType({simpleGlyph('a', 4), simpleGlyph('b', 4), cut}, false), false, {2}).isEmpty());
    // A glyph shorter than its header.
    EXPECT_TRUE(dv_subsetFontFile(trueType({simpleGlyph('a', 4), QByteArray(6, '\1')}, false), false, {1}).isEmpty());
}

TEST(FontSubset, BlockChecksumAndKeepFlags)
{
    uchar const data[] = {0, 0, 0, 1, 0, 0, 0, 2, 0xFF};
    EXPECT_EQ(blockChecksum(data, 9, 0, 8), 3u);
    EXPECT_EQ(blockChecksum(data, 9, 4, 8), 2u + 0xFF000000u); // past the end counts as zero
    EXPECT_EQ(blockChecksum(data, 9, 0, 0), 0u);
    std::vector<char> flags;
    EXPECT_TRUE(keepFlags({2}, 4, flags));
    EXPECT_EQ(flags, (std::vector<char>{1, 0, 1, 0}));
    EXPECT_FALSE(keepFlags({4}, 4, flags));
    EXPECT_FALSE(keepFlags({-2}, 4, flags));
}

// ---- CFF

// A name-keyed CFF table with the given charstrings; ros adds a ROS entry.
QByteArray cffTable(QList<QByteArray> const& charStrings, bool ros = false, bool realOffset = false)
{
    QByteArray const header("\1\0\4\1", 4);
    QByteArray names;
    put16(names, 1);
    names.append("\1\1\5Test", 7);
    auto topIndex = [&](quint32 charStringsOffset) {
        QByteArray dict;
        if (ros)
            dict.append("\x8b\x8b\x8b\x0c\x1e", 5);
        if (realOffset) {
            dict.append("\x1e\x1f", 2); // the real number 1
        } else {
            dict.append('\x1d');
            put32(dict, charStringsOffset);
        }
        dict.append('\x11');
        QByteArray index;
        put16(index, 1);
        index.append('\1');
        index.append('\1');
        index.append(char(1 + dict.size()));
        return index + dict;
    };
    QByteArray const empty("\0\0\0\0", 4); // String and Global Subr INDEXes, both empty
    quint32 const offset = quint32(header.size() + names.size() + topIndex(0).size() + empty.size());
    QByteArray glyphs;
    put16(glyphs, quint32(charStrings.size()));
    glyphs.append('\1');
    int at = 1;
    glyphs.append(char(at));
    QByteArray data;
    for (QByteArray const& c : charStrings) {
        data += c;
        at += int(c.size());
        glyphs.append(char(at));
    }
    return header + names + topIndex(offset) + empty + glyphs + data;
}

QByteArray cffFont(QByteArray const& cff)
{
    return sfnt(0x4F54544F, {{"CFF ", cff}, {"head", head(0)}});
}

TEST(FontSubset, CffCharStringsArePackedAtTheFront)
{
    QList<QByteArray> const charStrings = {"\x8b\x0e", QByteArray("\x8b\x8b\x15\x0e", 4), "\x8b\x8b\x8b\x0e",
        QByteArray("\x8b\x8b\x8b\x8b\x8b\x0e", 6)};
    QByteArray const font = cffFont(cffTable(charStrings));
    QByteArray const out = dv_subsetFontFile(font, true, {2});
    ASSERT_EQ(out.size(), font.size());
    auto const t = tables(out);
    QByteArray const cff = out.mid(t["CFF "].offset, t["CFF "].length);
    QByteArray const expected = cffTable({"\x8b\x0e", "\x0e", "\x8b\x8b\x8b\x0e", "\x0e"});
    // Same INDEX size: the new data is followed by zero bytes.
    EXPECT_EQ(cff.left(expected.size()), expected);
    EXPECT_EQ(cff.mid(expected.size()), QByteArray(cff.size() - expected.size(), '\0'));
    expectChecksumsHold(out, {"CFF "});
}

TEST(FontSubset, CffThatCantBeSubset)
{
    QList<QByteArray> const charStrings = {"\x0e", "\x8b\x0e", "\x8b\x0e"};
    EXPECT_FALSE(dv_subsetFontFile(cffFont(cffTable(charStrings)), true, {1}).isEmpty());
    EXPECT_TRUE(dv_subsetFontFile(cffFont(cffTable(charStrings, true)), true, {1}).isEmpty()) << "CID-keyed";
    EXPECT_TRUE(dv_subsetFontFile(cffFont(cffTable(charStrings, false, true)), true, {1}).isEmpty()) << "real offset";
    EXPECT_TRUE(dv_subsetFontFile(cffFont(cffTable(charStrings)), true, {3}).isEmpty()) << "id out of range";
    EXPECT_TRUE(dv_subsetFontFile(cffFont(cffTable(charStrings)), false, {1}).isEmpty()) << "TrueType flag";
    // Dropped empty charstrings would need more room than there is.
    EXPECT_TRUE(dv_subsetFontFile(cffFont(cffTable({"\x0e", "", ""})), true, {}).isEmpty());
    // Every cut of the table fails cleanly.
    QByteArray const whole = cffTable(charStrings);
    for (int n = 0; n < whole.size(); ++n)
        EXPECT_TRUE(dv_subsetFontFile(cffFont(whole.left(n)), true, {1}).isEmpty()) << n;
}

// ---- Real fonts: the outlines shown stay, every other one is empty.

void checkRealFont(QString const& file, bool cff, QString const& text)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        GTEST_SKIP() << file.toStdString() << " is not installed (./dev.sh test installs it)";
    QByteArray const font = f.readAll();
    QRawFont const original(font, 100);
    ASSERT_TRUE(original.isValid());
    QList<quint32> const ids = original.glyphIndexesForString(text);
    QList<int> keep;
    for (quint32 id : ids)
        keep.append(int(id));

    QByteArray const out = dv_subsetFontFile(font, cff, keep);
    ASSERT_EQ(out.size(), font.size());
    expectChecksumsHold(out, cff ? QList<QByteArray>{"CFF "} : QList<QByteArray>{"glyf", "loca"});
    QRawFont const subset(out, 100);
    ASSERT_TRUE(subset.isValid());

    int const glyphCount = int(be16(font, tables(font)["maxp"].offset + 4));
    int kept = 0;
    for (int g = 1; g < glyphCount; ++g) {
        QPainterPath const a = original.pathForGlyph(quint32(g));
        QPainterPath const b = subset.pathForGlyph(quint32(g));
        if (keep.contains(g)) {
            EXPECT_EQ(a, b) << g;
            ++kept;
        } else if (!b.isEmpty()) {
            // Only the parts of kept composite glyphs may stay.
            EXPECT_FALSE(cff) << g;
        }
    }
    EXPECT_EQ(kept, QSet<int>(keep.begin(), keep.end()).size());
}

TEST(FontSubset, TrueTypeFontKeepsWhatIsShown)
{
    checkRealFont(kArimo, false, QStringLiteral("Hello, world! \u00c5\u00e9 x\u00b2"));
}

TEST(FontSubset, CffFontKeepsWhatIsShown)
{
    checkRealFont(kTermes, true, QStringLiteral("Hello, world! \u00c5\u00e9 x\u00b2"));
}

TEST(FontSubset, DamagedRealFontsNeverReadOutside)
{
    for (auto [file, cff] : {std::pair{kArimo, false}, std::pair{kTermes, true}}) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QByteArray const font = f.readAll();
        auto const t = tables(font);
        QList<QByteArray> const tags = cff ? QList<QByteArray>{"CFF ", "head"} : QList<QByteArray>{"head", "maxp", "loca", "glyf"};
        QRandomGenerator random(1234);
        for (int round = 0; round < 60; ++round) {
            QByteArray damaged = font;
            TableRecord const& r = t[tags[round % tags.size()]];
            // Damage the directory or the first bytes of one table.
            for (int k = 0; k < 4; ++k) {
                qsizetype const at = round % 5 == 0 ? random.bounded(12 + 16 * t.size())
                                                    : r.offset + random.bounded(qMin<quint32>(r.length, 600));
                damaged[at] = char(random.bounded(256));
            }
            QByteArray const out = dv_subsetFontFile(damaged, cff, {1, 2, 3});
            EXPECT_TRUE(out.isEmpty() || out.size() == damaged.size());
        }
    }
}

} // namespace
