#pragma once

#include <cstdint>

#include "net/address_rate_limiter.h"

// Bounds the datagrams a node sends on a stranger's word (punch relays and the reachable
// answers to relays), so nobody can use it to flood a third party: each destination
// address gets a small burst and a steady rate, and so does each address that asks. All
// relays together keep to one destination's budget, so asking for relays to many made-up
// addresses (which pushes a destination out of the table and back in with a full burst)
// gains nothing. An asker's rate stays below the total: one noisy sender leaves room for
// the others.
class RelayRateLimiter {
  public:
    static constexpr uint32_t kBurstPerAddress = 8;
    static constexpr uint32_t kPerAddressPerSecond = 40;
    // A joiner relays three probes every 128 ms.
    static constexpr uint32_t kPerSourcePerSecond = 30;
    static constexpr uint32_t kTotalBurst = 16;

    // True when one more datagram to `target`, asked for by `source`, may go out at `now`
    // (ms); spends one of each budget only when both allow it.
    bool Allow(uint32_t source, uint32_t target, uint32_t now);

  private:
    AddressRateLimiter targets_{{kBurstPerAddress, kPerAddressPerSecond},
                                {kTotalBurst, kPerAddressPerSecond}};
    AddressRateLimiter sources_{kBurstPerAddress, kPerSourcePerSecond};
};
