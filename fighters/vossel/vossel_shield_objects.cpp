// The sun shield 861 of spell 611: it rests about the fighter and burns whoever meets it
// while the fighter dashes, jumps high or flies (twenty hits, one per 10 frames), for 600
// frames at most; an attack of the fighter's, a knock-out or its spent hits end it. The sun
// aura 866 of spell 616: while the spell's after-effect lasts it wakes 45 frames after the
// fighter was last hit and bursts about it every 60 frames (a hit and fourteen rays). Both
// with their tilted rings, sparks, rays, glow and halo.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object_steps.h"
#include "fighters/vossel/vossel_shield_steps.h"

namespace {
namespace vossel_shield_objects_local {

using namespace vossel;
using Object = VosselObject;

constexpr std::int8_t kShieldHits = 20;
constexpr std::int16_t kShieldFrames = 600;
constexpr float kShieldHeight = 150.0f;

// The fighter moves as the shield burns: dashes, high jumps, flight.
bool MovesWithShield(const Vossel& owner) {
    switch (owner.action) {
        case 200:
        case 202:
        case 211:
        case 212:
        case 214:
        case 217:
            return true;
        default:
            return false;
    }
}

bool ShieldRunsOut(const Object& o) {
    const Vossel& owner = o.Owner();
    // Actions from 300 up count as attacks, except spell 611 itself from its part 1 on, so the
    // cast that raises the shield does not end it. Part 0 of the spell still counts, which ends a
    // shield already up when the spell is cast again.
    const bool attacks = owner.action >= 300 && !(owner.action == 611 && owner.part >= 1);
    // The fighter may have no target, hence the test before its hp is read.
    const bool knockedOut = owner.hp < 1 || (owner.target && owner.target->hp < 1);
    return attacks || knockedOut || o.hitsLeft <= 0 || o.counters[kShieldAge] >= kShieldFrames;
}

void EnterSunShield(Object& o) {
    object_kit::GotoStartPart(o);
    // RunShieldPiece and EnterShieldPiece use params[0] and params[1] directly, so the entries
    // must exist before either runs.
    object_kit::EnsureParams(o, 3);
    if (o.part == kShieldAtRest) {
        o.hitsLeft = kShieldHits;
        SurroundShield(o, kObjectSunShield);
        return;
    }
    EnterShieldPiece(o);
}

void RunShield(Object& o) {
    const Vossel& owner = o.Owner();
    PlaceOnOwner(o, kShieldHeight);
    // Counted ahead of the split between rest and active, so the 600 frames include both.
    ++o.counters[kShieldAge];
    if (o.part == kShieldAtRest) {
        if (o.partTicks % 5 == 0) ShedRay(o, kObjectSunShield);
        if (o.counters[kShieldEnding] != 0) {
            // EndShield returns true when the shield is gone; it must not be stepped after that.
            if (EndShield(o)) return;
        } else {
            // A slow pulse of 120 ticks between 0.8 and 1.2: tick 30 gives 1.2, tick 90 gives 0.8.
            // Going active sets the scale back to 1.
            object_kit::SetScale(o, 1.0f + 0.2f * SinDegInt(3 * o.partTicks));
            // Movement is tested before the end conditions. A shield that runs out in mid-dash
            // therefore goes active first; the active branch then marks it as ending and sends it
            // back here to fade.
            if (MovesWithShield(owner)) {
                o.GotoPart(kShieldActive);
                object_kit::SetScale(o, 1.0f);
                o.hitResult = 0;
            } else if (ShieldRunsOut(o)) {
                // Clearing the hits along with setting the flag keeps the fading shield from
                // hitting. The rings also watch this flag to start their own fade.
                o.counters[kShieldEnding] = 1;
                o.hitsLeft = 0;
            }
        }
        object_kit::StepOrDie(o);
        return;
    }
    if (o.partTicks % 5 == 0) ShedRay(o, kObjectSunShield);
    if (o.partTicks % 4 == 0) ShedSpark(o, kObjectSunShield);
    // Param 1 is the halo's growth per frame, here 0.4, which RunShieldPiece cuts by 5% each time.
    if (o.partTicks % 18 == 0) SpawnHere(o, kObjectSunShield, 0.0f, 0.4f, kShieldHalo);
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    object_kit::ReArm(o, 9, o.counters[kShieldRehit]);
    // There are two ways out. A fighter who merely stops moving sends the shield back to rest with
    // its remaining hits, ready to burn again; a spent shield is also marked as ending.
    if (!MovesWithShield(owner) || ShieldRunsOut(o)) {
        if (ShieldRunsOut(o)) {
            o.counters[kShieldEnding] = 1;
            o.hitsLeft = 0;
        }
        o.GotoPart(kShieldAtRest);
        return;
    }
    object_kit::StepOrDie(o);
}

void UpdateSunShield(Object& o) {
    if (o.part == kShieldAtRest || o.part == kShieldActive) {
        RunShield(o);
        return;
    }
    // The rings turn 10 degrees and tilt 2.25 a frame, and fade without the tint. A true result
    // means the piece is gone, so it gets no step.
    if (RunShieldPiece(o, kShieldHeight, 10.0f, 2.25f, false)) return;
    object_kit::StepOrDie(o);
}

// 866 -----------------------------------------------------------------------------------------

constexpr std::int16_t kBurstRays = 8;
// Parts 8 to 10 belong to the aura alone and follow the shared parts 0 to 7, which EnterSunAura
// and UpdateSunAura hand to the common shield steps.
constexpr std::int16_t kBurstHit = 9;
constexpr std::int16_t kEmbers = 10;
// One counter serves both uses, so it must be zeroed whenever the aura changes between rest and
// active. Slots 0 to 2 are taken by the shared shield counters.
constexpr int kAuraBeat = 4;  // counters: frames toward waking, then the burst's beat
// Spin of an ember; for the burst hit the same slot holds its growth per frame.
constexpr int kSpin = 0;      // values
constexpr float kAuraHeight = 125.0f;
constexpr std::int8_t kBurstHits = 11;

bool OwnerBeingHit(const Vossel& owner) {
    return owner.action >= 50 && owner.action < 200;
}

void EnterSunAura(Object& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 3);
    switch (o.part) {
        case kShieldAtRest:
            // The aura itself carries no hits. Those of a burst belong to the separate kBurstHit
            // piece, which gets its own 11.
            o.hitsLeft = 0;
            SurroundShield(o, kObjectSunAura);
            break;
        case kBurstRays:
            o.rotationZ = object_kit::DrawF(360);
            break;
        case kBurstHit:
            o.hitsLeft = kBurstHits;
            o.values[kSpin] = 0.5f;
            break;
        case kEmbers:
            o.rotationZ = object_kit::DrawF(360);
            object_kit::SetScale(o, 1.0f + 0.1f * object_kit::DrawF(10));
            // A draw of 0 spins the ember by -7 degrees a frame, 7 leaves it still and 14 spins it
            // by 7.
            o.values[kSpin] = object_kit::DrawF(15) - 7.0f;
            break;
        default:
            EnterShieldPiece(o);
            break;
    }
}

void Burst(Object& o) {
    SpawnHere(o, kObjectSunAura, 0.0f, 0.0f, kBurstHit);
    const float a = object_kit::DrawF(360);
    for (int i = 0; i < 14; ++i) {
        // The rays form an open spiral, not a full circle: fourteen steps of 20 degrees reach from
        // a to a + 260, and the speed climbs from 10 for the first to 36 for the last. The random
        // start turns the gap elsewhere each time.
        const float angle = a + 20.0f * static_cast<float>(i);
        const std::int8_t layer = SinDeg(angle) >= 0.0f ? 3 : kLayerFront;
        object_kit::Spawn(o, kObjectSunAura, o.x, o.y, o.facing, layer, angle,
                          10.0f + 2.0f * static_cast<float>(i), kBurstRays);
    }
}

void RunAuraAtRest(Object& o) {
    const Vossel& owner = o.Owner();
    PlaceOnOwner(o, kAuraHeight);
    ++o.counters[kShieldAge];
    if (o.partTicks % 5 == 0) ShedRay(o, kObjectSunAura);
    if (o.counters[kShieldEnding] != 0) {
        if (!EndShield(o)) object_kit::StepOrDie(o);
        return;
    }
    object_kit::SetScale(o, 1.0f + 0.2f * SinDegInt(3 * o.partTicks));
    // The increment stands behind the &&, so frames in which the fighter is being hit are not
    // counted toward the 45.
    if (!OwnerBeingHit(owner) && ++o.counters[kAuraBeat] >= 45) {
        o.GotoPart(kShieldActive);
        object_kit::SetScale(o, 1.0f);
        // RunAuraActive counts its beat from zero; left at 45 it would pass the burst at 15 and
        // wait for the next round.
        o.counters[kAuraBeat] = 0;
        return;
    }
    if (owner.sunAuraTimer < 1) o.counters[kShieldEnding] = 1;
    object_kit::StepOrDie(o);
}

void RunAuraActive(Object& o) {
    const Vossel& owner = o.Owner();
    if (o.partTicks % 5 == 0) ShedRay(o, kObjectSunAura);
    if (o.partTicks % 6 == 0) {
        const float angle = object_kit::DrawF(360);
        const float speed = object_kit::DrawF(5) + 5.0f;
        object_kit::SpawnChild(o, kObjectSunAura, o.x, o.y, o.facing, kLayerBack, angle, speed,
                               kEmbers);
    }
    if (o.partTicks % 4 == 0) ShedSpark(o, kObjectSunAura);
    // Being hit sends the aura back to rest with a cleared count, so it has to wait the full 45
    // frames again.
    if (OwnerBeingHit(owner)) {
        o.counters[kAuraBeat] = 0;
        o.GotoPart(kShieldAtRest);
        return;
    }
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    PlaceOnOwner(o, kAuraHeight);
    ++o.counters[kAuraBeat];
    // With the return to 0 at 60, bursts come on active frames 15, 75, 135 and so on.
    if (o.counters[kAuraBeat] == 15) Burst(o);
    if (o.counters[kAuraBeat] >= 60) o.counters[kAuraBeat] = 0;
    // The fade is run by the rest part, so an active aura must go back there to end.
    if (owner.sunAuraTimer < 1) {
        o.counters[kShieldEnding] = 1;
        o.hitsLeft = 0;
        o.GotoPart(kShieldAtRest);
        return;
    }
    object_kit::StepOrDie(o);
}

void UpdateSunAura(Object& o) {
    bool ended = false;
    switch (o.part) {
        case kShieldAtRest:
            RunAuraAtRest(o);
            return;
        case kShieldActive:
            RunAuraActive(o);
            return;
        // The rays have no fade of their own: `ended` stays false and the animation step decides
        // when they go.
        case kBurstRays:
            PolarVelocity(o);
            object_kit::Move(o);
            o.params[1] *= 0.99f;
            object_kit::ScaleUp(o, 0.05f);
            break;
        case kBurstHit:
            object_kit::ScaleUp(o, o.values[kSpin]);
            o.values[kSpin] *= 0.95f;
            // The burst hit grows at full strength for its first six ticks before it starts to
            // fade.
            ended = o.partTicks >= 6 && Fade(o, 10);
            break;
        case kEmbers:
            o.rotationZ += o.values[kSpin];
            o.values[kSpin] *= 0.98f;
            PolarVelocity(o);
            o.params[1] *= 0.95f;
            // PolarVelocity sets vy afresh each frame, so this value is the whole extra lift and
            // not a push that piles up: 0.2 in the first frame, 0.4 in the second, 2 in the tenth.
            // The embers curve upward as their own speed dies away.
            o.values[1] += 0.2f;
            o.vy += o.values[1];
            object_kit::Move(o);
            object_kit::ScaleUp(o, 0.01f);
            ended = Fade(o, 6);
            break;
        default:
            // The shared pieces, with rings turning and tilting twice as fast as the shield's and
            // a tinted fade.
            ended = RunShieldPiece(o, kAuraHeight, 20.0f, 4.5f, true);
            break;
    }
    if (!ended) object_kit::StepOrDie(o);
}

constexpr Object::Entry kVosselShieldObjects[] = {
    {kObjectSunShield, kObjectSunShield, EnterSunShield, UpdateSunShield},
    {kObjectSunAura, kObjectSunAura, EnterSunAura, UpdateSunAura},
};

}  // namespace vossel_shield_objects_local
using namespace vossel_shield_objects_local;
}  // namespace

namespace vossel {

std::span<const VosselObject::Entry> ShieldObjects() {
    return kVosselShieldObjects;
}

}  // namespace vossel
