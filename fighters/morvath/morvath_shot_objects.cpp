// The shot 800 of the B attacks: the homing shot (part 0) that speeds up and scatters into
// shards (part 1) on contact, the spinning shot of the bursts (part 2) that sheds rings
// (part 3) and stops hitting after 60 ticks.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/random.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object_steps.h"

namespace {
namespace morvath_shot_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

constexpr std::int16_t kHomingPart = 0;
constexpr std::int16_t kShardPart = 1;
constexpr std::int16_t kSpinningPart = 2;
constexpr std::int16_t kRingPart = 3;
constexpr float kSpin = 12.5f;

void EnterShot(Object& o) {
    EnsureParams(o, 3);
    o.rotationZ = o.params[0];
    GotoStartPart(o);
    if (o.part == kHomingPart) o.hitsLeft = 1;
    if (o.part == kShardPart) SetScale(o, 1.0f + 0.01f * DrawF(50));
    if (o.part == kSpinningPart) o.hitsLeft = 3;
}

// Frames 0-1 home in; the first contact in frame 1 bursts into six shards; frame 2 fades.
// False when the frame ends early.
bool HomeIn(Object& o) {
    if (o.frame == 2) {
        o.vx = o.vy = 0.0f;
        ScaleBy(o, 0.99f);
        return !FadeOut(o, 10);
    }
    if (o.CheckOwnerHit(0, 0, 5)) {
        Die(o);
        return false;
    }
    o.TurnTowardTarget(0.0f, 0.5f, 100.0f);
    Head(o, o.params[0], o.params[1] + 0.1f * o.counters[0]);
    SetScale(o, 1.0f + 0.05f * static_cast<float>(o.RandomBetween(0, 4) - 2));
    o.CheckGrazed(3);
    o.CheckBulletClash(3);
    if (o.hitResult != 0 && o.frame == 1) {
        o.vx = o.vy = 0.0f;
        o.SetFrame(2);
        o.DetachRibbonTrail();
        for (int i = 0; i < 6; ++i) {
            const float angle = DrawF(360);
            const float speed = 8.0f + 0.1f * DrawF(70);
            Spawn(o, kObjectShot, o.x, o.y, o.facing, kLayerFront, angle, speed, 1.0f);
        }
        return false;
    }
    return true;
}

// False when it faded away.
bool Spin(Object& o) {
    o.rotationZ += kSpin;
    if (o.CheckGrazed(5)) o.hitsLeft = 0;
    o.params[1] = std::max(o.params[1] - 0.75f, 2.0f);
    Head(o, o.params[0], o.params[1]);
    if (o.hitResult != 0) {
        if (o.hitResult == kLostClash) o.hitsLeft = 0;
        ReHitCycle(o, 5, o.counters[0]);
    }
    if (o.hitsLeft <= 0) {
        ScaleBy(o, 0.9f);
        return !FadeOut(o, 20);
    }
    if (o.CheckOwnerHit(0, 0, 5)) {
        Die(o);
        return false;
    }
    if (o.partTicks >= 60) o.hitsLeft = 0;
    if (o.partTicks % 10 == 0) {
        Spawn(o, kObjectShot, o.x, o.y, o.facing, kLayerFront, o.rotationZ, 0.2f, 3.0f);
    }
    return true;
}

void UpdateShot(Object& o) {
    if (RemovedOutside(o, -100.0f, 1380.0f, -240.0f, 1240.0f) || RemovedByContact(o)) return;
    if (PartJustBegun(o, kHomingPart)) o.AttachRibbonTrail(kObjectShotTrail, 10.0f, 10, 1, 2);
    switch (o.part) {
        case kHomingPart:
            if (o.frame <= 2 && !HomeIn(o)) return;
            o.counters[0] += 2;
            break;
        case kShardPart:
            ScaleBy(o, 0.95f);
            Head(o, o.params[0], o.params[1]);
            o.params[1] = std::max(o.params[1] - 0.25f, 0.5f);
            if (FadeOut(o, 20)) return;
            break;
        case kSpinningPart:
            if (!Spin(o)) return;
            break;
        case kRingPart:
            ScaleUp(o, 0.1f);
            o.rotationZ += kSpin;
            if (FadeOut(o, 20)) return;
            break;
        default:
            break;
    }
    // A homing shot whose frames ran out ends instead of turning into a shard.
    MoveAndStep(o, kShardPart);
}

constexpr MorvathObject::Entry kMorvathShotObjects[] = {
    {kObjectShot, kObjectShot, EnterShot, UpdateShot},
};

}  // namespace morvath_shot_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> ShotObjects() {
    return morvath_shot_objects_local::kMorvathShotObjects;
}

}  // namespace morvath
