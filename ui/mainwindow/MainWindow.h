// MainWindow: the program's one top-level window: the worksheet pages in the
// middle, the topic catalogue and the current question sets in a dock, and a
// tool bar with the document commands, zoom, desired length and columns. It
// keeps its commands and labels in step with the document (MainWindowStates.cpp),
// stores its settings and keeps the recent-file list.
#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

#include "document/MAnswerFormat.h"
#include "document/MUndoRedoWindow.h"
#include "ui/views/MSystemWatcher.h"

class DvPainter;
class MBrivelV2AutoUpdater;
class MPrintOptionsDlg;
class QPagedPaintDevice;
class MGenerator;
class MQuestionSetList;
class MTopicCatalogue;
class QAction;
class QComboBox;
class QListWidgetItem;
class QPushButton;
class QToolButton;
class Ui_MainWindow;

class MainWindow : public MUndoRedoWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    Ui_MainWindow* form() const { return ui; }
    QComboBox* zoomCombo() const { return m_zoomCombo; }
    QComboBox* numColumnsCombo() const { return m_numColumnsCombo; }
    QPushButton* desiredLengthButton() const { return m_desiredLengthButton; }
    QToolButton* scrambleButton() const { return m_scrambleButton; }
    QList<QAction*> const& recentFileActions() const { return m_recentFileActions; }
    QAction* recentFilesSeparator() const { return m_recentFilesSeparator; }
    QStringList const& recentFiles() const { return m_recentFiles; }
    QString const& currentFile() const { return m_currentFile; }
    QString const& lastDir() const { return m_lastDir; }
    bool noStoredGeometry() const { return m_noStoredGeometry; }
    int assignmentScrollPos() const { return m_assignmentScrollPos; }
    MBrivelV2AutoUpdater* autoUpdater() const { return m_autoUpdater; }

    void winOpenCommandLineFile();
    void storeSettings();
    void setCurrentFile(QString const& path);
    void updateRecentFileActions();

    // Command states and the document listener (MainWindowStates.cpp).
    void setDocChangedSignalConnected(bool connected);
    void enableDisableActions();
    void updateLengthStatus();
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Reading a document and the save question (MainWindowFile.cpp).
    bool okToContinue();
    bool loadDoc(QString const& path);

    // The command line that winOpenCommandLineFile reads; the application's
    // own unless a caller replaced it.
    static QStringList commandLine();
    static void setCommandLine(QStringList const& arguments);

public slots:
    void loadSettings();
    void applicationStartup();
    void completeStartup();
    void onRecentFile_triggered();
    void onZoomComboChanged(int index);
    void onNumColumnsComboChanged(int index);
    void onDesiredLengthChanged(QAction* action);
    void updateToolbarIconSize();
    void on_actionLargeToolbarIcons_triggered(bool checked);
    void on_actionResetLayout_triggered();
    void toggleLightDarkMode();
    void updateNumColumns();
    void onDocumentChanged(bool recordUndoState);
    void saveAssignmentScrollPosition(int);
    void restoreAssignmentScrollPosition();

    // Document modify commands, undo and redo (MainWindowModify.cpp).
public:
    // The page count a length button asks for at length pages; 0 when the
    // shorter button is to remove all trailing space instead.
    static int lengthButtonTarget(double length, bool longer);
public slots:
    void on_actionUndo_triggered();
    void on_actionRedo_triggered();
    void on_actionToggleAnswers_triggered();
    void on_actionPunchHoles_triggered();
    void on_actionStartingNumber_triggered();
    void on_actionModifyHeading_triggered();
    void on_actionScale_triggered();
    void on_actionPageSetup_triggered();
    void on_actionAllFreeResponse_triggered();
    void on_actionAllMultipleChoice_triggered();
    void on_actionScrambleChoices_triggered();
    void on_actionScrambleQuestionsBySet_triggered();
    void on_actionScrambleQuestionsAll_triggered();
    void on_actionScrambleQuestionsByDirections_triggered();
    void on_actionConsolidateQuestionSets_triggered();
    void on_actionRegroupByDirections_triggered();
    void on_actionRegenerateAll_triggered();
    void on_actionRespace_triggered();
    void on_respaceWithinEachPage_clicked();
    void on_onePageShorter_clicked();
    void on_onePageLonger_clicked();
    void on_actionPreferences_triggered();
    void on_actionPresentation_View_triggered();
private:
    void refreshAfterChange();
    void undoOrRedo(bool undo);

protected:
    void closeEvent(QCloseEvent* event) override;

    // Topic catalogue and question-set list (MainWindowCatalogue.cpp).
public:
    MTopicCatalogue* topicCatalogue() const { return m_topicCatalogue; }
    MQuestionSetList* questionSetList() const { return m_questionSetList; }
    void createCurrentSetMenu();
    void createTopicLists();
    void updateCurrentSetList();
    void selectGenerator(MGenerator* set);
public slots:
    void on_listWidget_itemActivated(QListWidgetItem* item);
private:
    // Cases of the event filter for the two lists and the set shortcuts;
    // true when the event was consumed.
    bool catalogueEventFilter(QObject* watched, QEvent* event);
    MTopicCatalogue* m_topicCatalogue = nullptr;
    MQuestionSetList* m_questionSetList = nullptr;
    // Document file commands and printing (MainWindowFile.cpp, MainWindowPrint.cpp).
public:
    bool saveDoc(QString path);
    QString suggestedFileName() const;
    QString getLastDirectory() const;
    void finishPrinting(QPagedPaintDevice* device, MPrintOptionsDlg* options, int fromPage, int toPage);
    QByteArray finishPrintingNative(MPrintOptionsDlg* options, int fromPage, int toPage);
    void helpPrintVersions(DvPainter* painter, MPrintOptionsDlg* options, int fromPage, int toPage);
    void helpPrintDocument(DvPainter* painter, int fromPage, int toPage, MAnswerFormat::Type format,
                           bool printAssignment, bool atPageStart);
    // Appends the sets of the files; method 0 groups sets by directions.
    void mergeFiles(QStringList const& paths, int method);
    // Where version n of the open document is saved when printing versions.
    QString versionFileName(int version) const;
public slots:
    void on_actionNew_triggered();
    void on_actionOpen_triggered();
    bool on_actionSave_triggered();
    bool on_actionSaveAs_triggered();
    void on_actionMerge_triggered();
    void on_actionPrint_triggered();
    void on_actionPrint_to_PDF_triggered();
private:
    // Save As before versions are saved, when the document has no file yet.
    bool readyToSaveVersions(MPrintOptionsDlg* options);
    // The version file to write: asks before replacing one; empty to skip.
    QString freeVersionFileName(int version);
protected:

private:
    // One light and one dark icon of a button.
    struct IconPair
    {
        QIcon light;
        QIcon dark;
        QIcon const& pick(bool dark_) const { return dark_ ? dark : light; }
    };
    static IconPair loadIconPair(char const* name);
    void addToolbarWidgets();
    void nameToolbarButtons();
    void addWidgetShortcuts();

    std::uint64_t m_docChangedConnection = 0;
    bool m_askToSaveOnClose = true;
    MBrivelV2AutoUpdater* m_autoUpdater = nullptr;
    Ui_MainWindow* ui = nullptr;
    QStringList m_recentFiles;
    QList<QAction*> m_recentFileActions;
    QAction* m_recentFilesSeparator = nullptr;
    QString m_currentFile;
    QString m_lastDir;
    bool m_noStoredGeometry = false;
    QComboBox* m_zoomCombo = nullptr;
    QComboBox* m_numColumnsCombo = nullptr;
    QPushButton* m_desiredLengthButton = nullptr;
    QToolButton* m_scrambleButton = nullptr;
    QListWidgetItem* m_noTopicsMatchItem = nullptr;
    MSystemWatcher m_systemWatcher;
    IconPair m_scrambleQuestionsIcons;
    IconPair m_makeLongerIcons;
    IconPair m_makeShorterIcons;
    IconPair m_distDeadSpaceIcons;
    IconPair m_newIcons;
    IconPair m_openIcons;
    IconPair m_saveIcons;
    IconPair m_mergeIcons;
    IconPair m_printIcons;
    IconPair m_showHideIcons;
    IconPair m_scrambleAnswersIcons;
    IconPair m_multipleChoiceIcons;
    IconPair m_freeResponseIcons;
    IconPair m_presentationViewIcons;
    IconPair m_punchHolesIcons;
    int m_assignmentScrollPos = 0;
};
