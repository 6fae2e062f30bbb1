#pragma once

#include <cstdint>

namespace platform {

// Milliseconds of a monotonic clock (wraps like a 32-bit millisecond counter).
uint32_t GetTimeMs();

// Sleeps the calling thread for at least the given milliseconds.
void SleepMs(uint32_t milliseconds);

}  // namespace platform
