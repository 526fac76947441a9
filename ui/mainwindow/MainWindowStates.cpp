// How the main window keeps in step with the document and with the keys of
// its dock and view: the document listener, which commands are enabled, the
// dock's count labels, the remembered scroll position and the event filter.
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QFileOpenEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>

#include "app/MGlobalObject.h"
#include "foundation/MLogFile.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/Ui_MainWindow.h"
#include "ui/views/MScreenAssignment.h"

namespace {

bool isTabFocus(QEvent* event)
{
    auto* focus = static_cast<QFocusEvent*>(event);
    return focus->reason() == Qt::TabFocusReason || focus->reason() == Qt::BacktabFocusReason;
}

} // namespace

void MainWindow::setDocChangedSignalConnected(bool connected)
{
    if (connected) {
        if (m_docChangedConnection == 0)
            m_docChangedConnection = g.m_doc.docChangedSignal.connect([this] { onDocumentChanged(true); });
    } else if (m_docChangedConnection != 0) {
        g.m_doc.docChangedSignal.disconnect(m_docChangedConnection);
        m_docChangedConnection = 0;
    }
}

void MainWindow::onDocumentChanged(bool recordUndoState)
{
    if (recordUndoState)
        saveUndoState();
    setWindowModified(g.m_doc.modified);
    enableDisableActions();
    updateLengthStatus();
    updateCurrentSetList();
    updateNumColumns();
}

void MainWindow::enableDisableActions()
{
    MDocument& doc = g.m_doc;
    int const q = doc.countQuestions();
    int const sets = doc.countGenerators();
    bool const customOrReadOnly = doc.allGeneratorsAreCustomOrReadOnly();
    bool const allFree = doc.allQuestionsAreOfType(9);
    bool const canBeMultipleChoice = doc.anyQuestionCanChangeToMultipleChoice();
    int const space = doc.getAllSpaceTrailing();
    QPageSize::PageSizeId const size = doc.pageSizeId;

    bool const any = q > 0;
    for (QAction* a : {ui->actionToggleAnswers, ui->actionScrambleChoices, ui->actionRespace,
                       ui->actionPresentation_View, ui->actionPellamPostAssignment})
        a->setEnabled(any);
    m_desiredLengthButton->setEnabled(any);
    ui->onePageLonger->setEnabled(any);
    ui->respaceWithinEachPage->setEnabled(any);
    ui->actionAllFreeResponse->setEnabled(any && !allFree);
    ui->actionAllMultipleChoice->setEnabled(any && canBeMultipleChoice);
    m_scrambleButton->setEnabled(q >= 2);
    for (QAction* a : {ui->actionScrambleQuestions, ui->actionScrambleQuestionsBySet,
                       ui->actionScrambleQuestionsAll, ui->actionScrambleQuestionsByDirections})
        a->setEnabled(q >= 2);
    ui->actionConsolidateQuestionSets->setEnabled(sets >= 2);
    ui->actionRegroupByDirections->setEnabled(sets >= 2);
    ui->actionRegenerateAll->setEnabled(any && !customOrReadOnly);
    ui->actionScale->setEnabled(any && !customOrReadOnly);
    ui->onePageShorter->setEnabled(any && space != 0);
    ui->actionUndo->setEnabled(canUndo());
    ui->actionRedo->setEnabled(canRedo());
    ui->actionPunchHoles->setEnabled(size == QPageSize::Letter || size == QPageSize::A3
                                     || size == QPageSize::A4 || size == QPageSize::A5);
}

void MainWindow::updateLengthStatus()
{
    double const length = g.m_doc.computeLength(false, false);
    ui->statusNumPagesLabel->setText(tr("%1 pages").arg(length, 0, 'f', 2));
    ui->statusNumQuestionsLabel->setText(tr("%n question(s)", nullptr, g.m_doc.countQuestions()));
    ui->statusNumSetsLabel->setText(tr("Current question sets (%1):").arg(g.m_doc.countGenerators()));
}

void MainWindow::saveAssignmentScrollPosition(int)
{
    m_assignmentScrollPos = ui->scrollArea->verticalScrollBar()->value();
}

void MainWindow::restoreAssignmentScrollPosition()
{
    QTimer::singleShot(0, this, [this] { ui->scrollArea->verticalScrollBar()->setValue(m_assignmentScrollPos); });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    QEvent::Type const type = event->type();
    auto const key = [event] { return static_cast<QKeyEvent*>(event)->key(); };
    if (catalogueEventFilter(watched, event))
        return true;

    if (type == QEvent::FocusIn && isTabFocus(event)) {
        if (watched == ui->listWidget) {
            if (ui->listWidget->currentRow() < 0)
                ui->listWidget->setCurrentRow(0);
            return true;
        }
        if (watched == ui->currentGenerators) {
            if (ui->currentGenerators->count() > 0 && ui->currentGenerators->currentRow() < 0)
                ui->currentGenerators->setCurrentRow(0);
            return true;
        }
    }
    if (watched == ui->searchFilter && type == QEvent::KeyPress
        && (key() == Qt::Key_Up || key() == Qt::Key_Down)) {
        int const r = ui->listWidget->currentRow();
        int const count = ui->listWidget->count();
        int const step = key() == Qt::Key_Up ? -1 : 1;
        ui->listWidget->setCurrentRow(std::max(0, std::min(r + step, count - 1)));
        return true;
    }
    if (watched == ui->scrollArea && type == QEvent::KeyPress
        && (key() == Qt::Key_Home || key() == Qt::Key_End)) {
        QScrollBar* bar = ui->scrollArea->verticalScrollBar();
        bar->setValue(key() == Qt::Key_Home ? bar->minimum() : bar->maximum());
        m_assignmentScrollPos = bar->value();
        return true;
    }
    if (watched == ui->scrollAreaWidgetContents && type == QEvent::FocusOut && isTabFocus(event)) {
        restoreAssignmentScrollPosition();
        return true;
    }
    if (type == QEvent::FileOpen) {
        auto* open = static_cast<QFileOpenEvent*>(event);
        QString const file = open->file();
        if (!file.isEmpty()) {
            if (okToContinue()) {
                globalLog().add(MLogLevel_Information, "File open event, file name = %s",
                                file.toUtf8().constData());
                loadDoc(file);
            }
        } else {
            globalLog().add(MLogLevel_Information, "File open event, file name is empty");
            globalLog().add(MLogLevel_Information, "File open event, url = %s",
                            open->url().toString().toUtf8().constData());
        }
        return true;
    }
    if (type == QEvent::KeyPress && key() == Qt::Key_Escape && QToolTip::isVisible()) {
        QToolTip::hideText();
        return true;
    }
    return MUndoRedoWindow::eventFilter(watched, event);
}
