#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>

#include "platform/auto_reset_event.h"
#include "platform/native_thread.h"

namespace {

using platform::NiceForPriority;
using platform::ThreadPriority;

constexpr ThreadPriority kLevels[] = {
    ThreadPriority::kIdle,         ThreadPriority::kLowest,      ThreadPriority::kBelowNormal,
    ThreadPriority::kNormal,       ThreadPriority::kAboveNormal, ThreadPriority::kHighest,
    ThreadPriority::kTimeCritical,
};

int NiceOf(pid_t tid) {
    return getpriority(PRIO_PROCESS, static_cast<id_t>(tid));
}

// A game a launcher started raised, or one started under `nice`, keeps its threads in step
// with the game thread: normal is the starting nice, the rest steps from it within -20..19.
TEST(ThreadPriority, LevelsAreStepsFromTheStartingNiceWithinTheSystemsRange) {
    // Expected nice for each level, lowest to highest, per starting nice.
    const struct {
        int starting;
        int expected[std::size(kLevels)];
    } cases[] = {
        {0, {19, 10, 5, 0, -5, -10, -20}},         {-5, {14, 5, 0, -5, -10, -15, -20}},
        {3, {19, 13, 8, 3, -2, -7, -17}},          {19, {19, 19, 19, 19, 14, 9, -1}},
        {-20, {-1, -10, -15, -20, -20, -20, -20}}, {-12, {7, -2, -7, -12, -17, -20, -20}},
        {12, {19, 19, 17, 12, 7, 2, -8}},
    };
    for (const auto& c : cases) {
        for (size_t level = 0; level < std::size(kLevels); ++level) {
            EXPECT_EQ(NiceForPriority(kLevels[level], c.starting), c.expected[level])
                << "starting " << c.starting << ", level " << level;
        }
    }
}

// Holds however the tests were started: the thread reaches its level's nice, or, when the
// system refuses the raise (a user without the privilege), keeps the nice it inherited.
TEST(ThreadPriority, AThreadReachesItsLevelOrKeepsItsInheritedNiceWhenARaiseIsRefused) {
    const int starting = NiceOf(getpid());
    const int inherited = NiceOf(gettid());
    for (size_t level = 0; level < std::size(kLevels); ++level) {
        platform::AutoResetEvent begun;
        platform::AutoResetEvent release;
        std::atomic<int> nice{100};
        platform::NativeThread thread;
        ASSERT_TRUE(thread.Start([&]() -> uint32_t {
            begun.Set();
            release.Wait();
            nice = NiceOf(gettid());
            return 0;
        }));
        // Once the thread has begun the system answers the request at once.
        begun.Wait();
        const bool accepted = thread.SetPriority(kLevels[level]);
        release.Set();
        thread.Join();
        const int wanted = NiceForPriority(kLevels[level], starting);
        if (wanted >= inherited) {
            EXPECT_TRUE(accepted) << "level " << level;  // no raise: always allowed
        }
        EXPECT_EQ(nice.load(), accepted ? wanted : inherited) << "level " << level;
    }
}

}  // namespace
