// A worksheet of two sets printed through Qt's PDF writer and read back
// with the poppler and qpdf tools; the same pages drawn on an image and on
// a measuring painter must lay out alike.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QMarginsF>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <utility>

#include "PageRenderSupport.h"
#include "common/ExternalTools.h"
#include "common/PdfTestSupport.h"
#include "common/TestPaths.h"
#include "output/typesetting/TypesetFonts.h"

namespace {

// Where every item of the document was last placed.
struct Placement
{
    int page;
    CPoint point;
    CSize size;
    bool operator==(Placement const&) const = default;
};

QList<Placement> placements(MDocument const& document)
{
    QList<Placement> out;
    for (CPtrList::Node* n = document.generators.m_head; n; n = n->next) {
        auto* set = static_cast<MGenerator*>(n->item);
        MOutputLocation const& d = set->directionsLocation;
        out << Placement{d.page, d.point, d.size};
        for (int i = 0; i < set->count(); ++i) {
            MOutputLocation const& q = set->getQuestion(i)->location;
            out << Placement{q.page, q.point, q.size};
        }
    }
    return out;
}

// Forgets where things were placed, keeping the questions' cached sizes.
void forgetPlacements(MDocument& document)
{
    for (CPtrList::Node* n = document.generators.m_head; n; n = n->next) {
        auto* set = static_cast<MGenerator*>(n->item);
        set->directionsLocation.reset();
        for (int i = 0; i < set->count(); ++i) {
            MQuestion* q = set->getQuestion(i);
            q->location.page = 0;
            q->location.point = CPoint();
        }
    }
}

// pdftotext's lines without the watermark's and the heading's hidden-letter
// lines: the letters of "Copyright" with one filler letter between each two.
QStringList textLines(QString const& pageText)
{
    static QRegularExpression const hiddenLetters(
        QStringLiteral("C\\s*\\S\\s*o\\s*\\S\\s*p\\s*\\S\\s*y\\s*\\S\\s*r\\s*\\S\\s*i"));
    QStringList out;
    for (QString const& line : pageText.split('\n')) {
        if (!hiddenLetters.match(line).hasMatch())
            out << line;
    }
    return out;
}

// pdftotext's layout writes each run of spaces as one: lines and the text
// sought are compared with their spaces collapsed; the spaces themselves are
// measured with wordGapsAfter.
bool anyLineContains(QStringList const& lines, QString const& text)
{
    QString const sought = text.simplified();
    for (QString const& line : lines) {
        if (line.simplified().contains(sought))
            return true;
    }
    return false;
}

struct Word
{
    QString text;
    double xMin, yMin, xMax;
};

// The words of one page with their boxes, in points.
QList<Word> pageWords(QString const& path, int page)
{
    QString const html = QString::fromUtf8(
        runTool(QStringLiteral("pdftotext"),
                {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                 QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")})
            .out);
    static QRegularExpression const word(QStringLiteral(
        "<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
        "yMax=\"[-0-9.]+\">([^<]*)</word>"));
    QList<Word> out;
    for (QRegularExpressionMatch const& m : word.globalMatch(html))
        out << Word{m.captured(4), m.captured(1).toDouble(), m.captured(2).toDouble(),
                    m.captured(3).toDouble()};
    return out;
}

// The space, in points, between each word that reads text and the next word
// on its line. Words of one line share their tops; math is set in another
// face whose boxes reach lower.
QList<double> wordGapsAfter(QList<Word> const& words, QString const& text)
{
    QList<double> gaps;
    for (Word const& w : words) {
        if (w.text != text)
            continue;
        double nearest = 1e9;
        for (Word const& other : words) {
            if (std::abs(other.yMin - w.yMin) < 0.5 && other.xMin > w.xMax)
                nearest = std::min(nearest, other.xMin - w.xMax);
        }
        gaps << nearest;
    }
    return gaps;
}

TEST_F(PageRenderTest, TwoSetsPrintedToPdf)
{
    DV_REQUIRE_TOOL("qpdf");
    DV_REQUIRE_TOOL("pdftotext");
    DV_REQUIRE_TOOL("pdftoppm");

    RunTestGenerator* first = addSet("Simplify each expression.", 4, 4000);
    RunTestGenerator* second = addSet("Evaluate each expression.", 4, 4000);
    doc().computeLength(false, false);
    ASSERT_EQ(doc().assignmentPageCount, 2);
    int const pages = doc().getNumPages(MAnswerFormat::AnswerSheet, true);
    ASSERT_EQ(pages, 3);

    QString const dir = dvTestOutputDir(QStringLiteral("document"));
    QString const path = dir + QStringLiteral("/two-sets.pdf");
    QFile::remove(path);
    {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(QStringLiteral("Two sets"));
        doc().resetAllSizeData();
        DvPainter painter(&writer);
        ASSERT_NE(painter.qpainter(), nullptr);
        prepareOutputPD(&painter, 0, 1.0);
        doc().renderPages(&painter, 1, pages, false, true);
    }
    QList<Placement> const printed = placements(doc());

    ToolResult const check = qpdfCheck(path);
    EXPECT_EQ(check.exitCode, 0) << check.out.constData() << check.err.constData();

    QStringList const pageTexts = pdfText(path).split('\f');
    ASSERT_GE(pageTexts.size(), pages);
    QStringList const one = textLines(pageTexts[0]);
    QStringList const all = textLines(pageTexts.mid(0, pages).join('\n'));
    QStringList const key = textLines(pageTexts[2]);
    EXPECT_TRUE(anyLineContains(one, "1)  1")) << pageTexts[0].toStdString();
    EXPECT_TRUE(anyLineContains(one, "A)  10"));
    EXPECT_TRUE(anyLineContains(one, "Simplify each expression."));
    EXPECT_TRUE(anyLineContains(all, "Evaluate each expression."));
    EXPECT_TRUE(anyLineContains(key, "Answers to Quiz 3 (ID: 2)")) << pageTexts[2].toStdString();
    for (MGenerator* set : {static_cast<MGenerator*>(first), static_cast<MGenerator*>(second)}) {
        for (int i = 0; i < set->count(); ++i) {
            QString const line = keyLine(set->getQuestion(i));
            EXPECT_TRUE(anyLineContains(key, line)) << line.toStdString();
        }
    }
    // "1)  " and "A)  ": two spaces at 12 points after the number and the
    // letter, in the questions and in the key.
    double const twoSpaces =
        DvTextMetrics(*setBaseFont()).horizontalAdvance(QStringLiteral("  ")) / 20.0;
    ASSERT_GT(twoSpaces, 4.0);
    for (auto [page, label] : {std::pair{1, "1)"}, std::pair{1, "A)"}, std::pair{3, "1)"}}) {
        QList<double> const gaps = wordGapsAfter(pageWords(path, page), QString::fromLatin1(label));
        ASSERT_FALSE(gaps.isEmpty()) << label;
        for (double gap : gaps)
            EXPECT_NEAR(gap, twoSpaces, 0.25) << page << " " << label;
    }

    // Every page carries the watermark, in black in a file.
    for (int p = 0; p < pages; ++p)
        EXPECT_LT(textLines(pageTexts[p]).size(), pageTexts[p].split('\n').size()) << p;

    // The pages as poppler draws them, kept for a look.
    QString const stem = dir + QStringLiteral("/two-sets");
    ToolResult const render = runTool(QStringLiteral("pdftoppm"),
                                      {QStringLiteral("-r"), QStringLiteral("60"),
                                       QStringLiteral("-png"), path, stem});
    ASSERT_EQ(render.exitCode, 0) << render.err.constData();
    for (int p = 1; p <= pages; ++p) {
        QImage const png(QStringLiteral("%1-%2.png").arg(stem).arg(p));
        EXPECT_FALSE(png.isNull()) << p;
        EXPECT_GT(countInkedPixels(png), 0) << p;
    }

    // The same pages on an image and on a measuring painter, each with
    // sizes measured afresh, place everything as the printed pages did.
    auto passOverAllPages = [&](auto&& paintPage) {
        doc().resetAllSizeData();
        forgetPlacements(doc());
        for (int p = 1; p <= pages; ++p)
            paintPage(p);
        return placements(doc());
    };
    QList<Placement> const onImages = passOverAllPages([&](int p) {
        QImage image(816, 1056, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            DvPainter painter(&image);
            prepareOutputPD(&painter, 0, 1.0);
            doc().renderPage(&painter, p, false, true, nullptr, false);
        }
        image.save(QStringLiteral("%1-image-%2.png").arg(stem).arg(p));
        EXPECT_GT(countInkedPixels(image), 0) << p;
    });
    QList<Placement> const measured = passOverAllPages([&](int p) {
        DvPainter measure{DvPainter::MeasureTag{}};
        prepareOutputPD(&measure, 0, 1.0);
        doc().renderPage(&measure, p, false, true, nullptr, false);
    });
    EXPECT_TRUE(onImages == printed);
    EXPECT_TRUE(measured == printed);
    EXPECT_EQ(printed[0].page, 1); // the first set's directions
    EXPECT_EQ(printed.last().page, 2);
}

TEST_F(PageRenderTest, WatermarkOnAPrinterFollowsThePrintersMargins)
{
    DV_REQUIRE_TOOL("pdftotext");
    QString const path = dvTestOutputDir(QStringLiteral("document")) + "/printer-margins.pdf";
    QFile::remove(path);
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setFullPage(true);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Inch);
        DvPainter painter(&printer);
        ASSERT_NE(painter.qpainter(), nullptr);
        prepareOutputPD(&painter, 0, 1.0);
        doc().drawWatermark(&painter);
    }
    // The line starts one inch in and ends one inch above the paper's foot,
    // not at the document's own margins.
    QList<Word> const words = pageWords(path, 1);
    ASSERT_FALSE(words.isEmpty());
    EXPECT_NEAR(words.first().xMin, 72.0, 0.5);
    EXPECT_LT(words.first().yMin, 792.0 - 72.0);
    EXPECT_GT(words.first().yMin, 792.0 - 72.0 - 12.0);
}

} // namespace
