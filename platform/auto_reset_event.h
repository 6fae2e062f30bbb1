#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace platform {

// An event that holds at most one signal: Set wakes one waiter (or the next one to
// wait), and a successful wait consumes the signal.
class AutoResetEvent {
  public:
    AutoResetEvent() = default;
    AutoResetEvent(const AutoResetEvent&) = delete;
    AutoResetEvent& operator=(const AutoResetEvent&) = delete;

    void Set();
    // Blocks until signalled.
    void Wait();
    // Returns true when signalled within the time-out, false when it ran out.
    bool WaitFor(uint32_t milliseconds);

  private:
    std::mutex mutex_;
    std::condition_variable signal_;
    bool signalled_ = false;
};

}  // namespace platform
