#pragma once

// A seed for the shared generator under which a program's next draws come out as a case
// needs: the cases on either side of an odds value then need no luck, and a seed found
// this way stays right whatever the generator's seeding.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <span>

#include "engine/core/random.h"

// One RandomInt(range) and the value a case wants from it (kAnyDraw: whatever it gives).
struct WantedDraw {
    std::uint32_t range;
    std::uint32_t value;
};
inline constexpr std::uint32_t kAnyDraw = 0xFFFFFFFFu;

// The first seed from 0 whose first draws are `draws`, in turn. Two wanted values out of a
// hundred take some ten thousand seeds; a value the range cannot give fails the test.
inline std::uint32_t SeedForDraws(std::span<const WantedDraw> draws) {
    for (const WantedDraw& d : draws) {
        if (d.value != kAnyDraw && d.value >= d.range) {
            ADD_FAILURE() << "RandomInt(" << d.range << ") never gives " << d.value;
            return 0;
        }
    }
    for (std::uint32_t seed = 0;; ++seed) {
        MersenneTwister reference;
        reference.Seed(seed);
        bool matches = true;
        for (const WantedDraw& d : draws) {
            const std::uint32_t drawn = ScaleRandomWord(reference.Next(), d.range);
            if (d.value != kAnyDraw && drawn != d.value) {
                matches = false;
                break;
            }
        }
        if (matches) return seed;
    }
}
inline std::uint32_t SeedForDraws(std::initializer_list<WantedDraw> draws) {
    return SeedForDraws(std::span<const WantedDraw>(draws.begin(), draws.size()));
}
