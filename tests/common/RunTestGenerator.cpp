#include "common/RunTestGenerator.h"

#include <QCoreApplication>

#include <stdexcept>

#include "foundation/CArchive.h"
#include "generator/MExpQuestion.h"
#include "helpers/problems/RandomSource.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"

DV_IMPLEMENT_SERIAL(RunTestGenerator, "MGenerator", 1)

namespace {

bool onMainThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

void RunTestGenerator::Record::reset()
{
    std::lock_guard<std::mutex> lock(mutex);
    constructed = destroyedOffMain = constructedOffMain = 0;
    generatedOnMain = generatedOffMain = 0;
    generatedBy.clear();
    nextId = 1;
    onMainGenerate = nullptr;
}

RunTestGenerator::Record& RunTestGenerator::record()
{
    static Record r;
    return r;
}

MQuestion* makeRunTestQuestion(int id)
{
    auto* q = new MExpQuestion;
    q->setType(MQuestion::MultipleChoice);
    q->setID(78, id, 0, 0, 0, 0, 0);
    q->setQuestion(MMathList(MMathObject(MExpression(id), 0)));
    for (int i = 0; i < 5; ++i)
        q->setChoice(i, MMathObject(MExpression(id * 10 + i), 0), i == 0);
    return q;
}

RunTestGenerator::RunTestGenerator()
{
    directions = "Answer.";
    description = "Run Test Questions";
    Record& r = record();
    std::lock_guard<std::mutex> lock(r.mutex);
    ++r.constructed;
    r.constructedOffMain += onMainThread() ? 0 : 1;
}

RunTestGenerator::~RunTestGenerator()
{
    Record& r = record();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.destroyedOffMain += onMainThread() ? 0 : 1;
}

MQuestion* RunTestGenerator::generate()
{
    Record& r = record();
    std::function<void()> hook;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        (onMainThread() ? r.generatedOnMain : r.generatedOffMain) += 1;
        r.generatedBy.insert(this);
        if (onMainThread())
            hook = r.onMainGenerate;
    }
    if (hook)
        hook();
    if (sleepMs > 0)
        QThread::msleep(sleepMs);
    switch (mode) {
    case Unique:
        return makeRunTestQuestion(r.nextId++);
    case Excluded:
        return makeRunTestQuestion(1);
    case Random: {
        unsigned weights[3] = {1, 2, 3};
        int const id = getRand(1, 1000000) * 10 + getStdRandom(0, 4) + getRandWithWeights(weights, 3) * 5;
        return makeRunTestQuestion(id);
    }
    case Throws:
        throw std::runtime_error("no question");
    case Script:
        return script.isEmpty() ? nullptr : makeRunTestQuestion(script.takeFirst());
    default:
        return nullptr;
    }
}

void RunTestGenerator::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    if (ar.IsStoring()) {
        ar << unsigned(mode) << unsigned(sleepMs) << unsigned(script.size());
        for (int id : script)
            ar << unsigned(id);
        return;
    }
    unsigned n = 0;
    ar >> mode >> sleepMs >> n;
    script.clear();
    for (unsigned i = 0; i < n; ++i) {
        int id = 0;
        ar >> id;
        script.append(id);
    }
}

QList<int> RunTestGenerator::ids() const
{
    QList<int> out;
    for (int i = 0; i < count(); ++i)
        out.append(getQuestion(i)->id[1]);
    return out;
}
