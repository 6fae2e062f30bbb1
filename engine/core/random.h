#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// MT19937. Replays and both peers of a network match must draw the same words in the same
// order, so the game shares one instance (below) and nothing else draws from it.
class MersenneTwister {
  public:
    static constexpr uint32_t kDefaultSeed = 5489;

    void Seed(uint32_t seed);
    // The next word; a generator that was never seeded seeds itself with kDefaultSeed first.
    uint32_t Next();
    // The word Next() would return, without drawing it (nor seeding the generator).
    uint32_t Peek() const;
    // XORs each byte with the low byte of the next word: the same words, in the same
    // order, as one Next() per byte, without a call per byte (archive tables).
    void XorLowBytes(uint8_t* bytes, size_t count);

  private:
    static constexpr uint32_t kWords = 624;

    void Twist();

    std::array<uint32_t, kWords> words_{};
    uint32_t index_ = kWords + 1;  // past kWords: not seeded yet
};

// The game's one generator, seeded with 0 before main runs.
MersenneTwister& GetMersenneTwister();

void SeedRandom(uint32_t seed);
uint32_t RandomU32();
// Draws exactly one word and maps it with ScaleRandomWord. RandomInt(0) still draws its
// word (so the stream stays in step) and returns 0.
uint32_t RandomInt(uint32_t n);
// word / (0xFFFFFFFF / n), where a quotient of n (the few topmost words) counts as n - 1:
// always 0..n-1, and 0 for n = 0.
uint32_t ScaleRandomWord(uint32_t word, uint32_t n);
