// Small blocks for the math engine's many short-lived objects (expression
// nodes, variable lists): freed blocks wait in per-thread lists, one per
// size, for the next request of that size instead of going back to the
// general allocator, whose slow path a freed tree of large nodes would take.
#pragma once

#include <cstddef>

// A block of at least size bytes; blocks past the largest pooled size come
// from the global allocator.
void* dvTakeBlock(std::size_t size);
// Gives back a block from dvTakeBlock with the same size.
void dvGiveBlock(void* block, std::size_t size) noexcept;
