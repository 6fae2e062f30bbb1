#include "engine/core/run_seed.h"

#include <atomic>

namespace {
// Set once by a driver before the game starts; read by the game's threads as they start.
std::atomic<bool> seedFixed{false};
std::atomic<uint32_t> fixedSeed{0};
}  // namespace

void FixRunSeed(uint32_t seed) {
    fixedSeed = seed;
    seedFixed = true;
}

uint32_t RunSeed(uint32_t clockReading) {
    return seedFixed ? fixedSeed.load() : clockReading;
}
