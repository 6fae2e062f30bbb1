// The rock walkers 812 of the pebble toss: hovering forward with a bob (parts 0, 1) or
// lobbed down to the floor (2) to walk along it (3). Struck by an opposing attack or after
// touching anything they are knocked away (4, 5) and land harmless (6, fading in 7).
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_object.h"
#include "fighters/luddra/luddra_object_steps.h"

namespace {

using namespace luddra;
using namespace object_kit;
using fighter_kit::Roll;
using Object = LuddraObject;

constexpr std::int8_t kWalkerSkill = 2;
constexpr float kBob = 0.1f;

void EnterWalker(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kWalkerSkill;
    o.hitsLeft = 1;
    // Opposing attacks strike the walkers.
    o.hittable = 1;
    GotoStartPart(o);
    if (o.part == 0) {
        o.vx = o.params[0];
        o.vy = o.params[1];
        o.values[0] = o.vy > 0.0f ? -kBob : kBob;
    } else if (o.part == 2) {
        PolarFromParams(o);
    }
}

void KnockAway(Object& o) {
    o.GotoPart(4);
    o.vx = -4.0f;
    o.vy = 10.0f;
    o.gravity = 0.3f;
    o.hitsLeft = 0;
}

// The hover, the knock-away and the walk; false when the frame stops.
bool WalkerGoesOn(Object& o) {
    if (o.part <= 1) {
        if (o.CheckOwnerHit(0, 2, 0)) {
            Die(o);
            return false;
        }
        if (o.vy > 3.0f) o.values[0] = -kBob;
        if (o.vy < -3.0f) o.values[0] = kBob;
        o.vy += o.values[0];
    }
    if (o.part <= 3 && (o.hp < 0 || o.hitResult != 0)) {
        KnockAway(o);
        return false;
    }
    if (o.part == 2 || o.part == 3) {
        if (o.CheckOwnerHit(0, 0, 2)) {
            Die(o);
            return false;
        }
        const float floor = FloorUnder(o);
        if (o.part == 2) {
            o.vy -= 0.3f;
            if (o.y + o.vy > floor) return true;
            o.y = floor;
            o.NextPart();
            o.vy = 0.0f;
            o.vx = Roll(4) + 6.0f;
            return false;
        }
        if (o.y < floor) {
            KnockAway(o);
            return false;
        }
        if (floor < o.y) o.GotoPart(2);
    }
    if (o.part == 4 || o.part == 5) {
        o.vy -= 0.5f;
        if (o.vy < 0.0f && o.y + o.vy <= FloorUnder(o)) {
            o.y = FloorUnder(o);
            o.vx = 0.0f;
            o.vy = 0.0f;
            o.GotoPart(6);
            return false;
        }
    }
    if (o.part == 7 && Fade(o, 30, 31, kFadeToRed)) return false;
    return true;
}

void UpdateWalker(Object& o) {
    if (EndedByResult(o) || !WalkerGoesOn(o)) return;
    Move(o);
    if (OutOfStage(o)) {
        Die(o);
        return;
    }
    StepOrDie(o);
}

constexpr Object::Entry kWalkerObjectEntries[] = {
    {kObjectWalker, kObjectWalker, EnterWalker, UpdateWalker},
};

}  // namespace

namespace luddra {

std::span<const LuddraObject::Entry> WalkerObjects() {
    return kWalkerObjectEntries;
}

}  // namespace luddra
