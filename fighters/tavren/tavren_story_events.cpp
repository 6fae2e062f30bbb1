// Tavren's answers to the scenario's numbered events: entrances and the scene actions
// 780-798; the camera, placement and carrier events are the shared ones. Each answer is
// false when the event is done and true while the script should wait on it; a kind known
// to neither is the framework's (done), so a script never waits forever on it.

#include "battle/fighter_kit/fighter_kit.h"
#include "effects/battle_camera.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"
#include "fighters/tavren/tavren_story.h"

namespace {

using namespace tavren;
using namespace fighter_kit;

constexpr std::int32_t kEventsClearWeather = 0;
constexpr SceneJump kJumpInFromLeft = {100.0f, 2.0f, 6.0f, 15.0f, 0.5f, kStoryEntrance};
constexpr SceneJump kJumpInToTheRight = {100.0f, 0.0f, 13.0f, 15.0f, 0.5f, kStoryJumpRight};
constexpr float kDropShake = 10.0f;
constexpr int kVoiceDebris = 25;

void Place(Tavren& t, float x, float y) {
    t.x = x;
    t.y = y;
}

void StartAt(Tavren& t, std::int16_t id, std::int16_t part) {
    t.SetAction(id);
    t.GotoPart(part);
}

bool LandFromRight(Tavren& t) {
    Place(t, 1218.0f, 240.0f);
    t.SetAction(kStoryLandRight);
    return false;
}

bool JumpToTheRight(Tavren& t) {
    t.SetAction(kStoryJumpRight);
    return false;
}

// Drops from the sky onto x 800, with one knock-down effect at a time.
bool DropFromTheSky(Tavren& t) {
    Place(t, 800.0f, 960.0f);
    t.facing = -1;
    t.vy = -15.0f;
    t.gravity = 0.5f;
    t.SetAction(kStoryDrop);
    ShakeCamera(kDropShake);
    if (t.reactionObjectActive == 0) {
        t.reactionObjectActive = 1;
        t.CreateObject(kObjectKnockDownEffect, t.x, t.y, t.facing, kLayerFront, nullptr, 0);
    }
    return false;
}

bool WaitForDropPart7(Tavren& t) {
    return !(t.action == kStoryDrop && t.part == 7);
}
bool DropToPart8(Tavren& t) {
    StartAt(t, kStoryDrop, 8);
    return false;
}
bool WaitWhileDropping(Tavren& t) {
    return t.action == kStoryDrop;
}
bool StartDebrisScene(Tavren& t) {
    t.SetAction(kStoryDebrisScene);
    return false;
}
bool DebrisToPart2(Tavren& t) {
    StartAt(t, kStoryDebrisScene, 2);
    return false;
}
bool WaitForDebrisPart3(Tavren& t) {
    return !(t.action == kStoryDebrisScene && t.part == 3);
}
bool DebrisToPart4(Tavren& t) {
    StartAt(t, kStoryDebrisScene, 4);
    return false;
}
bool DropToPart6(Tavren& t) {
    StartAt(t, kStoryDrop, 6);
    return false;
}
bool DebrisFromPart6(Tavren& t) {
    t.SetActionAtPart(kStoryDebrisScene, 6);
    return false;
}
bool DebrisFromPart7(Tavren& t) {
    t.SetActionAtPart(kStoryDebrisScene, 7);
    return false;
}
bool DebrisFromPart9(Tavren& t) {
    t.PlayCharacterSound(kVoiceDebris);
    t.SetActionAtPart(kStoryDebrisScene, 9);
    return false;
}

using EventAnswer = ScriptEventAnswer<Tavren>;

bool Wait(Tavren& t) {
    return WaitForStoryStand(t);
}

constexpr EventAnswer kEvents[] = {
    {9, [](Tavren& t) { return JumpIntoScene(t, kJumpInFromLeft); }},
    {101, LandFromRight},
    {102, Wait},
    {103, [](Tavren& t) { return ShowSceneWeather(t, kEventsClearWeather, true); }},
    {105, [](Tavren& t) { return DropBeforeOpponent(t); }},
    {106, Wait},
    {110, JumpToTheRight},
    {111, Wait},
    {113, [](Tavren& t) { return ShowSceneWeather(t, kEventsClearWeather, false); }},
    {120, [](Tavren& t) { return JumpIntoScene(t, kJumpInToTheRight); }},
    {121, Wait},
    {400, DropFromTheSky},
    {401, WaitForDropPart7},
    {402, DropToPart8},
    {403, WaitWhileDropping},
    {404, StartDebrisScene},
    {405, DebrisToPart2},
    {406, WaitForDebrisPart3},
    {407, DebrisToPart4},
    {408, DropToPart6},
    {409, DebrisFromPart6},
    {410, DebrisFromPart7},
    {411, DebrisFromPart9},
};

// The camera pans down for the scene; event 1 leaves the fighter where it is.
constexpr CommonScriptEvents kCommonEvents{ScriptCameraStyle::kPanDown, false};

}  // namespace

bool Tavren::OnCharacterEvent(std::uint32_t kind) {
    return AnswerScriptEvent(*this, kind, kEvents, kCommonEvents);
}
