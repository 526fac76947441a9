// A question type for tests of generation runs. Its behaviour is an option,
// so that the copies a run makes behave like the set; it records on which
// threads it was built, generated and destroyed.
#pragma once

#include <QList>
#include <QSet>
#include <QThread>

#include <atomic>
#include <functional>
#include <mutex>

#include "foundation/CObject.h"
#include "generator/MGenerator.h"

class RunTestGenerator : public MGenerator
{
    DV_DECLARE_SERIAL(RunTestGenerator)

public:
    enum Mode {
        Unique,      // a new identifier every time
        Null,        // never a question
        Excluded,    // always an identifier the set excludes
        Random,      // identifiers drawn from the random sources
        Throws,      // generate throws
        Script       // the identifiers of `script`, then Null
    };

    RunTestGenerator();
    ~RunTestGenerator() override;

    MQuestion* generate() override;
    void transferOptionsToDialog() override {}
    void transferOptionsToGenerator() override {}
    void Serialize(CArchive& ar) override;

    // The identifiers of the set's questions, in order.
    QList<int> ids() const;

    int mode = Unique;
    int sleepMs = 0;
    // Identifiers for Script, in the order they are made (copies share it
    // through the archive; one copy at a time reads it in tests).
    QList<int> script;

    // What all objects of the type saw since the last reset().
    struct Record
    {
        std::mutex mutex;
        int constructed = 0;
        int destroyedOffMain = 0;
        int constructedOffMain = 0;
        int generatedOnMain = 0;
        int generatedOffMain = 0;
        QSet<RunTestGenerator const*> generatedBy;
        std::atomic<int> nextId{1};
        // Called in generate() on the GUI thread (synchronous runs).
        std::function<void()> onMainGenerate;
        void reset();
    };
    static Record& record();
};

// A question with identifier (78, id, 0, ...) and five distinct choices.
MQuestion* makeRunTestQuestion(int id);
