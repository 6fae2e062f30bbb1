// The orb 869 of spell 619. The core (part 11) rides before the fighter with its thin beam
// (10) and two rings (9) attached, shedding sparks (12); as the spell fires (its part 4)
// the core becomes the launched orb (7) and the beam the full beam (5) with a flash (6).
// Everything fades once the fighter leaves the spell or gets past its firing part.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_object.h"
#include "fighters/qolbey/qolbey_spell_ids.h"

namespace {
namespace spell_objects_orb_local {

using namespace qolbey;
using namespace object_kit;
using Object = QolbeyObject;

constexpr int kFullBeamPart = 5;
constexpr int kFlashPart = 6;
constexpr int kLaunchedPart = 7;
constexpr int kRingPart = 9;
constexpr int kBeamPart = 10;
constexpr int kCorePart = 11;
constexpr int kSparkPart = 12;
constexpr int kVoiceFullBeam = 11;
constexpr std::int16_t kFiringPart = 4;  // of the spell
constexpr std::int16_t kDyingPart = 5;   // of the spell
constexpr float kAhead = 100.0f;
constexpr float kUp = 105.0f;
constexpr std::int32_t kBeamReArm = 5;
// `counters`[0], the state.
constexpr std::int16_t kLive = 0;
constexpr std::int16_t kArmed = 1;
constexpr std::int16_t kFading = 2;

// Counts for any part of the spell. The owner is read anew on each call, so an interrupted spell
// shows up at the next update without any message to the objects.
bool OwnerInSpell(const Object& o) {
    return o.Owner().action == kSpellOrb;
}
bool OwnerFiring(const Object& o) {
    return OwnerInSpell(o) && o.Owner().part == kFiringPart;
}
// A parent that is no longer alive counts as none, so callers need only the one null check before
// they read its position.
const Object* Parent(const Object& o) {
    return o.parent && o.parent->alive ? o.parent : nullptr;
}
// Clears the last contact result as well as granting a hit, so an earlier contact does not carry
// over into the new arming.
void ArmOnce(Object& o) {
    o.hitsLeft = 1;
    o.hitResult = 0;
}
// The child inherits this object's params[0], the angle its rings sit at. For a ring, p1 is the
// radius step and p3 the growth step.
void AttachPart(Object& o, float p1, int part, float p3) {
    const float params[4] = {o.params[0], p1, static_cast<float>(part), p3};
    o.CreateChildObject(kObjectOrb, o.x, o.y, o.facing, 1, params, 4);
}

void EnterOrbPart(Object& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    switch (o.part) {
        case kCorePart:
            AttachPart(o, 0.0f, kBeamPart, 0.0f);
            // Ring shrinks these steps by 0.95 and 0.8 a frame, so until the spell fires the first
            // ring's radius gains at most 5 / 0.05 = 100 and the second's 15 / 0.05 = 300, while
            // their growth sums to at most 1 and 2.
            AttachPart(o, 5.0f, kRingPart, 0.2f);
            AttachPart(o, 15.0f, kRingPart, 0.4f);
            break;
        case kBeamPart:
            o.scaleX = 10.0f;
            // Starts at no thickness; Beam grows it from here.
            o.scaleY = 0.0f;
            break;
        case kFlashPart:
            o.scaleX = 4.0f;
            break;
        case kSparkPart:
            SetScale(o, DrawF(5) * 0.1f + 0.5f);
            break;
        default:
            break;
    }
}

void Sparkle(Object& o, std::uint32_t speeds, float base) {
    if (o.partTicks % 2 != 0) return;
    const float angle = DrawF(360);
    const float speed = DrawF(speeds) * 0.1f + base;
    // The angle and speed land in params[0] and params[1], where Spark reads them every frame.
    Spawn(o, kObjectOrb, o.x, o.y, o.facing, 1, angle, speed, kSparkPart);
}

void BeforeTheFighter(Object& o) {
    const Qolbey& owner = o.Owner();
    o.x = owner.x + kAhead * owner.facing;
    o.y = owner.y + kUp;
}

// False when it faded away.
bool Core(Object& o) {
    // Fading is a latch: once set, the owner is not looked at again, so a new cast cannot revive
    // an old orb.
    if (o.counters[0] == kFading) return !FadeOut(o, 10);
    Sparkle(o, 30, 2.0f);
    if (!OwnerInSpell(o)) {
        o.counters[0] = kFading;
        return true;
    }
    BeforeTheFighter(o);
    // The core changes part instead of spawning a new orb, so the beam and rings keep the same
    // living parent.
    if (OwnerFiring(o)) o.GotoPart(kLaunchedPart);
    return true;
}

bool LaunchedOrb(Object& o) {
    if (o.counters[0] == kFading) return !FadeOut(o, 10);
    Sparkle(o, 70, 10.0f);
    if (!OwnerInSpell(o) || o.Owner().part >= kDyingPart) {
        o.counters[0] = kFading;
        return true;
    }
    BeforeTheFighter(o);
    return true;
}

void SitAtParent(Object& o) {
    if (const Object* parent = Parent(o)) {
        o.x = parent->x;
        o.y = parent->y;
    }
}

// Runs each frame the beam can hit. The limit passed is one less than the interval, so the single
// hit comes back on the 5th frame after a contact, letting one beam hit repeatedly.
void KeepArmed(Object& o) {
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    if (ReArm(o, kBeamReArm - 1, o.counters[1])) o.hitsLeft = 1;
}

// A beam whose spell is over, or whose orb is gone, widens and thins out.
bool BeamFades(Object& o) {
    o.counters[0] = kFading;
    // Taken away every frame, so a fading beam cannot hit however long it stays visible.
    o.hitsLeft = 0;
    o.scaleY *= 0.99f;
    o.scaleX += 0.2f;
    return !FadeOut(o, 5);
}

bool Beam(Object& o) {
    SitAtParent(o);
    if (o.counters[0] == kFading || !OwnerInSpell(o) || !Parent(o)) return BeamFades(o);
    if (o.counters[0] == kLive) {
        // Thickens by 0.005 a frame, about 20 frames to 0.1. The clamp yields exactly 0.1f, which
        // the comparison below relies on. The first hit is granted only then.
        o.scaleY = std::min(0.1f, o.scaleY + 0.005f);
        if (o.scaleY >= 0.1f) {
            o.counters[0] = kArmed;
            ArmOnce(o);
        }
    } else {
        KeepArmed(o);
    }
    // Tested in either state, so a spell that fires early turns even a half-grown beam into the
    // full one, with a fresh hit of its own.
    if (OwnerFiring(o)) {
        o.GotoPart(kFullBeamPart);
        o.scaleX = 4.0f;
        o.scaleY = 2.0f;
        o.counters[0] = kLive;
        ArmOnce(o);
        // Spawned free rather than as a child: Flash never follows the orb and stays where the
        // beam was at this moment.
        Spawn(o, kObjectOrb, o.x, o.y, o.facing, 1, o.rotationZ, 0.0f, kFlashPart);
        o.Owner().PlayCharacterSound(kVoiceFullBeam);
    }
    return true;
}

bool FullBeam(Object& o) {
    SitAtParent(o);
    // Earlier spell parts are accepted too; only going past the firing part, leaving the spell or
    // losing the orb ends the beam.
    const bool held = OwnerInSpell(o) && o.Owner().part <= kFiringPart && Parent(o);
    if (o.counters[0] == kFading || !held) return BeamFades(o);
    KeepArmed(o);
    return true;
}

bool Flash(Object& o) {
    o.scaleY += 0.2f;
    o.scaleX += 0.05f;
    return !FadeOut(o, 5);
}

// `values`[0] is the ring's radius; `counters`[0] kArmed once the spell has fired.
bool Ring(Object& o) {
    const Object* parent = Parent(o);
    if (!OwnerInSpell(o) || !parent) return !FadeOut(o, 10);
    // The kLive test makes this happen once; otherwise the steps would be reset on every firing
    // frame and never decay.
    if (o.counters[0] == kLive && OwnerFiring(o)) {
        o.counters[0] = kArmed;
        o.params[3] = 0.75f;
        o.params[1] = 7.0f;
    }
    // The steps are applied before they shrink, so the first frame after firing adds the full 7 to
    // the radius, the next 6.3.
    o.values[0] += o.params[1];
    ScaleUp(o, o.params[3]);
    const bool fired = o.counters[0] == kArmed;
    o.params[1] *= fired ? 0.9f : 0.95f;
    o.params[3] *= fired ? 0.95f : 0.8f;
    // The angle turns downward from the facing direction: at 30 degrees and radius 100 the ring
    // sits about 87 ahead of the orb and 50 below it.
    o.x = parent->x + o.facing * CosDeg(o.params[0]) * o.values[0];
    o.y = parent->y - SinDeg(o.params[0]) * o.values[0];
    // FadeOut runs only after firing, because the test short-circuits; before that the ring stays
    // at its opacity.
    return !(fired && FadeOut(o, 5));
}

bool Spark(Object& o) {
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.params[1] *= 0.95f;
    ScaleBy(o, 0.98f);
    // Returns before Move once faded out, so an ended spark is not moved.
    if (o.partTicks >= 10 && FadeOut(o, 10)) return false;
    Move(o);
    return true;
}

void UpdateOrbPart(Object& o) {
    bool live = true;
    switch (o.part) {
        case kCorePart:
            live = Core(o);
            break;
        case kLaunchedPart:
            live = LaunchedOrb(o);
            break;
        case kBeamPart:
            live = Beam(o);
            break;
        case kFullBeamPart:
            live = FullBeam(o);
            break;
        case kFlashPart:
            live = Flash(o);
            break;
        case kRingPart:
            live = Ring(o);
            break;
        case kSparkPart:
            live = Spark(o);
            break;
        default:
            break;
    }
    // The animation advances only for a part that survived its own update. Since a handler may
    // have switched part above, the step then applies to the new part.
    if (live && o.alive) StepOrDie(o);
}

constexpr Object::Entry kSpellOrbObjectEntries[] = {
    {kObjectOrb, kObjectOrb, EnterOrbPart, UpdateOrbPart},
};

}  // namespace spell_objects_orb_local
}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> SpellOrbObjects() {
    return spell_objects_orb_local::kSpellOrbObjectEntries;
}

}  // namespace qolbey
