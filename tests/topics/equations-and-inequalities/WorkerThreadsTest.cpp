// Both equation types on worker threads: a set made off the GUI thread makes
// no dialog and generates from its own record, and copies made on the GUI
// thread generate on worker threads.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "generator/MQuestion.h"
#include "topics/equations-and-inequalities/MAbsValueEquationsGenerator.h"
#include "topics/equations-and-inequalities/MMultiStepEquationsGenerator.h"

namespace {

template <class Generator>
void generateOnWorkers(Generator& original, char const* description)
{
    original.transferOptionsToDialog();
    QList<MGenerator*> copies = original.copyWithoutQuestions(3);
    ASSERT_EQ(copies.size(), 3);
    std::atomic<int> made{0};
    std::atomic<int> madeDialogs{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t) {
        threads.emplace_back([&, t] {
            srand(unsigned(100 + t));
            Generator local;
            local.m_record = original.m_record;
            if (local.dialog())
                ++madeDialogs;
            for (MGenerator* set : {copies[t], static_cast<MGenerator*>(&local)}) {
                for (int i = 0; i < 3; ++i) {
                    std::unique_ptr<MQuestion> q(set->generate());
                    if (q)
                        ++made;
                }
            }
            EXPECT_EQ(QString(local.description.data()).toStdString(), description);
        });
    }
    for (std::thread& t : threads)
        t.join();
    qDeleteAll(copies);
    EXPECT_EQ(madeDialogs.load(), 0);
    EXPECT_EQ(made.load(), 18);
}

} // namespace

TEST(EquationTypesOnWorkerThreads, MultiStepEquations)
{
    MMultiStepEquationsGenerator set;
    set.m_record.numberFormat = 1;
    set.m_record.distributeCount = 2;
    generateOnWorkers(set, "Solving Multi-Step Equations Containing Fractions");
}

TEST(EquationTypesOnWorkerThreads, AbsValueEquations)
{
    MAbsValueEquationsGenerator set;
    set.m_record.numberFormat = 2;
    set.m_record.numOutside = 2;
    set.m_record.includeSpecialCases = 1;
    generateOnWorkers(set, "Solving Absolute Value Equations");
}
