// Zandow's answers to the scenario's numbered events: entrances, drops and weather; the
// camera, placement and carrier events are the shared ones. Each answer is false when the
// event is done and true while the script should wait on it; a kind known to neither is the
// framework's (done), so a script never waits forever on it.

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/zandow/zandow_story.h"

namespace {

using namespace zandow;

constexpr std::int32_t kWeatherClear = 12;
constexpr SceneJump kJumpInFromLeft = {100.0f, 2.0f, 6.0f, 15.0f, 0.5f, kStoryDrop};
constexpr SceneJump kJumpInToPlace = {100.0f, 0.0f, 13.0f, 15.0f, 0.5f, kStoryJumpToPlace};

bool EnterFrom(Zandow& t, float x, std::int16_t action) {
    t.x = x;
    t.y = 240.0f;
    t.SetAction(action);
    return false;
}

using EventAnswer = ScriptEventAnswer<Zandow>;

bool Wait(Zandow& t) {
    return WaitForStoryStand(t);
}

constexpr EventAnswer kEvents[] = {
    {9, [](Zandow& t) { return JumpIntoScene(t, kJumpInFromLeft); }},
    {50, [](Zandow& t) { return EnterFrom(t, 70.0f, kStoryEnterLeft); }},
    {101, [](Zandow& t) { return EnterFrom(t, 1218.0f, kStoryEnterRight); }},
    {102, Wait},
    {103, [](Zandow& t) { return ShowSceneWeather(t, kWeatherClear, true); }},
    {105, [](Zandow& t) { return DropBeforeOpponent(t); }},
    {106, Wait},
    {110,
     [](Zandow& t) {
         t.SetAction(kStoryJumpToPlace);
         return false;
     }},
    {111, Wait},
    {113, [](Zandow& t) { return ShowSceneWeather(t, kWeatherClear, false); }},
    {120, [](Zandow& t) { return JumpIntoScene(t, kJumpInToPlace); }},
    {121, Wait},
};

// The camera pans down for the scene from the fighter placed at x 100.
constexpr CommonScriptEvents kCommonEvents{ScriptCameraStyle::kPanDown, true};

}  // namespace

bool Zandow::OnCharacterEvent(std::uint32_t kind) {
    return AnswerScriptEvent(*this, kind, kEvents, kCommonEvents);
}
