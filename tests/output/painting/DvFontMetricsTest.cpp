#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QRawFont>
#include <QRect>

#include "output/painting/DvFontMetrics.h"

namespace {

// A small face built from the rows of the first text face: units per em
// 1000, ascender 891, descender -216, and a handful of glyphs and pairs.
DvGlyphRecord const kGlyphs[] = {
    {0x0020, 250, 1, 0, 0, 0, 0},
    {0x0021, 333, 2, 111, -9, 218, 676},
    {0x0041, 722, 34, 15, 0, 706, 674},
    {0x0054, 611, 53, 17, 0, 593, 662},
    {0x0056, 722, 55, 16, -11, 697, 662},
    {0x006F, 500, 82, 29, -10, 470, 460},
    {0x1F100, 500, 900, 0, 0, 400, 600},
};
DvKernRecord const kKerns[] = {
    {0x0020, 0x0041, -55, 0},
    {0x0041, 0x0056, -129, 0},
    {0x0054, 0x006F, -70, 0},
};
DvFaceRecord const kFace = {"synthetic", 0, 0, 1, 1000, 891, -216, ":/none",
                            kGlyphs, 7, kKerns, 3};

DvFontMetrics face240()
{
    return DvFontMetrics(&kFace, 240);
}

QString str(char16_t const* s)
{
    return QString::fromUtf16(s);
}

} // namespace

TEST(DvFontMetrics, AscentAndDescentFromTheFixedPointScale)
{
    DvFontMetrics m = face240();
    EXPECT_EQ(m.ascent(), 214);
    EXPECT_EQ(m.descent(), 52);
}

TEST(DvFontMetrics, HorizontalAdvanceWithKerningTabsAndIgnorables)
{
    DvFontMetrics m = face240();
    struct Case
    {
        QString text;
        int width;
    } const cases[] = {
        {"AV", 316},                   // 173.3 + 173.3 - 31.0
        {str(u"A\u200BV"), 316},       // the pair spans an ignorable
        {str(u"\u200B\u200B"), 0},
        {"\t", 80},
        {"A\t", 240},                  // A ends at 173.3, the tab stops at 240
        {" A", 220},                   // 60 + 173.3 - 13.2
        {"AxV", 347},                  // a missing glyph breaks the pair
        {"A\tV", 413},                 // so does a tab: 240 + 173.3
        {"", 0},
    };
    for (Case const& c : cases)
        EXPECT_EQ(m.horizontalAdvance(c.text), c.width) << qPrintable(c.text);
}

TEST(DvFontMetrics, SupplementaryCharacterIsOneCodePoint)
{
    DvFontMetrics m = face240();
    QString const s = QString::fromUcs4(U"\U0001F100");
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(m.horizontalAdvance(s), 120);
    EXPECT_EQ(m.shape(s).size(), 1);
    // An unpaired surrogate stands for itself and is simply not found.
    EXPECT_EQ(m.horizontalAdvance(s.left(1) + "A"), 173);
}

TEST(DvFontMetrics, ShapeSkipsTabsButKeepsTheKerningPair)
{
    QList<DvFontMetrics::ShapedGlyph> g = face240().shape("A\tV");
    ASSERT_EQ(g.size(), 2);
    EXPECT_EQ(g[0].glyphIndex, 34);
    EXPECT_EQ(g[0].advanceUnits, 722);
    EXPECT_EQ(g[0].advance26_6, 11089 - 1981);   // 173.3 less 31.0 pixels
    EXPECT_EQ(g[1].glyphIndex, 55);
    EXPECT_EQ(g[1].advance26_6, 11089);
}

TEST(DvFontMetrics, LookupsByBisection)
{
    DvFontMetrics m = face240();
    ASSERT_NE(m.findGlyph(0x41), nullptr);
    EXPECT_EQ(m.findGlyph(0x41)->glyphIndex, 34);
    EXPECT_EQ(m.findGlyph(0x20)->glyphIndex, 1);
    EXPECT_EQ(m.findGlyph(0x1F100)->glyphIndex, 900);
    EXPECT_EQ(m.findGlyph(0x42), nullptr);
    EXPECT_EQ(m.findGlyph(0x10), nullptr);
    EXPECT_EQ(m.kern(0x41, 0x56), -129);
    EXPECT_EQ(m.kern(0x54, 0x6F), -70);
    EXPECT_EQ(m.kern(0x56, 0x41), 0);
    EXPECT_EQ(m.kern(0x41, 0x57), 0);
}

TEST(DvFontMetrics, BoundingRects)
{
    DvFontMetrics m = face240();
    EXPECT_EQ(m.boundingRect(QChar('A')), QRect(QPoint(3, -162), QPoint(169, -1)));
    EXPECT_TRUE(m.boundingRect(QChar('B')).isNull());
    // The V box starts at the kerned pen position 142.3.
    EXPECT_EQ(m.boundingRect(QString("AV")), QRect(QPoint(3, -162), QPoint(309, 2)));
    EXPECT_TRUE(m.boundingRect(QString("BCD")).isNull());
}

TEST(DvFontMetrics, DefaultIgnorables)
{
    for (unsigned c : {0x00ADu, 0x034Fu, 0x180Bu, 0x200Bu, 0x200Fu, 0x202Au, 0x2060u, 0x206Fu,
                       0xFE00u, 0xFEFFu, 0xFFF8u, 0x1D173u, 0xE0000u, 0xE0FFFu})
        EXPECT_TRUE(DvFontMetrics::isDefaultIgnorable(c)) << std::hex << c;
    for (unsigned c : {0x0020u, 0x0041u, 0x200Au, 0x2010u, 0xFE10u, 0xFFF9u, 0xE1000u})
        EXPECT_FALSE(DvFontMetrics::isDefaultIgnorable(c)) << std::hex << c;
}

TEST(DvFontMetrics, NoFaceMeasuresNothing)
{
    DvFontMetrics m(QStringLiteral("Courier New"), false, false, 240);
    EXPECT_EQ(m.face(), nullptr);
    EXPECT_EQ(m.horizontalAdvance("AV"), 0);
    EXPECT_EQ(m.ascent(), 0);
    EXPECT_TRUE(m.shape("AV").isEmpty());
    EXPECT_TRUE(m.boundingRect(QString("AV")).isNull());
}

// The system families typesetting asks for measure with the bundled faces
// that stand in for them.
TEST(DvFontMetrics, SystemFamiliesUseTheirStandIns)
{
    struct Case { char const* family; char const* face; bool bold; bool italic; };
    for (Case c : {Case{"Times New Roman", "dravo-zephra-1", false, true},
                   Case{"Symbol", "Symbol Dravo", false, false},
                   Case{"Arial", "Arimo", true, false}}) {
        DvFontMetrics const m(QString::fromLatin1(c.family), c.bold, c.italic, 240);
        DvFontMetrics const direct(QString::fromLatin1(c.face), c.bold, c.italic, 240);
        ASSERT_NE(m.face(), nullptr) << c.family;
        EXPECT_EQ(m.face(), direct.face()) << c.family;
        EXPECT_GT(m.horizontalAdvance("x+1"), 0) << c.family;
    }
    EXPECT_EQ(DvFontMetrics(QStringLiteral("times new roman"), false, false, 240).face(), nullptr);
}

// The generated table of the embedded fonts.
TEST(DvFaceTable, TwelveFacesInTableOrder)
{
    ASSERT_EQ(dv_FaceCount, 12);
    char const* families[] = {"dravo-zephra-1", "Symbol Dravo", "Arimo"};
    for (int i = 0; i < 12; ++i) {
        DvFaceRecord const& f = dv_FaceData[i];
        EXPECT_STREQ(f.family, families[i / 4]);
        EXPECT_EQ(f.bold, (i % 4 == 1 || i % 4 == 3) ? 1 : 0);
        EXPECT_EQ(f.italic, (i % 4 >= 2) ? 1 : 0);
        EXPECT_EQ(f.cffOutlines, i < 8 ? 1 : 0);
        EXPECT_GT(f.ascender, 0);
        EXPECT_LT(f.descender, 0);
        ASSERT_GT(f.glyphCount, 0);
        EXPECT_EQ(f.glyphs[0].codePoint, 0x20u);
        for (int k = 1; k < f.glyphCount; ++k)
            ASSERT_LT(f.glyphs[k - 1].codePoint, f.glyphs[k].codePoint) << i;
        for (int k = 1; k < f.kerningCount; ++k) {
            DvKernRecord const& a = f.kerning[k - 1];
            DvKernRecord const& b = f.kerning[k];
            ASSERT_TRUE(a.left < b.left || (a.left == b.left && a.right < b.right)) << i;
        }
        QFile file(QString::fromLatin1(f.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << f.file;
        QByteArray const head = file.read(4);
        EXPECT_EQ(head, f.cffOutlines ? QByteArray("OTTO") : QByteArray("\0\1\0\0", 4)) << f.file;
    }
    EXPECT_STREQ(dv_FaceData[0].file, ":/fonts/dravo-zephra-1-regular.otf");
    EXPECT_STREQ(dv_FaceData[7].file, ":/fonts/dravo-zephra-2-bolditalic.otf");
    EXPECT_STREQ(dv_FaceData[8].file, ":/fonts/Arimo-Regular.ttf");
    EXPECT_EQ(dv_FaceData[8].unitsPerEm, 2048);
}

TEST(DvFaceTable, RecordsDescribeTheEmbeddedFontPrograms)
{
    for (int i = 0; i < dv_FaceCount; ++i) {
        DvFaceRecord const& f = dv_FaceData[i];
        QFile file(QString::fromLatin1(f.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QRawFont raw(file.readAll(), f.unitsPerEm);
        ASSERT_TRUE(raw.isValid()) << f.file;
        EXPECT_EQ(raw.unitsPerEm(), f.unitsPerEm);
        DvFontMetrics m(&f, f.unitsPerEm);
        for (char16_t c : {u'A', u'g', u'7', u'=', u'('}) {
            DvGlyphRecord const* g = m.findGlyph(c);
            ASSERT_NE(g, nullptr) << f.file;
            QList<quint32> const idx = raw.glyphIndexesForString(QString(QChar(c)));
            ASSERT_EQ(idx.size(), 1);
            EXPECT_EQ(g->glyphIndex, idx[0]) << f.file;
            QList<QPointF> const adv = raw.advancesForGlyphIndexes(idx, QRawFont::UseDesignMetrics);
            EXPECT_NEAR(adv[0].x(), g->advance, 0.5) << f.file;
        }
    }
}

TEST(DvFaceTable, SymbolFaceCoversTheMathCharacters)
{
    DvFontMetrics m(QStringLiteral("Symbol Dravo"), false, false, 240);
    ASSERT_NE(m.face(), nullptr);
    for (unsigned c : {0x03B1u, 0x03C0u, 0x03B8u, 0x03C9u, 0x03A3u, 0x0394u, 0x2212u, 0x22C5u,
                       0x00D7u, 0x00F7u, 0x2264u, 0x2265u, 0x2260u, 0x2248u, 0x2245u, 0x221Au,
                       0x221Eu, 0x2192u, 0x222Bu, 0x2026u, 0x2013u, 0x23D0u})
        EXPECT_NE(m.findGlyph(c), nullptr) << std::hex << c;
}

TEST(DvFontMetrics, FaceMatchingIsExactAndStyled)
{
    QFont f(QStringLiteral("Arimo"));
    f.setPixelSize(240);
    f.setWeight(QFont::Weight(600));
    f.setItalic(true);
    EXPECT_EQ(DvFontMetrics(f).face(), &dv_FaceData[11]);
    f.setWeight(QFont::Medium);   // 500 is not bold
    EXPECT_EQ(DvFontMetrics(f).face(), &dv_FaceData[10]);

    QFont lower(QStringLiteral("arimo"));
    lower.setPixelSize(240);
    DvFontMetrics none(lower);
    EXPECT_EQ(none.face(), nullptr);
    EXPECT_EQ(none.horizontalAdvance("Arimo"), 0);
    EXPECT_TRUE(none.boundingRect(QString("Arimo")).isNull());
}

TEST(DvFontMetrics, InitKeepsTheFaceWhenNothingMatches)
{
    DvFontMetrics m(QStringLiteral("Arimo"), true, false, 240);
    ASSERT_EQ(m.face(), &dv_FaceData[9]);
    int const w240 = m.horizontalAdvance("Width");
    m.init(QStringLiteral("No such family"), false, false, 480);
    EXPECT_EQ(m.face(), &dv_FaceData[9]);
    EXPECT_EQ(m.pixelSize(), 480);
    EXPECT_NEAR(m.horizontalAdvance("Width"), 2 * w240, 1);
    m.init(QStringLiteral("Symbol Dravo"), false, true, 240);
    EXPECT_EQ(m.face(), &dv_FaceData[6]);
}

TEST(DvFontMetrics, FaceBytesStub)
{
    int size = 7, flags = 7;
    EXPECT_EQ(dv_faceBytes("Arimo", &size, &flags), nullptr);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(flags, 0);
}
