// Text metrics from the built-in face records: the faces that the vector
// writers measure with and embed, so that their output measures the same on
// every machine. The records are generated at build time from the embedded
// font programs (tools/gen_face_tables.py).
#pragma once

#include <QList>

#include <cstdint>

class QChar;
class QFont;
class QRect;
class QString;

// One glyph of a face, 16 bytes; design units, y up.
struct DvGlyphRecord
{
    std::uint32_t codePoint;
    std::uint16_t advance;
    std::uint16_t glyphIndex;
    std::int16_t xMin;
    std::int16_t yMin;
    std::int16_t xMax;
    std::int16_t yMax;
};
static_assert(sizeof(DvGlyphRecord) == 16);

// One kerning pair, 12 bytes; the adjustment is in design units.
struct DvKernRecord
{
    std::uint32_t left;
    std::uint32_t right;
    std::int16_t adjustment;
    std::uint16_t zero;
};
static_assert(sizeof(DvKernRecord) == 12);

struct DvFaceRecord
{
    char const* family;
    std::uint8_t bold;
    std::uint8_t italic;
    std::uint8_t cffOutlines;   // 1: OpenType with CFF outlines, 0: TrueType
    std::uint16_t unitsPerEm;
    std::int16_t ascender;
    std::int16_t descender;     // negative
    char const* file;           // Qt resource path of the font program
    DvGlyphRecord const* glyphs;  // sorted by code point
    std::int32_t glyphCount;
    DvKernRecord const* kerning;  // sorted by left, then right code point
    std::int32_t kerningCount;
};

extern DvFaceRecord const dv_FaceData[];
extern int const dv_FaceCount;

// The font programs are read from the records' resource paths; this always
// answers null with both outputs 0.
unsigned char const* dv_faceBytes(char const* name, int* size, int* flags);

class DvFontMetrics
{
public:
    struct ShapedGlyph
    {
        std::uint16_t glyphIndex = 0;
        std::uint16_t advanceUnits = 0;
        std::int64_t advance26_6 = 0;   // after kerning with the next glyph
    };

    DvFontMetrics() = default;
    explicit DvFontMetrics(QFont const& font);
    DvFontMetrics(QString const& family, bool bold, bool italic, int pixelSize);
    // A face record measured directly; lets the arithmetic be checked on a
    // record of one's own.
    DvFontMetrics(DvFaceRecord const* face, int pixelSize);

    // Re-targets; with no matching face the previous face stays and only the
    // size changes.
    void init(QString const& family, bool bold, bool italic, int pixelSize);

    DvFaceRecord const* face() const { return m_face; }
    int pixelSize() const { return m_size; }

    int ascent() const;
    int descent() const;
    DvGlyphRecord const* findGlyph(unsigned codePoint) const;
    int kern(unsigned left, unsigned right) const;
    int horizontalAdvance(QString const& text) const;
    QList<ShapedGlyph> shape(QString const& text) const;
    QRect boundingRect(QChar c) const;
    QRect boundingRect(QString const& text) const;

    static bool isDefaultIgnorable(unsigned codePoint);
    static DvFaceRecord const* matchFace(QString const& family, bool bold, bool italic);

private:
    void setSize(int pixelSize);
    std::int64_t scaledAdvance(DvGlyphRecord const& g) const;
    std::int64_t kernAdjustment26_6(int units) const;

    DvFaceRecord const* m_face = nullptr;
    std::int32_t m_size = 0;
    std::int64_t m_scale = 0;   // design units to pixels, 22 fraction bits
};
