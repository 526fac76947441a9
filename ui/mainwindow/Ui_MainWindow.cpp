#include "ui/mainwindow/Ui_MainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/views/MScreenAssignment.h"

namespace {

QString tr(char const* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

QIcon toolbarIcon(char const* name)
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/res/Toolbar/%1.svg").arg(QLatin1String(name)), QSize(),
                 QIcon::Normal, QIcon::Off);
    return icon;
}

QAction* makeAction(QMainWindow* window, char const* objectName, char const* icon = nullptr)
{
    auto* action = new QAction(window);
    action->setObjectName(QLatin1String(objectName));
    if (icon)
        action->setIcon(toolbarIcon(icon));
    return action;
}

QToolButton* makeDockButton(QWidget* parent, char const* objectName, char const* icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setFocusPolicy(Qt::StrongFocus);
    button->setIcon(toolbarIcon(icon));
    return button;
}

} // namespace

void Ui_MainWindow::setupUi(QMainWindow* window)
{
    if (window->objectName().isEmpty())
        window->setObjectName("MainWindow");
    window->resize(1235, 750);

    actionNew = makeAction(window, "actionNew", "New");
    actionOpen = makeAction(window, "actionOpen", "Open");
    actionMerge = makeAction(window, "actionMerge", "Merge");
    actionSave = makeAction(window, "actionSave", "Save");
    actionSaveAs = makeAction(window, "actionSaveAs");
    actionPrint = makeAction(window, "actionPrint", "Print");
    actionPrint_to_PDF = makeAction(window, "actionPrint_to_PDF");
    actionPageSetup = makeAction(window, "actionPageSetup");
    actionExit = makeAction(window, "actionExit");
    actionUndo = makeAction(window, "actionUndo", "Undo");
    actionRedo = makeAction(window, "actionRedo", "Redo");
    actionToggleAnswers = makeAction(window, "actionToggleAnswers", "Show Hide");
    actionPunchHoles = makeAction(window, "actionPunchHoles", "Punch Holes");
    actionPresentation_View = makeAction(window, "actionPresentation_View", "Presentation View");
    actionPresentation_View->setShortcutContext(Qt::WindowShortcut);
    actionPresentation_View->setPriority(QAction::NormalPriority);
    actionLargeToolbarIcons = makeAction(window, "actionLargeToolbarIcons");
    actionLargeToolbarIcons->setCheckable(true);
    actionResetLayout = makeAction(window, "actionResetLayout");
    actionModifyHeading = makeAction(window, "actionModifyHeading", "Modify Heading");
    actionScale = makeAction(window, "actionScale", "Scale");
    actionStartingNumber = makeAction(window, "actionStartingNumber", "Change Start Number");
    actionRegenerateAll = makeAction(window, "actionRegenerateAll", "Regen");
    actionAllFreeResponse = makeAction(window, "actionAllFreeResponse", "Free Response");
    actionAllMultipleChoice = makeAction(window, "actionAllMultipleChoice", "Multiple Choice");
    actionScrambleQuestions = makeAction(window, "actionScrambleQuestions", "Scramble Questions");
    actionScrambleChoices = makeAction(window, "actionScrambleChoices", "Scramble Answers");
    actionPreferences = makeAction(window, "actionPreferences");
    actionScrambleQuestionsByDirections = makeAction(window, "actionScrambleQuestionsByDirections");
    actionScrambleQuestionsBySet = makeAction(window, "actionScrambleQuestionsBySet");
    actionScrambleQuestionsAll = makeAction(window, "actionScrambleQuestionsAll");
    actionConsolidateQuestionSets = makeAction(window, "actionConsolidateQuestionSets");
    actionRegroupByDirections = makeAction(window, "actionRegroupByDirections");
    actionGraphAndGraphPaper = makeAction(window, "actionGraphAndGraphPaper");
    actionPellamSignIn = makeAction(window, "actionPellamSignIn");
    actionPellamPostAssignment = makeAction(window, "actionPellamPostAssignment");
    actionPellamSignOut = makeAction(window, "actionPellamSignOut");
    actionAboutDravoWorks = makeAction(window, "actionAboutDravoWorks", "Dravo Works");
    actionHelp = makeAction(window, "actionHelp", "Help");
    actionCheckForUpdates = makeAction(window, "actionCheckForUpdates");
    actionFeedback = makeAction(window, "actionFeedback");
    actionAbout = makeAction(window, "actionAbout");
    actionRespace = makeAction(window, "actionRespace");
    actionNetsOfSolids = makeAction(window, "actionNetsOfSolids");

    // Central area.
    centralWidget = new QWidget(window);
    centralWidget->setObjectName("centralWidget");
    verticalLayout = new QVBoxLayout(centralWidget);
    verticalLayout->setObjectName("verticalLayout");
    scrollArea = new QScrollArea(centralWidget);
    scrollArea->setObjectName("scrollArea");
    scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    scrollArea->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scrollAreaWidgetContents = new MScreenAssignment();
    scrollAreaWidgetContents->setObjectName("scrollAreaWidgetContents");
    scrollAreaWidgetContents->setMouseTracking(true);
    scrollArea->setWidget(scrollAreaWidgetContents);
    verticalLayout->addWidget(scrollArea);
    window->setCentralWidget(centralWidget);

    // Menus.
    menuBar = new QMenuBar(window);
    menuBar->setObjectName("menuBar");
    menu_File = new QMenu(menuBar);
    menu_File->setObjectName("menu_File");
    menuEdit = new QMenu(menuBar);
    menuEdit->setObjectName("menuEdit");
    menuView = new QMenu(menuBar);
    menuView->setObjectName("menuView");
    menuModify = new QMenu(menuBar);
    menuModify->setObjectName("menuModify");
    menuUtilities = new QMenu(menuBar);
    menuUtilities->setObjectName("menuUtilities");
    menuDravoWorks = new QMenu(menuBar);
    menuDravoWorks->setObjectName("menuDravoWorks");
    menuHelp = new QMenu(menuBar);
    menuHelp->setObjectName("menuHelp");
    window->setMenuBar(menuBar);

    // Tool bar.
    mainToolBar = new QToolBar(window);
    mainToolBar->setObjectName("mainToolBar");
    mainToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    mainToolBar->setIconSize(QSize(16, 16));
    window->addToolBar(Qt::TopToolBarArea, mainToolBar);

    // Dock.
    dockWidget = new QDockWidget(window);
    dockWidget->setObjectName("dockWidget");
    dockWidget->setContextMenuPolicy(Qt::PreventContextMenu);
    dockWidget->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dockWidget->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    dockWidgetContents = new QWidget();
    dockWidgetContents->setObjectName("dockWidgetContents");
    verticalLayout_4 = new QVBoxLayout(dockWidgetContents);
    verticalLayout_4->setObjectName("verticalLayout_4");
    splitter = new QSplitter(dockWidgetContents);
    splitter->setObjectName("splitter");
    splitter->setOrientation(Qt::Vertical);
    splitter->setChildrenCollapsible(false);

    layoutWidget1 = new QWidget(splitter);
    layoutWidget1->setObjectName("layoutWidget1");
    verticalLayout_3 = new QVBoxLayout(layoutWidget1);
    verticalLayout_3->setObjectName("verticalLayout_3");
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName("horizontalLayout");
    searchFilter = new QLineEdit(layoutWidget1);
    searchFilter->setObjectName("searchFilter");
    searchFilter->setClearButtonEnabled(true);
    horizontalLayout->addWidget(searchFilter, 1);
    listOrder = new QComboBox(layoutWidget1);
    listOrder->addItem(QString());
    listOrder->addItem(QString());
    listOrder->setObjectName("listOrder");
    horizontalLayout->addWidget(listOrder);
    verticalLayout_3->addLayout(horizontalLayout);
    listWidget = new QListWidget(layoutWidget1);
    listWidget->setObjectName("listWidget");
    verticalLayout_3->addWidget(listWidget);
    verticalLayout_3->addSpacing(4);
    splitter->addWidget(layoutWidget1);

    layoutWidget2 = new QWidget(splitter);
    layoutWidget2->setObjectName("layoutWidget2");
    verticalLayout_2 = new QVBoxLayout(layoutWidget2);
    verticalLayout_2->setObjectName("verticalLayout_2");
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    verticalLayout_2->addSpacing(4);
    groupBox = new QGroupBox(layoutWidget2);
    groupBox->setObjectName("groupBox");
    horizontalLayout_3 = new QHBoxLayout(groupBox);
    horizontalLayout_3->setObjectName("horizontalLayout_3");
    horizontalLayout_3->addStretch();
    verticalLayout_5 = new QVBoxLayout();
    verticalLayout_5->setObjectName("verticalLayout_5");
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName("horizontalLayout_2");
    statusNumPagesLabel = new QLabel(groupBox);
    statusNumPagesLabel->setObjectName("statusNumPagesLabel");
    statusNumPagesLabel->setAlignment(Qt::AlignCenter);
    horizontalLayout_2->addWidget(statusNumPagesLabel);
    horizontalLayout_2->addSpacing(8);
    onePageShorter = makeDockButton(groupBox, "onePageShorter", "Make Shorter");
    horizontalLayout_2->addWidget(onePageShorter);
    onePageLonger = makeDockButton(groupBox, "onePageLonger", "Make Longer");
    horizontalLayout_2->addWidget(onePageLonger);
    respaceWithinEachPage = makeDockButton(groupBox, "respaceWithinEachPage", "Dist Dead Space");
    horizontalLayout_2->addWidget(respaceWithinEachPage);
    verticalLayout_5->addLayout(horizontalLayout_2);
    statusNumQuestionsLabel = new QLabel(groupBox);
    statusNumQuestionsLabel->setObjectName("statusNumQuestionsLabel");
    verticalLayout_5->addWidget(statusNumQuestionsLabel);
    horizontalLayout_3->addLayout(verticalLayout_5);
    horizontalLayout_3->addStretch();
    verticalLayout_2->addWidget(groupBox);
    statusNumSetsLabel = new QLabel(layoutWidget2);
    statusNumSetsLabel->setObjectName("statusNumSetsLabel");
    verticalLayout_2->addWidget(statusNumSetsLabel);
    currentGenerators = new QListWidget(layoutWidget2);
    currentGenerators->setObjectName("currentGenerators");
    currentGenerators->setAcceptDrops(true);
    currentGenerators->setDragEnabled(true);
    currentGenerators->setDragDropMode(QAbstractItemView::InternalMove);
    currentGenerators->setDefaultDropAction(Qt::MoveAction);
    verticalLayout_2->addWidget(currentGenerators);
    splitter->addWidget(layoutWidget2);

    verticalLayout_4->addWidget(splitter);
    dockWidget->setWidget(dockWidgetContents);
    window->addDockWidget(Qt::LeftDockWidgetArea, dockWidget);

    QWidget::setTabOrder(searchFilter, listOrder);
    QWidget::setTabOrder(listOrder, listWidget);
    QWidget::setTabOrder(listWidget, onePageShorter);
    QWidget::setTabOrder(onePageShorter, onePageLonger);
    QWidget::setTabOrder(onePageLonger, respaceWithinEachPage);
    QWidget::setTabOrder(respaceWithinEachPage, currentGenerators);
    QWidget::setTabOrder(currentGenerators, scrollArea);

    menuBar->addAction(menu_File->menuAction());
    menuBar->addAction(menuEdit->menuAction());
    menuBar->addAction(menuView->menuAction());
    menuBar->addAction(menuModify->menuAction());
    menuBar->addAction(menuUtilities->menuAction());
    menuBar->addAction(menuDravoWorks->menuAction());
    menuBar->addAction(menuHelp->menuAction());

    menu_File->addAction(actionNew);
    menu_File->addAction(actionOpen);
    menu_File->addAction(actionMerge);
    menu_File->addAction(actionSave);
    menu_File->addAction(actionSaveAs);
    menu_File->addSeparator();
    menu_File->addAction(actionPrint);
    menu_File->addAction(actionPrint_to_PDF);
    menu_File->addAction(actionPageSetup);
    menu_File->addSeparator();
    menu_File->addAction(actionExit);
    menuEdit->addAction(actionUndo);
    menuEdit->addAction(actionRedo);
    menuView->addAction(actionToggleAnswers);
    menuView->addAction(actionPunchHoles);
    menuView->addSeparator();
    menuView->addAction(actionPresentation_View);
    menuView->addSeparator();
    menuView->addAction(actionLargeToolbarIcons);
    menuView->addAction(actionResetLayout);
    menuModify->addAction(actionModifyHeading);
    menuModify->addAction(actionScale);
    menuModify->addAction(actionStartingNumber);
    menuModify->addSeparator();
    menuModify->addAction(actionRegenerateAll);
    menuModify->addAction(actionAllFreeResponse);
    menuModify->addAction(actionAllMultipleChoice);
    menuModify->addAction(actionScrambleQuestions);
    menuModify->addAction(actionScrambleChoices);
    menuModify->addSeparator();
    menuModify->addAction(actionPreferences);
    menuUtilities->addAction(actionGraphAndGraphPaper);
    menuDravoWorks->addAction(actionPellamSignIn);
    menuDravoWorks->addAction(actionPellamPostAssignment);
    menuDravoWorks->addAction(actionPellamSignOut);
    menuDravoWorks->addAction(actionAboutDravoWorks);
    menuHelp->addAction(actionHelp);
    menuHelp->addSeparator();
    menuHelp->addAction(actionCheckForUpdates);
    menuHelp->addAction(actionFeedback);
    menuHelp->addSeparator();
    menuHelp->addAction(actionAbout);

    mainToolBar->addAction(actionNew);
    mainToolBar->addAction(actionOpen);
    mainToolBar->addAction(actionSave);
    mainToolBar->addAction(actionMerge);
    mainToolBar->addAction(actionPrint);
    mainToolBar->addSeparator();
    mainToolBar->addAction(actionUndo);
    mainToolBar->addAction(actionRedo);
    mainToolBar->addSeparator();
    mainToolBar->addAction(actionScale);
    mainToolBar->addAction(actionModifyHeading);
    mainToolBar->addAction(actionStartingNumber);
    mainToolBar->addSeparator();
    mainToolBar->addAction(actionToggleAnswers);
    mainToolBar->addAction(actionScrambleChoices);
    mainToolBar->addAction(actionRegenerateAll);
    mainToolBar->addAction(actionAllMultipleChoice);
    mainToolBar->addAction(actionAllFreeResponse);
    mainToolBar->addAction(actionPresentation_View);
    mainToolBar->addAction(actionPunchHoles);
    mainToolBar->addSeparator();
    mainToolBar->addAction(actionHelp);

    retranslateUi(window);
    QMetaObject::connectSlotsByName(window);
}

void Ui_MainWindow::retranslateUi(QMainWindow* window)
{
    window->setWindowTitle(tr("MainWindow"));
    struct Texts
    {
        QAction* action;
        char const* text;
        char const* tip;
        char const* shortcut;
    };
    Texts const texts[] = {
        {actionNew, "New", "New", nullptr},
        {actionOpen, "Open...", "Open", nullptr},
        {actionMerge, "Merge...", "Merge assignments into this one", "Ctrl+M"},
        {actionSave, "Save", "Save", nullptr},
        {actionSaveAs, "Save As...", "Save as...", nullptr},
        {actionPrint, "Print...", nullptr, "Ctrl+P"},
        {actionPrint_to_PDF, "Print to PDF...", nullptr, nullptr},
        {actionPageSetup, "Page setup...", "Choose the paper size and set the margins", "Ctrl+Shift+P"},
        {actionExit, "E&xit", nullptr, nullptr},
        {actionUndo, "Undo", "Undo", nullptr},
        {actionRedo, "Redo", "Redo", nullptr},
        {actionToggleAnswers, "Show/hide answers", "Show/hide the answers", "Ctrl+A"},
        {actionPunchHoles, "Show/hide punch holes", "Show/hide punch hole locations", nullptr},
        {actionPresentation_View, "Presentation View", nullptr, "F11"},
        {actionLargeToolbarIcons, "Large toolbar icons", "Use large toolbar icons", nullptr},
        {actionResetLayout, "Reset window layout", nullptr, nullptr},
        {actionModifyHeading, "Heading...", "Modify the heading", "Ctrl+H"},
        {actionScale, "Scale assignment...", "Proportionally make the assignment longer or shorter", "Ctrl+L"},
        {actionStartingNumber, "Starting number...", "Change the number of the first question", "Ctrl+T"},
        {actionRegenerateAll, "Regenerate all questions", "Regenerate all", "Alt+Shift+Space"},
        {actionAllFreeResponse, "Change all to free response", "Change to free response", "Alt+Shift+F"},
        {actionAllMultipleChoice, "Change all to multiple choice", "Change to multiple-choice", "Alt+Shift+M"},
        {actionScrambleQuestions, "Scramble questions", nullptr, nullptr},
        {actionScrambleChoices, "Scramble all choices", "Scramble all choices", "Alt+Shift+C"},
        {actionPreferences, "Preferences...", nullptr, nullptr},
        {actionScrambleQuestionsByDirections, "Scramble questions by directions",
         "Scramble questions with the same directions", nullptr},
        {actionScrambleQuestionsBySet, "Scramble questions within each set   ",
         "Scramble the questions within each question set", "Alt+Shift+Q"},
        {actionScrambleQuestionsAll, "Scramble all questions in assignment",
         "Scramble all questions in the assignment", nullptr},
        {actionConsolidateQuestionSets, "Consolidate identical question sets",
         "Merge equivalent question sets", nullptr},
        {actionRegroupByDirections, "Regroup by directions", "Reorder question sets by their directions",
         nullptr},
        {actionGraphAndGraphPaper, "Graph and graph paper...", "Create and print graphs", nullptr},
        {actionPellamSignIn, "Sign in...", nullptr, nullptr},
        {actionPellamPostAssignment, "Post assignment...", nullptr, nullptr},
        {actionPellamSignOut, "Sign out", nullptr, nullptr},
        {actionAboutDravoWorks, "Using Dravo Works...", nullptr, nullptr},
        {actionHelp, "Help", nullptr, nullptr},
        {actionCheckForUpdates, "Check for updates...", nullptr, nullptr},
        {actionFeedback, "Send feedback...", nullptr, nullptr},
        {actionAbout, "About", nullptr, nullptr},
        {actionRespace, "Respace within each page",
         "Distribute dead space at bottom of each page to questions", nullptr},
        {actionNetsOfSolids, "Nets of solids...", nullptr, nullptr},
    };
    for (Texts const& t : texts) {
        t.action->setText(tr(t.text));
        if (t.tip)
            t.action->setToolTip(tr(t.tip));
        if (t.shortcut)
            t.action->setShortcut(QKeySequence(tr(t.shortcut)));
    }

    menu_File->setTitle(tr("&File"));
    menuEdit->setTitle(tr("Edit"));
    menuView->setTitle(tr("View"));
    menuModify->setTitle(tr("Modify"));
    menuUtilities->setTitle(tr("Utilities"));
    menuDravoWorks->setTitle(tr("Dravo Works"));
    menuHelp->setTitle(tr("Help"));

    searchFilter->setPlaceholderText(tr("Filter"));
    searchFilter->setAccessibleName(tr("Topic Filter"));
    listOrder->setItemText(0, tr("Index Order"));
    listOrder->setItemText(1, tr("Suggested Order"));
    listOrder->setAccessibleName(tr("Topic Order"));
    listWidget->setAccessibleName(tr("Topics"));
    groupBox->setTitle(QString());
    statusNumPagesLabel->setText(tr("1.98 pages"));
    onePageShorter->setText(tr("Shorten the assignment"));
    onePageShorter->setToolTip(tr("Shorten the assignment"));
    onePageLonger->setText(tr("Lengthen the assignment"));
    onePageLonger->setToolTip(tr("Lengthen the assignment"));
    respaceWithinEachPage->setText(tr("Distribute space at bottom of each page"));
    respaceWithinEachPage->setToolTip(tr("Distribute space at bottom of each page"));
    statusNumQuestionsLabel->setText(tr("18 questions"));
    statusNumSetsLabel->setText(tr("Current question sets (2):"));
    currentGenerators->setAccessibleName(tr("Current question sets"));
}
