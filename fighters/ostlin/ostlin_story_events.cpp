// Ostlin's answers to the scenario's numbered events: entrances, the scene actions 780-798
// and a camera rise; the camera, placement and carrier events are the shared ones. Each
// answer is false when the event is done and true while the script should wait on it; a
// kind known to neither is the framework's (done), so a script never waits forever on it.

#include "battle/character/common_script_events.h"
#include "battle/character/script_event_services.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/ostlin/ostlin_ids.h"
#include "fighters/ostlin/ostlin_story.h"

namespace {
namespace story_events {

using namespace ostlin;

// A table pairs event numbers with small handlers, and OnCharacterEvent passes it to
// AnswerScriptEvent together with the common events. Most handlers act once: they set position,
// facing or motion and start an action, whose own update then carries the scene. A few only
// compare the current action or part, which is how the script waits for a started scene to finish.
// Event 307 has to come before 308, because 308 continues from the two work values that 307 sets.
constexpr float kCameraX = 640.0f;
constexpr std::int32_t kEventsWeather = 1;
constexpr std::int32_t kEmissionFrames = 180;
constexpr std::uint32_t kOpaqueBlack = 0xff000000u;
constexpr std::int32_t kFadeFrames = 60;
constexpr float kRiseStart = 4.0f;
constexpr float kRiseSlowing = 0.05f;

void Place(Ostlin& t, float x, float y) {
    t.x = x;
    t.y = y;
}

void ShowEventsWeather() {
    if (IScriptEventServices* services = GetScriptEventServices()) {
        services->ShowWeather(kEventsWeather);
    }
}

// The scene moves 788 set (from their first sequence) and then sent to `part`.
bool SceneMovesSentTo(Ostlin& t, std::int16_t part) {
    // SetAction comes first because GotoPart picks a sequence of whichever action is current.
    t.SetAction(kSceneMoves);
    t.GotoPart(part);
    return false;
}
// The scene moves started directly at `part`.
bool SceneMovesFrom(Ostlin& t, std::int16_t part) {
    t.SetActionAtPart(kSceneMoves, part);
    return false;
}

// Undoes both the locks RaiseCamera takes and the fly-off, which clears stageBound when it takes
// off.
bool ReleaseCameraToWalls(Ostlin& t) {
    LockCameraX(false, kCameraX);
    LockCameraY(false, 0.0f);
    LockCameraZoom(false, 1.0f);
    t.stageBound = 1;
    return false;
}

constexpr SceneEntrance kDropFromLeftEntrance = {kDrop, 70.0f, 240.0f, 15.0f, 0.0f, 0.5f};

bool StandAtStart(Ostlin& t) {
    Place(t, 100.0f, 0.0f);
    // Speed left from the previous action is dropped, so the fighter does not slide away from x
    // 100.
    t.StopMotion();
    t.SetAction(kStand);
    return false;
}

constexpr SceneEntrance kDropInLeftEntrance = {kDropInLeft, 0.0f, 240.0f, 13.0f, 0.0f, 0.5f};

bool DropInRight(Ostlin& t) {
    Place(t, 1218.0f, 240.0f);
    t.SetAction(kDropInRight);
    return false;
}

// Waits for this exact action. The scene moves and the fly-off end in it when their animation runs
// out, but a fall in parts 22 to 25 of the scene moves ends in kLanding, which would keep this
// wait open.
bool WaitForStoryStand(Ostlin& t) {
    return t.action != kStoryStand;
}

bool WeatherWithDrift(Ostlin& t) {
    ShowEventsWeather();
    t.driftEmission = 1;
    // The timer is cleared with the flag, so a repeated event does not carry on from an old count.
    t.driftEmitTimer = 0;
    t.driftEmitDuration = kEmissionFrames;
    return false;
}

bool DropBehindOpponent(Ostlin& t) {
    t.y = 960.0f;
    if (t.target) {
        // Stands 250 units to the side the opponent faces, looking back at it: a target at x 600
        // with facing 1 gives x 850 and facing -1. With no target, x and facing stay as they were
        // and only the height changes.
        t.x = t.target->x + 250.0f * static_cast<float>(t.target->facing);
        t.facing = static_cast<std::int8_t>(-t.target->facing);
    }
    t.SetAction(kDrop);
    return false;
}

// The facing given here holds only until the first pacing update, which sets facing from the sign
// of its own swing.
bool Pace(Ostlin& t, float x, std::int8_t facing) {
    t.x = x;
    t.facing = facing;
    t.SetAction(kPacing);
    return false;
}

// Pacing rewrites vx on each update, so the last value is cleared here. Callers pass the same x
// that started the pacing (480 for 300 and 301, 800 for 400 and 401), which removes whatever
// distance the swing left over.
bool StopPacing(Ostlin& t, float x, std::int8_t facing) {
    t.vx = 0.0f;
    t.SetAction(kStoryStand);
    t.x = x;
    t.facing = facing;
    return false;
}

// Work value 1 is the rise's speed, work value 2 the camera's height.
bool StartCameraRise(Ostlin& t) {
    t.actionValues[0] = kRiseStart;
    t.actionValues[1] = 0.0f;
    return false;
}

// The speed starts at 4 and loses 0.05 a call, so the height goes 4, 7.95, 11.85 and settles near
// 162 after about 80 calls. The height grows before the speed drops, and the script waits until
// the speed is used up.
bool RaiseCamera(Ostlin& t) {
    LockCameraX(true, kCameraX);
    t.actionValues[1] += t.actionValues[0];
    t.actionValues[0] -= kRiseSlowing;
    LockCameraY(true, t.actionValues[1]);
    LockCameraZoom(true, 1.0f);
    return t.actionValues[0] > 0.0f;
}

bool FallFromAbove(Ostlin& t) {
    // Part 15 is the falling sequence that shakes the camera on landing. Its speed and gravity are
    // written after the action change, so the fall begins with these values.
    SceneMovesFrom(t, 15);
    Place(t, 480.0f, 960.0f);
    t.facing = 1;
    t.vy = -15.0f;
    t.gravity = 0.5f;
    return false;
}

using EventAnswer = ScriptEventAnswer<Ostlin>;

// Numbers rise and none repeats. 311 waits until the scene moves are in part 6, so both action and
// part must match, while 313 waits only until that action has been left.
constexpr EventAnswer kEvents[] = {
    {3, ReleaseCameraToWalls},
    {9, [](Ostlin& t) { return EnterScene(t, kDropFromLeftEntrance); }},
    {20, StandAtStart},
    {50, [](Ostlin& t) { return EnterScene(t, kDropInLeftEntrance); }},
    {101, DropInRight},
    {102, WaitForStoryStand},
    {103, WeatherWithDrift},
    {105, DropBehindOpponent},
    {106, WaitForStoryStand},
    {107,
     [](Ostlin& t) {
         t.actionCounters[2] = 1;
         return false;
     }},
    {110,
     [](Ostlin& t) {
         t.SetAction(kSceneJump);
         return false;
     }},
    {111, WaitForStoryStand},
    {113,
     [](Ostlin&) {
         ShowEventsWeather();
         return false;
     }},
    {120,
     [](Ostlin& t) {
         // Event 110 starts the same jump with whatever facing the fighter has; here it is fixed
         // first.
         t.facing = 1;
         t.SetAction(kSceneJump);
         return false;
     }},
    {121, WaitForStoryStand},
    {300, [](Ostlin& t) { return Pace(t, 480.0f, 1); }},
    {301, [](Ostlin& t) { return StopPacing(t, 480.0f, -1); }},
    {302,
     [](Ostlin& t) {
         SceneMovesSentTo(t, 1);
         t.facing = 1;
         return false;
     }},
    {303, [](Ostlin& t) { return SceneMovesFrom(t, 9); }},
    {304,
     [](Ostlin& t) {
         t.SetAction(kFlyOff);
         return false;
     }},
    {305, [](Ostlin& t) { return SceneMovesFrom(t, 11); }},
    {306,
     [](Ostlin&) {
         if (IScriptEventServices* services = GetScriptEventServices()) {
             services->ScreenFadeIn(kOpaqueBlack, kFadeFrames);
         }
         return false;
     }},
    {307, StartCameraRise},
    {308, RaiseCamera},
    {309, [](Ostlin& t) { return SceneMovesFrom(t, 13); }},
    {310, FallFromAbove},
    {311, [](Ostlin& t) { return !(t.action == kSceneMoves && t.part == 6); }},
    {312, [](Ostlin& t) { return SceneMovesFrom(t, 22); }},
    {313, [](Ostlin& t) { return t.action == kSceneMoves; }},
    {314, [](Ostlin& t) { return SceneMovesFrom(t, 26); }},
    {315, [](Ostlin& t) { return SceneMovesFrom(t, 28); }},
    {400, [](Ostlin& t) { return Pace(t, 800.0f, -1); }},
    {401, [](Ostlin& t) { return StopPacing(t, 800.0f, 1); }},
    {402, [](Ostlin& t) { return SceneMovesSentTo(t, 7); }},
    {403, [](Ostlin& t) { return SceneMovesSentTo(t, 1); }},
    {404, [](Ostlin& t) { return SceneMovesSentTo(t, 3); }},
    {405,
     [](Ostlin& t) {
         SceneMovesSentTo(t, 1);
         // Mirrors 302: the same sequence, facing the other way.
         t.facing = -1;
         return false;
     }},
    {406, [](Ostlin& t) { return SceneMovesSentTo(t, 5); }},
    {407, [](Ostlin& t) { return SceneMovesSentTo(t, 6); }},
};

// Event 1 puts the fighter at x 100 and locks the camera low at once, as 2 and 11 do.
constexpr CommonScriptEvents kCommonEvents{ScriptCameraStyle::kLockAtOnce, true};

}  // namespace story_events
}  // namespace

// No progress is stored outside the fighter: waits and the camera rise read its action, part and
// work values, so changing those between events changes the answers.
bool Ostlin::OnCharacterEvent(std::uint32_t kind) {
    return AnswerScriptEvent(*this, kind, story_events::kEvents, story_events::kCommonEvents);
}
