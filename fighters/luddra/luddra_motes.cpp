/*
 * Runs the small pieces that fly toward a big parent object, stick to it and drop off when it is
 * gone. UpdateMote picks the behaviour each frame by whether parentObject is still set.
 * counters[0] holds flying or stuck, and values[0] and values[1] keep the offset once stuck.
 */
#include "fighters/luddra/luddra_motes.h"

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/luddra/luddra_object_steps.h"

namespace luddra {

using namespace object_kit;
using fighter_kit::Roll;

namespace {

constexpr float kMoteDistance = 960.0f;
constexpr float kMotePart = 1.0f;
constexpr std::int16_t kFlying = 0;
constexpr std::int16_t kStuck = 1;

// With its parent: flies in until within `reach`, then keeps its offset from it.
void Gather(LuddraObject& o, const CharacterObjectExBase& parent, float reach) {
    if (o.counters[0] == kFlying) {
        Move(o);
        // Squares are compared, so no root is needed; with reach 75, an offset of 45 and 60 gives
        // 5625 and just sticks.
        if (Square(o.x - parent.x) + Square(o.y - parent.y) <= Square(reach)) {
            o.values[0] = o.x - parent.x;
            o.values[1] = o.y - parent.y;
            o.counters[0] = kStuck;
        } else if (o.partTicks > 59 && Fade(o, 10, 10, kAlphaOnly)) {
            return;
        }
    }
    // Not an else: a mote that stuck above is also placed this frame.
    if (o.counters[0] == kStuck) {
        o.x = parent.x + o.values[0];
        o.y = parent.y + o.values[1];
    }
}

// Without it: falls away from a random kick and fades. True when it faded away.
bool FallAway(LuddraObject& o) {
    o.freezeExempt = 0;
    // counters[1] lets the kick happen once; later frames only add gravity.
    if (o.counters[1] == 0) {
        o.counters[1] = 1;
        o.vx = Roll(200) * 0.1f - 10.0f;
        o.vy = Roll(60) * 0.1f + 4.0f;
    }
    o.vy -= 0.2f;
    if (Fade(o, 5, 5, kAlphaOnly)) return true;
    Move(o);
    return false;
}

}  // namespace

void SpawnMote(LuddraObject& mass, float angle, float speed, std::int8_t layer) {
    // The start lies opposite the heading: angle 0 begins 960 behind the mass and flies forward,
    // taking 12 frames at speed 80 to cover that distance.
    const float x = mass.x + mass.facing * CosDeg(180.0f - angle) * kMoteDistance;
    const float y = mass.y + SinDeg(180.0f - angle) * kMoteDistance;
    SpawnChild(mass, mass.action, x, y, mass.facing, layer, angle, speed, kMotePart);
}

void EnterMote(LuddraObject& o) {
    PolarFromParams(o);
    SetScale(o, 1.0f + Roll(10) * 0.1f);
    o.rotationZ = Roll(360);
}

void UpdateMote(LuddraObject& o, float reach) {
    if (EndedByResult(o)) return;
    if (o.parentObject) {
        Gather(o, *o.parentObject, reach);
        // Gather returns nothing, so a mote that faded out in flight is noticed here, before it is
        // stepped.
        if (!o.alive) return;
    } else if (FallAway(o)) {
        return;
    }
    StepOrDie(o);
}

}  // namespace luddra
