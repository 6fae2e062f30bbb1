// Orvane's answers to the scenario's numbered events: its entrances, the weather banners and
// the waits for its story stance; the camera, placement and carrier events are the shared
// ones. Each answer is false when the event is done and true while the script should wait on
// it; a kind known to neither is the framework's (done), so a script never waits forever on
// it.
#include "battle/character/scene_script_steps.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/orvane/orvane_story.h"

namespace {

using namespace orvane;

constexpr std::int32_t kWeatherOfTheScene = 8;
constexpr std::int32_t kWeatherClear = 0;
constexpr std::int16_t kJumpToPlace = 796;

// Placed at (x, y) facing `facing`, into the entrance `action` (whose set-up stops it).
bool EnterAt(Orvane& t, float x, float y, std::int8_t facing, std::int16_t action) {
    t.x = x;
    t.y = y;
    t.facing = facing;
    t.SetAction(action);
    return false;
}

bool WaitForStance(Orvane& t) {
    return WaitForStoryStand(t);
}

using EventAnswer = ScriptEventAnswer<Orvane>;

constexpr EventAnswer kEvents[] = {
    {9, [](Orvane& t) { return EnterAt(t, 100.0f, 2.0f, 1, kStoryEnterLeft); }},
    {50, [](Orvane& t) { return EnterAt(t, 240.0f, 0.0f, 1, kStoryEnterLeft); }},
    {101, [](Orvane& t) { return EnterAt(t, 960.0f, 0.0f, -1, kStoryEnterRight); }},
    {102, WaitForStance},
    {103, [](Orvane& t) { return ShowSceneWeather(t, kWeatherOfTheScene, true); }},
    {104, [](Orvane& t) { return ShowSceneWeather(t, kWeatherClear, false); }},
    {105, [](Orvane& t) { return DropBeforeOpponent(t); }},
    {106, WaitForStance},
    {110,
     [](Orvane& t) {
         t.SetAction(kJumpToPlace);
         return false;
     }},
    {111, WaitForStance},
    {113, [](Orvane& t) { return ShowSceneWeather(t, kWeatherOfTheScene, false); }},
    {120,
     [](Orvane& t) {
         t.facing = 1;
         return EnterScene(t, {kJumpToPlace, 100.0f, 0.0f, 7.0f, 15.0f, 0.3f});
     }},
    {121, WaitForStance},
    {155,
     [](Orvane& t) {
         t.SetAction(kStoryRiseThroughGap);
         return false;
     }},
    {156, [](Orvane& t) { return t.action == kStoryRiseThroughGap && t.part != 1; }},
};

// The camera pans down for the scene from the fighter placed at x 100.
constexpr CommonScriptEvents kCommonEvents{ScriptCameraStyle::kPanDown, true};

}  // namespace

bool Orvane::OnCharacterEvent(std::uint32_t kind) {
    return AnswerScriptEvent(*this, kind, kEvents, kCommonEvents);
}
