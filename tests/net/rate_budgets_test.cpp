#include <gtest/gtest.h>

#include <functional>

#include "net/join_answer_budget.h"
#include "net/relay_rate_limiter.h"

namespace {

int AllowedInBurst(RelayRateLimiter& limiter, uint32_t source, uint32_t target, uint32_t now,
                   int tries) {
    int allowed = 0;
    for (int i = 0; i < tries; ++i) allowed += limiter.Allow(source, target, now) ? 1 : 0;
    return allowed;
}

constexpr int kBurst = static_cast<int>(RelayRateLimiter::kBurstPerAddress);

TEST(RateBudgets, OneDestinationGetsABurstThenItsSteadyRate) {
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

TEST(RateBudgets, OneSenderSpendsOnlyItsOwnBudget) {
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

TEST(RateBudgets, AJoinersPunchingRatePasses) {
    // Three relayed probes every 128 ms pass.
    RelayRateLimiter limiter;
    for (uint32_t now = 0; now < 10000; now += 128) {
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow(0x0D000001, 0x0A000003, now)) << now;
    }
}

// An attacker who can make up source addresses floods for ten seconds: every 10 ms one
// datagram from each of 64 rotating addresses, then a burst aimed at one address. The
// rotating ones are more than the budgets keep, so without a total the aimed-at address
// came back with a fresh burst every round. It, and all of them together, may get no more
// than one address's budget.
struct Flood {
    int aimedAt = 0;
    int all = 0;
};

constexpr uint32_t kVictim = 0x0A0000FE;
constexpr uint32_t kFloodMs = 10000;
constexpr uint32_t kRoundMs = 10;
constexpr uint32_t kRotating = 64;
constexpr int kAimedPerRound = 16;

Flood RunFlood(const std::function<bool(uint32_t rotating, bool aimed, uint32_t now)>& allow) {
    Flood flood;
    for (uint32_t now = 0; now < kFloodMs; now += kRoundMs) {
        for (uint32_t i = 0; i < kRotating; ++i) {
            if (allow(0x0C000000u + i, false, now)) ++flood.all;
        }
        for (int i = 0; i < kAimedPerRound; ++i) {
            if (allow(0x0B000000u + static_cast<uint32_t>(i) % kRotating, true, now)) {
                ++flood.aimedAt;
                ++flood.all;
            }
        }
    }
    return flood;
}

int Budget(uint32_t burst, uint32_t perSecond) {
    return static_cast<int>(burst + perSecond * kFloodMs / 1000);
}

TEST(RateBudgets, RotatingSourcesGetNoMoreJoinAnswersThanOneSource) {
    JoinAnswerBudget budget;
    // The join requests carry the victim's address as their source.
    const Flood flood = RunFlood([&](uint32_t rotating, bool aimed, uint32_t now) {
        return budget.Allow(aimed ? kVictim : rotating, false, now);
    });
    EXPECT_LE(flood.aimedAt, Budget(JoinAnswerBudget::kBurst, JoinAnswerBudget::kPerSecond));
    EXPECT_LE(flood.all, Budget(JoinAnswerBudget::kStrangersBurst, JoinAnswerBudget::kPerSecond));
    // A joined peer whose accept was lost still hears it repeated.
    EXPECT_TRUE(budget.Allow(0x0D000001, true, kFloodMs));
}

TEST(RateBudgets, RotatingSourcesAndTargetsGetNoMoreRelaysThanOneTarget) {
    RelayRateLimiter limiter;
    // Relays to the victim asked by rotating sources, among relays to rotating targets.
    const Flood flood = RunFlood([&](uint32_t rotating, bool aimed, uint32_t now) {
        return limiter.Allow(rotating, aimed ? kVictim : rotating + 0x100, now);
    });
    const int total = Budget(RelayRateLimiter::kTotalBurst, RelayRateLimiter::kPerAddressPerSecond);
    EXPECT_LE(flood.aimedAt, total);
    EXPECT_LE(flood.all, total);
}

}  // namespace
