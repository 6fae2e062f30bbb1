#pragma once

#include <cstdint>

#include "engine/core/random.h"

// The smallest seed from which the shared generator's first RandomInt(range) comes out as
// `draw`: a test that seeds the generator with it and runs a step whose roll is the frame's
// first draw knows that roll (the odds' edges and both ends) without scripting the generator.
// The draw must be one RandomInt(range) can give.
inline std::uint32_t SeedWhoseFirstDraw(std::uint32_t range, std::uint32_t draw) {
    for (std::uint32_t seed = 0;; ++seed) {
        MersenneTwister generator;
        generator.Seed(seed);
        if (ScaleRandomWord(generator.Next(), range) == draw) return seed;
    }
}
