// The printable's preview window, its service picture and its decimal form:
// a window opens on the GUI thread only and shows the drawing, the picture
// is a cleaned SVG document, and number fractions become decimals.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QThread>
#include <QTimer>
#include <QXmlStreamReader>

#include <functional>

#include "common/ModalWindowProbe.h"
#include "common/TestPaths.h"
#include "math/expression/MExpression.h"
#include "math/objects/MOrderedPair.h"
#include "output/painting/MPrintable.h"
#include "ui/views/MPrintableWidget.h"

TEST(PrintableWindow, ModalPreviewShowsTheObjectAndCloses)
{
    MExpression e("(x+1)/(x-1)");
    ModalWindowSeen const w = whileModalWindowOpen([&] { e.showInNewWindow(150, true, "Preview"); });
    ASSERT_TRUE(w.seen);
    EXPECT_EQ(w.title, QStringLiteral("Preview"));
    EXPECT_EQ(w.object, &e);
    EXPECT_EQ(w.zoom, 150);
    EXPECT_GT(w.ink, 50) << "the preview shows nothing";
}

TEST(PrintableWindow, WindowThatIsNotModalStaysOpenOnItsOwn)
{
    MExpression e("x^2");
    e.showInNewWindow(100, false, CString());
    MPrintableWidgetGroup* group = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* g = qobject_cast<MPrintableWidgetGroup*>(w); g && g->isVisible())
            group = g;
    }
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getPrintableWidget()->object(), &e);
    EXPECT_GT(inkOf(group->getPrintableWidget()), 0);
    group->close();
    QApplication::processEvents();
}

TEST(PrintableWindow, NoWindowOffTheGuiThread)
{
    MExpression e("x");
    int const before = QApplication::topLevelWidgets().size();
    QThread* thread = QThread::create([&] { e.showInNewWindow(100, false, CString()); });
    thread->start();
    thread->wait();
    delete thread;
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
}

TEST(PrintableWindow, TreeDiagramsShowInAModalWindow)
{
    MExpression const e("x+1");
    for (bool withForm : {false, true}) {
        SCOPED_TRACE(withForm);
        ModalWindowSeen const w = whileModalWindowOpen([&] {
            if (withForm)
                e.displayWithTree(100);
            else
                e.displayTreeOnly(100);
        });
        ASSERT_TRUE(w.seen);
        EXPECT_TRUE(w.title.isEmpty());
        EXPECT_NE(w.object, nullptr);
        EXPECT_GT(w.ink, 50) << "the tree is not drawn";
    }
}

TEST(PrintableWindow, SvgBytesAreOneCleanedDocumentSizedToTheInk)
{
    MExpression e("(x+1)/(x-1)");
    QByteArray const svg = e.svgBytes();
    ASSERT_FALSE(svg.isEmpty());
    QFile file(dvTestOutputDir("printable") + "/fraction.svg");
    if (file.open(QIODevice::WriteOnly))
        file.write(svg);
    EXPECT_FALSE(svg.contains('\n')) << "written with line breaks";
    QXmlStreamReader xml(svg);
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), QLatin1String("svg"));
    QXmlStreamAttributes const a = xml.attributes();
    QStringList const box = a.value(QLatin1String("viewBox")).toString().split(QLatin1Char(' '));
    ASSERT_EQ(box.size(), 4);
    // The size is the view box's: one unit one pixel.
    EXPECT_EQ(a.value(QLatin1String("width")).toString(), box[2]);
    EXPECT_EQ(a.value(QLatin1String("height")).toString(), box[3]);
    // A fraction of this font is some 40 pixels tall and wide at 96 dpi.
    EXPECT_GT(box[2].toInt(), 30);
    EXPECT_LT(box[2].toInt(), 200);
    EXPECT_GT(box[3].toInt(), 30);
    EXPECT_LT(box[3].toInt(), 120);
    int drawn = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement
            && (xml.name() == QLatin1String("path") || xml.name() == QLatin1String("text")
                || xml.name() == QLatin1String("polyline") || xml.name() == QLatin1String("line")))
            ++drawn;
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(drawn, 0);
}

TEST(PrintableWindow, FractionsOfRealNumbersBecomeDecimals)
{
    MOrderedPair pair(MExpression("3/4"), MExpression("x/2"));
    pair.replaceFractionsOfRealNumbersWithDecimals();
    QList<MExpression*> const parts = pair.collectExpressions();
    ASSERT_EQ(parts.size(), 2);
    double value = 0;
    ASSERT_TRUE(parts[0]->asDecimal(value, 0, 0));
    EXPECT_DOUBLE_EQ(value, 0.75);
    EXPECT_FALSE(parts[0]->isFractionOfRealNumbers());
    EXPECT_EQ(parts[0]->getType(), MExpression::TypeTerm);
    // A quotient with a variable stays as it was.
    EXPECT_EQ(*parts[1], MExpression("x/2"));
}

TEST(PrintableWindow, SimplificationSamplerShowsItsTable)
{
    MExpression const e("(x^2-1)/(x+1)+2^(-1)");
    for (int checkWidth : {0, 1}) {
        SCOPED_TRACE(checkWidth);
        ModalWindowSeen const w = whileModalWindowOpen([&] { e.simplificationSampler(50, checkWidth); });
        ASSERT_TRUE(w.seen);
        EXPECT_EQ(w.zoom, 50);
        ASSERT_NE(w.object, nullptr);
        // Two pairs of columns of twelve rows under the boxed original: far
        // wider and taller than the expression alone.
        MTextSize const table = w.size;
        EXPECT_GT(table.height(), 12 * 300);
        EXPECT_GT(table.width(), 4 * 1000);
        EXPECT_GT(w.ink, 1000);
    }
}
