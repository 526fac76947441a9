#include "generator/MRestartGenerator.h"

#include <algorithm>

#include "app/MGlobalObject.h"
#include "generator/MExpQuestion.h"
#include "generator/MStandardQueryOptions.h"
#include "helpers/problems/RandomSource.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"

namespace {

// The last choice slot a question has.
constexpr int kLastChoice = 4;

} // namespace

MRestartGenerator::MRestartGenerator() = default;

MRestartGenerator::~MRestartGenerator()
{
    delete m_pQuestion;
}

MMathList MRestartGenerator::getChoice()
{
    return MMathList(MMathObject(MExpression(getRandom(1, 10, 0)), 0));
}

MQuestion* MRestartGenerator::generate()
{
    // The previous question belongs to its set.
    m_pQuestion = nullptr;
    m_nProblemsBuilt = 0;
    for (;;) {
        if (!getQuestionAndAnswer(false)) {
            m_nProblemsBuilt = 0;
            return nullptr;
        }
        setupQuestionBasics();
        setDirectionsAndDescription();
        if (addAllRemainingChoices())
            break;
    }
    m_nProblemsBuilt = 0;
    MExpQuestion* const q = m_pQuestion;
    m_pQuestion = nullptr;
    // A question left with its answer alone can only be asked as free
    // response; printed as multiple choice it would show placeholders.
    if (q->type == MQuestion::MultipleChoice &&
        (m_nChoiceSource == NoChoices || q->seemsToOnlySupportFreeResponse()))
        q->setType(MQuestion::FreeResponse);
    q->scrambleChoices(1);
    return q;
}

bool MRestartGenerator::getQuestionAndAnswer(bool forChoice)
{
    for (;;) {
        resetProblem();
        m_bRestart = false;
        if (m_nProblemsBuilt >= kProblemsPerQuestion)
            return false;
        ++m_nProblemsBuilt;
        m_pQuestion = new MExpQuestion;
        createProblem(forChoice);
        if (m_bRestart)
            continue;
        if (m_questionText.containsIllegalExpression() || m_answer.containsIllegalExpression()) {
            m_bRestart = true;
            continue;
        }
        return true;
    }
}

void MRestartGenerator::setupQuestionBasics()
{
    MExpQuestion* const q = m_pQuestion;
    if (!q)
        return;
    // Only the dialog's option value is read, never a widget: copies run on
    // worker threads. A copy without a dialog goes by its own field.
    bool multipleChoice = false;
    if (auto const* dialog = dynamic_cast<MStandardQueryOptions const*>(m_pQueryOptions))
        multipleChoice = dialog->m_nType != 0;
    else if (!m_pQueryOptions)
        multipleChoice = m_nMultipleChoice != 0;
    q->setType(multipleChoice ? MQuestion::MultipleChoice : MQuestion::FreeResponse);
    q->setID(m_nQuestionType, m_params[0], m_params[1], m_params[2], m_params[3], m_params[4],
             m_params[5]);
    q->showAnswer = revealAnswers;
    if (m_nNumChoices <= 4)
        q->setMaxNumChoices(m_nNumChoices);
    q->setNumChoices(std::min(int(g.m_prefs.m_numChoices), m_nNumChoices));
    q->setQuestion(m_questionText);
    q->setChoice(0, m_answer, 1);
    q->setSpaceTrailing(m_nSpaceTrailing);
}

bool MRestartGenerator::addAllRemainingChoices()
{
    if (!m_pQuestion)
        return false;
    int next = 1;
    if (m_nChoiceSource == NoChoices)
        return true;
    addDeferredChoices(next, m_pQuestion, m_nDeferredChoiceMode, m_nDeferredChoicePercent);
    int const end = std::min(m_nNumChoices, kLastChoice + 1);
    int offers = 0;
    while (next < end) {
        MMathList const candidate =
            m_nChoiceSource == FromNewProblem ? getChoiceFromNewProblem() : getChoice();
        if (m_bRestart) {
            abandonQuestion();
            return false;
        }
        if (offers >= kOffersPerChoice) {
            abandonQuestion();
            return false;
        }
        ++offers;
        if (m_pQuestion->setChoice(next, candidate, 0)) {
            ++next;
            offers = 0;
        }
    }
    return true;
}

void MRestartGenerator::abandonQuestion()
{
    delete m_pQuestion;
    m_pQuestion = nullptr;
}

void MRestartGenerator::resetProblem()
{
    m_questionText.removeAll();
    m_questionText.resetStyle();
    m_answer.removeAll();
    m_answer.resetStyle();
    removeAllDeferredChoices();
    m_params.fill(0);
    delete m_pQuestion;
    m_pQuestion = nullptr;
}

MMathList MRestartGenerator::getChoiceFromNewProblem()
{
    MExpQuestion* const aside = m_pQuestion;
    m_pQuestion = nullptr;
    bool const built = getQuestionAndAnswer(true);
    MMathList answer;
    if (built)
        answer = m_answer;
    else
        m_bRestart = true;
    delete m_pQuestion;
    m_pQuestion = aside;
    return answer;
}
