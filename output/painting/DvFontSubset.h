// Font subsetting in place: the outlines of glyphs a document doesn't show
// are emptied, every table keeps its place and the file its length, and the
// checksums are brought up to date. TrueType (glyf/loca) and CFF-outline
// OpenType files are handled.
#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <vector>

// The subset file, as long as font; empty when the file is not recognised
// (or malformed) or an id is out of range. Glyph 0 is always kept.
QByteArray dv_subsetFontFile(QByteArray const& font, bool cff, QList<int> const& keep);

// The steps, on a file whose tables were checked to lie inside it.
bool subsetCff(uchar* file, int cffOffset, int cffLength, QList<int> const& keep);
bool subsetTrueType(uchar* file, int headOffset, int headLength, int maxpOffset, int maxpLength, int locaOffset,
    int locaLength, int glyfOffset, int glyfLength, QList<int> const& keep);
// glyphCount flags: glyph 0 and every listed id set; false for an id that is
// negative or not below glyphCount.
bool keepFlags(QList<int> const& keep, int glyphCount, std::vector<char>& flags);
// Sum modulo 2^32 of the big-endian words from first over count bytes;
// bytes at or beyond end count as zero.
quint32 blockChecksum(uchar const* data, int end, int first, int count);
