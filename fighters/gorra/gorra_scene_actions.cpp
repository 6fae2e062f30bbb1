// The actions of Gorra's story scenes: the turn and burst 791, the drop-in 795 and the dives
// onto the stage 797 (landing on x 480, then standing) and 798 (landing on x 800, then the
// story stand).
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/fighter_kit/story_moves.h"
#include "battle/stage_services.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_skill_steps.h"

namespace {
namespace gorra_scene_actions_local {

using namespace fighter_kit;
using namespace gorra;

constexpr float kLeftLine = 480.0f;
constexpr float kRightLine = 800.0f;
constexpr float kDiveSpeedX = 6.0f;
constexpr float kDiveSpeedY = -30.0f;
constexpr float kDiveShake = 5.0f;

void EnterTurnAndBurst(Gorra& t) {
    t.StopMotion();
}

// The sequence runs on (its last part holds): the flash at 0:5, the turn to the opponent's
// facing in part 1 and the burst in part 2.
void UpdateTurnAndBurst(Gorra& t) {
    t.StepAnimation();
    if (FrameStarted(t, 0, 5)) SpawnAt(t, kObjectFlash, 0.0f, 0.0f, {});
    if (PartStarted(t, 1) && t.target) t.facing = t.target->facing;
    if (PartStarted(t, 2)) {
        SpawnAt(t, kObjectSceneBurst, 0.0f, 0.0f, {0.0f, 0.0f, 0.0f});
        RingOfSix(t);
        t.PlayCharacterSound(kOwnSoundRush);
    }
}

void UpdateDropIn(Gorra& t) {
    UpdateStoryDrop(t, true);
}

void EnterDive(Gorra& t) {
    t.StopMotion();
    t.vx = kDiveSpeedX;
    t.vy = kDiveSpeedY;
    t.actionCounter() = 0;
    t.PlayCharacterSound(kOwnSoundDive);
}

// The dive moves by its entry velocity alone; landing in part 0 or 1 it is put on its line
// with a burst of shards where the landing was seen. True then (the tick ends).
bool DiveLands(Gorra& t, float line) {
    if (t.part >= 2 || !t.IsLanding()) return false;
    t.x = line;
    ShakeCamera(kDiveShake);
    SpawnAt(t, kObjectShard, 0.0f, 0.0f, {0.0f, 0.0f, 0.0f});
    t.PlayCharacterSound(kOwnSoundPlunge);
    RingOfSix(t);
    t.GotoPart(2);
    PutOnFloor(t);
    t.StopMotion();
    return true;
}

void UpdateDiveLeft(Gorra& t) {
    if (!DiveLands(t, kLeftLine)) StepEndsIn(t, kStand);
}

void UpdateDiveRight(Gorra& t) {
    if (!DiveLands(t, kRightLine)) StepEndsIn(t, common_action::kStoryStand);
}

constexpr Gorra::Entry kSceneEntries[] = {
    {kSceneTurnAndBurst, kSceneTurnAndBurst, EnterTurnAndBurst, UpdateTurnAndBurst},
    {kSceneDropIn, kSceneDropIn, nullptr, UpdateDropIn},
    {kSceneDiveLeft, kSceneDiveLeft, EnterDive, UpdateDiveLeft},
    {kSceneDiveRight, kSceneDiveRight, EnterDive, UpdateDiveRight},
};

}  // namespace gorra_scene_actions_local
using namespace gorra_scene_actions_local;
}  // namespace

namespace gorra {

std::span<const Gorra::Entry> SceneActions() {
    return kSceneEntries;
}

}  // namespace gorra
