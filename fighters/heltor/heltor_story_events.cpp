// Heltor's answers to the scenario's numbered character events: placements, entrances, the
// pose chain 788 and the leap and walk 780, weather, the camera's shakes, and the great body
// that falls on the stage (330). Each answer is false when the event is done and true while
// the script should wait on it; the camera, placement and mount events are the shared ones,
// and a kind known to neither is the framework's (done), so a script never waits forever.
#include <cmath>

#include "battle/battle_globals.h"
#include "battle/character/common_script_events.h"
#include "battle/character/script_event_services.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "effects/battle_camera.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_spell_ids.h"
#include "fighters/heltor/heltor_story.h"

namespace {

using namespace heltor;

constexpr std::int32_t kWeatherClear = 1;
constexpr std::int32_t kWeatherScene = 6;
constexpr std::int32_t kAuraFrames = 180;
constexpr std::uint32_t kFadeColour = 0xFFFFFFFFu;
constexpr std::int32_t kFadeFrames = 6;
constexpr float kCameraX = 640.0f;

// Without script services the weather request is dropped, and the event still counts as done.
void ShowWeather(std::int32_t weather) {
    if (IScriptEventServices* services = GetScriptEventServices()) services->ShowWeather(weather);
}

void Place(Heltor& h, float x, float y) {
    h.x = x;
    h.y = y;
}

// Placed, stopped and started with the given take-off.
void Launch(Heltor& h, std::int16_t action, float x, float y, float vx) {
    Place(h, x, y);
    h.SetAction(action);
    // StopMotion comes before the take-off values, which it would otherwise wipe out.
    h.StopMotion();
    h.vx = vx;
    h.vy = 0.0f;
    h.gravity = 0.5f;
}

// The action is set before the part, since the part belongs to the action now running. Returning
// false lets the script go on at once, so a script that needs the pose reached must ask a waiting
// event.
bool StartAt(Heltor& h, std::int16_t action, std::int16_t part) {
    h.SetAction(action);
    h.GotoPart(part);
    return false;
}

// The part is a template argument, so each row of kEvents gets its own plain function to point at.
template <std::int16_t kPart>
bool Pose(Heltor& h) {
    return StartAt(h, kStoryPoseChain, kPart);
}

template <std::int16_t kPart>
bool WaitForPose(Heltor& h) {
    // Only the exact part counts as done. The wait stays busy in an earlier part, a later part or
    // another action.
    return !(h.action == kStoryPoseChain && h.part == kPart);
}

template <std::int8_t kFacing, std::int16_t kPart>
bool Walk(Heltor& h) {
    h.facing = kFacing;
    return StartAt(h, kStoryLeapAndWalk, kPart);
}

bool WaitForStand(Heltor& h) {
    return h.action != kStand;
}

bool WaitForStoryIdle(Heltor& h) {
    return h.action != kStoryIdle;
}

// Busy until `arrived`; then the fighter stops in the story idle.
bool StopWhen(Heltor& h, bool arrived) {
    // Starting a walk and stopping it are separate events: the script asks this one again each
    // time until the fighter has arrived.
    if (!arrived) return true;
    h.SetAction(kStoryIdle);
    h.vx = 0.0f;
    return false;
}

bool ReleaseCamera(Heltor& h) {
    // Undoes the locks that CountdownStep and GreatBodyFalls set, as neither of them releases the
    // camera itself.
    LockCameraX(false, kCameraX);
    LockCameraY(false, 0.0f);
    LockCameraZoom(false, 1.0f);
    h.stageBound = 1;
    return false;
}

bool DropInFromLeft(Heltor& h) {
    Launch(h, kStoryDropIn, 70.0f, 240.0f, 15.0f);
    return false;
}

bool Stand(Heltor& h) {
    Place(h, 480.0f, 0.0f);
    h.StopMotion();
    h.SetAction(kStand);
    return false;
}

bool RunInFromLeft(Heltor& h) {
    Launch(h, kStoryRunInFromLeft, 0.0f, 240.0f, 13.0f);
    return false;
}

bool FallOntoStage(Heltor& h) {
    h.SetAction(kFall);
    Place(h, 480.0f, 800.0f);
    h.gravity = 0.5f;
    h.vx = 0.0f;
    h.vy = 0.0f;
    return false;
}

bool RunInFromRight(Heltor& h) {
    Place(h, 1218.0f, 240.0f);
    h.SetAction(kStoryRunInFromRight);
    h.StopMotion();
    // Speed runs along the facing, so a positive 13 carries a fighter that faces left away from
    // the right edge.
    h.vx = 13.0f;
    h.vy = 0.0f;
    h.gravity = 0.5f;
    return false;
}

bool ClearSkyWithAura(Heltor& h) {
    ShowWeather(kWeatherClear);
    h.driftEmission = 1;
    h.driftEmitTimer = 0;
    // The emission is switched on with its timer at 0 and a length of 180 frames.
    h.driftEmitDuration = kAuraFrames;
    return false;
}

// Falls in 250 ahead of the opponent, facing it.
bool DropBehindOpponent(Heltor& h) {
    h.y = 960.0f;
    // With the opponent at x 600 facing left, the fighter comes in at 350 facing right. Without a
    // target, x and facing stay as they were and only the height is set.
    if (h.target) {
        h.x = h.target->x + 250.0f * static_cast<float>(h.target->facing);
        h.facing = static_cast<std::int8_t>(-h.target->facing);
    }
    h.SetAction(kStoryDropIn);
    return false;
}

bool MarkEvent(Heltor& h) {
    h.actionStep() = 1;
    return false;
}

bool LeapToRight(Heltor& h) {
    h.SetAction(kStoryLeapToRight);
    return false;
}

bool TurnAndLeapToRight(Heltor& h) {
    h.facing = 1;
    return LeapToRight(h);
}

bool ClearSky(Heltor&) {
    ShowWeather(kWeatherClear);
    return false;
}

bool FacePose(Heltor& h) {
    h.FaceOpponent();
    return Pose<1>(h);
}

bool FlyOff(Heltor& h) {
    h.SetAction(kStoryFlyOff);
    return false;
}

bool SceneWeather(Heltor&) {
    ShowWeather(kWeatherScene);
    return false;
}

bool StartLeap(Heltor& h) {
    h.SetAction(kStoryLeapAndWalk);
    return false;
}

bool WhileLeaping(Heltor& h) {
    // Walks use the same action as the leap, so this stays busy through any part of either.
    return h.action == kStoryLeapAndWalk;
}

bool ShowPicture(Heltor& h) {
    const float params[3] = {0.0f, 0.0f, 1.0f};
    h.CreateObject(kObjectEventPicture, 640.0f, 960.0f, h.facing, 2, params, 3);
    h.eventFlag = 1;
    return false;
}

bool HidePicture(Heltor& h) {
    // Only the flag is cleared here; the picture object is not removed by this event.
    h.eventFlag = 0;
    return false;
}

bool WalkFromLeft(Heltor& h) {
    h.x = 200.0f;
    return Walk<1, 5>(h);
}

bool PoseFacingRight(Heltor& h) {
    h.facing = 1;
    return Pose<18>(h);
}

// Events 324 and 325 share this body with strengths 6 and 10.
template <int kShake>
bool Quake(Heltor& h) {
    ShakeCamera(static_cast<float>(kShake));
    h.PlayCharacterSound(kVoiceQuake);
    return false;
}

bool StartCountdown(Heltor& h) {
    // CountdownStep needs this start value. Asked with 11 or less left over, it would be done on
    // its first ask.
    h.actionParam() = 800.0f;
    return false;
}

// The camera held high while the countdown falls by a tenth a frame (done at the 42nd ask).
bool CountdownStep(Heltor& h) {
    LockCameraX(true, kCameraX);
    LockCameraY(true, 900.0f);
    LockCameraZoom(true, 1.0f);
    // From 800, the 41st ask leaves about 10.6 and the 42nd about 9.6, which is no longer above
    // 10. The camera locks are set again on each ask.
    h.actionParam() *= 0.9f;
    return h.actionParam() > 10.0f;
}

// The great body falls from the sky once per round; busy until it reaches the ground.
bool GreatBodyFalls(Heltor& h) {
    std::int16_t* words = h.moduleCounters;
    // The script asks repeatedly while this is busy, so the word keeps the sound and the two
    // objects to the first ask. The third parameter tells the body, 0, from the glow, 1.
    if (words[kImpactStartedWord] == 0) {
        h.PlayCharacterSound(kVoiceBodyFalls);
        words[kImpactStartedWord] = 1;
        const float body[3] = {0.0f, 0.0f, 0.0f};
        const float glow[3] = {0.0f, 0.0f, 1.0f};
        h.CreateObject(kObjectGreatBodyFalling, 640.0f, 3000.0f, h.facing, kLayerFront, body, 3);
        h.CreateObject(kObjectGreatBodyFalling, 640.0f, 1000.0f, h.facing, kLayerFront, glow, 3);
    }
    // Both the warning word and the impact word are only read here. From the warning on, the
    // camera is held at the ground and shaken on every fourth battle frame.
    if (words[kImpactWarningWord] != 0) {
        LockCameraY(true, 0.0f);
        if (GetBattleGlobals().BattleFrameCounter % 4 == 0) ShakeCamera(5.0f);
    }
    // The big shake and the impact sound come once, because returning false right after them ends
    // the event.
    if (words[kImpactWord] == 0) return true;
    ShakeCamera(20.0f);
    h.PlayCharacterSound(kVoiceImpact);
    return false;
}

bool BigShake(Heltor&) {
    ShakeCamera(20.0f);
    return false;
}

bool FadeToWhite(Heltor&) {
    if (IScriptEventServices* services = GetScriptEventServices()) {
        services->ScreenFadeIn(kFadeColour, kFadeFrames);
    }
    return false;
}

bool StopNearOpponent(Heltor& h) {
    // Without a target the distance is 0, so the fighter stops at once and the script does not
    // wait forever. With one, 160 away keeps it going and 150 stops it.
    const float distance = h.target ? std::fabs(h.target->x - h.x) : 0.0f;
    return StopWhen(h, distance <= 150.0f);
}

using EventAnswer = ScriptEventAnswer<Heltor>;

// Events that start a movement are done at once and are paired with one that waits: 319 walks
// right from x 200 until 320 stops it past 850, and 321 walks left until 322 stops it below 560.
// Some answers serve several numbers, such as Pose<10> for 311 and 317.
constexpr EventAnswer kEvents[] = {
    {3, ReleaseCamera},
    {9, DropInFromLeft},
    {20, Stand},
    {50, RunInFromLeft},
    {52, FallOntoStage},
    {53, WaitForStand},
    {101, RunInFromRight},
    {102, WaitForStand},
    {103, ClearSkyWithAura},
    {105, DropBehindOpponent},
    {106, WaitForStoryIdle},
    {107, MarkEvent},
    {110, LeapToRight},
    {111, WaitForStoryIdle},
    {113, ClearSky},
    {120, TurnAndLeapToRight},
    {121, WaitForStoryIdle},
    {300, Pose<0>},
    {301, FacePose},
    {302, WaitForPose<2>},
    {303, Pose<3>},
    {304, FlyOff},
    {305, Pose<4>},
    {306, SceneWeather},
    {307, Pose<6>},
    {308, WaitForPose<7>},
    {309, Pose<8>},
    {310, WaitForPose<9>},
    {311, Pose<10>},
    {312, Pose<12>},
    {313, StartLeap},
    {314, WhileLeaping},
    {315, ShowPicture},
    {316, HidePicture},
    {317, Pose<10>},
    {318, Pose<16>},
    {319, WalkFromLeft},
    {320, [](Heltor& h) { return StopWhen(h, h.x > 850.0f); }},
    {321, Walk<-1, 5>},
    {322, [](Heltor& h) { return StopWhen(h, h.x < 560.0f); }},
    {323, PoseFacingRight},
    {324, Quake<6>},
    {325, Quake<10>},
    {326, Pose<20>},
    {327, Pose<22>},
    {328, StartCountdown},
    {329, CountdownStep},
    {330, GreatBodyFalls},
    {331, BigShake},
    {332, FadeToWhite},
    {333, Pose<24>},
    {334, Pose<27>},
    {335, Pose<29>},
    {336, Walk<1, 5>},
    {337, StopNearOpponent},
    {338, Walk<-1, 6>},
};

// Event 1 locks the camera low at once and puts the fighter at x 100.
constexpr CommonScriptEvents kCommonEvents{ScriptCameraStyle::kLockAtOnce, true};

}  // namespace

bool Heltor::OnCharacterEvent(std::uint32_t kind) {
    // The fighter's own answers and the settings for the shared ones go in together, so a new
    // event of this fighter needs only a row in kEvents.
    return AnswerScriptEvent(*this, kind, kEvents, kCommonEvents);
}
