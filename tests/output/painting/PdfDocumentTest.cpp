// The PDF writer's files: object order and bytes, fonts and their subsets,
// and what qpdf and poppler make of the result.
#include <gtest/gtest.h>

#include <QFile>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>

#include "output/painting/DvFontMetrics.h"
#include "output/painting/DvFontSubset.h"
#include "common/PdfTestSupport.h"

namespace {

QByteArray const kHeader("%PDF-1.7\n%\xB5\xB5\xB5\xB5\n", 15);

// The expected file from object bodies, numbered in order.
QByteArray assemble(QList<QByteArray> const& bodies, int info)
{
    QByteArray out = kHeader;
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < bodies.size(); ++i) {
        offsets.append(out.size());
        out += QByteArray::number(i + 1) + " 0 obj\n" + bodies.at(i) + "\nendobj\n";
    }
    qsizetype const xref = out.size();
    out += "xref\n0 " + QByteArray::number(bodies.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype o : offsets)
        out += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<</Size " + QByteArray::number(bodies.size() + 1) + "/Root 1 0 R"
        + (info ? "/Info " + QByteArray::number(info) + " 0 R" : QByteArray()) + ">>\nstartxref\n"
        + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

// numGlyphs of the font's maxp table.
int glyphCountOf(QByteArray const& font)
{
    auto be = [&](qsizetype at, int bytes) {
        quint32 v = 0;
        for (int i = 0; i < bytes; ++i)
            v = (v << 8) | uchar(font.at(at + i));
        return v;
    };
    int const tables = int(be(4, 2));
    for (int i = 0; i < tables; ++i) {
        if (font.mid(12 + 16 * i, 4) == "maxp")
            return int(be(be(12 + 16 * i + 8, 4) + 4, 2));
    }
    return 0;
}

void drawText(DvPainter& p, QString const& family, int pixelSize, QPointF at, QString const& text, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    p.save();
    p.scale(1, -1); // text stands upright under a second flip
    p.setFont(font);
    p.drawText(at, text);
    p.restore();
}

TEST(PdfFile, DocumentWithoutPages)
{
    DvPdfEmitter e;
    e.beginDocument();
    e.setTitle(QStringLiteral("A"));
    EXPECT_EQ(e.endDocument(),
        assemble({"<</Type/Catalog/Pages 2 0 R>>", "<</Type/Pages/Count 0/Kids[]>>",
                     "<</Font<<>>/XObject<<>>/ExtGState<<>>>>", "<</Title <FEFF0041>/Producer(Dravo Software)>>"},
            4));
    e.setTitle(QString());
    EXPECT_EQ(e.endDocument(),
        assemble({"<</Type/Catalog/Pages 2 0 R>>", "<</Type/Pages/Count 0/Kids[]>>", "<</Font<<>>/XObject<<>>/ExtGState<<>>>>"}, 0));
}

TEST(PdfFile, OnePageWithoutText)
{
    DvPdfEmitter e;
    e.beginDocument();
    e.setTitle(QStringLiteral("T"));
    e.beginPage(816, 1056, 0, 0);
    QByteArray const content = "q 0.75 0 0 -0.75 0 792 cm\nQ\n"; // too short to pay for compression
    QByteArray const pdf = e.endDocument();
    EXPECT_EQ(pdf, assemble({"<</Type/Catalog/Pages 2 0 R>>", "<</Type/Pages/Count 1/Kids[3 0 R ]>>",
                                "<</Type/Page/Parent 2 0 R/MediaBox[0 0 612 792]/Resources 5 0 R/Contents 4 0 R>>",
                                "<</Length " + QByteArray::number(content.size()) + ">>\nstream\n" + content + "\nendstream",
                                "<</Font<<>>/XObject<<>>/ExtGState<<>>>>", "<</Title <FEFF0054>/Producer(Dravo Software)>>"},
                       6));
    DV_REQUIRE_TOOL("qpdf");
    EXPECT_EQ(qpdfCheck(writePdf(pdf, "one-page")).exitCode, 0);
}

TEST(PdfFile, PagesStreamsAndCrossReferences)
{
    DvPdfEmitter e;
    e.beginDocument();
    e.beginPage(816, 1056, 0, 0);
    {
        DvPainter p(&e, 816, 1056);
        prepareOutputPD(&p, 0, 1.0);
        p.setPen(QPen(Qt::black, 15));
        for (int i = 0; i < 50; ++i)
            p.drawLine(QLineF(1440, -1440 - 100 * i, 7200, -1440 - 100 * i));
        p.newPage();
        p.drawLine(QLineF(0, 0, 100, -100));
    }
    QByteArray const pdf = e.endDocument();
    PdfReader const r(pdf);
    ASSERT_EQ(r.objects.size(), 2 + 2 * 2 + 1);
    EXPECT_EQ(r.objects.value(2).toStdString(), "<</Type/Pages/Count 2/Kids[3 0 R 5 0 R ]>>");
    // A long page is compressed, and inflates to its content.
    EXPECT_TRUE(r.dictionary(4).contains("/Filter/FlateDecode"));
    EXPECT_EQ(r.stream(4), e.pages().at(0).content);
    EXPECT_EQ(r.objects.value(5).toStdString(),
        "<</Type/Page/Parent 2 0 R/MediaBox[0 0 612 792]/Resources 7 0 R/Contents 6 0 R>>");

    // Every cross-reference entry is 20 bytes and startxref finds "xref".
    EXPECT_EQ(pdf.mid(r.startxref, 5), "xref\n");
    qsizetype const table = pdf.indexOf('\n', r.startxref + 5) + 1;
    qsizetype const trailer = pdf.indexOf("trailer\n", table);
    EXPECT_EQ((trailer - table) % 20, 0);
    EXPECT_EQ((trailer - table) / 20, 8);
    EXPECT_TRUE(pdf.endsWith("\n%%EOF\n"));
    DV_REQUIRE_TOOL("qpdf");
    EXPECT_EQ(qpdfCheck(writePdf(pdf, "two-pages")).exitCode, 0);
}

TEST(PdfFile, TitleOutsideTheBasicPlane)
{
    DvPdfEmitter e;
    e.beginDocument();
    e.setTitle(QStringLiteral("x\U0001D400"));
    PdfReader const r(e.endDocument());
    EXPECT_EQ(r.objects.value(4).toStdString(), "<</Title <FEFF0078d835dc00>/Producer(Dravo Software)>>");
}

TEST(PdfFile, FontObjects)
{
    QByteArray const pdf = onePagePdf([](DvPainter& p) {
        drawText(p, QStringLiteral("Arimo"), 240, QPointF(1440, 1440), QStringLiteral("Hi"));
        drawText(p, QStringLiteral("Symbol Dravo"), 240, QPointF(1440, 2000), QStringLiteral("xy"), true);
        drawText(p, QStringLiteral("Arimo"), 240, QPointF(1440, 2500), QStringLiteral("iH"));
    });
    PdfReader const r(pdf);
    // P = 1, F = 2: faces at 5 and 10, resources at 15.
    ASSERT_EQ(r.objects.size(), 15);
    EXPECT_EQ(r.objects.value(5).toStdString(),
        "<</Type/Font/Subtype/Type0/BaseFont/DVFAAA+Arimo/Encoding/Identity-H/DescendantFonts[6 0 R]/ToUnicode 9 0 R>>");
    EXPECT_EQ(r.objects.value(10).toStdString(), "<</Type/Font/Subtype/Type0/BaseFont/DVFAAB+Symbol#20Dravo-Bold/"
                                                 "Encoding/Identity-H/DescendantFonts[11 0 R]/ToUnicode 14 0 R>>");
    EXPECT_EQ(r.objects.value(15).toStdString(), "<</Font<</F0 5 0 R/F1 10 0 R>>/XObject<<>>/ExtGState<<>>>>");

    DvFontMetrics const arimo(QStringLiteral("Arimo"), false, false, 240);
    auto id = [&](char c) { return arimo.findGlyph(uchar(c))->glyphIndex; };
    auto width = [&](char c) { return DvPdfEmitter::num(arimo.findGlyph(uchar(c))->advance * 1000.0 / 2048); };
    // Widths in code-point order: H before i.
    QByteArray const w = "[" + QByteArray::number(id('H')) + "[" + width('H') + "]" + QByteArray::number(id('i')) + "["
        + width('i') + "]]";
    EXPECT_EQ(r.objects.value(6).toStdString(),
        ("<</Type/Font/Subtype/CIDFontType2/BaseFont/DVFAAA+Arimo/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/"
         "Supplement 0>>/FontDescriptor 7 0 R/DW 1000/W " + w + "/CIDToGIDMap/Identity>>").toStdString());
    EXPECT_EQ(r.objects.value(7).toStdString(),
        "<</Type/FontDescriptor/FontName/DVFAAA+Arimo/Flags 4/FontBBox[-300 -400 1400 1200]/ItalicAngle 0/"
        "Ascent 905.2734/Descent -211.9141/CapHeight 700/StemV 80/FontFile2 8 0 R>>");
    EXPECT_TRUE(r.objects.value(11).contains("/Subtype/CIDFontType0/"));
    EXPECT_FALSE(r.objects.value(11).contains("CIDToGIDMap"));
    EXPECT_TRUE(r.objects.value(12).contains("/FontFile3 13 0 R>>"));
    EXPECT_TRUE(r.dictionary(13).startsWith("<</Subtype/OpenType"));

    // The program is the subset of the whole file, as long as the file.
    QFile file(QStringLiteral(":/fonts/Arimo-Regular.ttf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray const program = file.readAll();
    EXPECT_TRUE(r.dictionary(8).startsWith("<</Length1 " + QByteArray::number(program.size()) + "/Filter/FlateDecode"));
    EXPECT_EQ(r.stream(8), dv_subsetFontFile(program, false, {id('H'), id('i')}));

    // ToUnicode: one line per table entry of a used glyph.
    QByteArray const cmap = r.stream(9);
    EXPECT_TRUE(cmap.startsWith("/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"));
    EXPECT_TRUE(cmap.contains("2 beginbfchar\n<" + QByteArray::number(id('H'), 16).rightJustified(4, '0') + "><0048>\n<"
        + QByteArray::number(id('i'), 16).rightJustified(4, '0') + "><0069>\nendbfchar\n"));
    EXPECT_TRUE(cmap.endsWith("endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n"));
}

TEST(PdfFile, SharedGlyphsAndLongCMaps)
{
    DvFaceRecord const& face = dv_FaceData[8]; // Arimo regular
    // A glyph that two code points share, and 250 table entries in use.
    QString shared;
    int sharedGlyph = -1;
    QHash<int, int> entriesOfGlyph;
    for (int i = 0; i < face.glyphCount; ++i)
        entriesOfGlyph[face.glyphs[i].glyphIndex] += 1;
    for (int i = 0; i < face.glyphCount && sharedGlyph < 0; ++i) {
        if (entriesOfGlyph.value(face.glyphs[i].glyphIndex) == 2 && face.glyphs[i].codePoint > 32) {
            sharedGlyph = face.glyphs[i].glyphIndex;
            shared = QString(QChar(char16_t(face.glyphs[i].codePoint)));
        }
    }
    ASSERT_GE(sharedGlyph, 0);
    QString many;
    int entries = 0;
    for (int i = 0; i < face.glyphCount && entries < 250; ++i) {
        int const n = entriesOfGlyph.value(face.glyphs[i].glyphIndex);
        if (n == 1 && face.glyphs[i].codePoint < 0xD800) {
            many += QChar(char16_t(face.glyphs[i].codePoint));
            ++entries;
        }
    }
    ASSERT_EQ(entries, 250);

    PdfReader const one(onePagePdf([&](DvPainter& p) { drawText(p, QStringLiteral("Arimo"), 240, QPointF(0, 100), shared); }));
    QByteArray const widths = one.objects.value(6);
    EXPECT_EQ(widths.count(" " + QByteArray::number(sharedGlyph) + "["), 0);
    EXPECT_EQ(widths.count(QByteArray::number(sharedGlyph) + "["), 2) << widths.toStdString();
    EXPECT_TRUE(one.stream(9).contains("2 beginbfchar\n"));

    PdfReader const long_(onePagePdf([&](DvPainter& p) { drawText(p, QStringLiteral("Arimo"), 240, QPointF(0, 100), many); }));
    QByteArray const cmap = long_.stream(9);
    EXPECT_EQ(cmap.count("100 beginbfchar\n"), 2);
    EXPECT_EQ(cmap.count("50 beginbfchar\n"), 1);
    EXPECT_EQ(cmap.count("endbfchar\n"), 3);
}

TEST(PdfFile, CharactersOutsideTheBasicPlaneMapAsSurrogatePairs)
{
    DvFaceRecord const& face = dv_FaceData[4]; // Symbol Dravo regular
    DvGlyphRecord const* wide = nullptr;
    for (int i = 0; i < face.glyphCount && !wide; ++i) {
        if (face.glyphs[i].codePoint > 0xFFFF)
            wide = &face.glyphs[i];
    }
    if (!wide)
        GTEST_SKIP() << "the symbol face has no character outside the basic plane";
    char32_t const c = wide->codePoint;
    PdfReader const r(onePagePdf([&](DvPainter& p) {
        drawText(p, QStringLiteral("Symbol Dravo"), 240, QPointF(0, 100), QString::fromUcs4(&c, 1));
    }));
    unsigned const high = 0xD800 + ((c - 0x10000) >> 10);
    unsigned const low = 0xDC00 + (c & 0x3FF);
    QByteArray const line = "<" + QByteArray::number(wide->glyphIndex, 16).rightJustified(4, '0') + "><"
        + QByteArray::number(high, 16) + QByteArray::number(low, 16) + ">\n";
    EXPECT_TRUE(r.stream(9).contains(line)) << r.stream(9).toStdString();
}

TEST(PdfFile, ImagesFormsAndAlphaResources)
{
    QByteArray const pdf = onePagePdf(
        [](DvPainter& p) {
            QImage opaque(4, 4, QImage::Format_RGB32);
            opaque.fill(Qt::green);
            p.drawImage(0, 0, opaque);
            QImage translucent(4, 4, QImage::Format_ARGB32);
            translucent.fill(Qt::transparent);
            p.drawImage(0, 0, translucent);
            p.drawForeignSvg(QRectF(0, 0, 100, 100), QByteArray(), "apple");
            p.setPen(QPen(Qt::NoPen));
            p.setBrush(QColor(0, 0, 0, 128));
            p.drawRect(QRectF(0, 0, 10, -10));
        },
        QStringLiteral("x"));
    PdfReader const r(pdf);
    // P 1, I 2, M 1: images 5 and 6, form 7, resources 8, Info 9, soft mask 10.
    ASSERT_EQ(r.objects.size(), 10);
    EXPECT_TRUE(r.dictionary(5).startsWith("<</Type/XObject/Subtype/Image/Width 4/Height 4/ColorSpace/DeviceRGB/"
                                           "BitsPerComponent 8/"));
    EXPECT_FALSE(r.dictionary(5).contains("SMask"));
    QByteArray green;
    for (int i = 0; i < 16; ++i)
        green += QByteArray("\x00\xff\x00", 3);
    EXPECT_EQ(r.stream(5), green);
    EXPECT_TRUE(r.dictionary(6).contains("/SMask 10 0 R"));
    EXPECT_TRUE(r.dictionary(7).startsWith("<</Type/XObject/Subtype/Form/BBox["));
    EXPECT_EQ(r.objects.value(8).toStdString(),
        "<</Font<<>>/XObject<</Im0 5 0 R/Im1 6 0 R/Fm0 7 0 R>>/ExtGState<</GS0<</Type/ExtGState/CA 1/ca 0.502>>>>>>");
    EXPECT_TRUE(r.dictionary(10).contains("/ColorSpace/DeviceGray/BitsPerComponent 8"));
    EXPECT_EQ(r.stream(10), QByteArray(16, '\0'));
    EXPECT_TRUE(pdf.contains("/Info 9 0 R"));
    DV_REQUIRE_TOOL("qpdf");
    EXPECT_EQ(qpdfCheck(writePdf(pdf, "images-forms")).exitCode, 0);
}

// ---------------------------------------------------------------- with poppler and qpdf

TEST(PdfFile, WholePageChecksExtractsAndRenders)
{
    DV_REQUIRE_TOOL("qpdf");
    DV_REQUIRE_TOOL("pdftotext");
    DV_REQUIRE_TOOL("pdftoppm");
    QByteArray const pdf = onePagePdf(
        [](DvPainter& p) {
            drawText(p, QStringLiteral("Arimo"), 240, QPointF(1440, 1440), QStringLiteral("Worksheet 1: Lines"));
            drawText(p, QStringLiteral("dravo-zephra-1"), 240, QPointF(1440, 2160), QStringLiteral("Solve x + 7 = 12."));
            drawText(p, QStringLiteral("Symbol Dravo"), 240, QPointF(1440, 2880), QStringLiteral("\u03b1 \u2264 \u221a2"), false);
            drawText(p, QStringLiteral("dravo-zephra-1"), 240, QPointF(1440, 3600), QStringLiteral("Answer: x = 5"), true);
            p.setPen(QPen(Qt::black, 40));
            p.drawLine(QLineF(1440, -4000, 7200, -4000));
            // An image with a transparent background over a red square.
            p.setPen(QPen(Qt::NoPen));
            p.setBrush(Qt::red);
            p.drawRect(QRectF(1440, -5000, 1440, -1440));
            QImage image(20, 20, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 10; ++x)
                    image.setPixel(x, y, qRgba(0, 0, 255, 255));
            p.save();
            p.translate(1440, -5000);
            p.scale(72, -72);
            p.drawImage(0, 0, image);
            p.restore();
            p.save();
            p.scale(1, -1);
            p.drawForeignSvg(QRectF(4320, 5000, 1440, 1440), QByteArray(), "owl");
            p.restore();
        },
        QStringLiteral("DravoZtl - Worksheet"));
    QString const path = writePdf(pdf, "whole-page");
    ToolResult const check = qpdfCheck(path);
    EXPECT_EQ(check.exitCode, 0) << check.out.toStdString() << check.err.toStdString();

    QString const text = pdfText(path);
    for (char const* expected : {"Worksheet 1: Lines", "Solve x + 7 = 12.", "Answer: x = 5"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\u03b1 \u2264 \u221a2"))) << text.toStdString();

    // 72 dpi: one point a pixel; a twip is 1/20 pixel.
    QImage const page = pdfRender(path, 72);
    ASSERT_EQ(page.size(), QSize(612, 792));
    auto at = [&](double twipsX, double twipsDown) { return page.pixelColor(int(twipsX / 20), int(twipsDown / 20)); };
    // Left half of the image: blue; right half transparent over red, not black.
    EXPECT_EQ(at(1440 + 300, 5000 + 700), QColor(0, 0, 255));
    EXPECT_EQ(at(1440 + 1100, 5000 + 700), QColor(255, 0, 0));
    EXPECT_LT(at(3000, 4000).lightness(), 128);
    // The clip art is drawn: dark pixels inside its square.
    int dark = 0;
    for (int y = 250; y < 322; ++y)
        for (int x = 216; x < 288; ++x)
            dark += page.pixelColor(x, y).lightness() < 100 ? 1 : 0;
    EXPECT_GT(dark, 1000);
}

TEST(PdfFile, SubsetFontsHoldTheGlyphsShownAndOnlyThose)
{
    QString const shown = QStringLiteral("Quadratic 3x\u00b2 \u2212 1");
    QByteArray const pdf = onePagePdf([&](DvPainter& p) {
        drawText(p, QStringLiteral("Arimo"), 240, QPointF(1440, 1440), shown);
        drawText(p, QStringLiteral("dravo-zephra-1"), 240, QPointF(1440, 2000), shown);
    });
    PdfReader const r(pdf);
    for (auto [program, family] : {std::pair{8, "Arimo"}, std::pair{13, "dravo-zephra-1"}}) {
        QByteArray const font = r.stream(program);
        QRawFont const raw(font, 100);
        ASSERT_TRUE(raw.isValid()) << family;
        DvFontMetrics const m(QString::fromLatin1(family), false, false, 240);
        QSet<int> used;
        for (DvFontMetrics::ShapedGlyph const& g : m.shape(shown))
            used.insert(g.glyphIndex);
        QFile original(QString::fromLatin1(m.face()->file));
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        QByteArray const wholeFile = original.readAll();
        QRawFont const whole(wholeFile, 100);
        int const glyphCount = glyphCountOf(wholeFile);
        ASSERT_GT(glyphCount, 100);
        for (int g = 1; g < glyphCount; ++g) {
            QPainterPath const outline = raw.pathForGlyph(quint32(g));
            if (used.contains(g)) {
                EXPECT_EQ(outline, whole.pathForGlyph(quint32(g))) << family << " " << g;
            } else if (m.face()->cffOutlines) {
                EXPECT_TRUE(outline.isEmpty()) << family << " " << g;
            }
        }
    }
}

} // namespace
