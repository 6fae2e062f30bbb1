#include "net/address_rate_limiter.h"

#include <algorithm>

AddressRateLimiter::Bucket* AddressRateLimiter::Find(uint32_t address, uint32_t now) {
    Bucket* oldest = &buckets_[0];
    for (Bucket& candidate : buckets_) {
        if (candidate.used && candidate.address == address) return &candidate;
        if (!candidate.used) {
            oldest = &candidate;
        } else if (oldest->used && now - candidate.last > now - oldest->last) {
            oldest = &candidate;
        }
    }
    *oldest = Bucket{};
    oldest->address = address;
    oldest->used = true;
    oldest->last = now;
    oldest->milliTokens = uint64_t{burst_} * 1000;
    return oldest;
}

void AddressRateLimiter::Refill(Bucket* bucket, uint32_t now) const {
    const uint64_t elapsed = static_cast<uint32_t>(now - bucket->last);
    bucket->milliTokens =
        std::min(uint64_t{burst_} * 1000, bucket->milliTokens + elapsed * perSecond_);
    bucket->last = now;
}

bool AddressRateLimiter::WouldAllow(uint32_t address, uint32_t now) {
    Bucket* bucket = Find(address, now);
    Refill(bucket, now);
    return bucket->milliTokens >= 1000;
}

bool AddressRateLimiter::Allow(uint32_t address, uint32_t now) {
    if (!WouldAllow(address, now)) return false;
    Find(address, now)->milliTokens -= 1000;
    return true;
}
