// Filling question sets on worker threads of the global pool (or on the
// calling thread): the controller hands out copies of each set, takes the
// questions back, gives up a set that stops producing acceptable questions
// and reports progress and the end of the run.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QRunnable>

#include <condition_variable>
#include <mutex>
#include <utility>

class CObList;
class MGenerator;
class MGeneratorThreadController;
class MQuestion;

// A counting semaphore on the standard mutex, so that thread checkers see
// the hand-over between the controller and its workers.
class MWakeSemaphore
{
public:
    void release();
    void acquire();

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    int m_permits = 0;
};

// One worker: makes one question each time the controller wakes it.
class MGeneratorThread : public QRunnable
{
public:
    MGeneratorThread(MGeneratorThreadController* controller, int seed);

    void run() override;
    // One round without waiting: borrow, generate, hand back.
    void doWork();

private:
    friend class MGeneratorThreadController;

    MWakeSemaphore m_wake;
    int m_seed;
    bool m_stop = false;
    MGeneratorThreadController* m_controller;
};

// The work for one set and the copies of it the workers borrow.
class MGenerateTask
{
public:
    // Makes min(poolMaximum, wanted) copies; on the GUI thread.
    MGenerateTask(MGenerator* generator, int wanted, int poolMaximum);
    ~MGenerateTask();
    MGenerateTask(MGenerateTask const&) = delete;
    MGenerateTask& operator=(MGenerateTask const&) = delete;

    int toGenerate() const;
    bool isDone() const;
    int numFreeGeneratorCopies() const;
    void dumpStatus() const {}
    MGenerator* borrowGeneratorCopy();
    bool takeBack(MGenerator* copy);

    MGenerator* generator;
    int wanted;
    int inProgress = 0;
    int generated = 0;
    int givenUpCount = 0;
    bool givenUp = false;
    // Milliseconds of the controller's clock; 0 = not set yet.
    qint64 lastSuccess = 0;
    // Owned copies in creation order, with their borrowed flag.
    QList<std::pair<MGenerator*, bool>> copies;
};

class MGeneratorThreadController : public QObject
{
    Q_OBJECT

public:
    explicit MGeneratorThreadController(QObject* parent = nullptr);
    // Only after finished: workers are told to stop, not waited for.
    ~MGeneratorThreadController() override;

    // On the GUI thread, before the run.
    void addGenerator(MGenerator* generator, int count);

    Q_INVOKABLE int start();
    Q_INVOKABLE void retry();
    Q_INVOKABLE int startSync();
    Q_INVOKABLE void retrySync();
    Q_INVOKABLE void beginSync();
    Q_INVOKABLE bool stepSync();
    void runSyncLoop();

    MGenerator* getNextGenerator(MGeneratorThread* worker);
    // Takes the question (or null) that worker made with copy.
    void questionGenerated(MGeneratorThread* worker, MGenerator* copy, MQuestion* question);
    // Under the controller's mutex; owns the question either way.
    virtual bool validateQuestion(MGenerator* generator, MQuestion* question) = 0;

    // Questions not yet accounted for.
    int toGenerate() const;
    void endAllThreads();
    void dumpStatus();

    int total() const;
    int threadCount() const;
    qint64 giveUpTime() const;

signals:
    void progress(int nCompleted, int nTotal);
    void finished(int nCompleted, int nTotal);

private:
    enum WorkerState { Idle = 13, Working = 17 };

    int unassigned() const { return m_total - (m_generated + m_givenUp + m_active); }
    void markWorking(MGeneratorThread* worker);
    void markIdle(MGeneratorThread* worker);
    // Wakes up to n idle workers, in creation order.
    void wakeIdle(int n);

    int m_total = 0;
    int m_generated = 0;
    int m_givenUp = 0;
    int m_threadCount = 0;
    int m_active = 0;
    QList<MGeneratorThread*> m_workers;
    mutable std::mutex m_mutex;
    QList<MGenerateTask*> m_tasks;
    QHash<MGeneratorThread*, int> m_workerStates;
    QElapsedTimer m_clock;
    qint64 m_giveUpTime = 2000;
    QHash<MGenerator*, MGenerateTask*> m_copyOwners;
    MGeneratorThread* m_syncWorker = nullptr;
};

// Fills and refills question sets: a set's old questions step aside for its
// first accepted new one.
class MRegenerateThreadController : public MGeneratorThreadController
{
    Q_OBJECT

public:
    explicit MRegenerateThreadController(bool keepQuestionOptions);
    ~MRegenerateThreadController() override;

    bool validateQuestion(MGenerator* generator, MQuestion* question) override;
    // On the GUI thread after finished: shuffles every set that received
    // new questions and gives them their per-question options.
    void setQuestionOptions();

private:
    bool m_keepQuestionOptions;
    // Old questions of each set that received a new one, in the order the
    // sets received their first; lists and questions owned.
    QList<std::pair<MGenerator*, CObList*>> m_saved;
};
