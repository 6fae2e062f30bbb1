#pragma once

#include <cstdint>
#include <functional>

#include "platform/native_thread.h"

using ThreadPriority = platform::ThreadPriority;

// A record of one thread of the game: start, join, priority and liveness. A fatal error
// thrown inside a routine is caught here and reported to the fatal-error handler, so it
// ends the game cleanly instead of terminating the process.
class CThread {
  public:
    using Routine = uint32_t (*)(void* parameter);

    CThread() = default;
    ~CThread() { Join(); }
    CThread(const CThread&) = delete;
    CThread& operator=(const CThread&) = delete;

    // Joins any thread still attached, then starts a new one. The new thread keeps the
    // starting thread's priority; callers that need another one call SetPriority.
    // Returns whether the thread was created.
    bool Start(Routine routine, void* parameter);
    bool Start(std::function<uint32_t()> body);
    // Blocks until the thread has ended; nothing without a thread. The caller first makes
    // the thread's loop end (clear its flag, signal the event it sleeps on).
    void Join() { thread_.Join(); }
    bool SetPriority(ThreadPriority priority) { return thread_.SetPriority(priority); }
    // False without a thread; otherwise true until the routine has returned.
    bool IsRunning() const { return thread_.IsRunning(); }

  private:
    platform::NativeThread thread_;
};

// Called on the failing thread when a routine run by CThread throws the fatal error.
// The application installs one that ends the game; without one the error is only
// written to standard error. Pass an empty function to remove it.
void SetThreadFatalErrorHandler(std::function<void()> handler);
