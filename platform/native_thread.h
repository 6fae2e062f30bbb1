#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

namespace platform {

// Scheduling priorities, lowest to highest. On Linux they map to nice values of the
// thread, relative to how the game was started (see NiceForPriority); raising a thread
// needs privileges the game usually lacks, in which case the request fails and the thread
// keeps its priority.
enum class ThreadPriority {
    kIdle,
    kLowest,
    kBelowNormal,
    kNormal,
    kAboveNormal,
    kHighest,
    kTimeCritical,
};

// The nice value a priority stands for when the thread that started the process ran at
// starting_nice: normal is that same value, so that a game a launcher raised (or lowered)
// keeps its threads in step with the game thread; the other levels are steps from it, held
// to the system's range -20..19.
int NiceForPriority(ThreadPriority priority, int starting_nice);

// Sets the priority of the calling thread; false when the system refused it.
bool SetCurrentThreadPriority(ThreadPriority priority);

// One system thread: start, blocking join, priority and liveness.
class NativeThread {
  public:
    using Body = std::function<uint32_t()>;

    NativeThread() = default;
    ~NativeThread();  // joins
    NativeThread(const NativeThread&) = delete;
    NativeThread& operator=(const NativeThread&) = delete;

    // Starts body on a new thread, without waiting for it to begin. Call only when no thread
    // is attached (Join first).
    bool Start(Body body);
    // Blocks until the thread has ended, then detaches it. Nothing without a thread; a
    // thread joining itself detaches instead of deadlocking.
    void Join();
    bool IsAttached() const { return thread_.joinable(); }
    // True from Start until the body has returned.
    bool IsRunning() const;
    // The body's result once it has returned, 0 before.
    uint32_t ExitCode() const;
    // False without a thread or when the system refused it. Before the thread has begun the
    // priority is kept for it, and it takes it as it begins (a refusal then goes unseen).
    bool SetPriority(ThreadPriority priority);

  private:
    struct State;
    std::thread thread_;
    std::shared_ptr<State> state_;
};

}  // namespace platform
