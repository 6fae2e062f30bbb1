// The satellites 855 of spell 605, one for each skill slot e (parts 0-4): they circle the
// fighter on a flattened ring for as long as its card-gain block runs, and a skill of slot
// e fires its satellite: eight homing bolts (15-19) that brake, turn on the opponent and
// home in, then 210 frames of recharge unseen. Sparks (5-9), flashes (10-14) and rings
// (20-24) go with them. A bolt still braking when the fighter is hit bursts unarmed.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object_steps.h"

namespace {
namespace morvath_satellite_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

// A part number is group plus slot: 17 is the bolt (15) of slot 2, and GroupOf and SlotPart take
// it apart again.
enum Group : std::int16_t { kSatellite = 0, kSpark = 5, kFlash = 10, kBolt = 15, kRing = 20 };
enum SatellitePhase : std::int16_t { kAppearing = 0, kCircling = 1, kRecharging = 2, kEnding = 3 };
enum BoltPhase : std::int16_t { kBraking = 0, kHoming = 1, kBursting = 2 };

constexpr int kGroupSize = 5;
constexpr int kSoundFire = 60;
constexpr std::int16_t kRecharge = 210;
// The ribbon each slot's bolts trail.
constexpr std::int16_t kBoltTrails[kGroupSize] = {994, 991, 993, 992, 995};

int GroupOf(const Object& o) {
    return o.part / kGroupSize * kGroupSize;
}
// The part of kind `group` that belongs to the same slot as `o`.
float SlotPart(const Object& o, Group group) {
    return static_cast<float>(group + o.part % kGroupSize);
}

// p0 and p1 arrive as params[0] and params[1]: heading and speed for sparks, bolts and rings,
// while a flash takes p1 as its growth.
void Piece(Object& o, float p0, float p1, float part) {
    Spawn(o, kObjectSatellite, o.x, o.y, o.facing, kLayerFront, p0, p1, part);
}
void Sparks(Object& o, int count, float base) {
    for (int i = 0; i < count; ++i) {
        const float heading = DrawF(360);
        Piece(o, heading, base + DrawF(15), SlotPart(o, kSpark));
    }
}
void Flash(Object& o, float growth) {
    Piece(o, 0.0f, growth, SlotPart(o, kFlash));
}

void EnterSatellitePiece(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (GroupOf(o)) {
        case kSatellite:
            // The share of the radius still missing: at 1 the satellite starts at the ring's
            // centre and spirals out as RunSatellite shrinks it.
            o.values[2] = 1.0f;
            break;
        case kSpark:
            SetScale(o, 0.5f + 0.1f * DrawF(10));
            break;
        case kRing:
            o.values[0] = 0.6f;
            break;
        default:
            break;
    }
}

// On the flattened ring around the fighter's body, behind it on the upper half.
void Place(Object& o, float radiusFrom) {
    // Worked out afresh on each call: with radiusFrom 150, values[2] = 1 gives 0 and 0.5 gives 75.
    o.params[1] = radiusFrom - radiusFrom * o.values[2];
    const Morvath& owner = o.Owner();
    o.layer = SinDeg(-o.params[0]) >= 0.0f ? kLayerBack : kLayerFront;
    o.x = owner.x + o.params[1] * CosDeg(-o.params[0]) * o.facing;
    // A fifth of the radius goes into the height: at params[0] = 90 and radius 150 the satellite
    // sits at owner.y + 70, in front.
    o.y = owner.y + 100.0f + 0.2f * o.params[1] * SinDeg(-o.params[0]);
}

bool SkillOfSlotRuns(const Object& o) {
    // Twenty action numbers belong to each slot: slot 2 answers to 540-559.
    const int first = 500 + 20 * (o.part % kGroupSize);
    const std::int16_t action = o.Owner().action;
    return action >= first && action <= first + 19;
}

// False when the frame ends (the block ran out: the satellite ends next frame).
bool BlockRuns(Object& o) {
    if (o.Owner().noCardGainTimer > 0) return true;
    // Only the phase changes here; the sparks, the flash and Die follow when RunSatellite next
    // runs.
    o.counters[0] = kEnding;
    return false;
}

void Fire(Object& o) {
    Sparks(o, 8, 10.0f);
    for (int k = 0; k < 8; ++k) Piece(o, 45.0f * k, 35.0f, SlotPart(o, kBolt));
    Flash(o, 0.25f);
    o.Owner().PlayCharacterSound(kSoundFire);
    SetAlpha(o, 0);
    o.counters[1] = 0;
    // RunSatellite holds a reference to this counter, so its recharge block runs in the same frame
    // and counts the firing frame as 1.
    o.counters[0] = kRecharging;
}

void RunSatellite(Object& o) {
    // The angle advances in every phase, even unseen; a full circle takes 180 frames.
    o.params[0] += 2.0f;
    std::int16_t& phase = o.counters[0];
    if (phase == kEnding) {
        Sparks(o, 8, 10.0f);
        Flash(o, 0.5f);
        Die(o);
        return;
    }
    if (phase == kAppearing) {
        if (!BlockRuns(o)) return;
        // From 245 another step of 10 would reach or pass 255, so alpha is set to the limit; the
        // circling block below then runs in this same frame.
        if (Alpha(o) >= 245) {
            SetAlpha(o, 255);
            phase = kCircling;
        } else {
            SetAlpha(o, Alpha(o) + 10);
        }
        Place(o, 150.0f);
        o.values[2] *= 0.98f;
    }
    if (phase == kCircling) {
        if (!BlockRuns(o)) return;
        Place(o, 150.0f);
        o.values[2] *= 0.95f;
        // This tests that a skill is running, not that it has just begun, so one still running
        // after the recharge fires the satellite again.
        if (SkillOfSlotRuns(o)) Fire(o);
    }
    if (phase == kRecharging) {
        if (!BlockRuns(o)) return;
        if (++o.counters[1] == kRecharge) {
            o.counters[1] = 0;
            Sparks(o, 8, 10.0f);
            Flash(o, 0.25f);
            SetAlpha(o, 255);
            phase = kCircling;
        }
        Place(o, 100.0f);
        o.values[2] *= 0.95f;
    }
}

void RunBolt(Object& o) {
    const Morvath& owner = o.Owner();
    std::int16_t& phase = o.counters[0];
    if (owner.hp <= 0) phase = kBursting;
    if (phase == kBraking) {
        const bool ownerHit = owner.action >= 50 && owner.action <= 149;
        // From tick 20 a hit on the fighter no longer calls the bolt off, though braking from 35
        // to 0.1 takes 27 frames.
        if (ownerHit && o.partTicks <= 19) {
            phase = kBursting;
            o.hitsLeft = 0;
            return;
        }
        o.params[1] *= 0.8f;
        o.TurnTowardTarget(0.0f, 0.25f, 100.0f);
        if (o.params[1] <= 0.1f) {
            o.params[1] = 0.0f;
            phase = kHoming;
            o.TurnTowardTarget(0.0f, 360.0f, 100.0f);
            o.AttachRibbonTrail(kBoltTrails[o.part % kGroupSize], 10.0f, 15, 1, 2);
            // Must be set before the homing block, which runs in this same frame and bursts a bolt
            // with no hits left.
            o.hitsLeft = 1;
        }
    }
    if (phase == kHoming) {
        // From standstill the speed reaches its cap of 30 in 40 frames.
        o.params[1] = std::min(o.params[1] + 0.75f, 30.0f);
        o.TurnTowardTarget(0.0f, 0.5f, 100.0f);
        if (o.hitsLeft <= 0) phase = kBursting;
        if (RemovedOutside(o, -200.0f, 1480.0f, -300.0f, 1000.0f)) return;
    }
    // A spent hit or the fighter's defeat gets here in the same frame; the fighter being hit while
    // the bolt brakes gets here one frame later.
    if (phase == kBursting) {
        Sparks(o, 4, 10.0f);
        Flash(o, 0.25f);
        Die(o);
        return;
    }
    Head(o, o.params[0], o.params[1]);
    Move(o);
}

void UpdateSatellitePiece(Object& o) {
    if (StepOrDie(o)) return;
    switch (GroupOf(o)) {
        case kSatellite:
            RunSatellite(o);
            break;
        case kSpark:
            Head(o, o.params[0], o.params[1]);
            o.params[1] *= 0.95f;
            if (o.partTicks >= 5) {
                ScaleBy(o, 0.99f);
                if (FadeOut(o, 7)) return;
            }
            Move(o);
            break;
        case kFlash:
            ScaleUp(o, o.params[1]);
            // Growth drops by 5% a frame but not below 0.05, so a flash keeps widening until it
            // has faded.
            o.params[1] = std::max(0.95f * o.params[1], 0.05f);
            FadeOut(o, 20);
            break;
        case kBolt:
            RunBolt(o);
            break;
        case kRing:
            ScaleUp(o, o.values[0]);
            o.values[0] *= 0.95f;
            if (FadeOut(o, 10)) return;
            o.params[1] *= 0.95f;
            Head(o, o.params[0], o.params[1]);
            Move(o);
            break;
        default:
            break;
    }
}

// One entry serves all the groups: they share the object number, and both functions tell them
// apart by part.
constexpr MorvathObject::Entry kMorvathSatelliteObjects[] = {
    {kObjectSatellite, kObjectSatellite, EnterSatellitePiece, UpdateSatellitePiece},
};

}  // namespace morvath_satellite_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> SatelliteObjects() {
    return morvath_satellite_objects_local::kMorvathSatelliteObjects;
}

}  // namespace morvath
