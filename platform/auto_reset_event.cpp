/*
 * Keeps one flag under a mutex: Set raises it and a successful wait lowers it, so repeated sets
 * before a wait count once.
 */
#include "platform/auto_reset_event.h"

#include <chrono>

namespace platform {

void AutoResetEvent::Set() {
    {
        std::lock_guard<std::mutex> guard(mutex_);
        signalled_ = true;
    }
    signal_.notify_one();
}

void AutoResetEvent::Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate catches a Set that came before the wait and ignores spurious wake-ups.
    signal_.wait(lock, [this] { return signalled_; });
    signalled_ = false;
}

bool AutoResetEvent::WaitFor(uint32_t milliseconds) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!signal_.wait_for(lock, std::chrono::milliseconds(milliseconds),
                          [this] { return signalled_; })) {
        return false;
    }
    signalled_ = false;
    return true;
}

}  // namespace platform
