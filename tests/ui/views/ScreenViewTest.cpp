// The on-screen pages and the view that holds them: sizes and coordinates,
// the page shadow, punch holes, the page column following the document, and
// the zoom's range.
#include <gtest/gtest.h>

#include <QPainterPath>
#include <QPixmap>
#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

#include "app/MGlobalObject.h"
#include "common/RecordingSink.h"
#include "common/RunTestGenerator.h"
#include "document/MDocument.h"
#include "generator/MQuestionPage.h"
#include "helpers/problems/NumericUtils.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"
#include "ui/views/MScreenAssignment.h"
#include "ui/views/MScreenPage.h"

namespace {

class ScreenViewTest : public ::testing::Test
{
protected:
    ScreenViewTest() : m_saved(g.m_prefs)
    {
        g.m_prefs.init();
        g.m_doc.init();
    }
    ~ScreenViewTest() override
    {
        g.m_doc.init();
        g.m_prefs = m_saved;
        MQuestionPage::setUsablePageHeight(m_usableHeight);
        MQuestionPage::setNumColumns(m_columns);
    }

    RunTestGenerator* addSet(int n, int space = 480)
    {
        auto* set = new RunTestGenerator;
        set->directions = "Evaluate.";
        set->setStartNum(m_nextNumber);
        for (int i = 0; i < n; ++i)
            EXPECT_TRUE(set->addQuestion(makeRunTestQuestion(m_nextId++)));
        set->setSpaceTrailing(space);
        m_nextNumber += n;
        g.m_doc.generators.AddTail(set);
        return set;
    }

    // The screen's resolution as the pages' measuring painters see it.
    static int dpi() { return QPixmap(5, 5).logicalDpiX(); }
    static int toPixels(int twips) { return roundToInt(twips * double(dpi()) / 1440.0); }

private:
    MPreferences m_saved;
    int m_usableHeight = MQuestionPage::usablePageHeight();
    int m_columns = MQuestionPage::numColumns();
    int m_nextId = 1;
    int m_nextNumber = 1;
};

TEST_F(ScreenViewTest, LetterPageSizeHintIsThePaperAtTheZoomPlusPadding)
{
    g.m_doc.setPageSizeId(QPageSize::Letter);
    g.m_doc.orientation = QPageLayout::Portrait;
    MScreenAssignment view;
    MScreenPage page(1, &g.m_doc, &view);
    // 8.5 x 11 inches: 612 x 792 at 72 dpi, 816 x 1056 offscreen at 96.
    QSize const expected(toPixels(12240) + 24, toPixels(15840) + 24);
    EXPECT_EQ(page.sizeHint(), expected);

    view.setZoom(200);
    EXPECT_EQ(page.sizeHint(), QSize(2 * toPixels(12240) + 24, 2 * toPixels(15840) + 24));

    // At device pixel ratio 2 the image has twice the pixels and padding 24.
    page.devicePixelRatioChanged(2.0);
    EXPECT_EQ(page.getPadding(), 24);
    EXPECT_EQ(page.image().size(), page.sizeHint() * 2);
}

TEST_F(ScreenViewTest, PagePositionsAndPixelsInvertEachOther)
{
    g.m_doc.setPageSizeId(QPageSize::Letter);
    MScreenAssignment view;
    MScreenPage page(1, &g.m_doc, &view);
    EXPECT_EQ(page.getPagePos(12, 12), CPoint(0, 0));
    CPoint const inPadding = page.getPagePos(5, 5);
    EXPECT_LT(inPadding.x, 0);
    EXPECT_GT(inPadding.y, 0);
    for (int zoom : {100, 150, 37}) {
        view.setZoom(zoom);
        for (QPoint p : {QPoint(12, 12), QPoint(100, 200), QPoint(640, 3), QPoint(333, 777)}) {
            QPoint const back = page.getPixelPos(page.getPagePos(p.x(), p.y()));
            EXPECT_LE(std::abs(back.x() - p.x()), 1) << zoom;
            EXPECT_LE(std::abs(back.y() - p.y()), 1) << zoom;
        }
    }
}

TEST_F(ScreenViewTest, ShadowFadesQuadraticallyFromThePaper)
{
    int const expected[] = {150, 126, 104, 84, 66, 51, 37, 26, 16, 9, 4, 1};
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(dv_pageShadowAlpha(k, 12), expected[k]) << k;
}

TEST_F(ScreenViewTest, PunchHolesFollowThePaperSize)
{
    struct Case
    {
        QPageSize::PageSizeId size;
        QPageLayout::Orientation orientation;
        int holes;
    };
    Case const cases[] = {
        {QPageSize::Letter, QPageLayout::Portrait, 3},
        {QPageSize::Letter, QPageLayout::Landscape, 3},
        {QPageSize::A3, QPageLayout::Portrait, 2},
        {QPageSize::A4, QPageLayout::Portrait, 4},
        {QPageSize::A5, QPageLayout::Portrait, 4},
        {QPageSize::Legal, QPageLayout::Portrait, 0},
        {QPageSize::Executive, QPageLayout::Portrait, 0},
        {QPageSize::A2, QPageLayout::Portrait, 0},
    };
    for (Case const& c : cases) {
        g.m_doc.setPageSizeId(c.size);
        g.m_doc.orientation = c.orientation;
        RecordingSink sink;
        DvPainter painter(&sink, 816, 1056);
        prepareOutputPD(&painter, 0, 1.0);
        dv_drawPunchHoles(painter, &g.m_doc, 0);
        ASSERT_EQ(sink.count("drawEllipse"), c.holes) << int(c.size);
        if (c.size != QPageSize::Letter)
            continue;
        // Centres: half an inch in from the edge, 4.25 inches apart, around
        // the middle of the long side.
        QList<QPointF> centres;
        for (SinkCall const& call : sink.calls)
            centres.append(call.rect.center());
        if (c.orientation == QPageLayout::Portrait) {
            EXPECT_EQ(centres[0], QPointF(720, -7920));
            EXPECT_EQ(centres[1], QPointF(720, -7920 + 6120));
            EXPECT_EQ(centres[2], QPointF(720, -7920 - 6120));
        } else {
            // Along the top edge, centred across the 11-inch width.
            EXPECT_EQ(centres[0], QPointF(7920, -720));
            EXPECT_EQ(centres[1], QPointF(7920 - 6120, -720));
        }
    }
}

TEST_F(ScreenViewTest, DropBracketMarksWhereTheDraggedQuestionLands)
{
    g.m_doc.setPageSizeId(QPageSize::Letter);
    MScreenAssignment view;
    MScreenPage page(1, &g.m_doc, &view);
    // A target box from (1000, -2000) to (5000, -3000) in twips.
    QRect target(QPoint(1000, -2000), QPoint(4999, -3001));
    struct Case
    {
        int from;
        int to;
        QList<QPointF> points;
    };
    Case const cases[] = {
        // Moving up, before the target: along its top edge, down its left.
        {7, 3, {{1500, -2000}, {1000, -2000}, {1000, -2500}}},
        // Moving down, after it: along its bottom edge, up its right.
        {7, 9, {{4499, -3001}, {4999, -3001}, {4999, -2501}}},
    };
    for (Case const& c : cases) {
        page.clearDragDropIndicatorRect(false);
        page.setDragDropIndicator(target, c.to, c.from);
        RecordingSink sink;
        DvPainter painter(&sink, 816, 1056);
        page.drawDragDropIndicator(painter);
        ASSERT_EQ(sink.count("drawPath"), 1) << c.to;
        QPainterPath const& path = sink.calls.last().path;
        ASSERT_EQ(path.elementCount(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(QPointF(path.elementAt(i)), c.points[i]) << c.to << " " << i;
        EXPECT_EQ(sink.calls.last().pen.width(), 35);
    }
}

TEST_F(ScreenViewTest, PageColumnFollowsTheDocumentsLength)
{
    g.m_doc.setPageSizeId(QPageSize::Letter);
    QList<int> deleted;
    MScreenAssignment view;
    // A length of 3.x pages (answer key included) gets four page widgets.
    while (g.m_doc.computeLength(true, false) <= 3.0)
        addSet(4);
    ASSERT_LT(g.m_doc.computeLength(true, false), 4.0);
    g.m_doc.setModifiedFlag(true);
    ASSERT_EQ(view.pageCount(), 4);

    for (int i = 1; i <= 4; ++i)
        QObject::connect(view.pageWidget(i), &QObject::destroyed, [&deleted, i] { deleted.append(i); });
    MScreenPage* first = view.pageWidget(1);
    // Shorter: pages go from the end, the last first; the others stay.
    while (g.m_doc.generators.GetCount() > 0)
        delete static_cast<MGenerator*>(g.m_doc.generators.RemoveTail());
    int const wanted = roundUp(g.m_doc.computeLength(true, false));
    ASSERT_LE(wanted, 2);
    g.m_doc.setModifiedFlag(true);
    EXPECT_EQ(view.pageCount(), wanted);
    QList<int> expected;
    for (int i = 4; i > wanted; --i)
        expected.append(i);
    EXPECT_EQ(deleted, expected);
    EXPECT_EQ(view.pageWidget(1), first);
    deleted.clear();
}

TEST_F(ScreenViewTest, PageNumbersAreCurrentOnTheChangeThatMakesASecondPage)
{
    g.m_doc.setPageSizeId(QPageSize::Letter);
    g.m_prefs.m_pageNum = 1;
    MScreenAssignment view;
    addSet(2);
    g.m_doc.setModifiedFlag(true);
    while (g.m_doc.computeLength(false, false) <= 1.0)
        addSet(4);
    // One change makes the assignment two pages: the view draws it at once
    // with the page count of this change.
    g.m_doc.assignmentPageCount = 1;
    g.m_doc.setModifiedFlag(true);
    ASSERT_GE(view.pageCount(), 2);
    EXPECT_EQ(g.m_doc.assignmentPageCount, 2);

    RecordingSink sink;
    DvPainter painter(&sink, 816, 1056);
    prepareOutputPD(&painter, 0, 1.0);
    g.m_doc.renderPageToScreen(&painter, 1);
    EXPECT_TRUE(sink.texts().contains("-1-")) << sink.texts().join('|').toStdString();
    QImage const shown = view.pageWidget(1)->image().toImage();
    view.pageWidget(1)->renderPage();
    EXPECT_EQ(shown, view.pageWidget(1)->image().toImage());
}

TEST_F(ScreenViewTest, ZoomTakesOneToAThousandAndOnlyChanges)
{
    MScreenAssignment view;
    int raised = 0;
    view.zoomChangedSignal.connect([&raised] { ++raised; });
    for (int refused : {0, -5, 1001, 100}) {
        view.setZoom(refused);
        EXPECT_EQ(view.getZoom(), 100) << refused;
    }
    EXPECT_EQ(raised, 0);
    view.setZoom(1000);
    EXPECT_EQ(view.getZoom(), 1000);
    view.setZoom(1);
    EXPECT_EQ(view.getZoom(), 1);
    EXPECT_EQ(raised, 2);
}

TEST_F(ScreenViewTest, ViewMapsPagePositionsThroughItsPages)
{
    g.m_doc.setPageSizeId(QPageSize::Letter);
    MScreenAssignment view;
    while (g.m_doc.computeLength(true, false) <= 1.0)
        addSet(4);
    g.m_doc.setModifiedFlag(true);
    view.resize(view.sizeHint());
    view.show();
    ASSERT_GE(view.pageCount(), 2);
    QPoint const origin = view.pageWidget(2)->pos();
    // One inch right and half an inch down of page 2's paper corner.
    QPoint const expected = origin + QPoint(12 + toPixels(1440), 12 + toPixels(720));
    EXPECT_EQ(view.getPixelPos(MOutputLocation(2, CPoint(1440, -720))), expected);
    MOutputLocation const back = view.getPagePos(expected.x(), expected.y());
    EXPECT_EQ(back.page, 2);
    EXPECT_EQ(back.point, CPoint(1440, -720));

    // The gap between pages hits no page; a page without widget keeps its point.
    QPoint const gap(origin.x() + 100, origin.y() - 5);
    EXPECT_EQ(view.getPagePos(gap.x(), gap.y()).page, -1);
    EXPECT_EQ(view.getPixelPos(MOutputLocation(99, CPoint(7, -9))), QPoint(7, -9));
}

TEST_F(ScreenViewTest, EnsureVisibleShowsTheTopOfATallRectangle)
{
    g.m_doc.setPageSizeId(QPageSize::Letter);
    while (g.m_doc.computeLength(true, false) <= 2.0)
        addSet(4);
    QScrollArea area;
    area.setFrameShape(QFrame::NoFrame);
    area.setWidgetResizable(true);
    auto* view = new MScreenAssignment;
    area.setWidget(view);
    g.m_doc.setModifiedFlag(true);
    area.resize(900, 300);
    area.show();
    QCoreApplication::processEvents();
    QScrollBar* bar = area.verticalScrollBar();
    int const vh = area.viewport()->height();
    ASSERT_GT(bar->maximum(), 2000);

    // Empty sets and views outside a scroll area change nothing.
    RunTestGenerator empty;
    view->ensureVisible(static_cast<MGenerator*>(&empty));
    EXPECT_EQ(bar->value(), 0);
    MScreenAssignment loose;
    loose.ensureVisible(QRect(0, 1500, 100, 1000));

    // Taller than the viewport: the middle of its top viewport-high part,
    // half a viewport of margin.
    view->ensureVisible(QRect(0, 1500, 100, 1000));
    int const y = (1500 + 1500 + vh - 1) / 2;
    EXPECT_EQ(bar->value(), y - vh / 2);
}

TEST_F(ScreenViewTest, PagesRedrawTheirPaperWhenTheSchemeChanges)
{
    g.applyColorSchemePreference(MColorSchemePreference::Light);
    g.m_doc.setPageSizeId(QPageSize::Letter);
    MScreenAssignment view;
    view.show();
    ASSERT_GE(view.pageCount(), 1);
    MScreenPage* page = view.pageWidget(1);
    // A point in the left margin, halfway down.
    auto paperInMargin = [page] {
        QImage const image = page->image().toImage();
        int const p = page->getPadding();
        return QColor(image.pixel(p + 5, image.height() / 2));
    };
    EXPECT_EQ(paperInMargin(), QColor(Qt::white));
    g.applyColorSchemePreference(MColorSchemePreference::Dark);
    QCoreApplication::processEvents();
    EXPECT_EQ(paperInMargin(), QColor(240, 240, 240));
    g.applyColorSchemePreference(MColorSchemePreference::System);
    QCoreApplication::processEvents();
}

TEST_F(ScreenViewTest, LightBackgroundRunsFromLightToDarkerGrey)
{
    g.applyColorSchemePreference(MColorSchemePreference::Light);
    MScreenAssignment view;
    view.resize(400, 300);
    QImage const image = view.grab().toImage();
    EXPECT_EQ(QColor(image.pixel(0, 150)), QColor(200, 200, 200));
    EXPECT_EQ(QColor(image.pixel(image.width() - 1, 150)), QColor(160, 160, 160));
    g.applyColorSchemePreference(MColorSchemePreference::System);
}

} // namespace
