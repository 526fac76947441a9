// The printable-object viewer: its controls follow the widget both ways,
// and its test pages print on a PDF writer with the right page counts.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSpinBox>

#include <memory>

#include "common/ExternalTools.h"
#include "common/PdfTestSupport.h"
#include "common/TestPaths.h"
#include "geometry/shapes/MSpiral.h"
#include "math/numbers/MNumber.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/TypesetFonts.h"
#include "ui/views/MPrintableWidget.h"
#include "ui/views/PrintTestPages.h"
#include "ui/views/PrintTestRowsSpiral.h"
#include "ui/views/Ui_MPrintableWidgetGroup.h"

namespace {

// Prints the viewer's chosen item to a PDF file and gives its page count.
int printedPages(MPrintableWidgetGroup& group, int item, QString const& name)
{
    QString const path = dvTestOutputDir("pdf") + "/" + name + ".pdf";
    {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        group.form()->printTestCombo->setCurrentIndex(item);
        DvPainter painter(&writer);
        group.printChosen(&painter);
    }
    EXPECT_EQ(qpdfCheck(path).exitCode, 0) << name.toStdString();
    QString const info = QString::fromUtf8(runTool("pdfinfo", {path}).out);
    QRegularExpressionMatch const m = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

TEST(PrintTestWindow, ControlsAndWidgetFollowEachOther)
{
    MPrintableWidgetGroup group;
    Ui_MPrintableWidgetGroup* ui = group.form();
    EXPECT_EQ(group.windowTitle(), "MPrintable Viewer");
    EXPECT_EQ(ui->printTestCombo->count(), 28);
    EXPECT_EQ(ui->printTestCombo->currentText(), "Current view");
    EXPECT_EQ(ui->printTestCombo->itemText(26), "All tests above");

    MPrintableWidget* widget = group.getPrintableWidget();
    ui->zoom->setValue(250);
    EXPECT_EQ(widget->zoom(), 250);
    widget->setZoom(75);
    EXPECT_EQ(ui->zoom->value(), 75);
    ui->zoom->setValue(5000);
    EXPECT_EQ(ui->zoom->value(), 1000);
    ui->boundingBox->setChecked(true);
    EXPECT_TRUE(widget->drawBoundingBox());
    widget->setDrawGrid(true);
    EXPECT_TRUE(ui->grid->isChecked());
    widget->setNumber(MNumber(21, 0));
    EXPECT_FALSE(ui->size->text().isEmpty());
}

TEST(PrintTestWindow, TestPagesPrintTheirPageCounts)
{
    DV_REQUIRE_TOOL("pdfinfo");
    MPrintableWidgetGroup group;
    group.getPrintableWidget()->setNumber(MNumber(-170, 0));
    struct Case
    {
        int item;
        int pages;
        char const* name;
    } const cases[] = {
        {0, 1, "printtest-current"},
        {6, 1, "printtest-basic"},
        {26, 24, "printtest-all"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(printedPages(group, c.item, c.name), c.pages) << c.item;
    QString const text = pdfText(dvTestOutputDir("pdf") + "/printtest-all.pdf");
    EXPECT_TRUE(text.contains("Geo Graphs Print Test"));
    EXPECT_TRUE(text.contains(QRegularExpression("W:\\s*\\d+\\s+H:\\s*\\d+\\s+D:\\s*\\d+")));
}

TEST(PrintTestWindow, StyleStrategySamplerRestoresTheBaseFont)
{
    DV_REQUIRE_TOOL("pdfinfo");
    MPrintableWidgetGroup group;
    QFont::StyleStrategy const before = setBaseFont()->styleStrategy();
    EXPECT_EQ(printedPages(group, 27, "printtest-strategies"), 12);
    EXPECT_EQ(setBaseFont()->styleStrategy(), before);
    QString const text = pdfText(dvTestOutputDir("pdf") + "/printtest-strategies.pdf");
    EXPECT_TRUE(text.contains("Font Style Strategy: PreferQuality")) << text.left(400).toStdString();
}

TEST(PrintTestWindow, RowsMoveTheCursorByTheirHeight)
{
    DvPainter measure{DvPainter::MeasureTag{}};
    CPoint cursor(0, -720);
    printTextBaseFont(&measure, CString("abcdefg"), cursor);
    EXPECT_EQ(cursor, CPoint(0, -1420));
    MNumber n(21, 0);
    CPoint at(0, 0);
    MTextSize const size = n.PDOutput(&measure, at, 1);
    printWithSize(&measure, n, cursor);
    EXPECT_EQ(cursor, CPoint(0, -1420 - int(size.height()) - 360));
}

namespace {

// The measured heights of a printed page's rows, read from their captions.
QList<int> captionHeights(QString const& pdf)
{
    QList<int> heights;
    QRegularExpression const caption("W:\\s*-?\\d+\\s+H:\\s*(-?\\d+)\\s+D:\\s*-?\\d+");
    for (QRegularExpressionMatchIterator it = caption.globalMatch(pdfText(pdf)); it.hasNext();)
        heights << it.next().captured(1).toInt();
    return heights;
}

} // namespace

TEST(PrintTestWindow, VerticalListPageShowsEveryList)
{
    DV_REQUIRE_TOOL("pdfinfo");
    MPrintableWidgetGroup group;
    EXPECT_EQ(printedPages(group, 23, "printtest-vertical-lists"), 1);
    QString const pdf = dvTestOutputDir("pdf") + "/printtest-vertical-lists.pdf";
    QString const text = pdfText(pdf);
    for (char const* line : {"Vertical List Print Test", "Line 1", "Line 2", "Line 3", "Surround style: PAREN_BOTH",
                             "Surround style: BRACE_RIGHT", "Dravo Software LLC"})
        EXPECT_TRUE(text.contains(line)) << line;
    // Seven three-line lists, then the mixed list, which holds a graph
    // 1.5 inches (2160 twips) high.
    QList<int> const heights = captionHeights(pdf);
    ASSERT_EQ(heights.size(), 8) << text.toStdString();
    for (int i = 1; i < 7; ++i)
        EXPECT_GE(heights[i], heights[0]) << i;
    EXPECT_GT(heights[0], 0);
    EXPECT_GT(heights[7], 2160 + heights[0] / 3);
}

TEST(PrintTestWindow, ShapePageShowsTheSpiralAtItsMeasuredSize)
{
    DV_REQUIRE_TOOL("pdfinfo");
    MPrintableWidgetGroup group;
    EXPECT_EQ(printedPages(group, 21, "printtest-shapes"), 1);
    std::unique_ptr<MSpiral> const spiral(makeTestPageSpiral());
    // Two turns out to radius 2100, its arrowhead and its dots.
    EXPECT_GT(spiral->count(), 30);
    DvPainter measure{DvPainter::MeasureTag{}};
    CPoint at(0, 0);
    MTextSize const size = spiral->PDOutput(&measure, at, 1);
    EXPECT_GT(size.width(), 3700);
    EXPECT_GT(size.height(), 3200);
    QString const pdf = dvTestOutputDir("pdf") + "/printtest-shapes.pdf";
    QString const caption = QString::asprintf("W:%4i  H:%3i  D:%3i", int(size.width()), int(size.height()),
                                              int(size.descent()));
    QString const text = pdfText(pdf).simplified();
    EXPECT_TRUE(text.contains(caption.simplified())) << caption.toStdString() << "\n" << text.toStdString();
}
