// The objects 900 of the story rings 710: curving shots (parts 0 and 5; only part 0 hits),
// the charge glow on the hand (2), the flare (3), the pulsing orbs of the last burst (4) and
// their burst (1).
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object_steps.h"
#include "fighters/vossel/vossel_story.h"

namespace {
namespace vossel_story_ring_objects_local {

using namespace vossel;
using Object = VosselObject;

constexpr int kFading = 0;  // counters: 1 once the piece fades for good
constexpr std::int16_t kBurst = 1;
constexpr std::int16_t kGlow = 2;
constexpr std::int16_t kFlare = 3;
constexpr std::int16_t kPulsingOrb = 4;
constexpr std::int16_t kOrbLife = 180;

bool OwnerHit(const Object& o) {
    return o.Owner().IsInHitStun();
}

bool InRings(const Vossel& owner) {
    return owner.action == kStoryRings;
}

void EnterRingShot(Object& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 4);
    switch (o.part) {
        case 0:
            o.hitsLeft = 1;
            break;
        case kGlow:
            object_kit::SetScale(o, 0.25f);
            break;
        case kPulsingOrb:
            o.hitsLeft = 1;
            o.rotationZ = o.params[0];
            PolarVelocity(o);
            o.AttachRibbonTrail(kObjectThinTrail, 40.0f, 10, 1, 2);
            break;
        default:
            break;
    }
}

void OnTheHand(Object& o) {
    const Vossel& owner = o.Owner();
    const WorldPoint hand = FramePointPosition(owner, kEffectPoint);
    o.facing = owner.facing;
    o.x = hand.x;
    o.y = hand.y;
}

// Parts 0 and 5: turning by p3 and speeding up by half a unit a frame; a hit on the owner
// stops them and they fade.
bool RunCurvingShot(Object& o) {
    if (o.part == 0) o.CheckGrazed(0);
    if (OwnerHit(o)) o.counters[kFading] = 1;
    if (o.counters[kFading]) {
        o.vx = 0.0f;
        o.vy = 0.0f;
        o.hitsLeft = 0;
        object_kit::ScaleBy(o, 0.9f);
        return Fade(o, 20);
    }
    o.params[0] += o.params[3];
    o.params[1] += 0.5f;
    PolarVelocity(o);
    return false;
}

// Part 2: on the hand while the rings charge, growing to full size through the volley.
bool RunGlow(Object& o) {
    const Vossel& owner = o.Owner();
    if (!InRings(owner) || owner.part > 3) o.counters[kFading] = 1;
    if (o.counters[kFading]) {
        object_kit::ScaleBy(o, 0.95f);
        return Fade(o, 20);
    }
    OnTheHand(o);
    if (owner.part >= 2) object_kit::SetScale(o, std::min(1.0f, o.scaleX + 0.1f));
    return false;
}

// Part 3: flares up on the hand while the volley lasts, then fades.
bool RunFlare(Object& o) {
    const Vossel& owner = o.Owner();
    if (!o.counters[kFading] && InRings(owner) && (owner.part == 2 || owner.part == 3)) {
        object_kit::ScaleUp(o, o.params[1]);
        o.params[1] *= 0.9f;
        OnTheHand(o);
        return false;
    }
    o.counters[kFading] = 1;
    object_kit::ScaleUp(o, 0.05f);
    return Fade(o, 20);
}

// Part 4: pulses and speeds up; bursts after 180 ticks or any contact.
bool RunPulsingOrb(Object& o) {
    if (OwnerHit(o)) {
        object_kit::Die(o);
        return true;
    }
    object_kit::SetScale(o, 1.0f + 0.3f * SinDegInt(6 * o.partTicks));
    o.params[1] *= 1.03f;
    PolarVelocity(o);
    if (o.partTicks >= kOrbLife || o.hitResult != 0) {
        o.Owner().PlayCharacterSound(kSoundOrbBurst);
        o.DetachRibbonTrail();
        o.vx = 0.0f;
        o.vy = 0.0f;
        o.GotoPart(kBurst);
    }
    return false;
}

bool RunBurst(Object& o) {
    object_kit::ScaleBy(o, 0.98f);
    return o.partTicks > 3 && Fade(o, 12);
}

void UpdateRingShot(Object& o) {
    if (EndedByClash(o) || EndedOutside(o, -100.0f, 1380.0f, -100.0f, 1000.0f)) return;
    object_kit::EnsureParams(o, 4);
    bool ended = false;
    switch (o.part) {
        case 0:
        case 5:
            ended = RunCurvingShot(o);
            break;
        case kBurst:
            ended = RunBurst(o);
            break;
        case kGlow:
            ended = RunGlow(o);
            break;
        case kFlare:
            ended = RunFlare(o);
            break;
        case kPulsingOrb:
            ended = RunPulsingOrb(o);
            break;
        default:
            break;
    }
    if (!ended) MoveAndStep(o);
}

constexpr Object::Entry kVosselStoryRingObjects[] = {
    {kObjectRingShot, kObjectRingShot, EnterRingShot, UpdateRingShot},
};

}  // namespace vossel_story_ring_objects_local
using namespace vossel_story_ring_objects_local;
}  // namespace

namespace vossel {

std::span<const VosselObject::Entry> StoryRingObjects() {
    return kVosselStoryRingObjects;
}

}  // namespace vossel
