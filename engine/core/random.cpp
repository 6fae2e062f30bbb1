#include "engine/core/random.h"

void MersenneTwister::Seed(uint32_t seed) {
    words_[0] = seed;
    for (uint32_t i = 1; i < kWords; ++i) {
        uint32_t previous = words_[i - 1];
        words_[i] = 1812433253u * (previous ^ (previous >> 30)) + i;
    }
    index_ = kWords;
}

void MersenneTwister::Twist() {
    constexpr uint32_t kMiddle = 397;
    constexpr uint32_t kMatrix = 0x9908B0DFu;
    constexpr uint32_t kUpper = 0x80000000u;
    constexpr uint32_t kLower = 0x7FFFFFFFu;
    for (uint32_t i = 0; i < kWords; ++i) {
        uint32_t y = (words_[i] & kUpper) | (words_[(i + 1) % kWords] & kLower);
        uint32_t next = words_[(i + kMiddle) % kWords] ^ (y >> 1);
        if (y & 1u) next ^= kMatrix;
        words_[i] = next;
    }
    index_ = 0;
}

uint32_t MersenneTwister::Next() {
    if (index_ > kWords) Seed(kDefaultSeed);
    if (index_ == kWords) Twist();
    uint32_t y = words_[index_++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

MersenneTwister& GetMersenneTwister() {
    static MersenneTwister generator = [] {
        MersenneTwister seeded;
        seeded.Seed(0);
        return seeded;
    }();
    return generator;
}

namespace {
// Builds the generator during static initialisation, before any thread can race for it.
[[maybe_unused]] const bool generator_ready = (GetMersenneTwister(), true);
}  // namespace

void SeedRandom(uint32_t seed) {
    GetMersenneTwister().Seed(seed);
}

uint32_t RandomU32() {
    return GetMersenneTwister().Next();
}

uint32_t RandomInt(uint32_t n) {
    return ScaleRandomWord(RandomU32(), n);
}

uint32_t ScaleRandomWord(uint32_t word, uint32_t n) {
    if (n == 0) return 0;
    uint32_t quotient = word / (0xFFFFFFFFu / n);
    return quotient >= n ? n - 1 : quotient;
}
