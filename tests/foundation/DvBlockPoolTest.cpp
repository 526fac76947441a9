#include "foundation/DvBlockPool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

namespace {

struct Held
{
    unsigned char* block;
    std::size_t size;
};

// Fills each held block with its own byte pattern and checks that none was
// overwritten by another.
void fillAndCheck(std::vector<Held> const& held)
{
    for (std::size_t i = 0; i < held.size(); ++i)
        std::memset(held[i].block, int(i % 251), held[i].size);
    for (std::size_t i = 0; i < held.size(); ++i) {
        for (std::size_t k = 0; k < held[i].size; ++k)
            ASSERT_EQ(held[i].block[k], i % 251) << "block " << i << " size " << held[i].size;
    }
}

} // namespace

TEST(DvBlockPool, BlocksOfEverySizeHoldTheirBytesThroughReuse)
{
    // Sizes around the class edges, the largest pooled size and beyond it.
    std::size_t const sizes[] = {1, 15, 16, 17, 24, 32, 104, 287, 288, 304, 320, 321, 4096};
    for (int round = 0; round < 3; ++round) {
        std::vector<Held> held;
        for (int copy = 0; copy < 20; ++copy) {
            for (std::size_t size : sizes)
                held.push_back({static_cast<unsigned char*>(dvTakeBlock(size)), size});
        }
        fillAndCheck(held);
        for (Held const& h : held)
            dvGiveBlock(h.block, h.size);
    }
    dvGiveBlock(nullptr, 16);
}

TEST(DvBlockPool, BlocksMayBeGivenBackOnAnotherThread)
{
    std::vector<Held> held;
    for (int i = 0; i < 5000; ++i)
        held.push_back({static_cast<unsigned char*>(dvTakeBlock(288)), 288});
    // The worker's lists take the blocks (more than they keep) and are
    // emptied when it ends.
    std::thread worker([&held] {
        for (Held const& h : held)
            dvGiveBlock(h.block, h.size);
        void* mine = dvTakeBlock(288);
        std::memset(mine, 7, 288);
        dvGiveBlock(mine, 288);
    });
    worker.join();
    std::vector<Held> again;
    for (int i = 0; i < 100; ++i)
        again.push_back({static_cast<unsigned char*>(dvTakeBlock(288)), 288});
    fillAndCheck(again);
    for (Held const& h : again)
        dvGiveBlock(h.block, h.size);
}
