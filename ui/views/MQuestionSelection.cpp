#include "ui/views/MQuestionSelection.h"

#include <QCoreApplication>
#include <QDialog>
#include <QRect>
#include <QSet>

#include "document/MDocument.h"
#include "document/MOutputLocation.h"
#include "foundation/CObList.h"
#include "generator/MGenerator.h"
#include "generator/MQuestion.h"
#include "ui/views/MChangeDirectionsDlg.h"

MQuestionSelection::MQuestionSelection(MDocument* document)
    : m_document(document), m_selected(m_ownSelected), m_dragPending(m_ownDragPending),
      m_draggedQuestion(m_ownDraggedQuestion)
{
}

MQuestionSelection::MQuestionSelection(MDocument* document, QList<MQuestion*>& selected, bool& dragPending,
                                       MQuestion*& draggedQuestion)
    : m_document(document), m_selected(selected), m_dragPending(dragPending), m_draggedQuestion(draggedQuestion)
{
}

bool MQuestionSelection::hoverBox(MOutputLocation const& at, QRect& box) const
{
    CRect hit;
    MGenerator* set = nullptr;
    MQuestion* question = nullptr;
    if (!m_document->didHitHeading(at, hit) && !m_document->didHitDirections(at, hit, &set)
        && !m_document->didHitQuestion(at, hit, &question))
        return false;
    box = QRect(QPoint(hit.left, hit.top), QPoint(hit.right, hit.bottom));
    return true;
}

int MQuestionSelection::pageOf(MQuestion* q)
{
    return q->location.page;
}

void MQuestionSelection::rerender(QList<int> pages)
{
    if (!m_hooks.rerenderPage)
        return;
    QList<int> once;
    for (int page : pages) {
        if (!once.contains(page))
            once.append(page);
    }
    for (int page : once)
        m_hooks.rerenderPage(page);
}

void MQuestionSelection::selectQuestionAdditional(MQuestion* q)
{
    if (!q || m_selected.contains(q))
        return;
    m_selected.append(q);
    rerender({pageOf(q)});
}

void MQuestionSelection::selectQuestionExclusive(MQuestion* q)
{
    if (!q)
        return;
    QList<int> pages;
    for (MQuestion* old : m_selected)
        pages.append(pageOf(old));
    m_selected = {q};
    pages.append(pageOf(q));
    rerender(pages);
    if (m_hooks.announce)
        m_hooks.announce(QCoreApplication::translate("MScreenAssignment", "Question %1 selected").arg(q->questionNum));
}

void MQuestionSelection::selectQuestionsExclusive(QList<MQuestion*> list, MQuestion* current)
{
    QList<int> pages;
    for (MQuestion* old : m_selected)
        pages.append(pageOf(old));
    if (current) {
        list.removeAll(current);
        list.append(current);
    }
    m_selected = list;
    for (MQuestion* q : m_selected)
        pages.append(pageOf(q));
    rerender(pages);
}

void MQuestionSelection::selectSetAdditional(MGenerator* set)
{
    if (!set)
        return;
    QList<int> pages;
    for (int i = 0; i < set->count(); ++i) {
        MQuestion* q = set->getQuestion(i);
        if (q && !m_selected.contains(q)) {
            m_selected.append(q);
            pages.append(pageOf(q));
        }
    }
    rerender(pages);
}

void MQuestionSelection::selectSetExclusive(MGenerator* set)
{
    QList<MQuestion*> list;
    for (int i = 0; set && i < set->count(); ++i) {
        if (MQuestion* q = set->getQuestion(i))
            list.append(q);
    }
    selectQuestionsExclusive(list);
}

bool MQuestionSelection::questionsFromLastTo(MQuestion* q, QList<MQuestion*>& range)
{
    if (m_selected.isEmpty()) {
        selectQuestionAdditional(q);
        return false;
    }
    if (!q || m_selected.last() == q)
        return false;
    int const a = m_selected.last()->questionNum;
    int const b = q->questionNum;
    for (int n = std::min(a, b); n <= std::max(a, b); ++n) {
        if (MQuestion* each = m_document->getQuestion(n))
            range.append(each);
    }
    return true;
}

void MQuestionSelection::selectFromLastToGivenExclusive(MQuestion* q)
{
    QList<MQuestion*> range;
    if (questionsFromLastTo(q, range))
        selectQuestionsExclusive(range, q);
}

void MQuestionSelection::selectFromLastToGivenAdditional(MQuestion* q)
{
    QList<MQuestion*> range;
    if (!questionsFromLastTo(q, range))
        return;
    for (MQuestion* each : range) {
        if (each != q)
            selectQuestionAdditional(each);
    }
    m_selected.removeAll(q);
    m_selected.append(q);
    rerender({pageOf(q)});
}

void MQuestionSelection::selectPageAdditional(int page)
{
    CObList onPage;
    m_document->getQuestionsByPage(page, onPage);
    for (CPtrList::Node* n = onPage.m_head; n; n = n->next) {
        auto* q = static_cast<MQuestion*>(n->item);
        if (!m_selected.contains(q))
            m_selected.append(q);
    }
    rerender({page});
}

void MQuestionSelection::selectPageExclusive(int page)
{
    CObList onPage;
    m_document->getQuestionsByPage(page, onPage);
    QList<MQuestion*> list;
    for (CPtrList::Node* n = onPage.m_head; n; n = n->next)
        list.append(static_cast<MQuestion*>(n->item));
    selectQuestionsExclusive(list);
}

void MQuestionSelection::deselectQuestion(MQuestion* q)
{
    if (!m_selected.contains(q))
        return;
    m_selected.removeAll(q);
    rerender({pageOf(q)});
}

void MQuestionSelection::toggleSelection(MQuestion* q)
{
    if (m_selected.contains(q))
        deselectQuestion(q);
    else
        selectQuestionAdditional(q);
}

void MQuestionSelection::clearSelectedQuestions()
{
    QList<int> pages;
    while (!m_selected.isEmpty())
        pages.append(pageOf(m_selected.takeLast()));
    rerender(pages);
}

void MQuestionSelection::dropQuestionsNotInDocument()
{
    // Compare addresses only: a question that left may be deleted already.
    QSet<void const*> present;
    for (CPtrList::Node* n = m_document->generators.m_head; n; n = n->next) {
        auto* set = static_cast<MGenerator*>(n->item);
        for (CPtrList::Node* m = set->questionList.m_head; m; m = m->next)
            present.insert(m->item);
    }
    QList<MQuestion*> kept;
    for (MQuestion* q : m_selected) {
        if (present.contains(q))
            kept.append(q);
    }
    m_selected = kept;
    if (m_draggedQuestion && !kept.contains(m_draggedQuestion)) {
        m_dragPending = false;
        m_draggedQuestion = nullptr;
    }
}

MQuestion* MQuestionSelection::questionAt(MOutputLocation const& at) const
{
    CRect box;
    MQuestion* hit = nullptr;
    if (m_document->didHitQuestion(at, box, &hit))
        return hit;
    return nullptr;
}

void MQuestionSelection::tellSetList(MQuestion* q)
{
    if (!m_hooks.selectGenerator)
        return;
    if (MGenerator* set = m_document->getGeneratorFor(q))
        m_hooks.selectGenerator(set);
}

void MQuestionSelection::leftPress(MOutputLocation const& at, Qt::KeyboardModifiers modifiers,
                                   Qt::KeyboardModifiers appModifiers)
{
    if (MQuestion* q = questionAt(at)) {
        bool const shift = modifiers & Qt::ShiftModifier;
        bool const control = modifiers & Qt::ControlModifier;
        if (shift && control) {
            selectFromLastToGivenAdditional(q);
        } else if (shift) {
            selectFromLastToGivenExclusive(q);
        } else if (control) {
            toggleSelection(q);
        } else {
            selectQuestionExclusive(q);
            m_dragPending = true;
            m_draggedQuestion = q;
        }
        tellSetList(q);
        return;
    }
    if (!(appModifiers & Qt::ShiftModifier)) {
        clearSelectedQuestions();
        return;
    }
    CRect box;
    MGenerator* set = nullptr;
    if (m_document->didHitHeading(at, box) || m_document->didHitDirections(at, box, &set)) {
        clearSelectedQuestions();
        return;
    }
    if (appModifiers & Qt::ControlModifier)
        selectPageAdditional(at.page);
    else
        selectPageExclusive(at.page);
}

bool MQuestionSelection::rightPress(MOutputLocation const& at)
{
    if (m_dragPending)
        return false;
    MQuestion* q = questionAt(at);
    if (!q) {
        clearSelectedQuestions();
        return false;
    }
    if (!m_selected.contains(q))
        selectQuestionExclusive(q);
    tellSetList(q);
    return true;
}

bool MQuestionSelection::canDropAt(MOutputLocation const& at, MQuestion** target) const
{
    if (!m_dragPending || !m_draggedQuestion)
        return false;
    MQuestion* q = questionAt(at);
    if (!q || q == m_draggedQuestion)
        return false;
    MGenerator* set = m_document->getGeneratorFor(q);
    if (!set || set != m_document->getGeneratorFor(m_draggedQuestion))
        return false;
    if (target)
        *target = q;
    return true;
}

void MQuestionSelection::release(MOutputLocation const& at, Qt::MouseButton button)
{
    MQuestion* target = nullptr;
    if (button == Qt::LeftButton && canDropAt(at, &target)) {
        MGenerator* set = m_document->getGeneratorFor(target);
        set->moveQuestionToNewLocation(m_draggedQuestion, target);
        m_document->renumberGenerators();
        m_document->setModifiedFlag(true);
    }
    m_dragPending = false;
    m_draggedQuestion = nullptr;
}

bool MQuestionSelection::doubleClickDirections(MOutputLocation const& at)
{
    CRect box;
    MGenerator* set = nullptr;
    if (!m_document->didHitDirections(at, box, &set) || !set)
        return false;
    CString const old = set->getActiveDirections();
    MChangeDirectionsDlg dialog(m_hooks.dialogParent ? m_hooks.dialogParent() : nullptr);
    dialog.setDirections(old);
    if (dialog.exec() != 0 && m_document->changeGeneratorDirections(set, old, dialog.directions, true))
        m_document->setModifiedFlag(true);
    return true;
}
