#include "document/MUndoRedoWindow.h"

#include "app/MGlobalObject.h"
#include "document/MDocument.h"

MUndoRedoWindow::MUndoRedoWindow(QWidget* parent) : QMainWindow(parent, Qt::WindowFlags()) {}

MUndoRedoWindow::~MUndoRedoWindow()
{
    resetUndoRedoStates();
}

MDocumentState* MUndoRedoWindow::getDocumentState() const
{
    return new MDocumentState(g.m_doc.storeDataCompressed());
}

void MUndoRedoWindow::putDocumentState(MDocumentState* state)
{
    MDocument& doc = g.m_doc;
    bool const changedWasBlocked = doc.docChangedSignal.isBlocked();
    bool const setupWasBlocked = doc.pageSetupSignal.isBlocked();
    doc.docChangedSignal.blockSignal(true);
    doc.pageSetupSignal.blockSignal(true);
    bool const answersShown = doc.revealAnswers != 0;
    doc.removeAll();
    doc.loadDataCompressed(state->bytes, false);
    doc.setModifiedFlag(true);
    doc.setRevealAnswers(answersShown);
    doc.docChangedSignal.blockSignal(changedWasBlocked);
    doc.pageSetupSignal.blockSignal(setupWasBlocked);
}

void MUndoRedoWindow::resetUndoRedoStates()
{
    qDeleteAll(undoStates);
    qDeleteAll(redoStates);
    undoStates.clear();
    redoStates.clear();
    delete currentState;
    currentState = nullptr;
}

void MUndoRedoWindow::initializeUndoRedoStates()
{
    resetUndoRedoStates();
    currentState = getDocumentState();
}

void MUndoRedoWindow::saveUndoState()
{
    if (currentState)
        undoStates.append(currentState);
    currentState = getDocumentState();
    qDeleteAll(redoStates);
    redoStates.clear();
}

void MUndoRedoWindow::onUndo()
{
    if (undoStates.isEmpty() || !currentState)
        return;
    redoStates.append(currentState);
    currentState = undoStates.takeLast();
    putDocumentState(currentState);
}

void MUndoRedoWindow::onRedo()
{
    if (redoStates.isEmpty() || !currentState)
        return;
    undoStates.append(currentState);
    currentState = redoStates.takeLast();
    putDocumentState(currentState);
}
