// Every glyph comes from the bundled faces: the characters typesetting draws
// all have one, the integral sign comes from the symbol face in every output,
// a character no face has is logged and boxed, and extra system fonts change
// nothing that is laid out or drawn.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "common/RecordingSink.h"
#include "common/TestPaths.h"
#include "foundation/CRect.h"
#include "foundation/MLogFile.h"
#include "math/expression/MExpression.h"
#include "output/painting/BundledFonts.h"
#include "output/painting/DvFontMetrics.h"
#include "output/painting/DvPainter.h"
#include "output/painting/DvPdfEmitter.h"
#include "output/painting/DvSvgEmitter.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/TypesetFonts.h"

namespace {

// The characters typesetting writes: the special-character table, printable
// ASCII, and the signs, marks and letters drawn as literal text.
QList<char32_t> typesetCharacters()
{
    QList<char32_t> out;
    for (int code = 1; code <= 81; ++code) {
        QString const s = getChar(code);
        out.append(s.toUcs4().value(0));
    }
    for (char32_t c = 0x20; c < 0x7F; ++c)
        out.append(c);
    for (char32_t c = 0x391; c <= 0x3A9; ++c) {
        if (c != 0x3A2)
            out.append(c);
    }
    for (char32_t c = 0x3B1; c <= 0x3C9; ++c)
        out.append(c);
    for (char32_t c : {0x00B0, 0x00B1, 0x00D7, 0x00F7, 0x2032, 0x2033, 0x2034, 0x2212, 0x22C5,
                       0x2218, 0x2026, 0x2192, 0x221A, 0x221E, 0x222B, 0x2245, 0x2248, 0x2260,
                       0x2264, 0x2265, 0x23D0, 0x2013, 0x0394, 0x03A3, 0x2202, 0x2211, 0x2220})
        out.append(c);
    return out;
}

// The families typesetting names, with the bundled families themselves.
char const* const kFamilies[] = {"Times New Roman", "Symbol",         "Arial",
                                 "dravo-zephra-1",  "Symbol Dravo", "Arimo"};

QByteArray svgOf(MExpression e)
{
    DvSvgEmitter svg;
    svg.begin(1, 1);
    DvPainter p(&svg, 1, 1);
    prepareOutputPD(&p, 0, 1.0);
    CPoint o(0, 0);
    MTextSize const size = e.PDOutput(&p, o, 1);
    o = CPoint(0, int(-size.ascent()));
    e.PDOutput(&p, o, 0);
    return svg.endCropped(2);
}

// A layout fingerprint of some formulas: measured sizes and the pixels of a
// raster drawing, one line each.
QStringList layoutFingerprint()
{
    QStringList lines;
    char const* const texts[] = {"integral(x^2,x,0,1)", "integral((x+1)/(x^2+4),x)",
                                 "(x+1)^2/(x-1)", "sqrt(x^2+1)+abs(x-3)", "lim(x,0,sin(x)/x)",
                                 "3x^2-5x+2", "[[1,2],[3,4]]", "(pi)^2*2.5"};
    for (char const* text : texts) {
        MExpression e(text);
        QImage image(900, 500, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        MTextSize size;
        {
            DvPainter p(&image);
            prepareOutputPD(&p, 0, 2.0);
            CPoint o(600, -3000);
            size = e.PDOutput(&p, o, 1);
            e.PDOutput(&p, o, 0);
        }
        QByteArray const pixels(reinterpret_cast<char const*>(image.constBits()),
                                int(image.sizeInBytes()));
        lines << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(QString::fromLatin1(text))
                     .arg(size.width())
                     .arg(size.height())
                     .arg(size.descent())
                     .arg(QString::fromLatin1(
                         QCryptographicHash::hash(pixels, QCryptographicHash::Sha1).toHex()));
    }
    return lines;
}

} // namespace

TEST(BundledFonts, EveryCharacterTypesettingDrawsHasABundledGlyph)
{
    QList<char32_t> const chars = typesetCharacters();
    for (char const* family : kFamilies) {
        for (int style = 0; style < 4; ++style) {
            QFont font(QString::fromLatin1(family));
            font.setPixelSize(240);
            font.setBold(style & 1);
            font.setItalic(style & 2);
            for (char32_t c : chars) {
                QString const text = QString::fromUcs4(&c, 1);
                QList<DvTextRun> const runs = dvTextRuns(font, text);
                ASSERT_EQ(runs.size(), 1);
                EXPECT_NE(runs.first().face, nullptr)
                    << family << " style " << style << " lacks U+" << std::hex << unsigned(c);
            }
        }
    }
}

TEST(BundledFonts, RunsTakeTheFontsFaceFirstThenTheSymbolFace)
{
    QFont text(QStringLiteral("Times New Roman"));
    text.setPixelSize(240);
    QList<DvTextRun> const runs = dvTextRuns(text, QStringLiteral("ab\u222B\u222Bc"));
    ASSERT_EQ(runs.size(), 3);
    EXPECT_STREQ(runs[0].face->family, "dravo-zephra-1");
    EXPECT_EQ(runs[0].text, QStringLiteral("ab"));
    EXPECT_STREQ(runs[1].face->family, "Symbol Dravo");
    EXPECT_EQ(runs[1].text, QStringLiteral("\u222B\u222B"));
    EXPECT_EQ(runs[2].text, QStringLiteral("c"));
    // A family of no bundled face is set in the text face.
    QFont other(QStringLiteral("Courier New"));
    EXPECT_STREQ(dvFaceForFont(other)->family, "dravo-zephra-1");
    // The metrics of a painter measure each run in its own face.
    DvPainter p(nullptr, 1, 1);
    p.setFont(text);
    DvFontMetrics const textFace(QStringLiteral("dravo-zephra-1"), false, false, 240);
    DvFontMetrics const symbolFace(QStringLiteral("Symbol Dravo"), false, false, 240);
    EXPECT_EQ(textFace.horizontalAdvance(QStringLiteral("\u222B")), 0);
    ASSERT_GT(symbolFace.horizontalAdvance(QStringLiteral("\u222B")), 0);
    EXPECT_EQ(p.fontMetrics().horizontalAdvance(QStringLiteral("a\u222B")),
              textFace.horizontalAdvance(QStringLiteral("a"))
                  + symbolFace.horizontalAdvance(QStringLiteral("\u222B")));
}

TEST(BundledFonts, CharacterNoFaceHasIsLoggedAndDrawnAsABox)
{
    QString const logPath = dvTestOutputDir("bundled-fonts") + "/missing.log";
    QFile::remove(logPath);
    CString const previousLog = globalLog().path();
    globalLog().setPath(CString(logPath));

    QString const missing(QChar(0x0378));   // unassigned: no face has it
    RecordingSink sink;
    DvPainter p(&sink, 1, 1);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(240);
    p.setFont(font);
    EXPECT_EQ(p.fontMetrics().horizontalAdvance(missing), dvMissingGlyphAdvance(240));
    EXPECT_GT(dvMissingGlyphAdvance(240), 0);
    p.drawText(QPointF(0, 0), QStringLiteral("a") + missing + QStringLiteral("b"));
    globalLog().setPath(previousLog);

    QStringList ops;
    for (SinkCall const& c : sink.calls)
        ops << c.op + QLatin1Char(':') + c.text;
    EXPECT_EQ(ops, QStringList({"drawTextPoint:a", "drawRect:", "drawTextPoint:b"}));
    QFile log(logPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("U+0378")) << "the missing character is not logged";
}

// The integral sign reaches each writer in the symbol face and is drawn.
TEST(BundledFonts, IntegralSignIsDrawnFromTheSymbolFaceInEveryOutput)
{
    for (char const* text : {"integral(x^2,x,0,1)", "integral(x^2,x)"}) {
        SCOPED_TRACE(text);
        // SVG: one text element holds the sign, in the symbol family.
        QString const svg = QString::fromUtf8(svgOf(MExpression(text)));
        qsizetype const at = svg.indexOf(QStringLiteral(">\u222B</text>"));
        ASSERT_GE(at, 0) << svg.toStdString();
        qsizetype const start = svg.lastIndexOf(QStringLiteral("<text"), at);
        EXPECT_TRUE(svg.mid(start, at - start).contains(QStringLiteral("font-family=\"Symbol Dravo\"")));

        // PDF: the symbol face is embedded and a glyph of it shown.
        DvPdfEmitter pdf;
        pdf.beginDocument();
        pdf.beginPage(612, 792, 0, 0);
        {
            DvPainter p(&pdf, 612, 792);
            prepareOutputPD(&p, 0, 1.0);
            MExpression e(text);
            CPoint o(720, -1440);
            e.PDOutput(&p, o, 0);
        }
        bool symbolFace = false;
        for (DvFaceRecord const* face : pdf.faces())
            symbolFace = symbolFace || QByteArray(face->family) == "Symbol Dravo";
        EXPECT_TRUE(symbolFace);

        // Raster: the band of the sign, the left quarter of the box, holds
        // ink over most of the box's height (the limits alone are short).
        MExpression e(text);
        QImage image(600, 900, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        MTextSize size;
        {
            DvPainter p(&image);
            prepareOutputPD(&p, 0, 2.0);
            CPoint o(600, -3000);
            size = e.PDOutput(&p, o, 1);
            e.PDOutput(&p, o, 0);
        }
        int inkRows = 0;
        int const signLeft = 600 * 2 / 15;
        int const signRight = signLeft + int(size.width() * 2 / 15 / 4);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = signLeft; x < signRight; ++x) {
                if (qAlpha(image.pixel(x, y)) > 0) {
                    ++inkRows;
                    break;
                }
            }
        }
        EXPECT_GT(inkRows, int(size.height() * 2 / 15 * 6 / 10)) << "no integral sign drawn";
    }
}

// Run in a child process by the next test, under a font configuration with
// extra system fonts: writes the fingerprint to the file it is given.
TEST(BundledFonts, DISABLED_WriteLayoutFingerprint)
{
    QString const path = qEnvironmentVariable("DV_LAYOUT_FINGERPRINT");
    ASSERT_FALSE(path.isEmpty());
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(layoutFingerprint().join(QLatin1Char('\n')).toUtf8());
}

// Fonts a machine adds, even ones fontconfig is told to prefer for the
// families typesetting names, change no size and no pixel.
TEST(BundledFonts, ExtraSystemFontsChangeNoLayout)
{
    QStringList const dejaVu = QDir(QStringLiteral("/usr/share/fonts/truetype/dejavu"))
                                   .entryList({QStringLiteral("*.ttf")}, QDir::Files);
    if (dejaVu.isEmpty())
        GTEST_SKIP() << "no DejaVu fonts on this machine to add";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir const fonts(dir.filePath(QStringLiteral("fonts")));
    ASSERT_TRUE(QDir().mkpath(fonts.path()));
    for (QString const& f : dejaVu)
        QFile::copy(QStringLiteral("/usr/share/fonts/truetype/dejavu/") + f, fonts.filePath(f));
    QString const conf = dir.filePath(QStringLiteral("fonts.conf"));
    {
        QFile file(conf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QString aliases;
        for (char const* family : kFamilies) {
            aliases += QStringLiteral("<alias binding=\"strong\"><family>%1</family>"
                                      "<prefer><family>DejaVu Sans</family></prefer></alias>\n")
                           .arg(QString::fromLatin1(family));
        }
        file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                  "<fontconfig>\n<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                                  "<dir>%1</dir>\n<cachedir>%2</cachedir>\n%3</fontconfig>\n")
                       .arg(fonts.path(), dir.filePath(QStringLiteral("cache")), aliases)
                       .toUtf8());
    }
    QString const result = dir.filePath(QStringLiteral("fingerprint.txt"));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FONTCONFIG_FILE"), conf);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("DV_LAYOUT_FINGERPRINT"), result);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=BundledFonts.DISABLED_WriteLayoutFingerprint:"
                                "ExpressionLayout.TwoPassesAgreeAndInkStaysInsideTheBox")});
    ASSERT_TRUE(child.waitForFinished(600000));
    QByteArray const output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    QFile file(result);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << output.toStdString();
    QStringList const theirs = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    EXPECT_EQ(theirs, layoutFingerprint());
}
