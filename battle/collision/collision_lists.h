#pragma once

#include <array>
#include <cstdint>
#include <vector>

class AttackObject;

// What the collision pass gathers each frame, per side 0 and 1.
struct CollisionLists {
    // Objects and the fighter that can attack the opposing fighter.
    std::array<std::vector<AttackObject*>, 2> attack;
    // Objects with hurt boxes (projectile clashes, reflections, object hits).
    std::array<std::vector<AttackObject*>, 2> hurt;
    // Objects and the fighter that can act on objects.
    std::array<std::vector<AttackObject*>, 2> actor;
    // Health added to the side's fighter at the end of the pass.
    std::array<std::int32_t, 2> pendingHeal{};
    // Card gauge taken from the side's fighter at the end of the pass (negative to take).
    std::array<std::int32_t, 2> pendingCardLoss{};

    void Clear() {
        for (int side = 0; side < 2; ++side) {
            attack[side].clear();
            hurt[side].clear();
            actor[side].clear();
        }
        pendingHeal = {};
        pendingCardLoss = {};
    }
};
