#pragma once

#include <array>
#include <cstdint>

// A token bucket per IPv4 address: each address gets a burst and then a steady rate. The
// table holds the addresses heard from most recently; a new one takes the slot unused
// longest and starts with a full burst.
class AddressRateLimiter {
  public:
    AddressRateLimiter(uint32_t burst, uint32_t perSecond) : burst_(burst), perSecond_(perSecond) {}

    // True when one more datagram for the address may go out at `now` (ms); spends it.
    bool Allow(uint32_t address, uint32_t now);
    // Whether Allow would say true, spending nothing.
    bool WouldAllow(uint32_t address, uint32_t now);

  private:
    struct Bucket {
        uint32_t address = 0;
        uint32_t last = 0;
        uint64_t milliTokens = 0;
        bool used = false;
    };
    Bucket* Find(uint32_t address, uint32_t now);
    void Refill(Bucket* bucket, uint32_t now) const;

    uint32_t burst_;
    uint32_t perSecond_;
    std::array<Bucket, 32> buckets_{};
};
