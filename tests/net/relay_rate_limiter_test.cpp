#include "net/relay_rate_limiter.h"

#include <gtest/gtest.h>

namespace {

int AllowedInBurst(RelayRateLimiter& limiter, uint32_t address, uint32_t now, int tries) {
    int allowed = 0;
    for (int i = 0; i < tries; ++i) allowed += limiter.Allow(address, now) ? 1 : 0;
    return allowed;
}

TEST(RelayRateLimiter, OneDestinationGetsABurstThenItsSteadyRate) {
    RelayRateLimiter limiter;
    EXPECT_EQ(AllowedInBurst(limiter, 0x0A000001, 1000, 100),
              static_cast<int>(RelayRateLimiter::kBurstPerAddress));
    // 40 per second: one more every 25 ms.
    EXPECT_FALSE(limiter.Allow(0x0A000001, 1024));
    EXPECT_TRUE(limiter.Allow(0x0A000001, 1025));
    EXPECT_EQ(AllowedInBurst(limiter, 0x0A000001, 2025, 100),
              static_cast<int>(RelayRateLimiter::kBurstPerAddress));
    // Another destination is not held back by the first.
    EXPECT_TRUE(limiter.Allow(0x0A000002, 2025));
}

TEST(RelayRateLimiter, AllDestinationsTogetherAreCapped) {
    RelayRateLimiter limiter;
    int allowed = 0;
    for (uint32_t address = 1; address <= 1000; ++address) {
        allowed += AllowedInBurst(limiter, address, 5000, 8);
    }
    EXPECT_EQ(allowed, static_cast<int>(RelayRateLimiter::kBurstTotal));
    // A second later the total has refilled its burst, no more.
    allowed = 0;
    for (uint32_t address = 2000; address < 3000; ++address) {
        allowed += limiter.Allow(address, 6000) ? 1 : 0;
    }
    EXPECT_EQ(allowed, static_cast<int>(RelayRateLimiter::kBurstTotal));
}

TEST(RelayRateLimiter, AJoinersPunchingRatePasses) {
    // Three relayed probes every 128 ms pass.
    RelayRateLimiter limiter;
    for (uint32_t now = 0; now < 10000; now += 128) {
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow(0x0A000003, now)) << now;
    }
}

}  // namespace
