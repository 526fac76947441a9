// Reorganising the question sets of a document as a whole: numbering,
// shuffles of choices and questions, the question type, shared directions,
// regenerating, and bringing split or scattered sets back together.
#include "document/MDocument.h"

#include <QApplication>
#include <QByteArray>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <utility>

#include "document/MDocumentSupport.h"
#include "foundation/CObject.h"
#include "generator/MGenerator.h"
#include "generator/MGeneratorThreadController.h"
#include "generator/MQueryOptions.h"
#include "generator/MQuestion.h"
#include "helpers/problems/RandomSource.h"

using documentSupport::eachSet;

namespace {

// An options dialog's Add & Continue (or Edit & Continue) answer.
constexpr int kAddContinue = MQueryOptions::AddContinueResult;

MGenerator* setAt(CPtrList::Node* node)
{
    return static_cast<MGenerator*>(node->item);
}

template <class Pred>
bool everySet(CObList const& sets, Pred pred)
{
    for (CPtrList::Node* n = sets.m_head; n; n = n->next) {
        if (!pred(setAt(n)))
            return false;
    }
    return true;
}

bool holdsAnyQuestion(CObList const& sets)
{
    return !everySet(sets, [](MGenerator* set) { return set->count() == 0; });
}

// One set holding exactly one question: nothing to shuffle.
bool isSingleQuestion(CObList const& sets)
{
    return sets.GetCount() == 1 && setAt(sets.m_head)->count() == 1;
}

} // namespace

void MDocument::renumberGenerators()
{
    int n = startNum;
    eachSet(generators, [&n](MGenerator* set) {
        set->setStartNum(n);
        n += set->countNumberedQuestions();
    });
}

void MDocument::scrambleChoices()
{
    if (!holdsAnyQuestion(generators))
        return;
    eachSet(generators, [](MGenerator* set) { set->scrambleChoices(); });
}

bool MDocument::scrambleQuestionsWithinSet()
{
    bool changed = false;
    eachSet(generators, [&changed](MGenerator* set) {
        if (set->count() >= 2 && set->scrambleQuestions())
            changed = true;
    });
    if (changed)
        renumberGenerators();
    return changed;
}

void MDocument::setType(int type)
{
    if ((type != 8 && type != 9) || !holdsAnyQuestion(generators))
        return;
    eachSet(generators, [type](MGenerator* set) { set->setType(type); });
}

bool MDocument::changeGeneratorDirections(MGenerator* set, CString oldText, CString newText,
                                          bool dontAsk)
{
    if (oldText == newText)
        return false;
    auto* node = static_cast<CPtrList::Node*>(generators.Find(set));
    if (!node)
        return false;
    set->setDirections(newText);
    bool asked = dontAsk;
    // Only the unbroken run of sets right after this one shared its text.
    for (CPtrList::Node* n = node->next; n && setAt(n)->getActiveDirections() == oldText;
         n = n->next) {
        if (!asked) {
            asked = true;
            auto const answer = QMessageBox::question(
                documentSupport::parentWindow(), tr("Shared Directions"),
                tr("Do you also want to change the directions for the question sets after this "
                   "one that have been sharing its directions?"),
                QMessageBox::Yes | QMessageBox::No);
            if (answer != QMessageBox::Yes)
                break;
        }
        setAt(n)->setDirections(newText);
    }
    return true;
}

bool MDocument::queryForAndMakeChanges(MGenerator* set)
{
    if (!set || documentSupport::isReadOnlySet(set))
        return false;
    CString const before = set->getActiveDirections();
    int const edited = set->queryOptions(1, 1, set->count(), "Edit && Continue");
    if (edited != 1 && edited != kAddContinue)
        return false;
    if (set->p_bUseCustomDirections && set->getActiveDirections() != before)
        changeGeneratorDirections(set, before, set->getActiveDirections(), false);

    // Add & Continue: each new set starts as a copy of the one before it,
    // offered that set's quantity, and goes in right after it.
    MGenerator* last = set;
    for (int answer = edited; answer == kAddContinue;) {
        auto* copy = dynamic_cast<MGenerator*>(copyObject(last));
        if (!copy)
            break;
        int const quantity = copy->count();
        copy->removeAll();
        copy->setRevealAns(revealAnswers);
        // A new set, not a modification: one whose run made nothing answers 0
        // and is dropped rather than added empty.
        answer = copy->queryOptions(0, 1, quantity, "Add && Continue");
        if (answer != 1 && answer != kAddContinue) {
            delete copy;
            break;
        }
        void* pos = generators.Find(last);
        if (!pos) {
            QMessageBox::warning(documentSupport::parentWindow(), tr("Error 21786"),
                                 tr("Failed to insert new generator into list."), QMessageBox::Ok);
            delete copy;
            break;
        }
        generators.InsertAfter(pos, copy);
        last = copy;
    }
    return true;
}

bool MDocument::regenerate(bool reportFailures)
{
    MRegenerateThreadController controller(true);
    bool heldQuestions = false;
    eachSet(generators, [&](MGenerator* set) {
        if (documentSupport::isReadOnlySet(set))
            return;
        heldQuestions = heldQuestions || set->count() > 0;
        controller.addGenerator(set, set->count());
    });
    if (controller.total() > 0) {
        QPointer<QWidget> const active = QApplication::activeWindow();
        documentSupport::runGeneration(controller, reportFailures);
        if (active)
            active->activateWindow();
    }
    return heldQuestions;
}

MGenerator* MDocument::getGeneratorFor(MQuestion* question) const
{
    for (CPtrList::Node* n = generators.m_head; n; n = n->next) {
        if (setAt(n)->ownsQuestion(question))
            return setAt(n);
    }
    return nullptr;
}

MQuestion* MDocument::getQuestion(int number) const
{
    for (CPtrList::Node* n = generators.m_head; n; n = n->next) {
        if (MQuestion* q = setAt(n)->ownsQuestion(number))
            return q;
    }
    return nullptr;
}

bool MDocument::allGeneratorsAreCustomOrReadOnly() const
{
    return everySet(generators, [](MGenerator* set) {
        return documentSupport::isCustomSet(set) || documentSupport::isReadOnlySet(set);
    });
}

bool MDocument::allGeneratorsAreCustom() const
{
    return everySet(generators, [](MGenerator* set) { return documentSupport::isCustomSet(set); });
}

bool MDocument::allQuestionsAreOfType(int type) const
{
    return everySet(generators, [type](MGenerator* set) { return set->allQuestionsAreOfType(type); });
}

bool MDocument::anyQuestionCanChangeToMultipleChoice() const
{
    return !everySet(generators,
                     [](MGenerator* set) { return !set->anyQuestionCanChangeToMultipleChoice(); });
}

void MDocument::setAllNumChoices(int n)
{
    eachSet(generators, [n](MGenerator* set) { set->setNumChoices(n); });
}

void MDocument::organizeGenerators()
{
    CObList ordered;
    while (!generators.IsEmpty()) {
        auto* first = static_cast<MGenerator*>(generators.RemoveHead());
        ordered.AddTail(first);
        // The standard text: a set reworded by hand still groups with its kind.
        for (CPtrList::Node* n = generators.m_head; n;) {
            CPtrList::Node* next = n->next;
            if (setAt(n)->directions == first->directions) {
                ordered.AddTail(n->item);
                generators.RemoveAt(n);
            }
            n = next;
        }
    }
    generators.AddTail(&ordered);
    ordered.RemoveAll();
}

void MDocument::applyVariation(int flags)
{
    if (flags & 1)
        regenerate(false);
    if (flags & 2)
        scrambleChoices();
    if (flags & 4)
        scrambleQuestionsWithinSet();
    if (flags & 8)
        scrambleByDirections();
    if (flags & 16)
        scrambleAll();
    renumberGenerators();
}

bool MDocument::scrambleByDirections()
{
    if (generators.IsEmpty() || isSingleQuestion(generators))
        return false;
    CObList done;
    CObList run;
    auto closeRun = [&] {
        scrambleAll(run);
        done.AddTail(&run);
        run.RemoveAll();
    };
    while (!generators.IsEmpty()) {
        auto* set = static_cast<MGenerator*>(generators.RemoveHead());
        if (!run.IsEmpty()
            && static_cast<MGenerator*>(run.GetTail())->getActiveDirections()
                   != set->getActiveDirections())
            closeRun();
        run.AddTail(set);
    }
    closeRun();
    generators.AddTail(&done);
    done.RemoveAll();
    renumberGenerators();
    return true;
}

bool MDocument::scrambleAll()
{
    if (!scrambleAll(generators))
        return false;
    renumberGenerators();
    return true;
}

bool MDocument::scrambleAll(CObList& sets)
{
    if (sets.IsEmpty() || isSingleQuestion(sets))
        return false;
    // Sets split by an earlier shuffle come back together first.
    consolidateByQuestionSet(sets);

    QList<std::pair<MQuestion*, MGenerator*>> pairs;
    QList<MGenerator*> owners;
    while (!sets.IsEmpty()) {
        auto* set = static_cast<MGenerator*>(sets.RemoveHead());
        owners.append(set);
        for (CPtrList::Node* n = set->questionList.m_head; n; n = n->next)
            pairs.append({static_cast<MQuestion*>(n->item), set});
        set->questionList.RemoveAll();
    }

    int const count = int(pairs.size());
    for (int i = 0; i < count - 1; ++i) {
        int const j = getRandom(i, count - 1);
        if (j != i)
            std::swap(pairs[i], pairs[j]);
    }

    QSet<MGenerator*> placed;
    MGenerator* previousOwner = nullptr;
    MGenerator* current = nullptr;
    for (auto const& [question, owner] : std::as_const(pairs)) {
        if (owner != previousOwner) {
            if (!placed.contains(owner)) {
                placed.insert(owner);
                current = owner;
                sets.AddTail(owner);
            } else if (QList<MGenerator*> const copies = owner->copyWithoutQuestions(1);
                       !copies.isEmpty()) {
                current = copies.first();
                sets.AddTail(current);
            } else {
                // Without a copy the question joins its own set, never lost.
                current = owner;
            }
        }
        current->questionList.AddTail(question);
        previousOwner = owner;
    }
    for (MGenerator* set : std::as_const(owners)) {
        if (!placed.contains(set))
            delete set;
    }
    return true;
}

bool MDocument::consolidateByQuestionSet()
{
    if (!consolidateByQuestionSet(generators))
        return false;
    renumberGenerators();
    return true;
}

bool MDocument::consolidateByQuestionSet(CObList& sets)
{
    QHash<QByteArray, MGenerator*> firstOfKind;
    bool merged = false;
    for (CPtrList::Node* n = sets.m_head; n;) {
        CPtrList::Node* next = n->next;
        MGenerator* set = setAt(n);
        // Typed-in questions are their own set, however alike two may be.
        if (!documentSupport::isCustomSet(set)) {
            QByteArray const identity = set->getSerializeGeneratorBytes();
            if (MGenerator* first = firstOfKind.value(identity, nullptr)) {
                set->stealQuestionList(&first->questionList);
                sets.RemoveAt(n);
                delete set;
                merged = true;
            } else {
                firstOfKind.insert(identity, set);
            }
        }
        n = next;
    }
    return merged;
}

bool MDocument::regroupByDirections()
{
    CObList ordered;
    // The node of the last set placed with each directions text.
    QHash<CString, void*> lastWith;
    bool moved = false;
    while (!generators.IsEmpty()) {
        auto* set = static_cast<MGenerator*>(generators.RemoveHead());
        CString const key = set->getActiveDirections();
        void* pos = nullptr;
        if (void* after = lastWith.value(key, nullptr)) {
            if (after != ordered.GetTailPosition())
                moved = true;
            pos = ordered.InsertAfter(after, set);
        } else {
            pos = ordered.AddTail(set);
        }
        lastWith.insert(key, pos);
    }
    generators.AddTail(&ordered);
    ordered.RemoveAll();
    renumberGenerators();
    return moved;
}
