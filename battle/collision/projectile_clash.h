#pragma once

#include <cstdint>

#include "battle/collision/collision_lists.h"
#include "battle/collision/hit_region.h"

class AttackObject;

// The results two clashing projectiles take; 0 leaves that one unchanged.
struct ClashOutcome {
    std::int32_t a = 0;
    std::int32_t b = 0;
};

// The clash table: a non-zero class beats a lower class and a strength it reaches; two
// classless projectiles compare strengths.
ClashOutcome ProjectileClashOutcome(std::int16_t classA, std::int16_t classB,
                                    std::int16_t strengthA, std::int16_t strengthB);

// Two projectiles whose hurt boxes overlap clash; each marked one's whole linked group takes
// its result and spends one hit of its snapshot. The region is reset after a clash.
void ProjectileClash(AttackObject& a, AttackObject& b, HitRegion& region);

// Projectiles that hit their own side clash with their side's other objects, then every
// object of side 0 meets every object of side 1.
void ProjectileClashes(const CollisionLists& lists, HitRegion& region);
