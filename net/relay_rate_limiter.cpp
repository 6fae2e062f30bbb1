#include "net/relay_rate_limiter.h"

bool RelayRateLimiter::Allow(uint32_t source, uint32_t target, uint32_t now) {
    // Check both first so a refusal by one does not spend a token of the other.
    if (!targets_.WouldAllow(target, now) || !sources_.WouldAllow(source, now)) return false;
    targets_.Allow(target, now);
    sources_.Allow(source, now);
    return true;
}
