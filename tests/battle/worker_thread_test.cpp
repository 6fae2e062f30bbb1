#include "battle/worker_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/auto_reset_event.h"

namespace {

// Items are handled in the order pushed, on the worker's own thread, and waiting for idle
// returns only after the last one.
TEST(WorkerThreadTest, HandlesItemsInOrderOnItsOwnThread) {
    std::vector<int> handled;  // written by the worker only until WaitUntilIdle returns
    std::atomic<bool> onCaller{false};
    const std::thread::id caller = std::this_thread::get_id();
    WorkerThread<int> worker(
        [&](int& item) {
            if (std::this_thread::get_id() == caller) onCaller = true;
            handled.push_back(item);
        },
        ThreadPriority::kIdle, WorkerShutdown::kFinishQueued);
    for (int i = 0; i < 100; ++i) worker.Push(i);
    worker.WaitUntilIdle();
    EXPECT_EQ(worker.Pending(), 0u);
    ASSERT_EQ(handled.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(handled[i], i);
    EXPECT_FALSE(onCaller);
}

// The item in the handler's hands counts as pending, so an owner never sees zero while its
// object is still being deleted.
TEST(WorkerThreadTest, TheItemInHandCountsAsPending) {
    platform::AutoResetEvent entered;
    platform::AutoResetEvent release;
    WorkerThread<int> worker(
        [&](int&) {
            entered.Set();
            release.Wait();
        },
        ThreadPriority::kNormal, WorkerShutdown::kFinishQueued);
    worker.Push(1);
    worker.Push(2);
    entered.Wait();
    EXPECT_EQ(worker.Pending(), 2u);
    release.Set();
    entered.Wait();
    EXPECT_EQ(worker.Pending(), 1u);
    release.Set();
    worker.WaitUntilIdle();
    EXPECT_EQ(worker.Pending(), 0u);
}

// Stopping a deleter handles everything queued; stopping a loader drops what it has not
// started (the item in hand is finished either way).
TEST(WorkerThreadTest, StopFinishesOrDropsTheQueueAsTheOwnerChose) {
    for (WorkerShutdown shutdown : {WorkerShutdown::kFinishQueued, WorkerShutdown::kDropQueued}) {
        SCOPED_TRACE(shutdown == WorkerShutdown::kFinishQueued ? "finish" : "drop");
        platform::AutoResetEvent entered;
        platform::AutoResetEvent release;
        std::atomic<int> handled{0};
        WorkerThread<int> worker(
            [&](int& item) {
                if (item == 0) {
                    entered.Set();
                    release.Wait();
                }
                ++handled;
            },
            ThreadPriority::kNormal, shutdown);
        worker.Push(0);
        entered.Wait();
        // Asked to stop while one item is in hand and five wait.
        for (int i = 1; i <= 5; ++i) worker.Push(i);
        worker.RequestStop();
        release.Set();
        worker.Stop();
        EXPECT_EQ(handled.load(), shutdown == WorkerShutdown::kFinishQueued ? 6 : 1);
        worker.Stop();           // a second stop does nothing
        worker.WaitUntilIdle();  // and waiting on an ended worker returns at once
    }
}

// The owner may push while holding its own lock, and the handler may take that lock: the
// worker's lock is never held while the handler runs.
TEST(WorkerThreadTest, TheOwnerMayPushUnderTheLockItsHandlerTakes) {
    std::mutex ownerLock;
    int total = 0;  // guarded by ownerLock
    WorkerThread<int> worker(
        [&](int& item) {
            std::lock_guard<std::mutex> lock(ownerLock);
            total += item;
        },
        ThreadPriority::kNormal, WorkerShutdown::kFinishQueued);
    for (int i = 1; i <= 200; ++i) {
        std::lock_guard<std::mutex> lock(ownerLock);
        worker.Push(i);
    }
    worker.WaitUntilIdle();
    std::lock_guard<std::mutex> lock(ownerLock);
    EXPECT_EQ(total, 200 * 201 / 2);
}

}  // namespace
