#include "generator/MGeneratorThreadController.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <algorithm>
#include <cstdlib>

#include "foundation/CObList.h"
#include "generator/MGenerator.h"
#include "generator/MQuestion.h"

namespace {

// The pool runs at least one thread whatever its maximum says.
int poolMaximum()
{
    return std::max(1, QThreadPool::globalInstance()->maxThreadCount());
}

// A type that throws must not end a pool thread or strand the run: its
// question counts as refused.
MQuestion* generateOne(MGenerator* copy)
{
    try {
        return copy->safeGenerate();
    } catch (...) {
        return nullptr;
    }
}

// Orders a worker's construction before its run. The pool orders them too,
// but inside Qt, where a thread checker that was not built into Qt cannot
// see it.
std::mutex g_handOver;

void handOver()
{
    std::lock_guard<std::mutex> lock(g_handOver);
}

} // namespace

// MWakeSemaphore

void MWakeSemaphore::release()
{
    // Notified under the lock: the woken worker may end and be deleted as
    // soon as the lock is free.
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_permits;
    m_wake.notify_one();
}

void MWakeSemaphore::acquire()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_wake.wait(lock, [this] { return m_permits > 0; });
    --m_permits;
}

// MGeneratorThread

MGeneratorThread::MGeneratorThread(MGeneratorThreadController* controller, int seed)
    : m_seed(seed), m_controller(controller)
{
}

void MGeneratorThread::run()
{
    handOver();
    std::srand(unsigned(m_seed));
    QThreadPool* const pool = QThreadPool::globalInstance();
    for (;;) {
        // A parked worker lends its place in the pool: painting on the GUI
        // thread hands work to the same pool and waits for it.
        pool->releaseThread();
        m_wake.acquire();
        pool->reserveThread();
        if (m_stop)
            return;
        doWork();
    }
}

void MGeneratorThread::doWork()
{
    MGenerator* copy = m_controller->getNextGenerator(this);
    if (!copy)
        return;
    m_controller->questionGenerated(this, copy, generateOne(copy));
}

// MGenerateTask

MGenerateTask::MGenerateTask(MGenerator* generator, int wanted, int poolMaximum)
    : generator(generator), wanted(wanted)
{
    for (MGenerator* copy : generator->copyWithoutQuestions(std::min(poolMaximum, wanted)))
        copies.append({copy, false});
}

MGenerateTask::~MGenerateTask()
{
    for (auto const& c : copies)
        delete c.first;
}

int MGenerateTask::toGenerate() const
{
    return givenUp ? 0 : wanted - (inProgress + generated);
}

bool MGenerateTask::isDone() const
{
    return givenUp || generated == wanted;
}

int MGenerateTask::numFreeGeneratorCopies() const
{
    return int(std::count_if(copies.begin(), copies.end(), [](auto const& c) { return !c.second; }));
}

MGenerator* MGenerateTask::borrowGeneratorCopy()
{
    for (auto& c : copies) {
        if (!c.second) {
            c.second = true;
            return c.first;
        }
    }
    return nullptr;
}

bool MGenerateTask::takeBack(MGenerator* copy)
{
    for (auto& c : copies) {
        if (c.first == copy) {
            c.second = false;
            return true;
        }
    }
    return false;
}

// MGeneratorThreadController

MGeneratorThreadController::MGeneratorThreadController(QObject* parent)
    : QObject(parent)
{
}

MGeneratorThreadController::~MGeneratorThreadController()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_syncWorker) {
        m_workers.removeAll(m_syncWorker);
        m_workerStates.remove(m_syncWorker);
        delete m_syncWorker;
        m_syncWorker = nullptr;
    }
    // The flag before the permit that makes the worker see it; the pool
    // deletes each worker once it leaves run().
    for (MGeneratorThread* worker : std::as_const(m_workers)) {
        worker->m_stop = true;
        worker->m_wake.release();
    }
    qDeleteAll(m_tasks);
}

void MGeneratorThreadController::addGenerator(MGenerator* generator, int count)
{
    if (!generator || count <= 0)
        return;
    auto* task = new MGenerateTask(generator, count, poolMaximum());
    // Copying a large set takes a while: keep the window drawn.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_total += count;
    m_tasks.append(task);
}

void MGeneratorThreadController::markWorking(MGeneratorThread* worker)
{
    m_workerStates[worker] = Working;
    ++m_active;
}

void MGeneratorThreadController::markIdle(MGeneratorThread* worker)
{
    m_workerStates[worker] = Idle;
    --m_active;
}

void MGeneratorThreadController::wakeIdle(int n)
{
    for (MGeneratorThread* worker : std::as_const(m_workers)) {
        if (n <= 0)
            break;
        if (m_workerStates.value(worker) != Idle)
            continue;
        markWorking(worker);
        worker->m_wake.release();
        --n;
    }
}

int MGeneratorThreadController::start()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_threadCount = std::min(m_total, poolMaximum());
    for (int i = 0; i < m_threadCount; ++i) {
        auto* worker = new MGeneratorThread(this, std::rand());
        m_workers.append(worker);
        markWorking(worker);
        handOver();
        QThreadPool::globalInstance()->start(worker, 1);
        worker->m_wake.release();
    }
    m_clock.start();
    if (m_threadCount == 0)
        emit finished(m_generated, m_total);
    return m_total;
}

void MGeneratorThreadController::beginSync()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_syncWorker)
            return;
        m_threadCount = 1;
        m_active = 1;
        m_clock.start();
    }
    auto* worker = new MGeneratorThread(this, std::rand());
    worker->setAutoDelete(false);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_syncWorker = worker;
    m_workers.append(worker);
    m_workerStates[worker] = Working;
}

bool MGeneratorThreadController::stepSync()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_syncWorker || m_active == 0)
            return false;
    }
    MGenerator* copy = getNextGenerator(m_syncWorker);
    if (!copy)
        return false;
    questionGenerated(m_syncWorker, copy, generateOne(copy));
    return true;
}

void MGeneratorThreadController::runSyncLoop()
{
    // The queued progress signals reach the dialog between questions.
    while (stepSync())
        QCoreApplication::processEvents();
}

int MGeneratorThreadController::startSync()
{
    beginSync();
    runSyncLoop();
    return total();
}

void MGeneratorThreadController::retry()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_giveUpTime += 1000;
    for (MGenerateTask* task : std::as_const(m_tasks)) {
        if (!task->givenUp)
            continue;
        task->lastSuccess = 0;
        task->givenUpCount = 0;
        task->givenUp = false;
    }
    m_givenUp = 0;
    wakeIdle(std::min(m_threadCount, m_total - (m_generated + m_active)));
    // Nothing left to wake for: the run is over again at once.
    if (m_active == 0)
        emit finished(m_generated, m_total);
}

void MGeneratorThreadController::retrySync()
{
    retry();
    runSyncLoop();
}

MGenerator* MGeneratorThreadController::getNextGenerator(MGeneratorThread* worker)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (MGenerateTask* task : std::as_const(m_tasks)) {
        if (task->toGenerate() <= 0)
            continue;
        MGenerator* copy = task->borrowGeneratorCopy();
        // A set whose copies could not all be made serves fewer workers.
        if (!copy)
            continue;
        ++task->inProgress;
        if (task->lastSuccess == 0)
            task->lastSuccess = std::max<qint64>(1, m_clock.elapsed());
        m_copyOwners.insert(copy, task);
        return copy;
    }
    markIdle(worker);
    if (m_active == 0)
        emit finished(m_generated, m_total);
    return nullptr;
}

void MGeneratorThreadController::questionGenerated(MGeneratorThread* worker, MGenerator* copy,
                                                   MQuestion* question)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    MGenerateTask* task = m_copyOwners.value(copy);
    if (!task || !task->takeBack(copy)) {
        delete question;
        return;
    }
    bool const accepted = question && validateQuestion(task->generator, question);
    --task->inProgress;
    if (accepted) {
        ++task->generated;
        ++m_generated;
        task->lastSuccess = std::max<qint64>(1, m_clock.elapsed());
        if (task->givenUp) {
            task->givenUp = false;
            m_givenUp -= task->givenUpCount;
            task->givenUpCount = 0;
            wakeIdle(std::min(unassigned(), m_threadCount - m_active));
        }
    } else if (task->givenUp) {
        // It was under way when the set was given up.
        ++task->givenUpCount;
        ++m_givenUp;
    } else if (m_clock.elapsed() - task->lastSuccess > m_giveUpTime) {
        int const n = task->toGenerate();
        task->givenUp = true;
        task->givenUpCount = n;
        m_givenUp += n;
    }

    if (unassigned() < 0)
        markIdle(worker);
    else
        worker->m_wake.release();

    if (accepted && m_active > 0)
        emit progress(m_generated, m_total);
    else if (m_active == 0)
        emit finished(m_generated, m_total);
}

int MGeneratorThreadController::toGenerate() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return unassigned();
}

void MGeneratorThreadController::endAllThreads()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (MGeneratorThread* worker : std::as_const(m_workers))
        worker->m_wake.release();
}

void MGeneratorThreadController::dumpStatus()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (MGenerateTask* task : std::as_const(m_tasks))
        task->dumpStatus();
}

int MGeneratorThreadController::total() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_total;
}

int MGeneratorThreadController::threadCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_threadCount;
}

qint64 MGeneratorThreadController::giveUpTime() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_giveUpTime;
}

// MRegenerateThreadController

MRegenerateThreadController::MRegenerateThreadController(bool keepQuestionOptions)
    : MGeneratorThreadController(nullptr), m_keepQuestionOptions(keepQuestionOptions)
{
}

MRegenerateThreadController::~MRegenerateThreadController()
{
    for (auto const& s : m_saved) {
        deleteObListElements(s.second);
        delete s.second;
    }
}

bool MRegenerateThreadController::validateQuestion(MGenerator* generator, MQuestion* question)
{
    auto const saved = std::find_if(m_saved.begin(), m_saved.end(),
                                     [generator](auto const& s) { return s.first == generator; });
    if (saved != m_saved.end()) {
        if (generator->addQuestion(question))
            return true;
        delete question;
        return false;
    }
    // The old questions step aside so that a new one may repeat them, and
    // come back when it is refused: a set keeps them until one is accepted.
    auto* old = new CObList;
    generator->stealQuestionList(old);
    if (generator->addQuestion(question)) {
        m_saved.append({generator, old});
        return true;
    }
    generator->questionList.AddTail(old);
    old->RemoveAll();
    delete old;
    delete question;
    return false;
}

void MRegenerateThreadController::setQuestionOptions()
{
    for (auto const& s : std::as_const(m_saved)) {
        s.first->scrambleQuestions();
        s.first->setQuestionOptions(m_keepQuestionOptions ? s.second : nullptr);
    }
}
