// The queue of wrong-answer candidates that a question type collects while
// it builds a problem, and how its candidates reach a question.
#include <gtest/gtest.h>

#include <QList>

#include <cstdlib>

#include "generator/MDeferredChoicesGenerator.h"
#include "generator/MExpQuestion.h"
#include "helpers/problems/RandomSource.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "output/typesetting/MMathList.h"

namespace {

class Queue : public MDeferredChoicesGenerator
{
public:
    MQuestion* generate() override { return nullptr; }
    void transferOptionsToDialog() override {}
    void transferOptionsToGenerator() override {}

    // The queued values, head first.
    QList<int> values() const
    {
        QList<int> out;
        for (void* pos = m_deferredChoices.GetHeadPosition(); pos;) {
            auto const* list = static_cast<MMathList const*>(
                static_cast<CObject const*>(m_deferredChoices.GetNext(pos)));
            out.append(valueOf(*list));
        }
        return out;
    }

    static int valueOf(MMathList const& list)
    {
        MExpression const* e = list.getIfJustOneExpression();
        double v = -1;
        if (!e || !e->asDecimal(v, 0, 0.0))
            return -1;
        return int(v);
    }
};

MMathList number(int n)
{
    return MMathList(MMathObject(MExpression(n), 0));
}

// A question whose answer 1 is choice 0.
MExpQuestion* questionWithAnswerOne()
{
    auto* q = new MExpQuestion;
    q->setChoice(0, number(1), 1);
    return q;
}

// Choices 1 to 4 as values; -1 for a placeholder.
QList<int> wrongChoices(MExpQuestion const& q)
{
    QList<int> out;
    for (int i = 1; i <= 4; ++i)
        out.append(isPlaceholderChoice(q.choices[i]) ? -1 : Queue::valueOf(q.choices[i]));
    return out;
}

void queueValues(Queue& queue, QList<int> const& values)
{
    for (int v : values)
        queue.addDeferredChoice(number(v));
}

} // namespace

TEST(DeferredChoices, QueueKeepsCopiesInOrderUntilEmptied)
{
    Queue queue;
    MMathList kept = number(7);
    queue.addDeferredChoice(kept);
    kept = number(8);
    queue.addDeferredChoice(MExpression(9));
    EXPECT_EQ(queue.countDeferredChoices(), 2);
    EXPECT_EQ(queue.values(), (QList<int>{7, 9}));
    // An expression arrives as one expression object in a list of its own.
    auto const* wrapped = static_cast<MMathList const*>(
        static_cast<CObject const*>(queue.m_deferredChoices.GetTail()));
    ASSERT_EQ(wrapped->count(), 1);
    EXPECT_EQ((*wrapped)[0]->getKind(), int(MMathObject::Expression));
    queue.removeAllDeferredChoices();
    EXPECT_EQ(queue.countDeferredChoices(), 0);
}

// Refused candidates use no slot; six distinct ones fill choices 1 to 4; the
// candidates stay queued, so another question receives them again.
TEST(DeferredChoices, CandidatesFillFromTheNextChoiceAndStayQueued)
{
    Queue queue;
    queueValues(queue, {1, 2, 2, 3, 4, 5, 6, 7});
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        std::unique_ptr<MExpQuestion> q(questionWithAnswerOne());
        int next = 1;
        queue.addDeferredChoices(next, q.get(), 1, 0);
        EXPECT_EQ(next, 5);
        EXPECT_EQ(wrongChoices(*q), (QList<int>{2, 3, 4, 5}));
        EXPECT_EQ(q->answerIndex, 0);
        EXPECT_EQ(queue.values(), (QList<int>{1, 2, 2, 3, 4, 5, 6, 7}));
    }

    // Later positions only: choice 3 on.
    std::unique_ptr<MExpQuestion> q(questionWithAnswerOne());
    q->setChoice(1, number(2), 0);
    q->setChoice(2, number(9), 0);
    int next = 3;
    queue.addDeferredChoices(next, q.get(), 1, 0);
    EXPECT_EQ(next, 5);
    EXPECT_EQ(wrongChoices(*q), (QList<int>{2, 9, 3, 4}));
}

TEST(DeferredChoices, ModesAndPercent)
{
    struct Case
    {
        int mode;
        int percent;
        int filled; // choices placed from six distinct candidates
        bool inOrder;
    };
    // Modes other than 2, 3 and 4 act as 1.
    for (Case c : {Case{1, 0, 4, true}, Case{0, 0, 4, true}, Case{7, 100, 4, true}, Case{2, 0, 4, false},
                   Case{3, 0, 0, true}, Case{3, 100, 4, true}, Case{4, 0, 0, false},
                   Case{4, 100, 4, false}}) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " percent " << c.percent);
        Queue queue;
        queueValues(queue, {2, 3, 4, 5, 6, 7});
        std::srand(5);
        seedStdRandom(5);
        bool orderChanged = false;
        for (int round = 0; round < 20; ++round) {
            QList<int> const before = queue.values();
            std::unique_ptr<MExpQuestion> q(questionWithAnswerOne());
            int next = 1;
            queue.addDeferredChoices(next, q.get(), c.mode, c.percent);
            EXPECT_EQ(next, 1 + c.filled);
            if (c.filled == 4)
                EXPECT_EQ(wrongChoices(*q), queue.values().mid(0, 4)) << "placed in the queue's order";
            orderChanged = orderChanged || queue.values() != before;
        }
        EXPECT_EQ(orderChanged, !c.inOrder);
    }
}

TEST(DeferredChoices, PercentBetweenOffersSome)
{
    Queue queue;
    queueValues(queue, {2, 3, 4, 5});
    std::srand(11);
    int offered = 0;
    for (int round = 0; round < 200; ++round) {
        std::unique_ptr<MExpQuestion> q(questionWithAnswerOne());
        int next = 1;
        queue.addDeferredChoices(next, q.get(), 3, 50);
        offered += next - 1;
    }
    EXPECT_GT(offered, 300);
    EXPECT_LT(offered, 500);
}

// Past the last slot, or with nothing queued, nothing happens, not even
// the shuffle.
TEST(DeferredChoices, FullQuestionOrEmptyQueueDoesNothing)
{
    for (int mode : {1, 2, 3, 4}) {
        SCOPED_TRACE(mode);
        Queue queue;
        queueValues(queue, {2, 3, 4, 5, 6, 7});
        std::unique_ptr<MExpQuestion> q(questionWithAnswerOne());
        for (int round = 0; round < 10; ++round) {
            int next = 5;
            queue.addDeferredChoices(next, q.get(), mode, 100);
            EXPECT_EQ(next, 5);
        }
        EXPECT_EQ(queue.values(), (QList<int>{2, 3, 4, 5, 6, 7}));
        EXPECT_EQ(wrongChoices(*q), (QList<int>{-1, -1, -1, -1}));

        Queue empty;
        int next = 1;
        empty.addDeferredChoices(next, q.get(), mode, 100);
        EXPECT_EQ(next, 1);
        EXPECT_EQ(wrongChoices(*q), (QList<int>{-1, -1, -1, -1}));
    }
}
