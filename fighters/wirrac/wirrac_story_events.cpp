// Wirrac's answers to the scenario's numbered events: drops and run-ins, the stamps and the
// camera rise of its scenes, the camera's slow descent (130 / 131) and the story weather;
// the camera, placement and carrier events are the shared ones. Each answer is false when
// the event is done and true while the script should wait on it; a kind known to neither is
// the framework's (done), so a script never waits forever on it.
#include "battle/character/common_script_events.h"
#include "battle/character/scene_script_steps.h"
#include "battle/stage_services.h"
#include "effects/battle_camera.h"
#include "fighters/wirrac/wirrac.h"
#include "fighters/wirrac/wirrac_story.h"

namespace {
namespace wirrac_story_events_local {

using namespace wirrac;

constexpr float kCameraX = 640.0f;
constexpr std::int16_t kDescentTop = 180;

using EventAnswer = ScriptEventAnswer<Wirrac>;

// Into `action` at (x, y).
bool EnterAt(Wirrac& t, std::int16_t action, float x, float y) {
    t.x = x;
    t.y = y;
    t.SetAction(action);
    return false;
}

bool Start(Wirrac& t, std::int16_t action) {
    t.SetAction(action);
    return false;
}

bool Wait(Wirrac& t) {
    return WaitForStoryStand(t);
}

void LockCamera(float y) {
    LockCameraX(true, kCameraX);
    LockCameraY(true, y);
    LockCameraZoom(true, 1.0f);
}

// 130: the camera held 180 up, to come down by 131 a unit a frame.
bool StartDescent(Wirrac& t) {
    ScriptedCounter(t) = kDescentTop;
    StoryStage(t) = 0;
    LockCamera(kDescentTop);
    GetBattleCamera().Snap();
    return false;
}

bool Descend(Wirrac& t) {
    LockCameraX(true, kCameraX);
    LockCameraY(true, ScriptedCounter(t));
    GetBattleCamera().Snap();
    --ScriptedCounter(t);
    return ScriptedCounter(t) > 0;
}

constexpr EventAnswer kEvents[] = {
    {9,
     [](Wirrac& t) {
         t.facing = 1;
         return EnterAt(t, kStoryEnterLeft, 100.0f, 2.0f);
     }},
    {50, [](Wirrac& t) { return EnterAt(t, kStoryEnterLeft, 480.0f, 960.0f); }},
    {101, [](Wirrac& t) { return EnterAt(t, kStoryEnterRight, 800.0f, 960.0f); }},
    {102, Wait},
    {103, [](Wirrac& t) { return ShowSceneWeather(t, kStoryWeather, true); }},
    {105, [](Wirrac& t) { return DropBeforeOpponent(t); }},
    {106, Wait},
    {110, [](Wirrac& t) { return Start(t, kStoryJumpIn); }},
    {111, Wait},
    {113, [](Wirrac& t) { return ShowSceneWeather(t, kStoryWeather, false); }},
    {130, StartDescent},
    {131, Descend},
    {132, [](Wirrac& t) { return Start(t, kStoryCameraRise); }},
    {133,
     [](Wirrac&) {
         ShakeCamera(6.0f);
         return false;
     }},
    {134,
     [](Wirrac& t) {
         EnterAt(t, kStoryScriptedDrop, 800.0f, 100.0f);
         LockCameraX(true, kCameraX);
         LockCameraY(true, 0.0f);
         ShakeCamera(25.0f);
         return false;
     }},
    {135, [](Wirrac& t) { return Start(t, kStoryStamp); }},
    {136, Wait},
    {137, [](Wirrac& t) { return Start(t, kStoryHeavyStamp); }},
    {138, Wait},
    {139,
     [](Wirrac& t) {
         t.scriptResume = 1;
         return false;
     }},
};

// The camera pans down for the scene from the fighter placed at x 100.
constexpr CommonScriptEvents kCommonEvents{ScriptCameraStyle::kPanDown, true};

}  // namespace wirrac_story_events_local
}  // namespace

bool Wirrac::OnCharacterEvent(std::uint32_t kind) {
    using namespace wirrac_story_events_local;
    return AnswerScriptEvent(*this, kind, kEvents, kCommonEvents);
}
