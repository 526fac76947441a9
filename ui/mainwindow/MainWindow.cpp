#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "app/MGlobalObject.h"
#include "foundation/MLogFile.h"
#include "ui/mainwindow/MBrivelV2AutoUpdater.h"
#include "ui/mainwindow/Ui_MainWindow.h"
#include "ui/catalogue/MTopicCatalogue.h"
#include "ui/views/MScreenAssignment.h"

namespace {

QStringList& commandLineOverride()
{
    static QStringList arguments;
    return arguments;
}

bool& commandLineOverridden()
{
    static bool overridden = false;
    return overridden;
}

QString productName()
{
    return QString(g.m_programInfo.m_productName);
}

} // namespace

QStringList MainWindow::commandLine()
{
    return commandLineOverridden() ? commandLineOverride() : QCoreApplication::arguments();
}

void MainWindow::setCommandLine(QStringList const& arguments)
{
    commandLineOverride() = arguments;
    commandLineOverridden() = true;
}

MainWindow::IconPair MainWindow::loadIconPair(char const* name)
{
    QString const base = QStringLiteral(":/res/Toolbar/") + QLatin1String(name);
    return IconPair{QIcon(base + QStringLiteral(".svg")), QIcon(base + QStringLiteral(" Dark.svg"))};
}

MainWindow::MainWindow(QWidget* parent)
    : MUndoRedoWindow(parent), ui(new Ui_MainWindow), m_systemWatcher(this, this)
{
    m_scrambleQuestionsIcons = loadIconPair("Scramble Questions");
    m_makeLongerIcons = loadIconPair("Make Longer");
    m_makeShorterIcons = loadIconPair("Make Shorter");
    m_distDeadSpaceIcons = loadIconPair("Dist Dead Space");
    m_newIcons = loadIconPair("New");
    m_openIcons = loadIconPair("Open");
    m_saveIcons = loadIconPair("Save");
    m_mergeIcons = loadIconPair("Merge");
    m_printIcons = loadIconPair("Print");
    m_showHideIcons = loadIconPair("Show Hide");
    m_scrambleAnswersIcons = loadIconPair("Scramble Answers");
    m_multipleChoiceIcons = loadIconPair("Multiple Choice");
    m_freeResponseIcons = loadIconPair("Free Response");
    m_presentationViewIcons = loadIconPair("Presentation View");
    m_punchHolesIcons = loadIconPair("Punch Holes");

    ui->setupUi(this);
    m_assignmentScrollPos = ui->scrollArea->verticalScrollBar()->value();
    ui->splitter->setCollapsible(0, false);
    ui->splitter->setCollapsible(1, false);
    ui->actionPrint_to_PDF->setVisible(false);
    ui->listWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->currentGenerators->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (g.m_prefs.m_autoCheckForUpdates)
        m_autoUpdater = new MBrivelV2AutoUpdater(ui->actionCheckForUpdates);
    else
        // Nothing here can start a check until the user's first request
        // creates the bridge, and this platform's bridge never can.
        ui->actionCheckForUpdates->setEnabled(false);
    updateLengthStatus();
    addToolbarWidgets();
    nameToolbarButtons();
    addWidgetShortcuts();

    // Recent-file entries, hidden until filled.
    for (int i = 0; i < 4; ++i) {
        auto* action = new QAction(QStringLiteral("Sample %1").arg(i), this);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &MainWindow::onRecentFile_triggered);
        m_recentFileActions.append(action);
        ui->menu_File->insertAction(ui->actionExit, action);
    }
    m_recentFilesSeparator = new QAction(this);
    m_recentFilesSeparator->setSeparator(true);
    m_recentFilesSeparator->setVisible(false);
    ui->menu_File->insertAction(ui->actionExit, m_recentFilesSeparator);

    ui->actionNew->setShortcut(QKeySequence::New);
    ui->actionOpen->setShortcut(QKeySequence::Open);
    ui->actionSave->setShortcut(QKeySequence::Save);
    ui->actionSaveAs->setShortcut(QKeySequence::SaveAs);
    ui->actionPrint->setShortcut(QKeySequence::Print);
    ui->actionExit->setShortcut(QKeySequence::Quit);
    ui->actionUndo->setShortcut(QKeySequence::Undo);
    ui->actionRedo->setShortcut(QKeySequence::Redo);
    ui->actionHelp->setShortcut(QKeySequence::HelpContents);
    ui->actionPresentation_View->setShortcut(QKeySequence(QStringLiteral("Ctrl+F11"), QKeySequence::PortableText));
    ui->actionModifyHeading->setShortcut(QKeySequence(QStringLiteral("Shift+Ctrl+H"), QKeySequence::PortableText));

    ui->actionLargeToolbarIcons->setChecked(g.m_prefs.m_largeToolbarIcons != 0);
    updateToolbarIconSize();
    ui->actionAbout->setText(tr("About %1...").arg(productName()));
    ui->actionAbout->setToolTip(tr("About %1").arg(productName()));

    initializeUndoRedoStates();
    createCurrentSetMenu();
    createTopicLists();
    ui->listOrder->setCurrentIndex(g.m_prefs.m_sortBy);
    setDocChangedSignalConnected(true);
    connect(ui->actionExit, &QAction::triggered, this, &QWidget::close);
    connect(ui->scrollArea->verticalScrollBar(), &QScrollBar::actionTriggered, this,
            &MainWindow::saveAssignmentScrollPosition);
    ui->scrollAreaWidgetContents->setMainWindow(this);

    ui->searchFilter->installEventFilter(this);
    ui->scrollArea->installEventFilter(this);
    ui->scrollAreaWidgetContents->installEventFilter(this);
    qApp->installEventFilter(this);
    ui->currentGenerators->installEventFilter(this);
    ui->dockWidget->installEventFilter(this);

    QList<QAction*> const help = ui->menuHelp->actions();
    for (qsizetype i = help.size() - 1; i >= 0; --i) {
        if (help[i]->isSeparator()) {
            ui->menuHelp->removeAction(help[i]);
            break;
        }
    }

    toggleLightDarkMode();
    connect(&m_systemWatcher, &MSystemWatcher::paletteChanged, this, &MainWindow::toggleLightDarkMode);
    ui->searchFilter->setFocus();
    setCurrentFile(QString());
    QTimer::singleShot(0, this, &MainWindow::loadSettings);
    enableDisableActions();
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
    ui->searchFilter->removeEventFilter(this);
    ui->scrollArea->removeEventFilter(this);
    ui->scrollAreaWidgetContents->removeEventFilter(this);
    ui->currentGenerators->removeEventFilter(this);
    ui->dockWidget->removeEventFilter(this);
    setDocChangedSignalConnected(false);
    // The catalogue's rows leave the topic list before the list goes.
    delete m_topicCatalogue;
    m_topicCatalogue = nullptr;
    delete m_autoUpdater;
    delete ui;
}

void MainWindow::addToolbarWidgets()
{
    QToolBar* bar = ui->mainToolBar;
    bar->addSeparator();
    bar->addWidget(new QLabel(tr("Zoom:") + QLatin1Char(' '), bar));
    m_zoomCombo = new QComboBox(bar);
    m_zoomCombo->setAccessibleName(tr("Zoom"));
    for (int z : {25, 50, 80, 100, 120, 150, 200})
        m_zoomCombo->addItem(tr("%1%").arg(z), z);
    bar->addWidget(m_zoomCombo);
    connect(m_zoomCombo, &QComboBox::currentIndexChanged, this, &MainWindow::onZoomComboChanged);
    bar->addSeparator();

    m_desiredLengthButton = new QPushButton(tr("Desired Length"), bar);
    auto* lengths = new QMenu(m_desiredLengthButton);
    for (int n = 1; n <= 10; ++n) {
        QAction* a = lengths->addAction(n == 1 ? tr("1 page") : tr("%1 pages").arg(n));
        a->setData(n);
    }
    m_desiredLengthButton->setMenu(lengths);
    connect(lengths, &QMenu::triggered, this, &MainWindow::onDesiredLengthChanged);
    bar->addWidget(m_desiredLengthButton);
    bar->addSeparator();

    bar->addWidget(new QLabel(tr("Columns:") + QLatin1Char(' '), bar));
    m_numColumnsCombo = new QComboBox(bar);
    m_numColumnsCombo->setAccessibleName(tr("Columns"));
    m_numColumnsCombo->addItem(tr("1"), 1);
    m_numColumnsCombo->addItem(tr("2"), 2);
    bar->addWidget(m_numColumnsCombo);
    connect(m_numColumnsCombo, &QComboBox::currentIndexChanged, this, &MainWindow::onNumColumnsComboChanged);
    updateNumColumns();

    // The scramble button: a click scrambles within each set, its arrow
    // opens all five scramble commands.
    auto* scrambleMenu = new QMenu(QStringLiteral("Scramble Menu"), this);
    scrambleMenu->addAction(ui->actionScrambleQuestionsByDirections);
    scrambleMenu->addAction(ui->actionScrambleQuestionsBySet);
    scrambleMenu->addAction(ui->actionScrambleQuestionsAll);
    scrambleMenu->addAction(ui->actionConsolidateQuestionSets);
    scrambleMenu->addAction(ui->actionRegroupByDirections);
    scrambleMenu->setDefaultAction(ui->actionScrambleQuestionsBySet);
    ui->actionScrambleQuestions->setMenu(scrambleMenu);
    m_scrambleButton = new QToolButton(bar);
    m_scrambleButton->setAccessibleName(tr("Scramble"));
    m_scrambleButton->setToolTip(tr("Scramble questions within each set"));
    m_scrambleButton->setIcon(m_scrambleQuestionsIcons.light);
    m_scrambleButton->setMenu(scrambleMenu);
    m_scrambleButton->setPopupMode(QToolButton::MenuButtonPopup);
    connect(m_scrambleButton, &QToolButton::clicked, ui->actionScrambleQuestionsBySet, &QAction::trigger);
    bar->insertWidget(ui->actionScrambleChoices, m_scrambleButton);
}

void MainWindow::nameToolbarButtons()
{
    struct Name
    {
        QAction* action;
        char const* name;
    };
    Name const names[] = {
        {ui->actionNew, "NewToolbarButton"},
        {ui->actionOpen, "OpenToolbarButton"},
        {ui->actionSave, "SaveToolbarButton"},
        {ui->actionMerge, "MergeToolbarButton"},
        {ui->actionPrint, "PrintToolbarButton"},
        {ui->actionUndo, "UndoToolbarButton"},
        {ui->actionRedo, "RedoToolbarButton"},
        {ui->actionScale, "ScaleAssignmentToolbarButton"},
        {ui->actionModifyHeading, "ModifyHeadingToolbarButton"},
        {ui->actionStartingNumber, "StartingNumberToolbarButton"},
        {ui->actionToggleAnswers, "ToggleAnswersToolbarButton"},
        {ui->actionScrambleChoices, "ScrambleChoicesToolbarButton"},
        {ui->actionRegenerateAll, "RegenerateAllToolbarButton"},
        {ui->actionAllMultipleChoice, "ChangeToMultipleChoiceToolbarButton"},
        {ui->actionAllFreeResponse, "ChangeToFreeResponseToolbarButton"},
        {ui->actionPresentation_View, "PresentationViewToolbarButton"},
        {ui->actionPunchHoles, "PunchHolesToolbarButton"},
        {ui->actionHelp, "HelpToolbarButton"},
    };
    QWidget* previous = ui->scrollAreaWidgetContents;
    QWidget::setTabOrder(ui->searchFilter, ui->listOrder);
    QWidget::setTabOrder(ui->listOrder, ui->listWidget);
    QWidget::setTabOrder(ui->listWidget, ui->onePageShorter);
    QWidget::setTabOrder(ui->onePageShorter, ui->onePageLonger);
    QWidget::setTabOrder(ui->onePageLonger, ui->respaceWithinEachPage);
    QWidget::setTabOrder(ui->respaceWithinEachPage, ui->currentGenerators);
    QWidget::setTabOrder(ui->currentGenerators, previous);
    m_scrambleButton->setObjectName("ScrambleQuestionsButton");
    m_scrambleButton->setFocusPolicy(Qt::StrongFocus);
    m_desiredLengthButton->setObjectName("DesiredLengthButton");
    m_desiredLengthButton->setFocusPolicy(Qt::StrongFocus);
    for (Name const& n : names) {
        QWidget* button = ui->mainToolBar->widgetForAction(n.action);
        if (!button)
            continue;
        button->setObjectName(QLatin1String(n.name));
        button->setFocusPolicy(Qt::StrongFocus);
        QWidget::setTabOrder(previous, button);
        previous = button;
        // The scramble button comes right after Show/hide answers.
        if (n.action == ui->actionToggleAnswers) {
            QWidget::setTabOrder(previous, m_scrambleButton);
            previous = m_scrambleButton;
        }
    }
}

void MainWindow::addWidgetShortcuts()
{
    QAction* const returnActions[] = {
        ui->actionNew, ui->actionOpen, ui->actionSave, ui->actionMerge, ui->actionPrint,
        ui->actionUndo, ui->actionRedo, ui->actionScale, ui->actionModifyHeading,
        ui->actionStartingNumber, ui->actionToggleAnswers, ui->actionScrambleChoices,
        ui->actionRegenerateAll, ui->actionAllMultipleChoice, ui->actionAllFreeResponse,
        ui->actionPresentation_View, ui->actionPunchHoles, ui->actionHelp,
    };
    auto onKey = [this](QWidget* widget, Qt::Key key, Qt::ShortcutContext context, auto&& effect) {
        auto* shortcut = new QShortcut(QKeySequence(key), widget);
        shortcut->setContext(context);
        connect(shortcut, &QShortcut::activated, this, effect);
    };
    for (QAction* action : returnActions) {
        QWidget* button = ui->mainToolBar->widgetForAction(action);
        if (!button)
            continue;
        onKey(button, Qt::Key_Return, Qt::WidgetShortcut, [action] { action->trigger(); });
        if (action == ui->actionModifyHeading || action == ui->actionScrambleChoices) {
            auto* enter = new QShortcut(QKeySequence(Qt::KeypadModifier | Qt::Key_Enter), button);
            enter->setContext(Qt::WidgetShortcut);
            connect(enter, &QShortcut::activated, this, [action] { action->trigger(); });
        }
    }
    onKey(m_scrambleButton, Qt::Key_Down, Qt::WidgetWithChildrenShortcut,
          [this] { m_scrambleButton->showMenu(); });
    onKey(m_desiredLengthButton, Qt::Key_Down, Qt::WidgetWithChildrenShortcut,
          [this] { m_desiredLengthButton->showMenu(); });
    for (QToolButton* b : {ui->onePageShorter, ui->onePageLonger, ui->respaceWithinEachPage})
        onKey(b, Qt::Key_Return, Qt::WidgetShortcut, [b] { b->click(); });
}

void MainWindow::loadSettings()
{
    QSettings settings;
    restoreGeometry(settings.value("mwGeometry").toByteArray());
    restoreState(settings.value("mwState").toByteArray(), 1);
    ui->splitter->restoreGeometry(settings.value("dwSplitterGeometry").toByteArray());
    ui->splitter->restoreState(settings.value("dwSplitterState").toByteArray());
    m_lastDir = settings.value("lastDir", QString()).toString();
    if (!settings.allKeys().contains(QStringLiteral("mwGeometry"), Qt::CaseSensitive))
        m_noStoredGeometry = true;
    ui->dockWidget->show();
    m_recentFiles = settings.value("recentFiles").toStringList();
    updateRecentFileActions();

    bool ok = false;
    int zoom = settings.value("zoom").toInt(&ok);
    if (!ok)
        zoom = 100;
    int index = m_zoomCombo->findData(zoom);
    if (index < 0)
        index = m_zoomCombo->findData(100);
    m_zoomCombo->setCurrentIndex(index);
    int const value = m_zoomCombo->itemData(index).toInt(&ok);
    if (ok)
        ui->scrollAreaWidgetContents->setZoom(value);
}

void MainWindow::applicationStartup()
{
    if (m_noStoredGeometry)
        showMaximized();
    else
        show();
    completeStartup();
}

void MainWindow::completeStartup()
{
    winOpenCommandLineFile();
    // The notification check of the online service is not part of this
    // build: nothing is asked of the network at start-up.
}

void MainWindow::winOpenCommandLineFile()
{
    QStringList const arguments = commandLine();
    if (arguments.size() < 2 || arguments.at(1).isEmpty())
        return;
    globalLog().add(MLogLevel_Information, "Opening assignment passed as command line parameter");
    loadDoc(arguments.at(1));
}

void MainWindow::storeSettings()
{
    QSettings settings;
    settings.setValue("mwGeometry", saveGeometry());
    settings.setValue("mwState", saveState(1));
    settings.setValue("dwSplitterGeometry", ui->splitter->saveGeometry());
    settings.setValue("dwSplitterState", ui->splitter->saveState());
    settings.setValue("recentFiles", m_recentFiles);
    settings.setValue("zoom", m_zoomCombo->currentData().toInt());
    settings.setValue("lastDir", m_lastDir);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        globalLog().add(MLogLevel_Warning, "Failed to save settings to '%s' (status %d)",
                        settings.fileName().toLocal8Bit().constData(), int(settings.status()));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_askToSaveOnClose && !okToContinue()) {
        event->ignore();
        return;
    }
    storeSettings();
    g.m_prefs.store();
    g.m_doc.init();
    event->accept();
    globalLog().add(MLogLevel_Information, "Program ending normally.");
}

void MainWindow::setCurrentFile(QString const& path)
{
    m_currentFile = path;
    setWindowModified(false);
    QString shown = tr("Assignment");
    if (!path.isEmpty()) {
        QFileInfo const info(path);
        shown = info.fileName();
        m_recentFiles.removeAll(path);
        m_recentFiles.prepend(path);
        updateRecentFileActions();
        QString const dir = info.absolutePath();
        if (!dir.isEmpty())
            m_lastDir = dir;
    }
    setWindowTitle(tr("%1[*] - %2").arg(shown, productName()));
}

void MainWindow::updateRecentFileActions()
{
    m_recentFiles.erase(std::remove_if(m_recentFiles.begin(), m_recentFiles.end(),
                                       [](QString const& f) { return !QFile::exists(f); }),
                        m_recentFiles.end());
    for (int i = 0; i < m_recentFileActions.size(); ++i) {
        QAction* action = m_recentFileActions[i];
        if (i < m_recentFiles.size()) {
            action->setText(tr("&%1 %2").arg(i + 1).arg(QFileInfo(m_recentFiles[i]).fileName()));
            action->setData(m_recentFiles[i]);
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
    m_recentFilesSeparator->setVisible(!m_recentFiles.isEmpty());
}

void MainWindow::onRecentFile_triggered()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (action && okToContinue())
        loadDoc(action->data().toString());
}

void MainWindow::onZoomComboChanged(int index)
{
    bool ok = false;
    int const zoom = m_zoomCombo->itemData(index).toInt(&ok);
    if (ok)
        ui->scrollAreaWidgetContents->setZoom(zoom);
}

void MainWindow::onNumColumnsComboChanged(int index)
{
    bool ok = false;
    int const n = m_numColumnsCombo->itemData(index).toInt(&ok);
    if (ok && g.m_doc.setNumColumns(n))
        g.m_doc.setModifiedFlag(true);
}

void MainWindow::onDesiredLengthChanged(QAction* action)
{
    bool ok = false;
    int const n = action ? action->data().toInt(&ok) : 0;
    if (!ok || n <= 0)
        return;
    g.m_doc.modifyLength(n, true);
    g.m_doc.setModifiedFlag(true);
}

void MainWindow::updateNumColumns()
{
    m_numColumnsCombo->setCurrentIndex(g.m_doc.numColumns - 1);
}

void MainWindow::updateToolbarIconSize()
{
    QSize const size = g.m_prefs.getToolbarIconSize();
    ui->mainToolBar->setIconSize(size);
    for (QToolButton* b : {m_scrambleButton, ui->onePageShorter, ui->onePageLonger, ui->respaceWithinEachPage})
        b->setIconSize(size);
}

void MainWindow::on_actionLargeToolbarIcons_triggered(bool checked)
{
    g.m_prefs.m_largeToolbarIcons = checked ? 1 : 0;
    updateToolbarIconSize();
}

void MainWindow::on_actionResetLayout_triggered()
{
    ui->dockWidget->show();
    ui->dockWidget->setFloating(false);
    addDockWidget(Qt::LeftDockWidgetArea, ui->dockWidget);
    ui->mainToolBar->show();
    addToolBar(Qt::TopToolBarArea, ui->mainToolBar);
    m_zoomCombo->setCurrentIndex(m_zoomCombo->findData(100));
}

void MainWindow::toggleLightDarkMode()
{
    bool const dark = g.useDarkTheme();
    m_scrambleButton->setIcon(m_scrambleQuestionsIcons.pick(dark));
    m_scrambleButton->repaint();
    ui->onePageLonger->setIcon(m_makeLongerIcons.pick(dark));
    ui->onePageShorter->setIcon(m_makeShorterIcons.pick(dark));
    ui->respaceWithinEachPage->setIcon(m_distDeadSpaceIcons.pick(dark));
    ui->actionNew->setIcon(m_newIcons.pick(dark));
    ui->actionOpen->setIcon(m_openIcons.pick(dark));
    ui->actionSave->setIcon(m_saveIcons.pick(dark));
    ui->actionMerge->setIcon(m_mergeIcons.pick(dark));
    ui->actionPrint->setIcon(m_printIcons.pick(dark));
    ui->actionToggleAnswers->setIcon(m_showHideIcons.pick(dark));
    ui->actionScrambleChoices->setIcon(m_scrambleAnswersIcons.pick(dark));
    ui->actionScrambleQuestions->setIcon(m_scrambleQuestionsIcons.pick(dark));
    ui->actionAllMultipleChoice->setIcon(m_multipleChoiceIcons.pick(dark));
    ui->actionAllFreeResponse->setIcon(m_freeResponseIcons.pick(dark));
    ui->actionPresentation_View->setIcon(m_presentationViewIcons.pick(dark));
    ui->actionPunchHoles->setIcon(m_punchHolesIcons.pick(dark));
    if (m_noTopicsMatchItem)
        m_noTopicsMatchItem->setForeground(QBrush(dark ? QColor(241, 102, 125) : QColor(Qt::red)));
}
