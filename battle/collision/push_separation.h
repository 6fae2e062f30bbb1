#pragma once

#include <cstdint>

#include "battle/collision/box_tests.h"
#include "battle/collision/hit_region.h"

class AttackObject;
class Character;

// Which fighter holds each wall: 0 fighter 1, 1 fighter 2, -1 nobody. The first fighter to
// reach a wall keeps it while it stays there.
class WallHolder {
  public:
    void Reset() { right = left = -1; }
    // `wall0`, `wall1`: the fighters' wall contact (1 left wall, -1 right wall, 0 none).
    void Update(std::int8_t wall0, std::int8_t wall1);

    std::int8_t right = -1;
    std::int8_t left = -1;
};

// The current frame's push box of a fighter placed at its position and facing; false when
// the frame has none.
bool WorldPushBox(const AttackObject& fighter, PushBox& out);

// Keeps the two fighters' push boxes apart: a fighter pinned at a wall it holds stays and the
// other moves out; otherwise both move apart by half the overlap. Sets both fighters'
// separation velocities.
void SeparatePushBoxes(Character& fighter1, Character& fighter2, WallHolder& walls,
                       HitRegion& region);
