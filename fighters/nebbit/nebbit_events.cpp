// Nebbit's answers to the scenario's numbered events: the weather banners; the camera,
// placement and carrier events are the shared ones. Each answer is false when the event is
// done and true while the script should wait on it; a kind known to neither is the
// framework's (done), so a script never waits forever on it.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/nebbit/nebbit.h"

namespace {

constexpr std::int32_t kWeatherOfTheScene = 13;
constexpr std::int32_t kNoWeather = 21;

using EventAnswer = ScriptEventAnswer<Nebbit>;

constexpr EventAnswer kEvents[] = {
    {103, [](Nebbit& t) { return ShowSceneWeather(t, kWeatherOfTheScene, true); }},
    {113, [](Nebbit& t) { return ShowSceneWeather(t, kWeatherOfTheScene, false); }},
    {133, [](Nebbit& t) { return ShowSceneWeather(t, kNoWeather, false); }},
};

// The camera pans down for the scene from the fighter placed at x 100.
constexpr CommonScriptEvents kCommonEvents{ScriptCameraStyle::kPanDown, true};

}  // namespace

bool Nebbit::OnCharacterEvent(std::uint32_t kind) {
    return AnswerScriptEvent(*this, kind, kEvents, kCommonEvents);
}
