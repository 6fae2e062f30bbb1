#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>

#include "engine/core/iclock.h"

// A clock that moves only when the test advances it. Sleepers block until their deadline
// has been reached.
class FakeClock : public IClock {
  public:
    uint32_t NowMs() override;
    void SleepMs(uint32_t milliseconds) override;

    // Waits (up to 60 s) until at least the given number of threads sleep on this clock.
    void WaitUntilSleeping(int sleepers);
    // Advances the time, then waits (up to 60 s) until the sleepers that came due have
    // gone back to sleep, so the work they did after waking has finished. `ending` counts
    // the due sleepers whose threads end instead of sleeping again.
    void Advance(uint32_t milliseconds, int ending = 0);
    // From now on every sleep returns at once (lets a timer under test shut down).
    void Release();

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    uint32_t now_ = 1000;
    std::multiset<uint32_t> deadlines_;
    uint64_t sleeps_started_ = 0;
    bool released_ = false;
};
