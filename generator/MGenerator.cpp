#include "generator/MGenerator.h"

#include <algorithm>
#include <cstdlib>

#include "app/MGlobalObject.h"
#include "generator/MQuestion.h"
#include "helpers/problems/RandomSource.h"

namespace {

// generate() is called at most this often by one safeGenerate.
constexpr int kGenerateCalls = 6;
// Candidates one regenerate tries.
constexpr int kRegenerateTries = 5;

template <class Pred>
bool anyQuestion(CObList const& list, Pred pred)
{
    for (CPtrList::Node* n = list.m_head; n; n = n->next) {
        if (pred(static_cast<MQuestion*>(n->item)))
            return true;
    }
    return false;
}

template <class Fn>
void eachQuestion(CObList const& list, Fn fn)
{
    for (CPtrList::Node* n = list.m_head; n; n = n->next)
        fn(static_cast<MQuestion*>(n->item));
}

} // namespace

void MGenerator::AssertValid() const {}

bool MGenerator::generatesOnServer() const
{
    return false;
}

// Question list

MQuestion* MGenerator::getQuestion(int index) const
{
    void* pos = questionList.FindIndex(index);
    return pos ? static_cast<MQuestion*>(questionList.GetAt(pos)) : nullptr;
}

int MGenerator::indexOf(MQuestion* question) const
{
    int i = 0;
    for (CPtrList::Node* n = questionList.m_head; n; n = n->next, ++i) {
        if (n->item == question)
            return i;
    }
    return -1;
}

void MGenerator::setAt(int index, MQuestion* question)
{
    questionList.SetAt(questionList.FindIndex(index), question);
}

bool MGenerator::ownsQuestion(MQuestion* question) const
{
    return question && indexOf(question) >= 0;
}

MQuestion* MGenerator::ownsQuestion(int number) const
{
    for (CPtrList::Node* n = questionList.m_head; n; n = n->next) {
        auto* q = static_cast<MQuestion*>(n->item);
        if (q->questionNum == number)
            return q;
    }
    return nullptr;
}

bool MGenerator::freeResponseOnlyFlag() const
{
    return generatesFreeResponseOnly();
}

bool MGenerator::generatesFreeResponseOnly() const
{
    CRuntimeClass const* record = GetRuntimeClass();
    if (!record)
        return false;
    return record->GetBaseClassName() == "MConstructionGenerator"
        || record->GetClassName() == "MInductionGenerator";
}

bool MGenerator::isInList(MQuestion* question) const
{
    if (anyQuestion(questionList, [question](MQuestion* q) { return *q == *question; }))
        return true;
    QuestionId id;
    std::copy(std::begin(question->id), std::end(question->id), id.begin());
    return excludedIds.contains(id);
}

bool MGenerator::addQuestion(MQuestion* question)
{
    if (!question || question->containsError(freeResponseOnlyFlag()) || isInList(question))
        return false;
    if (question->numbered)
        question->setQuestionNum(startNum + countNumberedQuestions());
    questionList.AddTail(question);
    return true;
}

void MGenerator::addExcludedId(int t, int p1, int p2, int p3, int p4, int p5, int p6)
{
    excludedIds.append(QuestionId{t, p1, p2, p3, p4, p5, p6});
}

bool MGenerator::remove(MQuestion* question)
{
    int const i = indexOf(question);
    if (i < 0)
        return false;
    questionList.RemoveAt(questionList.FindIndex(i));
    delete question;
    renumberQuestions();
    return true;
}

void MGenerator::removeAll()
{
    while (!questionList.IsEmpty())
        delete static_cast<MQuestion*>(questionList.RemoveHead());
}

bool MGenerator::removeAndDeleteLastQuestion()
{
    if (questionList.IsEmpty())
        return false;
    delete static_cast<MQuestion*>(questionList.RemoveTail());
    return true;
}

bool MGenerator::replaceQuestion(MQuestion* oldQuestion, MQuestion* newQuestion)
{
    if (!newQuestion || newQuestion->containsError(freeResponseOnlyFlag()))
        return false;
    int const i = indexOf(oldQuestion);
    if (i < 0)
        return false;
    setAt(i, newQuestion);
    delete oldQuestion;
    return true;
}

bool MGenerator::swapQuestions(MQuestion* a, MQuestion* b)
{
    int const ia = indexOf(a);
    int const ib = indexOf(b);
    if (ia < 0 || ib < 0)
        return false;
    setAt(ia, b);
    setAt(ib, a);
    return true;
}

bool MGenerator::moveQuestionToNewLocation(MQuestion* moved, MQuestion* target)
{
    int i = indexOf(moved);
    int const to = indexOf(target);
    if (i < 0 || to < 0)
        return false;
    auto exchange = [this](int a, int b) {
        MQuestion* q = getQuestion(a);
        setAt(a, getQuestion(b));
        setAt(b, q);
    };
    // The direction follows the numbers, which follow the list order.
    if (target->questionNum > moved->questionNum) {
        for (; i < to; ++i)
            exchange(i, i + 1);
    } else {
        for (; i > to; --i)
            exchange(i, i - 1);
    }
    return true;
}

void MGenerator::stealQuestionList(CObList* into)
{
    into->AddTail(&questionList);
    questionList.RemoveAll();
}

void MGenerator::setQuestionOptions(CObList const* old)
{
    CPtrList::Node* n = questionList.m_head;
    if (old) {
        for (CPtrList::Node* o = old->m_head; n && o; n = n->next, o = o->next) {
            auto* q = static_cast<MQuestion*>(n->item);
            auto const* before = static_cast<MQuestion const*>(o->item);
            q->showAnswer = revealAnswers;
            q->setSpaceTrailing(before->spaceTrailing);
            // A question without real choices stays free response.
            q->safeSetType(before->type);
        }
    }
    for (; n; n = n->next) {
        auto* q = static_cast<MQuestion*>(n->item);
        q->setSpaceTrailing(m_nSpaceTrailing);
        q->showAnswer = revealAnswers;
    }
}

bool MGenerator::setStartNum(int n)
{
    if (n < 1)
        return false;
    startNum = n;
    renumberQuestions();
    return true;
}

void MGenerator::renumberQuestions()
{
    CString const& letters = g.m_prefs.m_letters;
    int const length = letters.GetLength();
    int n = 0;
    eachQuestion(questionList, [&](MQuestion* q) {
        if (!q->numbered)
            return;
        int const number = startNum + n;
        q->setQuestionNum(number);
        // Odd numbers take the first five letters, even ones the last five.
        if (length >= 5)
            q->setChoiceLetters(letters.data() + (number % 2 != 0 ? 0 : length - 5));
        ++n;
    });
}

int MGenerator::countNumberedQuestions() const
{
    int n = 0;
    eachQuestion(questionList, [&n](MQuestion* q) { n += q->numbered ? 1 : 0; });
    return n;
}

bool MGenerator::scrambleQuestions()
{
    if (count() < 2)
        return false;
    bool changed = false;
    int running = startNum;
    for (int k = count(); k >= 1; --k) {
        int const r = std::rand() % k;
        void* pos = questionList.FindIndex(r);
        auto* q = static_cast<MQuestion*>(questionList.GetAt(pos));
        q->setQuestionNum(running++);
        questionList.RemoveAt(pos);
        questionList.AddTail(q);
        if (r != 0)
            changed = true;
    }
    // The running numbers above count unnumbered questions too.
    renumberQuestions();
    return changed;
}

void MGenerator::scrambleChoices()
{
    eachQuestion(questionList, [](MQuestion* q) { q->scrambleChoices(0); });
}

// Options copied to every question

void MGenerator::setRevealAns(int show)
{
    revealAnswers = show;
    eachQuestion(questionList, [show](MQuestion* q) { q->showAnswer = show; });
}

void MGenerator::setNumChoices(int n)
{
    eachQuestion(questionList, [n](MQuestion* q) { q->setNumChoices(n); });
}

int MGenerator::getNumChoices() const
{
    int most = 0;
    eachQuestion(questionList, [&most](MQuestion* q) { most = std::max(most, q->numChoices); });
    return most;
}

void MGenerator::setSpaceTrailing(int n)
{
    m_nSpaceTrailing = n;
    eachQuestion(questionList, [n](MQuestion* q) { q->setSpaceTrailing(n); });
}

void MGenerator::increaseSpaceTrailing(int step)
{
    m_nSpaceTrailing = std::max(0, m_nSpaceTrailing + step);
    eachQuestion(questionList, [step](MQuestion* q) { q->increaseSpaceTrailing(step); });
}

void MGenerator::setType(int type)
{
    if (type != 8 && type != 9)
        return;
    eachQuestion(questionList, [type](MQuestion* q) { q->safeSetType(type); });
}

int MGenerator::getType()
{
    if (questionList.IsEmpty())
        return 10;
    int const first = static_cast<MQuestion*>(questionList.GetHead())->type;
    if ((first == 8 || first == 9) && allQuestionsAreOfType(first))
        return first;
    return 11;
}

void MGenerator::resetSizeData()
{
    eachQuestion(questionList, [](MQuestion* q) { q->resetSizeData(); });
}

// Directions

CString MGenerator::getActiveDirections() const
{
    return p_bUseCustomDirections ? p_strCustomDirections : directions;
}

bool MGenerator::hasDirections() const
{
    return !getActiveDirections().IsEmpty();
}

void MGenerator::setDirections(CString text)
{
    if (text == directions) {
        p_bUseCustomDirections = 0;
        p_strCustomDirections = CString();
    } else {
        p_bUseCustomDirections = 1;
        p_strCustomDirections = text;
    }
    directionsLocation.reset();
}

bool MGenerator::didHitDirections(int page, CPoint const& point, CRect& rect) const
{
    if (!directionsLocation.didHit(page, point))
        return false;
    rect = directionsLocation.getRect();
    return true;
}

bool MGenerator::didHitQuestion(int page, CPoint const& point, CRect& rect, MQuestion** hit) const
{
    for (CPtrList::Node* n = questionList.m_head; n; n = n->next) {
        auto* q = static_cast<MQuestion*>(n->item);
        if (q->didHit(page, point, rect)) {
            if (hit)
                *hit = q;
            return true;
        }
    }
    return false;
}

// Queries

bool MGenerator::allQuestionsAreOfType(int type) const
{
    return !anyQuestion(questionList, [type](MQuestion* q) { return q->type != type; });
}

bool MGenerator::anyQuestionCanChangeToMultipleChoice() const
{
    return anyQuestion(questionList, [](MQuestion* q) { return q->canChangeToMultipleChoice(); });
}

bool MGenerator::hasQuestionWhichIsFreeResponseOnly() const
{
    return anyQuestion(questionList,
                       [](MQuestion* q) { return q->seemsToOnlySupportFreeResponse(); });
}

bool MGenerator::allQuestionsAreFreeResponseOnly() const
{
    return !questionList.IsEmpty()
        && !anyQuestion(questionList,
                        [](MQuestion* q) { return !q->seemsToOnlySupportFreeResponse(); });
}

bool MGenerator::hasQuestionWhichContainsExpressionType(int kind) const
{
    return anyQuestion(questionList,
                       [kind](MQuestion* q) { return q->containsExpressionType(kind); });
}

bool MGenerator::hasQuestionWhichChangesWithLineThicknessPreference() const
{
    return anyQuestion(questionList,
                       [](MQuestion* q) { return q->changesWithLineThicknessPreference(); });
}

int MGenerator::isUsingChoiceNoneOfThese() const
{
    if (questionList.IsEmpty())
        return 0;
    int with = 0;
    eachQuestion(questionList, [&with](MQuestion* q) { with += q->choiceIsNoneOfThese >= 0; });
    if (with == 0)
        return 0;
    return with == count() ? 2 : 1;
}

int MGenerator::effectivePreferenceForUnits() const
{
    bool either = false, metric = false, imperial = false;
    eachQuestion(questionList, [&](MQuestion* q) {
        either |= q->preferenceUnits == 0;
        metric |= q->preferenceUnits == 1;
        imperial |= q->preferenceUnits == 2;
    });
    if (either || (metric && imperial))
        return 0;
    return metric ? 1 : 2;
}

int MGenerator::effectivePreferenceForVariablePreference() const
{
    return anyQuestion(questionList,
                       [](MQuestion* q) { return q->preferenceVariablePreference != 0; })
        ? 1
        : 0;
}

// Generation

void MGenerator::titleCaseDescription()
{
    description = enforceDescriptionCapitalization(description);
}

MQuestion* MGenerator::safeGenerate()
{
    MQuestion* q = generate();
    titleCaseDescription();
    if (!q)
        return nullptr;
    bool const freeResponseOnly = freeResponseOnlyFlag();
    for (int calls = 1; calls < kGenerateCalls && q->containsError(freeResponseOnly); ++calls) {
        delete q;
        q = generate();
        titleCaseDescription();
        if (!q)
            return nullptr;
    }
    switch (g.m_prefs.m_noneOfThese) {
    case 2:
        q->useNoneOfTheseIndex();
        break;
    case 1:
        if (meetsChance(50))
            q->useNoneOfTheseIndex();
        break;
    default:
        break;
    }
    return q;
}

void MGenerator::takeOverPlace(MQuestion* oldQuestion, MQuestion* newQuestion)
{
    newQuestion->setQuestionNum(oldQuestion->questionNum);
    newQuestion->showAnswer = oldQuestion->showAnswer;
    // A question without real choices cannot become multiple choice.
    newQuestion->safeSetType(oldQuestion->type);
    newQuestion->setSpaceTrailing(oldQuestion->spaceTrailing);
    newQuestion->location.point = oldQuestion->location.point;
    newQuestion->location.page = oldQuestion->location.page;
    char letters[5];
    oldQuestion->getChoiceLetters(letters);
    newQuestion->setChoiceLetters(letters);
}

MQuestion* MGenerator::regenerate(MQuestion* oldQuestion)
{
    int const at = indexOf(oldQuestion);
    if (at < 0)
        return oldQuestion;
    transferOptionsToDialog();
    bool const freeResponseOnly = freeResponseOnlyFlag();
    for (int tries = 0; tries < kRegenerateTries; ++tries) {
        MQuestion* candidate = safeGenerate();
        if (!candidate)
            continue;
        // A faulty last try of safeGenerate would print two right answers.
        if (isInList(candidate) || candidate->containsError(freeResponseOnly)) {
            delete candidate;
            continue;
        }
        takeOverPlace(oldQuestion, candidate);
        setAt(at, candidate);
        delete oldQuestion;
        return candidate;
    }
    return oldQuestion;
}
