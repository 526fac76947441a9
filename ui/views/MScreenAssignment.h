// MScreenAssignment: the worksheet on screen, a centred column of page
// widgets inside the main window's scroll area. It follows every document
// change, owns the zoom and converts between view pixels and page positions.
#pragma once

#include <QList>
#include <QWidget>

#include <cstdint>

#include "document/MOutputLocation.h"
#include "foundation/CRect.h"
#include "foundation/DvSignal.h"

class MDocument;
class MGenerator;
class MQuestion;
class MQuestionSelection;
class MScreenPage;
class MainWindow;
class QAction;
class QImage;
class QMenu;
class QMouseEvent;
class QVBoxLayout;

class MScreenAssignment : public QWidget
{
    Q_OBJECT

public:
    explicit MScreenAssignment(QWidget* parent = nullptr);
    ~MScreenAssignment() override;

    MainWindow* getMainWindow() const { return mainWindow; }
    void setMainWindow(MainWindow* window) { mainWindow = window; }
    MDocument* getDocument() const { return document; }

    int getZoom() const { return zoom; }
    QList<MQuestion*> const& getSelectedQuestions() const { return selectedQuestions; }

    void adjustNumPages();
    void redrawPage(int page);
    int pageCount() const;
    // The widget of page number page (from 1), or null.
    MScreenPage* pageWidget(int page) const;
    void purgeDeletedQuestions();

    MOutputLocation getPagePos(int x, int y);
    QPoint getPixelPos(MOutputLocation const& location);
    QPoint getPixelPos(int page, CPoint point);

    // Raised when the zoom changes; every page listens.
    dv::Signal<> zoomChangedSignal;

public slots:
    void ensureVisible(QRect rect);
    void ensureVisible(MQuestion* question);
    void ensureVisible(MGenerator* set);
    void clearAllOutlineRects();
    void clearAllDragDropIndicatorRects();
    void redrawAllPages();
    void setDocument(MDocument* document);
    void setZoom(int percent);
    void docChanged();
    void clearSelectedQuestions();

protected:
    void paintEvent(QPaintEvent* event) override;

    // Question selection and mouse editing (MScreenAssignmentSelection.cpp).
public:
    MQuestionSelection& questionSelection();
    void selectQuestionsExclusive(QList<MQuestion*> list, MQuestion* current = nullptr);
public slots:
    void selectQuestionAdditional(MQuestion* q);
    void selectQuestionExclusive(MQuestion* q);
    void selectSetAdditional(MGenerator* set);
    void selectSetExclusive(MGenerator* set);
    void selectFromLastToGivenExclusive(MQuestion* q);
    void selectFromLastToGivenAdditional(MQuestion* q);
    void selectPageAdditional(int page);
    void selectPageExclusive(int page);
    void deselectQuestion(MQuestion* q);
    void toggleSelection(MQuestion* q);
protected:
    void mousePressEvent(QMouseEvent* event) override;
    void onLButtonClick(QMouseEvent* event);
    void onRButtonClick(QMouseEvent* event);
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
private:
    MOutputLocation eventLocation(QMouseEvent* event);
    void setDragCursor(Qt::CursorShape shape);
    MQuestionSelection* m_questionSelection = nullptr;

    // Question actions and their context menu (MScreenAssignmentActions.cpp).
public:
    // Empties the selection and any pending drag without reading their
    // questions, which may be deleted already; draws nothing.
    void forgetSelectedQuestions();
    void createActions();
    void createQuestionContextMenu();
    QMenu* questionContextMenu() const { return contextMenu; }
    // The question alone at 400 %, cropped to its ink with a transparent
    // border, as the clipboard gets it.
    static QImage questionImage(MQuestion* question);
    QAction* actionQuestionChangeOptions = nullptr;
    QAction* actionQuestionChangeDirections = nullptr;
    QAction* actionQuestionEdit = nullptr;
    QAction* actionQuestionRegen = nullptr;
    QAction* actionQuestionMoveUp = nullptr;
    QAction* actionQuestionMoveDown = nullptr;
    QAction* actionQuestionDelete = nullptr;
    QAction* actionQuestionToFreeResponse = nullptr;
    QAction* actionQuestionToMultipleChoice = nullptr;
    QAction* actionQuestionScrambleChoices = nullptr;
    QAction* actionQuestionIncreaseSpace = nullptr;
    QAction* actionQuestionDecreaseSpace = nullptr;
    QAction* actionQuestionPresentationMode = nullptr;
    QAction* actionQuestionExport = nullptr;
    QAction* actionQuestionContext = nullptr;
    QAction* actionQuestionNext = nullptr;
    QAction* actionQuestionPrevious = nullptr;
public slots:
    void onActionQuestionChangeOptions();
    void onActionQuestionChangeDirections();
    void onActionQuestionEdit();
    void onActionQuestionMoveUp();
    void onActionQuestionMoveDown();
    void onActionQuestionRegen();
    void onActionQuestionContext();
    void onActionQuestionDelete();
    void onActionQuestionToFreeResponse();
    void onActionQuestionToMultipleChoice();
    void onActionQuestionScrambleChoices();
    void onActionQuestionIncreaseSpace();
    void onActionQuestionDecreaseSpace();
    void onActionQuestionPresentationMode();
    void onActionQuestionExport();
    void onActionQuestionNext();
    void onActionQuestionPrevious();
private:
    // The one selected question of a one-question command, or null.
    MQuestion* singleSelected() const;
    void moveSelected(int step);
    void stepSelection(int step);
    void changeSelectedType(int type);
    void changeSelectedSpace(int step);
    void rememberScrollPosition();
    void showContextMenuAt(QPoint pos);
    QMenu* contextMenu = nullptr;

private:
    QRect questionRect(MQuestion* question);

    MainWindow* mainWindow = nullptr;
    QVBoxLayout* pageLayout = nullptr;
    MDocument* document = nullptr;
    QList<MQuestion*> selectedQuestions;
    int zoom = 100;
    bool dragPending = false;
    MQuestion* draggedQuestion = nullptr;
    std::uint64_t docChangedConnection = 0;
};
