// Kestal's answers to the scenario's numbered events: entrances, drops and weather; the
// camera, placement and carrier events are the shared ones. Each answer is false when the
// event is done and true while the script should wait on it; a kind known to neither is the
// framework's (done), so a script never waits forever on it.
#include "battle/character/common_script_events.h"
#include "battle/character/scene_script_steps.h"
#include "fighters/kestal/kestal.h"
#include "fighters/kestal/kestal_story.h"

namespace {

using namespace kestal;

constexpr std::int32_t kSceneWeather = 3;
constexpr SceneJump kJumpInFromLeft = {100.0f, 0.0f, 13.0f, 15.0f, 0.5f, kStoryJumpIn};

// Into `action` at (x, y).
bool EnterAt(Kestal& t, std::int16_t action, float x, float y) {
    t.SetAction(action);
    t.x = x;
    t.y = y;
    return false;
}

using EventAnswer = ScriptEventAnswer<Kestal>;

bool Wait(Kestal& t) {
    return WaitForStoryStand(t);
}

constexpr EventAnswer kEvents[] = {
    {9,
     [](Kestal& t) {
         return EnterScene(t, {kStoryDrop, 70.0f, 240.0f, 15.0f, 0.0f, 0.5f});
     }},
    {50, [](Kestal& t) { return EnterAt(t, kStoryEnterLeft, 1218.0f, 160.0f); }},
    {101,
     [](Kestal& t) {
         t.x = 1218.0f;
         t.y = 160.0f;
         t.SetAction(kStoryEnterRight);
         return false;
     }},
    {102, Wait},
    {103, [](Kestal& t) { return ShowSceneWeather(t, kSceneWeather, true); }},
    {104, [](Kestal& t) { return JumpIntoScene(t, kJumpInFromLeft); }},
    {105, [](Kestal& t) { return DropBeforeOpponent(t); }},
    {106, Wait},
    {110,
     [](Kestal& t) {
         t.SetAction(kStoryJumpIn);
         return false;
     }},
    {111, Wait},
    {113, [](Kestal& t) { return ShowSceneWeather(t, kSceneWeather, false); }},
    {120,
     [](Kestal& t) {
         t.facing = 1;
         t.SetAction(kStoryJumpIn);
         return false;
     }},
    {121, Wait},
};

// The camera is locked low at once (and snapped) for the scene, the fighter placed at x 100.
constexpr CommonScriptEvents kCommonEvents{ScriptCameraStyle::kLockAtOnce, true};

}  // namespace

bool Kestal::OnCharacterEvent(std::uint32_t kind) {
    return AnswerScriptEvent(*this, kind, kEvents, kCommonEvents);
}
