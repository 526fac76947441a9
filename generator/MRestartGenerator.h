// MRestartGenerator: the common generate() of the standard question types.
// A type builds one problem (question text, answer, six identifier
// parameters and queued distractors); this class throws illegal or refused
// problems away, turns a legal one into an MExpQuestion and completes its
// wrong choices from the queue, from getChoice() or from the answers of
// further problems, starting the question again when choices cannot be
// found. Every round is bounded, so a type that cannot succeed makes no
// question instead of spinning.
#pragma once

#include <array>

#include "generator/MStandardGenerator.h"
#include "output/typesetting/MMathList.h"

class MExpQuestion;

class MRestartGenerator : public MStandardGenerator
{
public:
    // Problems one generate() may build before it gives up.
    static constexpr int kProblemsPerQuestion = 1000;
    // Candidates offered to one choice position before the question is
    // built again.
    static constexpr int kOffersPerChoice = 200;

    // Where wrong answers beyond the queued ones come from.
    enum ChoiceSource { FromGetChoice = 0, FromNewProblem = 1, NoChoices = 2 };

    MRestartGenerator();
    ~MRestartGenerator() override;

    // A finished question owned by the caller, or null when no legal and
    // complete question was found within kProblemsPerQuestion problems.
    MQuestion* generate() override;

    // Fills the question text, the answer and the parameters and queues
    // distractors; may raise the restart flag. forChoice: only the answer
    // will be used, as a wrong choice of another question.
    virtual void createProblem(bool forChoice) = 0;
    virtual void setDirectionsAndDescription() = 0;
    // One wrong-answer candidate; may raise the restart flag. By default a
    // whole number from 1 to 10.
    virtual MMathList getChoice();

    // Builds problems until one is legal; false once the problem budget of
    // the question is spent (nothing is then under construction).
    bool getQuestionAndAnswer(bool forChoice);
    // Moves the problem into the question under construction.
    void setupQuestionBasics();
    // Fills choices 1 onward; false when the question was abandoned (it is
    // then deleted).
    bool addAllRemainingChoices();
    void resetProblem();
    // The answer of a newly built problem; the question under construction
    // is kept aside meanwhile. Empty, with the restart flag raised, when no
    // legal problem could be built.
    MMathList getChoiceFromNewProblem();

    MMathList m_questionText;
    MMathList m_answer;
    std::array<int, 6> m_params{};
    int m_nQuestionType = 0;
    // Choices per question, the answer included.
    int m_nNumChoices = 5;
    bool m_bRestart = false;
    // Owned while it is being built; null otherwise.
    MExpQuestion* m_pQuestion = nullptr;
    int m_nDeferredChoiceMode = 1;
    int m_nDeferredChoicePercent = 50;
    int m_nChoiceSource = FromGetChoice;

private:
    void abandonQuestion();

    int m_nProblemsBuilt = 0;
};
