#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "net/token_bucket.h"

// A token bucket per IPv4 address: each address gets a burst and then a steady rate. The
// table holds the addresses heard from most recently; a new one takes the slot unused
// longest and starts with a full burst. Where addresses can be made up, give it a total
// too: then one address pushed out and back in by many others gains nothing, as every
// datagram also spends from the one bucket they all share.
class AddressRateLimiter {
  public:
    struct Budget {
        uint32_t burst;
        uint32_t perSecond;
    };

    AddressRateLimiter(uint32_t burst, uint32_t perSecond) : perAddress_{burst, perSecond} {}
    AddressRateLimiter(Budget perAddress, Budget total)
        : perAddress_(perAddress), total_(std::in_place, total.burst, total.perSecond) {}

    // True when one more datagram for the address may go out at `now` (ms); spends it.
    bool Allow(uint32_t address, uint32_t now);
    // Whether Allow would say true, spending nothing.
    bool WouldAllow(uint32_t address, uint32_t now);

  private:
    struct Bucket {
        uint32_t address = 0;
        bool used = false;
        TokenBucket tokens{0, 0};
    };
    Bucket* Find(uint32_t address, uint32_t now);

    Budget perAddress_;
    std::optional<TokenBucket> total_;
    std::array<Bucket, 32> buckets_{};
};
