// MDeferredChoicesGenerator: the base of question types that collect
// wrong-answer candidates while they build a problem, before the question
// exists, and hand them to the question afterwards. The queue is not
// archived.
#pragma once

#include "foundation/CObList.h"
#include "generator/MGenerator.h"

class MExpQuestion;
class MExpression;
class MMathList;

class MDeferredChoicesGenerator : public MGenerator
{
public:
    MDeferredChoicesGenerator();
    ~MDeferredChoicesGenerator() override;

    // Queues a copy at the tail.
    void addDeferredChoice(MMathList const& candidate);
    void addDeferredChoice(MExpression const& candidate);
    int countDeferredChoices() const;
    void removeAllDeferredChoices();
    // Offers the queued candidates to question as wrong choices from
    // nextChoice on, advancing nextChoice for each one accepted. Mode 2 and
    // 4 shuffle the queue first; 3 and 4 offer each with percent chance;
    // any other mode offers all in queue order. The candidates stay queued.
    void addDeferredChoices(int& nextChoice, MExpQuestion* question, int mode, int percent);

    // The queued candidates, owned, in queue order.
    CObList m_deferredChoices;
};
