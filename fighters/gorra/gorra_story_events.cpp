// Gorra::OnCharacterEvent: the scenario's events Gorra answers itself, then the shared ones
// (the camera panning down, event 1 placing the fighter at x 100).
#include "battle/character/common_script_events.h"
#include "battle/character/scene_script_steps.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"

namespace {

using namespace gorra;

constexpr std::int32_t kSceneWeather = 10;
constexpr std::int16_t kSceneJumpAction = 796;
// Event 120's jump: the common set-up of 796 stops the launch before it jumps on its own.
constexpr SceneJump kJumpInFromLeft = {100.0f, 0.0f, 13.0f, 15.0f, 0.5f, kSceneJumpAction};
// Event 9's hop in from the left, dropping through 795 with its launch kept.
constexpr SceneJump kHopInFromLeft = {100.0f, 2.0f, 6.0f, 15.0f, 0.5f, kSceneDropIn};

using EventAnswer = ScriptEventAnswer<Gorra>;

bool Wait(Gorra& t) {
    return WaitForStoryStand(t);
}

// Placed high up, diving onto the stage (the dive's set-up gives its launch).
bool DiveFrom(Gorra& t, float x, std::int16_t dive) {
    t.x = x;
    t.y = 600.0f;
    t.SetAction(dive);
    return false;
}

bool StartSceneEvent(Gorra& t, std::int16_t action) {
    t.SetAction(action);
    return false;
}

constexpr EventAnswer kEvents[] = {
    {9, [](Gorra& t) { return JumpIntoScene(t, kHopInFromLeft); }},
    {50, [](Gorra& t) { return DiveFrom(t, 360.0f, kSceneDiveLeft); }},
    {52, [](Gorra& t) { return StartSceneEvent(t, kSceneTurnAndBurst); }},
    {53, [](Gorra& t) { return t.action != kSceneTurnAndBurst || t.part < 2; }},
    {101, [](Gorra& t) { return DiveFrom(t, 920.0f, kSceneDiveRight); }},
    {102, Wait},
    {103, [](Gorra& t) { return ShowSceneWeather(t, kSceneWeather, true); }},
    {105, [](Gorra& t) { return DropBeforeOpponent(t); }},
    {106, Wait},
    {110, [](Gorra& t) { return StartSceneEvent(t, kSceneJumpAction); }},
    {111, Wait},
    {113, [](Gorra& t) { return ShowSceneWeather(t, kSceneWeather, false); }},
    {120, [](Gorra& t) { return JumpIntoScene(t, kJumpInFromLeft); }},
    {121, Wait},
};

constexpr CommonScriptEvents kCommonEvents{ScriptCameraStyle::kPanDown, true};

}  // namespace

bool Gorra::OnCharacterEvent(std::uint32_t kind) {
    return AnswerScriptEvent(*this, kind, kEvents, kCommonEvents);
}
