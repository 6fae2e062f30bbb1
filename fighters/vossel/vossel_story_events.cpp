// Vossel::OnCharacterEvent: the scenario's events Vossel answers itself (its entrances,
// poses and exit, the camera holds of its scenes), then the shared ones (the camera locked
// at once, event 1 placing the fighter at x 100); any other kind is done.
#include "battle/character/common_script_events.h"
#include "battle/character/scene_script_steps.h"
#include "effects/battle_camera.h"
#include "fighters/vossel/vossel_story.h"

namespace {
namespace vossel_story_events_local {

using namespace vossel;

constexpr std::int32_t kSceneWeather = 1;
constexpr std::int16_t kSceneJump = 796;
constexpr std::int16_t kLyingDown = 99;
constexpr float kCameraX = 640.0f;
constexpr std::int16_t kCameraHoldFrames = 360;
constexpr int kHold = 0;  // action counters: the camera hold's frames left

constexpr SceneEntrance kDropInFromLeft = {kStoryDropIn, 70.0f, 240.0f, 15.0f, 0.0f, 0.5f};
constexpr SceneEntrance kRunInFromLeft = {kStoryRunInLeft, 70.0f, 240.0f, 15.0f, 0.0f, 0.5f};

using EventAnswer = ScriptEventAnswer<Vossel>;

bool Wait(Vossel& t) {
    return WaitForStoryStand(t);
}

bool Start(Vossel& t, std::int16_t action) {
    t.SetAction(action);
    return false;
}

bool StartAtPart(Vossel& t, std::int16_t action, std::int16_t part) {
    t.SetAction(action);
    t.GotoPart(part);
    return false;
}

// 101: from the right, high up, running in at 15.
bool RunInFromRight(Vossel& t) {
    t.x = 1218.0f;
    t.y = 240.0f;
    return Start(t, kStoryRunInRight);
}

// 400: the entrance from above the right, firing as it comes down.
bool EnterFiring(Vossel& t) {
    t.SetAction(kStoryEntrance);
    t.x = 1000.0f;
    t.y = 400.0f;
    t.facing = -1;
    t.gravity = 0.5f;
    t.vx = 8.0f;
    return false;
}

// 408: the entrance's floating form at part 2, firing once.
bool EnterFloating(Vossel& t) {
    t.x = 800.0f;
    t.y = 560.0f;
    t.SetActionAtPart(kStoryEntrance, 2);
    t.vx = 0.0f;
    t.facing = -1;
    t.actionCounters[0] = 0;
    t.vy = -6.0f;
    t.gravity = 0.0f;
    return false;
}

// 410: the entrance's fall at part 5.
bool EnterFalling(Vossel& t) {
    t.gravity = 0.0f;
    t.SetActionAtPart(kStoryEntrance, 5);
    t.facing = -1;
    return false;
}

bool Exit(Vossel& t) {
    t.stageBound = 0;
    t.StopMotion();
    return Start(t, kStoryExit);
}

void LockCameraAt(float y) {
    LockCameraX(true, kCameraX);
    LockCameraY(true, y);
    LockCameraZoom(true, 1.0f);
}

// 130 and 131: the camera held at x 640, its height running down from 360 a unit a frame;
// 131 is busy until the hold has run out.
bool StartCameraHold(Vossel& t) {
    t.actionCounters[kHold] = kCameraHoldFrames;
    t.actionCounters[1] = 0;
    LockCameraAt(kCameraHoldFrames);
    GetBattleCamera().Snap();
    return false;
}
bool HoldCamera(Vossel& t) {
    LockCameraAt(t.actionCounters[kHold]);
    GetBattleCamera().Snap();
    --t.actionCounters[kHold];
    return t.actionCounters[kHold] > 0;
}

constexpr EventAnswer kEvents[] = {
    {9, [](Vossel& t) { return EnterScene(t, kDropInFromLeft); }},
    {50, [](Vossel& t) { return EnterScene(t, kRunInFromLeft); }},
    {101, RunInFromRight},
    {102, Wait},
    {103, [](Vossel& t) { return ShowSceneWeather(t, kSceneWeather, true); }},
    {105, [](Vossel& t) { return DropBeforeOpponent(t); }},
    {106, Wait},
    {107,
     [](Vossel& t) {
         t.actionCounters[2] = 1;
         return false;
     }},
    {110, [](Vossel& t) { return Start(t, kSceneJump); }},
    {111, Wait},
    {113, [](Vossel& t) { return ShowSceneWeather(t, kSceneWeather, false); }},
    {120,
     [](Vossel& t) {
         t.facing = 1;
         return Start(t, kSceneJump);
     }},
    {121, Wait},
    {130, StartCameraHold},
    {131, HoldCamera},
    {312,
     [](Vossel&) {
         LockCameraAt(0.0f);
         return false;
     }},
    {400, EnterFiring},
    {401, [](Vossel& t) { return t.action == kStoryEntrance; }},
    {402, [](Vossel& t) { return Start(t, kStoryPose); }},
    {403, [](Vossel& t) { return StartAtPart(t, kStoryPose, 1); }},
    {404, [](Vossel& t) { return StartAtPart(t, kStoryPose, 3); }},
    {405, [](Vossel& t) { return StartAtPart(t, kStoryPose, 5); }},
    {406, [](Vossel& t) { return !(t.action == kStoryPose && t.part == 6); }},
    {407, [](Vossel& t) { return StartAtPart(t, kLyingDown, 2); }},
    {408, EnterFloating},
    {409,
     [](Vossel& t) {
         LockCameraAt(t.y);
         return false;
     }},
    {410, EnterFalling},
    {411, Exit},
};

constexpr CommonScriptEvents kCommonEvents{ScriptCameraStyle::kLockAtOnce, true};

}  // namespace vossel_story_events_local
using namespace vossel_story_events_local;
}  // namespace

bool Vossel::OnCharacterEvent(std::uint32_t kind) {
    return AnswerScriptEvent(*this, kind, kEvents, kCommonEvents);
}
