#include "output/typesetting/TypesetFonts.h"

#include <QChar>

#include "app/MGlobalObject.h"
#include "generator/MThreadDataList.h"
#include "output/painting/BundledFonts.h"

namespace {

char const* const kTimes = "Times New Roman";
char const* const kSymbol = "Symbol";

} // namespace

// Read without a lock: the export thread sets and clears it around an export.
bool dvWebExportActive()
{
    return g.m_webExport.load(std::memory_order_relaxed);
}

QFont* setBaseFont()
{
    MThreadData* record = g.m_threadData.get();
    if (!record->baseFont) {
        dvLoadBundledFonts();
        auto* font = new QFont(QString::fromLatin1(kTimes));
        font->setPixelSize(240);
        font->setStyleStrategy(QFont::PreferQuality);
        record->baseFont = font;
    }
    return record->baseFont;
}

QString baseFontFamily()
{
    return QString::fromLatin1(kTimes);
}

QFont getHeadingFont()
{
    QFont f(*setBaseFont());
    f.setPixelSize(320);
    return f;
}

QFont getVariableFont(QFont* font)
{
    QFont f(*font);
    f.setStyle(QFont::StyleItalic);
    return f;
}

QFont getFunctionFont(QFont* font)
{
    QFont f(*font);
    f.setStyle(QFont::StyleNormal);
    return f;
}

char const* svgAwareSymbolFamily()
{
    return dvWebExportActive() ? kTimes : kSymbol;
}

QFont getSymbolFont(QFont* font, bool italic)
{
    QFont f(*font);
    f.setFamily(QString::fromLatin1(svgAwareSymbolFamily()));
    f.setStyle(italic ? QFont::StyleItalic : QFont::StyleNormal);
    return f;
}

QFont getScaleFont()
{
    dvLoadBundledFonts();
    QFont f(QString::fromLatin1(svgAwareSymbolFamily()));
    f.setPixelSize(140);
    f.setStyleStrategy(QFont::PreferQuality);
    return f;
}

QFont getSuperscriptFont(QFont* font)
{
    QFont f(*font);
    f.setPixelSize(font->pixelSize() * 8 / 12);
    return f;
}

int getSubscriptTwipSize(QFont const* font)
{
    return font->pixelSize() * 7 / 12;
}

QFont scaleGivenFont(QFont* font, int a, int b)
{
    QFont f(*font);
    if (b != 0)
        f.setPixelSize(a * font->pixelSize() / b);
    return f;
}

int getFontSize(QFont const* font)
{
    return font->pixelSize();
}

bool isSymbolFont(QFont const& font)
{
    return font.family().startsWith(QLatin1String("Symbol"), Qt::CaseSensitive);
}

bool isTimesNewRoman(QFont const& font)
{
    QString const family = font.family();
    return family.startsWith(QLatin1String("Times New Roman"), Qt::CaseSensitive) ||
           family.startsWith(QLatin1String("dravo-zephra-1"), Qt::CaseSensitive);
}

bool usingReplacementFonts()
{
    return false;
}

bool wasmFontRender()
{
    return false;
}

QString getChar(int code)
{
    char16_t c = u'?';
    if (code >= 1 && code <= 4) {
        static constexpr char16_t k[] = {0x2013, 0x221A, 0x2264, 0x2265};
        c = k[code - 1];
    } else if (code >= 11 && code <= 18) {
        static constexpr char16_t k[] = {u'+', 0x2212, u'=', u'>', u'<', 0x22C5, 0x00D7, 0x00F7};
        c = k[code - 11];
    } else if (code >= 47 && code <= 51) {
        static constexpr char16_t k[] = {0x23D0, 0x03C0, 0x2248, 0x03B8, 0x221E};
        c = k[code - 47];
    } else if (code >= 52 && code <= 73) {
        // Small Greek alpha to omega without pi and theta.
        static constexpr char16_t k[] = {0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6,
                                         0x03B7, 0x03B9, 0x03BA, 0x03BB, 0x03BC, 0x03BD,
                                         0x03BE, 0x03BF, 0x03C1, 0x03C3, 0x03C4, 0x03C5,
                                         0x03C6, 0x03C7, 0x03C8, 0x03C9};
        static_assert(sizeof(k) / sizeof(k[0]) == 22);
        c = k[code - 52];
    } else {
        switch (code) {
        case 74:
            c = 0x03A3;
            break;
        case 75:
        case 76:
            c = 0x2026;
            break;
        case 77:
            c = 0x2192;
            break;
        case 78:
            c = 0x2260;
            break;
        case 79:
            c = 0x222B;
            break;
        case 80:
            c = 0x0394;
            break;
        case 81:
            c = 0x2245;
            break;
        default:
            break;
        }
    }
    return QString(QChar(c));
}

QString styleStrategyToString(QFont::StyleStrategy strategy)
{
    struct Flag
    {
        QFont::StyleStrategy flag;
        char const* name;
    };
    static constexpr Flag kFlags[] = {
        {QFont::PreferDefault, "PreferDefault"},
        {QFont::PreferBitmap, "PreferBitmap"},
        {QFont::PreferDevice, "PreferDevice"},
        {QFont::PreferOutline, "PreferOutline"},
        {QFont::ForceOutline, "ForceOutline"},
        {QFont::NoAntialias, "NoAntialias"},
        {QFont::NoSubpixelAntialias, "NoSubpixelAntialias"},
        {QFont::PreferAntialias, "PreferAntialias"},
        {QFont::NoFontMerging, "NoFontMerging"},
        {QFont::PreferNoShaping, "PreferNoShaping"},
        {QFont::PreferMatch, "PreferMatch"},
        {QFont::PreferQuality, "PreferQuality"},
    };
    QString joined;
    for (Flag const& f : kFlags)
        if (strategy & f.flag)
            joined += QLatin1String("| ") + QLatin1String(f.name);
    return joined.mid(2);
}
