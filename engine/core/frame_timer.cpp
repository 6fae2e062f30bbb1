#include "engine/core/frame_timer.h"

#include <algorithm>

CFrameTimer* GetFrameTimer() {
    static CFrameTimer timer;
    return &timer;
}

CFrameTimer::CFrameTimer(IClock* clock) : clock_(clock ? clock : GetSystemClock()) {
    tick_thread_.Start([this] { return TickLoop(); });
    // Best effort: raising a thread needs privileges the game usually lacks.
    tick_thread_.SetPriority(ThreadPriority::kTimeCritical);
}

CFrameTimer::~CFrameTimer() {
    running_ = false;
    tick_thread_.Join();
    lock_.Lock();
    CScopedLock scoped(&lock_);
    for (auto& waiter : waiters_) waiter->Set();
    waiters_.clear();
}

uint32_t CFrameTimer::TickLoop() {
    while (running_) {
        // The next interval starts after the signalling round: ticks are not scheduled
        // against absolute time.
        clock_->SleepMs(kIntervalMs);
        {
            lock_.Lock();
            CScopedLock scoped(&lock_);
            signal_round_.assign(waiters_.begin(), waiters_.end());
        }
        // Signal outside the lock: a waiter woken while this thread still held it could
        // find the lock busy, return from Wait at once and run frame after frame for as
        // long as this thread stays preempted.
        for (auto& waiter : signal_round_) waiter->Set();
        signal_round_.clear();
    }
    return 0;
}

FrameWaiter CFrameTimer::AddWaiter() {
    auto waiter = std::make_shared<platform::AutoResetEvent>();
    lock_.Lock();
    CScopedLock scoped(&lock_);
    waiters_.push_back(waiter);
    return waiter;
}

void CFrameTimer::Wait(const FrameWaiter& waiter) {
    if (!lock_.TryLock()) return;
    bool found = std::find(waiters_.begin(), waiters_.end(), waiter) != waiters_.end();
    lock_.Unlock();
    if (found) waiter->Wait();
}

bool CFrameTimer::RemoveWaiter(const FrameWaiter& waiter) {
    lock_.Lock();
    CScopedLock scoped(&lock_);
    auto it = std::find(waiters_.begin(), waiters_.end(), waiter);
    if (it == waiters_.end()) return false;
    (*it)->Set();
    waiters_.erase(it);
    return true;
}
