// The view's question selection and mouse gestures: the selection logic
// lives in MQuestionSelection, working on the view's own fields; here the
// pointer becomes a page location and the pages show the feedback.
#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>

#include "document/MDocument.h"
#include "generator/MGenerator.h"
#include "generator/MQuestion.h"
#include "ui/dialogs/MHeadingOptions.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/views/MQuestionSelection.h"
#include "ui/views/MScreenAssignment.h"
#include "ui/views/MScreenPage.h"

MQuestionSelection& MScreenAssignment::questionSelection()
{
    if (!m_questionSelection) {
        m_questionSelection = new MQuestionSelection(document, selectedQuestions, dragPending, draggedQuestion);
        MQuestionSelection::Hooks hooks;
        hooks.rerenderPage = [this](int page) { redrawPage(page); };
        // Assistive tools hear the new name of the view.
        hooks.announce = [this](QString const& text) {
            setAccessibleName(text);
            QAccessibleEvent event(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        };
        hooks.selectGenerator = [this](MGenerator* set) {
            if (mainWindow)
                mainWindow->selectGenerator(set);
        };
        hooks.dialogParent = [this]() -> QWidget* { return mainWindow; };
        m_questionSelection->setHooks(std::move(hooks));
    }
    return *m_questionSelection;
}

void MScreenAssignment::selectQuestionAdditional(MQuestion* q)
{
    questionSelection().selectQuestionAdditional(q);
}

void MScreenAssignment::selectQuestionExclusive(MQuestion* q)
{
    questionSelection().selectQuestionExclusive(q);
}

void MScreenAssignment::selectQuestionsExclusive(QList<MQuestion*> list, MQuestion* current)
{
    questionSelection().selectQuestionsExclusive(std::move(list), current);
}

void MScreenAssignment::selectSetAdditional(MGenerator* set)
{
    questionSelection().selectSetAdditional(set);
}

void MScreenAssignment::selectSetExclusive(MGenerator* set)
{
    questionSelection().selectSetExclusive(set);
}

void MScreenAssignment::selectFromLastToGivenExclusive(MQuestion* q)
{
    questionSelection().selectFromLastToGivenExclusive(q);
}

void MScreenAssignment::selectFromLastToGivenAdditional(MQuestion* q)
{
    questionSelection().selectFromLastToGivenAdditional(q);
}

void MScreenAssignment::selectPageAdditional(int page)
{
    questionSelection().selectPageAdditional(page);
}

void MScreenAssignment::selectPageExclusive(int page)
{
    questionSelection().selectPageExclusive(page);
}

void MScreenAssignment::deselectQuestion(MQuestion* q)
{
    questionSelection().deselectQuestion(q);
}

void MScreenAssignment::toggleSelection(MQuestion* q)
{
    questionSelection().toggleSelection(q);
}

MOutputLocation MScreenAssignment::eventLocation(QMouseEvent* event)
{
    QPointF const p = event->position();
    return getPagePos(int(p.x()), int(p.y()));
}

void MScreenAssignment::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        onLButtonClick(event);
    else if (event->button() == Qt::RightButton)
        onRButtonClick(event);
}

void MScreenAssignment::onLButtonClick(QMouseEvent* event)
{
    if (!document)
        return;
    questionSelection().leftPress(eventLocation(event), event->modifiers(), QGuiApplication::keyboardModifiers());
}

void MScreenAssignment::onRButtonClick(QMouseEvent* event)
{
    if (!document)
        return;
    if (questionSelection().rightPress(eventLocation(event)))
        showContextMenuAt(event->globalPosition().toPoint());
}

void MScreenAssignment::setDragCursor(Qt::CursorShape shape)
{
    QCursor const* current = QGuiApplication::overrideCursor();
    if (current && current->shape() == shape)
        return;
    if (current)
        QGuiApplication::restoreOverrideCursor();
    QGuiApplication::setOverrideCursor(QCursor(shape));
}

void MScreenAssignment::mouseMoveEvent(QMouseEvent* event)
{
    if (!document)
        return;
    auto* page = qobject_cast<MScreenPage*>(childAt(event->position().toPoint()));
    MOutputLocation const at = eventLocation(event);
    MQuestionSelection& selection = questionSelection();
    if (dragPending) {
        MQuestion* target = nullptr;
        if (selection.canDropAt(at, &target)) {
            setDragCursor(Qt::DragMoveCursor);
            if (page) {
                CRect const box = target->location.getRect();
                QRect rect(QPoint(box.left, box.top), QPoint(box.right, box.bottom));
                page->setDragDropIndicator(rect, target->questionNum, draggedQuestion->questionNum);
            }
        } else {
            setDragCursor(Qt::ForbiddenCursor);
            clearAllDragDropIndicatorRects();
        }
    }
    QRect box;
    if (page && selection.hoverBox(at, box))
        page->setOutlineRect(box);
    else
        clearAllOutlineRects();
}

void MScreenAssignment::mouseReleaseEvent(QMouseEvent* event)
{
    if (document)
        questionSelection().release(eventLocation(event), event->button());
    dragPending = false;
    draggedQuestion = nullptr;
    if (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    clearAllDragDropIndicatorRects();
}

void MScreenAssignment::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!document)
        return;
    MOutputLocation const at = eventLocation(event);
    CRect box;
    if (document->didHitHeading(at, box)) {
        MHeadingOptions dialog(document, mainWindow);
        if (dialog.exec() == QDialog::Accepted) {
            document->setHeading(dialog.heading);
            document->setModifiedFlag(true);
        }
        clearAllOutlineRects();
        return;
    }
    if (questionSelection().doubleClickDirections(at))
        clearAllOutlineRects();
    else if (selectedQuestions.size() == 1)
        onActionQuestionEdit();
}
