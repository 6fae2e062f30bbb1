// The objects of the story rush 720. 910: the orbs circling the rushing fighter (part 0),
// the sweeping glows (1), sparks (2), the body flame and its twin (3, 4), the glow of the
// charge (5) and the warning line's bands (6, 7); their animation holds while the fighter is
// in hit-stop. 911: the growing orbs it trails, with their pulse rings.
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object_steps.h"
#include "fighters/vossel/vossel_story.h"

namespace {
namespace vossel_story_rush_objects_local {

using namespace vossel;
using Object = VosselObject;
using object_kit::DrawF;

// Runs two kinds of object for the rush, each as a small state machine on o.part: the Enter method
// sets up the start part, then the Update method runs that part's step each tick and moves and
// animates the object unless the step ended it. The body pieces read the owner's action, part,
// position and hit-stop to stay on the fighter and die once the rush stops, while sparks and balls
// fly on their own polar velocity. Several parts spawn further parts of the same object.
constexpr int kRearm = 0;      // counters
constexpr int kGrowth = 0;     // values: the orb's growth; the glow's sweep; the band's scroll
constexpr int kLastAngle = 1;  // values: the orb's angle, kept through the owner's hit-stop
constexpr std::int16_t kOrbit = 0;
constexpr std::int16_t kSweep = 1;
constexpr std::int16_t kSpark = 2;
constexpr std::int16_t kBodyFlame = 3;
constexpr std::int16_t kTwinFlame = 4;
constexpr std::int16_t kChargeGlow = 5;
constexpr std::int16_t kHumBand = 6;
constexpr int kSoundHum = 13;
// The rush action runs its Rush step in this same part, so the two numbers must change together.
constexpr std::int16_t kRushingPart = 3;

bool OwnerRushing(const Vossel& owner) {
    return owner.action == kStoryRush && owner.part == kRushingPart;
}

// The third spawn parameter picks the start part, so a child given 2 begins as a spark and one
// given 4 as the twin flame. Neither of those spawns children here, which ends the chain.
void EnterRushOrb(Object& o) {
    object_kit::GotoStartPart(o);
    o.rotationZ = o.Param(0);
    switch (o.part) {
        case kOrbit:
            o.hitsLeft = 1;
            break;
        case kSweep:
            o.vx = 0.0f;
            o.vy = 0.0f;
            object_kit::SpawnChild(o, kObjectRushOrb, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                                   2.0f);
            break;
        case kBodyFlame:
            object_kit::SpawnChild(o, kObjectRushOrb, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                                   4.0f);
            break;
        case kTwinFlame:
            o.hitsLeft = 15;
            break;
        case kChargeGlow:
            o.pivotX = 0.0f;
            o.pivotY = 95.0f;
            break;
        case kHumBand:
        case kHumBand + 1:
            object_kit::SetScale(o, 2.0f);
            object_kit::SetAlpha(o, 0);
            break;
        default:
            break;
    }
}

// Part 0: circles the fighter's body, drawn behind it on the far side of the circle.
void RunOrbit(Object& o) {
    Vossel& owner = o.Owner();
    if (!OwnerRushing(owner)) {
        object_kit::Die(o);
        return;
    }
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    // The counter climbs only while a contact is recorded. On the tenth such tick the result is
    // cleared and one hit is given back, so the orb can strike again during a long rush.
    if (o.hitResult != 0 && ++o.counters[kRearm] >= 10) {
        o.hitResult = 0;
        o.hitsLeft = 1;
        o.counters[kRearm] = 0;
    }
    o.facing = owner.facing;
    // Angle and growth advance only outside hit-stop, so the orb holds its place on the circle
    // while the fighter is frozen. At 22.5 degrees a tick a lap takes 16 ticks, and start angles
    // of 90 and -90 keep two orbs opposite each other.
    if (owner.hitStop == 0) {
        o.values[kLastAngle] = 22.5f * static_cast<float>(o.partTicks) + o.Param(0);
        o.values[kGrowth] = std::min(2.0f, o.values[kGrowth] + 0.15f);
    }
    const float a = -o.values[kLastAngle];
    const float across = CosDeg(a);
    // The circle is seen nearly edge-on: 10 units to either side but 75 up and down. With across
    // at 1 the orb is 55 ahead of the owner, on the back layer and at 0.85 of its growth; at -1 it
    // is 35 ahead, in front and at 1.15.
    o.x = owner.x + 45.0f * owner.facing + o.facing * 10.0f * across;
    o.y = owner.y + 115.0f + 75.0f * SinDeg(a);
    o.layer = across > 0.0f ? kLayerBack : kLayerFront;
    o.rotationZ = 30.0f * SinDeg(a);
    object_kit::SetScale(o, (1.0f - 0.15f * across) * o.values[kGrowth]);
}

// Part 1: a glow sweeping along the body.
bool RunSweep(Object& o) {
    const Vossel& owner = o.Owner();
    if (!OwnerRushing(owner)) {
        object_kit::Die(o);
        return true;
    }
    // Four degrees a tick: the glow starts 150 ahead of the owner at scale 0, and at 90 degrees is
    // 150 behind at scale 4. By tick 45 it would be 450 behind and back at scale 0, unless the
    // fade ends it sooner.
    const int angle = 4 * o.partTicks;
    o.values[kGrowth] = 300.0f * CosDegInt(angle);
    object_kit::SetScale(o, 4.0f * SinDegInt(angle));
    o.x = owner.x + owner.facing * (o.values[kGrowth] - 150.0f);
    o.y = owner.y + 115.0f;
    return TintFade(o, 10);
}

// Sparks slow and shrink from the start but begin to fade only at tick 20. The vertical bounds are
// so wide that in practice only leaving the sides ends one early.
bool RunSpark(Object& o) {
    object_kit::EnsureParams(o, 3);
    o.params[1] *= 0.95f;
    object_kit::ScaleBy(o, 0.99f);
    PolarVelocity(o);
    if (o.partTicks >= 20 && TintFade(o, 10)) return true;
    return EndedOutside(o, -100.0f, 1380.0f, -100000.0f, 100000.0f);
}

// Parts 3 and 4: the flame on the rushing body; the body flame throws sparks and glows.
bool RunFlame(Object& o) {
    Vossel& owner = o.Owner();
    if (!OwnerRushing(owner)) {
        object_kit::Die(o);
        return true;
    }
    // Only the body flame emits, so its twin does not double the effect. Sparks come on every
    // call, even in hit-stop, but a sweep needs a fifth tick and a moving owner, so none pile up
    // on a frozen body.
    if (o.part == kBodyFlame) {
        const float angle = DrawF(360);
        const float speed = DrawF(5) + 3.0f;
        const float dy = 100.0f - DrawF(200);
        const float dx = 50.0f - DrawF(100);
        object_kit::Spawn(o, kObjectRushOrb, o.x + dx, o.y + dy, o.facing, kLayerFront, angle,
                          speed, 2.0f);
        if (owner.hitStop == 0 && o.partTicks % 5 == 0) {
            object_kit::Spawn(o, kObjectRushOrb, owner.x + 165.0f * owner.facing, owner.y + 115.0f,
                              owner.facing, kLayerFront, 0.0f, 0.0f, 1.0f);
        }
    }
    o.rotationZ = DrawF(360);
    o.x = owner.x + 50.0f * owner.facing;
    o.y = owner.y + 115.0f;
    // The shared update still calls Move after this step, so leftover velocity would push the
    // flame off the body.
    o.vx = 0.0f;
    o.vy = 0.0f;
    return false;
}

// Part 5: the glow of the charge, under the fighter's chest until the rush.
bool RunChargeGlow(Object& o) {
    const Vossel& owner = o.Owner();
    if (owner.action != kStoryRush || owner.part > 2) {
        object_kit::Die(o);
        return true;
    }
    o.x = owner.x;
    o.y = owner.y + 120.0f;
    o.rotationZ = DrawF(360);
    object_kit::ScaleUp(o, 0.01f);
    return false;
}

// Parts 6 and 7: the warning line along the stage, fading in and then out; 6 hums.
bool RunBand(Object& o) {
    object_kit::EnsureParams(o, 4);
    o.x = 0.0f;
    o.values[kGrowth] += o.params[1];
    if (o.part == kHumBand && o.partTicks % 60 == 0) o.Owner().PlayCharacterSound(kSoundHum);
    // With the 60 that the rush passes as fourth parameter, alpha climbs from 0 by 25 a tick, is
    // full on the eleventh, and holds until tick 60, when the fade takes over.
    if (o.partTicks < static_cast<std::int32_t>(o.params[3])) {
        object_kit::SetAlpha(o, std::min(255, object_kit::Alpha(o) + 25));
        return false;
    }
    return Fade(o, 15);
}

void UpdateRushOrb(Object& o) {
    bool ended = false;
    switch (o.part) {
        case kOrbit:
            RunOrbit(o);
            // RunOrbit returns nothing, so its death is read back from the object before anything
            // moves it.
            ended = o.alive == 0;
            break;
        case kSweep:
            ended = RunSweep(o);
            break;
        case kSpark:
            ended = RunSpark(o);
            break;
        case kBodyFlame:
        case kTwinFlame:
            ended = RunFlame(o);
            break;
        case kChargeGlow:
            ended = RunChargeGlow(o);
            break;
        default:
            ended = RunBand(o);
            break;
    }
    if (ended) return;
    object_kit::Move(o);
    // Hit-stop skips only the animation step; the move above and the band's scroll below still
    // run.
    if (o.Owner().hitStop == 0 && object_kit::StepOrDie(o)) return;
    if (o.part >= kHumBand) o.SetSpriteRect(o.values[kGrowth], 0.0f, 1280.0f, 64.0f);
}

// 911 -----------------------------------------------------------------------------------------

constexpr int kRingStep = 0;  // values

void EnterRushBall(Object& o) {
    object_kit::GotoStartPart(o);
    switch (o.part) {
        case 0:
            o.hitsLeft = 1;
            object_kit::SpawnChild(o, kObjectRushBall, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                                   2.0f);
            object_kit::SpawnChild(o, kObjectRushBall, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                                   3.0f);
            break;
        case 2:
        case 3:
            o.values[kRingStep] = 0.1f;
            o.rotationX = DrawF(360);
            o.rotationY = DrawF(360);
            break;
        default:
            break;
    }
}

// Part 0: pulses while it slows; it bursts (part 1) after its life (the fourth parameter) or
// a contact.
void RunRushBall(Object& o) {
    if (EndedByOwnerHit(o, 0, 0)) return;
    object_kit::EnsureParams(o, 4);
    object_kit::SetScale(o, 1.0f + 0.3f * SinDegInt(6 * o.partTicks));
    o.params[1] *= 0.98f;
    PolarVelocity(o);
    if (o.partTicks >= static_cast<std::int32_t>(o.params[3]) || o.hitResult != 0) {
        // The burst part moves the object without setting a new velocity, so without this the
        // burst would drift on.
        o.vx = 0.0f;
        o.vy = 0.0f;
        o.GotoPart(1);
        return;
    }
    MoveAndStep(o);
}

void UpdateRushBall(Object& o) {
    switch (o.part) {
        case 0:
            RunRushBall(o);
            return;
        case 1:
            object_kit::ScaleBy(o, 0.98f);
            // The tick test comes first, so Fade is not called during the burst's opening ticks,
            // when it only shrinks.
            if (o.partTicks > 3 && Fade(o, 12)) return;
            MoveAndStep(o);
            return;
        case 2:
            // The two rings turn in opposite directions and pulse with different factors, so they
            // do not move as one.
            o.rotationX += 3.0f;
            o.rotationY -= 7.0f;
            RunPulseRing(o, 0.94f);
            return;
        default:
            o.rotationX -= 3.0f;
            o.rotationY += 7.0f;
            RunPulseRing(o, 0.96f);
            return;
    }
}

constexpr Object::Entry kVosselStoryRushObjects[] = {
    {kObjectRushOrb, kObjectRushOrb, EnterRushOrb, UpdateRushOrb},
    {kObjectRushBall, kObjectRushBall, EnterRushBall, UpdateRushBall},
};

}  // namespace vossel_story_rush_objects_local
using namespace vossel_story_rush_objects_local;
}  // namespace

namespace vossel {

// The span views a constant table with static storage, so callers may keep it.
std::span<const VosselObject::Entry> StoryRushObjects() {
    return kVosselStoryRushObjects;
}

}  // namespace vossel
