// The view's question selection: clicks with and without modifier keys,
// pages, right clicks, dragging within a set, double-clicking directions,
// and questions that leave the document.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <memory>

#include "app/MGlobalObject.h"
#include "common/QtPrinters.h"
#include "common/RunTestGenerator.h"
#include "document/MDocument.h"
#include "document/MOutputLocation.h"
#include "generator/MQuestion.h"
#include "ui/views/MChangeDirectionsDlg.h"
#include "ui/views/MQuestionSelection.h"

namespace {

constexpr int kPerPage = 4;

// Two sets of six questions, numbered 1 to 12, four questions to a page,
// each question a box of 5000 x 800 twips.
class QuestionSelectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g.m_doc.removeAll();
        a = addSet("Simplify.", 6);
        b = addSet("Evaluate.", 6);
        m_startNum = g.m_doc.startNum;
        g.m_doc.setStartNum(1);
        g.m_doc.renumberGenerators();
        int index = 0;
        for (MQuestion* q : all()) {
            q->location = MOutputLocation(1 + index / kPerPage, CPoint(1000, -2000 - 1000 * (index % kPerPage)));
            q->location.size = CSize(5000, 800);
            ++index;
        }
        // Each set's directions just above its first question.
        for (MGenerator* set : {static_cast<MGenerator*>(a), static_cast<MGenerator*>(b)}) {
            MOutputLocation const& first = set->getQuestion(0)->location;
            set->directionsLocation = MOutputLocation(first.page, CPoint(1000, first.point.y + 190));
            set->directionsLocation.size = CSize(5000, 180);
        }
        g.m_doc.modified = false;
        selection = std::make_unique<MQuestionSelection>(&g.m_doc);
        selection->setHooks({[this](int page) { rendered << page; },
                             [this](QString const& text) { announced << text; },
                             [this](MGenerator* set) { listed << set; }, [] { return nullptr; }});
    }
    void TearDown() override
    {
        selection.reset();
        g.m_doc.removeAll();
        g.m_doc.setStartNum(m_startNum);
        g.m_doc.modified = false;
    }

    RunTestGenerator* addSet(char const* directions, int n)
    {
        auto* set = new RunTestGenerator;
        set->directions = directions;
        for (int i = 0; i < n; ++i)
            set->addQuestion(makeRunTestQuestion(100 * (g.m_doc.generators.GetCount() + 1) + i));
        g.m_doc.generators.AddTail(set);
        return set;
    }
    QList<MQuestion*> all() const
    {
        QList<MQuestion*> out;
        for (MGenerator* set : {static_cast<MGenerator*>(a), static_cast<MGenerator*>(b)}) {
            for (int i = 0; i < set->count(); ++i)
                out << set->getQuestion(i);
        }
        return out;
    }
    MQuestion* q(int number) const { return g.m_doc.getQuestion(number); }
    static MOutputLocation on(MQuestion* question)
    {
        return MOutputLocation(question->location.page,
                               question->location.point + CPoint(10, -10));
    }
    QList<int> numbers() const
    {
        QList<int> out;
        for (MQuestion* each : selection->selectedQuestions())
            out << each->questionNum;
        return out;
    }
    void click(int number, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        selection->leftPress(on(q(number)), mods, mods);
        selection->release(on(q(number)), Qt::LeftButton);
    }

    RunTestGenerator* a = nullptr;
    RunTestGenerator* b = nullptr;
    std::unique_ptr<MQuestionSelection> selection;
    QList<int> rendered;
    QStringList announced;
    QList<MGenerator*> listed;
    int m_startNum = 1;
};

TEST_F(QuestionSelectionTest, ClicksWithModifierKeys)
{
    using Step = std::pair<int, Qt::KeyboardModifiers>;
    struct Case
    {
        char const* name;
        QList<Step> clicks;
        QList<int> selected;  // in selection order, the anchor last
    };
    Qt::KeyboardModifiers const none = Qt::NoModifier, shift = Qt::ShiftModifier,
                                control = Qt::ControlModifier, both = shift | control;
    Case const cases[] = {
        {"click", {{5, none}}, {5}},
        {"shift range", {{5, none}, {9, shift}}, {5, 6, 7, 8, 9}},
        {"shift from the anchor", {{5, none}, {9, shift}, {3, shift}}, {4, 5, 6, 7, 8, 9, 3}},
        {"control toggles", {{5, none}, {7, control}, {5, control}}, {7}},
        {"shift-control adds a range", {{2, none}, {5, control}, {7, both}}, {2, 5, 6, 7}},
        {"shift on an empty selection", {{4, shift}}, {4}},
    };
    for (Case const& c : cases) {
        selection->clearSelectedQuestions();
        for (Step const& s : c.clicks)
            click(s.first, s.second);
        EXPECT_EQ(numbers(), c.selected) << c.name;
    }
    // Every click also shows the question's set in the set list.
    EXPECT_EQ(listed.last(), static_cast<MGenerator*>(a));
    click(10);
    EXPECT_EQ(listed.last(), static_cast<MGenerator*>(b));
    EXPECT_EQ(announced.last(), "Question 10 selected");
}

TEST_F(QuestionSelectionTest, SelectionChangesRenderOnlyTheirPages)
{
    click(1);
    rendered.clear();
    click(6);
    std::sort(rendered.begin(), rendered.end());
    EXPECT_EQ(rendered, (QList<int>{1, 2}));
    rendered.clear();
    selection->selectQuestionAdditional(q(7));
    selection->selectQuestionAdditional(q(7));
    EXPECT_EQ(rendered, (QList<int>{2}));
    rendered.clear();
    selection->selectSetExclusive(b);
    std::sort(rendered.begin(), rendered.end());
    EXPECT_EQ(rendered, (QList<int>{2, 3}));
    EXPECT_EQ(numbers(), (QList<int>{7, 8, 9, 10, 11, 12}));
}

TEST_F(QuestionSelectionTest, ShiftClickOnEmptyPaperSelectsThePage)
{
    MOutputLocation const paper(2, CPoint(7000, -9000));
    click(1);
    selection->leftPress(paper, Qt::ShiftModifier, Qt::ShiftModifier);
    EXPECT_EQ(numbers(), (QList<int>{5, 6, 7, 8}));
    click(12);
    selection->leftPress(paper, Qt::ShiftModifier, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(numbers(), (QList<int>{12, 5, 6, 7, 8}));
    // The application's keys decide a press on no question.
    selection->leftPress(paper, Qt::ShiftModifier, Qt::NoModifier);
    EXPECT_TRUE(numbers().isEmpty());
    click(3);
    selection->leftPress(MOutputLocation(-1, CPoint(0, 0)), Qt::ShiftModifier, Qt::ShiftModifier);
    EXPECT_TRUE(numbers().isEmpty());
    // Shift on a set's directions clears too.
    click(3);
    selection->leftPress(MOutputLocation(a->directionsLocation.page, a->directionsLocation.point + CPoint(5, -5)),
                         Qt::ShiftModifier, Qt::ShiftModifier);
    EXPECT_TRUE(numbers().isEmpty());
}

TEST_F(QuestionSelectionTest, RightClicks)
{
    click(2);
    selection->leftPress(on(q(4)), Qt::ShiftModifier, Qt::ShiftModifier);
    selection->release(on(q(4)), Qt::LeftButton);
    EXPECT_TRUE(selection->rightPress(on(q(3))));
    EXPECT_EQ(numbers(), (QList<int>{2, 3, 4}));
    EXPECT_TRUE(selection->rightPress(on(q(9))));
    EXPECT_EQ(numbers(), (QList<int>{9}));
    EXPECT_FALSE(selection->rightPress(MOutputLocation(1, CPoint(9000, -100))));
    EXPECT_TRUE(numbers().isEmpty());
    // No menu while a drag is pending.
    selection->leftPress(on(q(1)), Qt::NoModifier, Qt::NoModifier);
    EXPECT_FALSE(selection->rightPress(on(q(2))));
    selection->release(on(q(2)), Qt::RightButton);
    EXPECT_EQ(a->getQuestion(0)->questionNum, 1);
    EXPECT_FALSE(g.m_doc.modified);
    EXPECT_FALSE(selection->dragPending());
}

TEST_F(QuestionSelectionTest, DraggingWithinASetMovesTheQuestion)
{
    MQuestion* fourth = q(4);
    MQuestion* second = q(2);
    selection->leftPress(on(fourth), Qt::NoModifier, Qt::NoModifier);
    EXPECT_TRUE(selection->canDropAt(on(second)));
    EXPECT_FALSE(selection->canDropAt(on(fourth)));
    EXPECT_FALSE(selection->canDropAt(on(q(8))));
    selection->release(on(second), Qt::LeftButton);
    EXPECT_EQ(a->getQuestion(1), fourth);
    EXPECT_EQ(fourth->questionNum, 2);
    EXPECT_EQ(second->questionNum, 3);
    EXPECT_TRUE(g.m_doc.modified);

    // Onto another set: nothing changes.
    g.m_doc.modified = false;
    MQuestion* moved = a->getQuestion(5);
    selection->leftPress(on(moved), Qt::NoModifier, Qt::NoModifier);
    selection->release(on(b->getQuestion(0)), Qt::LeftButton);
    EXPECT_EQ(a->getQuestion(5), moved);
    EXPECT_FALSE(g.m_doc.modified);
    EXPECT_EQ(selection->draggedQuestion(), nullptr);
}

TEST_F(QuestionSelectionTest, QuestionsThatLeftTheDocumentAreDroppedUnread)
{
    selection->selectSetExclusive(a);
    selection->selectQuestionAdditional(q(8));
    MQuestion* gone = a->getQuestion(2);
    a->remove(gone);
    // The set deleted it; the selection still holds the pointer.
    selection->dropQuestionsNotInDocument();
    EXPECT_EQ(selection->selectedQuestions().size(), 6);
    EXPECT_FALSE(selection->selectedQuestions().contains(gone));
    g.m_doc.removeAll();
    selection->dropQuestionsNotInDocument();
    EXPECT_TRUE(selection->selectedQuestions().isEmpty());
}

TEST_F(QuestionSelectionTest, DoubleClickingDirectionsChangesTheRunThatSharesThem)
{
    // A third set shares a's directions right after it; a fourth comes after
    // other directions and keeps its own.
    g.m_doc.generators.RemoveAt(g.m_doc.generators.Find(b));
    RunTestGenerator* shared = addSet("Simplify.", 1);
    g.m_doc.generators.AddTail(b);
    RunTestGenerator* later = addSet("Simplify.", 1);
    g.m_doc.renumberGenerators();

    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [] {
        auto* dialog = qobject_cast<MChangeDirectionsDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->findChild<QPlainTextEdit*>("plainTextEdit")->setPlainText("Simplify fully.");
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    answer.start();
    EXPECT_TRUE(selection->doubleClickDirections(
        MOutputLocation(a->directionsLocation.page, a->directionsLocation.point + CPoint(5, -5))));
    answer.stop();
    EXPECT_EQ(QString(a->getActiveDirections()), "Simplify fully.");
    EXPECT_EQ(QString(shared->getActiveDirections()), "Simplify fully.");
    EXPECT_EQ(QString(b->getActiveDirections()), "Evaluate.");
    EXPECT_EQ(QString(later->getActiveDirections()), "Simplify.");
    EXPECT_TRUE(g.m_doc.modified);
    EXPECT_FALSE(selection->doubleClickDirections(on(q(1))));
}

} // namespace
