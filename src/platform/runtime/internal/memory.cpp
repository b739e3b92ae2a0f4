#include "platform/runtime/internal/memory.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <mutex>
#include <sys/mman.h>

namespace platform::runtime::internal {
namespace {

constexpr std::size_t largeAllocation = 1 << 20;

/// SDL's software renderer scales a copy that reaches past the screen into a scratch picture of the copy's size
/// first, and the map of a city does so in every frame. Fresh pages for one take longer to get than the copy takes,
/// and in the heap the scratch would carry its top ever higher. So SDL's large allocations come from mappings of
/// their own, each kept for the next request that fits it until a call to `releaseIdle` finds it still unused.
class ScratchPool {
public:
    /// Null if the system has no room, or if all the pool's places are taken.
    void* allocate(std::size_t size) {
        const std::scoped_lock lock(mutex_);
        Block* best = nullptr;
        for (Block& block : blocks_)
            if (block.data && !block.inUse && block.size >= size && (!best || block.size < best->size))
                best = &block;
        if (!best) {
            const auto empty = std::ranges::find(blocks_, nullptr, &Block::data);
            if (empty == blocks_.end())
                return nullptr;
            void* data = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (data == MAP_FAILED)
                return nullptr;
            *empty = {.data = data, .size = size};
            best = &*empty;
        }
        best->inUse = true;
        best->asked = true;
        return best->data;
    }

    /// Zero if `data` is not one of the pool's.
    std::size_t sizeOf(const void* data) {
        const std::scoped_lock lock(mutex_);
        const Block* block = find(data);
        return block ? block->size : 0;
    }

    /// False if `data` is not one of the pool's.
    bool release(const void* data) {
        const std::scoped_lock lock(mutex_);
        Block* block = find(data);
        if (block)
            block->inUse = false;
        return block;
    }

    void releaseIdle() {
        const std::scoped_lock lock(mutex_);
        for (Block& block : blocks_) {
            if (block.data && !block.inUse && !block.asked) {
                munmap(block.data, block.size);
                block = {};
            }
            block.asked = false;
        }
    }

    std::size_t bytes() {
        const std::scoped_lock lock(mutex_);
        std::size_t total = 0;
        for (const Block& block : blocks_)
            total += block.size;
        return total;
    }

private:
    struct Block {
        void* data = nullptr;
        std::size_t size = 0;
        bool inUse = false;
        /// Since the last `releaseIdle`.
        bool asked = false;
    };

    Block* find(const void* data) {
        const auto block = std::ranges::find(blocks_, data, &Block::data);
        return data && block != blocks_.end() ? &*block : nullptr;
    }

    std::mutex mutex_;
    std::array<Block, 16> blocks_{};
};

ScratchPool& pool() {
    static ScratchPool instance;
    return instance;
}

void* allocate(std::size_t size) {
    if (size < largeAllocation)
        return std::malloc(size);
    void* data = pool().allocate(size);
    return data ? data : std::malloc(size);
}

void* allocateZeroed(std::size_t count, std::size_t size) {
    std::size_t total = 0;
    if (__builtin_mul_overflow(count, size, &total))
        return nullptr;
    if (total < largeAllocation)
        return std::calloc(count, size);
    void* data = allocate(total);
    if (data)
        std::memset(data, 0, total);
    return data;
}

void release(void* data) {
    if (!pool().release(data))
        std::free(data);
}

void* reallocate(void* data, std::size_t size) {
    const std::size_t pooled = pool().sizeOf(data);
    if (!pooled && size < largeAllocation)
        return std::realloc(data, size);
    if (pooled >= size)
        return data;
    const std::size_t old = pooled ? pooled : data ? malloc_usable_size(data) : 0;
    void* moved = allocate(size);
    if (!moved)
        return nullptr;
    if (data)
        std::memcpy(moved, data, std::min(old, size));
    release(data);
    return moved;
}

} // namespace

void setUpMemory() {
    static const bool done = [] {
        // The heap gives back what it does not use once a second, not at every free.
        constexpr int neverTrimOnFree = 1 << 30;
        mallopt(M_MMAP_THRESHOLD, largeAllocation);
        mallopt(M_TRIM_THRESHOLD, neverTrimOnFree);
        return SDL_SetMemoryFunctions(allocate, allocateZeroed, reallocate, release) == 0;
    }();
    static_cast<void>(done);
}

void releaseFreeMemory() {
    pool().releaseIdle();
    malloc_trim(0);
}

std::size_t scratchBytes() {
    return pool().bytes();
}

} // namespace platform::runtime::internal
