// The story beam 900 of action 710: a hand glow makes a launcher, which fires a turning beam
// 100 above where the opponent stood; the beam grows by difficulty, drifts toward that point
// and carries two end caps throwing sparks, rings and, at difficulty 3, mines.
#include <algorithm>
#include <array>
#include <cstdint>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/nebbit/nebbit_ids.h"
#include "fighters/nebbit/nebbit_object_steps.h"

namespace {
namespace nebbit_story_beam_objects_local {

using namespace nebbit;
using namespace object_kit;
using Object = NebbitObject;

// 0 an end cap, 1 a ring, 2 the beam, 3 a spark, 4 the launcher, 5 the hand glow, 6 a flash,
// 7 a mine.
constexpr std::int16_t kCap = 0;
constexpr std::int16_t kRing = 1;
constexpr std::int16_t kBeam = 2;
constexpr std::int16_t kSpark = 3;
constexpr std::int16_t kLauncher = 4;
constexpr std::int16_t kHandGlow = 5;
constexpr std::int16_t kFlash = 6;
constexpr std::int16_t kMine = 7;
constexpr float kAimAbove = 100.0f;

void Enter(Object& o) {
    o.rotationZ = o.Param(0);
    GotoStartPart(o);
    switch (o.part) {
        case kBeam:
            o.scaleX = 0.0f;
            o.hitsLeft = 4;
            SpawnChild(o, kObjectStoryBeam, o.x, o.y, o.facing, kLayerFront, 0.0f, 1.0f, kCap);
            SpawnChild(o, kObjectStoryBeam, o.x, o.y, o.facing, kLayerFront, 0.0f, -1.0f, kCap);
            break;
        case kSpark:
            SetScale(o, 0.75f + DrawF(5) * 0.1f);
            break;
        case kLauncher:
            o.scaleY = 4.0f;
            o.scaleX = 0.25f;
            o.hitsLeft = 1;
            break;
        case kHandGlow:
            SpawnChild(o, kObjectStoryBeam, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kLauncher);
            break;
        case kMine:
            o.hitsLeft = 1;
            break;
        default:
            break;
    }
}

// The beam's growth a tick and its longest scale x by difficulty.
struct Growth {
    float step;
    float most;
};
constexpr std::array<Growth, fighter_kit::kStoryDifficultyCount> kGrowth{
    {{0.025f, 2.5f}, {0.04f, 4.0f}, {0.06f, 6.0f}, {0.05f, 7.0f}}};

// True when the object ended.
bool RunBeam(Object& o) {
    o.rotationZ += o.Param(0);
    const Growth growth = fighter_kit::ByDifficulty(kGrowth);
    o.scaleX = std::min(growth.most, o.scaleX + growth.step);
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    if (o.counters[0] == 1 || o.Owner().hp <= 0) o.hitsLeft = 0;
    const auto half = static_cast<std::int32_t>(50.0f * o.scaleX);
    o.SetExtraAttackBox(-half, 10, half, -10, static_cast<std::int16_t>(o.rotationZ), 0, 0);
    ReArm(o, 9, o.counters[1]);
    if (o.hitsLeft <= 0 || o.partTicks >= 300) {
        o.hitsLeft = 0;
        o.scaleY *= 0.9f;
        if (o.scaleY <= 0.1f && FadeWithGreenAndRed(o, 10, 10)) return true;
    }
    // Drifts 3 a tick toward the point it was aimed at.
    o.x += 3.0f * o.facing * CosDeg(-o.Param(1));
    o.y += 3.0f * SinDeg(-o.Param(1));
    return false;
}

// On the tick its animation begins frame 3, the launcher fires a beam turning 1-1.9 a tick
// either way, aimed 100 above the opponent, with a flash.
void Launch(Object& o) {
    float turn = 1.0f + DrawF(10) * 0.1f;
    if (Draw(100) <= 50) turn = -turn;
    const Character* target = o.Owner().target;
    const float aim =
        target ? -Atan2Deg(target->y + kAimAbove - o.y, (target->x - o.x) * o.facing) : 0.0f;
    SpawnHere(o, kObjectStoryBeam, turn, aim, kBeam);
    SpawnHere(o, kObjectStoryBeam, 0.0f, 0.0f, kFlash);
}

// True when the object ended.
bool RunPart(Object& o) {
    switch (o.part) {
        case kHandGlow:
            return RunStoryGlow(o, kStoryBeam, 100, 145);
        case kLauncher:
            if (!o.parentObject) {
                Die(o);
                return true;
            }
            o.x = o.parentObject->x;
            o.y = o.parentObject->y;
            o.scaleX *= 0.95f;
            return false;
        case kBeam:
            return RunBeam(o);
        case kCap:
            return RunBarCap(o, kObjectStoryBeam, fighter_kit::StoryCpuDifficulty() == 3);
        case kRing:
            return RunCapRing(o);
        case kSpark:
            return RunShrinkingSpark(o);
        case kFlash:
            ScaleUp(o, 0.3f);
            return FadeWithGreenAndRed(o, 10, 10);
        default:
            if (o.hitResult != 0 || o.partTicks >= 60) {
                o.hitsLeft = 0;
                return FadeWithGreenAndRed(o, 15, 15);
            }
            return false;
    }
}

void Update(Object& o) {
    EndWithOwner(o);
    if (RunPart(o) || StepOrDie(o)) return;
    if (EnteredPart(o, kHandGlow)) {
        Die(o);
        return;
    }
    if (o.part == kLauncher && o.frame == 3 && o.frameTimer == 0) Launch(o);
}

constexpr Object::Entry kNebbitStoryBeamObjects[] = {
    {kObjectStoryBeam, kObjectStoryBeam, Enter, Update},
};

}  // namespace nebbit_story_beam_objects_local
using namespace nebbit_story_beam_objects_local;
}  // namespace

namespace nebbit {

std::span<const NebbitObject::Entry> StoryBeamObjects() {
    return kNebbitStoryBeamObjects;
}

}  // namespace nebbit
