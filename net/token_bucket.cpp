/*
 * Credits elapsed time in thousandths of a datagram; unsigned subtraction survives clock wrap.
 */
#include "net/token_bucket.h"

#include <algorithm>

void TokenBucket::Refill(uint32_t now) {
    const uint64_t elapsed = static_cast<uint32_t>(now - last_);
    milliTokens_ = std::min(uint64_t{burst_} * 1000, milliTokens_ + elapsed * perSecond_);
    last_ = now;
}
