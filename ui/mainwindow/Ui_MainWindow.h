// The main window's form: every action, the menus, the tool bar, the central
// scroll area with the assignment view and the dock with the topic catalogue
// and the list of current question sets. The window completes it after
// setupUi (standard shortcuts, tool-bar widgets, recent-file entries).
#pragma once

class MScreenAssignment;
class QAction;
class QComboBox;
class QDockWidget;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QMainWindow;
class QMenu;
class QMenuBar;
class QScrollArea;
class QSplitter;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class QWidget;

class Ui_MainWindow
{
public:
    QAction* actionNew;
    QAction* actionOpen;
    QAction* actionMerge;
    QAction* actionSave;
    QAction* actionSaveAs;
    QAction* actionPrint;
    QAction* actionPrint_to_PDF;
    QAction* actionPageSetup;
    QAction* actionExit;
    QAction* actionUndo;
    QAction* actionRedo;
    QAction* actionToggleAnswers;
    QAction* actionPunchHoles;
    QAction* actionPresentation_View;
    QAction* actionLargeToolbarIcons;
    QAction* actionResetLayout;
    QAction* actionModifyHeading;
    QAction* actionScale;
    QAction* actionStartingNumber;
    QAction* actionRegenerateAll;
    QAction* actionAllFreeResponse;
    QAction* actionAllMultipleChoice;
    QAction* actionScrambleQuestions;
    QAction* actionScrambleChoices;
    QAction* actionPreferences;
    QAction* actionScrambleQuestionsByDirections;
    QAction* actionScrambleQuestionsBySet;
    QAction* actionScrambleQuestionsAll;
    QAction* actionConsolidateQuestionSets;
    QAction* actionRegroupByDirections;
    QAction* actionGraphAndGraphPaper;
    QAction* actionPellamSignIn;
    QAction* actionPellamPostAssignment;
    QAction* actionPellamSignOut;
    QAction* actionAboutDravoWorks;
    QAction* actionHelp;
    QAction* actionCheckForUpdates;
    QAction* actionFeedback;
    QAction* actionAbout;
    QAction* actionRespace;
    QAction* actionNetsOfSolids;

    QWidget* centralWidget;
    QVBoxLayout* verticalLayout;
    QScrollArea* scrollArea;
    MScreenAssignment* scrollAreaWidgetContents;
    QMenuBar* menuBar;
    QMenu* menu_File;
    QMenu* menuEdit;
    QMenu* menuView;
    QMenu* menuModify;
    QMenu* menuUtilities;
    QMenu* menuDravoWorks;
    QMenu* menuHelp;
    QToolBar* mainToolBar;
    QDockWidget* dockWidget;
    QWidget* dockWidgetContents;
    QVBoxLayout* verticalLayout_4;
    QSplitter* splitter;
    QWidget* layoutWidget1;
    QVBoxLayout* verticalLayout_3;
    QHBoxLayout* horizontalLayout;
    QLineEdit* searchFilter;
    QComboBox* listOrder;
    QListWidget* listWidget;
    QWidget* layoutWidget2;
    QVBoxLayout* verticalLayout_2;
    QGroupBox* groupBox;
    QHBoxLayout* horizontalLayout_3;
    QVBoxLayout* verticalLayout_5;
    QHBoxLayout* horizontalLayout_2;
    QLabel* statusNumPagesLabel;
    QToolButton* onePageShorter;
    QToolButton* onePageLonger;
    QToolButton* respaceWithinEachPage;
    QLabel* statusNumQuestionsLabel;
    QLabel* statusNumSetsLabel;
    QListWidget* currentGenerators;

    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);
};
