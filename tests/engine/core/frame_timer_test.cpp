/*
 * Drives the frame timer from a fake clock, so a tick comes only when a test advances time. Each
 * blocking Wait runs on a helper thread, where it can be timed and, if it stays blocked, ended by
 * a tick. Ticks that pass while nobody waits leave one pending wake-up, however many they were.
 */
#include "engine/core/frame_timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "platform/auto_reset_event.h"
#include "support/fake_clock.h"

class FrameTimerProbe {
  public:
    // Returns a reference, so a test holds the very lock that Wait tries to take.
    static CCriticalSection& Lock(CFrameTimer& timer) { return timer.lock_; }
};

namespace {

constexpr uint32_t kSettleMs = 50;      // long enough for a thread that would return
constexpr uint32_t kPatienceMs = 5000;  // generous bound for one that must return

class FrameTimerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        timer_ = std::make_unique<CFrameTimer>(&clock_);
        waiter_ = timer_->AddWaiter();
        // Time advanced before the timer's thread sleeps on the clock might not count towards its
        // first interval.
        clock_.WaitUntilSleeping(1);
    }
    void TearDown() override {
        // Sleepers are let go first, so destroying the timer cannot hang on a clock that no longer
        // moves.
        clock_.Release();
        timer_.reset();
    }

    void Tick() { clock_.Advance(CFrameTimer::kIntervalMs); }

    // Runs Wait on a game thread of its own; true when it returned within the time
    // given. One that did not is released by a tick.
    bool WaitReturnsWithin(uint32_t milliseconds) {
        platform::AutoResetEvent returned;
        std::thread game([&] {
            timer_->Wait(waiter_);
            returned.Set();
        });
        bool in_time = returned.WaitFor(milliseconds);
        // in_time is already fixed here, so the return forced by the tick still counts as late.
        if (!in_time) {
            Tick();
            EXPECT_TRUE(returned.WaitFor(kPatienceMs)) << "a tick did not end the wait";
        }
        // The thread uses returned by reference, so it must end before this scope does.
        game.join();
        return in_time;
    }

    // Declared before timer_, which keeps a pointer to it, so the clock is destroyed last.
    FakeClock clock_;
    std::unique_ptr<CFrameTimer> timer_;
    FrameWaiter waiter_;
};

TEST_F(FrameTimerTest, WaitBlocksUntilTheNextTick) {
    EXPECT_FALSE(WaitReturnsWithin(kSettleMs));  // the helper's tick ends it
}

TEST_F(FrameTimerTest, AnOverrunFrameGetsExactlyOneImmediateFollowUp) {
    struct Case {
        const char* name;
        int ticks_missed;
    };
    const Case cases[] = {{"one tick missed", 1}, {"two ticks missed", 2}, {"five", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With five ticks missed, the first Wait returns at once and the second blocks for the
        // full 50 ms. The helper's tick then ends that second wait, so the next case starts with
        // nothing pending.
        for (int i = 0; i < c.ticks_missed; ++i) Tick();  // the game is busy meanwhile
        EXPECT_TRUE(WaitReturnsWithin(kPatienceMs)) << "no follow-up frame";
        EXPECT_FALSE(WaitReturnsWithin(kSettleMs)) << "more than one follow-up frame";
    }
}

TEST_F(FrameTimerTest, WaitReturnsAtOnceWhileTheLockIsBusy) {
    platform::AutoResetEvent locked, release;
    std::thread holder([&] {
        FrameTimerProbe::Lock(*timer_).Lock();
        locked.Set();
        release.Wait();
        FrameTimerProbe::Lock(*timer_).Unlock();
    });
    // Without this the waiting thread could reach Wait before the lock is held, and block.
    locked.Wait();
    EXPECT_TRUE(WaitReturnsWithin(kPatienceMs));  // no tick is pending
    release.Set();
    holder.join();
}

TEST_F(FrameTimerTest, RemoveWaiterWakesTheThreadWaitingOnIt) {
    platform::AutoResetEvent returned;
    std::thread game([&] {
        timer_->Wait(waiter_);
        returned.Set();
    });
    // Also gives the thread time to enter Wait before its waiter is removed.
    EXPECT_FALSE(returned.WaitFor(kSettleMs));
    EXPECT_TRUE(timer_->RemoveWaiter(waiter_));
    EXPECT_TRUE(returned.WaitFor(kPatienceMs));
    game.join();
    EXPECT_FALSE(timer_->RemoveWaiter(waiter_));
    EXPECT_TRUE(WaitReturnsWithin(kPatienceMs)) << "waited on a removed waiter";
}

TEST(FrameTimer, TicksEverySixteenMillisecondsOfItsClock) {
    FakeClock clock;
    CFrameTimer timer(&clock);
    FrameWaiter waiter = timer.AddWaiter();
    clock.WaitUntilSleeping(1);
    clock.Advance(CFrameTimer::kIntervalMs - 1);
    // WaitFor(0) only polls, so the tick must have been delivered by the time Advance returns.
    EXPECT_FALSE(waiter->WaitFor(0)) << "ticked before the interval";
    clock.Advance(1);
    EXPECT_TRUE(waiter->WaitFor(0));
    clock.Release();
}

}  // namespace
