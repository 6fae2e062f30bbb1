// Orvane's answers to the scenario's numbered events: the weather banners; the camera,
// placement and carrier events are the shared ones. Each answer is false when the event is
// done and true while the script should wait on it; a kind known to neither is the
// framework's (done), so a script never waits forever on it.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/orvane/orvane.h"

namespace {

constexpr std::int32_t kWeatherOfTheScene = 8;
constexpr std::int32_t kWeatherClear = 0;

using EventAnswer = ScriptEventAnswer<Orvane>;

constexpr EventAnswer kEvents[] = {
    {103, [](Orvane& t) { return ShowSceneWeather(t, kWeatherOfTheScene, true); }},
    {104, [](Orvane& t) { return ShowSceneWeather(t, kWeatherClear, false); }},
    {113, [](Orvane& t) { return ShowSceneWeather(t, kWeatherOfTheScene, false); }},
};

// The camera pans down for the scene from the fighter placed at x 100.
constexpr CommonScriptEvents kCommonEvents{ScriptCameraStyle::kPanDown, true};

}  // namespace

bool Orvane::OnCharacterEvent(std::uint32_t kind) {
    return AnswerScriptEvent(*this, kind, kEvents, kCommonEvents);
}
