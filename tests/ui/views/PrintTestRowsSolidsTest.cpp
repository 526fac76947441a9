// The solid-figure rows of the shape print pages: the cone and the prism
// with its net reach the page with their labels, and are drawn to PNGs.
#include <gtest/gtest.h>

#include <QPdfWriter>

#include <memory>

#include "common/ExternalTools.h"
#include "common/PdfTestSupport.h"
#include "common/TestPaths.h"
#include "geometry/shapes/MShape.h"
#include "geometry/solids/SolidTestSupport.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"
#include "ui/views/PrintTestPages.h"
#include "ui/views/PrintTestRowsSolids.h"

namespace {

QString printedText(void (*page)(DvPainter*), QString const& name)
{
    QString const path = dvTestOutputDir("pdf") + "/" + name + ".pdf";
    {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        DvPainter painter(&writer);
        prepareOutputPD(&painter, 0, 1.0);
        page(&painter);
    }
    return pdfText(path);
}

} // namespace

TEST(PrintTestRowsSolids, PagesCarryTheSolidsLabels)
{
    DV_REQUIRE_TOOL("pdftotext");
    QString const shapes = printedText(shapePrintTest, "printtest-shape");
    for (char const* text : {"Slant Height", "Radius"})
        EXPECT_TRUE(shapes.contains(text)) << text << shapes.toStdString();
    QString const shapes2 = printedText(shape2PrintTest, "printtest-shape2");
    for (char const* text : {"Side 1", "Side 2", "Side 3", "Height", "Base"})
        EXPECT_TRUE(shapes2.contains(text)) << text;
}

TEST(PrintTestRowsSolids, RowFiguresToPng)
{
    std::unique_ptr<MShape> cone(buildConeRowFigure());
    EXPECT_TRUE(writeFigurePng(*cone, "row-cone"));
    std::unique_ptr<MShape> group(buildPrismAndNetFigure());
    // The prism, its arrow and the net.
    EXPECT_GE(group->count(), 3);
    EXPECT_TRUE(writeFigurePng(*group, "row-prism-and-net"));
}
