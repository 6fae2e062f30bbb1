// Gorra::OnCharacterEvent: the scenario's events Gorra answers itself, then the shared ones
// (the camera panning down, event 1 placing the fighter at x 100).
#include "battle/character/common_script_events.h"
#include "battle/character/scene_script_steps.h"
#include "fighters/gorra/gorra.h"

namespace {

constexpr std::int32_t kSceneWeather = 10;
constexpr std::int16_t kSceneJumpAction = 796;
// Event 120's jump: the common set-up of 796 stops the launch before it jumps on its own.
constexpr SceneJump kJumpInFromLeft = {100.0f, 0.0f, 13.0f, 15.0f, 0.5f, kSceneJumpAction};

using EventAnswer = ScriptEventAnswer<Gorra>;

bool Wait(Gorra& t) {
    return WaitForStoryStand(t);
}

constexpr EventAnswer kEvents[] = {
    {102, Wait},
    {103, [](Gorra& t) { return ShowSceneWeather(t, kSceneWeather, true); }},
    {106, Wait},
    {110,
     [](Gorra& t) {
         t.SetAction(kSceneJumpAction);
         return false;
     }},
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
