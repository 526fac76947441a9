// Generation runs: workers and copies, progress and the end of a run, the
// give-up and retry limits, regeneration of a set's questions and the
// synchronous mode.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <utility>

#include "common/RunTestGenerator.h"
#include "generator/MGeneratorThreadController.h"
#include "generator/MQuestion.h"
#include "helpers/problems/RandomSource.h"

namespace {

// Sets the global pool's maximum for one test.
class PoolMaximum
{
public:
    explicit PoolMaximum(int n) : m_saved(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(n);
    }
    ~PoolMaximum() { QThreadPool::globalInstance()->setMaxThreadCount(m_saved); }

private:
    int m_saved;
};

// Collects a controller's signals as the GUI thread receives them.
class RunRecorder : public QObject
{
public:
    explicit RunRecorder(MGeneratorThreadController& controller)
    {
        clock.start();
        connect(&controller, &MGeneratorThreadController::progress, this,
                [this](int n, int total) { progress.append({n, total}); }, Qt::QueuedConnection);
        connect(&controller, &MGeneratorThreadController::finished, this,
                [this](int n, int total) {
                    finished.append({n, total});
                    finishedAt.append(clock.elapsed());
                },
                Qt::QueuedConnection);
    }

    // Processes events until the count-th finished has arrived.
    bool waitFinished(int count = 1, int timeoutMs = 20000)
    {
        QElapsedTimer t;
        t.start();
        while (finished.size() < count && t.elapsed() < timeoutMs) {
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
        // Anything queued behind it.
        QCoreApplication::processEvents();
        return finished.size() >= count;
    }

    QList<std::pair<int, int>> progress;
    QList<std::pair<int, int>> finished;
    QList<qint64> finishedAt;
    QElapsedTimer clock;
};

class GenerationRunTest : public ::testing::Test
{
protected:
    void SetUp() override { RunTestGenerator::record().reset(); }
    void TearDown() override { RunTestGenerator::record().reset(); }
    RunTestGenerator::Record& rec() { return RunTestGenerator::record(); }
};

QList<std::pair<int, int>> progressUpTo(int last, int total)
{
    QList<std::pair<int, int>> out;
    for (int n = 1; n <= last; ++n)
        out.append({n, total});
    return out;
}

} // namespace

TEST_F(GenerationRunTest, WorkersAndCopiesFollowThePoolAndTheQuestionsWanted)
{
    struct Case
    {
        int pool;
        int wanted;
        int workers;
    };
    for (Case c : {Case{4, 10, 4}, Case{8, 2, 2}}) {
        SCOPED_TRACE(c.wanted);
        rec().reset();
        PoolMaximum pool(c.pool);
        RunTestGenerator set;
        {
            MRegenerateThreadController controller(true);
            RunRecorder recorder(controller);
            controller.addGenerator(&set, c.wanted);
            EXPECT_EQ(rec().constructed - 1, c.workers);
            EXPECT_EQ(controller.start(), c.wanted);
            EXPECT_EQ(controller.threadCount(), c.workers);
            ASSERT_TRUE(recorder.waitFinished());
            // The last acceptance ends the run without a progress of its own.
            EXPECT_EQ(recorder.progress, progressUpTo(c.wanted - 1, c.wanted));
            EXPECT_EQ(recorder.finished, (QList<std::pair<int, int>>{{c.wanted, c.wanted}}));
            EXPECT_EQ(set.count(), c.wanted);
            controller.setQuestionOptions();
        }
        // Only the copies generated, on the workers; they were made and
        // deleted on the GUI thread.
        EXPECT_FALSE(rec().generatedBy.contains(&set));
        EXPECT_LE(rec().generatedBy.size(), c.workers);
        EXPECT_EQ(rec().generatedOnMain, 0);
        EXPECT_EQ(rec().constructedOffMain, 0);
        EXPECT_EQ(rec().destroyedOffMain, 0);
    }
}

TEST_F(GenerationRunTest, SetsAreServedInTheOrderAdded)
{
    for (bool threaded : {false, true}) {
        SCOPED_TRACE(threaded);
        rec().reset();
        // One worker: a later set gets work only once the earlier is done.
        PoolMaximum pool(1);
        RunTestGenerator first, second;
        MRegenerateThreadController controller(true);
        RunRecorder recorder(controller);
        controller.addGenerator(&first, 3);
        controller.addGenerator(&second, 2);
        controller.addGenerator(&second, 0);
        EXPECT_EQ(controller.total(), 5);
        threaded ? controller.start() : controller.startSync();
        ASSERT_TRUE(recorder.waitFinished());
        EXPECT_EQ(first.ids(), (QList<int>{1, 2, 3}));
        EXPECT_EQ(second.ids(), (QList<int>{4, 5}));
    }
}

TEST_F(GenerationRunTest, AnEmptyRunFinishesAtOnce)
{
    for (bool threaded : {false, true}) {
        SCOPED_TRACE(threaded);
        rec().reset();
        RunTestGenerator set;
        MRegenerateThreadController controller(true);
        RunRecorder recorder(controller);
        controller.addGenerator(&set, 0);
        EXPECT_EQ(threaded ? controller.start() : controller.startSync(), 0);
        ASSERT_TRUE(recorder.waitFinished(1, 1000));
        EXPECT_EQ(recorder.finished, (QList<std::pair<int, int>>{{0, 0}}));
        EXPECT_TRUE(recorder.progress.isEmpty());
        EXPECT_EQ(rec().constructed, 1);
    }
}

// A set that never yields an acceptable question is given up at the first
// refusal after 2000 ms, in both modes, whatever the refusal is.
TEST_F(GenerationRunTest, ASetWithoutAcceptableQuestionsIsGivenUp)
{
    struct Case
    {
        RunTestGenerator::Mode mode;
        bool threaded;
    };
    for (Case c : {Case{RunTestGenerator::Null, true}, Case{RunTestGenerator::Null, false},
                   Case{RunTestGenerator::Excluded, true}, Case{RunTestGenerator::Throws, false}}) {
        SCOPED_TRACE(testing::Message() << c.mode << " threaded " << c.threaded);
        PoolMaximum pool(4);
        RunTestGenerator set;
        set.mode = c.mode;
        set.sleepMs = 2;
        set.addExcludedId(78, 1, 0, 0, 0, 0, 0);
        MRegenerateThreadController controller(true);
        RunRecorder recorder(controller);
        controller.addGenerator(&set, 6);
        c.threaded ? controller.start() : controller.startSync();
        ASSERT_TRUE(recorder.waitFinished());
        EXPECT_EQ(recorder.finished, (QList<std::pair<int, int>>{{0, 6}}));
        EXPECT_GE(recorder.finishedAt[0], 2000);
        EXPECT_LT(recorder.finishedAt[0], 3500);
        EXPECT_EQ(set.count(), 0);
    }
}

TEST_F(GenerationRunTest, EachRetryAllowsOneSecondMore)
{
    PoolMaximum pool(4);
    RunTestGenerator set;
    set.mode = RunTestGenerator::Null;
    set.sleepMs = 2;
    MRegenerateThreadController controller(true);
    RunRecorder recorder(controller);
    controller.addGenerator(&set, 5);
    controller.start();
    ASSERT_TRUE(recorder.waitFinished(1));
    for (int limit : {3000, 4000}) {
        qint64 const before = recorder.clock.elapsed();
        controller.retry();
        EXPECT_EQ(controller.giveUpTime(), limit);
        ASSERT_TRUE(recorder.waitFinished(recorder.finished.size() + 1));
        qint64 const took = recorder.finishedAt.last() - before;
        EXPECT_GE(took, limit);
        EXPECT_LT(took, limit + 1500);
        EXPECT_EQ(recorder.finished.last(), (std::pair<int, int>{0, 5}));
    }
}

// A refused question must not cost the set its old questions.
TEST_F(GenerationRunTest, RegeneratingKeepsOldQuestionsWhenNoNewOneIsAccepted)
{
    RunTestGenerator set;
    set.setStartNum(1);
    for (int id : {31, 32, 33})
        ASSERT_TRUE(set.addQuestion(makeRunTestQuestion(id)));
    set.mode = RunTestGenerator::Excluded;
    set.sleepMs = 5;
    set.addExcludedId(78, 1, 0, 0, 0, 0, 0);
    MRegenerateThreadController controller(true);
    RunRecorder recorder(controller);
    controller.addGenerator(&set, 3);
    controller.startSync();
    ASSERT_TRUE(recorder.waitFinished());
    controller.setQuestionOptions();
    EXPECT_EQ(recorder.finished, (QList<std::pair<int, int>>{{0, 3}}));
    EXPECT_EQ(set.ids(), (QList<int>{31, 32, 33}));
}

TEST_F(GenerationRunTest, NewQuestionsMayRepeatOldOnesButNotEachOther)
{
    RunTestGenerator set;
    set.setStartNum(1);
    for (int id : {5, 6})
        ASSERT_TRUE(set.addQuestion(makeRunTestQuestion(id)));
    set.mode = RunTestGenerator::Script;
    set.script = {5, 5, 7};
    MRegenerateThreadController controller(true);
    RunRecorder recorder(controller);
    controller.addGenerator(&set, 2);
    controller.startSync();
    ASSERT_TRUE(recorder.waitFinished());
    EXPECT_EQ(recorder.finished, (QList<std::pair<int, int>>{{2, 2}}));
    EXPECT_EQ(set.ids(), (QList<int>{5, 7}));
    controller.setQuestionOptions();
    QList<int> ids = set.ids();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<int>{5, 7}));
    EXPECT_EQ(set.getQuestion(0)->questionNum, 1);
    EXPECT_EQ(set.getQuestion(1)->questionNum, 2);
}

TEST_F(GenerationRunTest, SeededSynchronousRunsRepeatTheirSet)
{
    auto run = [] {
        RunTestGenerator set;
        set.mode = RunTestGenerator::Random;
        std::srand(4321);
        seedStdRandom(99);
        seedRandWithWeights(7);
        MRegenerateThreadController controller(true);
        RunRecorder recorder(controller);
        controller.addGenerator(&set, 6);
        controller.startSync();
        recorder.waitFinished();
        controller.setQuestionOptions();
        return set.ids();
    };
    // The weights engine draws once from rand() on its first use in the
    // process; that happens here, not inside the first run.
    drawFromWeightsEngine(2);
    QList<int> const first = run();
    ASSERT_EQ(first.size(), 6);
    EXPECT_EQ(run(), first);
    EXPECT_EQ(rec().generatedOffMain, 0);
}

// Workers parked between questions must not fill the global pool: the GUI
// thread's painting hands parts of its work to that pool and waits for them.
TEST_F(GenerationRunTest, ParkedWorkersLeaveRoomInThePool)
{
    PoolMaximum pool(2);
    RunTestGenerator set;
    MRegenerateThreadController controller(true);
    RunRecorder recorder(controller);
    controller.addGenerator(&set, 4);
    controller.start();
    ASSERT_TRUE(recorder.waitFinished());
    ASSERT_EQ(controller.threadCount(), 2);
    // Shared, so that a task that runs late writes to live memory.
    auto ran = std::make_shared<std::atomic<bool>>(false);
    QThreadPool::globalInstance()->start([ran] { *ran = true; });
    QElapsedTimer t;
    t.start();
    while (!*ran && t.elapsed() < 5000)
        QThread::msleep(5);
    EXPECT_TRUE(*ran);
}
