#pragma once

#include <cstdint>

#include "platform/auto_reset_event.h"

// Where the frame timer and the frame-rate accounting take their time from; tests hand
// in a clock they advance by hand.
class IClock {
  public:
    virtual ~IClock() = default;
    // Milliseconds of a monotonic clock (wraps like a 32-bit counter).
    virtual uint32_t NowMs() = 0;
    // Blocks the calling thread for the given milliseconds of this clock.
    virtual void SleepMs(uint32_t milliseconds) = 0;
    // Like SleepMs, but returns as soon as `wake` is set (taking its signal), so that a
    // thread told to stop does not sleep on. A clock that moves only by hand sleeps the
    // whole time.
    virtual void SleepMsUnlessWoken(uint32_t milliseconds, platform::AutoResetEvent* wake) {
        (void)wake;
        SleepMs(milliseconds);
    }
};

// The system's monotonic clock.
IClock* GetSystemClock();
