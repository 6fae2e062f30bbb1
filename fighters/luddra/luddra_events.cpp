// Luddra's answers to the scenario's numbered events: the staged landings 797 (events 9 and
// 50) and 798 (101) and their waits, the descent before the opponent (105) and its wait, the
// release of those waits (107), the common jump-in 796 (110), the wait for the story stance
// (111) and the weather banners (103, 113); the camera, placement, stand-wait and carrier
// events are the shared ones. Each answer is false when the event is done and true while the
// script should wait on it; a kind known to neither is the framework's (done), so a script
// never waits forever on it.
#include "battle/character/common_script_events.h"
#include "battle/character/scene_script_steps.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_story.h"

namespace {

using namespace luddra;
using EventAnswer = ScriptEventAnswer<Luddra>;

constexpr std::int32_t kSceneWeather = 9;
constexpr std::int16_t kSceneJump = 796;
constexpr std::int16_t kWaitingPart = 3;

// Placed at (x, y) facing right, into the staged landing `action` (its set-up floats it down).
bool LandAt(Luddra& t, float x, float y, std::int16_t action) {
    t.x = x;
    t.y = y;
    t.facing = 1;
    t.SetAction(action);
    return false;
}

// Busy until the move `action` reaches its part `part` (or a later one); a fighter already
// standing has played it out, so a wait asked late never hangs the script.
bool WaitingIn(const Luddra& t, std::int16_t action, std::int16_t part) {
    if (t.action == kStand || t.action == kStoryStand) return false;
    return !(t.action == action && t.part >= part);
}

constexpr EventAnswer kEvents[] = {
    {9,
     [](Luddra& t) {
         // Drifting in from the left: the landing's set-up keeps the speed.
         t.vx = 6.0f;
         return LandAt(t, 100.0f, 2.0f, kStoryLandingLeft);
     }},
    {50, [](Luddra& t) { return LandAt(t, 480.0f, 180.0f, kStoryLandingLeft); }},
    {51, [](Luddra& t) { return WaitingIn(t, kStoryLandingLeft, kWaitingPart); }},
    {101,
     [](Luddra& t) {
         t.x = 800.0f;
         t.y = 180.0f;
         t.SetAction(kStoryLandingRight);
         return false;
     }},
    {102, [](Luddra& t) { return WaitingIn(t, kStoryLandingRight, kWaitingPart); }},
    {103, [](Luddra& t) { return ShowSceneWeather(t, kSceneWeather, true); }},
    {105,
     [](Luddra& t) {
         DropBeforeOpponent(t);
         // The descent sways down onto this mark.
         t.actionValues[1] = t.x;
         return false;
     }},
    {106, [](Luddra& t) { return WaitingIn(t, kStoryDescent, 1); }},
    {107,
     [](Luddra& t) {
         t.actionCounters[2] = 1;
         return false;
     }},
    {110,
     [](Luddra& t) {
         t.SetAction(kSceneJump);
         return false;
     }},
    {111, [](Luddra& t) { return WaitForStoryStand(t); }},
    {113, [](Luddra& t) { return ShowSceneWeather(t, kSceneWeather, false); }},
};

// The camera pans down for the scene from the fighter placed at x 100.
constexpr CommonScriptEvents kCommonEvents{ScriptCameraStyle::kPanDown, true};

}  // namespace

bool Luddra::OnCharacterEvent(std::uint32_t kind) {
    return AnswerScriptEvent(*this, kind, kEvents, kCommonEvents);
}
