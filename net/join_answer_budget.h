#pragma once

#include <cstdint>

#include "net/address_rate_limiter.h"

// Answers to join requests (accepts, refusals, redirects larger than the request), so the
// public identifier cannot turn a node into a flood of anyone's choosing. Each source
// address has a budget: a joiner asks every 128 ms, two joiners behind one address stay
// inside. The answers to addresses that have not joined also keep to one address's rate
// all together, so a flood from many made-up addresses answers a spoofed one no more often
// than its own requests would.
class JoinAnswerBudget {
  public:
    static constexpr uint32_t kBurst = 16;
    static constexpr uint32_t kPerSecond = 20;
    static constexpr uint32_t kStrangersBurst = 32;

    // True when one more answer to the address may go out at `now` (ms); spends it.
    bool Allow(uint32_t address, bool joined, uint32_t now) {
        return (joined ? peers_ : strangers_).Allow(address, now);
    }

  private:
    AddressRateLimiter peers_{kBurst, kPerSecond};
    AddressRateLimiter strangers_{{kBurst, kPerSecond}, {kStrangersBurst, kPerSecond}};
};
