// One of each later solid and of their nets on a page: pictures under
// test-output, the page through the PDF writer (qpdf checks it) and the
// SVG writer, where hidden edges are dashed grey; and all of them read
// back by class name from a shape's record.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <memory>
#include <vector>

#include "common/ExternalTools.h"
#include "common/GeometryTestSupport.h"
#include "common/PdfTestSupport.h"
#include "geometry/elements/MLabel.h"
#include "geometry/solids/MCylinder.h"
#include "geometry/solids/MPolygonPrismEx.h"
#include "geometry/solids/MPolygonPyramidEx.h"
#include "geometry/solids/MRectangularPrism.h"
#include "geometry/solids/MRectangularPyramid.h"
#include "geometry/solids/MRectangularPyramidEx.h"
#include "geometry/solids/MTriangularPyramidEx.h"
#include "output/painting/DvSvgEmitter.h"
#include "SolidTestSupport.h"

namespace {

MLabel label(char const* text)
{
    return MLabel(text, MPoint(0, 0), 68, CString());
}

struct Figure {
    char const* name;
    std::unique_ptr<MShape> shape;
};

std::vector<Figure> figures()
{
    SeededRandom seeded(5);
    std::vector<Figure> all;
    auto* box = new MRectangularPrism(1000, 2000, 1500, 15, 40, 0, "B", 0);
    box->addRightAngleBracketsToBase(0.7, 255);
    box->tickOppositeSidesOfBase(1, 2, 1, 255);
    all.push_back({"rectangular-prism", std::unique_ptr<MShape>(box)});

    auto* prism = new MPolygonPrismEx(6, 800, 1500, "P");
    prism->labelBaseEdge(label("s"));
    prism->labelHeight(label("h"));
    prism->drawAndLabelApothem(label("a"));
    all.push_back({"polygon-prism", std::unique_ptr<MShape>(prism)});
    all.push_back({"polygon-prism-net",
                   std::unique_ptr<MShape>(prism->drawNet(label("s"), label("h"), label("a"), 2,
                                                          nullptr))});

    auto* can = new MCylinder(1500, 800, 65, "C");
    can->labelHeight(label("h"), 1, 0, 40);
    can->drawAndLabelRadius(label("r"));
    all.push_back({"cylinder", std::unique_ptr<MShape>(can)});
    all.push_back({"cylinder-net", std::unique_ptr<MShape>(can->drawNet(
                                       label("r"), MLabel(), label("h"), 0, nullptr))});

    MPolygon square(CString("S"));
    for (MPoint const& p :
         {MPoint(-800, -800), MPoint(-800, 800), MPoint(800, 800), MPoint(800, -800)})
        square.addPoint(p);
    auto* pyramid = new MPyramid(square, 2000, 40, "Q");
    pyramid->addAltitude(1, CString());
    all.push_back({"pyramid", std::unique_ptr<MShape>(pyramid)});

    auto* rectangular = new MRectangularPyramid(1200, 2000, 1800, 20, 35, "R");
    rectangular->addRightAngleBracketsToBase(0.7, 255);
    rectangular->tickOppositeSidesOfBase(1, 2, 1, 255);
    all.push_back({"rectangular-pyramid", std::unique_ptr<MShape>(rectangular)});

    auto* polygon = new MPolygonPyramidEx(5, 1000, 1800, "P");
    polygon->labelBaseEdge(label("s"));
    polygon->drawAndLabelHeight(label("h"));
    polygon->drawAndLabelApothem(label("a"));
    all.push_back({"polygon-pyramid", std::unique_ptr<MShape>(polygon)});
    all.push_back({"polygon-pyramid-net", std::unique_ptr<MShape>(polygon->drawNet(
                                              label("s"), label("a"), label("h"), 0, nullptr))});

    auto* box2 = new MRectangularPyramidEx(1600, 1200, 1800, "E");
    box2->labelLength(label("l"), 1);
    box2->labelWidth(label("w"), 0);
    box2->drawAndLabelSlantHeightFromLength(label("s"));
    all.push_back({"rectangular-pyramid-ex", std::unique_ptr<MShape>(box2)});
    all.push_back({"rectangular-pyramid-net",
                   std::unique_ptr<MShape>(box2->drawNet(label("l"), label("w"), label("s"),
                                                         label("t"), 1, nullptr, false))});

    auto* triangular = new MTriangularPyramidEx(1500, 1800, 2000, 1600, "T");
    triangular->drawAndLabelHeight(label("h"));
    triangular->drawAndLabelBaseHight(label("b"));
    all.push_back({"triangular-pyramid", std::unique_ptr<MShape>(triangular)});
    all.push_back({"triangular-pyramid-net",
                   std::unique_ptr<MShape>(triangular->drawNet(
                       label("a"), label("b"), label("c"), label("x"), MLabel(), MLabel(),
                       label("h"), 0, nullptr))});
    return all;
}

// The figures in a grid of four columns, each scaled into its cell.
void drawPage(DvPainter& p, std::vector<Figure>& all)
{
    constexpr int kCell = 2700;
    for (size_t i = 0; i < all.size(); ++i) {
        MShape& s = *all[i].shape;
        CSize const size = s.getSize();
        double const fit = 0.9 * kCell / std::max<long>(1, std::max(size.cx, size.cy));
        if (fit < 1)
            s.scale(fit);
        CPoint const at(720 + int(i % 4) * kCell, -720 - int(i / 4) * kCell);
        s.PDOutput(&p, at, 0);
    }
}

} // namespace

TEST(SolidOutput, PicturesPdfAndSvg)
{
    std::vector<Figure> all = figures();
    for (Figure& f : all)
        EXPECT_TRUE(writeFigurePng(*f.shape, f.name)) << f.name;

    DvSvgEmitter e;
    e.begin(kPageWidth, kPageHeight);
    {
        DvPainter p(&e, kPageWidth, kPageHeight);
        prepareOutputPD(&p, 0, 1.0);
        drawPage(p, all);
    }
    QString const svg = QString::fromUtf8(e.end());
    // Every grey stroke is dashed, and there are some.
    int const grey = int(svg.count(QStringLiteral("stroke=\"#646464\"")));
    EXPECT_GT(grey, 5);
    auto dashed = [&](char const* colour) {
        return int(svg.count(QRegularExpression(
            QStringLiteral("stroke=\"%1\"[^>]*stroke-dasharray").arg(QLatin1String(colour)))));
    };
    EXPECT_EQ(dashed("#646464"), grey);
    // The marks are dashed red.
    EXPECT_GT(dashed("#ff0000"), 0);
    DV_REQUIRE_TOOL("xmllint");
    EXPECT_EQ(xmllintCheck(svg.toUtf8()).exitCode, 0);

    DV_REQUIRE_TOOL("qpdf");
    std::vector<Figure> again = figures();
    QByteArray const pdf = onePagePdf([&](DvPainter& p) { drawPage(p, again); });
    QString const path = writePdf(pdf, "later-solids-and-nets");
    ToolResult const check = qpdfCheck(path);
    EXPECT_EQ(check.exitCode, 0) << check.out.toStdString() << check.err.toStdString();
}

TEST(SolidRecords, EveryLaterSolidComesBackAsItself)
{
    std::vector<Figure> all = figures();
    MShape holder("H");
    std::vector<CString> names;
    for (Figure& f : all) {
        names.push_back(f.shape->GetRuntimeClass()->m_className);
        holder.addElement(f.shape.release());
    }
    QByteArray const bytes = storedBytes(holder);
    MShape loaded;
    loadBytes(loaded, bytes);
    ASSERT_EQ(loaded.count(), int(names.size()));
    for (int i = 0; i < loaded.count(); ++i)
        EXPECT_EQ(CString(loaded.getElement(i)->GetRuntimeClass()->m_className), names[size_t(i)]);
    EXPECT_EQ(storedBytes(loaded), bytes);
}
