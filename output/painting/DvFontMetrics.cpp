#include "output/painting/DvFontMetrics.h"

#include <climits>

#include <QFont>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr std::int64_t kTabStop26_6 = 80 * 64;

// Walks UTF-16 text by code points: a high surrogate followed by a low one
// makes one code point; an unpaired surrogate stands for itself.
template <typename F>
void forEachCodePoint(QString const& text, F&& f)
{
    qsizetype const n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        unsigned c = text.at(i).unicode();
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n) {
            unsigned const low = text.at(i + 1).unicode();
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = (c - 0xD800) * 0x400 + (low - 0xDC00) + 0x10000;
                ++i;
            }
        }
        f(c);
    }
}

} // namespace

unsigned char const* dv_faceBytes(char const*, int* size, int* flags)
{
    if (size)
        *size = 0;
    if (flags)
        *flags = 0;
    return nullptr;
}

namespace {

DvFaceRecord const* findFace(QString const& family, bool bold, bool italic)
{
    for (int i = 0; i < dv_FaceCount; ++i) {
        DvFaceRecord const& f = dv_FaceData[i];
        if ((f.bold != 0) == bold && (f.italic != 0) == italic && family == QLatin1String(f.family))
            return &f;
    }
    return nullptr;
}

} // namespace

DvFaceRecord const* DvFontMetrics::matchFace(QString const& family, bool bold, bool italic)
{
    if (DvFaceRecord const* f = findFace(family, bold, italic))
        return f;
    // Typesetting always asks for the system families; the bundled faces
    // share their advance widths. Without this every formula sent to the
    // SVG and PDF writers would measure, and in PDF draw, nothing.
    static char const* const kStandIns[][2] = {
        {"Times New Roman", "dravo-zephra-1"},
        {"Symbol", "Symbol Dravo"},
        {"Arial", "Arimo"},
    };
    for (auto const& s : kStandIns) {
        if (family == QLatin1String(s[0]))
            return findFace(QLatin1String(s[1]), bold, italic);
    }
    return nullptr;
}

DvFontMetrics::DvFontMetrics(QFont const& font)
    : DvFontMetrics(font.family(), font.weight() > 500, font.style() != QFont::StyleNormal,
                    font.pixelSize())
{
}

DvFontMetrics::DvFontMetrics(QString const& family, bool bold, bool italic, int pixelSize)
    : m_face(matchFace(family, bold, italic))
{
    setSize(pixelSize);
}

DvFontMetrics::DvFontMetrics(DvFaceRecord const* face, int pixelSize) : m_face(face)
{
    setSize(pixelSize);
}

void DvFontMetrics::init(QString const& family, bool bold, bool italic, int pixelSize)
{
    if (DvFaceRecord const* f = matchFace(family, bold, italic))
        m_face = f;
    setSize(pixelSize);
}

void DvFontMetrics::setSize(int pixelSize)
{
    m_size = pixelSize;
    if (!m_face || m_face->unitsPerEm == 0) {
        m_scale = 0;
        return;
    }
    std::int64_t const upm = m_face->unitsPerEm;
    m_scale = ((std::int64_t(pixelSize) << 22) + upm / 2) / upm;
}

// 26.6 fixed point: design units times the 22-bit scale, less 16 bits.
std::int64_t DvFontMetrics::scaledAdvance(DvGlyphRecord const& g) const
{
    return (std::int64_t(g.advance) * m_scale) >> 16;
}

std::int64_t DvFontMetrics::kernAdjustment26_6(int units) const
{
    return std::int64_t(std::round(double(m_size) * units * 64.0 / m_face->unitsPerEm));
}

int DvFontMetrics::ascent() const
{
    if (!m_face)
        return 0;
    std::int64_t const v = std::int64_t(m_face->ascender) * m_scale;
    if (v >= 0)
        return int((((std::uint64_t(v) + 0x8000u) >> 16) + 32) >> 6);
    return int((((v + 0x8000) >> 16) + 32) >> 6);   // negative sizes only
}

int DvFontMetrics::descent() const
{
    if (!m_face)
        return 0;
    std::int64_t const v = 0x8000 - std::int64_t(m_face->descender) * m_scale;
    if (v >= 0)
        return int(((std::uint64_t(v) >> 16) + 32) >> 6);
    return int(((v >> 16) + 32) >> 6);
}

DvGlyphRecord const* DvFontMetrics::findGlyph(unsigned codePoint) const
{
    if (!m_face || m_face->glyphCount <= 0)
        return nullptr;
    DvGlyphRecord const* first = m_face->glyphs;
    DvGlyphRecord const* last = first + m_face->glyphCount;
    DvGlyphRecord const* it = std::lower_bound(
        first, last, codePoint,
        [](DvGlyphRecord const& g, unsigned c) { return g.codePoint < c; });
    return (it != last && it->codePoint == codePoint) ? it : nullptr;
}

int DvFontMetrics::kern(unsigned left, unsigned right) const
{
    if (!m_face || m_face->kerningCount <= 0)
        return 0;
    DvKernRecord const* first = m_face->kerning;
    DvKernRecord const* last = first + m_face->kerningCount;
    DvKernRecord const* it = std::lower_bound(
        first, last, std::make_pair(left, right),
        [](DvKernRecord const& k, std::pair<unsigned, unsigned> const& p) {
            return k.left < p.first || (k.left == p.first && k.right < p.second);
        });
    return (it != last && it->left == left && it->right == right) ? it->adjustment : 0;
}

int DvFontMetrics::horizontalAdvance(QString const& text) const
{
    if (!m_face)
        return 0;
    std::int64_t sum = 0;
    bool chain = false;
    unsigned prev = 0;
    forEachCodePoint(text, [&](unsigned c) {
        if (isDefaultIgnorable(c))
            return;
        if (c == 0x09) {
            sum = sum / kTabStop26_6 * kTabStop26_6 + kTabStop26_6;
            chain = false;
            return;
        }
        DvGlyphRecord const* g = findGlyph(c);
        if (!g) {
            chain = false;
            return;
        }
        sum += scaledAdvance(*g);
        if (chain) {
            if (int const k = kern(prev, c))
                sum += kernAdjustment26_6(k);
        }
        chain = true;
        prev = c;
    });
    // Clamped: a huge size from a damaged file must not wrap to a negative width.
    return int(std::clamp<std::int64_t>((sum + 32) >> 6, INT_MIN, INT_MAX));
}

QList<DvFontMetrics::ShapedGlyph> DvFontMetrics::shape(QString const& text) const
{
    QList<ShapedGlyph> out;
    if (!m_face)
        return out;
    QList<unsigned> codes;
    forEachCodePoint(text, [&](unsigned c) {
        if (isDefaultIgnorable(c) || c == 0x09)
            return;
        DvGlyphRecord const* g = findGlyph(c);
        if (!g)
            return;
        out.append(ShapedGlyph{g->glyphIndex, g->advance, scaledAdvance(*g)});
        codes.append(c);
    });
    for (qsizetype k = 0; k + 1 < out.size(); ++k) {
        if (int const adj = kern(codes[k], codes[k + 1]))
            out[k].advance26_6 += kernAdjustment26_6(adj);
    }
    return out;
}

QRect DvFontMetrics::boundingRect(QChar ch) const
{
    if (!m_face)
        return QRect();
    DvGlyphRecord const* g = findGlyph(ch.unicode());
    if (!g)
        return QRect();
    double const x = double(m_size) / m_face->unitsPerEm;
    int const left = int(std::floor(g->xMin * x));
    int const top = -int(std::ceil(g->yMax * x));
    int const right = int(std::ceil(g->xMax * x)) - 1;
    int const bottom = -int(std::floor(g->yMin * x)) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect DvFontMetrics::boundingRect(QString const& text) const
{
    if (!m_face)
        return QRect();
    double const x = double(m_size) / m_face->unitsPerEm;
    double minL = std::numeric_limits<double>::max();
    double minT = minL;
    double maxR = std::numeric_limits<double>::lowest();
    double maxB = maxR;
    bool any = false;
    std::int64_t t = 0;
    bool chain = false;
    unsigned prev = 0;
    forEachCodePoint(text, [&](unsigned c) {
        if (isDefaultIgnorable(c))
            return;
        DvGlyphRecord const* g = findGlyph(c);
        if (!g) {
            chain = false;
            return;
        }
        if (chain) {
            if (int const k = kern(prev, c))
                t += kernAdjustment26_6(k);
        }
        double const pen = double(t) / 64.0;
        minL = std::min(minL, g->xMin * x + pen);
        maxR = std::max(maxR, g->xMax * x + pen);
        minT = std::min(minT, -g->yMax * x);
        maxB = std::max(maxB, -g->yMin * x);
        any = true;
        t += scaledAdvance(*g);
        chain = true;
        prev = c;
    });
    if (!any)
        return QRect();
    return QRect(QPoint(int(std::floor(minL)), int(std::floor(minT))),
                 QPoint(int(std::ceil(maxR)) - 1, int(std::ceil(maxB)) - 1));
}

bool DvFontMetrics::isDefaultIgnorable(unsigned c)
{
    switch (c) {
    case 0x00AD:
    case 0x034F:
    case 0x061C:
    case 0x115F:
    case 0x1160:
    case 0x17B4:
    case 0x17B5:
    case 0x3164:
    case 0xFEFF:
    case 0xFFA0:
        return true;
    default:
        break;
    }
    return (c >= 0x180B && c <= 0x180E) || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFFF0 && c <= 0xFFF8) ||
           (c >= 0x1D173 && c <= 0x1D17A) || (c >= 0xE0000 && c <= 0xE0FFF);
}
