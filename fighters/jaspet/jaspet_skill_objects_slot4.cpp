// The objects of the slot 4 skills. 825: the wave series' hand bursts (three variants).
// 826: the charged shot's rainbow charge at the hand (parts 0-1) with its trail (2), the
// seeker (3) with its glow (4) and sparkles (5), and the catcher at the fighter's side (6)
// with its glows (7). 827: the arc barrage's lobbed shots (0-6) with their sparks (7-13),
// and the glow on the fighter (14).
#include <algorithm>

#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_ids.h"
#include "fighters/jaspet/jaspet_object.h"
#include "fighters/jaspet/jaspet_object_steps.h"

namespace {

using namespace jaspet;
using namespace object_kit;
using Object = JaspetObject;

void SitAt(Object& o, const WorldPoint& at) {
    o.x = at.x;
    o.y = at.y;
}

// 825 -----------------------------------------------------------------------------------
constexpr std::int8_t kHandBurstIndex = 3;

void EnterHandBurst(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kHandBurstIndex;
    GotoStartPart(o);
    o.hitsLeft = 1;
}

void UpdateHandBurst(Object& o) {
    if (Erased(o)) return;
    o.CheckGrazed(0);
    o.CheckBulletClash(1);
    // The check can remove the burst only before frame 7; after that it plays to its end.
    if (o.frame < 7 && o.CheckOwnerHit(0, 2, 2)) {
        Die(o);
        return;
    }
    const Jaspet& owner = o.Owner();
    // The burst follows the hand until the owner leaves 560 and 561. The latch then holds it in
    // place, even if the owner starts the series again.
    if (o.counters[0] == 0) {
        if (owner.action == 560 || owner.action == 561) {
            SitAt(o, FramePointPosition(owner, kEffectPoint));
        } else {
            o.counters[0] = 1;
        }
    }
    Move(o);
    if (StepOrDie(o)) return;
    // The three variants are consecutive parts, so beginning part 1 or 2 after the step means this
    // variant has run out and must not turn into the next.
    if (PartJustBegun(o, 1) || PartJustBegun(o, 2)) Die(o);
}

// 826 -----------------------------------------------------------------------------------
constexpr std::int8_t kSeekerSkillIndex = 7;
constexpr std::int16_t kTrail = 2;
constexpr std::int16_t kSeekerPart = 3;
constexpr std::int16_t kSeekerGlow = 4;
constexpr std::int16_t kSeekerSparkle = 5;
constexpr std::int16_t kCatcher = 6;
constexpr std::int16_t kCatcherGlow = 7;
constexpr std::int16_t kMostCatches = 8;

// The parameters depend on the part: a trail takes hue and scale, a sparkle takes its hue, and the
// seeker takes heading, speed and, in the fourth place, its strength.
void EnterSeekerObject(Object& o) {
    EnsureParams(o, 4);
    o.skillSlot = kSeekerSkillIndex;
    GotoStartPart(o);
    switch (o.part) {
        case 0:
        case 1:
            // Grown by 0.06 a tick in UpdateChargeShot, which reaches full size on the seventeenth
            // update.
            SetScale(o, 0.0f);
            break;
        case kTrail:
            o.SetHueColor(static_cast<std::int32_t>(o.params[0]));
            SetScale(o, o.params[1]);
            break;
        case kSeekerPart: {
            const float strength = o.params[3];
            // Each comparison adds 0 or 1: strength 1 gives 3 hits, 2 gives 4, 5 gives 5 and 10
            // gives 6.
            o.hitsLeft = 3 + (strength >= 2.0f) + (strength >= 5.0f) + (strength >= 10.0f);
            const float glow[4] = {0.0f, 0.0f, static_cast<float>(kSeekerGlow), 0.0f};
            // The glow is made as a child because it reads the seeker's position and hue through
            // its parent on every tick.
            o.CreateChildObject(kObjectSeeker, o.x, o.y, o.facing, kLayerFront, glow, 4);
            break;
        }
        case kSeekerSparkle:
            o.SetHueColor(static_cast<std::int32_t>(o.params[0]));
            break;
        case kCatcher:
            o.hitsLeft = 1;
            break;
        case kCatcherGlow:
            SetAlpha(o, 0);
            SetScale(o, 0.75f + DrawF(6) * 0.1f);
            o.values[0] = DrawF(29) * 0.1f - 1.4f;
            o.values[1] = DrawF(29) * 0.1f - 1.4f;
            o.rotationZ = DrawF(359);
            o.rotationY = 40.0f + (15.0f - DrawF(30));
            o.rotationX = 15.0f - DrawF(30) - 25.0f * o.facing;
            break;
        default:
            break;
    }
}

// The owner still gathers (not yet loosing the seeker).
bool OwnerGathers(const Jaspet& owner) {
    // Gathering ends at frame 2 of part 2, though the action goes on; the charge and the catcher
    // both vanish then.
    return (owner.action == 565 || owner.action == 566) && !(owner.part == 2 && owner.frame == 2);
}

// False when removed.
bool UpdateChargeShot(Object& o) {
    const Jaspet& owner = o.Owner();
    if (!OwnerGathers(owner)) {
        Die(o);
        return false;
    }
    // Part 0 gathers at the same effect point as the other hand effects, part 1 at effect point 1.
    const WorldPoint target = FramePointPosition(owner, o.part == 0 ? kEffectPoint : 1);
    // Counter 0 is the hue, going once round the colours in 60 ticks.
    o.counters[0] = static_cast<std::int16_t>(o.counters[0] + 6);
    o.SetHueColor(o.counters[0]);
    SetScale(o, std::min(1.0f, o.scaleX + 0.06f));
    // The trail piece keeps the hue and scale of this moment, at the place the charge is about to
    // leave.
    Spawn(o, kObjectSeeker, o.x, o.y, o.facing, kLayerFront, o.counters[0], o.scaleX, kTrail);
    // A quarter of the remaining way is covered each tick: 40 away moves 10, then 30 away moves
    // 7.5. The horizontal speed is relative to the facing, hence the factor.
    o.vx = o.facing * (target.x - o.x) * 0.25f;
    o.vy = (target.y - o.y) * 0.25f;
    return true;
}

// False when removed.
bool UpdateSeekerFlight(Object& o) {
    if (o.CheckOwnerHit(0, 2, 2)) {
        Die(o);
        return false;
    }
    o.CheckGrazed(0);
    // Counter 0 is not reset, so only the first contact is held over: it leaves the result
    // standing at count 1 and clears it at count 2. Later contacts are cleared at once. A
    // destroying clash spends the remaining hits, which removes the seeker further down.
    if (o.hitResult != 0) {
        if (o.hitResult == kDestroyedInClash) o.hitsLeft = 0;
        ++o.counters[0];
        if (o.counters[0] > 1) o.hitResult = 0;  // the first contact holds one frame more
    }
    // This hue is shared: the sparkles get it as a parameter and the child glow reads it from its
    // parent.
    o.counters[1] = static_cast<std::int16_t>(o.counters[1] + 6);
    if (o.partTicks % 2 == 0) {
        Spawn(o, kObjectSeeker, o.x, o.y, o.facing, kLayerFront, o.counters[1], 0.0f,
              kSeekerSparkle);
    }
    if (o.hitsLeft < 1) {
        Die(o);
        return false;
    }
    o.TurnTowardTarget(0.0f, o.params[3] + 1.0f, 100.0f);
    // The velocity is rebuilt from heading and speed each tick, so changes to vx or vy made
    // elsewhere would not last.
    o.SetVelocityPolar(o.params[0], o.params[1]);
    const int level = o.Owner().effectiveSkillLevels[kSeekerSkillIndex];
    // Level and strength multiply: level 2 with strength 3 lives 15 + 36 = 51 ticks, while level 0
    // gives 15 whatever the strength.
    const float life = 15.0f + 6.0f * static_cast<float>(level) * o.params[3];
    if (o.x > 1480.0f || o.x < -200.0f || static_cast<float>(o.partTicks) > life) {
        Die(o);
        return false;
    }
    return true;
}

// False when removed.
bool UpdateCatcher(Object& o) {
    Jaspet& owner = o.Owner();
    if (!OwnerGathers(owner)) {
        Die(o);
        return false;
    }
    o.x = owner.x + owner.facing * 110.0f;
    o.y = owner.y + 100.0f;
    // A contact other than a lost clash counts as a catch. Clearing the result and restoring the
    // hit lets the catcher take the next one.
    if (o.hitResult != 0 && o.hitResult != kLostClash) {
        o.hitResult = 0;
        o.hitsLeft = 1;
        // The count is kept on the owner, so it outlives the catcher. At 8 a further catch gives
        // min(8, 9) and stays at 8.
        owner.actionCounter() = std::min<std::int16_t>(
            kMostCatches, static_cast<std::int16_t>(owner.actionCounter() + 1));
    }
    if (o.partTicks % 5 == 0) {
        const float glow[3] = {0.0f, 0.0f, static_cast<float>(kCatcherGlow)};
        o.CreateChildObject(kObjectSeeker, o.x, o.y, o.facing, kLayerFront, glow, 3);
    }
    return true;
}

// False when removed.
bool UpdateSeekerPart(Object& o) {
    switch (o.part) {
        case 0:
        case 1:
            return UpdateChargeShot(o);
        case kTrail:
            ScaleBy(o, 0.98f);
            return !FadeOut(o, 15);
        case kSeekerPart:
            return UpdateSeekerFlight(o);
        case kSeekerGlow: {
            CharacterObjectExBase* parent = o.parentObject;
            // The seeker's glow has no life of its own and goes when there is no parent.
            if (!parent) {
                Die(o);
                return false;
            }
            o.x = parent->x;
            o.y = parent->y;
            o.SetHueColor(parent->counters[1]);
            return true;
        }
        case kSeekerSparkle:
            ScaleBy(o, 0.96f);
            return !FadeOut(o, 15);
        case kCatcher:
            return UpdateCatcher(o);
        default:
            // Unlike the seeker's glow, a catcher's glow without a parent stays where it last was
            // and finishes its fade.
            if (o.parentObject) {
                o.x = o.parentObject->x;
                o.y = o.parentObject->y;
            }
            o.rotationZ -= 4.0f;
            ScaleBy(o, 0.98f);
            if (o.counters[0] == 0) {
                FadeIn(o, 10);
                return true;
            }
            return !FadeOut(o, 15);
    }
}

// Moving and stepping are common to the parts, so a part routine only sets position and velocity;
// false means the object is gone and neither may follow.
void UpdateSeeker(Object& o) {
    if (!UpdateSeekerPart(o)) return;
    Move(o);
    StepOrDie(o);
}

// 827 -----------------------------------------------------------------------------------
constexpr std::int8_t kArcIndex = 11;
constexpr std::int16_t kArcGlow = 14;
constexpr std::int32_t kArcLife = 89;

void EnterArcShot(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kArcIndex;
    GotoStartPart(o);
    if (o.part < kFirstSparkPart) {
        o.hitsLeft = 1;
        o.rotationZ = o.params[0];
        // Set once only: from here the flight changes vx and vy directly, so the launch parameters
        // no longer describe the motion.
        o.SetVelocityPolar(o.params[0], o.params[1]);
        SetScale(o, 0.8f + DrawF(40) * 0.01f);
    } else if (o.part < kArcGlow) {
        EnterSpark(o);
    }
}

void UpdateArcGlow(Object& o) {
    const Jaspet& owner = o.Owner();
    // The glow stays on the fighter until part 2 or another action. That tick only sets the latch;
    // the fade begins on the next one.
    if (o.counters[0] == 0) {
        if (owner.action >= 570 && owner.action <= 573 && owner.part < 2) {
            o.x = owner.x;
            o.y = owner.y;
        } else {
            o.counters[0] = 1;
        }
    } else if (FadeOut(o, 12)) {
        return;
    }
    StepOrDie(o);
}

void UpdateArcShot(Object& o) {
    if (o.part == kArcGlow) {
        UpdateArcGlow(o);
        return;
    }
    // Placed after the glow's branch, so this test covers the shots and sparks but not the glow on
    // the fighter.
    if (Erased(o)) return;
    if (o.part >= kFirstSparkPart) {
        UpdateSpark(o);
        return;
    }
    if (o.CheckOwnerHit(0, 0, 2)) {
        Die(o);
        return;
    }
    o.vx *= 0.98f;
    o.vy -= 0.25f;
    // The picture follows the path: equal forward and upward speeds give -45, and the angle turns
    // positive as the shot falls.
    o.rotationZ = -Atan2Deg(o.vy, o.vx);
    // Taken on fewer than one tick in ten on average, so the sparks come irregularly.
    if (Draw(99) < 8) {
        const float x = o.x + DrawF(50) - 25.0f;
        const float y = o.y + DrawF(50) - 25.0f;
        // 150 to about 210 degrees from the flight direction, a cone of 30 to either side of
        // straight back.
        const float direction = o.rotationZ + 150.0f + DrawF(60);
        Spark(o, kObjectArcShot, o.part, x, y, direction, DrawF(60) * 0.1f);
    }
    // Tested before the burst, so a shot that has left these limits disappears without one.
    if (o.x > 1380.0f || o.x < -100.0f || o.y > 1000.0f || o.y < -200.0f) {
        Die(o);
        return;
    }
    // A contact or the ninetieth tick bursts the shot in place of its move and step.
    if (o.hitResult != 0 || o.partTicks > kArcLife) {
        ProjectileBurst(o);
        return;
    }
    Move(o);
    StepOrDie(o);
}

constexpr JaspetObject::Entry kJaspetSkillObjectsSlot4[] = {
    {kObjectHandBurst, kObjectHandBurst, EnterHandBurst, UpdateHandBurst},
    {kObjectSeeker, kObjectSeeker, EnterSeekerObject, UpdateSeeker},
    {kObjectArcShot, kObjectArcShot, EnterArcShot, UpdateArcShot},
};

}  // namespace

namespace jaspet {

std::span<const JaspetObject::Entry> SkillObjectsSlot4() {
    // The span points at a constant table and needs no owner.
    return kJaspetSkillObjectsSlot4;
}

}  // namespace jaspet
