// MQuestionSetList: the list of the document's question sets in the main
// window's dock, the road from a topic row to new sets, and the thirteen set
// commands of the list's context menu and of the window's shortcuts. Every
// row carries its set's MGenerator* under Qt::UserRole (not owned).
#pragma once

#include <QList>
#include <QObject>

#include <cstdint>
#include <functional>

class MDocument;
class MGenerator;
class QAction;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QModelIndex;
class QPoint;
class QString;
class QWidget;

class MQuestionSetList : public QObject
{
    Q_OBJECT

public:
    // What the on-screen view offers the list; unset hooks do nothing.
    struct ViewHooks
    {
        std::function<void(MGenerator*)> selectSetExclusive;
        std::function<void(MGenerator*)> selectSetAdditional;
        std::function<void(MGenerator*)> ensureVisible;
    };

    // list: the widget "currentGenerators"; window: the main window, which
    // gets the actions (so their shortcuts work wherever the focus is in it)
    // and parents the dialogs. With followDocument the list refreshes itself
    // on every document change; otherwise its owner calls
    // updateCurrentSetList.
    MQuestionSetList(QListWidget* list, QWidget* window, MDocument* document, QObject* parent = nullptr,
                     bool followDocument = true);
    ~MQuestionSetList() override;

    void setViewHooks(ViewHooks hooks) { m_view = std::move(hooks); }

    // "%1 × %2": the set's number of questions and its description.
    static QString rowText(MGenerator const* set);
    static MGenerator* setOf(QListWidgetItem const* item);
    MGenerator* currentSet() const;
    // Sets the actions' enabled state for the set of that row.
    void enableActionsFor(int row, MGenerator* set);

    QMenu* currentSetMenu() const { return m_menu; }
    QAction* actionSetModify = nullptr;
    QAction* actionSetRegenerate = nullptr;
    QAction* actionSetDelete = nullptr;
    QAction* actionSetChangeDirections = nullptr;
    QAction* actionSetToFreeResponse = nullptr;
    QAction* actionSetToMultipleChoice = nullptr;
    QAction* actionSetScrambleQuestions = nullptr;
    QAction* actionSetScrambleChoices = nullptr;
    QAction* actionSetIncreaseSpace = nullptr;
    QAction* actionSetDecreaseSpace = nullptr;
    QAction* actionSetMoveUp = nullptr;
    QAction* actionSetMoveDown = nullptr;
    QAction* actionSetHighlight = nullptr;

public slots:
    // Activation of a topic row: new sets of its question type.
    void addQuestionSets(QListWidgetItem* topicRow);
    void updateCurrentSetList();
    void selectGenerator(MGenerator* set);
    void questionSetContextMenu(QPoint const& pos);
    void onSetModify();
    void onSetRegenerate();
    void onSetDelete();
    void onSetChangeDirections();
    void onSetToFreeResponse();
    void onSetToMultipleChoice();
    void onSetScrambleQuestions();
    void onSetScrambleChoices();
    void onSetIncreaseSpace();
    void onSetDecreaseSpace();
    void onSetMoveUp();
    void onSetMoveDown();
    void onSetHighlight();
    void onSetDragAndDrop(QModelIndex const& parent, int start, int end, QModelIndex const& destination,
                          int row);
    void onCurrentGeneratorsClicked(QModelIndex const& index);

private:
    void createCurrentSetMenu();
    QAction* makeAction(char const* text, void (MQuestionSetList::*slot)());
    void changed();
    void restoreRow(int row);
    // Applies a change to the current set, marks the document modified when
    // the change says so, and refreshes the set's row.
    void changeCurrentSet(std::function<bool(MGenerator&)> const& change);
    // Moves the current set one place up (step -1) or down (step 1) in the
    // document; it stays the current row.
    void moveCurrentSet(int step);
    int currentRow() const;

    QListWidget* m_list;
    QWidget* m_window;
    MDocument* m_document;
    QMenu* m_menu = nullptr;
    ViewHooks m_view;
    std::uint64_t m_docChangedId = 0;
};
