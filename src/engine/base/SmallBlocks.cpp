/*
 * Serves small requests from free lists, one for each multiple of 16 bytes, and passes the rest to
 * the system. Allocate takes the first block of a list, cutting up a new chunk if there is none,
 * and Free puts the block back. No block records its size, so Free must get the size that Allocate
 * got.
 */
#include "engine/base/SmallBlocks.h"

#include <new>
#include <utility>

namespace skerrow::SmallBlocks {
namespace {

constexpr size_t Granule = 16;
constexpr size_t ChunkSize = 32 * 1024;

#ifdef SKERROW_SANITIZE
constexpr size_t LargestBlock = 0; // Reuse would hide dangling pointers from the sanitizer.
#else
constexpr size_t LargestBlock = 1024;
#endif

// Lies in the free block's own memory, so the lists need no room of their own.
struct FreeBlock {
    FreeBlock* Next;
};

constinit FreeBlock* FreeLists[LargestBlock / Granule + 1];

size_t GranulesFor(size_t size) {
    // Rounds up: 20 bytes take 2 granules.
    return (size + Granule - 1) / Granule;
}
bool IsSmall(size_t size) {
    return size > 0 && size <= LargestBlock;
}

FreeBlock* NewChunk(size_t blockSize) {
    auto* chunk = static_cast<std::byte*>(::operator new(ChunkSize, std::align_val_t{64}));
    FreeBlock* first = nullptr;
    // Linking from the back makes the list hand out blocks in address order.
    for (size_t i = ChunkSize / blockSize; i-- > 0;)
        first = new (chunk + i * blockSize) FreeBlock{first};
    return first;
}

} // namespace

void* Allocate(size_t size) {
    if (!IsSmall(size))
        return ::operator new(size);
    FreeBlock*& list = FreeLists[GranulesFor(size)];
    if (!list)
        list = NewChunk(GranulesFor(size) * Granule);
    return std::exchange(list, list->Next);
}

void Free(void* block, size_t size) {
    if (!IsSmall(size))
        return ::operator delete(block);
    FreeBlock*& list = FreeLists[GranulesFor(size)];
    list = new (block) FreeBlock{list};
}

} // namespace skerrow::SmallBlocks
