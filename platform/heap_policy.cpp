#include "platform/heap_policy.h"

#include <malloc.h>

namespace platform {

void ReturnLargeBlocksWhenFreed() {
    // Setting the bounds also stops the allocator from moving them.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargeBlockBytes));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(kKeptHeapTopBytes));
}

void ReturnFreedPages() {
    malloc_trim(0);
}

}  // namespace platform
