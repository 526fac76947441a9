// The main window's document-wide commands: undo and redo, which commands
// leave an undo state or a modified mark, the starting number's limits, the
// targets of the two length buttons and the dialogs the commands open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

#include "app/MGlobalObject.h"
#include "common/ModalAnswer.h"
#include "common/OwnProductName.h"
#include "common/RunTestGenerator.h"
#include "document/MDocument.h"
#include "generator/MQuestion.h"
#include "generator/MQuestionPage.h"
#include "ui/dialogs/MHeadingOptions.h"
#include "ui/dialogs/MPageSetupDialog.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/Ui_MainWindow.h"
#include "ui/views/MPresentationView.h"
#include "ui/views/MScreenAssignment.h"

namespace {

class ModifyCommandsTest : public ::testing::Test
{
protected:
    ModifyCommandsTest() : m_saved(g.m_prefs)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_config.path());
        g.m_prefs.init();
        g.m_doc.init();
        MainWindow::setCommandLine({QStringLiteral("program")});
        window = std::make_unique<MainWindow>();
        QCoreApplication::processEvents();
        window->applicationStartup();
        QCoreApplication::processEvents();
    }
    ~ModifyCommandsTest() override
    {
        window.reset();
        g.m_doc.init();
        g.m_prefs = m_saved;
        MQuestionPage::setUsablePageHeight(m_usableHeight);
        MQuestionPage::setNumColumns(m_columns);
    }

    // A set of n questions added as the user adds one: marked modified.
    RunTestGenerator* addSet(int n, char const* directions = "Evaluate.")
    {
        auto* set = new RunTestGenerator;
        set->directions = directions;
        for (int i = 0; i < n; ++i)
            set->addQuestion(makeRunTestQuestion(m_nextId++));
        g.m_doc.generators.AddTail(set);
        g.m_doc.renumberGenerators();
        g.m_doc.setModifiedFlag(true);
        return set;
    }
    Ui_MainWindow* ui() const { return window->form(); }
    MScreenAssignment* view() const { return ui()->scrollAreaWidgetContents; }
    int questions() const { return g.m_doc.countQuestions(); }

    OwnProductName m_ownName;
    QTemporaryDir m_config;
    std::unique_ptr<MainWindow> window;

private:
    MPreferences m_saved;
    int m_usableHeight = MQuestionPage::usablePageHeight();
    int m_columns = MQuestionPage::numColumns();
    int m_nextId = 1;
};

TEST_F(ModifyCommandsTest, UndoAndRedoWalkTheChanges)
{
    ui()->actionUndo->trigger();  // nothing to undo at start-up
    EXPECT_EQ(questions(), 0);
    EXPECT_FALSE(window->isWindowModified());

    addSet(3);
    addSet(2);
    window->on_actionUndo_triggered();
    EXPECT_EQ(questions(), 3);
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(ui()->statusNumSetsLabel->text(), "Current question sets (1):");
    window->on_actionUndo_triggered();
    EXPECT_EQ(questions(), 0);
    EXPECT_FALSE(ui()->actionUndo->isEnabled());
    window->on_actionUndo_triggered();
    EXPECT_EQ(questions(), 0);
    window->on_actionRedo_triggered();
    window->on_actionRedo_triggered();
    EXPECT_EQ(questions(), 5);
    EXPECT_FALSE(ui()->actionRedo->isEnabled());
}

TEST_F(ModifyCommandsTest, ShowingAnswersLeavesNoUndoStateAndSurvivesUndo)
{
    addSet(2);
    window->setWindowModified(false);
    g.m_doc.modified = false;
    int const shown = g.m_doc.revealAnswers ? 0 : 1;
    window->on_actionToggleAnswers_triggered();
    EXPECT_EQ(g.m_doc.revealAnswers, shown);
    EXPECT_FALSE(window->isWindowModified());
    // Undo goes back past the set, not past the answers.
    window->on_actionUndo_triggered();
    EXPECT_EQ(questions(), 0);
    EXPECT_EQ(g.m_doc.revealAnswers, shown);
}

TEST_F(ModifyCommandsTest, UndoDropsTheSelectionBeforeAnythingRedraws)
{
    addSet(4);
    view()->selectQuestionsExclusive({g.m_doc.getQuestion(2), g.m_doc.getQuestion(3)});
    view()->actionQuestionIncreaseSpace->trigger();
    window->on_actionUndo_triggered();
    EXPECT_TRUE(view()->getSelectedQuestions().isEmpty());
    // Pages re-render on a palette change: nothing may read the deleted
    // questions (the sanitizer build catches it).
    QPalette const before = QApplication::palette();
    QPalette changed = before;
    changed.setColor(QPalette::Window, QColor(10, 20, 30));
    QApplication::setPalette(changed);
    QCoreApplication::processEvents();
    QApplication::setPalette(before);
    QCoreApplication::processEvents();
    window->on_actionRedo_triggered();
    EXPECT_EQ(g.m_doc.getQuestion(2)->spaceTrailing, g.m_doc.getQuestion(1)->spaceTrailing + 144);
}

TEST_F(ModifyCommandsTest, ScrambleCommandsMarkTheDocumentAsTheyShould)
{
    addSet(1);
    g.m_doc.modified = false;
    window->on_actionScrambleQuestionsAll_triggered();  // one question: nothing moves
    EXPECT_FALSE(g.m_doc.modified);
    window->on_actionConsolidateQuestionSets_triggered();
    EXPECT_FALSE(g.m_doc.modified);
    window->on_actionScrambleQuestionsBySet_triggered();
    EXPECT_TRUE(g.m_doc.modified);
}

TEST_F(ModifyCommandsTest, StartingNumberStaysWithinOneTo999)
{
    addSet(2);
    struct Case
    {
        int typed;
        int stored;
    };
    for (Case c : {Case{0, 1}, Case{1000, 999}, Case{40, 40}}) {
        bool const seen = answerModal([&] { window->on_actionStartingNumber_triggered(); },
                                      [&](QDialog* d) {
                                          auto* input = qobject_cast<QInputDialog*>(d);
                                          ASSERT_TRUE(input);
                                          EXPECT_EQ(input->windowTitle(), "Starting Number");
                                          input->setIntValue(c.typed);
                                          input->accept();
                                      });
        ASSERT_TRUE(seen);
        EXPECT_EQ(g.m_doc.startNum, c.stored) << c.typed;
        EXPECT_EQ(g.m_doc.getQuestion(c.stored + 1)->questionNum, c.stored + 1);
    }
}

TEST_F(ModifyCommandsTest, LengthButtonTargets)
{
    struct Case
    {
        double length;
        int shorter;  // 0: remove all trailing space
        int longer;
    };
    Case const cases[] = {
        {0.98, 0, 2}, {0.9, 0, 1}, {1.98, 1, 3}, {2.97, 2, 4}, {2.98, 2, 4},
        {2.5, 2, 3},  {3.0, 3, 3}, {3.5, 3, 4},  {1.0, 0, 1},  {2.965, 2, 3},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(MainWindow::lengthButtonTarget(c.length, false), c.shorter) << c.length;
        EXPECT_EQ(MainWindow::lengthButtonTarget(c.length, true), c.longer) << c.length;
    }
}

TEST_F(ModifyCommandsTest, ShorterButtonOnLessThanAPageRemovesAllSpace)
{
    RunTestGenerator* set = addSet(2);
    set->setSpaceTrailing(500);
    g.m_doc.setModifiedFlag(true);
    ASSERT_LT(g.m_doc.computeLength(false, false), 1.0);
    window->on_onePageShorter_clicked();
    EXPECT_EQ(g.m_doc.getAllSpaceTrailing(), 0);
    EXPECT_TRUE(ui()->actionUndo->isEnabled());
}

TEST_F(ModifyCommandsTest, HeadingAndPageSetupDialogsChangeTheDocumentOnOk)
{
    addSet(1);
    window->setWindowModified(false);
    ASSERT_TRUE(answerModal([&] { window->on_actionModifyHeading_triggered(); },
                            [](QDialog* d) {
                                auto* dialog = qobject_cast<MHeadingOptions*>(d);
                                ASSERT_TRUE(dialog);
                                dialog->heading.title = "Quiz 4";
                                dialog->accept();
                            }));
    EXPECT_EQ(g.m_doc.heading.title, CString("Quiz 4"));
    EXPECT_TRUE(window->isWindowModified());

    CRect const margins = g.m_doc.margins;
    ASSERT_TRUE(answerModal([&] { window->on_actionPageSetup_triggered(); }, [](QDialog* d) { d->reject(); }));
    EXPECT_EQ(g.m_doc.margins, margins);
    ASSERT_TRUE(answerModal([&] { window->on_actionPageSetup_triggered(); },
                            [](QDialog* d) {
                                auto* dialog = qobject_cast<MPageSetupDialog*>(d);
                                ASSERT_TRUE(dialog);
                                dialog->setOrientation(QPageLayout::Landscape);
                                dialog->setMargins(1080, 1440, 1440, 720);
                                dialog->accept();
                            }));
    EXPECT_EQ(g.m_doc.orientation, QPageLayout::Landscape);
    EXPECT_EQ(g.m_doc.margins.left, 1080);
    EXPECT_EQ(g.m_doc.margins.bottom, 720);
}

TEST_F(ModifyCommandsTest, ScaleAsksForTheQuestionCountAndRenumbers)
{
    addSet(4);
    addSet(4, "Simplify.");
    int current = 0, minimum = 0, maximum = 0;
    g.m_doc.initScaleSizes(current, minimum, maximum);
    ASSERT_EQ(current, 8);
    ASSERT_GE(maximum, 12);
    ASSERT_TRUE(answerModal([&] { window->on_actionScale_triggered(); },
                            [](QDialog* d) {
                                auto* edit = d->findChild<QLineEdit*>();
                                ASSERT_TRUE(edit);
                                edit->setText("12");
                                d->accept();
                            }));
    EXPECT_EQ(questions(), 12);
    EXPECT_TRUE(g.m_doc.getQuestion(12));
    EXPECT_TRUE(ui()->actionUndo->isEnabled());
}

TEST_F(ModifyCommandsTest, PreferencesRefreshTheWindowOnOk)
{
    addSet(2);
    g.m_doc.setNumColumns(1);
    window->numColumnsCombo()->setCurrentIndex(1);
    g.m_doc.setNumColumns(1);
    ASSERT_TRUE(answerModal([&] { window->on_actionPreferences_triggered(); }, [](QDialog* d) { d->accept(); }));
    EXPECT_EQ(window->numColumnsCombo()->currentIndex(), g.m_doc.numColumns - 1);
}

TEST_F(ModifyCommandsTest, PresentationViewOpensAtTheSelectedOrTheFirstQuestion)
{
    window->on_actionPresentation_View_triggered();  // no questions: no window
    EXPECT_TRUE(window->findChildren<MPresentationView*>().isEmpty());
    addSet(3);
    window->on_actionPresentation_View_triggered();
    view()->selectQuestionExclusive(g.m_doc.getQuestion(3));
    window->on_actionPresentation_View_triggered();
    QList<MPresentationView*> const shown = window->findChildren<MPresentationView*>();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0]->currentNumber(), 1);
    EXPECT_EQ(shown[1]->currentNumber(), 3);
    for (MPresentationView* v : shown)
        v->close();
    QCoreApplication::processEvents();
}

} // namespace
