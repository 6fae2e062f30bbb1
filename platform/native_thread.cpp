#include "platform/native_thread.h"

#include <SDL.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <optional>

namespace platform {
namespace {

int NiceStep(ThreadPriority priority) {
    switch (priority) {
        case ThreadPriority::kIdle:
            return 19;
        case ThreadPriority::kLowest:
            return 10;
        case ThreadPriority::kBelowNormal:
            return 5;
        case ThreadPriority::kNormal:
            return 0;
        case ThreadPriority::kAboveNormal:
            return -5;
        case ThreadPriority::kHighest:
            return -10;
        case ThreadPriority::kTimeCritical:
            return -20;
    }
    return 0;
}

// The nice value of the thread that started the process (its id is the process id); a read
// that fails leaves the system's default.
int StartingNice() {
    static const int nice = [] {
        errno = 0;
        const int value = getpriority(PRIO_PROCESS, static_cast<id_t>(getpid()));
        return errno == 0 ? value : 0;
    }();
    return nice;
}
// Read as the program loads, before any thread of the game has changed its priority.
[[maybe_unused]] const int kStartingNiceReadAtLoad = StartingNice();

// On Linux the nice value belongs to the thread (kernel task), not to the process. A raise
// the system refuses leaves the thread's nice as it was.
bool SetThreadNice(pid_t tid, ThreadPriority priority) {
    return setpriority(PRIO_PROCESS, static_cast<id_t>(tid),
                       NiceForPriority(priority, StartingNice())) == 0;
}

pid_t CurrentTid() {
    return static_cast<pid_t>(syscall(SYS_gettid));
}

}  // namespace

int NiceForPriority(ThreadPriority priority, int starting_nice) {
    return std::clamp(starting_nice + NiceStep(priority), -20, 19);
}

struct NativeThread::State {
    std::atomic<bool> running{true};
    std::atomic<uint32_t> exit_code{0};
    // The kernel's id of the thread, 0 until it has begun; a priority asked for before then
    // waits in pending_priority and the thread takes it as it begins.
    std::mutex mutex;
    pid_t tid = 0;
    std::optional<ThreadPriority> pending_priority;

    void Begin() {
        std::lock_guard<std::mutex> lock(mutex);
        tid = CurrentTid();
        if (pending_priority) SetThreadNice(tid, *pending_priority);
    }
};

bool SetCurrentThreadPriority(ThreadPriority priority) {
    return SetThreadNice(CurrentTid(), priority);
}

NativeThread::~NativeThread() {
    Join();
}

// The caller does not wait for the new thread to begin: on a busy machine a new thread
// waited hundreds of milliseconds for a core, and the game thread starts the scene loader
// and the loader jobs in its frames.
bool NativeThread::Start(Body body) {
    if (thread_.joinable()) return false;
    auto state = std::make_shared<State>();
    try {
        thread_ = std::thread([state, body = std::move(body)]() mutable {
            state->Begin();
            state->exit_code = body();
            // SDL keeps a block of thread-local data for any thread that made a GL context
            // current or set an error, and frees it only for threads SDL started itself.
            SDL_TLSCleanup();
            state->running = false;
        });
    } catch (const std::system_error&) {
        return false;
    }
    state_ = std::move(state);
    return true;
}

void NativeThread::Join() {
    if (!thread_.joinable()) return;
    if (thread_.get_id() == std::this_thread::get_id()) {
        thread_.detach();
    } else {
        thread_.join();
    }
}

bool NativeThread::IsRunning() const {
    return state_ && state_->running;
}

uint32_t NativeThread::ExitCode() const {
    return state_ && !state_->running ? state_->exit_code.load() : 0;
}

bool NativeThread::SetPriority(ThreadPriority priority) {
    if (!thread_.joinable() || !state_ || !state_->running) return false;
    std::lock_guard<std::mutex> lock(state_->mutex);
    if (state_->tid == 0) {
        state_->pending_priority = priority;
        return true;
    }
    return SetThreadNice(state_->tid, priority);
}

}  // namespace platform
