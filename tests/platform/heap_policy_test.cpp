#include "platform/heap_policy.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <thread>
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

// In a battle's frames the software driver's large working blocks come from the heaps, so
// their pages serve the next frame; a block mapped before (a texture's storage uploaded by
// the loading screen) still goes back to the system when it is freed.
TEST(HeapPolicy, InABattlesFramesLargeBlocksComeFromTheHeapsAndEarlierMappingsStillGoBack) {
    if (!kSystemAllocator) GTEST_SKIP() << "a sanitizer's allocator";
    platform::ReturnLargeBlocksWhenFreed();
    constexpr size_t kUploadedBlock = size_t{4} << 20;
    constexpr size_t kFrameBlock = 512 * 1024;
    static_assert(kFrameBlock >= platform::kLargeBlockBytes &&
                  kUploadedBlock < platform::kFrameBlockBytes);
    const size_t beforeUpload = MappedBytes();
    void* uploaded = std::malloc(kUploadedBlock);
    ASSERT_NE(uploaded, nullptr);
    EXPECT_GE(MappedBytes(), beforeUpload + kUploadedBlock);

    platform::KeepFrameBlocksInHeaps();
    const size_t mapped = MappedBytes();
    for (int frame = 0; frame < 3; ++frame) {
        void* working = std::malloc(kFrameBlock);
        ASSERT_NE(working, nullptr);
        EXPECT_EQ(MappedBytes(), mapped) << "frame " << frame;
        std::free(working);
    }
    std::free(uploaded);
    EXPECT_EQ(MappedBytes(), beforeUpload);
    platform::ReturnFrameBlocks();
}

// Whether a block of 8 MB freed at the top of the calling thread's heap stays there (the
// heap keeps its free top past kKeptHeapTopBytes): the battle's rule is in force.
bool FreedTopIsKept() {
    constexpr size_t kBlock = size_t{8} << 20;
    static_assert(kBlock > platform::kKeptHeapTopBytes && kBlock < platform::kFrameBlockBytes);
    void* block = std::malloc(kBlock);
    if (!block) return false;
    static_cast<volatile char*>(block)[kBlock - 1] = 1;
    std::free(block);
    return mallinfo2().keepcost >= kBlock;
}

// The driver frees a frame's working blocks at the top of a heap: in a battle's frames
// the heap keeps them there for the next frame and gives them back once the frames end.
// A load during the frames (a route's next opponent) runs under the rule of loads, and
// the battle's rule comes back after it only while the frames go on.
TEST(HeapPolicy, TheHeapKeepsItsFreedTopOnlyInABattlesFrames) {
    if (!kSystemAllocator) GTEST_SKIP() << "a sanitizer's allocator";
    struct Step {
        const char* what;
        void (*act)();
        bool kept;
    };
    const Step steps[] = {
        {"before the battle", platform::ReturnLargeBlocksWhenFreed, false},
        {"the battle's first frame", platform::KeepFrameBlocksInHeaps, true},
        {"a load starts in the battle", platform::ReturnLargeBlocksWhenFreed, false},
        {"the load ends", platform::ResumeFrameBlocks, true},
        {"the battle's scene ends", platform::ReturnFrameBlocks, false},
        {"a load ends after the battle", platform::ResumeFrameBlocks, false},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(FreedTopIsKept(), step.kept) << step.what;
    }
}

// A trim walks every heap under its lock, the game thread's too, so a load that ends while
// the game plays leaves its pages to the next moment the game waits for a load: they go
// back once, and a trim in between takes them with it.
TEST(HeapPolicy, PagesALoadLeftForLaterGoBackOnce) {
    platform::ReturnFreedPages();
    EXPECT_FALSE(platform::ReturnPagesLeftByLoads()) << "none left";
    platform::LeaveFreedPagesForLater();
    EXPECT_TRUE(platform::ReturnPagesLeftByLoads());
    EXPECT_FALSE(platform::ReturnPagesLeftByLoads()) << "already handed back";
    platform::LeaveFreedPagesForLater();
    platform::ReturnFreedPages();
    EXPECT_FALSE(platform::ReturnPagesLeftByLoads()) << "taken by the trim";
}

// The game thread draws the battle in a heap of its own, whose free top malloc_trim never
// hands back: ending the frames on that thread does.
TEST(HeapPolicy, EndingABattlesFramesHandsBackTheDrawingThreadsHeapTop) {
    if (!kSystemAllocator) GTEST_SKIP() << "a sanitizer's allocator";
    constexpr size_t kBlock = size_t{8} << 20;
    size_t heldInBattle = 0, heldAfterTrim = 0, heldAfterFrames = 0;
    std::thread drawing([&] {
        platform::ReturnFreedPages();
        platform::KeepFrameBlocksInHeaps();
        void* block = std::malloc(kBlock);
        if (!block) return;
        static_cast<volatile char*>(block)[kBlock - 1] = 1;
        std::free(block);
        heldInBattle = mallinfo2().arena;
        platform::ReturnFreedPages();  // the release job's trim, before the frames end
        heldAfterTrim = mallinfo2().arena;
        platform::ReturnFrameBlocks();
        heldAfterFrames = mallinfo2().arena;
    });
    drawing.join();
    ASSERT_GT(heldInBattle, 0u) << "the block was not allocated";
    EXPECT_EQ(heldAfterTrim, heldInBattle);
    EXPECT_LE(heldAfterFrames + kBlock - platform::kKeptHeapTopBytes, heldInBattle);
}

}  // namespace
