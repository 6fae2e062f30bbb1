#pragma once

#include <cstdint>

#include "fighters/ostlin/ostlin_object.h"

// The small bursts the skill objects share by sequence (flashes with shards, drifting and
// spinning shards, a ring of six, bouncing chips) and the shatter that ends several of them.
// Their children are always objects 810.
namespace ostlin::bursts {

// How an id differs in the shared sequences.
struct BurstStyle {
    // Sequence 4 grows and fades by 20 instead of shrinking and fading by 15.
    bool growingRing = false;
    // The chips' drawn scale: R(range) / 100 + base.
    std::uint32_t chipScaleRange = 80;
    float chipScaleBase = 0.8f;
};
inline constexpr BurstStyle kPlainBursts{};
inline constexpr BurstStyle kGrowingRing{true, 80, 0.8f};
inline constexpr BurstStyle kBigChips{false, 100, 1.0f};
inline constexpr BurstStyle kMixedChips{false, 125, 0.25f};

// The set-up and the frame of a shared sequence; false for a sequence that is not one.
bool EnterBurst(OstlinObject& o, const BurstStyle& style);
bool RunBurst(OstlinObject& o, const BurstStyle& style);

// Removal when alpha is `step` or less, else alpha falls by `step`; true when removed.
bool FadeAtOrBelow(OstlinObject& o, std::int32_t step);

// Breaks into `chips` chips of speed base `chipSpeed` (sequences 8 and 9) and a ring of
// `ringCount` drifting shards of speed base `ringSpeed` (sequence 2), `height` above it.
struct Shatter {
    int chips;
    float chipSpeed;
    float ringSpeed;
    float height;
    int ringCount;
};
void ShatterInto(OstlinObject& o, const Shatter& shatter);

// A particle of the object's own id on a circle of `radius`: heading -R(360), speed
// R(5) + 5, sequence 2.
void ParticleOnCircle(OstlinObject& o, float radius);

}  // namespace ostlin::bursts
