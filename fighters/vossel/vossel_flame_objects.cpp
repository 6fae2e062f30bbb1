// The flames 848 that ride the fighter through its air attacks and the dash B: part 0 (322,
// 418, 696), part 1 (306, 408, throwing sparks), part 2 (the sparks), part 3 (307's rush),
// part 4 (308's slam, whose contact is the fighter's).
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/random.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object_steps.h"

namespace {
namespace vossel_flame_objects_local {

using namespace vossel;
using Object = VosselObject;
using object_kit::DrawF;

// Ties each flame to the fighter's current action and kills it when that action is over.
// EnterFlame sets up the start part; UpdateFlame then decides whether the flame still lives, lets
// Ride put it on the fighter, and steps the animation last. Part 1 spawns the part 2 sparks, which
// move by themselves through RunSpark and end by fading.
constexpr int kSpin = 1;  // values

void EnterFlame(Object& o) {
    object_kit::GotoStartPart(o);
    o.rotationZ = o.Param(0);
    if (o.part == 2) o.values[kSpin] = RandomInt(100) >= 50 ? -1.0f : 1.0f;
    if (o.part == 4) o.hitsLeft = 1;
}

bool OwnerIn(const Vossel& owner, std::initializer_list<std::int16_t> actions) {
    return std::find(actions.begin(), actions.end(), owner.action) != actions.end();
}

// On the fighter (plus its velocity where `ahead`), with its facing.
void Ride(Object& o, bool ahead) {
    const Vossel& owner = o.Owner();
    o.facing = owner.facing;
    // vx is relative to the facing, so it is multiplied by it here; vy is not.
    o.x = owner.x + (ahead ? owner.facing * owner.vx : 0.0f);
    o.y = owner.y + (ahead ? owner.vy : 0.0f);
}

void ThrowSpark(Object& o) {
    const float dy = 50.0f + DrawF(150);
    const float dx = 100.0f - DrawF(200);
    const float angle = DrawF(360);
    const float speed = 1.0f + 0.1f * DrawF(10);
    object_kit::Spawn(o, kObjectFlame, o.x + dx, o.y + dy, o.facing, kLayerFront, angle, speed,
                      2.0f);
}

// Answers true once the spark has faded. The position advances twice a call, before and after the
// fade, so a spark covers 2 * vx across but only 0.5 * vy up or down. Speed drops by 0.5 a call to
// a floor of 0.5: 1.5, 1.0, 0.5.
bool RunSpark(Object& o) {
    PolarVelocity(o);
    object_kit::EnsureParams(o, 3);
    o.params[1] = std::max(0.5f, o.params[1] - 0.5f);
    o.x += o.facing * o.vx;
    o.y += 0.25f * o.vy;
    o.rotationZ += o.values[kSpin];
    object_kit::ScaleUp(o, 0.02f);
    if (Fade(o, 5)) return true;
    o.x += o.facing * o.vx;
    o.y += 0.25f * o.vy;
    return false;
}

void UpdateFlame(Object& o) {
    Vossel& owner = o.Owner();
    bool lives = true;
    switch (o.part) {
        case 0:
            lives = OwnerIn(owner, {322, 418, 696});
            if (lives) Ride(o, false);
            break;
        case 1:
            lives = OwnerIn(owner, {306, 408});
            if (lives) {
                Ride(o, false);
                for (int frame = 3; frame <= 6; ++frame) {
                    if (o.frame == frame && o.frameTimer == 0) ThrowSpark(o);
                }
            }
            break;
        case 2:
            if (owner.hitStop == 0 && RunSpark(o)) return;
            break;
        case 3:
            lives = owner.action == 307 && owner.part == 1;
            if (lives) Ride(o, true);
            break;
        case 4:
            o.CheckGrazed(0);
            // Copied only when there is a contact, so an empty result does not wipe what the
            // fighter already has.
            if (o.hitResult != 0) owner.hitResult = o.hitResult;
            lives = owner.action == 308 && owner.part >= 5;
            if (lives) Ride(o, true);
            break;
        default:
            break;
    }
    if (!lives) {
        object_kit::Die(o);
        return;
    }
    // Comes after the life check: a flame whose action is over dies even in hit stop, while a
    // living one holds its frame.
    if (owner.hitStop != 0) return;
    const std::int16_t part = o.part;
    if (object_kit::StepOrDie(o)) return;
    // The next part number belongs to another kind of flame. Without this, a part 0 flame that
    // runs out would carry on as part 1 and throw sparks.
    if ((part == 0 || part == 1 || part == 4) && o.part != part) object_kit::Die(o);
}

constexpr Object::Entry kVosselFlameObjects[] = {
    {kObjectFlame, kObjectFlame, EnterFlame, UpdateFlame},
};

}  // namespace vossel_flame_objects_local
using namespace vossel_flame_objects_local;
}  // namespace

namespace vossel {

std::span<const VosselObject::Entry> FlameObjects() {
    return kVosselFlameObjects;
}

}  // namespace vossel
