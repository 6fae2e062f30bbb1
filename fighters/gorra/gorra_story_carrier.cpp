// The story opponent's carried dash 710: a carrier 900 takes Gorra across the stage and off
// it (releasing a fan of shots at the far side); at difficulties 2 and 3 a second carrier
// brings it back from the other side at the opponent's height. Then Gorra runs back to the
// wall behind it, where a last carrier lifts it onto the stage to drop and land.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_skill_steps.h"
#include "fighters/gorra/gorra_story_steps.h"

namespace {
namespace gorra_story_carrier_local {

using namespace fighter_kit;
using namespace gorra;

constexpr std::int32_t kWaitBeforeSecondPass = 60;
constexpr float kStageMiddle = 640.0f;
constexpr float kSecondPassStart = 960.0f;
constexpr float kRunBackSpeed = -60.0f;

std::int16_t& Waited(Gorra& t) {
    return t.actionCounters[2];
}

void Carrier(Gorra& t, float x, float y, float part) {
    const float params[] = {0.0f, part == 0.0f ? kCarrierSpeed : 0.0f, part};
    t.CreateObject(kObjectCarrier, x, y, t.facing, kLayerFront, params, 3);
}

// Out of the first pass: a while later the second carrier, from the far side at the
// opponent's height, facing back.
void SecondPass(Gorra& t) {
    if (Waited(t) <= kWaitBeforeSecondPass) {
        ++Waited(t);
        return;
    }
    if (t.target) t.y = t.target->y;
    t.facing = static_cast<std::int8_t>(-t.facing);
    Carrier(t, kStageMiddle - kSecondPassStart * t.facing, t.y, 0.0f);
    t.PlayCharacterSound(kOwnSoundRush);
    CarrierSignal(t) = kCarrierSecondPass;
}

// The run backward to the wall behind; there the last carrier lifts Gorra in. True when
// it reached the wall (nothing else this tick).
bool RunsBackToTheWall(Gorra& t) {
    t.vx = kRunBackSpeed;
    if (t.CheckWall() != t.facing) return false;
    Carrier(t, t.x - 300.0f * t.facing, t.y + 150.0f, kCarrierLiftPart);
    CarrierSignal(t) = 0;
    t.GotoPart(3);
    return true;
}

// Before the animation step; true when the tick ends there.
bool BeforeTheStep(Gorra& t) {
    if (t.part == 1 || t.part == 2) {
        if (CarrierSignal(t) == kCarrierOut) SecondPass(t);
        if (CarrierSignal(t) == kCarrierRunBack) return RunsBackToTheWall(t);
        return false;
    }
    if (t.part == 3 && CarrierSignal(t) == kCarrierOut) {
        t.vx = 10.0f;
        t.vy = -2.0f;
        t.gravity = 0.45f;
        t.GotoPart(4);
        return true;
    }
    return (t.part == 4 || t.part == 5) && FallAndLand(t, 6);
}

void UpdateCarriedDash(Gorra& t) {
    if ((t.part == 0 || t.part == 6) && t.FollowFloor()) return;
    if (BeforeTheStep(t)) return;
    if (StepEndsIn(t, common_action::kStoryStand)) return;
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kOwnSoundRush);
        Carrier(t, t.x, t.y, 0.0f);
    }
    if (FrameStarted(t, 0, 2)) {
        Spawn(t, kObjectShard, t.x, t.y, kLayerBack, {0.0f, 0.0f, 5.0f});
        Spawn(t, kObjectShard, t.x, t.y, kLayerBack, {0.0f, 0.0f, 6.0f});
        ShardRing(t, 8, 45.0f);
    }
}

constexpr Gorra::Entry kStoryCarrierEntries[] = {
    {kStoryCarriedDash, kStoryCarriedDash, EnterStoryAttack, UpdateCarriedDash},
};

}  // namespace gorra_story_carrier_local
using namespace gorra_story_carrier_local;
}  // namespace

namespace gorra {

std::span<const Gorra::Entry> StoryCarrierActions() {
    return kStoryCarrierEntries;
}

}  // namespace gorra
