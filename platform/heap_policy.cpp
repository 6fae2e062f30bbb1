#include "platform/heap_policy.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace platform {
namespace {

// Freeing a heap block of at least this size makes the allocator weigh its heap's free top
// against the trim bound; below kLargeBlockBytes, so that it is a heap block.
constexpr size_t kTopCheckBlockBytes = 64 * 1024;
static_assert(kTopCheckBlockBytes < kLargeBlockBytes);

// Whether a battle's frames run; the loader thread and the game thread both set the bounds.
std::mutex ruleLock;
bool battleFrames = false;
// Whether a load ended since the last trim without one (ReturnFreedPages clears it first:
// a load that ends during a trim may have freed after the walk passed its heap).
std::atomic<bool> pagesLeft{false};

void SetBounds(unsigned mapping, unsigned keptTop) {
    // Setting the bounds also stops the allocator from moving them.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(mapping));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(keptTop));
}

}  // namespace

void ReturnLargeBlocksWhenFreed() {
    std::lock_guard<std::mutex> lock(ruleLock);
    SetBounds(kLargeBlockBytes, kKeptHeapTopBytes);
}

void KeepFrameBlocksInHeaps() {
    std::lock_guard<std::mutex> lock(ruleLock);
    battleFrames = true;
    SetBounds(kFrameBlockBytes, kFrameBlockBytes);
}

void ResumeFrameBlocks() {
    std::lock_guard<std::mutex> lock(ruleLock);
    if (battleFrames) SetBounds(kFrameBlockBytes, kFrameBlockBytes);
}

void ReturnFrameBlocks() {
    std::lock_guard<std::mutex> lock(ruleLock);
    if (!battleFrames) return;
    battleFrames = false;
    SetBounds(kLargeBlockBytes, kKeptHeapTopBytes);
    // The block comes from the calling thread's heap; the write keeps the compiler from
    // dropping the pair of calls.
    void* block = std::malloc(kTopCheckBlockBytes);
    if (!block) return;
    static_cast<volatile char*>(block)[0] = 0;
    std::free(block);
}

void ReturnFreedPages() {
    pagesLeft.store(false);
    malloc_trim(0);
}

void LeaveFreedPagesForLater() {
    pagesLeft.store(true);
}

bool LoadsLeftPages() {
    return pagesLeft.load();
}

bool ReturnPagesLeftByLoads() {
    if (!pagesLeft.exchange(false)) return false;
    malloc_trim(0);
    return true;
}

}  // namespace platform
