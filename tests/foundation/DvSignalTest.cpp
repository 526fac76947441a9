#include <gtest/gtest.h>

#include <QStringList>

#include "foundation/DvSignal.h"

TEST(DvSignal, IdsCountUpAndClearedListenersAreSkippedThenDropped)
{
    dv::Signal<> signal;
    QStringList calls;
    auto const a = signal.connect([&] { calls << "a"; });
    auto const b = signal.connect([&] { calls << "b"; });
    auto const c = signal.connect([&] { calls << "c"; });
    EXPECT_EQ(a, 1u);
    EXPECT_EQ(b, 2u);
    EXPECT_EQ(c, 3u);

    EXPECT_TRUE(signal.disconnect(b));
    EXPECT_FALSE(signal.disconnect(b));
    EXPECT_FALSE(signal.disconnect(0));
    signal.raise();
    EXPECT_EQ(calls, QStringList({"a", "c"}));

    // An id is never handed out twice, even after its slot is dropped.
    EXPECT_EQ(signal.connect([&] { calls << "d"; }), 4u);
    EXPECT_EQ(signal.listenerCount(), 3u);
    calls.clear();
    signal.raise();
    EXPECT_EQ(calls, QStringList({"a", "c", "d"}));
}

TEST(DvSignal, BlockedSignalCallsNoOne)
{
    dv::Signal<> signal;
    int n = 0;
    signal.connect([&] { ++n; });
    EXPECT_FALSE(signal.blockSignal(true));
    signal.raise();
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(signal.blockSignal(false));
    signal.raise();
    EXPECT_EQ(n, 1);
}

TEST(DvSignal, ListenersMayDisconnectOrConnectWhileRaised)
{
    dv::Signal<> signal;
    QStringList calls;
    std::uint64_t self = 0;
    self = signal.connect([&] {
        calls << "once";
        signal.disconnect(self);
    });
    signal.connect([&] {
        calls << "grow";
        // Enough new listeners to move the list's storage.
        if (signal.listenerCount() < 40)
            for (int i = 0; i < 20; ++i)
                signal.connect([&] { calls << "late"; });
    });
    signal.connect([&] { calls << "last"; });
    signal.raise();
    EXPECT_EQ(calls.count("once"), 1);
    EXPECT_EQ(calls.count("grow"), 1);
    // Connecting while raised drops no slot under the running loop.
    EXPECT_EQ(calls.count("last"), 1);
    EXPECT_EQ(calls.count("late"), 20);
    calls.clear();
    signal.raise();
    EXPECT_EQ(calls.count("once"), 0);
    EXPECT_EQ(calls.count("grow"), 1);
}
