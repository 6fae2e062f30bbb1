// The mark 827 of skills 570-573: B places a turning mark with two rings at the hand (after a
// placing glow); C arms every mark, which then fires a shot every 8 - L counts straight away
// from the fighter's chest, with a flash, until it has counted 60. An unarmed mark fades after
// 420 ticks.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object_steps.h"

namespace {
namespace vossel_mark_objects_local {

using namespace vossel;
using Object = VosselObject;
using object_kit::DrawF;

// These are the part numbers of object 827, and the mark itself is part 0. RunShot reaches the hit
// flash with NextPart, so kHitFlash must stay the number right after kShot.
constexpr std::int16_t kShot = 1;
constexpr std::int16_t kHitFlash = 2;
constexpr std::int16_t kFlash = 3;
constexpr std::int16_t kPlacingGlow = 4;
constexpr std::int16_t kArmingFlash = 5;
constexpr std::int16_t kRings = 6;
constexpr std::int16_t kSigil = 7;
constexpr float kShotSpeed = 25.0f;
constexpr int kSoundShot = 66;
constexpr std::int16_t kLastCount = 60;
constexpr std::int32_t kUnarmedTicks = 420;
// Counters.
constexpr int kCount = 0;  // 0 unarmed; armed, the counts since
// Once set, it is not cleared here: RunMark then only turns and fades the mark, so it can neither
// arm nor fire again.
constexpr int kStopped = 1;

// GotoStartPart comes first because the switch sets the object up by the part it has just taken.
// The rings a mark spawns enter here with kRings, so they spawn no rings of their own.
void EnterMark(Object& o) {
    object_kit::GotoStartPart(o);
    o.skillSlot = kMarkIndex;
    switch (o.part) {
        case 0:
            object_kit::SpawnChild(o, kObjectMark, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                                   kRings);
            // The second ring gets the opposite facing, and since RunRings turns rotationY by
            // facing, the two rings turn opposite ways about that axis.
            object_kit::SpawnChild(o, kObjectMark, o.x, o.y, static_cast<std::int8_t>(-o.facing),
                                   kLayerFront, 0.0f, 0.0f, kRings);
            break;
        case kShot:
            o.hitsLeft = 1;
            o.AttachRibbonTrail(kObjectThinTrail, 60.0f, 3, 1, 2);
            break;
        case kFlash:
        case kArmingFlash:
            o.rotationZ = DrawF(360);
            break;
        case kRings:
            object_kit::SetAlpha(o, 0);
            break;
        case kSigil:
            o.rotationZ = -o.Param(0);
            break;
        default:
            break;
    }
}

// Each mark asks this for itself every tick until it is armed, so one cast of 571 or 573 arms all
// the marks that are out.
bool OwnerArms(const Vossel& owner) {
    return (owner.action == 571 || owner.action == 573) && owner.part == 1;
}

// A shot straight away from the fighter's chest, with its flash.
void Fire(Object& o) {
    Vossel& owner = o.Owner();
    const float chestX = owner.x + 10.0f * owner.facing;
    const float chestY = owner.y + 140.0f;
    // Multiplying by the mark's facing mirrors x, so the angle is relative to that facing. With a
    // mark level with the chest and 100 ahead, the arctangent is 180 and the shot leaves at 0,
    // straight forward; 100 behind, it is 0 and the shot leaves at 180.
    const float a = 180.0f - Atan2Deg(chestY - o.y, (chestX - o.x) * o.facing);
    SpawnHere(o, kObjectMark, a, kShotSpeed, kShot);
    SpawnHere(o, kObjectMark, a, 0.25f, kFlash);
    owner.PlayCharacterSound(kSoundShot);
}

void RunMark(Object& o) {
    o.rotationZ += 2.0f;
    if (o.counters[kStopped]) {
        if (!Fade(o, 7)) object_kit::StepOrDie(o);
        return;
    }
    if (o.partTicks % 10 == 0) SpawnHere(o, kObjectMark, o.rotationZ, 0.0f, kSigil);
    if (EndedByOwnerHit(o, 3, 5)) return;
    const Vossel& owner = o.Owner();
    // Arming works only from 0, so a second cast does not restart the count.
    if (o.counters[kCount] == 0 && OwnerArms(owner)) o.counters[kCount] = 1;
    if (o.counters[kCount] > 0) {
        // The tick that arms the mark also raises the count from 1 to 2, so the first shot goes
        // out at once. At level 0 shots fall on counts 2, 10, 18 and so on to 58, eight in all; at
        // level 4 every fourth count gives fifteen. The remainder can be 2 only while the interval
        // is above 2, so the level must not pass 5.
        ++o.counters[kCount];
        const int every = 8 - fighter_kit::SkillLevel(owner, kMarkIndex);
        if (o.counters[kCount] % every == 2) Fire(o);
        if (o.counters[kCount] >= kLastCount) o.counters[kStopped] = 1;
    } else if (o.partTicks >= kUnarmedTicks) {
        o.counters[kStopped] = 1;
    }
    object_kit::StepOrDie(o);
}

void RunShot(Object& o) {
    if (EndedByOwnerHit(o, 0, 3)) return;
    if (o.hitResult != 0) {
        o.vx = 0.0f;
        o.vy = 0.0f;
        o.NextPart();
        o.DetachRibbonTrail();
        return;
    }
    // The velocity is set anew from the polar parameters each tick, and the move comes before the
    // bounds test so that the test sees the new position.
    PolarVelocity(o);
    object_kit::Move(o);
    if (EndedOutside(o, -100.0f, 1380.0f, -300.0f, 1000.0f)) return;
    object_kit::StepOrDie(o);
}

bool RunRings(Object& o) {
    o.rotationZ -= 5.0f;
    o.rotationY += static_cast<float>(o.facing);
    o.rotationX += 1.0f;
    // This test must come before the lines below read the parent's position. Orphaned rings stay
    // where they are, shrinking and fading.
    if (ParentGone(o)) {
        object_kit::ScaleBy(o, 0.98f);
        return Fade(o, 10);
    }
    object_kit::SetAlpha(o, std::min(255, object_kit::Alpha(o) + 20));
    o.x = o.parent->x;
    o.y = o.parent->y;
    return false;
}

// The mark and the shot step themselves and return. The other parts share the step at the end,
// which is skipped once a fade has ended the object.
void UpdateMark(Object& o) {
    bool ended = false;
    switch (o.part) {
        case 0:
            RunMark(o);
            return;
        case kShot:
            RunShot(o);
            return;
        case kPlacingGlow: {
            const Vossel& owner = o.Owner();
            if (!(owner.action >= 570 && owner.action <= 573 && owner.part == 0)) {
                object_kit::Die(o);
                return;
            }
            const WorldPoint hand = FramePointPosition(owner, kEffectPoint);
            o.x = hand.x;
            o.y = hand.y;
            break;
        }
        case kHitFlash:
            object_kit::ScaleBy(o, 0.98f);
            ended = Fade(o, 15);
            break;
        case kFlash:
        case kArmingFlash:
            // The spawn's speed argument serves here as growth per tick: Fire's 0.25 drops by 0.02
            // a tick and then holds at 0.02.
            object_kit::EnsureParams(o, 2);
            object_kit::ScaleUp(o, o.params[1]);
            o.params[1] = std::max(0.02f, o.params[1] - 0.02f);
            ended = Fade(o, 15);
            break;
        case kRings:
            ended = RunRings(o);
            break;
        default:
            object_kit::ScaleUp(o, 0.015f);
            ended = Fade(o, 10);
            break;
    }
    if (!ended) object_kit::StepOrDie(o);
}

constexpr Object::Entry kVosselMarkObjects[] = {
    {kObjectMark, kObjectMark, EnterMark, UpdateMark},
};

}  // namespace vossel_mark_objects_local
using namespace vossel_mark_objects_local;
}  // namespace

namespace vossel {

std::span<const VosselObject::Entry> MarkObjects() {
    return kVosselMarkObjects;
}

}  // namespace vossel
