// Pennoc's answers to the scenario's numbered events: its entrances, the weather banners, the
// waits for its story stand and its poses; the camera, placement and carrier events are the
// shared ones. Each answer is false when the event is done and true while the script should
// wait on it; a kind known to neither is the framework's (done), so a script never waits
// forever on it.
#include "battle/character/common_script_events.h"
#include "battle/character/scene_script_steps.h"
#include "fighters/pennoc/pennoc_story.h"

namespace {

using namespace pennoc;

constexpr std::int32_t kWeatherOfTheScene = 4;
constexpr std::int16_t kJumpToPlace = 796;

// Placed at (x, y), into the entrance `action` (whose set-up stops it).
bool EnterAt(Pennoc& t, float x, float y, std::int16_t action) {
    t.x = x;
    t.y = y;
    t.SetAction(action);
    return false;
}

bool WaitForStance(Pennoc& t) {
    return WaitForStoryStand(t);
}

// The pose 788 from its part `part`.
bool PoseFrom(Pennoc& t, std::int16_t part) {
    t.SetActionAtPart(kStoryPose, part);
    return false;
}

using EventAnswer = ScriptEventAnswer<Pennoc>;

constexpr EventAnswer kEvents[] = {
    {9, [](Pennoc& t) { return EnterAt(t, 70.0f, 240.0f, kStoryFallFromSky); }},
    {30,
     [](Pennoc& t) {
         t.x = 800.0f;
         t.facing = 1;
         t.SetAction(kStoryStand);
         return false;
     }},
    {50, [](Pennoc& t) { return EnterAt(t, 70.0f, 240.0f, kStoryEnterLeft); }},
    {101, [](Pennoc& t) { return EnterAt(t, 1218.0f, 240.0f, kStoryEnterRight); }},
    {102, WaitForStance},
    {103, [](Pennoc& t) { return ShowSceneWeather(t, kWeatherOfTheScene, true); }},
    {105, [](Pennoc& t) { return DropBeforeOpponent(t); }},
    {106, WaitForStance},
    {110,
     [](Pennoc& t) {
         t.SetAction(kJumpToPlace);
         return false;
     }},
    {111, WaitForStance},
    {113, [](Pennoc& t) { return ShowSceneWeather(t, kWeatherOfTheScene, false); }},
    {120,
     [](Pennoc& t) {
         t.facing = 1;
         return EnterScene(t, {kJumpToPlace, 100.0f, 0.0f, 13.0f, 15.0f, 0.5f});
     }},
    {121, WaitForStance},
    {400,
     [](Pennoc& t) {
         t.SetAction(kStoryPose);
         return false;
     }},
    {401, [](Pennoc& t) { return PoseFrom(t, 2); }},
    {402, [](Pennoc& t) { return PoseFrom(t, 4); }},
    {403, [](Pennoc& t) { return PoseFrom(t, 6); }},
};

// Event 1 places the fighter at x 100 and starts the camera's pan down.
constexpr CommonScriptEvents kCommonEvents{ScriptCameraStyle::kPanDown, true};

}  // namespace

bool Pennoc::OnCharacterEvent(std::uint32_t kind) {
    return AnswerScriptEvent(*this, kind, kEvents, kCommonEvents);
}
