// The list of question sets: adding sets from a topic row through the
// options dialog, the rows and their refresh, and the set commands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QThread>

#include <memory>

#include "app/MGlobalObject.h"
#include "common/QtPrinters.h"
#include "common/RunTestGenerator.h"
#include "document/MDocument.h"
#include "forms/DvDialogProjector.h"
#include "generator/MQueryOptions.h"
#include "generator/MQuestion.h"
#include "generator/MReadOnlyGenerator.h"
#include "generator/OptionsTestSupport.h"
#include "ui/catalogue/MQuestionSetList.h"
#include "ui/catalogue/MTopicCatalogue.h"
#include "ui/dialogs/MJustAHeadingDlg.h"
#include "ui/dialogs/MRegenerateFailedDlg.h"

// A question type whose runs never make a question.
class NoQuestionGenerator : public OptionsTestGenerator
{
    DV_DECLARE_SERIAL(NoQuestionGenerator)
public:
    NoQuestionGenerator() { nullAfter = 0; }
};
DV_IMPLEMENT_SERIAL(NoQuestionGenerator, "OptionsTestGenerator", 1)

namespace {

bool apply(MQueryOptions* dialog, QJsonObject const& request)
{
    QString error;
    bool const done = DvDialogProjector::applyValueDv(dialog, dv_formFor(dialog), request, error);
    EXPECT_TRUE(done) << error.toStdString();
    return done;
}

class QuestionSetListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_warn = g.m_prefs.m_warnOnHeadingClick;
        g.m_doc.removeAll();
        g.m_doc.modified = false;
        window = std::make_unique<QWidget>();
        list = new QListWidget(window.get());
        elsewhere = new QLineEdit(window.get());
        sets = std::make_unique<MQuestionSetList>(list, window.get(), &g.m_doc);
    }
    void TearDown() override
    {
        sets.reset();
        window.reset();
        g.m_doc.removeAll();
        g.m_doc.modified = false;
        g.m_prefs.m_warnOnHeadingClick = m_warn;
    }

    // A set of n questions, appended to the document.
    RunTestGenerator* addSet(char const* description, int n)
    {
        auto* set = new RunTestGenerator;
        set->description = description;
        for (int i = 0; i < n; ++i)
            set->addQuestion(makeRunTestQuestion(1000 + i));
        g.m_doc.generators.AddTail(set);
        g.m_doc.renumberGenerators();
        g.m_doc.setModifiedFlag(true);
        g.m_doc.modified = false;
        return set;
    }
    QStringList descriptions() const
    {
        QStringList out;
        for (CPtrList::Node* n = g.m_doc.generators.m_head; n; n = n->next)
            out << QString(static_cast<MGenerator*>(n->item)->description);
        return out;
    }
    QStringList rows() const
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }

    std::unique_ptr<QWidget> window;
    QListWidget* list = nullptr;
    QLineEdit* elsewhere = nullptr;
    std::unique_ptr<MQuestionSetList> sets;
    int m_warn = 1;
};

// Answers each options dialog with the next button of the list, the first
// after typing the quantity.
struct OptionsAnswers
{
    QStringList buttons;
    QStringList quantitiesSeen;
    int passes = 0;

    void operator()(QWidget* modal)
    {
        if (auto* failed = qobject_cast<MRegenerateFailedDlg*>(modal)) {
            failed->done(0);
            return;
        }
        auto* dialog = qobject_cast<MQueryOptions*>(modal);
        if (!dialog || passes >= buttons.size())
            return;
        DvForm* form = dv_formFor(dialog);
        quantitiesSeen << (form && form->find("quantity") ? form->find("quantity")->text() : "?");
        if (passes == 0)
            apply(dialog, {{"name", "quantity"}, {"action", "set"}, {"value", "20"}});
        if (auto* button = dialog->findChild<QPushButton*>(buttons[passes++]))
            button->click();
    }
};

TEST_F(QuestionSetListTest, ActivatingATopicAppendsOneSetPerAcceptedPass)
{
    struct Case
    {
        QStringList buttons;
        int sets;
    };
    Case const cases[] = {
        {{"ok"}, 1},
        {{"addContinue", "addContinue", "addContinue", "ok"}, 4},
        {{"addContinue", "addContinue", "cancel"}, 2},
        {{"cancel"}, 0},
    };
    std::unique_ptr<QListWidgetItem> topic(MTopicCatalogue::topicItem("Order of operations", "MOrderOfOpGenerator"));
    for (Case const& c : cases) {
        g.m_doc.removeAll();
        g.m_doc.setModifiedFlag(true);
        g.m_doc.modified = false;
        OptionsAnswers answers{c.buttons, {}, 0};
        {
            ModalDriver driver([&answers](QWidget* modal) { answers(modal); });
            sets->addQuestionSets(topic.get());
        }
        ASSERT_EQ(g.m_doc.generators.GetCount(), c.sets) << c.buttons.join(",").toStdString();
        EXPECT_EQ(g.m_doc.modified, c.sets > 0);
        ASSERT_EQ(list->count(), c.sets);
        for (int i = 0; i < c.sets; ++i) {
            auto* set = static_cast<MGenerator*>(g.m_doc.generators.GetAt(g.m_doc.generators.FindIndex(i)));
            EXPECT_EQ(set->count(), 20);
            QString const text = QString("20 \u00d7 ") + QString(set->description);
            EXPECT_EQ(list->item(i)->text(), text);
            EXPECT_EQ(list->item(i)->toolTip(), text);
            EXPECT_EQ(MQuestionSetList::setOf(list->item(i)), set);
        }
        // Every later pass offers the previous set's count.
        for (int i = 1; i < answers.quantitiesSeen.size(); ++i)
            EXPECT_EQ(answers.quantitiesSeen[i], "20");
    }
}

TEST_F(QuestionSetListTest, ASetWhoseRunMadeNothingIsDropped)
{
    std::unique_ptr<QListWidgetItem> topic(MTopicCatalogue::topicItem("Nothing", "NoQuestionGenerator"));
    ASSERT_NE(MTopicCatalogue::classOf(topic.get()), nullptr);
    OptionsAnswers answers{{"ok"}, {}, 0};
    {
        ModalDriver driver([&answers](QWidget* modal) { answers(modal); });
        sets->addQuestionSets(topic.get());
    }
    EXPECT_EQ(answers.passes, 1);
    EXPECT_EQ(g.m_doc.generators.GetCount(), 0);
    EXPECT_FALSE(g.m_doc.modified);
    EXPECT_EQ(list->count(), 0);
}

TEST_F(QuestionSetListTest, AHeadingShowsTheNoticeOnlyWhileWarningsAreOn)
{
    std::unique_ptr<QListWidgetItem> heading(MTopicCatalogue::topicItem("Matrices", CString()));
    for (int warn : {1, 0}) {
        g.m_prefs.m_warnOnHeadingClick = warn;
        int notices = 0;
        {
            ModalDriver driver([&notices](QWidget* modal) {
                if (auto* notice = qobject_cast<MJustAHeadingDlg*>(modal)) {
                    ++notices;
                    notice->findChild<QCheckBox*>("dontShowAgain")->setChecked(false);
                    notice->accept();
                }
            });
            sets->addQuestionSets(heading.get());
            // Give a notice that should not come time to show.
            if (warn == 0) {
                for (int i = 0; i < 5; ++i)
                    QCoreApplication::processEvents();
            }
        }
        EXPECT_EQ(notices, warn) << warn;
        EXPECT_EQ(g.m_doc.generators.GetCount(), 0);
        EXPECT_FALSE(g.m_doc.modified);
    }
}

TEST_F(QuestionSetListTest, MovingAtTheEndsChangesNothing)
{
    addSet("A", 1);
    addSet("B", 1);
    addSet("C", 1);
    list->setCurrentRow(0);
    sets->onSetMoveUp();
    list->setCurrentRow(2);
    sets->onSetMoveDown();
    EXPECT_EQ(descriptions(), (QStringList{"A", "B", "C"}));
    EXPECT_FALSE(g.m_doc.modified);

    list->setCurrentRow(2);
    sets->onSetMoveUp();
    EXPECT_EQ(descriptions(), (QStringList{"A", "C", "B"}));
    EXPECT_TRUE(g.m_doc.modified);
    EXPECT_EQ(list->currentRow(), 1);
    sets->onSetMoveDown();
    EXPECT_EQ(descriptions(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(rows(), (QStringList{"1 \u00d7 A", "1 \u00d7 B", "1 \u00d7 C"}));
}

TEST_F(QuestionSetListTest, DraggingRowsReordersTheSets)
{
    struct Case
    {
        int start;
        int row;
        QStringList after;
    };
    Case const cases[] = {
        {0, 3, {"B", "C", "A", "D"}},
        {3, 1, {"A", "D", "B", "C"}},
        {1, 4, {"A", "C", "D", "B"}},
        {2, 0, {"C", "A", "B", "D"}},
    };
    for (Case const& c : cases) {
        g.m_doc.removeAll();
        g.m_doc.setModifiedFlag(true);
        for (char const* d : {"A", "B", "C", "D"})
            addSet(d, 1);
        sets->onSetDragAndDrop(QModelIndex(), c.start, c.start, QModelIndex(), c.row);
        EXPECT_EQ(descriptions(), c.after) << c.start << "->" << c.row;
        EXPECT_TRUE(g.m_doc.modified);
    }
}

TEST_F(QuestionSetListTest, DeletingSetsMovesTheCurrentRow)
{
    addSet("A", 1);
    list->setCurrentRow(0);
    sets->onSetDelete();
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(list->currentItem(), nullptr);
    EXPECT_EQ(g.m_doc.generators.GetCount(), 0);

    addSet("A", 1);
    addSet("B", 1);
    addSet("C", 1);
    list->setCurrentRow(2);
    sets->onSetDelete();
    EXPECT_EQ(descriptions(), (QStringList{"A", "B"}));
    EXPECT_EQ(list->currentRow(), 1);
    list->setCurrentRow(0);
    sets->onSetDelete();
    EXPECT_EQ(descriptions(), (QStringList{"B"}));
    EXPECT_EQ(list->currentItem()->text(), "1 \u00d7 B");
}

TEST_F(QuestionSetListTest, ScramblingAndSpacing)
{
    MGenerator* one = addSet("One", 1);
    MGenerator* two = addSet("Two", 2);
    list->setCurrentRow(0);
    sets->onSetScrambleQuestions();
    EXPECT_FALSE(g.m_doc.modified);
    for (int i = 0; i < 5; ++i) {
        g.m_doc.modified = false;
        list->setCurrentRow(1);
        sets->onSetScrambleQuestions();
        EXPECT_TRUE(g.m_doc.modified);
        EXPECT_EQ(list->currentRow(), 1);
    }
    one->m_nSpaceTrailing = 100;
    list->setCurrentRow(0);
    sets->onSetDecreaseSpace();
    EXPECT_EQ(one->m_nSpaceTrailing, 0);
    sets->onSetIncreaseSpace();
    EXPECT_EQ(one->m_nSpaceTrailing, 144);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(two->count(), 2);
}

TEST_F(QuestionSetListTest, ARefreshReplacesOnlyTheChangedRow)
{
    addSet("A", 1);
    MGenerator* b = addSet("B", 1);
    addSet("C", 1);
    list->setCurrentRow(2);
    QListWidgetItem* first = list->item(0);
    QListWidgetItem* second = list->item(1);
    QListWidgetItem* third = list->item(2);
    b->addQuestion(makeRunTestQuestion(77));
    g.m_doc.setModifiedFlag(true);
    EXPECT_EQ(list->item(0), first);
    EXPECT_NE(list->item(1), second);
    EXPECT_EQ(list->item(1)->text(), "2 \u00d7 B");
    EXPECT_EQ(list->item(2), third);
    EXPECT_EQ(list->currentItem(), third);
}

TEST_F(QuestionSetListTest, MenuStateFollowsTheSet)
{
    addSet("Empty", 0);
    addSet("Two", 2);
    auto* readOnly = new MReadOnlyGenerator;
    g.m_doc.generators.AddTail(readOnly);
    g.m_doc.setModifiedFlag(true);

    sets->enableActionsFor(0, static_cast<MGenerator*>(g.m_doc.generators.GetHead()));
    EXPECT_TRUE(sets->actionSetModify->isEnabled());
    EXPECT_FALSE(sets->actionSetMoveUp->isEnabled());
    EXPECT_TRUE(sets->actionSetMoveDown->isEnabled());
    EXPECT_FALSE(sets->actionSetScrambleQuestions->isEnabled());
    // An empty set counts as all of each type.
    EXPECT_FALSE(sets->actionSetToMultipleChoice->isEnabled());
    EXPECT_FALSE(sets->actionSetToFreeResponse->isEnabled());
    EXPECT_FALSE(sets->actionSetScrambleChoices->isEnabled());

    sets->enableActionsFor(2, readOnly);
    EXPECT_FALSE(sets->actionSetModify->isEnabled());
    EXPECT_FALSE(sets->actionSetRegenerate->isEnabled());
    EXPECT_TRUE(sets->actionSetMoveUp->isEnabled());
    EXPECT_FALSE(sets->actionSetMoveDown->isEnabled());

    // No menu on empty space of the list.
    list->resize(200, 400);
    sets->questionSetContextMenu(QPoint(5, 390));
    EXPECT_FALSE(sets->currentSetMenu()->isVisible());
}

TEST_F(QuestionSetListTest, AltUpMovesTheSetWhileAnotherWidgetHasTheFocus)
{
    addSet("A", 1);
    addSet("B", 1);
    list->setCurrentRow(1);
    window->show();
    QApplication::setActiveWindow(window.get());
    elsewhere->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::AltModifier);
    QCoreApplication::sendEvent(elsewhere, &press);
    EXPECT_EQ(descriptions(), (QStringList{"B", "A"}));
    EXPECT_EQ(list->currentRow(), 0);
}

TEST_F(QuestionSetListTest, ShiftClickOnARowSelectsItsQuestionsInTheView)
{
    MGenerator* a = addSet("A", 2);
    QStringList calls;
    sets->setViewHooks({[&](MGenerator* s) { calls << "exclusive " + QString(s->description); },
                        [&](MGenerator* s) { calls << "additional " + QString(s->description); },
                        [&](MGenerator* s) { calls << "visible " + QString(s->description); }});
    list->setCurrentRow(0);
    sets->onSetHighlight();
    EXPECT_EQ(calls, (QStringList{"exclusive A", "visible A"}));
    calls.clear();
    sets->selectGenerator(a);
    EXPECT_EQ(list->currentRow(), 0);
    // A plain click only changes the current row.
    sets->onCurrentGeneratorsClicked(QModelIndex());
    EXPECT_TRUE(calls.isEmpty());
}

} // namespace
