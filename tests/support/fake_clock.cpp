/*
 * Keeps a hand-moved time behind one mutex and one condition variable, which sleepers and the test
 * both wait on. A sleeper lists its deadline and blocks; Advance moves the time, wakes everyone
 * and waits for the due threads to settle.
 */
#include "support/fake_clock.h"

#include <chrono>

namespace {

// Only a bound on a hang: a thread descheduled for seconds on a busy machine must still find
// the test waiting for it.
constexpr auto kPatience = std::chrono::seconds(60);

}  // namespace

uint32_t FakeClock::NowMs() {
    std::lock_guard<std::mutex> guard(mutex_);
    return now_;
}

void FakeClock::SleepMs(uint32_t milliseconds) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (released_) return;
    uint32_t deadline = now_ + milliseconds;
    auto entry = deadlines_.insert(deadline);
    ++sleeps_started_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return released_ || now_ >= deadline; });
    // Erasing by iterator removes this sleeper's entry only, even when another shares the
    // deadline.
    deadlines_.erase(entry);
    changed_.notify_all();
}

void FakeClock::WaitUntilSleeping(int sleepers) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait_for(lock, kPatience, [&] {
        return released_ || deadlines_.size() >= static_cast<size_t>(sleepers);
    });
}

void FakeClock::Advance(uint32_t milliseconds, int ending) {
    std::unique_lock<std::mutex> lock(mutex_);
    now_ += milliseconds;
    size_t due = 0;
    for (uint32_t deadline : deadlines_) due += deadline <= now_ ? 1 : 0;
    size_t sleepers = deadlines_.size();
    uint64_t started = sleeps_started_;
    changed_.notify_all();
    if (due == 0) return;
    // The list size alone would match before any sleeper woke, so new sleeps are counted too. With
    // three sleepers and two due, two new sleeps and three deadlines are needed; with `ending` 1,
    // one and two.
    changed_.wait_for(lock, kPatience, [&] {
        return released_ || (sleeps_started_ + ending >= started + due &&
                             deadlines_.size() + ending == sleepers);
    });
}

void FakeClock::Release() {
    std::lock_guard<std::mutex> guard(mutex_);
    released_ = true;
    changed_.notify_all();
}
