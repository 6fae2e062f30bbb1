#pragma once

#include <array>
#include <cstdint>

// Bounds the datagrams a node sends on a stranger's word (punch relays and the reachable
// answers to relays), so nobody can use it to flood a third party: each destination
// address gets a small burst and a steady rate, and all destinations together a larger
// one. A joiner's own punching stays well inside both.
class RelayRateLimiter {
  public:
    static constexpr uint32_t kBurstPerAddress = 8;
    static constexpr uint32_t kPerAddressPerSecond = 40;
    static constexpr uint32_t kBurstTotal = 64;
    static constexpr uint32_t kTotalPerSecond = 200;

    // True when one more datagram to the IPv4 address may go out at `now` (ms).
    bool Allow(uint32_t address, uint32_t now);

  private:
    struct Bucket {
        uint32_t address = 0;
        uint32_t last = 0;
        uint64_t milliTokens = 0;
        bool used = false;
    };
    static bool Take(Bucket* bucket, uint32_t now, uint32_t burst, uint32_t perSecond);

    std::array<Bucket, 32> buckets_{};
    Bucket total_{};
};
