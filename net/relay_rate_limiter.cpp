#include "net/relay_rate_limiter.h"

#include <algorithm>

bool RelayRateLimiter::Take(Bucket* bucket, uint32_t now, uint32_t burst, uint32_t perSecond) {
    const uint64_t full = uint64_t{burst} * 1000;
    if (!bucket->used) {
        bucket->used = true;
        bucket->milliTokens = full;
    } else {
        const uint64_t elapsed = static_cast<uint32_t>(now - bucket->last);
        bucket->milliTokens = std::min(full, bucket->milliTokens + elapsed * perSecond);
    }
    bucket->last = now;
    if (bucket->milliTokens < 1000) return false;
    bucket->milliTokens -= 1000;
    return true;
}

bool RelayRateLimiter::Allow(uint32_t address, uint32_t now) {
    Bucket* bucket = nullptr;
    Bucket* oldest = &buckets_[0];
    for (Bucket& candidate : buckets_) {
        if (candidate.used && candidate.address == address) {
            bucket = &candidate;
            break;
        }
        if (!candidate.used) {
            oldest = &candidate;
        } else if (oldest->used && now - candidate.last > now - oldest->last) {
            oldest = &candidate;
        }
    }
    if (!bucket) {
        // A new address takes the slot unused longest; its count starts full.
        bucket = oldest;
        *bucket = Bucket{};
        bucket->address = address;
    }
    // Refill both first so a refusal by one does not spend a token of the other.
    Bucket probe = *bucket;
    if (!Take(&probe, now, kBurstPerAddress, kPerAddressPerSecond)) {
        *bucket = probe;
        return false;
    }
    if (!Take(&total_, now, kBurstTotal, kTotalPerSecond)) return false;
    *bucket = probe;
    return true;
}
