#include "generator/MDeferredChoicesGenerator.h"

#include "generator/MExpQuestion.h"
#include "helpers/problems/RandomSelection.h"
#include "helpers/problems/RandomSource.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "output/typesetting/MMathList.h"

namespace {

// The last choice slot a question has.
constexpr int kLastChoice = 4;

MMathList* candidateAt(void* item)
{
    return static_cast<MMathList*>(static_cast<CObject*>(item));
}

} // namespace

MDeferredChoicesGenerator::MDeferredChoicesGenerator() = default;

MDeferredChoicesGenerator::~MDeferredChoicesGenerator()
{
    removeAllDeferredChoices();
}

void MDeferredChoicesGenerator::addDeferredChoice(MMathList const& candidate)
{
    m_deferredChoices.AddTail(static_cast<CObject*>(new MMathList(candidate)));
}

void MDeferredChoicesGenerator::addDeferredChoice(MExpression const& candidate)
{
    addDeferredChoice(MMathList(MMathObject(candidate, 0)));
}

int MDeferredChoicesGenerator::countDeferredChoices() const
{
    return m_deferredChoices.GetCount();
}

void MDeferredChoicesGenerator::removeAllDeferredChoices()
{
    while (!m_deferredChoices.IsEmpty())
        delete candidateAt(m_deferredChoices.RemoveHead());
}

void MDeferredChoicesGenerator::addDeferredChoices(int& nextChoice, MExpQuestion* question, int mode,
                                                   int percent)
{
    if (nextChoice > kLastChoice || !question)
        return;
    if (mode == 2 || mode == 4)
        scramble(m_deferredChoices);
    bool const byChance = mode == 3 || mode == 4;
    for (void* pos = m_deferredChoices.GetHeadPosition(); pos;) {
        MMathList const* candidate = candidateAt(m_deferredChoices.GetNext(pos));
        if (nextChoice > kLastChoice)
            return;
        if (byChance && !meetsChance(percent))
            continue;
        if (question->setChoice(nextChoice, *candidate, 0))
            ++nextChoice;
    }
}
