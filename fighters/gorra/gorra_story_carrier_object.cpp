// The carrier 900 of the story's carried dash 710. Part 0 flies across the stage with Gorra
// on it (its glow, parts 1-2, rides 100 above) and looses a fan of shots (part 3, bursting in
// part 4) at the far side; off the stage it tells the dash what comes next. Part 5 lifts
// Gorra back in from behind the wall.
#include <algorithm>
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_object_steps.h"
#include "fighters/gorra/gorra_story_steps.h"

namespace {
namespace gorra_story_carrier_object_local {

using namespace gorra;
using namespace object_kit;
using Object = GorraObject;

constexpr std::int16_t kGlowPart = 1;
constexpr std::int16_t kShotPart = 3;
// Shots by difficulty, 20 degrees apart from the first heading.
constexpr std::array<int, fighter_kit::kStoryDifficultyCount> kFanShots = {2, 4, 5, 6};
constexpr std::array<float, fighter_kit::kStoryDifficultyCount> kFanFirstHeading = {170.0f, 150.0f,
                                                                                    140.0f, 120.0f};
constexpr float kCarrierFanSpeed = 6.0f;
constexpr float kGlowHeight = 100.0f;
constexpr float kStageRight = 1280.0f;
constexpr float kGoneRight = 2000.0f;
constexpr float kGoneLeft = -720.0f;
constexpr std::int32_t kLiftTicks = 20;

void EnterCarrier(Object& o) {
    GotoStartPart(o);
    switch (o.part) {
        case 0:
            SpawnChild(o, kObjectCarrier, o.x, o.y + kGlowHeight, o.facing, kLayerFront, 0.0f, 0.0f,
                       static_cast<float>(kGlowPart));
            o.hitsLeft = 1;
            break;
        case 1:
            o.scaleX = 3.0f;
            o.scaleY = 2.0f;
            break;
        case kShotPart:
            SetScale(o, 2.0f);
            o.hitsLeft = 1;
            o.rotationZ = Param(o, 0);
            break;
        case 5:
            o.vx = 30.0f;
            o.vy = -2.0f;
            break;
        default:
            break;
    }
}

void LooseFan(Object& o) {
    const int shots = fighter_kit::ByDifficulty(kFanShots);
    const float first = fighter_kit::ByDifficulty(kFanFirstHeading);
    for (int i = 0; i < shots; ++i) {
        Spawn(o, kObjectCarrier, o.x, o.y + kGlowHeight, o.facing, kLayerFront,
              first + 20.0f * static_cast<float>(i), kCarrierFanSpeed,
              static_cast<float>(kShotPart));
    }
}

// Off the stage the first pass goes on to the second (straight to the run back at
// difficulties 0 and 1), the second to the run back.
void SignalOut(Gorra& owner) {
    std::int16_t& signal = CarrierSignal(owner);
    if (signal == 0) {
        signal = fighter_kit::StoryCpuDifficulty() <= 1 ? kCarrierRunBack : kCarrierOut;
    } else if (signal == kCarrierSecondPass) {
        signal = kCarrierRunBack;
    }
}

// Part 0; true when it was removed.
bool Carries(Object& o) {
    Gorra& owner = o.Owner();
    if (owner.action != kStoryCarriedDash || (owner.part != 1 && owner.part != 2)) {
        Die(o);
        return true;
    }
    if (owner.hitStop == 0) o.x += Param(o, 1) * o.facing;
    owner.x = o.x;
    owner.y = o.y;
    if (o.x > 0.0f && o.x < kStageRight && owner.part == 2) owner.GotoPart(1);
    const bool farSide = o.facing == 1 ? o.x >= kStageRight : o.x <= 0.0f;
    if (farSide && o.counters[0] == 0) {
        LooseFan(o);
        if (owner.part == 1) owner.NextPart();
        o.counters[0] = 1;
    }
    if (o.x < kGoneRight && o.x > kGoneLeft) return false;
    SignalOut(owner);
    Die(o);
    return true;
}

// Part 5; true when it was removed.
bool Lifts(Object& o) {
    Gorra& owner = o.Owner();
    owner.x = o.x;
    owner.y = o.y;
    o.x += o.facing * o.vx;
    o.y -= o.vy;
    o.vx = std::max(10.0f, o.vx - 0.75f);
    if (o.partTicks != kLiftTicks) return false;
    CarrierSignal(owner) = kCarrierOut;
    Die(o);
    return true;
}

// Part 3; true when it changed part or was removed.
bool ShotFlies(Object& o) {
    o.CheckBulletClash(2);
    o.CheckGrazed(5);
    if (o.hitResult != 0 || o.Owner().hp < 1) {
        o.NextPart();
        return true;
    }
    if (OffStage(o)) return true;
    PolarStep(o);
    return false;
}

void UpdateCarrier(Object& o) {
    bool stopped = false;
    switch (o.part) {
        case 0:
            stopped = Carries(o);
            break;
        case 1:
        case 2:
            if (o.parent == nullptr) {
                Die(o);
                return;
            }
            o.x = o.parent->x;
            o.y = o.parent->y + kGlowHeight;
            break;
        case kShotPart:
            stopped = ShotFlies(o);
            break;
        case 4:
            ScaleUp(o, 0.05f);
            Param(o, 1) = std::max(1.0f, Param(o, 1) - 1.0f);
            PolarStep(o);
            break;
        case 5:
            stopped = Lifts(o);
            break;
        default:
            break;
    }
    if (!stopped) StepAndRelease(o, 5);
}

constexpr Object::Entry kStoryCarrierObjects[] = {
    {kObjectCarrier, kObjectCarrier, EnterCarrier, UpdateCarrier},
};

}  // namespace gorra_story_carrier_object_local
using namespace gorra_story_carrier_object_local;
}  // namespace

namespace gorra {

std::span<const GorraObject::Entry> StoryCarrierObjects() {
    return kStoryCarrierObjects;
}

}  // namespace gorra
