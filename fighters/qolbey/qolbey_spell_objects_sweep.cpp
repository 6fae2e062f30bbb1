// The carrier 857 of the sweep 607, which keeps going through its owner's freeze: the pull
// (parts 1 and 2) drifting back and up from where Qolbey stood; the rider (part 3) racing
// across the stage, raising dust near the floor, trailing sparks (part 5) and taking its
// owner along once it has passed it; the companion (part 4) that strikes beside the rider
// while the owner is carried.
#include <algorithm>
#include <cstdint>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/random.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_object.h"
#include "fighters/qolbey/qolbey_spell_ids.h"

namespace {
namespace spell_objects_sweep_local {

using namespace qolbey;
using namespace object_kit;
using Object = QolbeyObject;

constexpr int kPullPart = 1;
constexpr int kPullEnds = 3;  // the pull's animation running on into the rider's part
constexpr int kRiderPart = 3;
constexpr int kCompanionPart = 4;
constexpr int kSparkPart = 5;
constexpr int kCarriedPart = 2;  // of the owner's sweep
constexpr float kRaceSpeed = 80.0f;
constexpr float kDustBelow = 150.0f;
constexpr std::int32_t kEffectDust = 127;
constexpr float kRaceEndsRight = 2000.0f;
constexpr float kRaceEndsLeft = -720.0f;

void EnterCarrier(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.freezeExempt = 1;
    if (o.part == kCompanionPart) {
        o.hitsLeft = 1;
        o.hitResult = kHitNone;
    }
    if (o.part == kSparkPart) o.rotationZ = DrawF(360);
}

bool OwnerCarried(const Object& o) {
    const Qolbey& owner = o.Owner();
    return owner.action == kSpellSweep && owner.part == kCarriedPart;
}

void Pull(Object& o) {
    o.vx = -30.0f;
    o.vy = 9.99f;
    Move(o);
    StepAndRelease(o, kPullEnds);
}

// False when the rider has left the stage far behind (and ended).
bool Race(Object& o) {
    Qolbey& owner = o.Owner();
    o.vx = kRaceSpeed;
    o.vy = 0.0f;
    if (o.y <= kDustBelow) o.CreateEffect(kEffectDust, o.x, 0.0f, o.facing, 1);
    if (o.partTicks % 2 == 0) {
        const float angle = static_cast<float>(static_cast<std::int32_t>(RandomU32() % 80) - 40);
        const float speed = static_cast<float>(RandomU32() % 15 + 10);
        Spawn(o, kObjectSweepCarrier, o.x - 83.0f * o.facing, o.y + 77.0f,
              static_cast<std::int8_t>(-o.facing), 1, angle, speed, kSparkPart);
    }
    if (OwnerCarried(o) && (o.x - owner.x) * o.facing > 0.0f) owner.vx = kRaceSpeed;
    if (o.x > kRaceEndsRight || o.x < kRaceEndsLeft) {
        // Only the sweep waits for the rider: an owner already in another action keeps its
        // counters.
        if (owner.action == kSpellSweep) owner.actionCounters[0] = 1;
        Die(o);
        return false;
    }
    Move(o);
    return true;
}

bool Accompany(Object& o) {
    if (!OwnerCarried(o)) {
        Die(o);
        return false;
    }
    o.vx = kRaceSpeed;
    o.vy = 0.0f;
    Move(o);
    return true;
}

bool Spark(Object& o) {
    o.params[1] = std::max(1.0f, o.params[1] - 0.5f);
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.rotationZ += 12.0f;
    ScaleUp(o, 0.01f);
    if (FadeOut(o, 10)) return false;
    Move(o);
    return !DiesOffStage(o);
}

void UpdateCarrier(Object& o) {
    bool live = true;
    switch (o.part) {
        case kPullPart:
        case kPullPart + 1:
            Pull(o);
            return;
        case kRiderPart:
            live = Race(o);
            break;
        case kCompanionPart:
            live = Accompany(o);
            break;
        case kSparkPart:
            live = Spark(o);
            break;
        default:
            break;
    }
    if (live) StepOrDie(o);
}

constexpr Object::Entry kSpellSweepObjectEntries[] = {
    {kObjectSweepCarrier, kObjectSweepCarrier, EnterCarrier, UpdateCarrier},
};

}  // namespace spell_objects_sweep_local
}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> SpellSweepObjects() {
    return spell_objects_sweep_local::kSpellSweepObjectEntries;
}

}  // namespace qolbey
