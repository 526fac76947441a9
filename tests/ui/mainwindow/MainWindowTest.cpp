// The main window: first run and stored settings, recent files, closing, the
// form's actions and shortcuts, which commands the document enables, the
// event filter, the light and dark icons and the update bridge.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileOpenEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>

#include "app/MGlobalObject.h"
#include "common/LogToFile.h"
#include "common/ModalAnswer.h"
#include "common/OwnProductName.h"
#include "common/RunTestGenerator.h"
#include "document/MDocument.h"
#include "generator/MQuestionPage.h"
#include "ui/mainwindow/MBrivelV2AutoUpdater.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/Ui_MainWindow.h"
#include "ui/views/MScreenAssignment.h"

namespace {

class MainWindowTest : public ::testing::Test
{
protected:
    MainWindowTest() : m_saved(g.m_prefs)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_config.path());
        g.m_prefs.init();
        g.m_doc.init();
        MainWindow::setCommandLine({QStringLiteral("program")});
        MDocument::setWarningPresenter([this](QString const&, QString const& text) { warnings.append(text); });
    }
    ~MainWindowTest() override
    {
        MDocument::setWarningPresenter(nullptr);
        g.m_doc.init();
        g.m_prefs = m_saved;
        MQuestionPage::setUsablePageHeight(m_usableHeight);
        MQuestionPage::setNumColumns(m_columns);
        g.applyColorSchemePreference(MColorSchemePreference::System);
    }

    // A window as the program starts it: built, settings loaded, shown.
    std::unique_ptr<MainWindow> startWindow()
    {
        auto window = std::make_unique<MainWindow>();
        QCoreApplication::processEvents();
        window->applicationStartup();
        QCoreApplication::processEvents();
        return window;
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

    // A saved document file with one set of n questions.
    QString writeDocument(QString const& name, int n)
    {
        g.m_doc.init();
        addSet(n);
        QString const path = m_files.filePath(name);
        EXPECT_TRUE(g.m_doc.saveToFile(path));
        g.m_doc.init();
        return path;
    }

    QString touch(QString const& name)
    {
        QString const path = m_files.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        return path;
    }

    static QStringList storedRecentFiles() { return QSettings().value("recentFiles").toStringList(); }

    QStringList warnings;
    OwnProductName m_ownName;
    QTemporaryDir m_config;
    QTemporaryDir m_files;

private:
    MPreferences m_saved;
    int m_usableHeight = MQuestionPage::usablePageHeight();
    int m_columns = MQuestionPage::numColumns();
    int m_nextId = 1;
    int m_nextNumber = 1;
};

TEST_F(MainWindowTest, FirstRunOpensMaximisedWithDefaults)
{
    auto window = startWindow();
    Ui_MainWindow* ui = window->form();
    EXPECT_TRUE(window->noStoredGeometry());
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window->zoomCombo()->currentText(), "100%");
    for (QAction* a : window->recentFileActions())
        EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(window->recentFilesSeparator()->isVisible());
    EXPECT_EQ(window->windowTitle(), "Assignment[*] - Zephra Tolmar");
    EXPECT_FALSE(window->isWindowModified());
    // The fresh two-column document, an empty filter with the focus.
    EXPECT_EQ(window->numColumnsCombo()->currentText(), "2");
    EXPECT_TRUE(ui->searchFilter->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), ui->searchFilter);
    EXPECT_EQ(ui->statusNumSetsLabel->text(), "Current question sets (0):");
    EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d\\d pages$").match(ui->statusNumPagesLabel->text()).hasMatch())
        << ui->statusNumPagesLabel->text().toStdString();
    EXPECT_FALSE(ui->actionUndo->isEnabled());
    // No update service on this platform: the command stays disabled.
    EXPECT_FALSE(ui->actionCheckForUpdates->isEnabled());

    // The screenshot artefact, taken offscreen.
    QDir().mkpath(DV_TEST_OUTPUT_DIR);
    EXPECT_TRUE(window->grab().save(QStringLiteral(DV_TEST_OUTPUT_DIR "/main-window.png")));
}

TEST_F(MainWindowTest, SettingsRoundTripAndStoredZoomIsOneOfTheBoxsValues)
{
    {
        auto window = startWindow();
        window->zoomCombo()->setCurrentIndex(window->zoomCombo()->findData(150));
        window->storeSettings();
    }
    for (char const* key : {"mwGeometry", "mwState", "dwSplitterGeometry", "dwSplitterState", "zoom", "lastDir"})
        EXPECT_TRUE(QSettings().contains(key)) << key;
    {
        auto window = startWindow();
        EXPECT_FALSE(window->noStoredGeometry());
        EXPECT_EQ(window->zoomCombo()->currentText(), "150%");
        EXPECT_EQ(window->form()->scrollAreaWidgetContents->getZoom(), 150);
    }
    for (QVariant stored : {QVariant(90), QVariant("big")}) {
        QSettings().setValue("zoom", stored);
        auto window = startWindow();
        EXPECT_EQ(window->zoomCombo()->currentText(), "100%") << stored.toString().toStdString();
        EXPECT_EQ(window->form()->scrollAreaWidgetContents->getZoom(), 100);
    }
}

TEST_F(MainWindowTest, RecentFilesShowFourNewestFirstAndKeepAll)
{
    QStringList paths;
    for (int i = 1; i <= 5; ++i)
        paths.append(touch(QStringLiteral("Quiz %1.dv-ztl").arg(i)));
    {
        auto window = startWindow();
        for (QString const& p : paths)
            window->setCurrentFile(p);
        // Opening the same file again keeps one entry, at the front.
        window->setCurrentFile(paths[4]);
        QList<QAction*> const actions = window->recentFileActions();
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(actions[i]->isVisible());
            EXPECT_EQ(actions[i]->text(), QStringLiteral("&%1 Quiz %2.dv-ztl").arg(i + 1).arg(5 - i));
            EXPECT_EQ(actions[i]->data().toString(), paths[4 - i]);
        }
        EXPECT_TRUE(window->recentFilesSeparator()->isVisible());
        EXPECT_EQ(window->windowTitle(), "Quiz 5.dv-ztl[*] - Zephra Tolmar");
        EXPECT_EQ(window->lastDir(), m_files.path());
        window->storeSettings();
    }
    EXPECT_EQ(storedRecentFiles(), (QStringList{paths[4], paths[3], paths[2], paths[1], paths[0]}));

    // A file deleted on disk leaves the list at the next refresh.
    QFile::remove(paths[3]);
    auto window = startWindow();
    EXPECT_EQ(window->recentFiles(), (QStringList{paths[4], paths[2], paths[1], paths[0]}));
    window->storeSettings();
    EXPECT_EQ(storedRecentFiles().size(), 4);
}

TEST_F(MainWindowTest, ClosingWithUnsavedChangesAsksFirst)
{
    LogToFile log;
    auto window = startWindow();
    addSet(2);
    g.m_doc.setModifiedFlag(true);
    ASSERT_TRUE(window->isWindowModified());

    QString asked;
    answerNextBox(QMessageBox::Cancel, &asked);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(asked, "This assignment has been modified.  Do you want to save your changes?");
    EXPECT_FALSE(QSettings().contains("mwGeometry"));
    EXPECT_FALSE(log.text().contains("Program ending normally."));

    answerNextBox(QMessageBox::No);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(QSettings().contains("mwGeometry"));
    EXPECT_TRUE(log.text().contains("Program ending normally."));
    EXPECT_EQ(g.m_doc.generators.GetCount(), 0);
}

TEST_F(MainWindowTest, FormHasItsMenusShortcutsAndToolbarButtons)
{
    auto window = startWindow();
    Ui_MainWindow* ui = window->form();
    QStringList menus;
    for (QAction* a : ui->menuBar->actions())
        menus.append(a->text());
    EXPECT_EQ(menus, (QStringList{"&File", "Edit", "View", "Modify", "Utilities", "Dravo Works", "Help"}));

    EXPECT_FALSE(ui->actionPrint_to_PDF->isVisible());
    EXPECT_EQ(ui->actionModifyHeading->shortcut(), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_H));
    EXPECT_EQ(ui->actionPresentation_View->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F11));
    EXPECT_EQ(ui->actionSave->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(ui->actionMerge->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    EXPECT_EQ(ui->actionAbout->text(), "About Zephra Tolmar...");
    EXPECT_EQ(ui->actionScrambleQuestions->menu()->actions().size(), 5);
    EXPECT_EQ(ui->actionScrambleQuestions->menu()->defaultAction(), ui->actionScrambleQuestionsBySet);

    // One separator left in Help, between Help and the rest.
    int separators = 0;
    for (QAction* a : ui->menuHelp->actions())
        separators += a->isSeparator();
    EXPECT_EQ(separators, 1);

    for (char const* name :
         {"NewToolbarButton", "OpenToolbarButton", "SaveToolbarButton", "MergeToolbarButton", "PrintToolbarButton",
          "UndoToolbarButton", "RedoToolbarButton", "ScaleAssignmentToolbarButton", "ModifyHeadingToolbarButton",
          "StartingNumberToolbarButton", "ToggleAnswersToolbarButton", "ScrambleChoicesToolbarButton",
          "RegenerateAllToolbarButton", "ChangeToMultipleChoiceToolbarButton", "ChangeToFreeResponseToolbarButton",
          "PresentationViewToolbarButton", "PunchHolesToolbarButton", "HelpToolbarButton",
          "ScrambleQuestionsButton", "DesiredLengthButton"}) {
        QWidget* w = ui->mainToolBar->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->focusPolicy(), Qt::StrongFocus) << name;
    }
    EXPECT_EQ(window->desiredLengthButton()->menu()->actions().size(), 10);
    EXPECT_EQ(window->desiredLengthButton()->menu()->actions()[2]->text(), "3 pages");

    // The dock floats and moves but cannot be closed.
    QDockWidget::DockWidgetFeatures const features = ui->dockWidget->features();
    EXPECT_TRUE(features & QDockWidget::DockWidgetFloatable);
    EXPECT_TRUE(features & QDockWidget::DockWidgetMovable);
    EXPECT_FALSE(features & QDockWidget::DockWidgetClosable);

    // A click on the scramble button is the within-each-set command.
    int bySet = 0;
    QObject::connect(ui->actionScrambleQuestionsBySet, &QAction::triggered, [&bySet] { ++bySet; });
    addSet(3);
    g.m_doc.setModifiedFlag(true);
    window->scrambleButton()->click();
    EXPECT_EQ(bySet, 1);
}

TEST_F(MainWindowTest, DocumentDecidesWhichCommandsAreEnabled)
{
    auto window = startWindow();
    Ui_MainWindow* ui = window->form();
    struct Case
    {
        char const* name;
        std::function<void()> build;
        bool toggleAnswers;
        bool scramble;
        bool consolidate;
        bool shorter;
        bool punchHoles;
    };
    Case const cases[] = {
        {"empty", [] {}, false, false, false, false, true},
        {"one question", [this] { addSet(1); }, true, false, false, true, true},
        {"one set of two", [this] { addSet(2); }, true, true, false, true, true},
        {"two sets", [this] { addSet(1); addSet(1); }, true, true, true, true, true},
        {"no trailing space", [this] { addSet(1, 0); addSet(1, 0); }, true, true, true, false, true},
        {"trailing spaces differ", [this] { addSet(1, 0); addSet(1, 240); }, true, true, true, true, true},
        {"Legal", [] { g.m_doc.setPageSizeId(QPageSize::Legal); }, false, false, false, false, false},
        {"A3", [] { g.m_doc.setPageSizeId(QPageSize::A3); }, false, false, false, false, true},
        {"A4", [] { g.m_doc.setPageSizeId(QPageSize::A4); }, false, false, false, false, true},
        {"A5", [] { g.m_doc.setPageSizeId(QPageSize::A5); }, false, false, false, false, true},
    };
    for (Case const& c : cases) {
        g.m_doc.init();
        g.m_doc.setPageSizeId(QPageSize::Letter);
        c.build();
        g.m_doc.setModifiedFlag(true);
        EXPECT_EQ(ui->actionToggleAnswers->isEnabled(), c.toggleAnswers) << c.name;
        EXPECT_EQ(ui->actionScrambleChoices->isEnabled(), c.toggleAnswers) << c.name;
        EXPECT_EQ(ui->actionRespace->isEnabled(), c.toggleAnswers) << c.name;
        EXPECT_EQ(window->desiredLengthButton()->isEnabled(), c.toggleAnswers) << c.name;
        EXPECT_EQ(ui->actionScrambleQuestionsAll->isEnabled(), c.scramble) << c.name;
        EXPECT_EQ(window->scrambleButton()->isEnabled(), c.scramble) << c.name;
        EXPECT_EQ(ui->actionConsolidateQuestionSets->isEnabled(), c.consolidate) << c.name;
        EXPECT_EQ(ui->actionRegroupByDirections->isEnabled(), c.consolidate) << c.name;
        EXPECT_EQ(ui->onePageShorter->isEnabled(), c.shorter) << c.name;
        EXPECT_EQ(ui->actionPunchHoles->isEnabled(), c.punchHoles) << c.name;
        // Every change through the listener leaves an undo state.
        EXPECT_TRUE(ui->actionUndo->isEnabled()) << c.name;
        EXPECT_FALSE(ui->actionRedo->isEnabled()) << c.name;
    }
    g.m_doc.init();
    addSet(2);
    g.m_doc.setModifiedFlag(true);
    EXPECT_EQ(ui->statusNumQuestionsLabel->text(), "2 question(s)");
    EXPECT_EQ(ui->statusNumSetsLabel->text(), "Current question sets (1):");

    // A one-column document moves the columns box without marking anything.
    g.m_doc.setNumColumns(1);
    g.m_doc.setModifiedFlag(false);
    EXPECT_EQ(window->numColumnsCombo()->currentText(), "1");
    EXPECT_FALSE(window->isWindowModified());
}

TEST_F(MainWindowTest, DesiredLengthFitsTheDocumentAndLeavesAnUndoState)
{
    auto window = startWindow();
    addSet(4);
    g.m_doc.setModifiedFlag(false);
    window->initializeUndoRedoStates();
    window->enableDisableActions();
    ASSERT_LT(g.m_doc.computeLength(false, false), 1.0);
    ASSERT_FALSE(window->form()->actionUndo->isEnabled());

    QAction* threePages = window->desiredLengthButton()->menu()->actions()[2];
    threePages->trigger();
    double const length = g.m_doc.computeLength(false, false);
    EXPECT_GT(length, 2.0);
    EXPECT_LE(length, 3.0);
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_TRUE(window->form()->actionUndo->isEnabled());
    EXPECT_TRUE(window->form()->statusNumPagesLabel->text().startsWith(QString::number(length, 'f', 2)));
}

TEST_F(MainWindowTest, EventFilterHandlesTheDocksKeysAndFileOpenEvents)
{
    LogToFile log;
    auto window = startWindow();
    Ui_MainWindow* ui = window->form();
    // The catalogue fills the topic list.
    int const last = ui->listWidget->count() - 1;
    ASSERT_GT(last, 2);

    struct KeyCase
    {
        int startRow;
        Qt::Key key;
        int row;
    };
    KeyCase const keys[] = {
        {-1, Qt::Key_Down, 0},
        {0, Qt::Key_Up, 0},
        {1, Qt::Key_Down, 2},
        {last, Qt::Key_Down, last},
        {last, Qt::Key_Up, last - 1},
    };
    for (KeyCase const& k : keys) {
        ui->listWidget->setCurrentRow(k.startRow);
        QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier);
        QCoreApplication::sendEvent(ui->searchFilter, &press);
        EXPECT_EQ(ui->listWidget->currentRow(), k.row) << k.startRow << " " << k.key;
    }

    // Tabbing into the topic list makes its first row current.
    ui->listWidget->setCurrentRow(-1);
    QFocusEvent tabIn(QEvent::FocusIn, Qt::TabFocusReason);
    EXPECT_TRUE(window->eventFilter(ui->listWidget, &tabIn));
    EXPECT_EQ(ui->listWidget->currentRow(), 0);
    QFocusEvent clickIn(QEvent::FocusIn, Qt::MouseFocusReason);
    ui->listWidget->setCurrentRow(-1);
    EXPECT_FALSE(window->eventFilter(ui->listWidget, &clickIn));
    EXPECT_EQ(ui->listWidget->currentRow(), -1);

    // Escape without a tooltip passes on to the widget.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(window->eventFilter(ui->searchFilter, &escape));

    // A document handed over by the system.
    QString const path = writeDocument("Handed.dv-ztl", 3);
    QCoreApplication::postEvent(qApp, new QFileOpenEvent(path));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->currentFile(), path);
    EXPECT_EQ(g.m_doc.countQuestions(), 3);
    EXPECT_TRUE(log.text().contains(("File open event, file name = " + path).toUtf8()));

    // With unsaved changes the save question comes first; Cancel keeps all.
    QString const other = writeDocument("Other.dv-ztl", 1);
    QCoreApplication::postEvent(qApp, new QFileOpenEvent(path));
    QCoreApplication::processEvents();
    addSet(2);
    g.m_doc.setModifiedFlag(true);
    answerNextBox(QMessageBox::Cancel);
    QCoreApplication::postEvent(qApp, new QFileOpenEvent(other));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->currentFile(), path);
    EXPECT_EQ(g.m_doc.countQuestions(), 5);

    QCoreApplication::postEvent(qApp, new QFileOpenEvent(QString()));
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.text().contains("File open event, file name is empty"));
}

TEST_F(MainWindowTest, CommandLineDocumentOpensAfterTheSettings)
{
    QString const path = writeDocument("Start.dv-ztl", 2);
    MainWindow::setCommandLine({QStringLiteral("program"), path});
    QSettings().setValue("zoom", 120);
    auto window = startWindow();
    EXPECT_EQ(window->currentFile(), path);
    EXPECT_EQ(g.m_doc.countQuestions(), 2);
    EXPECT_EQ(window->zoomCombo()->currentText(), "120%");
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_FALSE(window->form()->actionUndo->isEnabled());

    // A missing file is reported and leaves the document alone.
    MainWindow::setCommandLine({QStringLiteral("program"), m_files.filePath("gone.dv-ztl")});
    auto second = startWindow();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith("Could not open file " + m_files.filePath("gone.dv-ztl")));
    EXPECT_EQ(g.m_doc.countQuestions(), 2);
}

TEST_F(MainWindowTest, PaletteChangeSwapsTheToolbarIcons)
{
    auto image = [](QIcon const& icon) { return icon.pixmap(16, 16).toImage(); };
    g.applyColorSchemePreference(MColorSchemePreference::Light);
    auto window = startWindow();
    Ui_MainWindow* ui = window->form();
    QImage const light = image(QIcon(":/res/Toolbar/Print.svg"));
    QImage const dark = image(QIcon(":/res/Toolbar/Print Dark.svg"));
    ASSERT_FALSE(light.isNull());
    ASSERT_NE(light, dark);
    EXPECT_EQ(image(ui->actionPrint->icon()), light);

    g.applyColorSchemePreference(MColorSchemePreference::Dark);
    QCoreApplication::processEvents();
    EXPECT_EQ(image(ui->actionPrint->icon()), dark);
    EXPECT_EQ(image(ui->onePageLonger->icon()), image(QIcon(":/res/Toolbar/Make Longer Dark.svg")));
    EXPECT_EQ(image(window->scrambleButton()->icon()), image(QIcon(":/res/Toolbar/Scramble Questions Dark.svg")));

    g.applyColorSchemePreference(MColorSchemePreference::Light);
    QCoreApplication::processEvents();
    EXPECT_EQ(image(ui->actionPrint->icon()), light);
}

class FakeUpdater : public MUpdaterBackend
{
public:
    bool canCheckForUpdates() const override { return canCheck; }
    void checkForUpdates() override
    {
        ++checks;
        setCanCheck(false);
    }
    void setCanCheck(bool value)
    {
        canCheck = value;
        if (canCheckChanged)
            canCheckChanged(value);
    }
    bool canCheck = true;
    int checks = 0;
};

TEST(UpdateBridge, ActionFollowsWhetherACheckCanStart)
{
    QAction action(nullptr);
    action.setEnabled(false);
    auto owned = std::make_unique<FakeUpdater>();
    FakeUpdater* fake = owned.get();
    {
        MBrivelV2AutoUpdater bridge(&action, std::move(owned));
        // The current state at once, without waiting for a change.
        EXPECT_TRUE(action.isEnabled());
        action.trigger();
        EXPECT_EQ(fake->checks, 1);
        EXPECT_FALSE(action.isEnabled());
        fake->setCanCheck(true);
        EXPECT_TRUE(action.isEnabled());
    }
    // No update service here: the command never enables.
    MBrivelV2AutoUpdater platform(&action);
    EXPECT_FALSE(action.isEnabled());
}

} // namespace
