// The undo history on a bare main window over the document of g.
#include <gtest/gtest.h>

#include "DocumentFileSupport.h"
#include "DocumentTestSupport.h"
#include "app/MGlobalObject.h"
#include "common/OwnProductName.h"
#include "document/MUndoRedoWindow.h"

namespace {

class Window : public MUndoRedoWindow
{
public:
    int undoCount() const { return int(undoStates.size()); }
    int redoCount() const { return int(redoStates.size()); }
};

class UndoRedoTest : public ::testing::Test
{
protected:
    UndoRedoTest()
    {
        doc.init();
        listener = doc.docChangedSignal.connect([this] {
            ++changes;
            window.saveUndoState();
        });
        pageListener = doc.pageSetupSignal.connect([this] { ++pageChanges; });
        window.initializeUndoRedoStates();
    }
    ~UndoRedoTest() override
    {
        doc.docChangedSignal.disconnect(listener);
        doc.pageSetupSignal.disconnect(pageListener);
        doc.init();
    }

    // One change of each kind the history must restore.
    void change(int step)
    {
        doc.generators.AddTail(makeSet(step, "Step", 1, 10 * step));
        doc.heading.title = CString(QString("Title %1").arg(step));
        doc.setStartNum(step + 1);
        doc.setPageSizeId(step % 2 ? QPageSize::Legal : QPageSize::A4);
        doc.setPageOrientation(step % 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
        doc.setNumColumns(step % 2 ? 1 : 2);
        doc.setModifiedFlag(true);
    }

    DefaultPreferences prefs;
    OwnProductName name;
    WarningRecorder warnings;
    MDocument& doc = g.m_doc;
    Window window;
    std::uint64_t listener = 0;
    std::uint64_t pageListener = 0;
    int changes = 0;
    int pageChanges = 0;
};

} // namespace

TEST_F(UndoRedoTest, NothingToStepThroughAtFirst)
{
    EXPECT_FALSE(window.canUndo());
    EXPECT_FALSE(window.canRedo());
    doc.heading.title = "Unsaved";
    window.onUndo();
    window.onRedo();
    EXPECT_STREQ(doc.heading.title.data(), "Unsaved");
}

TEST_F(UndoRedoTest, UndoAndRedoMoveSnapshotsBetweenTheLists)
{
    change(1);
    change(2);
    change(3);
    window.onUndo();
    window.onUndo();
    EXPECT_EQ(window.undoCount(), 1);
    EXPECT_EQ(window.redoCount(), 2);
    EXPECT_TRUE(window.canUndo());
    EXPECT_TRUE(window.canRedo());

    window.onRedo();
    EXPECT_EQ(doc.generators.GetCount(), 2);
    EXPECT_STREQ(doc.heading.title.data(), "Title 2");

    change(4);
    EXPECT_EQ(window.redoCount(), 0) << "a new change empties redo";
    EXPECT_EQ(window.undoCount(), 3);
    EXPECT_FALSE(window.canRedo());
}

TEST_F(UndoRedoTest, UndoRestoresTheDocumentButNotTheAnswersFlag)
{
    change(1);
    change(2);
    doc.setRevealAnswers(false);
    doc.modified = false;
    int const changesBefore = changes;
    int const pageChangesBefore = pageChanges;

    window.onUndo();
    EXPECT_EQ(changes, changesBefore) << "no document-changed signal";
    EXPECT_EQ(pageChanges, pageChangesBefore) << "no page-setup signal";
    EXPECT_FALSE(doc.docChangedSignal.isBlocked());
    EXPECT_FALSE(doc.pageSetupSignal.isBlocked());

    ASSERT_EQ(doc.generators.GetCount(), 1);
    auto* set = dynamic_cast<DocTestSet*>(setAt(doc, 0));
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->option, 1);
    EXPECT_EQ(questionIds(set), QList<int>({10}));
    EXPECT_STREQ(doc.heading.title.data(), "Title 1");
    EXPECT_EQ(doc.startNum, 2);
    EXPECT_EQ(doc.pageSizeId, QPageSize::Legal);
    EXPECT_EQ(doc.orientation, QPageLayout::Landscape);
    EXPECT_EQ(doc.numColumns, 1);
    EXPECT_EQ(doc.revealAnswers, 0) << "kept as it was before the undo";
    EXPECT_EQ(set->getRevealAns(), 0);
    EXPECT_TRUE(doc.modified) << "a restore leaves the document modified";

    // The page setup the signal last announced is brought up to date, so
    // the next change does not announce the restored setup again.
    doc.setModifiedFlag(true);
    EXPECT_EQ(pageChanges, pageChangesBefore);
    EXPECT_TRUE(warnings.shown.isEmpty());
}
