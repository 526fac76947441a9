// MUndoRedoWindow: the main window's base, keeping the undo history of the
// document of g as whole-document snapshots (the compressed data record of
// the file format), one taken after every change.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMainWindow>

// One snapshot; copies share the bytes.
class MDocumentState
{
public:
    explicit MDocumentState(QByteArray const& bytes_) : bytes(bytes_) {}
    QByteArray bytes;
};

class MUndoRedoWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MUndoRedoWindow(QWidget* parent = nullptr);
    ~MUndoRedoWindow() override;

    // A snapshot of the document as it is now; owned by the caller.
    MDocumentState* getDocumentState() const;
    // Replaces the document's content by the snapshot without raising
    // either of its signals; whether answers are shown stays as it is.
    void putDocumentState(MDocumentState* state);
    void resetUndoRedoStates();
    // An empty history whose current snapshot is the document now.
    void initializeUndoRedoStates();

    bool canUndo() const { return !undoStates.isEmpty(); }
    bool canRedo() const { return !redoStates.isEmpty(); }

public slots:
    void onUndo();
    void onRedo();
    // After a change: the current snapshot becomes undoable, redo is gone.
    void saveUndoState();

protected:
    // Oldest first.
    QList<MDocumentState*> undoStates;
    // The most recently undone last.
    QList<MDocumentState*> redoStates;
    MDocumentState* currentState = nullptr;
};
