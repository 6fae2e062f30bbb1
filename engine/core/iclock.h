#pragma once

#include <cstdint>

// Where the frame timer and the frame-rate accounting take their time from; tests hand
// in a clock they advance by hand.
class IClock {
  public:
    virtual ~IClock() = default;
    // Milliseconds of a monotonic clock (wraps like a 32-bit counter).
    virtual uint32_t NowMs() = 0;
    // Blocks the calling thread for the given milliseconds of this clock.
    virtual void SleepMs(uint32_t milliseconds) = 0;
};

// The system's monotonic clock.
IClock* GetSystemClock();
