#include "platform/heap_policy.h"

#include <malloc.h>

namespace platform {

void ReturnLargeBlocksWhenFreed() {
    // Setting the bound also stops the allocator from moving it.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargeBlockBytes));
}

void ReturnFreedPages() {
    malloc_trim(0);
}

}  // namespace platform
