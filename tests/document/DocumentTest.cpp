#include <gtest/gtest.h>

#include <QStringList>

#include "DocumentTestSupport.h"
#include "document/MDocument.h"
#include "app/MGlobalObject.h"
#include "generator/MExpQuestion.h"
#include "generator/MQuestionPage.h"

namespace {

class DocumentTest : public ::testing::Test
{
protected:
    DocumentTest() { doc.init(); }

    CountingSet* addSet()
    {
        auto* set = new CountingSet;
        doc.generators.AddTail(set);
        return set;
    }

    DefaultPreferences prefs;
    MDocument doc;
};

TEST_F(DocumentTest, LetterPortraitGeometryWithDefaultMargins)
{
    EXPECT_EQ(doc.pageSizeId, QPageSize::Letter);
    EXPECT_EQ(doc.getPhysicalPageSize(), CSize(12240, 15840));
    EXPECT_EQ(doc.getUsablePageSize(), CSize(10548, 15840 - 576 - 432));
    EXPECT_EQ(doc.getUsablePageRect(), CRect(972, -576, 11520, 432 - 15840));
    EXPECT_EQ(doc.getWholePageWrapWidth(), 9396);
    EXPECT_EQ(doc.getHalfPageWrapWidth(), 4122);
}

TEST_F(DocumentTest, WrapWidthsNeverFallBelowTheMinimum)
{
    struct Case
    {
        int left;
        int right;
        int whole;
        int half;
    };
    // Usable widths 8640, 8641 (odd: the half truncates), 8642 and 1240.
    for (Case c : {Case{1800, 1800, 7488, 3168}, Case{1800, 1799, 7489, 3168},
                   Case{1799, 1799, 7490, 3169}, Case{5500, 5500, 3168, 3168}}) {
        doc.setMargins(CRect(c.left, 576, c.right, 432));
        EXPECT_EQ(doc.getWholePageWrapWidth(), c.whole) << c.left << " " << c.right;
        EXPECT_EQ(doc.getHalfPageWrapWidth(), c.half) << c.left << " " << c.right;
    }
}

TEST_F(DocumentTest, LandscapeSwapsThePageButNotThePaper)
{
    doc.setPageOrientation(QPageLayout::Landscape);
    EXPECT_EQ(doc.getPhysicalPageSize(), CSize(15840, 12240));
    EXPECT_DOUBLE_EQ(doc.paperWidth, 215.9);
    EXPECT_DOUBLE_EQ(doc.paperHeight, 279.4);
    EXPECT_EQ(doc.getUsablePageRect(), CRect(972, -576, 15840 - 720, 432 - 12240));
}

TEST_F(DocumentTest, PaperSizeFollowsThePageSizeId)
{
    struct Case
    {
        QPageSize::PageSizeId id;
        double width;
        double height;
    };
    for (Case c : {Case{QPageSize::Legal, 215.9, 355.6}, Case{QPageSize::A4, 210, 297},
                   Case{QPageSize::B5, 176, 250}, Case{QPageSize::Letter, 215.9, 279.4}}) {
        doc.setPageSizeId(c.id);
        EXPECT_DOUBLE_EQ(doc.paperWidth, c.width) << int(c.id);
        EXPECT_DOUBLE_EQ(doc.paperHeight, c.height) << int(c.id);
    }
    doc.setPageSizeId(QPageSize::A4);
    EXPECT_EQ(doc.getPhysicalPageSize(), CSize(11906, 16838));
}

TEST_F(DocumentTest, InitTakesThePreferencesAndDropsTheSets)
{
    g.m_prefs.m_defaultPageSize = QPageSize::A4;
    g.m_prefs.m_defaultPageOrientation = 1;
    g.m_prefs.m_tightLayout = 1;
    g.m_prefs.m_margins = CRect(1, 2, 3, 4);
    g.m_prefs.m_title = "Quiz";
    addSet();
    doc.numColumns = 1;
    doc.startNum = 9;
    int raised = 0;
    doc.docChangedSignal.connect([&] { ++raised; });
    doc.pageSetupSignal.connect([&] { ++raised; });

    doc.init();

    EXPECT_EQ(doc.generators.GetCount(), 0);
    EXPECT_EQ(doc.pageSizeId, QPageSize::A4);
    EXPECT_DOUBLE_EQ(doc.paperWidth, 210);
    EXPECT_EQ(doc.orientation, QPageLayout::Landscape);
    EXPECT_EQ(doc.margins, CRect(1, 2, 3, 4));
    EXPECT_EQ(doc.layoutTechnique, MLayoutTechnique::Tight);
    EXPECT_EQ(doc.numColumns, 2);
    EXPECT_EQ(doc.startNum, 1);
    EXPECT_TRUE(doc.revealAnswers);
    EXPECT_EQ(doc.assignmentPageCount, 1);
    EXPECT_TRUE(doc.heading == g.m_prefs.getHeading());
    EXPECT_EQ(doc.heading.title, CString("Quiz"));
    EXPECT_EQ(doc.heading.version, 1);
    EXPECT_EQ(raised, 0);
}

TEST_F(DocumentTest, SetModifiedFlagRaisesPageSetupThenDocumentChanged)
{
    QStringList calls;
    doc.pageSetupSignal.connect([&] { calls << "page"; });
    doc.docChangedSignal.connect([&] { calls << "doc1"; });
    doc.docChangedSignal.connect([&] { calls << "doc2"; });
    doc.setModifiedFlag(false);
    calls.clear();

    doc.setPageOrientation(QPageLayout::Landscape);
    doc.setModifiedFlag(false);
    EXPECT_EQ(calls, QStringList({"page", "doc1", "doc2"}));
    calls.clear();
    doc.setModifiedFlag(true);
    EXPECT_EQ(calls, QStringList({"doc1", "doc2"}));
    EXPECT_TRUE(doc.modified);

    calls.clear();
    doc.setPageSizeId(QPageSize::Legal);
    doc.setModifiedFlag(false);
    EXPECT_EQ(calls, QStringList({"page", "doc1", "doc2"}));
    EXPECT_FALSE(doc.modified);
}

TEST_F(DocumentTest, BlockedSignalCallsNoOneButStillRecordsThePageSetup)
{
    int pageCalls = 0;
    int docCalls = 0;
    doc.pageSetupSignal.connect([&] { ++pageCalls; });
    doc.docChangedSignal.connect([&] { ++docCalls; });
    doc.setModifiedFlag(false);
    pageCalls = docCalls = 0;

    doc.pageSetupSignal.blockSignal(true);
    doc.docChangedSignal.blockSignal(true);
    doc.setPageSizeId(QPageSize::A4);
    doc.setModifiedFlag(true);
    EXPECT_EQ(pageCalls, 0);
    EXPECT_EQ(docCalls, 0);
    EXPECT_EQ(doc.lastPageSizeId, QPageSize::A4);

    doc.pageSetupSignal.blockSignal(false);
    doc.docChangedSignal.blockSignal(false);
    doc.setModifiedFlag(true);
    EXPECT_EQ(pageCalls, 0);
    EXPECT_EQ(docCalls, 1);
}

TEST_F(DocumentTest, DisconnectedListenerIsNotCalled)
{
    int first = 0;
    int second = 0;
    auto const id = doc.docChangedSignal.connect([&] { ++first; });
    doc.docChangedSignal.connect([&] { ++second; });
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(doc.docChangedSignal.disconnect(id));
    doc.setModifiedFlag(true);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(DocumentTest, SetNumColumnsRefusesAllButAChangeToOneOrTwo)
{
    CountingSet* a = addSet();
    CountingSet* b = addSet();
    ASSERT_EQ(doc.numColumns, 2);
    for (int n : {0, 3, 2, -1}) {
        EXPECT_FALSE(doc.setNumColumns(n)) << n;
        EXPECT_EQ(doc.numColumns, 2);
    }
    EXPECT_EQ(a->sizeResets + b->sizeResets, 0);

    EXPECT_TRUE(doc.setNumColumns(1));
    EXPECT_EQ(doc.numColumns, 1);
    EXPECT_EQ(a->sizeResets, 1);
    EXPECT_EQ(b->sizeResets, 1);
}

TEST_F(DocumentTest, TypeIsTenUntilAnySetHoldsAQuestion)
{
    EXPECT_EQ(doc.getType(), 10);
    addSet();
    CountingSet* second = addSet();
    EXPECT_EQ(doc.getType(), 10);
    second->questionList.AddTail(new MExpQuestion);
    EXPECT_EQ(doc.getType(), 11);
}

TEST_F(DocumentTest, RevealAnswersReachesEverySet)
{
    CountingSet* a = addSet();
    CountingSet* b = addSet();
    doc.setRevealAnswers(false);
    EXPECT_FALSE(doc.revealAnswers);
    EXPECT_FALSE(a->revealAnswers);
    EXPECT_FALSE(b->revealAnswers);
    doc.setRevealAnswers(true);
    EXPECT_TRUE(a->revealAnswers);
    EXPECT_TRUE(b->revealAnswers);
}

TEST_F(DocumentTest, SetHeadingAndVersionReplaceTheHeading)
{
    MHeading other;
    other.title = "Other";
    other.includeDate = true;
    other.version = 4;
    doc.setHeading(other);
    EXPECT_TRUE(doc.heading == other);
    doc.setVersion(7);
    EXPECT_EQ(doc.heading.version, 7);
    EXPECT_EQ(doc.heading.title, CString("Other"));
}

} // namespace

TEST(OpenDocument, TellsQuestionsItsPageAndColumns)
{
    MDocument& open = g.m_doc;
    open.init();
    EXPECT_EQ(MQuestionPage::usablePageHeight(), open.getUsablePageSize().cy);
    EXPECT_EQ(MQuestionPage::numColumns(), 2);
    open.setPageOrientation(QPageLayout::Landscape);
    EXPECT_EQ(MQuestionPage::usablePageHeight(), open.getUsablePageSize().cy);
    open.setNumColumns(1);
    EXPECT_EQ(MQuestionPage::numColumns(), 1);

    // Another document (a copy, a file read for merging) changes nothing.
    MDocument other;
    other.init();
    other.setNumColumns(1);
    other.setPageSizeId(QPageSize::Legal);
    EXPECT_EQ(MQuestionPage::numColumns(), 1);
    EXPECT_EQ(MQuestionPage::usablePageHeight(), open.getUsablePageSize().cy);
    open.init();
}
