// Morvath in scenes: its answers to the scenario's numbered events: its entrances, the
// weather banners and the waits for its story stand; the camera, placement and carrier events are
// the shared ones. Each answer is false when the event is done and true while the script should
// wait on it; a kind known to neither is the framework's (done), so a script never waits forever on
// it.
#include "battle/character/common_script_events.h"
#include "battle/character/scene_script_steps.h"
#include "fighters/morvath/morvath.h"

namespace {
namespace morvath_story_local {

constexpr std::int32_t kWeatherOfTheScene = 5;
constexpr std::int32_t kWeatherClear = 1;
constexpr std::int16_t kStoryStand = 700;
constexpr std::int16_t kJumpToPlace = 796;
constexpr std::int16_t kPose = 788;
constexpr std::int16_t kDescendLeft = 797;
constexpr std::int16_t kDescendRight = 798;

// Placed at (x, y) into `action` (whose set-up stops it).
bool DescendFrom(Morvath& t, float x, float y, std::int16_t action) {
    t.x = x;
    t.y = y;
    t.SetAction(action);
    return false;
}

bool Start(Morvath& t, std::int16_t action) {
    t.SetAction(action);
    return false;
}

using EventAnswer = ScriptEventAnswer<Morvath>;

constexpr EventAnswer kEvents[] = {
    {9,
     [](Morvath& t) {
         return JumpIntoScene(t, {100.0f, 2.0f, 6.0f, 15.0f, 0.5f, kDescendLeft});
     }},
    {30,
     [](Morvath& t) {
         t.x = 800.0f;
         t.facing = 1;
         return Start(t, kStoryStand);
     }},
    {50, [](Morvath& t) { return DescendFrom(t, 480.0f, 900.0f, kDescendLeft); }},
    {101, [](Morvath& t) { return DescendFrom(t, 800.0f, 900.0f, kDescendRight); }},
    {102, [](Morvath& t) { return WaitForStoryStand(t); }},
    {103, [](Morvath& t) { return ShowSceneWeather(t, kWeatherOfTheScene, true); }},
    {104, [](Morvath& t) { return ShowSceneWeather(t, kWeatherClear, false); }},
    {105, [](Morvath& t) { return DropBeforeOpponent(t); }},
    {106, [](Morvath& t) { return WaitForStoryStand(t); }},
    {110, [](Morvath& t) { return Start(t, kJumpToPlace); }},
    {111, [](Morvath& t) { return WaitForStoryStand(t); }},
    {113, [](Morvath& t) { return ShowSceneWeather(t, kWeatherOfTheScene, false); }},
    {400, [](Morvath& t) { return Start(t, kPose); }},
    {401,
     [](Morvath& t) {
         t.SetActionAtPart(kPose, 2);
         return false;
     }},
};

// The camera pans down for the scene from the fighter placed at x 100.
constexpr CommonScriptEvents kCommonEvents{ScriptCameraStyle::kPanDown, true};

}  // namespace morvath_story_local
}  // namespace

bool Morvath::OnCharacterEvent(std::uint32_t kind) {
    using namespace morvath_story_local;
    return AnswerScriptEvent(*this, kind, kEvents, kCommonEvents);
}
