#pragma once

#include <cstdint>

// An attacker's result of its last contact (`AttackObject::hitResult`); 0 re-arms it.
enum HitResult : std::int32_t {
    kHitNone = 0,
    kHitStaggered = 1,  // hit that staggered the defender
    kHitGuarded = 2,    // guarded, also when the guard was crushed
    kHitClashed = 3,
    kHitDestroyedInClash = 4,    // lost a projectile clash
    kHitOverpoweredInClash = 5,  // lost a projectile clash without a clash class
    kHitGrazed = 6,
    kHitNoStagger = 7,  // hit that did not stagger the defender
    kHitSurvivedClash = 8,
    kHitObject = 9,  // hit a hittable object
};
