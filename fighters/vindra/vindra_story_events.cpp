// Vindra's answers to the scenario's numbered events: entrances, the vanish, waits for the
// story stand and the weather; the camera, placement and carrier events are the shared ones.
// Each answer is false when the event is done and true while the script should wait on it; a
// kind known to neither is the framework's (done), so a script never waits forever on it.

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/vindra/vindra_story.h"

namespace {
namespace story_events {

using namespace vindra;

constexpr std::int32_t kEventsWeather = 2;
constexpr SceneEntrance kDropFromLeft = {kStoryDropIn, 70.0f, 240.0f, 15.0f, 0.0f, 0.5f};
constexpr SceneEntrance kSlideFromLeft = {kStorySlideIn, 70.0f, 240.0f, 15.0f, 0.0f, 0.5f};

bool VanishFromTheRight(Vindra& t) {
    t.x = 800.0f;
    t.y = 0.0f;
    t.SetAction(kStoryVanishOff);
    return false;
}

bool Wait(Vindra& t) {
    return WaitForStoryStand(t);
}

using EventAnswer = ScriptEventAnswer<Vindra>;

constexpr EventAnswer kEvents[] = {
    {9, [](Vindra& t) { return EnterScene(t, kDropFromLeft); }},
    {50, [](Vindra& t) { return EnterScene(t, kSlideFromLeft); }},
    {101, VanishFromTheRight},
    {102, Wait},
    {103, [](Vindra& t) { return ShowSceneWeather(t, kEventsWeather, true); }},
    {105, [](Vindra& t) { return DropBeforeOpponent(t); }},
    {106, Wait},
    {110,
     [](Vindra& t) {
         t.SetAction(kStorySceneJump);
         return false;
     }},
    {111, Wait},
    {113, [](Vindra& t) { return ShowSceneWeather(t, kEventsWeather, false); }},
    {120,
     [](Vindra& t) {
         t.facing = 1;
         t.SetAction(kStorySceneJump);
         return false;
     }},
    {121, Wait},
};

// Event 1 puts the fighter at x 100 and locks the camera low at once, as 2 and 11 do.
constexpr CommonScriptEvents kCommonEvents{ScriptCameraStyle::kLockAtOnce, true};

}  // namespace story_events
}  // namespace

bool Vindra::OnCharacterEvent(std::uint32_t kind) {
    using namespace story_events;
    return AnswerScriptEvent(*this, kind, kEvents, kCommonEvents);
}
