// The coordinate-graph rows of the print-test pages draw their curves and
// shadings in their colours, one figure under another.
#include <gtest/gtest.h>

#include <QImage>

#include "common/TestPaths.h"
#include "foundation/CRect.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"
#include "ui/views/PrintTestPages.h"
#include "ui/views/PrintTestRowsGeoGraph.h"

namespace {

QImage drawPage(void (*page)(DvPainter*), QString const& name)
{
    QImage image(816, 1056, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        DvPainter painter(&image);
        prepareOutputPD(&painter, 0, 1.0);
        page(&painter);
    }
    image.save(dvTestOutputDir("print-test") + "/" + name + ".png");
    return image;
}

// Pixels close to the colour (given as red, green, blue).
int pixelsNear(QImage const& image, int r, int g, int b, int tolerance = 40)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            QRgb const p = image.pixel(x, y);
            if (std::abs(qRed(p) - r) < tolerance && std::abs(qGreen(p) - g) < tolerance &&
                std::abs(qBlue(p) - b) < tolerance)
                ++n;
        }
    return n;
}

} // namespace

TEST(PrintTestGeoGraphRows, GeoGraphPageDrawsItsThreeFigures)
{
    QImage const image = drawPage(geoGraphPrintTest, "geo-graphs");
    EXPECT_GT(pixelsNear(image, 0, 0, 170), 50);    // the rational curve
    EXPECT_GT(pixelsNear(image, 253, 181, 42), 50); // the sine in radians, 4cos(x/4)
    EXPECT_GT(pixelsNear(image, 0, 170, 0), 50);    // 2cos(x) - 1, the system's boundaries
    EXPECT_GT(pixelsNear(image, 160, 32, 240), 20); // atan(x/80)/25
    // The system's translucent green shading.
    EXPECT_GT(pixelsNear(image, 205, 255, 205, 25), 200);

    DvPainter measure{DvPainter::MeasureTag{}};
    CPoint cursor(0, -720);
    printGeoGraphFigure3(&measure, cursor);
    EXPECT_LT(cursor.y, -720 - 4320);
}

TEST(PrintTestGeoGraphRows, ShapePageShowsTheShadedInequality)
{
    QImage const image = drawPage(shapePrintTest, "shape-graph-row");
    EXPECT_GT(pixelsNear(image, 160, 32, 240), 50);
    EXPECT_GT(pixelsNear(image, 205, 238, 205, 25), 200);
}
