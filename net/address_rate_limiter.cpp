/*
 * Finds or claims an address's slot by a linear search, then asks its bucket. Allow goes through
 * WouldAllow first, so neither the address's bucket nor the total is charged when either would
 * refuse. A refusal by the total comes before Find and leaves the table untouched.
 */
#include "net/address_rate_limiter.h"

AddressRateLimiter::Bucket* AddressRateLimiter::Find(uint32_t address, uint32_t now) {
    Bucket* oldest = &buckets_[0];
    for (Bucket& candidate : buckets_) {
        if (candidate.used && candidate.address == address) return &candidate;
        // A free slot is preferred to a used one. Ages are unsigned differences from now, so they
        // stay right when the millisecond clock wraps.
        if (!candidate.used) {
            oldest = &candidate;
        } else if (oldest->used &&
                   now - candidate.tokens.LastRefill() > now - oldest->tokens.LastRefill()) {
            oldest = &candidate;
        }
    }
    oldest->address = address;
    oldest->used = true;
    oldest->tokens = TokenBucket(perAddress_.burst, perAddress_.perSecond, now);
    return oldest;
}

bool AddressRateLimiter::WouldAllow(uint32_t address, uint32_t now) {
    if (total_ && !total_->WouldAllow(now)) return false;
    return Find(address, now)->tokens.WouldAllow(now);
}

bool AddressRateLimiter::Allow(uint32_t address, uint32_t now) {
    if (!WouldAllow(address, now)) return false;
    Find(address, now)->tokens.Allow(now);
    if (total_) total_->Allow(now);
    return true;
}
