#include "engine/core/random.h"

#include <algorithm>
#include <cstring>

void MersenneTwister::Seed(uint32_t seed) {
    words_[0] = seed;
    for (uint32_t i = 1; i < kWords; ++i) {
        uint32_t previous = words_[i - 1];
        words_[i] = 1812433253u * (previous ^ (previous >> 30)) + i;
    }
    index_ = kWords;
}

namespace {

constexpr uint32_t kMiddle = 397;
constexpr uint32_t kMatrix = 0x9908B0DFu;
constexpr uint32_t kUpper = 0x80000000u;
constexpr uint32_t kLower = 0x7FFFFFFFu;

inline uint32_t Mix(uint32_t word, uint32_t following, uint32_t far) {
    const uint32_t y = (word & kUpper) | (following & kLower);
    return far ^ (y >> 1) ^ (-(y & 1u) & kMatrix);
}

inline uint32_t Temper(uint32_t y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

}  // namespace

void MersenneTwister::Twist() {
    // Three runs instead of index arithmetic per word; each reads the words exactly as
    // the one loop with wrap-around would (the later ones see the words already renewed).
    uint32_t i = 0;
    for (; i < kWords - kMiddle; ++i)
        words_[i] = Mix(words_[i], words_[i + 1], words_[i + kMiddle]);
    for (; i < kWords - 1; ++i) {
        words_[i] = Mix(words_[i], words_[i + 1], words_[i + kMiddle - kWords]);
    }
    words_[kWords - 1] = Mix(words_[kWords - 1], words_[0], words_[kMiddle - 1]);
    index_ = 0;
}

uint32_t MersenneTwister::Next() {
    if (index_ > kWords) Seed(kDefaultSeed);
    if (index_ == kWords) Twist();
    return Temper(words_[index_++]);
}

uint32_t MersenneTwister::Peek() const {
    if (index_ > kWords) {
        MersenneTwister seeded;
        seeded.Seed(kDefaultSeed);
        return seeded.Peek();
    }
    // Past the last word the next one is the refill's first, made of the first two words and
    // the middle one alone.
    if (index_ == kWords) return Temper(Mix(words_[0], words_[1], words_[kMiddle]));
    return Temper(words_[index_]);
}

void MersenneTwister::XorLowBytes(uint8_t* bytes, size_t count) {
    if (index_ > kWords) Seed(kDefaultSeed);
    while (count > 0) {
        if (index_ == kWords) Twist();
        const size_t take = std::min<size_t>(count, kWords - index_);
        const uint32_t* words = words_.data() + index_;
        size_t k = 0;
        // Four words at a time (SSE2): archive tables run to a megabyte.
        using Words = uint32_t __attribute__((vector_size(16)));
        for (; k + 4 <= take; k += 4) {
            Words y;
            std::memcpy(&y, words + k, sizeof(y));
            y ^= y >> 11;
            y ^= (y << 7) & 0x9D2C5680u;
            y ^= (y << 15) & 0xEFC60000u;
            y ^= y >> 18;
            for (int lane = 0; lane < 4; ++lane) bytes[k + lane] ^= static_cast<uint8_t>(y[lane]);
        }
        for (; k < take; ++k) bytes[k] ^= static_cast<uint8_t>(Temper(words[k]));
        index_ += static_cast<uint32_t>(take);
        bytes += take;
        count -= take;
    }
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
