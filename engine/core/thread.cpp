/*
 * Runs a thread's body inside a catch for the fatal error and hands that error to one process-wide
 * handler. A mutex guards the handler, since a failing thread may read it while another replaces
 * it.
 */
#include "engine/core/thread.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "engine/core/fatal_error.h"

namespace {

std::mutex& HandlerMutex() {
    static std::mutex mutex;
    return mutex;
}

std::function<void()>& Handler() {
    static std::function<void()> handler;
    return handler;
}

void ReportFatalError() {
    std::function<void()> handler;
    {
        std::lock_guard<std::mutex> guard(HandlerMutex());
        // Copied under the lock but called after its release, so a handler may itself call
        // SetThreadFatalErrorHandler without deadlocking.
        handler = Handler();
    }
    if (handler) {
        handler();
    } else {
        std::fprintf(stderr, "thread: fatal error with no handler; the thread ends\n");
    }
}

}  // namespace

void SetThreadFatalErrorHandler(std::function<void()> handler) {
    std::lock_guard<std::mutex> guard(HandlerMutex());
    Handler() = std::move(handler);
}

bool CThread::Start(Routine routine, void* parameter) {
    if (!routine) return false;
    return Start([routine, parameter] { return routine(parameter); });
}

bool CThread::Start(std::function<uint32_t()> body) {
    Join();
    return thread_.Start([body = std::move(body)]() -> uint32_t {
        try {
            return body();
        } catch (FatalErrorException) {
            ReportFatalError();
            return 0;
        }
    });
}
