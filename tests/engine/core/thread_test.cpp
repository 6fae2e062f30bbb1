/*
 * Checks a thread wrapper from Start to Join: parameter passing, the running state, priorities,
 * restarting, and a fatal error thrown inside a routine. Where timing matters, the routine blocks
 * on an event, so the test decides when it may finish.
 */
#include "engine/core/thread.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>

#include "engine/core/fatal_error.h"
#include "platform/auto_reset_event.h"

namespace {

TEST(CThread, JoinWithoutAThreadReturns) {
    CThread thread;
    thread.Join();
    thread.Join();
    EXPECT_FALSE(thread.IsRunning());
    // With no thread attached there is nothing to apply a priority to, so the call reports
    // failure.
    EXPECT_FALSE(thread.SetPriority(ThreadPriority::kIdle));
}

uint32_t StoreParameter(void* parameter) {
    static_cast<std::atomic<int>*>(parameter)->store(42);
    return 0;
}

TEST(CThread, RunsTheRoutineWithItsParameterAndJoinWaitsForIt) {
    std::atomic<int> value{0};
    CThread thread;
    ASSERT_TRUE(thread.Start(&StoreParameter, &value));
    thread.Join();
    EXPECT_EQ(value.load(), 42);
    EXPECT_FALSE(thread.IsRunning());
    thread.Join();  // joined already
}

TEST(CThread, IsRunningUntilTheRoutineReturns) {
    platform::AutoResetEvent release;
    CThread thread;
    // The routine cannot return before release is set, so the IsRunning check below does not race
    // with its end.
    ASSERT_TRUE(thread.Start([&]() -> uint32_t {
        release.Wait();
        return 0;
    }));
    EXPECT_TRUE(thread.IsRunning());
    EXPECT_TRUE(thread.SetPriority(ThreadPriority::kIdle));  // lowering is always allowed
    release.Set();
    thread.Join();
    EXPECT_FALSE(thread.IsRunning());
}

// Start does not wait for the thread to begin, so a priority set at once may come before
// it: the thread takes it as it begins.
TEST(CThread, APrioritySetRightAfterStartIsTheThreadsOwnWhenItRuns) {
    platform::AutoResetEvent release;
    std::atomic<int> nice{0};
    CThread thread;
    ASSERT_TRUE(thread.Start([&]() -> uint32_t {
        release.Wait();
        // On Linux a thread id here reads the nice value of that one thread. It is read after
        // release, when the priority has been set.
        nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
        return 0;
    }));
    EXPECT_TRUE(thread.SetPriority(ThreadPriority::kIdle));
    release.Set();
    thread.Join();
    // The process id names the main thread, whose nice value the lowered thread does not change,
    // so it still gives the starting point.
    const int starting_nice = getpriority(PRIO_PROCESS, static_cast<id_t>(getpid()));
    EXPECT_EQ(nice.load(), platform::NiceForPriority(ThreadPriority::kIdle, starting_nice));
}

TEST(CThread, StartJoinsTheThreadStillAttached) {
    platform::AutoResetEvent release;
    std::atomic<bool> first_done{false};
    CThread thread;
    ASSERT_TRUE(thread.Start([&]() -> uint32_t {
        release.Wait();
        first_done = true;
        return 0;
    }));
    // The second Start blocks until the first routine ends, so the release has to be able to come
    // from another thread.
    std::thread releaser([&] { release.Set(); });
    std::atomic<bool> first_done_when_second_ran{false};
    ASSERT_TRUE(thread.Start([&]() -> uint32_t {
        // Would record false if the two routines ever overlapped.
        first_done_when_second_ran = first_done.load();
        return 0;
    }));
    thread.Join();
    releaser.join();
    EXPECT_TRUE(first_done_when_second_ran);
}

TEST(CThread, FatalErrorInARoutineGoesToTheHandlerInsteadOfTerminating) {
    std::atomic<int> calls{0};
    SetThreadFatalErrorHandler([&] { ++calls; });
    CThread thread;
    // An exception that escapes a thread's function ends the whole process through std::terminate,
    // so it has to be caught inside the thread.
    ASSERT_TRUE(thread.Start([]() -> uint32_t { throw FatalErrorException{0}; }));
    thread.Join();
    // Cleared while calls still exists, because the handler holds a reference to it.
    SetThreadFatalErrorHandler(nullptr);
    EXPECT_EQ(calls.load(), 1);
}

}  // namespace
