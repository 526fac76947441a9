// MPresentationView: the worksheet's questions shown large, one to four at a
// time, for showing them to a class. The teacher steps through the
// questions, switches numbers, directions, answers and ruled lines, makes new
// questions like the shown ones and keeps them in place of the old ones or
// adds them to the worksheet, and prints the panels as shown. It works
// directly on the open document.
#pragma once

#include <QIcon>
#include <QMainWindow>

#include <array>

class MGenerator;
class MPresentationViewWidget;
class MQuestion;
class MSystemWatcher;
class QFrame;
class QLabel;
class QPaintDevice;
class QPrinter;
class QSlider;
class Ui_MPresentationView;

class MPresentationView : public QMainWindow
{
    Q_OBJECT

public:
    // Opens at the question with that printed number (0: the first); the
    // caller shows it. The view deletes itself when closed.
    MPresentationView(QWidget* parent, int number);
    ~MPresentationView() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    void toggleNavRegenControls(bool nav);
    void loadRegistrySettings();
    void saveRegistrySettings();
    void displayQuestions();
    void enableDisableArrowButtons();
    void enableDisableGenerateButton();
    // Draws the shown panels on one page of a printer or PDF writer; any
    // other device gets nothing.
    void renderProblemPanelsToDevice(QPaintDevice* device);
    // The printer as the print command sets it up before its dialog.
    void setUpPrinter(QPrinter& printer) const;
    // After the print dialog: keeps the chosen orientation as the default.
    void takePrintOrientation(QPrinter const& printer);

    // State the tests and the print code read.
    Ui_MPresentationView* form() const { return m_ui; }
    int currentNumber() const { return m_currentNumber; }
    int layoutSetup() const { return m_layout; }
    int defaultPrintOrientation() const { return m_defaultPrintOrientation; }
    MQuestion* pendingQuestion(int slot) const { return m_pending[slot]; }
    // Questions shown at once by the current layout.
    int shownCount() const;
    QSlider* zoomSlider() const { return m_zoomSlider; }
    QLabel* zoomLabel() const { return m_zoomLabel; }
    MPresentationViewWidget* panel(int position) const;

public slots:
    void onZoomChanged(int value);
    void setProblemSetup(int setup);
    void on_splitterMoved();
    void on_actionPrevious_triggered();
    void on_actionNext_triggered();
    void on_actionShowNumbers_toggled(bool bChecked);
    void on_actionShowDirections_toggled(bool bChecked);
    void on_actionShowLines_toggled(bool bChecked);
    void on_actionJump_triggered();
    void on_actionRegenerate_triggered();
    void on_actionDiscard_triggered();
    void on_actionReplace_triggered();
    void on_actionAdd_triggered();
    void on_actionShowAnswers_toggled(bool bChecked);
    void onToolbarOrientationChanged(Qt::Orientation orientation);
    void on_actionShowOneQuestion_triggered();
    void on_actionShowTwoQuestionsLeftRight_triggered();
    void on_actionShowTwoQuestionsTopBottom_triggered();
    void on_actionShowThreeQuestions_triggered();
    void on_actionShowFourQuestions_triggered();
    void on_actionPrint_triggered();
    void updateForDarkLightMode();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Moves to the question with that number: hides the answers under
    // auto-hide and redisplays.
    void goTo(int number);
    void hideAnswersIfAutoHide();
    void deletePending();
    // The set of each filled slot's document question, found before any
    // slot changes the document.
    std::array<MGenerator*, 4> pendingOwners() const;
    bool canRegenerate(MGenerator* set) const;
    QFrame* frame(int position) const;

    Ui_MPresentationView* m_ui = nullptr;
    bool m_savedRevealAnswers = false;
    int m_currentNumber = 1;
    int m_layout = 0;
    int m_defaultPrintOrientation = 0;
    std::array<MQuestion*, 4> m_pending{};
    QSlider* m_zoomSlider = nullptr;
    QLabel* m_zoomLabel = nullptr;
    MSystemWatcher* m_watcher = nullptr;
    QIcon m_printIcon, m_printIconDark;
    QIcon m_answersIcon, m_answersIconDark;
    QIcon m_autoHideIcon, m_autoHideIconDark;
    QIcon m_directionsIcon, m_directionsIconDark;
    QIcon m_linesIcon, m_linesIconDark;
    QIcon m_numbersIcon, m_numbersIconDark;
};
