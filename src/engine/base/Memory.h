#pragma once

#include <cstddef>

/// The program's dealings with the system's memory.
namespace skerrow::Memory {

/// Asks for the cache lines that hold the bytes, without waiting for them: for a loop over things that lie all over
/// memory, which would otherwise wait for each in turn. Asking for memory that is not the program's does no harm.
inline void FetchLines(const void* start, std::size_t size) {
    constexpr std::size_t CacheLine = 64;
    const auto* bytes = static_cast<const char*>(start);
    for (std::size_t offset = 0; offset < size; offset += CacheLine)
        __builtin_prefetch(bytes + offset);
    __builtin_prefetch(bytes + size - 1);
}

/// Hands back to the system the room that the allocator holds free. Worth it after a burst that makes and drops much
/// at once, such as building a world, whose room the running game would not fill again. Does nothing where the
/// allocator cannot be asked.
void GiveBackFreeRoom();

} // namespace skerrow::Memory
