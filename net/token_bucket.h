#pragma once

#include <cstdint>

// One budget of datagrams: a burst, then a steady rate. Time is in milliseconds and may
// wrap; a bucket starts full.
class TokenBucket {
  public:
    TokenBucket(uint32_t burst, uint32_t perSecond, uint32_t now = 0)
        : burst_(burst), perSecond_(perSecond), last_(now), milliTokens_(uint64_t{burst} * 1000) {}

    // Whether one more datagram may go out at `now`, spending nothing.
    bool WouldAllow(uint32_t now) {
        Refill(now);
        return milliTokens_ >= 1000;
    }
    // The same, spending one when it may.
    bool Allow(uint32_t now) {
        if (!WouldAllow(now)) return false;
        milliTokens_ -= 1000;
        return true;
    }
    uint32_t LastRefill() const { return last_; }

  private:
    void Refill(uint32_t now);

    uint32_t burst_;
    uint32_t perSecond_;
    uint32_t last_;
    uint64_t milliTokens_;
};
