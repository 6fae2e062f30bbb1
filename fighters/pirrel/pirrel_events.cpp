// Pirrel's answers to the scenario's numbered events: the walk-ins, drops and jumps into the
// scene, the waits for the story stand and the weather banners; the camera, placement and
// carrier events are the shared ones. Each answer is false when the event is
// done and true while the script should wait on it; a kind known to neither is the
// framework's (done), so a script never waits forever on it.
#include "battle/character/scene_script_steps.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/pirrel/pirrel.h"

namespace {

constexpr std::int32_t kWeatherOfTheScene = 11;
constexpr std::int32_t kWeatherClear = 0;

constexpr std::int16_t kWalkInFromLeft = 797;
constexpr std::int16_t kWalkInFromRight = 798;
constexpr std::int16_t kJumpIn = 796;
constexpr SceneJump kJumpInFromLeft = {100.0f, 0.0f, 13.0f, 15.0f, 0.5f, kJumpIn};

// Into `action` (its set-up stops the fighter) at (x, y).
bool EnterAt(Pirrel& t, std::int16_t action, float x, float y) {
    t.x = x;
    t.y = y;
    t.SetAction(action);
    return false;
}

bool Wait(Pirrel& t) {
    return WaitForStoryStand(t);
}

using EventAnswer = ScriptEventAnswer<Pirrel>;

constexpr EventAnswer kEvents[] = {
    {9,
     [](Pirrel& t) {
         t.facing = 1;
         return EnterAt(t, kWalkInFromLeft, 100.0f, 2.0f);
     }},
    {50, [](Pirrel& t) { return EnterAt(t, kWalkInFromLeft, 280.0f, 0.0f); }},
    {101, [](Pirrel& t) { return EnterAt(t, kWalkInFromRight, 1000.0f, 0.0f); }},
    {102, Wait},
    {105, [](Pirrel& t) { return DropBeforeOpponent(t); }},
    {106, Wait},
    {110,
     [](Pirrel& t) {
         t.SetAction(kJumpIn);
         return false;
     }},
    {111, Wait},
    {120, [](Pirrel& t) { return JumpIntoScene(t, kJumpInFromLeft); }},
    {121, Wait},
    {103, [](Pirrel& t) { return ShowSceneWeather(t, kWeatherOfTheScene, true); }},
    {104, [](Pirrel& t) { return ShowSceneWeather(t, kWeatherClear, false); }},
    {113, [](Pirrel& t) { return ShowSceneWeather(t, kWeatherOfTheScene, false); }},
};

// The camera locks at once; event 1 places the fighter at x 100 first.
constexpr CommonScriptEvents kCommonEvents{ScriptCameraStyle::kLockAtOnce, true};

}  // namespace

bool Pirrel::OnCharacterEvent(std::uint32_t kind) {
    return AnswerScriptEvent(*this, kind, kEvents, kCommonEvents);
}
