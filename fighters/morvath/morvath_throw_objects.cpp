// The throws 801 of the C attacks, one kind per part: the homing shot (0) that bursts (4)
// and fades (3), flashes (2, 7), the straight shot (5) that bursts on the floor, the
// exploding orb (6) with its sparks (8), the trailing shot (9) and its particles (10), and
// the lobbed shot (12) that slides along the floor until it bursts.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object_steps.h"

namespace {
namespace morvath_throw_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

// Channel masks for a color packed as 0x00RRGGBB, joined with | to tell FadeOutDarkening which
// channels to work on: green and blue in four of the parts, green and red in kOrbFlash.
constexpr std::uint32_t kRed = 0x00FF0000u;
constexpr std::uint32_t kGreen = 0x0000FF00u;
constexpr std::uint32_t kBlue = 0x000000FFu;
constexpr std::int32_t kGrazed = 6;
constexpr std::int16_t kHomingLife = 180;
constexpr std::int16_t kLobLife = 60;
constexpr std::int16_t kTrailLife = 60;

// RunPart picks the behavior from these numbers, so GotoPart turns one kind into another. Part 11
// has a case in EnterThrow but none in RunPart, where the default just lets it move and step.
enum ThrowPart : std::int16_t {
    kHoming = 0,
    kFlash = 2,
    kFadingShot = 3,
    kBurst = 4,
    kStraight = 5,
    kOrb = 6,
    kOrbFlash = 7,
    kSpark = 8,
    kTrailing = 9,
    kParticle = 10,
    kLob = 12,
};

float RandomScale() {
    return 1.0f + 0.01f * DrawF(50);
}

// The part travels as the third parameter, so EnterThrow needs three. p0 and p1 serve as heading
// in degrees and speed, except in kLob, which takes them as vx and vy.
void Throw(Object& o, float p0, float p1, float part) {
    Spawn(o, kObjectThrow, o.x, o.y, o.facing, kLayerFront, p0, p1, part);
}

void EnterThrow(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    o.rotationZ = o.params[0];
    GotoStartPart(o);
    switch (o.part) {
        case kFlash:
            o.values[0] = 0.7f;
            break;
        case kOrb:
            Head(o, o.params[0], o.params[1]);
            break;
        case kSpark:
            o.values[0] = 0.5f;
            Head(o, o.params[0], o.params[1]);
            SetScale(o, RandomScale());
            break;
        case kTrailing:
            o.hitsLeft = 6;
            Head(o, o.params[0], o.params[1]);
            break;
        case kParticle:
            SetScale(o, RandomScale());
            o.values[0] = static_cast<float>(fighter_kit::RollSigned(10) - 5);
            break;
        case 11:
            SetScale(o, RandomScale());
            break;
        case kLob:
            o.gravity = 1.0f;
            o.hitsLeft = 3;
            o.vx = o.params[0];
            o.vy = o.params[1];
            break;
        default:
            break;
    }
}

// Stopped where it is, fading, with a burst on it.
void BurstHere(Object& o) {
    o.vx = o.vy = 0.0f;
    // With the part changed, RunPart fades this shot from the next frame on instead of testing for
    // a burst again.
    o.GotoPart(kFadingShot);
    Throw(o, 0.0f, 0.0f, kBurst);
}

// False when the object ended.
bool Home(Object& o) {
    if (o.CheckOwnerHit(0, 0, 4)) {
        Die(o);
        return false;
    }
    // The gain adds up in values[0], apart from the thrown speed in params[1]: after 10 frames
    // Head gets 3 more than params[1].
    o.values[0] += 0.3f;
    o.TurnTowardTarget(0.0f, 2.0f, 100.0f);
    o.rotationZ = o.params[0];
    Head(o, o.params[0], o.params[1] + o.values[0]);
    o.CheckGrazed(6);
    o.CheckBulletClash(2);
    if (o.frameTimer >= kHomingLife || o.hitResult != 0) BurstHere(o);
    return true;
}

// False when the frame ends without a move or step.
bool Orb(Object& o) {
    // Frame 1 is the exploded orb. Testing it first keeps a hitResult that still stands from
    // throwing three more sparks on each later frame.
    if (o.frame == 1) {
        ScaleBy(o, 0.99f);
        return !FadeOut(o, 30);
    }
    if (o.CheckOwnerHit(0, 0, 4)) {
        Die(o);
        return false;
    }
    o.CheckGrazed(3);
    if (o.hitResult == 0) return true;
    o.vx = o.vy = 0.0f;
    o.SetFrame(1);
    SetScale(o, 2.0f);
    for (int i = 0; i < 3; ++i) {
        const float angle = DrawF(360);
        Throw(o, angle, 4.0f + 0.1f * DrawF(20), kSpark);
    }
    return false;
}

bool Trailing(Object& o) {
    if (o.CheckOwnerHit(0, 3, 5)) {
        Die(o);
        return false;
    }
    o.CheckGrazed(0);
    // vx drops by 0.25 a frame down to 1, so from 6 it takes 20 frames; vy climbs by 0.2 up to 2.
    // A start beyond the limit jumps to it at once: vx -3 becomes 1.
    o.vx = std::max(o.vx - 0.25f, 1.0f);
    o.vy = std::min(o.vy + 0.2f, 2.0f);
    if (o.partTicks >= kTrailLife || o.hitsLeft <= 0) {
        Die(o);
        return false;
    }
    if (o.hitResult != 0) {
        if (o.hitResult == kLostClash) o.hitsLeft = 0;
        ReHitCycle(o, 5, o.counters[0]);
    }
    if (o.partTicks % 2 == 0) {
        const float angle = DrawF(360);
        Throw(o, angle, 5.0f + DrawF(5), kParticle);
    }
    return true;
}

// Eight particles; the lob is spent and fades from the next frame.
void BurstLob(Object& o) {
    for (int i = 0; i < 8; ++i) {
        const float angle = DrawF(360);
        Throw(o, angle, 8.0f + DrawF(8), kParticle);
    }
    // This mark sends Lob to its fade ahead of the life and hit tests, which would otherwise burst
    // it again each frame, as hitsLeft stays 0.
    o.counters[0] = 1;
    o.hitsLeft = 0;
}

// False when the frame ends without a move or step.
bool Lob(Object& o) {
    if (o.partTicks % 4 == 0) {
        o.rotationZ = DrawF(360);
        SetScale(o, 0.9f + 0.01f * DrawF(20));
    }
    o.vy -= o.gravity;
    const float floor = FloorUnder(o);
    // The vy test lets a lob thrown upward leave the floor instead of being caught on its first
    // frame. Once down, gravity makes vy -1 each frame and this puts it back to 0, so the lob
    // slides on at 3.
    if (o.vy <= 0.0f && o.y <= floor) {
        o.y = floor;
        o.vy = 0.0f;
        o.vx = 3.0f;
    }
    if (o.counters[0] != 0) return !FadeOutDarkening(o, 20, kBlue | kGreen);
    o.CheckGrazed(6);
    if (o.hitsLeft <= 0 || o.partTicks >= kLobLife) {
        BurstLob(o);
        return false;
    }
    if (o.hitResult != 0) {
        if (o.hitResult == kLostClash) o.hitsLeft = 0;
        if (o.hitResult == kGrazed) {
            BurstLob(o);
            return false;
        }
        // counters[1] runs the cycle here because counters[0] is the spent mark.
        ReHitCycle(o, 10, o.counters[1]);
    }
    if (o.partTicks % 2 == 0) {
        const float angle = DrawF(360);
        Throw(o, angle, 3.0f + DrawF(3), kParticle);
    }
    return true;
}

// False when the object ended or its frame ends without a move or step.
bool RunPart(Object& o) {
    switch (o.part) {
        case kHoming:
            return Home(o);
        case kFlash:
            ScaleUp(o, o.values[0]);
            o.values[0] *= 0.8f;
            return !FadeOutDarkening(o, 15, kGreen | kBlue);
        case kFadingShot:
            ScaleUp(o, -0.02f);
            return !FadeOutDarkening(o, 15, kGreen | kBlue);
        case kBurst:
            ScaleUp(o, 0.2f);
            return !FadeOutDarkening(o, 25, kGreen | kBlue);
        case kStraight:
            o.rotationZ = o.params[0];
            Head(o, o.params[0], o.params[1] + o.values[0]);
            // Looks one move ahead: at y 12 with vy -15 over a floor at 0, 0 >= -3 bursts the shot
            // before it sinks in. Head must run first, as it sets vy.
            if (o.hitResult != 0 || FloorUnder(o) >= o.y + o.vy) BurstHere(o);
            return true;
        case kOrb:
            return Orb(o);
        case kOrbFlash:
            ScaleUp(o, 0.01f);
            return !FadeOutDarkening(o, 30, kGreen | kRed);
        case kSpark:
            ScaleUp(o, o.values[0]);
            o.vy -= 0.3f;
            // From 0.5 the growth goes to 0.2 and then stays at 0.05.
            o.values[0] = std::max(o.values[0] - 0.3f, 0.05f);
            return o.partTicks < 30 || !FadeOut(o, 15);
        case kTrailing:
            return Trailing(o);
        case kParticle:
            o.rotationZ += o.values[0];
            o.values[1] += 0.1f;
            o.values[0] *= 0.95f;
            ScaleUp(o, 0.005f);
            o.params[1] = std::max(o.params[1] - 0.25f, 0.0f);
            Head(o, o.params[0], o.params[1]);
            // Head has just set the velocity from the dying speed, so the lift is kept in
            // values[1], grows by 0.1 a frame and is added afterwards; added before Head, it would
            // be lost.
            o.vy += o.values[1];
            return o.partTicks < 10 || !FadeOut(o, 8);
        case kLob:
            return Lob(o);
        default:
            return true;
    }
}

void UpdateThrow(Object& o) {
    // Removal comes first so that a throw already gone runs no part. A false from RunPart also
    // skips the move on frames that only change state, such as the orb's explosion.
    if (RemovedByContact(o) || RemovedOutside(o, -100.0f, 1380.0f, -100.0f, 1060.0f)) return;
    if (!RunPart(o)) return;
    MoveAndStep(o);
}

constexpr MorvathObject::Entry kMorvathThrowObjects[] = {
    {kObjectThrow, kObjectThrow, EnterThrow, UpdateThrow},
};

}  // namespace morvath_throw_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> ThrowObjects() {
    return morvath_throw_objects_local::kMorvathThrowObjects;
}

}  // namespace morvath
