// The returning unit 811 (flies out slowing, hangs 30 frames, flies back faster and faster,
// armed again for the way back from level 3) and the ring units 812 (they spiral out into a
// ring of radius 125, wait while the skill's button is held, then spin and shoot across the
// ring, and fly home).
#include <algorithm>
#include <cmath>

#include "engine/core/cos_table.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_object.h"

namespace {

using namespace pennoc;
using namespace object_kit;
using Object = PennocObject;

constexpr std::int16_t kReturnerActive = 0;
constexpr std::int16_t kReturnerKnockedAway = 1;
constexpr std::int16_t kReturnerLink = 2;
constexpr std::int16_t kReturnerGlow = 3;
constexpr std::int8_t kReturnerSkillIndex = 4;
// These three are phases kept in counters[0] of an active unit, not parts, though they share the
// numbers 0 to 2 with the parts above.
constexpr std::int16_t kOutbound = 0;
constexpr std::int16_t kHovering = 1;
constexpr std::int16_t kInbound = 2;
constexpr std::int32_t kReturnerFade = 10;
constexpr float kReturnerTopSpeed = 20.0f;
constexpr float kOwnerHand = 100.0f;

constexpr std::int16_t kSpiral = 0;
constexpr std::int16_t kRingOpen = 1;
constexpr std::int16_t kRingWait = 2;
constexpr std::int16_t kRingKnockedAway = 3;
constexpr std::int16_t kRingFlash = 5;
constexpr std::int16_t kRingReturn = 6;
constexpr std::int16_t kRingLink = 7;
constexpr std::int16_t kRingTrail = 9;
constexpr std::int16_t kRingSpin = 11;
constexpr std::int16_t kRingShot = 12;
constexpr std::int8_t kRingSkillIndex = 8;
constexpr float kRingRadius = 125.0f;
constexpr int kOwnSoundRingShot = 5;
constexpr std::int32_t kRingFade = 20;

// Returning unit 811 ----------------------------------------------------------------------

void EnterReturner(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    o.skillSlot = kReturnerSkillIndex;
    GotoStartPart(o);
    // Links and glows are created under the same action 811 and pass through here too; the test on
    // the part keeps a link from spawning a link of its own.
    if (o.part == kReturnerActive) {
        SpawnLink(o, kReturnerLink);
    } else if (o.part == kReturnerGlow) {
        SetScale(o, 2.0f);
        o.rotationX = DrawF(5) + 70.0f;
        o.rotationZ = DrawF(360);
        SetAlpha(o, 0);
    }
}

// True when the unit came home and ended.
bool FlyByPhase(Object& o) {
    const Pennoc& owner = o.Owner();
    switch (o.counters[0]) {
        case kOutbound:
            // A start speed of 10 takes 20 frames to come down to 0; the 21st goes below 0 and
            // starts the hover.
            o.params[1] -= 0.5f;
            if (o.params[1] < 0.0f) {
                o.params[1] = 0.0f;
                o.counters[0] = kHovering;
            }
            o.SetVelocityPolar(o.params[0], o.params[1]);
            Move(o);
            return false;
        case kHovering:
            if (++o.counters[1] >= 30) {
                // A hit on the way out leaves its mark in hitsLeft and hitResult, so both are
                // reset for the way back; below level 3 the unit returns with them as they are.
                if (owner.effectiveSkillLevels[kReturnerSkillIndex] >= 3) {
                    o.hitsLeft = 1;
                    o.hitResult = 0;
                }
                o.counters[0] = kInbound;
            }
            return false;
        default: {
            // The heading is worked out again each frame, so the unit follows an owner who moves.
            // The speed starts from 0 and gains 0.5 a frame, reaching the cap of 20 after 40
            // frames.
            o.params[0] = -Atan2Deg(owner.y + kOwnerHand - o.y, owner.x - o.x);
            o.params[1] = std::min(o.params[1] + 0.5f, kReturnerTopSpeed);
            o.SetVelocityPolar(o.params[0], o.params[1]);
            o.x += o.vx;
            o.y += o.vy;
            // The box reaches 20 to each side and a step is at most 20 long, so the unit cannot
            // jump over a hand that stands still.
            if (std::fabs(owner.x - o.x) < 20.0f && std::fabs(owner.y + kOwnerHand - o.y) < 20.0f) {
                Die(o);
                return true;
            }
            return false;
        }
    }
}

bool UpdateReturnerActive(Object& o) {
    if (o.CheckOwnerHit(0, 1, 3) || o.hp <= -500) {
        o.GotoPart(kReturnerKnockedAway);
        return false;
    }
    if (o.partTicks == 0) {
        SpawnChild(o, kObjectReturner, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kReturnerGlow);
    }
    o.CheckGrazed(0);
    return FlyByPhase(o);
}

// The glow rides on its parent while that is active, then stays where it is and fades. The null
// test has to come before the parent's part is read.
bool UpdateReturnerGlow(Object& o) {
    o.rotationZ += 25.0f;
    if (!o.parent) {
        Die(o);
        return true;
    }
    if (o.parent->part == kReturnerActive) {
        o.x = o.parent->x;
        o.y = o.parent->y;
        o.scaleX += 0.1f;
        if (o.scaleX > 2.5f) o.scaleX = 2.0f;
        o.scaleY = o.scaleX;
        // Alpha stops at 255: 225 + 30 is exactly 255, while 226 + 30 would be 256, one past the
        // top.
        SetAlpha(o, Alpha(o) >= 226 ? 255 : Alpha(o) + 30);
        return false;
    }
    if (FadeOutDarkening(o, 20, 0x00FFFF00u)) return true;
    o.scaleX += 0.1f;
    return false;
}

void UpdateReturner(Object& o) {
    bool stop = false;
    switch (o.part) {
        case kReturnerActive:
            stop = UpdateReturnerActive(o);
            break;
        case kReturnerKnockedAway:
            stop = KnockedAway(o, kReturnerFade);
            break;
        case kReturnerLink:
            stop = o.LinkToTarget(kReturnerKnockedAway);
            break;
        case kReturnerGlow:
            stop = UpdateReturnerGlow(o);
            break;
        default:
            break;
    }
    if (!stop) StepOrDie(o);
}

// Ring units 812 --------------------------------------------------------------------------

void EnterRingUnit(Object& o) {
    EnsureParams(o, 4);
    o.hitsLeft = 1;
    o.skillSlot = kRingSkillIndex;
    GotoStartPart(o);
    if (o.part == kSpiral) {
        SpawnLink(o, kRingLink);
        // The ring's centre is the spawn point and is not updated afterwards, so the ring stays
        // put when the owner moves.
        o.values[0] = o.x;
        o.values[1] = o.y;
        o.values[4] = kRingRadius;
    } else if (o.part == kRingTrail) {
        o.rotationZ = o.params[0];
    }
}

// The owner casts a ring skill again (its first frame): every unit still out comes home.
bool RingRecast(const Object& o) {
    const Pennoc& owner = o.Owner();
    return owner.action >= 510 && owner.action <= 513 && owner.part == 0 && owner.frame == 0;
}

// params[3] picks the button to watch: 0 for B, any other value for C.
bool ButtonReleased(const Object& o) {
    const int button = o.params[3] == 0.0f ? kPennocButtonB : kPennocButtonC;
    return o.Owner().heldCounts[button] == 0;
}

// values[2] is an angle that grows by 4 up to 90, and its sine times the radius is the distance
// from the centre: 40 degrees after ten frames gives about 80, and the full 125 comes on frame 23.
// Twenty more frames are counted before the next part. Part 1 runs the same code with the heading
// held, so the unit keeps its place on the ring.
bool Spiral(Object& o) {
    if (o.part == kSpiral) {
        o.rotationZ -= 20.0f;
        if (o.values[2] >= 90.0f && ++o.counters[2] >= 20) {
            o.rotationZ = 0.0f;
            o.NextPart();
        }
        o.params[0] -= 3.0f;
    }
    o.values[2] = std::min(o.values[2] + 4.0f, 90.0f);
    o.params[1] = SinDeg(o.values[2]) * o.values[4];
    o.x = CosDeg(-o.params[0]) * o.params[1] * o.facing + o.values[0];
    o.y = SinDeg(-o.params[0]) * o.params[1] + o.values[1];
    return false;
}

bool Spin(Object& o) {
    o.rotationZ += 40.0f;
    // Ten frames spin in place and the 11th shoots; the count was set to 0 when the button came
    // up.
    if (++o.counters[1] < 11) return false;
    // A turn of 180 would lead through the centre; 170 passes it about 22 units to the side (125 *
    // sin 10).
    o.params[0] += 170.0f;
    o.params[1] = 20.0f;
    o.rotationZ = o.params[0];
    o.PlayCharacterSound(kOwnSoundRingShot);
    o.GotoPart(kRingShot);
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.layer = kLayerFront;
    SpawnChild(o, kObjectRingUnit, o.x, o.y, o.facing, kLayerFront, o.rotationZ, 0.3f, kRingTrail);
    // For the flash, 0.3 is not a speed but the amount it grows by, which Flash cuts by 8 percent
    // each frame.
    Spawn(o, kObjectRingUnit, o.x, o.y, o.facing, kLayerFront, o.rotationZ, 0.3f, kRingFlash);
    return true;
}

bool ShootAcrossRing(Object& o) {
    o.CheckGrazed(10);
    o.params[1] = std::max(o.params[1] * 0.92f, 1.0f);
    o.SetVelocityPolar(o.params[0], o.params[1]);
    // The unit can hit only in its first ten ticks; the slow drift after that does no damage.
    if (o.partTicks >= 10) o.hitsLeft = 0;
    if (o.partTicks >= 60) {
        o.GotoPart(kRingReturn);
        return true;
    }
    Move(o);
    return false;
}

bool Flash(Object& o) {
    ScaleUp(o, o.params[1]);
    o.params[1] *= 0.92f;
    return FadeOut(o, kRingFade);
}

bool UpdateRingPart(Object& o) {
    o.skillSlot = kRingSkillIndex;
    // Leaves out the knocked-away and returning parts as well as links and effects. Were part 3
    // included, a unit with hp below 0 would be sent back to the start of it each frame and not
    // fade out.
    const bool unit = o.part <= kRingWait || o.part == kRingSpin || o.part == kRingShot;
    if (unit && (o.CheckOwnerHit(0, 1, 3) || o.hp < 0)) {
        o.GotoPart(kRingKnockedAway);
        return true;
    }
    // Comes after the hit test, so a unit struck on the frame of a recast is knocked away, not
    // called home.
    if (unit && RingRecast(o)) {
        o.GotoPart(kRingReturn);
        return true;
    }
    switch (o.part) {
        case kSpiral:
        case kRingOpen:
            return Spiral(o);
        case kRingWait:
            if (!ButtonReleased(o)) return false;
            o.GotoPart(kRingSpin);
            o.counters[1] = 0;
            return true;
        case kRingKnockedAway:
            return KnockedAway(o, kRingFade);
        case kRingFlash:
            return Flash(o);
        case kRingReturn:
            return ReturnPart(o);
        case kRingLink:
            return o.LinkToTarget(kRingKnockedAway);
        case kRingTrail:
            o.NextPart();
            return true;
        case kRingSpin:
            return Spin(o);
        case kRingShot:
            return ShootAcrossRing(o);
        default:
            return false;
    }
}

void UpdateRingUnit(Object& o) {
    if (UpdateRingPart(o)) return;
    if (StepOrDie(o)) return;
    if (PartJustBegun(o, kRingReturn)) PrepareReturn(o);
    // The trail plays its part 10 and ends as the animation reaches the spin's part.
    if (PartJustBegun(o, kRingSpin)) Die(o);
}

// One action serves the ring's units, links, flashes and trails; the start part in the params
// tells them apart.
constexpr Object::Entry kReturnerObjectsEntries[] = {
    {kObjectReturner, kObjectReturner, EnterReturner, UpdateReturner},
    {kObjectRingUnit, kObjectRingUnit, EnterRingUnit, UpdateRingUnit},
};

}  // namespace

namespace pennoc {

std::span<const PennocObject::Entry> ReturnerObjects() {
    return kReturnerObjectsEntries;
}

}  // namespace pennoc
