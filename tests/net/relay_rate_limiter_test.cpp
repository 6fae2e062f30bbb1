#include "net/relay_rate_limiter.h"

#include <gtest/gtest.h>

namespace {

int AllowedInBurst(RelayRateLimiter& limiter, uint32_t source, uint32_t target, uint32_t now,
                   int tries) {
    int allowed = 0;
    for (int i = 0; i < tries; ++i) allowed += limiter.Allow(source, target, now) ? 1 : 0;
    return allowed;
}

constexpr int kBurst = static_cast<int>(RelayRateLimiter::kBurstPerAddress);

TEST(RelayRateLimiter, OneDestinationGetsABurstThenItsSteadyRate) {
    RelayRateLimiter limiter;
    // Different askers, one destination: the destination's budget holds.
    int allowed = 0;
    for (uint32_t source = 1; source <= 100; ++source) {
        allowed += AllowedInBurst(limiter, source, 0x0A000001, 1000, 1);
    }
    EXPECT_EQ(allowed, kBurst);
    // 40 per second: one more every 25 ms.
    EXPECT_FALSE(limiter.Allow(500, 0x0A000001, 1024));
    EXPECT_TRUE(limiter.Allow(501, 0x0A000001, 1025));
    // Another destination is not held back by the first.
    EXPECT_TRUE(limiter.Allow(502, 0x0A000002, 1025));
}

TEST(RelayRateLimiter, OneSenderSpendsOnlyItsOwnBudget) {
    RelayRateLimiter limiter;
    // One sender asks for relays to a thousand destinations: it gets one burst.
    int allowed = 0;
    for (uint32_t target = 1; target <= 1000; ++target) {
        allowed += AllowedInBurst(limiter, 0x0B000001, target, 5000, 8);
    }
    EXPECT_EQ(allowed, kBurst);
    // Another joiner punching towards its own host still gets through at once.
    EXPECT_EQ(AllowedInBurst(limiter, 0x0B000002, 0x0C000001, 5000, 3), 3);
}

TEST(RelayRateLimiter, AJoinersPunchingRatePasses) {
    // Three relayed probes every 128 ms pass.
    RelayRateLimiter limiter;
    for (uint32_t now = 0; now < 10000; now += 128) {
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow(0x0D000001, 0x0A000003, now)) << now;
    }
}

}  // namespace
