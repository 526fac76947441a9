#include <gtest/gtest.h>

#include <QFontInfo>
#include <QThread>

#include "app/MGlobalObject.h"
#include "output/painting/BundledFonts.h"
#include "output/typesetting/TypesetFonts.h"

namespace {

QFont fontOf(char const* family, int size)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(size);
    return f;
}

} // namespace

TEST(TypesetFonts, SpecialCharacters)
{
    struct Case
    {
        int code;
        char16_t c;
    } const cases[] = {
        {0, u'?'},     {1, 0x2013},   {2, 0x221A},   {4, 0x2265},   {5, u'?'},     {10, u'?'},
        {11, u'+'},    {12, 0x2212},  {16, 0x22C5},  {18, 0x00F7},  {19, u'?'},    {46, u'?'},
        {47, 0x23D0},  {48, 0x03C0},  {50, 0x03B8},  {51, 0x221E},  {52, 0x03B1},  {58, 0x03B7},
        {59, 0x03B9},  {66, 0x03C1},  {67, 0x03C3},  {73, 0x03C9},  {74, 0x03A3},  {75, 0x2026},
        {76, 0x2026},  {77, 0x2192},  {78, 0x2260},  {79, 0x222B},  {80, 0x0394},  {81, 0x2245},
        {82, u'?'},    {-1, u'?'},
    };
    for (Case const& c : cases)
        EXPECT_EQ(getChar(c.code), QString(QChar(c.c))) << c.code;
}

TEST(TypesetFonts, DerivedSizes)
{
    QFont f = fontOf("Times New Roman", 100);
    EXPECT_EQ(getSuperscriptFont(&f).pixelSize(), 66);
    QFont g = fontOf("Times New Roman", 240);
    EXPECT_EQ(getSuperscriptFont(&g).pixelSize(), 160);
    EXPECT_EQ(getSubscriptTwipSize(&g), 140);
    EXPECT_EQ(scaleGivenFont(&g, 3, 7).pixelSize(), 102);
    EXPECT_EQ(getFontSize(&g), 240);
    EXPECT_TRUE(getVariableFont(&g).italic());
    QFont italic = getVariableFont(&g);
    EXPECT_FALSE(getFunctionFont(&italic).italic());
    EXPECT_EQ(getHeadingFont().pixelSize(), 320);
    QFont const scale = getScaleFont();
    EXPECT_EQ(scale.family(), "Symbol");
    EXPECT_EQ(scale.pixelSize(), 140);
    EXPECT_EQ(scale.styleStrategy(), QFont::PreferQuality);
    QFont const sym = getSymbolFont(&g, true);
    EXPECT_EQ(sym.family(), "Symbol");
    EXPECT_TRUE(sym.italic());
    EXPECT_EQ(sym.pixelSize(), 240);
    EXPECT_FALSE(getSymbolFont(&italic, false).italic());
    EXPECT_STREQ(svgAwareSymbolFamily(), "Symbol");
}

TEST(TypesetFonts, FontKinds)
{
    EXPECT_TRUE(isSymbolFont(fontOf("Symbol", 10)));
    EXPECT_TRUE(isSymbolFont(fontOf("Symbol Dravo", 10)));
    EXPECT_FALSE(isSymbolFont(fontOf("symbol", 10)));
    EXPECT_FALSE(isSymbolFont(fontOf("Times New Roman", 10)));
    EXPECT_TRUE(isTimesNewRoman(fontOf("Times New Roman", 10)));
    EXPECT_TRUE(isTimesNewRoman(fontOf("dravo-zephra-1", 10)));
    EXPECT_FALSE(isTimesNewRoman(fontOf("times new roman", 10)));
    EXPECT_FALSE(usingReplacementFonts());
    EXPECT_FALSE(wasmFontRender());
    EXPECT_EQ(baseFontFamily(), "Times New Roman");
}

TEST(TypesetFonts, StyleStrategyText)
{
    EXPECT_EQ(styleStrategyToString(QFont::StyleStrategy(QFont::PreferDefault | QFont::PreferQuality)),
              "PreferDefault| PreferQuality");
    EXPECT_EQ(styleStrategyToString(QFont::StyleStrategy(0)), "");
    EXPECT_EQ(styleStrategyToString(QFont::StyleStrategy(QFont::NoFontMerging | QFont::NoAntialias)),
              "NoAntialias| NoFontMerging");
}

TEST(TypesetFonts, BaseFontPerThread)
{
    QFont* mine = setBaseFont();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(setBaseFont(), mine);
    EXPECT_EQ(mine->family(), "Times New Roman");
    EXPECT_EQ(mine->pixelSize(), 240);
    EXPECT_FALSE(mine->italic());
    EXPECT_EQ(mine->styleStrategy(), QFont::PreferQuality);

    QFont* theirs[2] = {nullptr, nullptr};
    QThread* t = QThread::create([&] {
        theirs[0] = setBaseFont();
        theirs[1] = setBaseFont();
    });
    t->start();
    t->wait();
    delete t;
    EXPECT_NE(theirs[0], nullptr);
    EXPECT_EQ(theirs[0], theirs[1]);
    EXPECT_NE(theirs[0], mine);
}

TEST(BundledFonts, PlatformFamiliesDrawWithBundledFaces)
{
    ASSERT_TRUE(dvBundledFontsLoaded());
    QString const text = dvBundledFontFamily(":/fonts/dravo-zephra-1-regular.otf");
    QString const symbol = dvBundledFontFamily(":/fonts/dravo-zephra-2-regular.otf");
    QString const sans = dvBundledFontFamily(":/fonts/Arimo-Regular.ttf");
    ASSERT_FALSE(text.isEmpty());
    ASSERT_FALSE(symbol.isEmpty());
    EXPECT_EQ(sans, "Arimo");
    struct Case
    {
        char const* family;
        QString face;
    } const cases[] = {
        {"Times New Roman", text}, {"dravo-zephra-1", text}, {"Symbol", symbol},
        {"Symbol Dravo", symbol},  {"Arial", sans},          {"Arimo", sans},
    };
    for (Case const& c : cases)
        EXPECT_EQ(QFontInfo(fontOf(c.family, 240)).family(), c.face) << c.family;
}

namespace {

// Sets the web-export switch for the life of a test.
struct WebExport
{
    WebExport() { g.m_webExport = true; }
    ~WebExport() { g.m_webExport = false; }
};

} // namespace

TEST(TypesetFonts, WebExportDrawsSymbolsInTimes)
{
    QFont f = fontOf("Times New Roman", 240);
    {
        WebExport on;
        EXPECT_TRUE(dvWebExportActive());
        QFont const sym = getSymbolFont(&f, true);
        EXPECT_EQ(sym.family(), "Times New Roman");
        EXPECT_TRUE(sym.italic());
        EXPECT_STREQ(svgAwareSymbolFamily(), "Times New Roman");
        EXPECT_EQ(getScaleFont().family(), "Times New Roman");
    }
    EXPECT_FALSE(dvWebExportActive());
    EXPECT_EQ(getSymbolFont(&f, false).family(), "Symbol");
}
