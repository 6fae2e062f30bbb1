// Pirrel's answers to the scenario's numbered events: the weather banners; the camera,
// placement and carrier events are the shared ones. Each answer is false when the event is
// done and true while the script should wait on it; a kind known to neither is the
// framework's (done), so a script never waits forever on it.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/pirrel/pirrel.h"

namespace {

constexpr std::int32_t kWeatherOfTheScene = 11;
constexpr std::int32_t kWeatherClear = 0;

using EventAnswer = ScriptEventAnswer<Pirrel>;

constexpr EventAnswer kEvents[] = {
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
