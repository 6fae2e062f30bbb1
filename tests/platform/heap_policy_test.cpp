#include "platform/heap_policy.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>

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
    // Freeing a mapped 8 MB block would otherwise raise the bound to 8 MB, and the next
    // blocks below it would stay in the heap once freed.
    void* large = std::malloc(size_t{8} << 20);
    ASSERT_NE(large, nullptr);
    std::free(large);
    const size_t before = MappedBytes();
    void* block = std::malloc(platform::kLargeBlockBytes);
    ASSERT_NE(block, nullptr);
    EXPECT_GE(MappedBytes(), before + platform::kLargeBlockBytes);
    std::free(block);
    EXPECT_EQ(MappedBytes(), before);
}

}  // namespace
