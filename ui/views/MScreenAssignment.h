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
