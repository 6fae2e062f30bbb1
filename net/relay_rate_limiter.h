#pragma once

#include <cstdint>

#include "net/address_rate_limiter.h"

// Bounds the datagrams a node sends on a stranger's word (punch relays and the reachable
// answers to relays), so nobody can use it to flood a third party: each destination
// address gets a small burst and a steady rate, and so does each address that asks. One
// noisy sender spends only its own budget, never another joiner's.
class RelayRateLimiter {
  public:
    static constexpr uint32_t kBurstPerAddress = 8;
    static constexpr uint32_t kPerAddressPerSecond = 40;

    // True when one more datagram to `target`, asked for by `source`, may go out at `now`
    // (ms); spends one of each budget only when both allow it.
    bool Allow(uint32_t source, uint32_t target, uint32_t now);

  private:
    AddressRateLimiter targets_{kBurstPerAddress, kPerAddressPerSecond};
    AddressRateLimiter sources_{kBurstPerAddress, kPerAddressPerSecond};
};
