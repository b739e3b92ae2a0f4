#include "platform/runtime/internal/memory.h"
#include "platform/runtime/Application.h"

#include <SDL.h>
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <span>

namespace platform::runtime::internal {
namespace {

constexpr std::size_t megabyte = 1 << 20;

std::span<std::uint8_t> bytes(void* data, std::size_t size) {
    return {static_cast<std::uint8_t*>(data), size};
}

bool allAre(std::span<const std::uint8_t> bytes, std::uint8_t value) {
    return std::ranges::all_of(bytes, [value](std::uint8_t byte) { return byte == value; });
}

TEST(Memory, SdlScratchIsReusedKeepsItsContentsAndIsGivenBackOnceIdle) {
    const Application application;
    void* scratch = SDL_malloc(3 * megabyte);
    std::ranges::fill(bytes(scratch, 3 * megabyte), 7);
    SDL_free(scratch);

    // A smaller request takes the kept mapping, and a zeroed one is zero although the mapping was written.
    void* zeroed = SDL_calloc(2, megabyte);
    EXPECT_EQ(zeroed, scratch);
    EXPECT_TRUE(allAre(bytes(zeroed, 2 * megabyte), 0));
    EXPECT_EQ(SDL_realloc(zeroed, 3 * megabyte), zeroed);

    // Growing out of the mapping, and from the heap into the pool, keeps what was written.
    std::ranges::fill(bytes(zeroed, 3 * megabyte), 9);
    void* grown = SDL_realloc(zeroed, 5 * megabyte);
    EXPECT_TRUE(allAre(bytes(grown, 3 * megabyte), 9));
    void* small = SDL_malloc(100);
    std::ranges::fill(bytes(small, 100), 5);
    void* large = SDL_realloc(small, 2 * megabyte);
    EXPECT_TRUE(allAre(bytes(large, 100), 5));
    EXPECT_EQ(SDL_calloc(std::numeric_limits<std::size_t>::max() / 2, 4), nullptr);

    SDL_free(grown);
    SDL_free(large);
    const std::size_t kept = scratchBytes();
    EXPECT_EQ(kept, 8 * megabyte);
    releaseFreeMemory();
    EXPECT_EQ(scratchBytes(), kept) << "asked for since the last release";
    releaseFreeMemory();
    EXPECT_EQ(scratchBytes(), 0);
}

} // namespace
} // namespace platform::runtime::internal
