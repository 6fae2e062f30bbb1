#pragma once

#include <array>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>

#include "battle/stage/background_base.h"
#include "battle/stage/picture_upload_queue.h"
#include "battle/stage/spell_backdrop.h"
#include "battle/stage_services.h"
#include "battle/worker_thread.h"
#include "effects/shadow_style.h"

// A stage switch, or a stage to build ahead, waiting for the loader thread.
struct BackgroundRequest {
    std::int32_t stageId;
    float fadeStep;
    // Nonzero for a stage built ahead: the ticket of its PrepareStageAhead, which a later
    // request or a drop makes stale.
    std::uint32_t aheadTicket = 0;
};

// The battle system's single owner of stage backgrounds. It switches stages with a
// crossfade (building the new background on a loader thread when asked, or taking one a
// loader job or its own loader thread built ahead and whose pictures the frames since have
// uploaded), hands retired backgrounds to a deleter thread, tints them with
// the weather's mask colour, runs the weather's per-frame visuals, draws the scenery in three
// layers and the spell-card backdrop, and styles the fighters' shadows. It is the stage
// services that fighter and battle code call, and the shadow style, for its whole life.
//
// The live list and the background built ahead are shared with the loader threads and
// guarded by a lock; a background is built outside it, so only the final append and the
// fade-mode changes wait for the game thread's frame. The two threads' queues have locks of
// their own.
class CBackgroundManager : public IStageServices, public IShadowStyle {
  public:
    CBackgroundManager();
    ~CBackgroundManager() override;
    CBackgroundManager(const CBackgroundManager&) = delete;
    CBackgroundManager& operator=(const CBackgroundManager&) = delete;

    // Chooses the stage: on the loader thread when asynchronous is set, a background is live
    // and the fade is positive; otherwise at once on the calling thread.
    void SetStage(int stageId, int fadeFrames, bool asynchronous) override;
    // Builds the stage's background on the calling thread (a loader job's) and keeps it,
    // not live, for the SetStage that asks for that stage; until then each DrawBack hands
    // the device a few of its pictures. It replaces one built or being built ahead for
    // another stage; below 0 builds none.
    void PrepareStage(std::int32_t stageId);
    // IStageServices: the same on the loader thread. A SetStage of that stage that comes
    // before the build is done waits for it, so the stage changes on the same frame either
    // way; one never asked for is kept as PrepareStage's.
    void PrepareStageAhead(int stageId) override;
    // Lets the background built ahead go, if any, and any still being built.
    void DropPreparedStage();
    // Retires every live background at once and resets the backdrop state; one built ahead
    // stays (an arcade route clears the last match's stage before it asks for the next).
    void Clear();
    void Update();
    void DrawBack();
    void DrawMiddle();
    void DrawFront();
    void DrawSpellBackdrop();
    SpellBackdrop& Backdrop() { return backdrop_; }
    void SetupShadow(CSpriteEx& shadow) override;

    // IStageServices: the sky follows the weather manager; the backdrop slots are ours.
    void UpdateSky(int stage) override;
    void SetBackdropTexture(int side, std::uint32_t texture) override;

    // A signed step for the darkening level, taken by the next Update (0 for none).
    void RequestDarkening(std::int32_t step) { darkeningRequest_ = step; }
    std::uint8_t DarkeningLevel() const { return darkeningLevel_; }
    const float* MaskColor() const { return maskColor_; }

    // Blocks until every queued request has been built (builds ahead included).
    void WaitForPendingLoads();
    // Blocks until the deleter has deleted everything handed to it.
    void WaitForPendingDeletions();
    std::size_t LiveCount();
    std::size_t PendingDeletions();
    // Calls the function with each live background, oldest first, under the lock.
    template <typename Function>
    void ForEachLive(Function&& function) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (BackgroundBase* background : live_) function(*background);
    }
    // Calls the function with the background built ahead, if any, under the lock; false
    // when there is none.
    template <typename Function>
    bool ForPrepared(Function&& function) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!prepared_) return false;
        function(*prepared_);
        return true;
    }
    // The stage of the background built ahead, or -1.
    std::int32_t PreparedStage();

  private:
    // Builds and appends one background (the one built ahead when it is of this stage); the
    // ones already live start fading out. The loader thread must not wait for a build ahead
    // queued behind it.
    void CreateBackground(std::int32_t stageId, float fadeStep, bool waitForBuildAhead);
    // The background built ahead when it is of the stage (it is then no longer kept), or null;
    // waiting first for the loader thread's build of that stage, if one is under way.
    std::unique_ptr<BackgroundBase> TakePrepared(std::int32_t stageId, bool waitForBuildAhead);
    // The loader thread's part of PrepareStageAhead.
    void BuildAhead(std::int32_t stageId, std::uint32_t ticket);
    // Keeps a built background aside, replacing the one kept before. Under the lock.
    void KeepPrepared(std::unique_ptr<BackgroundBase> background, std::int32_t stageId,
                      PictureUploadQueue uploads);
    // Makes the loader thread's build ahead stale and wakes whoever waits for it. Under the lock.
    void CancelBuildAhead();

    std::mutex mutex_;
    std::list<BackgroundBase*> live_;
    std::unique_ptr<BackgroundBase> prepared_;
    std::int32_t preparedStage_ = -1;
    PictureUploadQueue preparedUploads_;
    // The stage the loader thread builds ahead (-1 none), the ticket of that request, and the
    // signal that it is kept or given up.
    std::int32_t buildingAheadStage_ = -1;
    std::uint32_t aheadTicket_ = 0;
    std::condition_variable buildAheadDone_;

    SpellBackdrop backdrop_;
    std::uint8_t darkeningLevel_ = 255;
    std::int32_t darkeningRequest_ = 0;
    float maskColor_[3] = {0.0f, 0.0f, 0.0f};

    // Last, so they start after the state their handlers use. Requests still queued when
    // the manager goes are built (and then deleted with the live ones).
    WorkerThread<BackgroundRequest> loader_;
    WorkerThread<BackgroundBase*> deleter_;
};

// The manager of the battle system, or null before it exists.
CBackgroundManager* GetBackgroundManager();
