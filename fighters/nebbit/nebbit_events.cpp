// Nebbit's answers to the scenario's numbered events: the throws across the stage (9, 50,
// 101), the drop-in before the opponent (105), the waits for the story stance (102, 106,
// 111), the circling descent and its stages (130-132), the backdrop drop (134, 135), the
// weather banners and the scene resets (138, 139); the camera, placement and carrier events
// are the shared ones. Each answer is false when the event is done and true
// while the script should wait on it; a kind known to neither is the framework's (done), so
// a script never waits forever on it.
#include "battle/character/scene_script_steps.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "fighters/nebbit/nebbit.h"
#include "fighters/nebbit/nebbit_ids.h"

namespace {

constexpr std::int32_t kWeatherOfTheScene = 13;
constexpr std::int32_t kNoWeather = 21;
constexpr float kSceneBackgroundOffset = 300.0f;
constexpr std::uint32_t kDarkColour = 0x202020u;
constexpr std::int16_t kDescentLitUp = 1;
constexpr std::int16_t kDescentLands = 3;
constexpr std::int16_t kFirstFadeLevel = 32;

using EventAnswer = ScriptEventAnswer<Nebbit>;

// Thrown across the stage from (x, y) by 797 or 798 (their set-up launches them).
bool Throw(Nebbit& t, float x, float y, std::int16_t action) {
    t.x = x;
    t.y = y;
    t.SetAction(action);
    return false;
}

// A new scene's fields, weather and background.
bool ResetScene(Nebbit& t, float x, std::int16_t action) {
    t.x = x;
    t.SetAction(action);
    t.actionValues[0] = 0.0f;
    t.flightAngle() = 100.0f;
    t.actionCounters[3] = 0;
    t.actionCounters[2] = 0;
    t.actionCounters[1] = 0;
    t.actionCounter() = 0;
    t.actionCounters[4] = 700;
    ShowSceneWeather(t, kWeatherOfTheScene, false);
    t.storyBackgroundOffset = kSceneBackgroundOffset;
    SetBackgroundOffset(0.0f, kSceneBackgroundOffset);
    return false;
}

// Dark, above x 800 and circling it at 100 into the descent 780.
bool StartDescent(Nebbit& t) {
    t.x = 800.0f;
    t.y = 640.0f;
    t.color = (t.color & 0xFF000000u) | kDarkColour;
    t.flightAngle() = 100.0f;
    t.actionCounter() = 0;
    t.SetAction(nebbit::kSceneDescent);
    return false;
}

// The descent's stage: lit up (1), landing (3).
bool SetDescentStage(Nebbit& t, std::int16_t stage) {
    t.actionCounter() = stage;
    return false;
}

// The backdrop drop 781 with its scrolling layer over the stage.
bool StartBackdropDrop(Nebbit& t) {
    t.SetAction(nebbit::kSceneDrop);
    t.storyFadeLevel = kFirstFadeLevel;
    const float params[] = {0.0f, 0.0f, 0.0f};
    t.CreateObject(nebbit::kObjectSceneLayer, 0.0f, 0.0f, 1, nebbit::kLayerFront, params, 3);
    return false;
}

// The drop's second part: the background falls back into place.
bool SettleBackdrop(Nebbit& t) {
    t.SetAction(nebbit::kSceneDrop);
    t.GotoPart(1);
    return false;
}

constexpr EventAnswer kEvents[] = {
    {9,
     [](Nebbit& t) {
         t.facing = 1;
         return Throw(t, 100.0f, 2.0f, 797);
     }},
    {50, [](Nebbit& t) { return Throw(t, 70.0f, 160.0f, 797); }},
    {101, [](Nebbit& t) { return Throw(t, 1210.0f, 160.0f, 798); }},
    {102, [](Nebbit& t) { return WaitForStoryStand(t); }},
    {103, [](Nebbit& t) { return ShowSceneWeather(t, kWeatherOfTheScene, true); }},
    {105, [](Nebbit& t) { return DropBeforeOpponent(t); }},
    {106, [](Nebbit& t) { return WaitForStoryStand(t); }},
    {110,
     [](Nebbit& t) {
         t.SetAction(796);
         return false;
     }},
    {111, [](Nebbit& t) { return WaitForStoryStand(t); }},
    {113, [](Nebbit& t) { return ShowSceneWeather(t, kWeatherOfTheScene, false); }},
    {130, StartDescent},
    {131, [](Nebbit& t) { return SetDescentStage(t, kDescentLitUp); }},
    {132, [](Nebbit& t) { return SetDescentStage(t, kDescentLands); }},
    {133, [](Nebbit& t) { return ShowSceneWeather(t, kNoWeather, false); }},
    {134, StartBackdropDrop},
    {135, SettleBackdrop},
    {138, [](Nebbit& t) { return ResetScene(t, 0.0f, nebbit::kStand); }},
    {139, [](Nebbit& t) { return ResetScene(t, 1280.0f, common_action::kStoryStand); }},
};

// The camera pans down for the scene from the fighter placed at x 100.
constexpr CommonScriptEvents kCommonEvents{ScriptCameraStyle::kPanDown, true};

}  // namespace

bool Nebbit::OnCharacterEvent(std::uint32_t kind) {
    return AnswerScriptEvent(*this, kind, kEvents, kCommonEvents);
}
