// What story scripts tell a fighter to do, and the camera locks they and the story actions
// use.
#include <algorithm>
#include <array>
#include <iterator>

#include "battle/character/character_ex.h"
#include "battle/character/script_event_services.h"
#include "battle/floor_table.h"
#include "battle/stage_services.h"
#include "effects/battle_camera.h"

namespace {

// Null until SetScriptEventServices is called, and may be set back to null. The helpers below test
// it before use, so events then finish without their effect.
IScriptEventServices* scriptServices = nullptr;

constexpr std::int16_t kActionKnockedDown = 99;
constexpr std::int16_t kActionJumpToLeft = 799;
constexpr std::int16_t kActionEntranceFromAbove = 790;
constexpr std::int16_t kKnockedDownLyingPart = 2;
constexpr std::int16_t kKnockedDownFadingPart = 3;
constexpr std::int32_t kNoWeatherShown = 21;
// The stage whose scenes change the scenery.
constexpr std::int32_t kSceneryStage = 6;
constexpr const char* kSceneryMusic = "data/bgm/st05.ogg";

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

// One row ties an event kind to a fade. OnScriptEvent searches the table before its switch, so a
// kind listed here does not reach a case or OnCharacterEvent.
struct ScreenFade {
    std::uint32_t kind;
    bool in;  // the overlay turns opaque
    std::uint32_t argb;
    std::int32_t frames;
};
constexpr std::array<ScreenFade, 9> kScreenFades{{
    {160, true, kBlack, 60},
    {161, false, kBlack, 60},
    {162, true, kWhite, 60},
    {163, false, kWhite, 180},
    {164, true, kBlack, 15},
    {165, false, kBlack, 15},
    {166, true, kWhite, 15},
    {167, false, kWhite, 15},
    {168, true, kWhite, 180},
}};

// Maps an event kind to the stage number it switches to. SceneryEventStage and ChangeScenery both
// act on it while the current stage is kSceneryStage.
struct SceneryChange {
    std::uint32_t kind;
    std::int32_t stage;
};
constexpr std::array<SceneryChange, 3> kSceneryChanges{{{180, 5}, {181, 10}, {182, 0}}};

void Fade(const ScreenFade& fade) {
    if (!scriptServices) return;
    if (fade.in) {
        scriptServices->ScreenFadeIn(fade.argb, fade.frames);
    } else {
        scriptServices->ScreenFadeOut(fade.argb, fade.frames);
    }
}

// False without services as well, which is why ChangeScenery may use the pointer after this test
// without checking it again.
bool OnSceneryStage() {
    return scriptServices && scriptServices->CurrentStage() == kSceneryStage;
}

void ChangeScenery(std::int32_t stage) {
    // The offset goes back to zero before the stage test, so this part of the event happens on
    // other stages too.
    SetBackgroundOffset(0.0f, 0.0f);
    if (!OnSceneryStage()) return;
    ChangeStage(stage, 0);
    scriptServices->StartMusicAsync(kSceneryMusic);
}

}  // namespace

void SetScriptEventServices(IScriptEventServices* services) {
    scriptServices = services;
}

IScriptEventServices* GetScriptEventServices() {
    return scriptServices;
}

// Answers which stage an event would switch to, without switching. Kind 181 gives 10 on stage 6.
// The result -1 covers both an unknown kind and a known kind on another stage.
std::int32_t SceneryEventStage(std::uint32_t kind) {
    for (const SceneryChange& change : kSceneryChanges) {
        if (change.kind == kind) return OnSceneryStage() ? change.stage : -1;
    }
    return -1;
}

void LockCameraX(bool enable, float x) {
    GetBattleCamera().SetLockX(enable ? 1 : 0, x);
}

void LockCameraY(bool enable, float y) {
    GetBattleCamera().SetLockY(enable ? 1 : 0, y);
}

void LockCameraZoom(bool enable, float zoom) {
    GetBattleCamera().SetLockZoom(enable ? 1 : 0, zoom);
}

bool CharacterEx::OnCharacterEvent(std::uint32_t) {
    return false;
}

// The result tells the script whether to wait: true means ask again later, false means the event
// is done. Kinds 200 and 202 are the ones here that can answer true, apart from what
// OnCharacterEvent returns.
bool CharacterEx::OnScriptEvent(std::uint32_t kind) {
    for (const ScreenFade& fade : kScreenFades) {
        if (fade.kind == kind) {
            Fade(fade);
            return false;
        }
    }
    for (const SceneryChange& change : kSceneryChanges) {
        if (change.kind == kind) {
            ChangeScenery(change.stage);
            return false;
        }
    }
    // The story reset after a scene.
    const auto storyReset = [this] {
        storyFlag = 0;
        std::fill(std::begin(storyAiVars), std::end(storyAiVars), 0);
        stageBound = 1;
        snapToFloor = 1;
    };
    switch (kind) {
        case 100:
            // This lies beyond 1240, the right limit that ApplyVelocity enforces while stageBound
            // is set.
            x = 1280.0f;
            SetAction(kActionStoryStart);
            return false;
        case 150:
            LockCameraX(true, 640.0f);
            // The height to lock at comes from the running action's first counter, so it must be
            // read before SetAction starts the next action.
            LockCameraY(true, actionCounters[0]);
            LockCameraZoom(true, 1.0f);
            SetAction(kActionJumpToLeft);
            return false;
        case 151:
            SetAction(kActionEntranceFromAbove);
            return false;
        case 152:
            scriptResume = 1;
            return false;
        case 153:
            if (scriptServices) scriptServices->ShowWeather(kNoWeatherShown);
            return false;
        case 154:
            keepKnockedOut = 1;
            return false;
        case 170:
            driftEmission = 1;
            // With the timer at 0, the next EmitDrift call emits at once instead of waiting out an
            // interval. The duration then ends the emission after 120 calls.
            driftEmitTimer = 0;
            driftEmitDuration = 120;
            return false;
        case 171:
            // Clears the flag but not driftEmitDuration. UpdateStatus raises the flag again while
            // weatherSuppressTimer runs and the fighter's own freezeTimer is 0.
            driftEmission = 0;
            return false;
        case 200:  // waits until the fighter lies knocked out
            return !(action == kActionKnockedDown && part == kKnockedDownLyingPart);
        case 201:
            SetAction(kActionKnockedDown);
            // SetAction has to come first, since the part number counts within action 99. The
            // fighter skips the fall and goes straight to fading.
            GotoPart(kKnockedDownFadingPart);
            return false;
        case 202:  // waits until the fighter stands
            // The story start action counts as standing too, so a story opponent does not hold the
            // script up.
            return action != kActionStand && action != kActionStoryStart;
        case 203:
            SetAction(kActionStand);
            storyReset();
            return false;
        case 204:
            x = 480.0f;
            // The floor height depends on x, so x is placed first. 480 and 800 are also the
            // starting places that ResetForRound uses.
            y = FloorHeightAt(x);
            StopMotion();
            SetAction(kActionStand);
            facing = 1;
            return false;
        case 205:
            x = 800.0f;
            y = FloorHeightAt(x);
            StopMotion();
            SetAction(kActionKnockedDown);
            GotoPart(kKnockedDownLyingPart);
            facing = -1;
            return false;
        case 206:
            SetAction(kActionStoryStart);
            storyReset();
            return false;
        case 210:
            knockOutState = kNotKnockedOut;
            storyFlag = 0;
            roundReady = 1;
            return false;
        default:
            // A kind the module does not know either answers "done", so no script waits on it.
            return OnCharacterEvent(kind);
    }
}
