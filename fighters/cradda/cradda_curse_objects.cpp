// The curse orb 825 (homing; a touch lays the hex on the opponent, longer for a clean hit),
// its sparks and the hex marks, and the trap seals 827 that circle the opponent while the
// trap is laid.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"

namespace {
namespace cradda_curse_objects_local {

using namespace cradda;
using object_kit::DrawF;

constexpr std::int8_t kCurseSkill = 3;
constexpr std::int8_t kTrapSkill = 11;
constexpr int kCurseLevelIndex = 3;
constexpr std::int16_t kGuarded = 2;
constexpr std::int16_t kHitNoStagger = 7;
constexpr int kBurstSparks = 8;
constexpr std::int16_t kTrapMark = 5;
constexpr std::int16_t kTrapDrift = 4;

// Parts 0, 8 and 9 run as the orb and 1 to 3 as sparks; other parts are treated as hex marks, so a
// new part number must be placed in one of these tests.
bool IsOrb(std::int16_t part) {
    return part == 0 || part == 8 || part == 9;
}
bool IsSpark(std::int16_t part) {
    return part >= 1 && part <= 3;
}

void EnterCurseOrb(CraddaObject& o) {
    o.skillSlot = kCurseSkill;
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 4);
    if (IsSpark(o.part)) {
        RandomRotation(o);
        RandomSpin(o);
        o.scaleX = 0.5f + 0.1f * DrawF(5);
        o.scaleY = 0.5f + 0.1f * DrawF(5);
    } else if (!IsOrb(o.part)) {
        o.scaleX = 0.5f + 0.1f * DrawF(10);
        o.scaleY = 1.0f + 0.1f * DrawF(10);
    }
}

// A touch of the armed orb lays a hex of a random kind; the hex keeps the longest offer.
void LayHex(CraddaObject& o, int level) {
    Cradda& owner = o.Owner();
    std::int32_t offer = 0;
    if (o.hitResult == 1) {
        owner.hexKind = static_cast<std::int32_t>(RandomInt(3)) + 1;
        // At level 2 a clean hit offers (2 + 5) * 60 = 420 ticks, while a guarded or unstaggered
        // one offers 2 * 30 = 60.
        offer = (level + 5) * 60;
    } else if (o.hitResult == kGuarded || o.hitResult == kHitNoStagger) {
        owner.hexKind = static_cast<std::int32_t>(RandomInt(3)) + 1;
        offer = level * 30;
    } else {
        return;
    }
    // The kind has already been redrawn, so a shorter offer changes the hex without cutting its
    // time.
    owner.hexTimer = std::max(owner.hexTimer, offer);
    // Marks this contact as used. RunOrb clears it when the orb re-arms, so a standing result lays
    // one hex rather than a new one every tick.
    o.counters[2] = 1;
}

// The burst's sparks fly up and out (45 - RandomInt(270)); the orb's own sparks any way.
void Sparks(CraddaObject& o, int count, bool burst) {
    for (int i = 0; i < count; ++i) {
        const float angle = burst ? 45.0f - DrawF(270) : DrawF(360);
        const float speed = 4.0f + DrawF(burst ? 8 : 4);
        const float part = 1.0f + DrawF(3);
        SpawnFrom(o, kObjectCurseOrb, o.x, o.y, o.facing, angle, speed, part);
    }
}

bool OwnerRestarted(const CraddaObject& o) {
    const Cradda& owner = o.Owner();
    // True while the owner stands on the very first frame of actions 560 to 564. RunOrb asks only
    // once the orb is armed, so a growing orb is not burst by it.
    return owner.action >= 560 && owner.action <= 564 && owner.part == 0 && owner.frame == 0;
}

// False when the orb ended.
bool RunOrb(CraddaObject& o) {
    if (EndedByClash(o) || EndedByOwnerHit(o, 0, 3, 5)) return false;
    const int level = o.Owner().effectiveSkillLevels[kCurseLevelIndex];
    o.TurnTowardTarget(0.0f, 180.0f, 100.0f);
    // Speed pulses between 4 and 0 over 60 ticks: 4 at tick 0, 0 at tick 30, 4 again at tick 60.
    // It is set before PolarVelocity so the new speed counts this tick.
    o.params[1] = 2.0f + 2.0f * CosDeg(static_cast<float>(o.partTicks) * 6.0f);
    PolarVelocity(o);
    if (o.counters[0] == 0) {
        // values[2] is the growth factor, about 20 ticks from 0 to 1. The four hits are given only
        // at full size, which switches the orb to its armed state for good.
        o.values[2] += 0.05f;
        if (o.values[2] >= 1.0f) {
            o.values[2] = 1.0f;
            o.counters[0] = 1;
            o.hitsLeft = 4;
        }
    } else {
        // A guard spends the remaining hits, yet LayHex runs before the life test, so the short
        // hex is laid before the orb bursts.
        if (o.hitResult == kGuarded) o.hitsLeft = 0;
        if (object_kit::ReArm(o, 4, o.counters[1])) o.counters[2] = 0;
        if (o.hitResult != 0 && o.counters[2] == 0) LayHex(o, level);
        // In ticks: level 2 with a fourth parameter of 1 gives 2 * 60 + 120 + 60 = 300.
        const float life = static_cast<float>(level * 60 + 120) + o.Param(3) * 60.0f;
        if (o.hitsLeft < 1 || static_cast<float>(o.partTicks) >= life || OwnerRestarted(o)) {
            o.PlayCharacterSound(kSoundCurseBurst);
            Sparks(o, kBurstSparks, true);
            object_kit::Die(o);
            return false;
        }
        if (o.partTicks % 30 == 0) Sparks(o, 2, false);
    }
    const float t = static_cast<float>(o.partTicks);
    // Width and height swing between 0.8 and 1.0 a quarter turn apart, so the orb wobbles instead
    // of simply pulsing; at tick 0 it is 0.9 wide and 1.0 high. The growth factor scales both.
    o.scaleX = (0.9f + 0.1f * SinDeg(8.0f * t)) * o.values[2];
    o.scaleY = (0.9f + 0.1f * SinDeg(8.0f * t + 90.0f)) * o.values[2];
    o.CheckGrazed(1);
    if (object_kit::DiesOffStage(o)) return false;
    return true;
}

void UpdateCurseOrb(CraddaObject& o) {
    if (IsOrb(o.part)) {
        if (!RunOrb(o)) return;
    } else if (IsSpark(o.part)) {
        o.rotationZ += o.values[0];
        object_kit::ScaleUp(o, 0.01f);
        o.params[1] *= 0.95f;
        PolarVelocity(o);
        o.values[0] += 0.005f;
        // The push is added after PolarVelocity, which sets the velocity anew from angle and
        // speed. values[0] is both the spin and this push, and it grows by 0.005 a tick.
        o.vy += o.values[0];
        if (object_kit::FadeOut(o, 4)) return;
    } else {
        o.vy -= 0.1f;
        o.y += o.vy;
        // Kept to notice the animation running into the next part, which ends the mark.
        const std::int16_t part = o.part;
        if (object_kit::StepOrDie(o)) return;
        if (o.part != part) object_kit::Die(o);
        return;
    }
    MoveAndStep(o);
}

void EnterTrapSeal(CraddaObject& o) {
    o.skillSlot = kTrapSkill;
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 3);
    if (o.part == kTrapDrift) {
        o.scaleX = 0.75f + 0.01f * DrawF(75);
        o.scaleY = 0.75f + 0.01f * DrawF(75);
    } else {
        // Starts at nothing; UpdateTrapSeal adds 0.05 a tick, reaching full size in about 20.
        object_kit::SetScale(o, 0.0f);
    }
}

void UpdateTrapSeal(CraddaObject& o) {
    if (o.part == kTrapDrift) {
        o.vy -= 0.025f;
        o.y += o.vy;
        object_kit::StepOrDie(o);
        return;
    }
    Cradda& owner = o.Owner();
    // counters[0] is 0 while the seal circles and 1 once it fades. Nothing here sets it back, so a
    // trap laid again needs new seals.
    if (o.counters[0] == 0) {
        o.rotationZ += 2.0f;
        object_kit::SetScale(o, std::min(1.0f, o.scaleX + 0.05f));
        if (owner.trapCondition == 0) {
            o.counters[0] = 1;
            owner.trapMarksPlaced = 0;
        } else if (owner.target) {
            // One degree a tick makes a full turn in 360 ticks, while the radius swings between 65
            // and 135. Height uses a quarter of the radius, flattening the circle into an ellipse
            // centred 100 above the target. At params[0] 90 and radius 100 the seal is 75 above
            // the target's y, on the near side.
            o.params[0] += 1.0f;
            o.params[1] = 100.0f + 35.0f * SinDeg(2.0f * static_cast<float>(o.partTicks));
            const float angle = -o.params[0];
            o.x = owner.target->x + o.facing * CosDeg(angle) * o.params[1];
            o.y = owner.target->y + 100.0f + 0.25f * o.params[1] * SinDeg(angle);
            // The lower half of the ellipse passes in front and the upper half behind, which makes
            // the seals seem to go round the opponent.
            o.layer = SinDeg(angle) <= 0.0f ? kLayerFront : kLayerBack;
        }
    }
    // Not an else branch: the tick that finds the trap gone also starts the fade.
    if (o.counters[0] == 1 && object_kit::FadeOut(o, 5)) return;
    object_kit::StepOrDie(o);
}

constexpr CraddaObject::Entry kCraddaCurseObjects[] = {
    {kObjectCurseOrb, kObjectCurseOrb, EnterCurseOrb, UpdateCurseOrb},
    {kObjectTrapSeal, kObjectTrapSeal, EnterTrapSeal, UpdateTrapSeal},
};

}  // namespace cradda_curse_objects_local
using namespace cradda_curse_objects_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> CurseObjects() {
    return kCraddaCurseObjects;
}

}  // namespace cradda
