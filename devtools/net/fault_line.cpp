/*
 * Holds submitted datagrams in a queue ordered by due time and sends them from one thread, after
 * random loss, duplication and extra delay. Submit rolls the faults and queues the copies, Deliver
 * sleeps until the earliest is due and runs it, and Stop ends that thread. mutex_ guards the
 * queue, the generator and the counts; changed_ wakes the thread for new work or for stopping.
 */
#include "devtools/net/fault_line.h"

FaultLine::FaultLine(const FaultSettings& settings) : settings_(settings), random_(settings.seed) {
    deliverer_ = std::thread([this] { Deliver(); });
}

FaultLine::~FaultLine() {
    Stop();
}

void FaultLine::Stop() {
    {
        std::lock_guard<std::mutex> guard(mutex_);
        // Cleared under the lock, so Deliver cannot check running_, miss the notification and then
        // wait forever.
        if (!running_.exchange(false)) return;
    }
    changed_.notify_all();
    if (deliverer_.joinable()) deliverer_.join();
}

FaultLine::Counts FaultLine::GetCounts() {
    std::lock_guard<std::mutex> guard(mutex_);
    return counts_;
}

bool FaultLine::Submit(Delivery deliver) {
    std::lock_guard<std::mutex> guard(mutex_);
    if (!running_) return false;
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    if (chance(random_) < settings_.loss) {
        ++counts_.dropped;
        return true;
    }
    int copies = 1;
    if (chance(random_) < settings_.duplicate) {
        copies = 2;
        ++counts_.duplicated;
    }
    for (int copy = 0; copy < copies; ++copy) {
        uint32_t delay = settings_.delayMs;
        // Each copy rolls for itself. With delayMs 10 the extra is 1 to 30 ms, so a held copy is
        // due after 11 to 40 ms.
        if (chance(random_) < settings_.reorder) {
            // Held back long enough for datagrams sent after it to arrive first.
            delay += 1 + random_() % (settings_.delayMs + 20);
            ++counts_.delayed;
        }
        Pending pending;
        pending.due = std::chrono::steady_clock::now() + std::chrono::milliseconds(delay);
        pending.order = order_++;
        pending.deliver = deliver;
        pending_.push(std::move(pending));
    }
    changed_.notify_all();
    return true;
}

void FaultLine::Deliver() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (running_) {
        if (pending_.empty()) {
            changed_.wait(lock);
            continue;
        }
        // Copied, because Submit may reorder the queue during the wait.
        const auto due = pending_.top().due;
        if (std::chrono::steady_clock::now() < due) {
            changed_.wait_until(lock, due);
            continue;
        }
        Pending next = pending_.top();
        pending_.pop();
        ++counts_.forwarded;
        // Outside the lock: a delivery may take time, and Submit must not wait for it.
        lock.unlock();
        next.deliver();
        lock.lock();
    }
}
