// The view's question commands and their context menu: stepping through the
// questions, moving, deleting, changing type and space, the menu's enabled
// states and the clipboard image of one question.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <memory>

#include "app/MGlobalObject.h"
#include "common/ModalAnswer.h"
#include "common/RunTestGenerator.h"
#include "document/MDocument.h"
#include "generator/MQuestion.h"
#include "generator/MReadOnlyGenerator.h"
#include "ui/dialogs/MHeadingOptions.h"
#include "output/typesetting/RasterTools.h"
#include "ui/views/MScreenAssignment.h"

namespace {

class QuestionActionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g.m_doc.init();
        g.m_doc.setPageSizeId(QPageSize::Letter);
        view = std::make_unique<MScreenAssignment>();
    }
    void TearDown() override
    {
        view.reset();
        g.m_doc.init();
    }

    // Sets of the given sizes, numbered from 1, laid out on the pages.
    QList<RunTestGenerator*> makeSets(QList<int> sizes)
    {
        QList<RunTestGenerator*> sets;
        for (int n : sizes) {
            auto* set = new RunTestGenerator;
            for (int i = 0; i < n; ++i)
                set->addQuestion(makeRunTestQuestion(m_nextId++));
            g.m_doc.generators.AddTail(set);
            sets << set;
        }
        g.m_doc.renumberGenerators();
        g.m_doc.setModifiedFlag(true);
        return sets;
    }
    MQuestion* q(int number) const { return g.m_doc.getQuestion(number); }
    QList<int> selectedNumbers() const
    {
        QList<int> out;
        for (MQuestion* each : view->getSelectedQuestions())
            out << each->questionNum;
        return out;
    }
    void select(QList<int> numbers)
    {
        QList<MQuestion*> list;
        for (int n : numbers)
            list << q(n);
        view->selectQuestionsExclusive(list);
    }

    std::unique_ptr<MScreenAssignment> view;
    int m_nextId = 1;
};

TEST_F(QuestionActionsTest, ActionsHaveTheirKeysAndFireOnlyWithTheViewFocused)
{
    struct Case
    {
        QAction* action;
        QList<QKeySequence> keys;
    };
    Case const cases[] = {
        {view->actionQuestionChangeOptions, {QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return)}},
        {view->actionQuestionRegen, {QKeySequence(Qt::Key_Space)}},
        {view->actionQuestionDelete, {QKeySequence(Qt::Key_Backspace)}},
        {view->actionQuestionIncreaseSpace, {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)}},
        {view->actionQuestionPresentationMode, {}},
        {view->actionQuestionContext, {QKeySequence(Qt::SHIFT | Qt::Key_F10)}},
        {view->actionQuestionNext, {QKeySequence(Qt::Key_Right)}},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(c.action->shortcuts(), c.keys) << c.action->text().toStdString();
        EXPECT_EQ(c.action->shortcutContext(), Qt::WidgetShortcut);
        EXPECT_TRUE(view->actions().contains(c.action));
    }
    EXPECT_EQ(view->actionQuestionPresentationMode->text(), QStringLiteral("Show in presentation mode\tF11"));
}

TEST_F(QuestionActionsTest, ArrowsStepThroughTheQuestionsAndStopAtTheEnds)
{
    makeSets({2, 2});
    struct Case
    {
        char const* name;
        QList<int> before;
        bool right;
        QList<int> after;
    };
    Case const cases[] = {
        {"right, nothing selected: the first", {}, true, {1}},
        {"left, nothing selected: nothing", {}, false, {}},
        {"right from 2 crosses into the next set", {2}, true, {3}},
        {"right on the last", {4}, true, {4}},
        {"left on the first", {1}, false, {1}},
        {"left from a range goes from its first", {3, 4}, false, {2}},
    };
    for (Case const& c : cases) {
        select(c.before);
        (c.right ? view->actionQuestionNext : view->actionQuestionPrevious)->trigger();
        EXPECT_EQ(selectedNumbers(), c.after) << c.name;
    }
}

TEST_F(QuestionActionsTest, MovesStayWithinTheSet)
{
    auto sets = makeSets({2, 3});
    MQuestion* third = q(3);
    select({3});
    view->actionQuestionMoveUp->trigger();  // first of its set: nothing
    EXPECT_EQ(q(3), third);
    EXPECT_TRUE(sets[0]->ownsQuestion(q(2)));
    g.m_doc.modified = false;
    view->actionQuestionMoveDown->trigger();
    EXPECT_EQ(q(4), third);
    EXPECT_TRUE(g.m_doc.modified);
    select({5});
    view->actionQuestionMoveDown->trigger();  // last of the document: nothing
    EXPECT_EQ(q(5)->questionNum, 5);
    EXPECT_EQ(sets[1]->getQuestion(2), q(5));
}

TEST_F(QuestionActionsTest, DeletingRemovesQuestionsAndEmptiedSets)
{
    auto sets = makeSets({1, 3});
    MQuestion* kept = q(3);
    select({1, 2, 4});
    view->actionQuestionDelete->trigger();
    ASSERT_EQ(g.m_doc.generators.GetCount(), 1);
    EXPECT_EQ(static_cast<MGenerator*>(g.m_doc.generators.GetHead()), sets[1]);
    ASSERT_EQ(sets[1]->count(), 1);
    EXPECT_EQ(sets[1]->getQuestion(0), kept);
    EXPECT_EQ(kept->questionNum, 1);
    EXPECT_TRUE(view->getSelectedQuestions().isEmpty());
}

TEST_F(QuestionActionsTest, RegenerateSelectsTheNewQuestionsInPlace)
{
    auto sets = makeSets({3});
    MQuestion* old = q(2);
    int const oldId = old->id[1];
    select({2});
    view->actionQuestionRegen->trigger();
    ASSERT_EQ(view->getSelectedQuestions().size(), 1);
    MQuestion* made = view->getSelectedQuestions().first();
    EXPECT_EQ(made, q(2));
    EXPECT_TRUE(sets[0]->ownsQuestion(made));
    EXPECT_NE(made->id[1], oldId);
    EXPECT_EQ(sets[0]->count(), 3);
}

TEST_F(QuestionActionsTest, TypeChangesReachTheSetOnlyWhenAllOfItIsSelected)
{
    auto sets = makeSets({3, 2});
    g.m_doc.setType(MQuestion::FreeResponse);
    select({1});
    view->actionQuestionToMultipleChoice->trigger();
    EXPECT_EQ(q(1)->type, MQuestion::MultipleChoice);
    EXPECT_EQ(q(2)->type, MQuestion::FreeResponse);
    EXPECT_EQ(sets[0]->getType(), 11);

    select({4, 5});
    view->actionQuestionToMultipleChoice->trigger();
    EXPECT_EQ(sets[1]->getType(), MQuestion::MultipleChoice);
    select({1, 4});
    view->actionQuestionToFreeResponse->trigger();
    EXPECT_EQ(q(1)->type, MQuestion::FreeResponse);
    EXPECT_EQ(q(5)->type, MQuestion::MultipleChoice);
}

TEST_F(QuestionActionsTest, SpaceStepsByATenthOfAnInchAndStopsAtZero)
{
    makeSets({2});
    q(1)->setSpaceTrailing(100);
    select({1});
    view->actionQuestionIncreaseSpace->trigger();
    EXPECT_EQ(q(1)->spaceTrailing, 244);
    view->actionQuestionDecreaseSpace->trigger();
    view->actionQuestionDecreaseSpace->trigger();
    EXPECT_EQ(q(1)->spaceTrailing, 0);
    view->createQuestionContextMenu();
    EXPECT_FALSE(view->actionQuestionDecreaseSpace->isEnabled());
    EXPECT_TRUE(view->actionQuestionIncreaseSpace->isEnabled());
}

TEST_F(QuestionActionsTest, ContextMenuEnablesForTheSelection)
{
    auto sets = makeSets({2, 2});
    q(3)->setType(MQuestion::FreeResponse);
    q(4)->setType(MQuestion::FreeResponse);
    auto* readOnly = new MReadOnlyGenerator;
    readOnly->addQuestion(makeRunTestQuestion(m_nextId++));
    g.m_doc.generators.AddTail(readOnly);
    g.m_doc.renumberGenerators();
    g.m_doc.setModifiedFlag(true);

    struct Case
    {
        char const* name;
        QList<int> selected;
        bool options, regen, up, down, freeResponse;
        int entries;  // actions in the menu
    };
    Case const cases[] = {
        {"one question, first of its set", {1}, true, true, false, true, true, 14},
        {"two sets", {2, 3}, false, true, false, false, true, 12},
        {"free response only", {4}, true, true, true, false, false, 14},
        {"read-only set", {5}, false, false, false, false, true, 14},
        {"read-only and another", {1, 5}, false, true, false, false, true, 12},
    };
    for (Case const& c : cases) {
        select(c.selected);
        view->createQuestionContextMenu();
        QMenu* menu = view->questionContextMenu();
        int entries = 0;
        for (QAction* a : menu->actions())
            entries += a->isSeparator() ? 0 : 1;
        EXPECT_EQ(entries, c.entries) << c.name;
        EXPECT_EQ(view->actionQuestionChangeOptions->isEnabled(), c.options) << c.name;
        EXPECT_EQ(view->actionQuestionRegen->isEnabled(), c.regen) << c.name;
        EXPECT_EQ(view->actionQuestionMoveUp->isEnabled(), c.up) << c.name;
        EXPECT_EQ(view->actionQuestionMoveDown->isEnabled(), c.down) << c.name;
        EXPECT_EQ(view->actionQuestionToFreeResponse->isEnabled(), c.freeResponse) << c.name;
        EXPECT_TRUE(view->actionQuestionDelete->isEnabled()) << c.name;
    }
}

TEST_F(QuestionActionsTest, ClosingTheMenuGivesBackTheTypeKeysButNotMove)
{
    makeSets({2});
    q(1)->setType(MQuestion::FreeResponse);
    select({1});
    view->createQuestionContextMenu();
    ASSERT_FALSE(view->actionQuestionToFreeResponse->isEnabled());
    ASSERT_FALSE(view->actionQuestionMoveUp->isEnabled());
    emit view->questionContextMenu()->aboutToHide();
    EXPECT_TRUE(view->actionQuestionToFreeResponse->isEnabled());
    EXPECT_TRUE(view->actionQuestionToMultipleChoice->isEnabled());
    EXPECT_FALSE(view->actionQuestionMoveUp->isEnabled());

    // F now works again on a multiple-choice question.
    select({2});
    view->actionQuestionToFreeResponse->trigger();
    EXPECT_EQ(q(2)->type, MQuestion::FreeResponse);
}

TEST_F(QuestionActionsTest, ClipboardImageKeepsTenTransparentPixelsAroundTheInk)
{
    makeSets({1});
    MOutputLocation const before = q(1)->location;
    QImage const image = MScreenAssignment::questionImage(q(1));
    ASSERT_FALSE(image.isNull());
    QImage copy = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int top = 0, bottom = 0, left = 0, right = 0;
    getGapsInBitmap(&copy, top, bottom, left, right, 0);
    EXPECT_EQ(top, 10);
    EXPECT_EQ(bottom, 10);
    EXPECT_EQ(left, 10);
    EXPECT_EQ(right, 10);
    // Four times the screen size: far wider than the question's box.
    EXPECT_GT(image.width(), 100);
    EXPECT_EQ(q(1)->location.page, before.page);
    EXPECT_EQ(q(1)->location.point, before.point);

    select({1});
    view->actionQuestionExport->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), image.size());
}

TEST_F(QuestionActionsTest, RightClickShowsTheMenuAndDoubleClickOnTheHeadingOpensItsDialog)
{
    makeSets({2});
    view->resize(1200, 2400);
    view->show();
    QCoreApplication::processEvents();
    g.m_doc.setModifiedFlag(true);
    auto mouse = [&](QEvent::Type type, Qt::MouseButton button, QPoint at) {
        QMouseEvent event(type, QPointF(at), view->mapToGlobal(QPointF(at)), button, button, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &event);
    };
    MOutputLocation const& loc = q(2)->location;
    QPoint const onQuestion = view->getPixelPos(loc.page, loc.point + CPoint(40, -40));

    QStringList seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions())
                seen << a->text();
            menu->close();
        }
    });
    poll.start();
    mouse(QEvent::MouseButtonPress, Qt::RightButton, onQuestion);
    poll.stop();
    EXPECT_EQ(selectedNumbers(), QList<int>{2});
    EXPECT_TRUE(seen.contains("Export to clipboard as bitmap")) << seen.join(", ").toStdString();

    CRect const heading = g.m_doc.getHeadingBounds();
    QPoint const onHeading = view->getPixelPos(1, CPoint((heading.left + heading.right) / 2, (heading.top + heading.bottom) / 2));
    g.m_doc.modified = false;
    bool const opened = answerModal([&] { mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, onHeading); },
                                    [](QDialog* d) {
                                        auto* dialog = qobject_cast<MHeadingOptions*>(d);
                                        ASSERT_TRUE(dialog);
                                        dialog->heading.title = "Unit 2";
                                        dialog->accept();
                                    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(g.m_doc.heading.title, CString("Unit 2"));
    EXPECT_TRUE(g.m_doc.modified);
}

} // namespace
