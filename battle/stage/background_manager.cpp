/*
 * Turns stage requests into entries of the live list and walks that list for each update and draw.
 * A stage switch reaches CreateBackground directly or through the loader queue, while a stage
 * built ahead waits in prepared_ until TakePrepared hands it over. Backgrounds retired by Update,
 * Clear or a replaced build go to the deleter queue. mutex_ guards the live list, the prepared set
 * and the ticket; the darkening level, mask colour and backdrop are touched outside it, so calls
 * that use them belong on one thread.
 */
#include "battle/stage/background_manager.h"

#include <memory>
#include <utility>

#include "battle/battle_globals.h"
#include "battle/frontend_services.h"
#include "battle/stage/current_stage_id.h"
#include "battle/stage/stage_background_table.h"
#include "battle/weather/weather_atmosphere.h"
#include "battle/weather/weather_manager.h"
#include "effects/weather_globals.h"

namespace {

// Old scenery always fades out over 100 frames, whatever the new stage's fade.
constexpr float kRetireFadeStep = -0.01f;
constexpr std::uint8_t kLowestDarkening = 60;
constexpr int kDarkeningRecovery = 10;
constexpr float kMaskColorStep = 0.01f;

// Moves at most 0.01 per call and lands exactly on the target once within that distance, so the
// value cannot swing around it: 0.995 toward 1 gives 1, not 1.005.
float EaseToward(float value, float target) {
    if (target - value > kMaskColorStep) return value + kMaskColorStep;
    if (value - target > kMaskColorStep) return value - kMaskColorStep;
    return target;
}

}  // namespace

CBackgroundManager* GetBackgroundManager() {
    return GetBattleGlobals().installed.backgroundManager;
}

CBackgroundManager::CBackgroundManager()
    : loader_(
          [this](BackgroundRequest& request) {
              if (request.aheadTicket != 0) {
                  BuildAhead(request.stageId, request.aheadTicket);
              } else {
                  CreateBackground(request.stageId, request.fadeStep, false);
              }
          },
          ThreadPriority::kNormal, WorkerShutdown::kFinishQueued),
      // Normal priority, as the fighters' deleter: a background's textures are released
      // under locks the game thread takes every frame.
      deleter_([](BackgroundBase*& background) { delete background; }, ThreadPriority::kNormal,
               WorkerShutdown::kFinishQueued) {
    backdrop_.Create();
    GetBattleGlobals().installed.backgroundManager = this;
    SetStageServices(this);
    SetShadowStyle(this);
}

CBackgroundManager::~CBackgroundManager() {
    if (GetStageServices() == this) SetStageServices(nullptr);
    SetShadowStyle(nullptr);
    CBackgroundManager*& current = GetBattleGlobals().installed.backgroundManager;
    if (current == this) current = nullptr;
    {
        // A build ahead still queued is skipped; one under way is freed when it ends.
        std::lock_guard<std::mutex> lock(mutex_);
        CancelBuildAhead();
    }
    // The loader stops before the deleter because a stale build it finishes is pushed there, and
    // before live_ is walked because a queued switch still appends to it.
    loader_.Stop();
    deleter_.Stop();
    for (BackgroundBase* background : live_) delete background;
    live_.clear();
    prepared_.reset();
    backdrop_.Release();
}

void CBackgroundManager::SetStage(int stageId, int fadeFrames, bool asynchronous) {
    SetCurrentStageId(static_cast<std::uint8_t>(stageId));
    // Zero frames are kept apart to avoid the division, and CreateBackground reads a step of 0 as
    // shown at once. 50 frames give 0.02.
    const float step = fadeFrames == 0 ? 0.0f : 1.0f / static_cast<float>(fadeFrames);
    GetFrontEndServices().UnlockStage(stageId);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (asynchronous && !live_.empty() && fadeFrames > 0) {
            loader_.Push({stageId, step});
            return;
        }
    }
    // The lock must be released by here: CreateBackground takes mutex_ itself, and a std::mutex
    // cannot be locked twice by the same thread.
    CreateBackground(stageId, step, true);
}

void CBackgroundManager::CreateBackground(std::int32_t stageId, float fadeStep,
                                          bool waitForBuildAhead) {
    std::unique_ptr<BackgroundBase> background = TakePrepared(stageId, waitForBuildAhead);
    // The slow part, outside the lock: thirty pictures are loaded here.
    if (!background) background = MakeStageBackground(stageId);
    std::lock_guard<std::mutex> lock(mutex_);
    if (live_.empty()) {
        background->SetFade(kBackgroundShown, 0.0f);
    } else {
        if (fadeStep == 0.0f) {
            background->SetFade(kBackgroundShown, 0.0f);
        } else {
            background->SetFade(kBackgroundFadingIn, fadeStep);
        }
        // Runs for a fade step of 0 as well, so the old scenery still fades out behind a new one
        // that is shown at once.
        for (BackgroundBase* old : live_) old->SetFade(kBackgroundFadingOut, kRetireFadeStep);
    }
    // Appending last matters: the draws go from oldest to newest, and SetupShadow takes the style
    // from the back of the list.
    live_.push_back(background.release());
}

std::unique_ptr<BackgroundBase> CBackgroundManager::TakePrepared(std::int32_t stageId,
                                                                 bool waitForBuildAhead) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (waitForBuildAhead) {
        // The wait gives up mutex_ while it sleeps, which lets BuildAhead store its result. It
        // ends when the build is kept, cancelled or replaced by one for another stage, so
        // prepared_ still has to be checked afterwards.
        buildAheadDone_.wait(lock, [this, stageId] { return buildingAheadStage_ != stageId; });
    }
    if (!prepared_ || preparedStage_ != stageId) return nullptr;
    preparedStage_ = -1;
    // Pictures not uploaded yet are uploaded by their first draw, as any others.
    preparedUploads_ = {};
    return std::move(prepared_);
}

void CBackgroundManager::PrepareStage(std::int32_t stageId) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stageId < 0 || preparedStage_ == stageId || buildingAheadStage_ == stageId) return;
        // The newest request wins: at most one stage is kept aside.
        CancelBuildAhead();
    }
    // The slow part, outside the lock, as in CreateBackground.
    std::unique_ptr<BackgroundBase> background = MakeStageBackground(stageId);
    PictureUploadQueue uploads(*background);
    std::lock_guard<std::mutex> lock(mutex_);
    KeepPrepared(std::move(background), stageId, std::move(uploads));
}

void CBackgroundManager::PrepareStageAhead(int stageId) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stageId < 0 || preparedStage_ == stageId || buildingAheadStage_ == stageId) return;
    // Without a loader thread the stage change builds the stage itself.
    if (!loader_.IsStarted()) return;
    CancelBuildAhead();
    buildingAheadStage_ = stageId;
    // The ticket is the fresh one CancelBuildAhead has just made. BuildAhead locks mutex_ before
    // it looks at anything, so it cannot start until the stage and ticket are both in place.
    loader_.Push({stageId, 0.0f, aheadTicket_});
}

void CBackgroundManager::BuildAhead(std::int32_t stageId, std::uint32_t ticket) {
    // However the build ends (a fatal error included), a stage change waiting for it goes on.
    struct Release {
        CBackgroundManager& manager;
        std::uint32_t ticket;
        // Does nothing after a normal end, when buildingAheadStage_ is already -1, or when a newer
        // ticket has taken over. It can lock mutex_ because the function's own lock is declared
        // after this object and so is destroyed before it.
        ~Release() {
            std::lock_guard<std::mutex> lock(manager.mutex_);
            if (manager.aheadTicket_ == ticket && manager.buildingAheadStage_ >= 0) {
                manager.CancelBuildAhead();
            }
        }
    } release{*this, ticket};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (aheadTicket_ != ticket) return;  // dropped or replaced before it began
    }
    std::unique_ptr<BackgroundBase> background = MakeStageBackground(stageId);
    PictureUploadQueue uploads(*background);
    std::lock_guard<std::mutex> lock(mutex_);
    // Checked a second time because the build ran without the lock, and a drop or a newer request
    // may have come meanwhile.
    if (aheadTicket_ != ticket) {
        deleter_.Push(background.release());
        return;
    }
    KeepPrepared(std::move(background), stageId, std::move(uploads));
    // Cleared only after the background is kept and under the same lock, so a waiter in
    // TakePrepared wakes to find it there.
    buildingAheadStage_ = -1;
    buildAheadDone_.notify_all();
}

void CBackgroundManager::KeepPrepared(std::unique_ptr<BackgroundBase> background,
                                      std::int32_t stageId, PictureUploadQueue uploads) {
    if (prepared_) deleter_.Push(prepared_.release());
    prepared_ = std::move(background);
    preparedStage_ = stageId;
    preparedUploads_ = std::move(uploads);
}

// Does not interrupt a running build; BuildAhead notices by comparing tickets. A request carrying
// 7 is stale once the counter reads 8, and the largest value wraps to 0 and moves on to 1.
void CBackgroundManager::CancelBuildAhead() {
    ++aheadTicket_;
    if (aheadTicket_ == 0) ++aheadTicket_;  // 0 marks a stage switch
    buildingAheadStage_ = -1;
    buildAheadDone_.notify_all();
}

void CBackgroundManager::DropPreparedStage() {
    std::lock_guard<std::mutex> lock(mutex_);
    CancelBuildAhead();
    if (prepared_) deleter_.Push(prepared_.release());
    // Must be reset along with prepared_, or a later PrepareStage for the same stage would return
    // early with nothing kept.
    preparedStage_ = -1;
    preparedUploads_ = {};
}

std::int32_t CBackgroundManager::PreparedStage() {
    std::lock_guard<std::mutex> lock(mutex_);
    return preparedStage_;
}

void CBackgroundManager::Clear() {
    backdrop_.Reset();
    darkeningLevel_ = 255;
    darkeningRequest_ = 0;
    maskColor_[0] = maskColor_[1] = maskColor_[2] = 0.0f;
    SetBackgroundOffset(0.0f, 0.0f);
    std::lock_guard<std::mutex> lock(mutex_);
    // Handing over and emptying the list happen under one lock, so no draw can reach a background
    // the deleter may already be freeing.
    for (BackgroundBase* background : live_) deleter_.Push(background);
    live_.clear();
}

void CBackgroundManager::Update() {
    CWeatherManager* weather = GetWeatherManager();
    std::int32_t atmosphereWeather = kNoWeather;
    if (darkeningRequest_ != 0) {
        // Summed as an int so that it can be clamped before narrowing: 255 with a request of -300
        // gives -45, which becomes 60.
        int level = darkeningLevel_ + darkeningRequest_;
        if (level > 255) level = 255;
        if (level < kLowestDarkening) level = kLowestDarkening;
        darkeningLevel_ = static_cast<std::uint8_t>(level);
        darkeningRequest_ = 0;
    } else {
        // Compared before adding because 250 + 10 would not fit in eight bits. From 60 the level
        // is back at 255 after 20 frames without a request.
        darkeningLevel_ = darkeningLevel_ >= 255 - kDarkeningRecovery
                              ? std::uint8_t{255}
                              : static_cast<std::uint8_t>(darkeningLevel_ + kDarkeningRecovery);
        if (weather) atmosphereWeather = weather->skyWeather;
    }
    UpdateWeatherAtmosphere(atmosphereWeather);
    backdrop_.StepScroll();
    if (weather) {
        for (int i = 0; i < 3; ++i) {
            maskColor_[i] =
                EaseToward(maskColor_[i], weather->atmosphereTargets[i] * weather->atmosphereScale);
        }
        weather->StepSkyFade();
    }

    const BackgroundOffset offset = GetBackgroundOffset();
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = live_.begin(); it != live_.end();) {
        BackgroundBase* background = *it;
        background->maskColor[0] = maskColor_[0];
        background->maskColor[1] = maskColor_[1];
        background->maskColor[2] = maskColor_[2];
        background->offsetX = offset.x;
        background->offsetY = offset.y;
        background->StepFade();
        // The size is read afresh for each entry, so the last background left is never removed,
        // even if hidden.
        if (live_.size() > 1 && background->fadeMode == kBackgroundHidden) {
            deleter_.Push(background);
            it = live_.erase(it);
            continue;
        }
        background->Update();
        ++it;
    }
}

void CBackgroundManager::DrawBack() {
    CWeatherManager* weather = GetWeatherManager();
    if (weather) {
        weather->DrawSky();
        weather->DrawEffects(-2);
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Needs the lock because the loader thread can replace the queue together with the
        // prepared background.
        preparedUploads_.UploadSome();
        for (BackgroundBase* background : live_) background->DrawBack();
    }
    // Comes after the back layer and before DrawMiddle, so the backdrop covers only the far
    // scenery and the weather behind it.
    DrawSpellBackdrop();
}

void CBackgroundManager::DrawMiddle() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (BackgroundBase* background : live_) background->DrawMiddle();
    }
    if (CWeatherManager* weather = GetWeatherManager()) weather->DrawEffects(-1);
}

void CBackgroundManager::DrawFront() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (BackgroundBase* background : live_) background->DrawFront();
    }
    if (CWeatherManager* weather = GetWeatherManager()) weather->DrawEffects(1);
}

void CBackgroundManager::DrawSpellBackdrop() {
    backdrop_.Draw(darkeningLevel_);
}

void CBackgroundManager::SetupShadow(CSpriteEx& shadow) {
    std::lock_guard<std::mutex> lock(mutex_);
    // During a crossfade the newest background decides; with none live the shadow is left as it
    // came.
    if (!live_.empty()) live_.back()->SetupShadow(shadow);
}

void CBackgroundManager::UpdateSky(int stage) {
    if (CWeatherManager* weather = GetWeatherManager()) weather->UpdateSky(stage);
}

void CBackgroundManager::SetBackdropTexture(int side, std::uint32_t texture) {
    backdrop_.SetTexture(side, texture);
}

void CBackgroundManager::WaitForPendingLoads() {
    // Call it without holding mutex_, which the awaited builds need in order to finish.
    loader_.WaitUntilIdle();
}

void CBackgroundManager::WaitForPendingDeletions() {
    deleter_.WaitUntilIdle();
}

std::size_t CBackgroundManager::LiveCount() {
    // Backgrounds still fading out count too, so a crossfade between two stages gives 2.
    std::lock_guard<std::mutex> lock(mutex_);
    return live_.size();
}

std::size_t CBackgroundManager::PendingDeletions() {
    return deleter_.Pending();
}
