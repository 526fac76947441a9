// A freed block joins the list of the thread that frees it, which may not be
// the thread that took it: blocks of one size are interchangeable. Each list
// stays short, so that a large tree, once freed, gives most of its memory
// back.
//
// Under the address sanitizer every block goes straight to the global
// allocator, so that it still sees each use of a freed block.
#include "foundation/DvBlockPool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define DV_BLOCK_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DV_BLOCK_POOL 0
#endif
#endif
#ifndef DV_BLOCK_POOL
#define DV_BLOCK_POOL 1
#endif

#if DV_BLOCK_POOL
namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargestPooled = 320;
constexpr int kClasses = int(kLargestPooled / kGrain);
constexpr int kMaxFreePerClass = 2048;

struct FreeBlock
{
    FreeBlock* next;
};

// Plain data, so that reaching it costs no check of whether it was built.
struct BlockPool
{
    FreeBlock* head[kClasses];
    int count[kClasses];
    bool closing;   // the thread is ending: blocks go to the global allocator
    bool watched;   // a PoolCloser empties the lists when the thread ends
};

thread_local BlockPool t_pool{};

// Empties the thread's lists when the thread ends; blocks freed later (by
// destructors that run after it) go straight to the global allocator.
struct PoolCloser
{
    PoolCloser() = default;
    PoolCloser(PoolCloser const&) = delete;
    PoolCloser& operator=(PoolCloser const&) = delete;
    ~PoolCloser()
    {
        t_pool.closing = true;
        for (int c = 0; c < kClasses; ++c) {
            while (FreeBlock* b = t_pool.head[c]) {
                t_pool.head[c] = b->next;
                ::operator delete(b);
            }
            t_pool.count[c] = 0;
        }
    }
};

void watchPool()
{
    thread_local PoolCloser closer;
    (void)closer;
    t_pool.watched = true;
}

// The class of a size: blocks of class c hold (c + 1) * kGrain bytes.
int classOf(std::size_t size)
{
    return size == 0 ? 0 : int((size - 1) / kGrain);
}

} // namespace

void* dvTakeBlock(std::size_t size)
{
    if (size > kLargestPooled)
        return ::operator new(size);
    int const c = classOf(size);
    BlockPool& p = t_pool;
    FreeBlock* b = p.head[c];
    if (!b)
        return ::operator new(std::size_t(c + 1) * kGrain);
    p.head[c] = b->next;
    --p.count[c];
    return b;
}

void dvGiveBlock(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    BlockPool& p = t_pool;
    int const c = classOf(size);
    if (size > kLargestPooled || p.closing || p.count[c] >= kMaxFreePerClass) {
        ::operator delete(block);
        return;
    }
    if (!p.watched)
        watchPool();
    auto* b = static_cast<FreeBlock*>(block);
    b->next = p.head[c];
    p.head[c] = b;
    ++p.count[c];
}

#else

void* dvTakeBlock(std::size_t size)
{
    return ::operator new(size);
}

void dvGiveBlock(void* block, std::size_t) noexcept
{
    ::operator delete(block);
}

#endif
