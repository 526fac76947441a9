// The designer form of the presentation view: four question panels in two
// splitter columns, the toolbar and the "Show" menu.
#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include "ui/views/MPresentationViewWidget.h"

class Ui_MPresentationView
{
public:
    QAction* actionPrint = nullptr;
    QAction* actionShowNumbers = nullptr;
    QAction* actionShowDirections = nullptr;
    QAction* actionShowLines = nullptr;
    QAction* actionShowAnswers = nullptr;
    QAction* actionAutoHide = nullptr;
    QAction* actionRegenerate = nullptr;
    QAction* actionDiscard = nullptr;
    QAction* actionReplace = nullptr;
    QAction* actionAdd = nullptr;
    QAction* actionPrevious = nullptr;
    QAction* actionJump = nullptr;
    QAction* actionNext = nullptr;
    QAction* actionShowOneQuestion = nullptr;
    QAction* actionShowTwoQuestionsLeftRight = nullptr;
    QAction* actionShowTwoQuestionsTopBottom = nullptr;
    QAction* actionShowThreeQuestions = nullptr;
    QAction* actionShowFourQuestions = nullptr;
    QWidget* centralwidget = nullptr;
    QVBoxLayout* verticalLayout_6 = nullptr;
    QSplitter* splitter_3 = nullptr;
    QSplitter* splitter = nullptr;
    QSplitter* splitter_2 = nullptr;
    QFrame* frameTL = nullptr;
    QFrame* frameBL = nullptr;
    QFrame* frameTR = nullptr;
    QFrame* frameBR = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    MPresentationViewWidget* questionWidgetTL = nullptr;
    MPresentationViewWidget* questionWidgetBL = nullptr;
    MPresentationViewWidget* questionWidgetTR = nullptr;
    MPresentationViewWidget* questionWidgetBR = nullptr;
    QToolBar* toolBar = nullptr;
    QMenuBar* menuBar = nullptr;
    QMenu* menuShow = nullptr;

    void setupUi(QMainWindow* window)
    {
        if (window->objectName().isEmpty())
            window->setObjectName("MPresentationView");
        window->setWindowModality(Qt::ApplicationModal);
        window->resize(1204, 586);

        actionPrint = makeAction(window, "actionPrint", ":/res/Toolbar/Print.svg", false);
        actionShowNumbers = makeAction(window, "actionShowNumbers", ":/res/Toolbar/Show Numbers.svg", true);
        actionShowDirections = makeAction(window, "actionShowDirections", ":/res/Toolbar/Show Directions.svg", true);
        actionShowLines = makeAction(window, "actionShowLines", ":/res/Toolbar/Show Lines.svg", true);
        actionShowAnswers = makeAction(window, "actionShowAnswers", ":/res/Toolbar/Show Hide.svg", true);
        actionAutoHide = makeAction(window, "actionAutoHide", ":/res/Toolbar/Hide Answer Change.svg", true);
        actionRegenerate = makeAction(window, "actionRegenerate", ":/res/Toolbar/Regen.svg", false);
        actionDiscard = makeAction(window, "actionDiscard", ":/res/Toolbar/Discard Questions.svg", false);
        actionReplace = makeAction(window, "actionReplace", ":/res/Toolbar/Replace Questions.svg", false);
        actionAdd = makeAction(window, "actionAdd", ":/res/Toolbar/Add Questions.svg", false);
        actionPrevious = makeAction(window, "actionPrevious", ":/res/Toolbar/Prev.svg", false);
        actionJump = makeAction(window, "actionJump", ":/res/Toolbar/Jump.svg", false);
        actionNext = makeAction(window, "actionNext", ":/res/Toolbar/Next.svg", false);
        actionShowOneQuestion = makeAction(window, "actionShowOneQuestion", ":/res/Toolbar/Layout 1.svg", true);
        actionShowTwoQuestionsLeftRight =
            makeAction(window, "actionShowTwoQuestionsLeftRight", ":/res/Toolbar/Layout 2V.svg", true);
        actionShowTwoQuestionsTopBottom =
            makeAction(window, "actionShowTwoQuestionsTopBottom", ":/res/Toolbar/Layout 2H.svg", true);
        actionShowThreeQuestions = makeAction(window, "actionShowThreeQuestions", ":/res/Toolbar/Layout 3.svg", true);
        actionShowFourQuestions = makeAction(window, "actionShowFourQuestions", ":/res/Toolbar/Layout 4.svg", true);

        centralwidget = new QWidget(window);
        centralwidget->setObjectName("centralwidget");
        centralwidget->setFocusPolicy(Qt::NoFocus);
        verticalLayout_6 = new QVBoxLayout(centralwidget);
        verticalLayout_6->setObjectName("verticalLayout_6");
        splitter_3 = new QSplitter(Qt::Horizontal, centralwidget);
        splitter_3->setObjectName("splitter_3");
        splitter_3->setChildrenCollapsible(false);
        splitter_3->setFrameShape(QFrame::NoFrame);
        splitter_3->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        splitter = new QSplitter(Qt::Vertical, splitter_3);
        splitter->setObjectName("splitter");
        splitter->setChildrenCollapsible(false);
        frameTL = makeFrame(splitter, "frameTL", "verticalLayout", verticalLayout, "questionWidgetTL", questionWidgetTL);
        frameBL = makeFrame(splitter, "frameBL", "verticalLayout_3", verticalLayout_3, "questionWidgetBL", questionWidgetBL);
        splitter_3->addWidget(splitter);
        splitter_2 = new QSplitter(Qt::Vertical, splitter_3);
        splitter_2->setObjectName("splitter_2");
        splitter_2->setChildrenCollapsible(false);
        frameTR = makeFrame(splitter_2, "frameTR", "verticalLayout_2", verticalLayout_2, "questionWidgetTR", questionWidgetTR);
        frameBR = makeFrame(splitter_2, "frameBR", "verticalLayout_4", verticalLayout_4, "questionWidgetBR", questionWidgetBR);
        splitter_3->addWidget(splitter_2);
        verticalLayout_6->addWidget(splitter_3);
        window->setCentralWidget(centralwidget);

        toolBar = new QToolBar(window);
        toolBar->setObjectName("toolBar");
        toolBar->setFloatable(false);
        toolBar->setIconSize(QSize(16, 16));
        window->addToolBar(Qt::TopToolBarArea, toolBar);
        menuBar = new QMenuBar(window);
        menuBar->setObjectName("menuBar");
        menuShow = new QMenu(menuBar);
        menuShow->setObjectName("menuShow");
        window->setMenuBar(menuBar);
        menuBar->addAction(menuShow->menuAction());
        for (QAction* a : {actionShowNumbers, actionShowDirections, actionShowLines, actionShowAnswers, actionAutoHide})
            menuShow->addAction(a);

        toolBar->addAction(actionPrint);
        toolBar->addSeparator();
        for (QAction* a : {actionShowNumbers, actionShowDirections, actionShowLines, actionShowAnswers, actionAutoHide})
            toolBar->addAction(a);
        toolBar->addAction(actionRegenerate);
        toolBar->addSeparator();
        for (QAction* a : {actionDiscard, actionReplace, actionAdd, actionPrevious, actionJump, actionNext})
            toolBar->addAction(a);
        toolBar->addSeparator();
        for (QAction* a : {actionShowOneQuestion, actionShowTwoQuestionsLeftRight, actionShowTwoQuestionsTopBottom,
                           actionShowThreeQuestions, actionShowFourQuestions})
            toolBar->addAction(a);

        retranslateUi(window);
        QMetaObject::connectSlotsByName(window);
    }

    void retranslateUi(QMainWindow*)
    {
        set(actionPrint, "Print...", "Print", "Ctrl+P");
        set(actionShowNumbers, "Question numbers", "Display question numbers");
        set(actionShowDirections, "Directions", "Display directions");
        set(actionShowLines, "Lines", "Draw lines for showing work");
        set(actionShowAnswers, "Answers", "Reveal the answers", "A");
        set(actionAutoHide, "Hide answers when questions change", "Hide answers when the questions change");
        set(actionRegenerate, "regenerate", "Generate new questions like these");
        set(actionDiscard, "Discard", "Discard", "Del");
        set(actionReplace, "Replace", "Replace old questions with these");
        set(actionAdd, "Add", "Add these questions to the worksheet");
        set(actionPrevious, "Previous", "Previous");
        set(actionJump, "Jump to question...", "Jump to...", "J");
        set(actionNext, "Next", "Next");
        set(actionShowOneQuestion, "One question", "Display one question at a time", "1");
        set(actionShowTwoQuestionsLeftRight, "Two questions (left/right)",
            "Display two questions at a time (left/right)", "2");
        set(actionShowTwoQuestionsTopBottom, "Two questions (top/bottom)",
            "Display two questions at a time (top/bottom)");
        set(actionShowThreeQuestions, "Three questions", "Display three questions at a time", "3");
        set(actionShowFourQuestions, "Four questions", "Display four questions at a time", "4");
        centralwidget->setAccessibleName(tr("Presented questions"));
        toolBar->setWindowTitle(tr("toolBar"));
        menuShow->setTitle(tr("Show"));
    }

private:
    static QString tr(char const* text) { return QCoreApplication::translate("MPresentationView", text); }

    static QAction* makeAction(QMainWindow* window, char const* name, char const* icon, bool checkable)
    {
        auto* action = new QAction(window);
        action->setObjectName(name);
        action->setCheckable(checkable);
        action->setIcon(QIcon(QString::fromLatin1(icon)));
        return action;
    }

    static void set(QAction* action, char const* text, char const* tip, char const* shortcut = nullptr)
    {
        action->setText(tr(text));
        action->setToolTip(tr(tip));
        if (shortcut)
            action->setShortcut(QKeySequence(tr(shortcut)));
    }

    static QFrame* makeFrame(QSplitter* parent, char const* name, char const* layoutName, QVBoxLayout*& layout,
                             char const* panelName, MPresentationViewWidget*& panel)
    {
        auto* frame = new QFrame(parent);
        frame->setObjectName(name);
        frame->setFrameShape(QFrame::Box);
        frame->setAutoFillBackground(true);
        layout = new QVBoxLayout(frame);
        layout->setObjectName(layoutName);
        layout->setContentsMargins(20, layout->contentsMargins().top(), 20, layout->contentsMargins().bottom());
        panel = new MPresentationViewWidget(frame);
        panel->setObjectName(panelName);
        panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(panel);
        parent->addWidget(frame);
        return frame;
    }
};
