// The drift particle 980, the companion orb 990 (the orb at the fighter's frame point 1 and
// its satellite, shown on the frames whose first value is 0) and the guard spark 998.
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "battle/pattern/character_frame_data.h"
#include "engine/core/cos_table.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object_steps.h"

namespace {
namespace vossel_state_objects_local {

using namespace vossel;
using Object = VosselObject;

constexpr int kFirstPoint = 0;
constexpr int kTrailOn = 0;  // counters
constexpr int kSway = 0;     // values
constexpr int kTilt = 1;     // values
constexpr int kFading = 0;   // counters
// The orb spell 602 makes beside the companion keeps to the spell and fades once the
// fighter has left it (the companion itself stays all round).
constexpr int kSpellOrb = 1;  // counters
constexpr std::int16_t kOrbSpell = 602;

void EnterDrift(Object& o) {
    o.InitDriftParticle();
}
void UpdateDrift(Object& o) {
    object_kit::RunDriftParticle(o);
}

void EnterCompanion(Object& o) {
    object_kit::GotoStartPart(o);
    if (o.part == 0) {
        object_kit::SpawnChild(o, kObjectCompanion, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                               1.0f);
    } else {
        object_kit::SetAlpha(o, 0);
    }
}

// The owner's first frame value (its frames show the satellite at 0, hide it at 1).
std::int16_t SatelliteCue(const Vossel& owner) {
    return owner.characterFrame ? owner.characterFrame->frameParams[0] : 0;
}

void RunCompanionOrb(Object& o) {
    const Vossel& owner = o.Owner();
    if (o.counters[kSpellOrb] == 1 && owner.action != kOrbSpell && Fade(o, 10)) return;
    const WorldPoint point = FramePointPosition(owner, kFirstPoint);
    o.vx = o.facing * (point.x - o.x) * 0.1f;
    o.vy = (point.y - o.y) * 0.1f;
    MoveAndStep(o);
}

void RunSatellite(Object& o) {
    if (ParentGone(o)) {
        object_kit::Die(o);
        return;
    }
    const std::int16_t cue = SatelliteCue(o.Owner());
    if (o.counters[kTrailOn] == 0) {
        o.partTicks = 0;
        if (cue == 0) {
            o.AttachRibbonTrail(kObjectThinTrail, 4.0f, 7, 1, 2);
            object_kit::SetAlpha(o, 255);
            o.counters[kTrailOn] = 1;
        }
    } else if (cue == 1) {
        o.counters[kTrailOn] = 0;
        object_kit::SetAlpha(o, 0);
        o.DetachRibbonTrail();
    }
    const auto ticks = static_cast<float>(o.partTicks);
    o.values[kSway] = 80.0f * CosDeg(ticks);
    o.values[kTilt] += 0.5f;
    o.PlaceOnEllipse(100.0f - o.values[kSway], 8.0f * ticks, o.values[kTilt], o.parent->x,
                     o.parent->y, 1.0f, 0.5f);
    o.layer = o.y <= o.parent->y ? kLayerFront : kLayerBack;
    object_kit::StepOrDie(o);
}

void UpdateCompanion(Object& o) {
    if (o.part == 0) {
        RunCompanionOrb(o);
    } else {
        RunSatellite(o);
    }
}

void EnterGuardSpark(Object& o) {
    object_kit::SetScale(o, 1.5f);
}
void UpdateGuardSpark(Object& o) {
    if (o.counters[kFading] == 0 && !FollowGuardingOwner(o, o.Owner(), kGuardSparkPlacement)) {
        o.Owner().guardSparkFlag() = 0;
        o.counters[kFading] = 1;
    }
    if (o.counters[kFading] == 1 && Fade(o, 20)) return;
    object_kit::StepOrDie(o);
}

constexpr Object::Entry kVosselStateObjects[] = {
    {kObjectDriftParticle, kObjectDriftParticle, EnterDrift, UpdateDrift},
    {kObjectCompanion, kObjectCompanion, EnterCompanion, UpdateCompanion},
    {kObjectGuardSpark, kObjectGuardSpark, EnterGuardSpark, UpdateGuardSpark},
};

}  // namespace vossel_state_objects_local
using namespace vossel_state_objects_local;
}  // namespace

namespace vossel {

std::span<const VosselObject::Entry> StateObjects() {
    return kVosselStateObjects;
}

void KeepToSpell(VosselObject& orb) {
    orb.counters[kSpellOrb] = 1;
}

}  // namespace vossel
