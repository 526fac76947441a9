#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QThread>

#include <climits>
#include <cstdlib>

#include "common/RecordingSink.h"
#include "common/TestPaths.h"
#include "app/MGlobalObject.h"
#include "foundation/CRect.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/RasterTools.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

namespace {

QFont fontOf(char const* family, int size)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(size);
    return f;
}

} // namespace

TEST(AppendToPD, LineBoxDependsOnTheSizeAlone)
{
    DvPainter p{DvPainter::MeasureTag{}};
    prepareOutputPD(&p, 0, 1.0);
    CPoint o(0, 0);
    struct Case
    {
        char const* family;
        int size;
        char const* text;
        long height, descent;
    } const cases[] = {
        {"Times New Roman", 240, "x", 274, 58}, {"Times New Roman", 240, "", 274, 58},
        {"Times New Roman", 100, "Hg", 114, 24}, {"Symbol", 240, "x", 293, 53},
        {"Symbol Dravo", 240, "(", 293, 53},     {"Arimo", 241, "q", 274, 58},
    };
    for (Case const& c : cases) {
        MTextSize const s = appendToPD(&p, fontOf(c.family, c.size), c.text, o, 1);
        EXPECT_EQ(s.height(), c.height) << c.family << c.size << c.text;
        EXPECT_EQ(s.descent(), c.descent) << c.family << c.size << c.text;
    }
    EXPECT_EQ(appendToPD(&p, fontOf("Times New Roman", 240), "", o, 1).width(), 0);
    EXPECT_EQ(o.x, 0);
}

TEST(AppendToPD, DrawingAdvancesTheOriginByTheWidthAndKeepsTheFont)
{
    QImage img(200, 200, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    DvPainter p(&img);
    prepareOutputPD(&p, 0, 1.0);
    QFont const before = fontOf("Arimo", 77);
    p.setFont(before);
    CPoint o(100, -300);
    MTextSize const m = appendToPD(&p, fontOf("Times New Roman", 240), "Width", o, 1);
    EXPECT_EQ(o, CPoint(100, -300));
    MTextSize const d = appendToPD(&p, fontOf("Times New Roman", 240), "Width", o, 0);
    EXPECT_EQ(d, m);
    EXPECT_EQ(o.x, 100 + d.width());
    EXPECT_EQ(o.y, -300);
    EXPECT_EQ(p.font().pixelSize(), 77);
    EXPECT_TRUE(p.transform().isIdentity());
}

// A label far off the page in a huge font: the cursor stops at the int range
// instead of wrapping round to the far left.
TEST(AppendToPD, CursorStopsAtTheIntRangeFarOffThePage)
{
    DvPainter p{DvPainter::MeasureTag{}};
    prepareOutputPD(&p, 0, 1.0);
    QFont const huge = fontOf("Times New Roman", 100000000);
    CPoint o(INT_MAX - 10, 5);
    MTextSize const d = appendToPD(&p, huge, "WWW", o, 0);
    ASSERT_GT(d.width(), 10);
    EXPECT_EQ(o, CPoint(INT_MAX, 5));
}

// Measuring, drawing on a device and drawing into a sink give one size.
TEST(AppendToPD, SameMeasurementsOnDeviceSinkAndMeasurePainters)
{
    QImage img(50, 50, QImage::Format_ARGB32_Premultiplied);
    DvPainter device(&img);
    RecordingSink sink;
    DvPainter vector(&sink, 1, 1);
    DvPainter measure{DvPainter::MeasureTag{}};
    for (DvPainter* p : {&device, &vector, &measure})
        prepareOutputPD(p, 0, 1.0);
    for (char const* family : {"dravo-zephra-1", "Symbol Dravo", "Arimo"})
        for (int size : {140, 240, 320}) {
            QFont const f = fontOf(family, size);
            QString const text = QString::fromUtf8("Height x + y = 7, AV To (\u03b8 \u2212 1)");
            CPoint o(0, 0);
            MTextSize const a = appendToPD(&measure, f, text, o, 1);
            MTextSize const b = appendToPD(&device, f, text, o, 1);
            MTextSize const c = appendToPD(&vector, f, text, o, 1);
            EXPECT_GT(a.width(), 0);
            EXPECT_EQ(a, b) << family << size;
            EXPECT_EQ(a, c) << family << size;
        }
}

TEST(AppendToPD, TextReachesTheSinkUprightAtTheBaseline)
{
    RecordingSink sink;
    DvPainter p(&sink, 1, 1);
    prepareOutputPD(&p, 0, 1.0);
    CPoint o(1440, -2880);
    appendToPD(&p, fontOf("dravo-zephra-1", 240), "Ab", o, 0);
    ASSERT_EQ(sink.count("drawTextPoint"), 1);
    SinkCall const& c = sink.calls[0];
    EXPECT_EQ(c.text, "Ab");
    EXPECT_EQ(c.font.family(), "dravo-zephra-1");
    // The baseline start lands one inch right and two inches down.
    QPointF const at = c.transform.map(c.point);
    EXPECT_NEAR(at.x(), 96, 1e-9);
    EXPECT_NEAR(at.y(), 192, 1e-9);
    // Upright: y grows downward in the sink's output.
    EXPECT_GT(c.transform.m22(), 0);
    EXPECT_TRUE(p.transform().isIdentity());
}

TEST(AppendToPD, InkStaysInsideTheMeasuredBox)
{
    QImage img(400, 120, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    MTextSize s;
    {
        DvPainter p(&img);
        prepareOutputPD(&p, 0, 1.0);
        CPoint o(150, -900);   // 10 px in, baseline 60 px down
        s = appendToPD(&p, fontOf("Times New Roman", 480), "Hxgy", o, 0);
    }
    int top, bottom, left, right;
    getGapsInBitmap(&img, top, bottom, left, right, 0);
    int const w = int(std::lround(s.width() / 15.0));
    EXPECT_GE(left, 9);
    EXPECT_LE(img.width() - right, 10 + w + 2);
    EXPECT_GE(top, 60 - int(s.ascent() / 15) - 1);
    EXPECT_LE(img.height() - bottom, 60 + int(s.descent() / 15) + 1);
}

TEST(AppendToPD, MetricsLog)
{
    DvPainter p(nullptr, 1, 1);
    prepareOutputPD(&p, 0, 1.0);
    QFont f = fontOf("Arimo", 240);
    f.setBold(true);
    CPoint o(0, 0);
    dvMetricsLogEnable(true);
    MTextSize const s = appendToPD(&p, f, "ab", o, 1);
    appendToPD(&p, f, "ab", o, 0);
    QSet<QString> const lines = dvMetricsLogLines();
    EXPECT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.contains(QStringLiteral("Arimo|1|0|240|%1|ab").arg(s.width())));
    dvMetricsLogEnable(false);
    appendToPD(&p, f, "cd", o, 1);
    EXPECT_EQ(dvMetricsLogLines().size(), 1);
    dvMetricsLogEnable(true);
    EXPECT_TRUE(dvMetricsLogLines().isEmpty());
    dvMetricsLogEnable(false);
}

TEST(TextOutput, SpaceWidthAndVariableSpacing)
{
    DvPainter p(nullptr, 1, 1);
    QFont const f = fontOf("dravo-zephra-1", 240);
    EXPECT_EQ(getSpaceWidth(&p, f), DvFontMetrics(f).horizontalAdvance(" "));
    EXPECT_EQ(getVariableTrailingSpace(30, 'f'), 27);
    EXPECT_EQ(getVariableLeadingSpace(30, 'a'), 0);
    struct Case
    {
        char code;
        int leading, trailing;
    } const cases[] = {
        {'M', 6, 12}, {'N', 6, 12}, {'g', 6, 0},  {'x', 6, 0},  {'f', 24, 27}, {'j', 18, 6},
        {'p', 15, 0}, {'y', 12, 0}, {3, 10, 0},   {1, 0, 7},    {2, 0, 16},    {'F', 0, 10},
        {'d', 0, 10}, {'T', 0, 15}, {'l', 0, 6},  {'A', 0, 0},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(getVariableLeadingSpace(30, c.code), c.leading) << int(c.code);
        EXPECT_EQ(getVariableTrailingSpace(30, c.code), c.trailing) << int(c.code);
    }
}

TEST(AppendToPDStretched, MeasureReturnsTheTargetBoxAndKeepsTheOrigin)
{
    DvPainter p(nullptr, 1, 1);
    prepareOutputPD(&p, 0, 1.0);
    QFont f = fontOf("dravo-zephra-1", 240);
    CPoint o(10, 20);
    MTextSize const target(500, 900, 300);
    CPoint z(0, 0);
    MTextSize const natural = appendToPD(&p, f, "(", z, 1);
    long const w1 = natural.width() + natural.width() * 900 * 15 / natural.height() / 100;
    MTextSize const s = appendToPDStretched(&p, &f, "(", o, target, 1, 1, 15, 0);
    EXPECT_EQ(s, MTextSize(MulDiv(int(w1), 82, 100), 900, 300));
    EXPECT_EQ(o, CPoint(10, 20));

    QFont sym = fontOf("Symbol Dravo", 240);
    MTextSize const natSym = appendToPD(&p, sym, "(", z, 1);
    MTextSize const t = appendToPDStretched(&p, &sym, "(", o, target, 1, 1, 0, 0);
    EXPECT_EQ(t.width(), MulDiv(int(natSym.width()), 46, 100));
}

// The glyph's natural box is stretched to W x H with its top-left corner at
// (origin.x, origin.y + target ascent - drop), here checked through the
// transform a sink receives.
TEST(AppendToPDStretched, DrawingPlacesTheStretchedBox)
{
    RecordingSink sink;
    DvPainter p(&sink, 1, 1);
    p.setWindow(QRect(0, 0, 1000, 1000));   // logical = device, y down
    p.setViewport(QRect(0, 0, 1000, 1000));
    QFont f = fontOf("dravo-zephra-1", 240);
    CPoint z(0, 0);
    MTextSize const natural = appendToPD(&p, f, "[", z, 1);
    MTextSize const target(0, 1200, 400);
    for (double angle : {0.0, 12.0}) {
        sink.calls.clear();
        CPoint o(300, 100);
        MTextSize const s = appendToPDStretched(&p, &f, "[", o, target, 0, 0, 0, angle);
        EXPECT_EQ(o.x, 300 + s.width());
        ASSERT_EQ(sink.count("drawTextRect"), 1);
        SinkCall const& c = sink.calls[0];
        EXPECT_EQ(c.flags, 0x221);
        EXPECT_EQ(c.text, "[");
        QPointF const corner = c.transform.map(c.rect.topLeft());
        // Truncating the rectangle's corner to integers moves it by less than
        // one unit of the glyph's own coordinates.
        EXPECT_NEAR(corner.x(), 300, 10) << angle;
        EXPECT_NEAR(corner.y(), 100 + 800, 10) << angle;
        if (angle == 0) {
            QPointF const far = c.transform.map(c.rect.topLeft() + QPointF(natural.width(), natural.height()));
            EXPECT_NEAR(far.x() - corner.x(), s.width(), 10);
            EXPECT_NEAR(corner.y() - far.y(), 1200, 10);
        }
    }
    EXPECT_TRUE(p.transform().isIdentity());
}

TEST(AppendToPDStretched, IntegralSignIsNarrowedAndDropped)
{
    DvPainter p(nullptr, 1, 1);
    QFont f = fontOf("Symbol Dravo", 240);
    CPoint z(0, 0);
    QString const integral(QChar(0x222B));
    MTextSize const natural = appendToPD(&p, f, integral, z, 1);
    MTextSize const target(0, 1600, 400);
    long const w1 = natural.width() + natural.width() * 1600 * 5 / natural.height() / 100;
    MTextSize const s = appendToPDStretched(&p, &f, integral, z, target, 0, 1, 5, 12);
    EXPECT_EQ(s.width(), MulDiv(MulDiv(int(w1), 46, 100), 56, 100));
}

TEST(HiddenChars, OneLetterDrawsOnlyThatLetter)
{
    RecordingSink sink;
    DvPainter p(&sink, 1, 1);
    QFont const f = fontOf("dravo-zephra-1", 240);
    CPoint o(0, 0);
    MTextSize const s = appendWithHiddenCharsToPD(&p, f, "A", o, Qt::black, Qt::white);
    EXPECT_EQ(s, MTextSize());
    ASSERT_EQ(sink.count("drawTextPoint"), 1);
    EXPECT_EQ(sink.calls[0].text, "A");
    EXPECT_EQ(sink.calls[0].pen.color(), QColor(Qt::black));
    CPoint e(0, 0);
    EXPECT_EQ(appendWithHiddenCharsToPD(&p, f, "", e, Qt::black, Qt::white), MTextSize());
    EXPECT_EQ(e.x, 0);
}

TEST(HiddenChars, LettersAlternateWithHiddenOnes)
{
    RecordingSink sink;
    DvPainter p(&sink, 1, 1);
    p.setPen(QColor(Qt::green));
    QFont const f = fontOf("dravo-zephra-1", 240);
    CPoint o(0, 0);
    MTextSize const hidden = appendWithHiddenCharsToPD(&p, f, "abc", o, Qt::black, Qt::white);
    ASSERT_EQ(sink.calls.size(), 5);
    long hiddenWidth = 0;
    for (int i = 0; i < 5; ++i) {
        SinkCall const& c = sink.calls[i];
        if (i % 2 == 0) {
            EXPECT_EQ(c.text, QString(QChar('a' + i / 2)));
            EXPECT_EQ(c.pen.color(), QColor(Qt::black));
        } else {
            ASSERT_EQ(c.text.size(), 1);
            EXPECT_GE(c.text[0].unicode(), 0x41);
            EXPECT_LE(c.text[0].unicode(), 0x7A);
            EXPECT_EQ(c.pen.color(), QColor(Qt::white));
            hiddenWidth += DvFontMetrics(f).horizontalAdvance(c.text);
        }
    }
    EXPECT_EQ(hidden.width(), hiddenWidth);
    EXPECT_EQ(o.x, DvFontMetrics(f).horizontalAdvance("a") + DvFontMetrics(f).horizontalAdvance("b") +
                       DvFontMetrics(f).horizontalAdvance("c") + hiddenWidth);
    EXPECT_EQ(p.pen().color(), QColor(Qt::green));
}

TEST(HiddenChars, RightAlignedEndsAtTheOrigin)
{
    RecordingSink sink;
    DvPainter p(&sink, 1, 1);
    QFont const f = fontOf("dravo-zephra-1", 240);
    CPoint o(5000, 0);
    MTextSize const hidden = appendWithHiddenCharsToPDRightAligned(&p, f, "xyz", o, Qt::black, Qt::red);
    ASSERT_EQ(sink.calls.size(), 5);
    EXPECT_EQ(sink.calls[0].text, "z");
    EXPECT_EQ(sink.calls[4].text, "x");
    DvFontMetrics const m(f);
    long const visible = m.horizontalAdvance("x") + m.horizontalAdvance("y") + m.horizontalAdvance("z");
    EXPECT_EQ(o.x, 5000 - visible - hidden.width());
    // The last letter ends exactly at the starting origin.
    EXPECT_DOUBLE_EQ(sink.calls[0].point.x() + m.horizontalAdvance("z"), 5000);
    EXPECT_DOUBLE_EQ(sink.calls[4].point.x(), o.x);
}

// Drawing notice lines must not move the generator that questions are made
// from: the same seed gives the same draws with or without them.
TEST(HiddenChars, DrawingLeavesTheSharedRandomSequenceAlone)
{
    std::srand(4242);
    int const a1 = std::rand();
    int const a2 = std::rand();
    std::srand(4242);
    DvPainter p(nullptr, 1, 1);
    CPoint o(0, 0);
    appendWithHiddenCharsToPD(&p, fontOf("Arimo", 200), "notice line", o, Qt::black, Qt::white);
    appendWithHiddenCharsToPDRightAligned(&p, fontOf("Arimo", 200), "notice", o, Qt::black, Qt::white);
    EXPECT_EQ(std::rand(), a1);
    EXPECT_EQ(std::rand(), a2);
}

TEST(TextOutput, PrintingToFile)
{
    EXPECT_FALSE(isPrintingToFile(static_cast<QPaintDevice*>(nullptr)));
    QImage img(4, 4, QImage::Format_ARGB32);
    DvPainter onImage(&img);
    EXPECT_FALSE(isPrintingToFile(&onImage));
    EXPECT_FALSE(isPrintingToFile(&img));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dvTestOutputDir("painter") + "/to-file.pdf");
    EXPECT_TRUE(isPrintingToFile(&printer));
}

TEST(TextOutput, CssColours)
{
    auto bgr = [](unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); };
    EXPECT_STREQ(getCssColor(bgr(255, 0, 0)), "red");
    EXPECT_STREQ(getCssColor(bgr(0, 128, 255)), "#0080FF");
    EXPECT_STREQ(getCssColor(bgr(0, 136, 255)), "#08F");
    EXPECT_STREQ(getCssColor(bgr(51, 34, 17)), "#321");
    EXPECT_STREQ(getCssColor(bgr(5, 0, 0)), "#050000");
    EXPECT_STREQ(getCssColor(0), "#000");
}

// Generation threads lay out text on measuring painters of their own.
TEST(AppendToPD, MeasuresTheSameOnAWorkerThread)
{
    QFont const f = fontOf("Times New Roman", 240);
    QString const text = QStringLiteral("3x + 7 = 12");
    auto measure = [&] {
        DvPainter p{DvPainter::MeasureTag{}};
        prepareOutputPD(&p, 0, 1.0);
        CPoint o(0, 0);
        return appendToPD(&p, f, text, o, 1);
    };
    MTextSize const here = measure();
    MTextSize there;
    QThread* t = QThread::create([&] { there = measure(); });
    t->start();
    t->wait();
    delete t;
    EXPECT_GT(here.width(), 0);
    EXPECT_EQ(there, here);
}

// While an online export runs, the integral sign keeps its full width.
TEST(AppendToPDStretched, IntegralSignDuringWebExport)
{
    DvPainter p(nullptr, 1, 1);
    QFont f = fontOf("Symbol Dravo", 240);
    CPoint z(0, 0);
    QString const integral(QChar(0x222B));
    MTextSize const natural = appendToPD(&p, f, integral, z, 1);
    MTextSize const target(0, 1600, 400);
    long const w1 = natural.width() + natural.width() * 1600 * 5 / natural.height() / 100;
    g.m_webExport = true;
    MTextSize const s = appendToPDStretched(&p, &f, integral, z, target, 0, 1, 5, 12);
    g.m_webExport = false;
    EXPECT_EQ(s.width(), MulDiv(int(w1), 46, 100));
}
