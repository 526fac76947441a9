// MQuestionSelection: the questions the on-screen view has selected, and
// what its mouse gestures do with them. The view turns a pointer position
// into an output location and hands it here; the selection tells it which
// pages to re-render, what to announce and which set to show in the set
// list. Holds its questions without owning them.
#pragma once

#include <QList>
#include <Qt>

#include <functional>

class MDocument;
class MGenerator;
class MOutputLocation;
class MQuestion;
class QRect;
class QWidget;

class MQuestionSelection
{
public:
    struct Hooks
    {
        // A page whose highlight may have changed (each once per change).
        std::function<void(int page)> rerenderPage;
        // Text for assistive tools, such as "Question 3 selected".
        std::function<void(QString const& text)> announce;
        // The set of a clicked question, to select in the set list.
        std::function<void(MGenerator* set)> selectGenerator;
        // The parent of the dialogs a double click opens.
        std::function<QWidget*()> dialogParent;
    };

    // Keeps the selection and the drag state itself.
    explicit MQuestionSelection(MDocument* document);
    // Works on a view's own fields.
    MQuestionSelection(MDocument* document, QList<MQuestion*>& selected, bool& dragPending,
                       MQuestion*& draggedQuestion);
    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }

    // Last entry: the anchor of range selection; first: the question that
    // single-question commands act on.
    QList<MQuestion*> const& selectedQuestions() const { return m_selected; }
    bool isSelected(MQuestion* q) const { return m_selected.contains(q); }
    // The box of what the pointer is over (heading, directions, question),
    // as twips in a QRect's corners; false over nothing.
    bool hoverBox(MOutputLocation const& at, QRect& box) const;

    void selectQuestionAdditional(MQuestion* q);
    void selectQuestionExclusive(MQuestion* q);
    void selectQuestionsExclusive(QList<MQuestion*> list, MQuestion* current = nullptr);
    void selectSetAdditional(MGenerator* set);
    void selectSetExclusive(MGenerator* set);
    void selectFromLastToGivenExclusive(MQuestion* q);
    void selectFromLastToGivenAdditional(MQuestion* q);
    void selectPageAdditional(int page);
    void selectPageExclusive(int page);
    void deselectQuestion(MQuestion* q);
    void toggleSelection(MQuestion* q);
    void clearSelectedQuestions();
    // Drops the questions that have left the document, by pointer identity
    // alone: a question that left may already be deleted.
    void dropQuestionsNotInDocument();

    // Gestures, at a location of the view. appModifiers are the keys held
    // now (they decide a press on no question).
    void leftPress(MOutputLocation const& at, Qt::KeyboardModifiers modifiers,
                   Qt::KeyboardModifiers appModifiers);
    // True when the question context menu is to be shown.
    bool rightPress(MOutputLocation const& at);
    // Whether a drop at the location would move the dragged question.
    bool canDropAt(MOutputLocation const& at, MQuestion** target = nullptr) const;
    void release(MOutputLocation const& at, Qt::MouseButton button);
    // A double click on a set's directions: the change-directions dialog for
    // the run of sets that share them. True when the location was
    // directions (the heading is left to the caller).
    bool doubleClickDirections(MOutputLocation const& at);

    bool dragPending() const { return m_dragPending; }
    MQuestion* draggedQuestion() const { return m_draggedQuestion; }

private:
    MQuestion* questionAt(MOutputLocation const& at) const;
    void rerender(QList<int> pages);
    static int pageOf(MQuestion* q);
    void tellSetList(MQuestion* q);
    // The questions numbered from the last selected one to q; false when
    // there is nothing more to do: q is null or already last, or nothing
    // was selected and q has just been selected alone.
    bool questionsFromLastTo(MQuestion* q, QList<MQuestion*>& range);

    MDocument* m_document;
    Hooks m_hooks;
    QList<MQuestion*> m_ownSelected;
    bool m_ownDragPending = false;
    MQuestion* m_ownDraggedQuestion = nullptr;
    QList<MQuestion*>& m_selected;
    bool& m_dragPending;
    MQuestion*& m_draggedQuestion;
};
