// The turrets 910 of story action 720, by part: the turret (3) that grows on its circle
// about the hovering fighter and swings from its side onto its aim, firing a shot (1) every
// frame for up to 180, 240 or 300 frames by difficulty; the shots, each ending in one spark
// (2) when it struck, reached the floor or the fighter was hit.
#include <algorithm>
#include <array>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object_steps.h"
#include "fighters/morvath/morvath_story.h"

namespace {
namespace morvath_story_turret_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

enum Part : std::int16_t { kShot = 1, kSpark = 2, kTurret = 3 };

constexpr float kShotSpeed = 25.0f;
constexpr std::array<std::int32_t, fighter_kit::kStoryDifficultyCount> kFiringFrames = {180, 180,
                                                                                        240, 300};

void EnterTurretPiece(Object& o) {
    EnsureParams(o, 4);
    o.rotationZ = o.params[0];
    GotoStartPart(o);
    switch (o.part) {
        case kShot:
            o.rotationZ = o.params[0];
            o.SetVelocityPolar(o.params[0], o.params[1]);
            o.hitsLeft = 1;
            break;
        case kSpark:
            SetUpRisingSpark(o);
            break;
        case kTurret: {
            const Morvath& owner = o.Owner();
            o.x = owner.x + o.params[1] * o.facing;
            o.y = owner.y + 100.0f;
            o.values[0] = o.params[0] + o.params[3];
            SetScale(o, 0.1f);
            break;
        }
        default:
            break;
    }
}

bool OwnerHovers(const Morvath& owner) {
    return owner.action == kStoryTurrets && owner.part >= 3 && owner.part <= 5;
}

// Fires while the fighter hovers and its time lasts, then shrinks and darkens (a turret
// too faint to see waits for its sequence to end).
void RunTurret(Object& o) {
    const Morvath& owner = o.Owner();
    std::int16_t& phase = o.counters[0];
    if (phase == 0 && !OwnerHovers(owner)) phase = 1;
    if (phase == 0) {
        SetScale(o, std::min(o.scaleX + 0.05f, 1.0f));
        o.x = owner.x + o.params[1] * CosDeg(-o.values[0]) * o.facing;
        o.y = owner.y + 100.0f + o.params[1] * SinDeg(-o.values[0]);
        o.values[0] = o.params[0] + o.params[3];
        o.params[3] *= 0.97f;
        Spawn(o, kObjectStoryTurret, o.x, o.y, o.facing, kLayerFront, o.values[0], kShotSpeed,
              kShot);
        if (o.partTicks >= fighter_kit::ByDifficulty(kFiringFrames)) phase = 1;
    }
    if (phase == 1) {
        ScaleBy(o, 0.99f);
        if (Alpha(o) >= 10) {
            SetAlpha(o, Alpha(o) - 10);
            RaiseChannels(o, kRedByte | kGreenByte, -10);
        }
    }
}

// False when it burst into its spark.
bool RunShot(Object& o) {
    if (RemovedOutside(o, -300.0f, 1580.0f, -1.0e9f, 1000.0f)) return false;
    o.SetVelocityPolar(o.params[0], o.params[1]);
    if (o.hitsLeft <= 0 || o.GetFloorHeight() > o.y || o.Owner().IsInHitStun()) {
        const float heading = DrawF(360);
        const float speed = o.params[1] + 0.1f * DrawF(30);
        Spawn(o, kObjectStoryTurret, o.x, o.y, o.facing, kLayerFront, heading, speed, kSpark);
        Die(o);
        return false;
    }
    Move(o);
    return true;
}

// False when it faded away.
bool RunSpark(Object& o) {
    RiseAndSpinDown(o);
    if (FadeOutDarkening(o, 15, kGreenByte | kRedByte)) return false;
    Move(o);
    return true;
}

void UpdateTurretPiece(Object& o) {
    switch (o.part) {
        case kTurret:
            RunTurret(o);
            break;
        case kShot:
            if (!RunShot(o)) return;
            break;
        case kSpark:
            if (!RunSpark(o)) return;
            break;
        default:
            break;
    }
    if (StepOrDie(o)) return;
    // A shot or turret whose animation ran on into the spark's part ends there.
    if (o.part == kSpark && o.partTicks == 0 && o.frame == 0 && o.frameTimer == 0) Die(o);
}

constexpr MorvathObject::Entry kMorvathStoryTurretObjects[] = {
    {kObjectStoryTurret, kObjectStoryTurret, EnterTurretPiece, UpdateTurretPiece},
};

}  // namespace morvath_story_turret_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> StoryTurretObjects() {
    return morvath_story_turret_objects_local::kMorvathStoryTurretObjects;
}

}  // namespace morvath
