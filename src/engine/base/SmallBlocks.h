#pragma once

#include <cstddef>
#include <vector>

namespace skerrow {

/// Memory for the small things that the scene makes and drops by the thousand. Blocks of one size lie together and
/// are reused; they never go back to the system. Main thread only.
namespace SmallBlocks {

void* Allocate(size_t size);
void Free(void* block, size_t size);

} // namespace SmallBlocks

/// A base for classes whose instances live in small blocks.
struct SmallAllocated {
    static void* operator new(size_t size) { return SmallBlocks::Allocate(size); }
    static void operator delete(void* block, size_t size) { SmallBlocks::Free(block, size); }
};

template <class T>
struct SmallAllocator {
    using value_type = T;

    SmallAllocator() = default;
    template <class Other>
    SmallAllocator(SmallAllocator<Other>) {}

    T* allocate(size_t count) { return static_cast<T*>(SmallBlocks::Allocate(count * sizeof(T))); }
    void deallocate(T* block, size_t count) { SmallBlocks::Free(block, count * sizeof(T)); }
    bool operator==(const SmallAllocator&) const = default;
};

template <class T>
using SmallVector = std::vector<T, SmallAllocator<T>>;

} // namespace skerrow
