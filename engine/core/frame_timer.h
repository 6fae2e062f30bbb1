#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "engine/core/critical_section.h"
#include "engine/core/iclock.h"
#include "engine/core/thread.h"
#include "platform/auto_reset_event.h"

// A registered waiter of the frame timer; the pointer is also its key. Shared, so that a
// thread still waiting on it when it is removed never waits on a destroyed event.
using FrameWaiter = std::shared_ptr<platform::AutoResetEvent>;

// The one timer whose tick thread wakes the game thread every 16 ms. A waiter's event
// holds at most one signal, so a frame that overran gets one immediate follow-up tick and
// the game otherwise runs slower instead of skipping frames.
class CFrameTimer {
  public:
    static constexpr uint32_t kIntervalMs = 16;

    // Starts the tick thread at once. A null clock means the system clock.
    explicit CFrameTimer(IClock* clock = nullptr);
    ~CFrameTimer();
    CFrameTimer(const CFrameTimer&) = delete;
    CFrameTimer& operator=(const CFrameTimer&) = delete;

    // A new, unsignalled waiter signalled at every tick from now on.
    FrameWaiter AddWaiter();
    // Waits for the waiter's next tick. Returns at once when the timer's lock is busy or
    // the waiter is not registered.
    void Wait(const FrameWaiter& waiter);
    // Unregisters the waiter and signals it so that a thread waiting on it wakes.
    // False when it was not registered.
    bool RemoveWaiter(const FrameWaiter& waiter);

  private:
    friend class FrameTimerProbe;  // tests hold the lock to show Wait never blocks on it

    uint32_t TickLoop();

    CCriticalSection lock_;
    CThread tick_thread_;
    IClock* clock_;
    std::list<FrameWaiter> waiters_;
    std::vector<FrameWaiter> signal_round_;  // tick thread only
    std::atomic<bool> running_{true};
};

// The program's frame timer, started on first use.
CFrameTimer* GetFrameTimer();
