#include <gtest/gtest.h>

#include <QFont>
#include <QThread>

#include <latch>

#include <memory>

#include "generator/MThreadDataList.h"

TEST(MThreadDataList, OneRecordPerThread)
{
    MThreadDataList list;
    MThreadData* mine = list.get();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->baseFont, nullptr);
    EXPECT_EQ(list.get(), mine);

    constexpr int kThreads = 4;
    MThreadData* first[kThreads] = {};
    MThreadData* second[kThreads] = {};
    std::unique_ptr<QThread> threads[kThreads];
    // All threads stay alive until each has its record: a finished thread's
    // id may be given to the next one.
    std::latch allHaveRecords(kThreads);
    for (int i = 0; i < kThreads; ++i) {
        threads[i].reset(QThread::create([&, i] {
            first[i] = list.get();
            second[i] = list.get();
            allHaveRecords.arrive_and_wait();
        }));
        threads[i]->start();
    }
    for (auto& t : threads)
        t->wait();
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_EQ(first[i], second[i]);
        EXPECT_NE(first[i], mine);
        for (int k = 0; k < i; ++k)
            EXPECT_NE(first[i], first[k]);
    }
}

TEST(MThreadDataList, RecordsOwnTheirFonts)
{
    // The leak checker of the test build fails this test if a font survives.
    auto list = std::make_unique<MThreadDataList>();
    list->get()->baseFont = new QFont("Times New Roman");
    QThread* t = QThread::create([&] { list->get()->baseFont = new QFont("Arimo"); });
    t->start();
    t->wait();
    delete t;
    list.reset();

    MThreadDataList again;
    MThreadData* r = again.get();
    r->baseFont = new QFont("Arimo");
    again.free();
    EXPECT_NE(again.get(), nullptr);
    EXPECT_EQ(again.get()->baseFont, nullptr);
}
