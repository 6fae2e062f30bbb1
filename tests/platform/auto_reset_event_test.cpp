/*
 * Checks that the event keeps at most one pending signal, which a single wait uses up, and that a
 * Set from another thread releases a blocked Wait.
 */
#include "platform/auto_reset_event.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(AutoResetEvent, HoldsOneSignalThatOneWaitConsumes) {
    platform::AutoResetEvent event;
    EXPECT_FALSE(event.WaitFor(0));
    event.Set();
    event.Set();  // a second signal before the wait is lost
    EXPECT_TRUE(event.WaitFor(0));
    EXPECT_FALSE(event.WaitFor(5));
}

TEST(AutoResetEvent, WakesAThreadBlockedInWait) {
    platform::AutoResetEvent event;
    platform::AutoResetEvent woke;
    std::thread waiter([&] {
        event.Wait();
        woke.Set();
    });
    // The waiter may not have reached Wait yet; the signal is then kept for it.
    event.Set();
    EXPECT_TRUE(woke.WaitFor(10000));
    waiter.join();
}

}  // namespace
