// The General page's line-thickness preview: the graph it shows, the edited
// thickness applied over the stored one, and the dark-theme colours.
#include <gtest/gtest.h>

#include <QComboBox>

#include "app/ColorScheme.h"
#include "app/MGlobalObject.h"
#include "geometry/elements/MSimplePolyLine.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/graphs/MGeometryGraph.h"
#include "geometry/shapes/MLineSegment.h"
#include "ui/preferences/MPreferencePages.h"
#include "ui/views/MPrintableWidget.h"

namespace {

class GeneralPagePreviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = g.m_prefs;
        g.m_prefs.init();
        prefs.init();
    }
    void TearDown() override
    {
        g.m_prefs = saved;
        applyApplicationColorScheme(MColorScheme::Unknown);
    }

    static MGeometryGraph* shown(MPreferencePageGeneral& page)
    {
        auto* preview = page.findChild<MPrintableWidget*>("diagramPreview");
        return preview ? dynamic_cast<MGeometryGraph*>(preview->object()) : nullptr;
    }
    static int curveThickness(MGeometryGraph* graph)
    {
        auto* curve = dynamic_cast<MShape*>(graph->getElement("Curve", 1));
        auto lines = curve ? curve->findElementsByType<MSimplePolyLine>() : QList<MSimplePolyLine*>();
        return lines.isEmpty() ? -1 : lines.first()->style().thickness();
    }

    MPreferences saved;
    MPreferences prefs;
};

} // namespace

TEST_F(GeneralPagePreviewTest, PreviewShowsTheEditedThickness)
{
    MPreferencePageGeneral page(&prefs, nullptr);
    MGeometryGraph* graph = shown(page);
    ASSERT_NE(graph, nullptr);
    int xmin, xmax, ymin, ymax;
    graph->getLogicalSize(xmin, xmax, ymin, ymax);
    EXPECT_EQ(xmin, -8);
    EXPECT_EQ(ymin, 0);
    EXPECT_EQ(curveThickness(graph), 20);
    EXPECT_EQ(graph->getXAxis()->getBasicShape()->style().thickness(), 14);
    EXPECT_EQ(graph->getXAxis()->getBasicShape()->style().colorRef(), 0u);

    // "Boldest" over a stored "Normal": twice as wide.
    page.findChild<QComboBox*>("lineBoldness")->setCurrentIndex(2);
    graph = shown(page);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(curveThickness(graph), 40);
    EXPECT_EQ(graph->getXAxis()->getBasicShape()->style().thickness(), 28);

    // A stored factor of 2 shown at "Normal" halves the widths.
    g.m_prefs.m_lineThickness = 2.0;
    page.findChild<QComboBox*>("lineBoldness")->setCurrentIndex(0);
    EXPECT_EQ(curveThickness(shown(page)), 10);

    // A stored factor that is not positive does not divide.
    g.m_prefs.m_lineThickness = 0;
    page.updateThicknessPreviewWidget();
    EXPECT_EQ(curveThickness(shown(page)), 20);
}

TEST_F(GeneralPagePreviewTest, DarkThemeRecoloursAxesAndCurve)
{
    g.applyColorSchemePreference(MColorSchemePreference::Dark);
    ASSERT_TRUE(g.useDarkTheme());
    MPreferencePageGeneral page(&prefs, nullptr);
    MGeometryGraph* graph = shown(page);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->getXAxis()->getBasicShape()->style().colorRef(), 0xFFFFFFu);
    EXPECT_EQ(graph->getYAxis()->getBasicShape()->style().colorRef(), 0xFFFFFFu);
    auto* curve = dynamic_cast<MShape*>(graph->getElement("Curve", 1));
    ASSERT_NE(curve, nullptr);
    for (auto* line : curve->findElementsByType<MSimplePolyLine>())
        EXPECT_EQ(line->style().colorRef(), 0x00AA00u);
    auto* gridLine = dynamic_cast<MSimpleLineSegment*>(graph->getElement("x = 1", 0));
    ASSERT_NE(gridLine, nullptr);
    EXPECT_EQ(gridLine->style().colorRef(), 0x9B9B9Bu);
}
