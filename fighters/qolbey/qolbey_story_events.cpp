// Qolbey's answers to the scenario's numbered events: entrances, the poses 788, the scene
// jumps and the weather; the camera, placement and carrier events are the shared ones. An
// answer is false when the event is done and true while the script should wait on it; a kind
// known to neither is answered done, so a script never waits forever on it.
#include "battle/character/common_script_events.h"
#include "battle/character/scene_script_steps.h"
#include "fighters/qolbey/qolbey_story.h"

namespace {
namespace story_events_local {

using namespace qolbey;

constexpr std::int32_t kEventsWeather = 1;

// At (70, 240), launched forward at 15 under gravity 0.5 (its facing kept).
constexpr SceneEntrance kDropFromLeft = {kStoryDrop, 70.0f, 240.0f, 15.0f, 0.0f, 0.5f};
constexpr SceneEntrance kRunInFromLeft = {kStoryRunInLeft, 70.0f, 240.0f, 15.0f, 0.0f, 0.5f};

bool Start(Qolbey& t, std::int16_t action) {
    t.SetAction(action);
    return false;
}

bool PoseFrom(Qolbey& t, std::int16_t part) {
    t.SetActionAtPart(kStoryPose, part);
    return false;
}

using EventAnswer = ScriptEventAnswer<Qolbey>;

constexpr EventAnswer kEvents[] = {
    {9, [](Qolbey& t) { return EnterScene(t, kDropFromLeft); }},
    {30,
     [](Qolbey& t) {
         t.x = 800.0f;
         t.facing = 1;
         return Start(t, kStoryStand);
     }},
    {50, [](Qolbey& t) { return EnterScene(t, kRunInFromLeft); }},
    {101,
     [](Qolbey& t) {
         t.x = 1218.0f;
         t.y = 240.0f;
         return Start(t, kStoryRunInRight);
     }},
    {102, [](Qolbey& t) { return WaitForStoryStand(t); }},
    {103, [](Qolbey& t) { return ShowSceneWeather(t, kEventsWeather, true); }},
    {105, [](Qolbey& t) { return DropBeforeOpponent(t); }},
    {106, [](Qolbey& t) { return WaitForStoryStand(t); }},
    {107,
     [](Qolbey& t) {
         t.actionCounters[2] = 1;
         return false;
     }},
    {110, [](Qolbey& t) { return Start(t, kStorySceneJump); }},
    {111, [](Qolbey& t) { return WaitForStoryStand(t); }},
    {113, [](Qolbey& t) { return ShowSceneWeather(t, kEventsWeather, false); }},
    {120,
     [](Qolbey& t) {
         t.facing = 1;
         return Start(t, kStorySceneJump);
     }},
    {121, [](Qolbey& t) { return WaitForStoryStand(t); }},
    {400, [](Qolbey& t) { return Start(t, kStoryPose); }},
    {401,
     [](Qolbey& t) {
         PoseFrom(t, 2);
         t.FaceOpponent();
         return false;
     }},
    {402, [](Qolbey& t) { return PoseFrom(t, 4); }},
    {403, [](Qolbey& t) { return PoseFrom(t, 6); }},
    {404, [](Qolbey& t) { return Start(t, kStoryGetUp); }},
};

// Event 1 puts the fighter at x 100 and locks the camera low at once, as 2 and 11 do.
constexpr CommonScriptEvents kCommonEvents{ScriptCameraStyle::kLockAtOnce, true};

}  // namespace story_events_local
}  // namespace

bool Qolbey::OnCharacterEvent(std::uint32_t kind) {
    using namespace story_events_local;
    return AnswerScriptEvent(*this, kind, kEvents, kCommonEvents);
}
