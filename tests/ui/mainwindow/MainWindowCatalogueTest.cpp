// The catalogue, the set list and the view's selection inside the main
// window: activating a topic, the document listener refreshing the list,
// clicks in the view selecting the set in the list and back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QShortcutEvent>
#include <QTemporaryDir>

#include <memory>

#include "app/MGlobalObject.h"
#include "common/OwnProductName.h"
#include "common/RunTestGenerator.h"
#include "document/MDocument.h"
#include "generator/MQueryOptions.h"
#include "generator/MQuestion.h"
#include "generator/MQuestionPage.h"
#include "generator/OptionsTestSupport.h"
#include "ui/catalogue/MQuestionSetList.h"
#include "ui/dialogs/MRegenerateFailedDlg.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/Ui_MainWindow.h"
#include "ui/views/MScreenAssignment.h"

namespace {

class MainWindowCatalogueTest : public ::testing::Test
{
protected:
    MainWindowCatalogueTest() : m_saved(g.m_prefs)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_config.path());
        g.m_prefs.init();
        g.m_doc.init();
        MainWindow::setCommandLine({QStringLiteral("program")});
    }
    ~MainWindowCatalogueTest() override
    {
        window.reset();
        g.m_doc.init();
        g.m_prefs = m_saved;
        MQuestionPage::setUsablePageHeight(m_usableHeight);
        MQuestionPage::setNumColumns(m_columns);
    }
    void start()
    {
        window = std::make_unique<MainWindow>();
        QCoreApplication::processEvents();
        window->applicationStartup();
        QCoreApplication::processEvents();
        ui = window->form();
    }
    RunTestGenerator* addSet(char const* directions, int n)
    {
        auto* set = new RunTestGenerator;
        set->directions = directions;
        set->description = directions;
        for (int i = 0; i < n; ++i)
            set->addQuestion(makeRunTestQuestion(m_nextId++));
        g.m_doc.generators.AddTail(set);
        g.m_doc.renumberGenerators();
        g.m_doc.setModifiedFlag(true);
        return set;
    }
    void press(MQuestion* q, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        MScreenAssignment* view = ui->scrollAreaWidgetContents;
        QPointF const at = view->getPixelPos(q->location) + QPoint(3, 3);
        QMouseEvent down(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, mods);
        QCoreApplication::sendEvent(view, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, view->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, mods);
        QCoreApplication::sendEvent(view, &up);
    }

    MPreferences m_saved;
    QTemporaryDir m_config;
    OwnProductName m_ownName;
    std::unique_ptr<MainWindow> window;
    Ui_MainWindow* ui = nullptr;
    int m_usableHeight = MQuestionPage::usablePageHeight();
    int m_columns = MQuestionPage::numColumns();
    int m_nextId = 1;
};

TEST_F(MainWindowCatalogueTest, ReturnInTheFilterAddsASetOfTheCurrentTopic)
{
    start();
    EXPECT_EQ(ui->listWidget->count(), 343);
    ui->listOrder->setCurrentIndex(1);
    ui->searchFilter->setText("order of");
    ASSERT_EQ(ui->listWidget->item(1)->text(), "   Order of operations");
    ui->listWidget->setCurrentRow(1);

    ModalDriver driver([](QWidget* modal) {
        if (auto* failed = qobject_cast<MRegenerateFailedDlg*>(modal))
            failed->done(0);
        else if (auto* options = qobject_cast<MQueryOptions*>(modal)) {
            options->findChild<QLineEdit*>("quantity")->setText("5");
            options->findChild<QPushButton*>("ok")->click();
        }
    });
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(ui->searchFilter, &enter);

    ASSERT_EQ(g.m_doc.generators.GetCount(), 1);
    ASSERT_EQ(ui->currentGenerators->count(), 1);
    EXPECT_TRUE(ui->currentGenerators->item(0)->text().startsWith(QString("5 \u00d7 ")));
    EXPECT_EQ(ui->statusNumSetsLabel->text(), "Current question sets (1):");
    EXPECT_TRUE(window->isWindowModified());
}

TEST_F(MainWindowCatalogueTest, ClicksInTheViewAndTheSetListSelectEachOther)
{
    start();
    RunTestGenerator* first = addSet("Simplify.", 3);
    RunTestGenerator* second = addSet("Evaluate.", 3);
    QCoreApplication::processEvents();
    ASSERT_EQ(ui->currentGenerators->count(), 2);
    MScreenAssignment* view = ui->scrollAreaWidgetContents;
    ASSERT_GT(second->getQuestion(1)->location.page, 0);

    press(second->getQuestion(1));
    ASSERT_EQ(view->getSelectedQuestions().size(), 1);
    EXPECT_EQ(view->getSelectedQuestions().first(), second->getQuestion(1));
    EXPECT_EQ(ui->currentGenerators->currentRow(), 1);
    EXPECT_EQ(view->accessibleName(),
              QString("Question %1 selected").arg(second->getQuestion(1)->questionNum));

    press(second->getQuestion(2), Qt::ShiftModifier);
    EXPECT_EQ(view->getSelectedQuestions().size(), 2);

    // Highlight from the set list selects exactly that set's questions.
    ui->currentGenerators->setCurrentRow(0);
    window->questionSetList()->onSetHighlight();
    QList<MQuestion*> expected;
    for (int i = 0; i < first->count(); ++i)
        expected << first->getQuestion(i);
    EXPECT_EQ(view->getSelectedQuestions(), expected);

    // Deleting the set drops its questions from the selection.
    window->questionSetList()->onSetDelete();
    EXPECT_TRUE(view->getSelectedQuestions().isEmpty());
    EXPECT_EQ(ui->currentGenerators->count(), 1);
}

TEST_F(MainWindowCatalogueTest, DraggingShowsWhereAQuestionMayGo)
{
    start();
    RunTestGenerator* first = addSet("Simplify.", 3);
    RunTestGenerator* second = addSet("Evaluate.", 3);
    QCoreApplication::processEvents();
    MScreenAssignment* view = ui->scrollAreaWidgetContents;
    auto pointAt = [view](MQuestion* q) { return QPointF(view->getPixelPos(q->location) + QPoint(3, 3)); };
    auto send = [view](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, view->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &event);
    };
    MQuestion* dragged = first->getQuestion(2);
    send(QEvent::MouseButtonPress, pointAt(dragged), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, pointAt(second->getQuestion(0)), Qt::NoButton, Qt::LeftButton);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    send(QEvent::MouseMove, pointAt(first->getQuestion(0)), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
    send(QEvent::MouseButtonRelease, pointAt(first->getQuestion(0)), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(first->getQuestion(0), dragged);
    EXPECT_EQ(dragged->questionNum, 1);
    EXPECT_TRUE(g.m_doc.modified);
}

TEST_F(MainWindowCatalogueTest, AltShortcutsReachTheSetCommands)
{
    start();
    RunTestGenerator* set = addSet("Simplify.", 2);
    ui->currentGenerators->setCurrentRow(0);
    int const space = set->m_nSpaceTrailing;
    g.m_doc.modified = false;

    QShortcutEvent altF(QKeySequence(Qt::ALT | Qt::Key_F), true);
    EXPECT_TRUE(window->eventFilter(ui->searchFilter, &altF));
    EXPECT_TRUE(g.m_doc.modified);

    QShortcutEvent altEqual(QKeySequence(Qt::ALT | Qt::Key_Equal), true);
    EXPECT_TRUE(window->eventFilter(ui->searchFilter, &altEqual));
    EXPECT_EQ(set->m_nSpaceTrailing, space + 144);
    // With questions selected in the view the keys go to the question commands.
    ui->scrollAreaWidgetContents->selectSetExclusive(set);
    EXPECT_FALSE(window->eventFilter(ui->searchFilter, &altEqual));
    EXPECT_EQ(set->m_nSpaceTrailing, space + 144);
}

} // namespace
