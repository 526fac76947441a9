#include "output/typesetting/MFancyText.h"

#include <QFont>
#include <QLineF>
#include <QPen>
#include <QString>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iterator>

#include "foundation/CArchive.h"
#include "foundation/CRect.h"
#include "foundation/MException.h"
#include "helpers/problems/NumericUtils.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

DV_IMPLEMENT_SERIAL(MFancyText, "CObject", 1)

namespace {

char const kTimes[] = "Times New Roman";
char const kSymbol[] = "Symbol";

// The codes of the Symbol face that stand for a character other than the
// Latin-1 character of the same code, and that character (Adobe's mapping
// of the Symbol encoding). Sorted by code.
struct SymbolCode
{
    unsigned short code;
    unsigned short unicode;
};

SymbolCode const kSymbolCodes[] = {
    {34, 0x2200},  {36, 0x2203},  {39, 0x220B},  {42, 0x2217},  {45, 0x2212},  {64, 0x2245},
    {65, 0x0391},  {66, 0x0392},  {67, 0x03A7},  {68, 0x0394},  {69, 0x0395},  {70, 0x03A6},
    {71, 0x0393},  {72, 0x0397},  {73, 0x0399},  {74, 0x03D1},  {75, 0x039A},  {76, 0x039B},
    {77, 0x039C},  {78, 0x039D},  {79, 0x039F},  {80, 0x03A0},  {81, 0x0398},  {82, 0x03A1},
    {83, 0x03A3},  {84, 0x03A4},  {85, 0x03A5},  {86, 0x03C2},  {87, 0x03A9},  {88, 0x039E},
    {89, 0x03A8},  {90, 0x0396},  {92, 0x2234},  {94, 0x22A5},  {96, 0xF8E5},  {97, 0x03B1},
    {98, 0x03B2},  {99, 0x03C7},  {100, 0x03B4}, {101, 0x03B5}, {102, 0x03C6}, {103, 0x03B3},
    {104, 0x03B7}, {105, 0x03B9}, {106, 0x03D5}, {107, 0x03BA}, {108, 0x03BB}, {109, 0x03BC},
    {110, 0x03BD}, {111, 0x03BF}, {112, 0x03C0}, {113, 0x03B8}, {114, 0x03C1}, {115, 0x03C3},
    {116, 0x03C4}, {117, 0x03C5}, {118, 0x03D6}, {119, 0x03C9}, {120, 0x03BE}, {121, 0x03C8},
    {122, 0x03B6}, {126, 0x223C}, {160, 0x20AC}, {161, 0x03D2}, {162, 0x2032}, {163, 0x2264},
    {164, 0x2044}, {165, 0x221E}, {166, 0x0192}, {167, 0x2663}, {168, 0x2666}, {169, 0x2665},
    {170, 0x2660}, {171, 0x2194}, {172, 0x2190}, {173, 0x2191}, {174, 0x2192}, {175, 0x2193},
    {178, 0x2033}, {179, 0x2265}, {180, 0x00D7}, {181, 0x221D}, {182, 0x2202}, {183, 0x2022},
    {184, 0x00F7}, {185, 0x2260}, {186, 0x2261}, {187, 0x2248}, {188, 0x2026}, {189, 0xF8E6},
    {190, 0xF8E7}, {191, 0x21B5}, {192, 0x2135}, {193, 0x2111}, {194, 0x211C}, {195, 0x2118},
    {196, 0x2297}, {197, 0x2295}, {198, 0x2205}, {199, 0x2229}, {200, 0x222A}, {201, 0x2283},
    {202, 0x2287}, {203, 0x2284}, {204, 0x2282}, {205, 0x2286}, {206, 0x2208}, {207, 0x2209},
    {208, 0x2220}, {209, 0x2207}, {210, 0xF6DA}, {211, 0xF6D9}, {212, 0xF6DB}, {213, 0x220F},
    {214, 0x221A}, {215, 0x22C5}, {216, 0x00AC}, {217, 0x2227}, {218, 0x2228}, {219, 0x21D4},
    {220, 0x21D0}, {221, 0x21D1}, {222, 0x21D2}, {223, 0x21D3}, {224, 0x25CA}, {225, 0x2329},
    {226, 0xF8E8}, {227, 0xF8E9}, {228, 0xF8EA}, {229, 0x2211}, {230, 0xF8EB}, {231, 0xF8EC},
    {232, 0xF8ED}, {233, 0xF8EE}, {234, 0xF8EF}, {235, 0xF8F0}, {236, 0xF8F1}, {237, 0xF8F2},
    {238, 0xF8F3}, {239, 0xF8F4}, {241, 0x232A}, {242, 0x222B}, {243, 0x2320}, {244, 0xF8F5},
    {245, 0x2321}, {246, 0xF8F6}, {247, 0xF8F7}, {248, 0xF8F8}, {249, 0xF8F9}, {250, 0xF8FA},
    {251, 0xF8FB}, {252, 0xF8FC}, {253, 0xF8FD}, {254, 0xF8FE},
};
static_assert(std::size(kSymbolCodes) == 154);

SymbolCode const* findSymbolCode(unsigned code)
{
    if (code < 34 || code > 254)
        return nullptr;
    auto const* end = std::end(kSymbolCodes);
    auto const* it = std::lower_bound(std::begin(kSymbolCodes), end, code,
                                      [](SymbolCode const& s, unsigned c) { return s.code < c; });
    return it != end && it->code == code ? it : nullptr;
}

// These three are also ordinary Latin-1 signs (not, times, divide), so they
// alone do not show that a text came from another platform.
bool isDetectionCode(unsigned code)
{
    return code != 172 && code != 215 && code != 247 && findSymbolCode(code);
}

// A face name as the body of a quoted CSS string inside an HTML attribute:
// every ASCII character other than a letter, a digit, a blank, '-' or '_' is
// written as a CSS hexadecimal escape, so a name from a document can neither
// end the string or the attribute nor start markup.
CString cssQuotedFamily(CString const& face)
{
    CString out;
    for (int i = 0; i < face.GetLength(); ++i) {
        unsigned char const c = static_cast<unsigned char>(face[i]);
        bool const plain = c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')
            || (c >= 'A' && c <= 'Z') || c == ' ' || c == '-' || c == '_';
        if (plain) {
            out += CString(char(c));
        } else {
            CString hex;
            hex.Format("\\%x ", unsigned(c));
            out += hex;
        }
    }
    return out;
}

} // namespace

MFancyText::MFancyText() = default;

MFancyText::MFancyText(CString const& text, unsigned styleBits, int size, CString const& face,
                       unsigned color)
    : m_Text(text), m_nStyle(styleBits), m_nSize(size), m_Face(face), m_nColor(color)
{
}

MFancyText::MFancyText(CString const& text, QFont const& font)
    : m_Text(text), m_nStyle(0), m_nSize(std::abs(font.pixelSize()) / 20),
      m_Face(font.family()), m_nColor(0)
{
    if (font.style() != QFont::StyleNormal)
        m_nStyle += Italic;
    if (font.underline())
        m_nStyle += Underline;
    if (font.weight() > 500)
        m_nStyle += Bold;
}

MFancyText::MFancyText(MFancyText const& other)
    : CObject(), MPrintable(other), m_Text(other.m_Text), m_nStyle(other.m_nStyle),
      m_nSize(other.m_nSize), m_Face(other.m_Face), m_nColor(other.m_nColor)
{
}

MFancyText& MFancyText::operator=(MFancyText const& other)
{
    if (this != &other) {
        m_Text = other.m_Text;
        m_nStyle = other.m_nStyle;
        m_nSize = other.m_nSize;
        m_Face = other.m_Face;
        m_nColor = other.m_nColor;
    }
    return *this;
}

MFancyText::~MFancyText() = default;

bool MFancyText::operator==(MFancyText const& other) const
{
    return m_Text == other.m_Text && m_nStyle == other.m_nStyle && m_nSize == other.m_nSize
           && m_Face == other.m_Face && m_nColor == other.m_nColor;
}

MFancyText MFancyText::formatAsError(CString const& text)
{
    return MFancyText(text, Underline, 12, kTimes, kErrorColor);
}

bool MFancyText::isSpecialErrorStyle() const
{
    return m_nStyle == Underline && m_nSize == 12 && m_nColor == kErrorColor
           && m_Face.CompareNoCase(kTimes) == 0;
}

bool MFancyText::isSymbolFace() const
{
    return m_Face.CompareNoCase(kSymbol) == 0;
}

QFont MFancyText::getFont() const
{
    QString face = m_Face.toUnicode();
    if (usingReplacementFonts()) {
        if (face.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0)
            face = QStringLiteral("Symbol Dravo");
        else if (face.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
            face = QStringLiteral("dravo-zephra-1");
        else if (face.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
            face = QStringLiteral("Arimo");
    }
    QFont font(face);
    // A size read from a damaged file must not overflow; Qt refuses sizes
    // below 1 on its own.
    long long const pixels = static_cast<long long>(m_nSize) * 20;
    if (pixels > 0 && pixels <= INT_MAX)
        font.setPixelSize(static_cast<int>(pixels));
    if (m_nStyle & Italic)
        font.setStyle(QFont::StyleItalic);
    if (m_nStyle & Bold)
        font.setWeight(QFont::Bold);
    if (m_nStyle & Underline)
        font.setUnderline(true);
    return font;
}

MTextSize MFancyText::PDOutput(DvPainter* painter, CPoint& origin, int measureOnly)
{
    QFont const savedFont = painter->font();
    QPen const savedPen = painter->pen();
    QColor const color(m_nColor & 0xFF, (m_nColor >> 8) & 0xFF, (m_nColor >> 16) & 0xFF);
    painter->setPen(QPen(color));

    int const x0 = origin.x;
    int const y0 = origin.y;
    QFont const font = getFont();
    MTextSize size = appendToPD(painter, font, m_Text.toUnicode(), origin, measureOnly);

    // The line box of the font is taller than the letters: drop a seventh,
    // and the descent unless a letter reaches below the baseline.
    long long const h = size.height();
    long long const h7 = h / 7;
    if (containsDescender(m_Text)) {
        size.setHeight(h - h7);
    } else if (!((m_nStyle & Italic) && m_Text.Find('Q') >= 0)) {
        size.setHeight(h - h7 - size.descent());
        size.setDescent(0);
    }

    if (!measureOnly && (m_nStyle & Overline)) {
        long long const m = 23 * size.ascent() / 20;
        QPen line(color);
        line.setWidth(MulDiv(std::abs(font.pixelSize()), 20, 240));
        painter->setPen(line);
        double const y = static_cast<double>(y0 + m);
        painter->drawLine(QLineF(x0, y, origin.x, y));
    }

    painter->setPen(savedPen);
    painter->setFont(savedFont);
    return size;
}

void MFancyText::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << 1u;
        ar << m_Text;
        ar << m_nStyle;
        ar << static_cast<unsigned>(m_nSize);
        ar << m_Face;
        ar << m_nColor;
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > 1)
        throwLoadingFutureVersionException();
    ar >> m_Text;
    ar >> m_nStyle;
    unsigned size = 0;
    ar >> size;
    m_nSize = static_cast<int>(size);
    ar >> m_Face;
    ar >> m_nColor;
    if (m_Face == kSymbol)
        fixSymbolFontChars();
}

bool MFancyText::containsSymbolCharsFromOtherPlatform(QString const& text)
{
    for (QChar const c : text) {
        if (isDetectionCode(c.unicode()))
            return true;
    }
    return false;
}

void MFancyText::remapSymbolCharsFromOtherPlatform(QString& text)
{
    for (QChar& c : text) {
        if (SymbolCode const* s = findSymbolCode(c.unicode()))
            c = QChar(s->unicode);
    }
}

void MFancyText::fixSymbolFontChars()
{
    QString text = m_Text.toUnicode();
    if (!containsSymbolCharsFromOtherPlatform(text))
        return;
    remapSymbolCharsFromOtherPlatform(text);
    m_Text = CString(text);
}

bool MFancyText::canGetForMathJax(MMathJax::Type type)
{
    return !isSymbolFace() || !getMathJaxSpecialCase(type).IsEmpty();
}

CString MFancyText::getMathJaxSpecialCase(MMathJax::Type type) const
{
    if (m_nStyle != 0 || !isSymbolFace() || m_nSize != 12 || m_nColor != 0)
        return CString();
    bool const tex = type == MMathJax::TeX;
    if (m_Text == " = ")
        return tex ? " \\(\\;=\\;\\) " : "`=`";
    if (m_Text == "\xC2\xB1")
        return tex ? "\\(\\pm\\)" : "\xC2\xB1";
    if (m_Text == "\xC2\xB1 ")
        return tex ? "\\(\\pm\\:\\)" : "\xC2\xB1 ";
    return CString();
}

CString MFancyText::getForMathJax(MMathJax::Type type)
{
    if (m_Text.IsEmpty())
        return CString();
    CString const special = getMathJaxSpecialCase(type);
    if (!special.IsEmpty())
        return special;
    CString const escaped = MMathJax::textToHtml(m_Text);
    bool const times = m_Face.CompareNoCase(kTimes) == 0;
    if ((m_nStyle & 15) == 0 && times && m_nSize == 12 && m_nColor == 0)
        return escaped;

    CString style;
    if (m_nStyle & Bold)
        style += "font-weight:bold;";
    if (m_nStyle & Italic)
        style += "font-style:italic;";
    if ((m_nStyle & Underline) && (m_nStyle & Overline))
        style += "text-decoration:underline overline;";
    else if (m_nStyle & Underline)
        style += "text-decoration:underline;";
    else if (m_nStyle & Overline)
        style += "text-decoration:overline;";
    if (!times) {
        if (m_Face.CompareNoCase("Arial") == 0)
            style += "font-family:Arial,Helvetica,sans-serif;";
        else
            style += CString("font-family:'") + cssQuotedFamily(m_Face) + "';";
    }
    if (m_nSize != 12) {
        CString item;
        item.Format("font-size:%gem;", round(m_nSize / 12.0, 100));
        // CSS needs no zero before the point of a size below one em; a
        // whole part that merely ends in 0 (10.5em) keeps it.
        if (item.BeginsWith("font-size:0."))
            item.Delete(10, 1);
        else if (item.BeginsWith("font-size:-0."))
            item.Delete(11, 1);
        style += item;
    }
    if (m_nColor != 0)
        style += CString("color:") + getCssColor(m_nColor) + ";";
    style.TrimRight(';');
    return CString("<span style=\"") + style + "\">" + escaped + "</span>";
}

bool containsDescender(CString const& text)
{
    return text.FindOneOf("gjpqy()") >= 0;
}
