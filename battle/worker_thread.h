#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <utility>

#include "engine/core/thread.h"

// What a worker does with the items still queued when it is stopped.
enum class WorkerShutdown {
    kFinishQueued,  // handles every one before the thread ends (a deleter must)
    kDropQueued,    // drops them unhandled (a loader whose results nobody will take)
};

// One thread working through a locked queue of items in order: Push wakes it, and it hands
// the items one at a time to the handler, outside its lock, so the handler may take the
// owner's locks and the owner may push while holding them. The battle's loader and idle
// deleter threads are each one of these.
//
// The thread starts at construction; the owner calls Stop before the state its handler
// uses goes away, and pushes nothing after that.
template <typename Item>
class WorkerThread {
  public:
    using Handler = std::function<void(Item& item)>;

    WorkerThread(Handler handler, ThreadPriority priority, WorkerShutdown shutdown)
        : handler_(std::move(handler)), shutdown_(shutdown) {
        const bool started = thread_.Start([this] {
            Run();
            return 0u;
        });
        if (!started) {
            std::fprintf(stderr, "velmora: a worker thread could not be started\n");
            ended_ = true;  // nothing will be handled; waiters must not block
            return;
        }
        started_ = true;
        if (priority != ThreadPriority::kNormal) thread_.SetPriority(priority);
    }
    ~WorkerThread() { Stop(); }
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void Push(Item item) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            queue_.push_back(std::move(item));
        }
        wake_.notify_all();
    }

    // False when the thread could not be created: nothing pushed would ever be handled.
    bool IsStarted() const { return started_; }

    // Items queued or in the handler's hands.
    std::size_t Pending() {
        std::lock_guard<std::mutex> lock(mutex_);
        return queue_.size() + (busy_ ? 1 : 0);
    }

    // Blocks until every item pushed so far has been handled (or the thread has ended).
    void WaitUntilIdle() {
        std::unique_lock<std::mutex> lock(mutex_);
        idle_.wait(lock, [this] { return (queue_.empty() && !busy_) || ended_; });
    }

    // Asks the thread to end as the shutdown policy says, without waiting for it.
    void RequestStop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
    }

    // Ends the thread as the shutdown policy says and joins it; later calls do nothing.
    void Stop() {
        RequestStop();
        thread_.Join();
    }

  private:
    // Whatever way the loop leaves (a fatal error in the handler included), waiters are
    // released.
    struct EndGuard {
        WorkerThread& worker;
        ~EndGuard() {
            {
                std::lock_guard<std::mutex> lock(worker.mutex_);
                worker.busy_ = false;
                worker.ended_ = true;
            }
            worker.idle_.notify_all();
        }
    };

    void Run() {
        EndGuard guard{*this};
        for (;;) {
            Item item;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (stopping_ && (queue_.empty() || shutdown_ == WorkerShutdown::kDropQueued)) {
                    return;
                }
                item = std::move(queue_.front());
                queue_.pop_front();
                busy_ = true;
            }
            handler_(item);
            {
                std::lock_guard<std::mutex> lock(mutex_);
                busy_ = false;
            }
            idle_.notify_all();
        }
    }

    Handler handler_;
    const WorkerShutdown shutdown_;
    std::mutex mutex_;
    std::condition_variable wake_;  // an item was pushed, or the thread must stop
    std::condition_variable idle_;  // an item was handled, or the thread ended
    std::deque<Item> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    bool ended_ = false;
    bool started_ = false;  // set by the constructor only; the thread never reads it
    CThread thread_;        // last: it starts after everything above exists
};
