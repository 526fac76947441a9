// A page holding a painted graph and a number line through the program's
// own PDF and SVG writers, and the math-object holder of both.
#include <gtest/gtest.h>

#include "common/ExternalTools.h"
#include "common/GraphTestSupport.h"
#include "common/PdfTestSupport.h"
#include "foundation/CRect.h"
#include "geometry/graphs/MGraph.h"
#include "geometry/graphs/MGraphFeature.h"
#include "geometry/graphs/MInterval.h"
#include "geometry/graphs/MLineGraph.h"
#include "math/numbers/MMathObject.h"
#include "output/painting/DvSvgEmitter.h"

namespace {

MGraph inequalityGraph(bool strict)
{
    MGraph graph;
    graph.addFeature(MGraphFunction(MExpression("x^2-3"), 0xFF0000, 18, 10, strict ? 40 : 60));
    graph.addFeature(MVerticalLine(-1, 0xFF0000, 18, 10, strict ? 50 : 70));
    graph.addFeature(MGraphPoint(MOrderedPair(MExpression(1), MExpression(2)), 0xFF, 18, 10));
    return graph;
}

MLineGraph rayLine()
{
    MLineGraph line;
    line.addInterval(MInterval(0, -3, MInterval::kInfinity, 0));
    line.addInterval(MInterval(1, -MInterval::kInfinity, -7, 1));
    return line;
}

// The graph at one inch in and down, the number line below it.
void drawPage(DvPainter& p, MGraph& graph, MLineGraph& line)
{
    CPoint at(1440, -1440);
    graph.PDOutputGraph(&p, at, 0);
    CPoint below(1440, -1440 - 4820 - 400);
    line.PDOutputGraph(&p, below, 0);
}

QByteArray svgPage(MGraph graph, MLineGraph line)
{
    DvSvgEmitter e;
    e.begin(816, 1056);
    {
        DvPainter p(&e, 816, 1056);
        prepareOutputPD(&p, 0, 1.0);
        drawPage(p, graph, line);
    }
    return e.end();
}

} // namespace

TEST(GraphOutput, PdfPageChecksAndRenders)
{
    DV_REQUIRE_TOOL("qpdf");
    DV_REQUIRE_TOOL("pdftoppm");
    MGraph graph = inequalityGraph(true);
    MLineGraph line = rayLine();
    QByteArray const pdf = onePagePdf([&](DvPainter& p) { drawPage(p, graph, line); });
    QString const path = writePdf(pdf, "painted-graph-and-number-line");
    ToolResult const check = qpdfCheck(path);
    EXPECT_EQ(check.exitCode, 0) << check.out.toStdString() << check.err.toStdString();

    // 72 dpi: twenty logical units a pixel.
    QImage const page = pdfRender(path, 72);
    ASSERT_FALSE(page.isNull());
    auto at = [&](double x, double y) { return page.pixelColor(int(x / 20), int(-y / 20)); };
    auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3
               && std::abs(a.blue() - b.blue()) <= 3;
    };
    // y < x^2 - 3 and x > -1: at (3.5, 4.5) shaded, at (-3.5, 4.5) not.
    EXPECT_TRUE(near(at(1440 + 250 + 8.5 * 432, -1440 - 250 - 0.5 * 432), QColor(220, 220, 220)));
    EXPECT_TRUE(near(at(1440 + 250 + 1.5 * 432, -1440 - 250 - 0.5 * 432), QColor(255, 255, 255)));
    // The number line's bar right of its open dot.
    double const lineTop = -1440 - 4820 - 400;
    EXPECT_TRUE(near(at(1440 + 1258 + 400, lineTop - 72), QColor(10, 10, 240)));
}

TEST(GraphOutput, StrictBoundariesAreDashedInSvg)
{
    QByteArray const strict = svgPage(inequalityGraph(true), rayLine());
    QByteArray const inclusive = svgPage(inequalityGraph(false), rayLine());
    // The dashed curve and the dashed vertical line.
    EXPECT_EQ(strict.count("stroke-dasharray"), 2) << strict.toStdString();
    EXPECT_EQ(inclusive.count("stroke-dasharray"), 0);
    DV_REQUIRE_TOOL("xmllint");
    EXPECT_EQ(xmllintCheck(strict).exitCode, 0);
}

TEST(GraphOutput, MathObjectsHoldGraphsAndNumberLines)
{
    MGraph graph = inequalityGraph(false);
    MMathObject heldGraph(graph);
    EXPECT_EQ(heldGraph.getKind(), MMathObject::Graph);
    EXPECT_EQ(std::string(heldGraph.dvDescribe(0).data()), "a coordinate plane");
    EXPECT_EQ(std::string(heldGraph.print().data()), "(GRAPH)");
    EXPECT_EQ(heldGraph.getSignature(), 608u);
    EXPECT_EQ(heldGraph.getSize(nullptr), MTextSize(4820, 4820, 4820));
    MMathObject other{MGraph(graph)};
    EXPECT_TRUE(heldGraph == other);
    heldGraph.changeToRed();
    auto const* red = static_cast<MGraph const*>(heldGraph.getObject());
    EXPECT_EQ(red->getAnswerFlag(), 1);
    EXPECT_EQ(red->functions()[0]->getColor(), 0x0A0AFFu);
    EXPECT_TRUE(heldGraph == other); // colours take no part

    MLineGraph line = rayLine();
    MMathObject heldLine(line);
    EXPECT_EQ(std::string(heldLine.dvDescribe(0).data()), "a number line");
    MTextSize const size = heldLine.getSize(nullptr);
    EXPECT_EQ(size.width(), 3380);
    heldLine.changeToRed();
    EXPECT_EQ(static_cast<MLineGraph const*>(heldLine.getObject())->getColorMode(), 1);

    // Drawing moves the origin by the width, and the line hangs from its
    // top at the ascent above the baseline.
    RecordingSinkPage page;
    CPoint origin(1000, -3000);
    heldLine.PDOutput(&page.painter, origin, 0);
    EXPECT_EQ(origin, CPoint(1000 + 3380, -3000));
    double axisY = 0;
    for (SinkCall const& c : page.sink.calls)
        if (c.op == QLatin1String("drawLine") && c.pen.width() == 24)
            axisY = c.line.y1();
    EXPECT_EQ(axisY, -3000 + size.ascent() - 72);

    CPoint graphOrigin(0, 0);
    heldGraph.PDOutput(&page.painter, graphOrigin, 0);
    EXPECT_EQ(graphOrigin, CPoint(4820, 0));
}
