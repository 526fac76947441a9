// The polygon rows of the shape test pages: drawn on an image (kept as a
// PNG under the test output) and into a PDF whose text shows the triangle's
// side measures and one caption per row.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>

#include "common/GeometryTestSupport.h"
#include "common/PdfTestSupport.h"
#include "common/TestPaths.h"
#include "foundation/CRect.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"
#include "ui/views/PrintTestRowsPolygons.h"

namespace {

// Prints the three rows from the top of the page; each row's advance goes
// into steps.
void printRows(DvPainter* painter, QList<int>* steps)
{
    CPoint cursor(0, -720);
    for (auto row : {printTriangleRow, printPentagonRow, printHexagonsRow}) {
        int const before = cursor.y;
        row(painter, cursor);
        if (steps)
            steps->append(before - cursor.y);
    }
}

bool isGreen(QRgb c)
{
    return qGreen(c) > 200 && qRed(c) < 90 && qBlue(c) < 90;
}

// Lengths of the runs of dark pixels down one column, between two rows.
QList<int> darkRuns(QImage const& image, int x, int top, int bottom)
{
    QList<int> runs;
    int run = 0;
    for (int y = top; y <= bottom; ++y) {
        if (qRed(image.pixel(x, y)) < 128 && qGreen(image.pixel(x, y)) < 128) {
            ++run;
        } else if (run > 0) {
            runs.append(run);
            run = 0;
        }
    }
    if (run > 0)
        runs.append(run);
    return runs;
}

// Page rows in pixels of a letter page image: twips below the top.
int pixelRow(QImage const& image, int twips)
{
    return twips * image.height() / (11 * 1440);
}

} // namespace

TEST(PrintTestRowsPolygons, RowsDrawOnAnImage)
{
    LineThicknessFactor const normalLines(1.0);
    QImage image(kPageWidth, kPageHeight, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QList<int> steps;
    {
        DvPainter painter(&image);
        prepareOutputPD(&painter, 0, 1.0);
        printRows(&painter, &steps);
    }
    QString const path = dvTestOutputDir("png") + "/printtest-polygon-rows.png";
    EXPECT_TRUE(image.save(path)) << path.toStdString();

    // Each row takes its figure's height and the gap below it; the hexagons
    // (1800 across the corners) are the tallest.
    ASSERT_EQ(steps.size(), 3);
    for (int step : steps)
        EXPECT_GT(step, 360 + 400);
    EXPECT_GT(steps[2], 360 + 1500);

    // The pentagon's diagonal is the only green on the page, and it lies
    // in the pentagon's row (its thick round ends may reach a pixel or two
    // past the row's box).
    int const pentagonTop = pixelRow(image, 720 + steps[0]);
    int const pentagonBottom = pixelRow(image, 720 + steps[0] + steps[1]);
    int greenInRow = 0, greenElsewhere = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isGreen(image.pixel(x, y)))
                (y >= pentagonTop - 3 && y <= pentagonBottom + 3 ? greenInRow : greenElsewhere) += 1;
    EXPECT_GT(greenInRow, 40);
    EXPECT_EQ(greenElsewhere, 0);

    // Down the middle of the hexagons: the large one's top and bottom edges
    // at four times the normal thickness, the small one's at twice that.
    int const middle = image.width() * (3500 + 900) / (17 * 720);
    int const hexagonsBottom = pixelRow(image, 720 + steps[0] + steps[1] + steps[2]);
    QList<int> const runs = darkRuns(image, middle, pentagonBottom, hexagonsBottom);
    ASSERT_EQ(runs.size(), 4) << runs.size();
    EXPECT_GE(runs[1], runs[0] + 2);
    EXPECT_GE(runs[2], runs[3] + 2);
    EXPECT_GE(runs[0], 2);
}

TEST(PrintTestRowsPolygons, TriangleSidesShowTheirMeasures)
{
    DV_REQUIRE_TOOL("pdftotext");
    QString const path = writePdf(onePagePdf([](DvPainter& p) { printRows(&p, nullptr); }),
                                  "printtest-polygon-rows");
    QString const text = pdfText(path);
    // 1400 and 2000 with 60 degrees between them: the third side is
    // sqrt(1400^2 + 2000^2 - 1400 * 2000) = 1777.6.
    for (char const* measure : {"1400", "2000", "1778"})
        EXPECT_TRUE(text.contains(measure)) << measure << "\n" << text.toStdString();
    EXPECT_EQ(text.count(QRegularExpression("W:\\s*\\d+\\s+H:\\s*\\d+\\s+D:\\s*\\d+")), 3);
}
