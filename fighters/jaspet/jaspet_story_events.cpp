// Jaspet's answers to the scenario's numbered events: drops and entrances, weather, and the
// points of the scene moves 788 that the script sends it to and waits on. Each answer is
// false when the event is done and true while the script should wait on it; the camera,
// placement and carrier events are the shared ones, and a kind known to neither is the
// framework's (done), so a script never waits forever on it.

#include "battle/character/common_script_events.h"
#include "battle/character/scene_script_steps.h"
#include "fighters/jaspet/jaspet_story.h"

namespace {

using namespace jaspet;

constexpr std::int32_t kWeatherShown = 1;

// The drop from the left: at (70, 240), flying right at 15.
void LaunchFromLeft(Jaspet& t) {
    t.x = 70.0f;
    t.y = 240.0f;
    t.StopMotion();
    t.vx = 15.0f;
    t.vy = 0.0f;
    t.gravity = 0.5f;
}

bool DropFromLeft(Jaspet& t) {
    t.SetAction(kStoryDrop);
    LaunchFromLeft(t);
    return false;
}

bool EnterFromLeft(Jaspet& t) {
    t.SetAction(kStoryEnterLeft);
    LaunchFromLeft(t);
    return false;
}

bool EnterFromRight(Jaspet& t) {
    t.x = 1218.0f;
    t.y = 240.0f;
    t.SetAction(kStoryEnterRight);
    return false;
}

bool StandAtCentre(Jaspet& t) {
    t.x = 480.0f;
    t.y = 0.0f;
    t.StopMotion();
    t.SetAction(kStand);
    return false;
}

bool WaitForStand(Jaspet& t) {
    return WaitForStoryStand(t);
}

bool WeatherWithAura(Jaspet& t) {
    return ShowSceneWeather(t, kWeatherShown, true);
}

bool Weather(Jaspet& t) {
    return ShowSceneWeather(t, kWeatherShown, false);
}

bool DropInFrontOfOpponent(Jaspet& t) {
    return DropBeforeOpponent(t);
}

bool JumpToPlace(Jaspet& t) {
    t.SetAction(kStoryJumpToPlace);
    return false;
}

bool JumpToPlaceFacingRight(Jaspet& t) {
    t.facing = 1;
    t.SetAction(kStoryJumpToPlace);
    return false;
}

bool MarkScene(Jaspet& t) {
    t.actionCounters[2] = 1;
    return false;
}

bool StoryStandAt800(Jaspet& t) {
    t.SetAction(kStoryStand);
    t.x = 800.0f;
    return false;
}

// The scene moves 788: started at a part directly (its set-up sees that part), or started
// and then sent to a part.
void SceneFrom(Jaspet& t, std::int16_t part) {
    t.SetActionAtPart(kStorySceneMoves, part);
}
void SceneThen(Jaspet& t, std::int16_t part) {
    t.SetAction(kStorySceneMoves);
    t.GotoPart(part);
}

// A walk of 788: its part, its facing and work counter 1 (frames, or the x it stops at).
template <std::int16_t kPart, std::int8_t kFacing, std::int16_t kCounter>
bool SceneWalk(Jaspet& t) {
    SceneFrom(t, kPart);
    t.facing = kFacing;
    t.actionCounters[0] = kCounter;
    return false;
}

template <std::int16_t kPart>
bool SceneFromPart(Jaspet& t) {
    SceneFrom(t, kPart);
    return false;
}

template <std::int16_t kPart>
bool ScenePart(Jaspet& t) {
    SceneThen(t, kPart);
    return false;
}

bool SceneStartFacingRight(Jaspet& t) {
    SceneThen(t, 0);
    t.facing = 1;
    return false;
}

bool SceneFiveFacingRight(Jaspet& t) {
    t.facing = 1;
    SceneThen(t, 5);
    return false;
}

template <std::int16_t kPart>
bool WaitForScenePart(Jaspet& t) {
    return !(t.action == kStorySceneMoves && t.part == kPart);
}

bool TurnLeftWhenStanding(Jaspet& t) {
    if (t.action != kStoryStand) return true;
    t.facing = -1;
    return false;
}

using EventAnswer = ScriptEventAnswer<Jaspet>;

constexpr EventAnswer kEvents[] = {
    {9, DropFromLeft},
    {20, StandAtCentre},
    {50, EnterFromLeft},
    {101, EnterFromRight},
    {102, WaitForStand},
    {103, WeatherWithAura},
    {105, DropInFrontOfOpponent},
    {106, WaitForStand},
    {107, MarkScene},
    {110, JumpToPlace},
    {111, WaitForStand},
    {113, Weather},
    {120, JumpToPlaceFacingRight},
    {121, WaitForStand},
    {300, SceneFromPart<9>},
    {301, SceneWalk<11, 1, 30>},
    {302, WaitForScenePart<2>},
    {303, SceneWalk<12, -1, 480>},
    {304, WaitForScenePart<2>},
    {305, SceneFiveFacingRight},
    {306, ScenePart<13>},
    {307, ScenePart<15>},
    {400, StoryStandAt800},
    {401, SceneStartFacingRight},
    {402, ScenePart<1>},
    {403, ScenePart<3>},
    {404, TurnLeftWhenStanding},
    {405, ScenePart<4>},
    {406, ScenePart<5>},
    {407, WaitForScenePart<6>},
    {408, SceneWalk<8, -1, 30>},
    {409, WaitForScenePart<2>},
    {410, SceneWalk<7, 1, 800>},
    {411, WaitForScenePart<2>},
};

// Event 1 puts the fighter at x 100 and, like event 2, locks the camera low at once.
constexpr CommonScriptEvents kCommonEvents{ScriptCameraStyle::kLockAtOnce, true};

}  // namespace

bool Jaspet::OnCharacterEvent(std::uint32_t kind) {
    return AnswerScriptEvent(*this, kind, kEvents, kCommonEvents);
}
