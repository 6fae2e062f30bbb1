#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <queue>
#include <random>
#include <thread>
#include <vector>

// How a fault line mistreats the datagrams it carries.
struct FaultSettings {
    double loss = 0;       // probability a datagram is dropped
    double duplicate = 0;  // probability it is delivered twice
    double reorder = 0;    // probability it is held back so later datagrams overtake it
    uint32_t delayMs = 0;  // added to every datagram
    uint32_t seed = 1;
};

// Carries datagrams with injected faults: each one submitted is dropped, delivered once or
// twice, after the delay and sometimes held back longer; a thread of its own delivers them
// when due. Used by the soak's relay and by a node that mistreats what it sends.
class FaultLine {
  public:
    struct Counts {
        uint64_t forwarded = 0;
        uint64_t dropped = 0;
        uint64_t duplicated = 0;
        uint64_t delayed = 0;
    };
    using Delivery = std::function<void()>;

    explicit FaultLine(const FaultSettings& settings);
    ~FaultLine();
    FaultLine(const FaultLine&) = delete;
    FaultLine& operator=(const FaultLine&) = delete;

    // `deliver` sends the datagram; it runs on the line's thread, zero, one or two times.
    // False (nothing taken) once the line has stopped.
    bool Submit(Delivery deliver);
    // Stops delivering; what still waits is dropped.
    void Stop();
    Counts GetCounts();

  private:
    struct Pending {
        std::chrono::steady_clock::time_point due;
        uint64_t order = 0;
        Delivery deliver;
        bool operator>(const Pending& other) const {
            return due != other.due ? due > other.due : order > other.order;
        }
    };
    void Deliver();

    FaultSettings settings_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::priority_queue<Pending, std::vector<Pending>, std::greater<Pending>> pending_;
    std::mt19937 random_;
    uint64_t order_ = 0;
    Counts counts_;
    std::atomic<bool> running_ = true;
    std::thread deliverer_;
};
