// Grubbar's answers to the scenario's numbered events: the shared camera (locked low at
// once), placement and wait events, its own entrances (the drop in, the run-ins from both
// sides, the fall from the sky), the weather banner and the waits for its story stand; any
// other kind is the framework's (done), so a script never waits forever on it.
#include "battle/character/common_script_events.h"
#include "battle/character/scene_script_steps.h"
#include "fighters/grubbar/grubbar_story.h"

namespace {
namespace grubbar_events_local {

using namespace grubbar;

constexpr std::int16_t kSceneAction = 796;
constexpr std::int32_t kSceneWeather = 7;
constexpr int kSoundFromTheSky = 2;
constexpr float kHighUp = 960.0f;

constexpr CommonScriptEvents kGrubbarCommonEvents{ScriptCameraStyle::kLockAtOnce, true};

// Placed high up at `x` under gravity 0.1, into `action` (its motion kept).
bool RunIn(Grubbar& t, float x, std::int16_t action) {
    t.x = x;
    t.y = kHighUp;
    t.gravity = 0.1f;
    t.SetAction(action);
    return false;
}

bool StartSceneAction(Grubbar& t) {
    t.SetAction(kSceneAction);
    return false;
}

bool JumpInFromTheLeft(Grubbar& t) {
    t.SetAction(kSceneAction);
    t.x = 100.0f;
    t.facing = 1;
    t.y = 0.0f;
    t.vx = 7.0f;
    t.vy = 15.0f;
    t.gravity = 0.3f;
    return false;
}

bool FallFromTheSky(Grubbar& t) {
    t.PlayCharacterSound(kSoundFromTheSky);
    t.x = 800.0f;
    t.y = kHighUp;
    t.SetAction(kStoryDropFromSky);
    t.vy = -15.0f;
    return false;
}

bool WaitForStand(Grubbar& t) {
    return WaitForStoryStand(t);
}

constexpr ScriptEventAnswer<Grubbar> kGrubbarEvents[] = {
    {9,
     [](Grubbar& t) {
         return EnterScene(t, {kStoryDropIn, 70.0f, 240.0f, 15.0f, 0.0f, 0.5f});
     }},
    {50, [](Grubbar& t) { return RunIn(t, 480.0f, kStoryEnterLeft); }},
    {101, [](Grubbar& t) { return RunIn(t, 800.0f, kStoryEnterRight); }},
    {102, WaitForStand},
    {106, WaitForStand},
    {111, WaitForStand},
    {121, WaitForStand},
    {401, WaitForStand},
    {103, [](Grubbar& t) { return ShowSceneWeather(t, kSceneWeather, true); }},
    {113, [](Grubbar& t) { return ShowSceneWeather(t, kSceneWeather, false); }},
    {105, [](Grubbar& t) { return DropBeforeOpponent(t); }},
    {110, StartSceneAction},
    {120, JumpInFromTheLeft},
    {400, FallFromTheSky},
};

}  // namespace grubbar_events_local
using namespace grubbar_events_local;
}  // namespace

bool Grubbar::OnCharacterEvent(std::uint32_t kind) {
    return AnswerScriptEvent(*this, kind, kGrubbarEvents, kGrubbarCommonEvents);
}
