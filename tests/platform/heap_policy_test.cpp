#include "platform/heap_policy.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <vector>

namespace {

// Sanitizers bring allocators of their own; the policy is the system allocator's.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSystemAllocator = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer)
constexpr bool kSystemAllocator = false;
#else
constexpr bool kSystemAllocator = true;
#endif
#else
constexpr bool kSystemAllocator = true;
#endif

size_t MappedBytes() {
    return mallinfo2().hblkhd;
}

TEST(HeapPolicy, LargeBlocksStayMappingsOfTheirOwnAfterALargerOneIsFreed) {
    if (!kSystemAllocator) GTEST_SKIP() << "a sanitizer's allocator";
    platform::ReturnLargeBlocksWhenFreed();
    // Freeing a mapped 30 MB block would otherwise raise the bound to 30 MB, and the next
    // blocks below it would come from the heap and stay there once freed. The block asked
    // for next is far larger than the bound, so that no free chunk left in the heap by
    // earlier tests of this process can serve it instead of a mapping.
    constexpr size_t kRaisingBlock = size_t{30} << 20;
    constexpr size_t kBlock = size_t{16} << 20;
    static_assert(kBlock >= platform::kLargeBlockBytes && kBlock < kRaisingBlock);
    void* large = std::malloc(kRaisingBlock);
    ASSERT_NE(large, nullptr);
    std::free(large);
    const size_t before = MappedBytes();
    void* block = std::malloc(kBlock);
    ASSERT_NE(block, nullptr);
    EXPECT_GE(MappedBytes(), before + kBlock);
    std::free(block);
    EXPECT_EQ(MappedBytes(), before);
}

// The software driver frees a frame's working blocks once the frame is drawn; the heap
// keeps their pages for the next frame instead of faulting them in again, until a loader
// hands them back.
TEST(HeapPolicy, FreedBlocksAtTheHeapsTopStayUntilThePagesAreHandedBack) {
    if (!kSystemAllocator) GTEST_SKIP() << "a sanitizer's allocator";
    platform::ReturnLargeBlocksWhenFreed();
    constexpr size_t kBlock = 64 * 1024;  // below the bound for mappings: from the heap
    static_assert(kBlock < platform::kLargeBlockBytes);
    // Earlier tests of the process leave free chunks below the top, which serve blocks
    // first: allocate until the heap itself has grown by half the kept top, so that the
    // last blocks lie at its top whatever the heap looked like before.
    platform::ReturnFreedPages();
    const size_t grownBy = platform::kKeptHeapTopBytes / 2;
    const size_t arenaBefore = mallinfo2().arena;
    std::vector<void*> blocks;
    while (mallinfo2().arena < arenaBefore + grownBy && blocks.size() < 4096) {
        void* block = std::malloc(kBlock);
        ASSERT_NE(block, nullptr);
        blocks.push_back(block);
    }
    ASSERT_GE(mallinfo2().arena, arenaBefore + grownBy);
    for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) std::free(*block);
    EXPECT_GE(mallinfo2().keepcost, grownBy / 2);
    platform::ReturnFreedPages();
    EXPECT_LT(mallinfo2().keepcost, platform::kLargeBlockBytes);
}

}  // namespace
