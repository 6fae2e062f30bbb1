// Dovrak's answers to the scenario's numbered events: entrances, the drop from the sky and
// the weather; the camera, placement, wait and carrier events are the shared ones. Each
// answer is false when the event is done and true while the script should wait on it; a kind
// known to neither is the framework's (done), so a script never waits forever on it.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/dovrak/dovrak_story.h"

namespace {

using namespace dovrak;

constexpr std::int32_t kDovrakWeather = 6;

bool EnterFrom(Dovrak& t, float x, float y, std::int16_t action) {
    t.x = x;
    t.y = y;
    t.SetAction(action);
    return false;
}

using EventAnswer = ScriptEventAnswer<Dovrak>;

bool Wait(Dovrak& t) {
    return WaitForStoryStand(t);
}

constexpr EventAnswer kEvents[] = {
    {9,
     [](Dovrak& t) {
         t.facing = 1;
         return EnterFrom(t, 100.0f, 2.0f, kStoryEnterLeft);
     }},
    {50, [](Dovrak& t) { return EnterFrom(t, 70.0f, 240.0f, kStoryEnterLeft); }},
    {101, [](Dovrak& t) { return EnterFrom(t, 1218.0f, 240.0f, kStoryEnterRight); }},
    {102, Wait},
    {103, [](Dovrak& t) { return ShowSceneWeather(t, kDovrakWeather, true); }},
    {105, [](Dovrak& t) { return DropBeforeOpponent(t); }},
    {106, Wait},
    {110,
     [](Dovrak& t) {
         t.SetAction(kStoryEntranceFall);
         return false;
     }},
    {111, Wait},
    {113, [](Dovrak& t) { return ShowSceneWeather(t, kDovrakWeather, false); }},
};

// The camera pans down for the scene; event 1 leaves the fighter where it is.
constexpr CommonScriptEvents kCommonEvents{ScriptCameraStyle::kPanDown, false};

}  // namespace

bool Dovrak::OnCharacterEvent(std::uint32_t kind) {
    return AnswerScriptEvent(*this, kind, kEvents, kCommonEvents);
}
