#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <string>

#include "engine/core/critical_section.h"
#include "engine/core/handle_manager_ex.h"
#include "engine/core/thread.h"
#include "engine/sound/bgm_buffer.h"
#include "platform/auto_reset_event.h"

// Names a piece of music in the music manager; 0 names none.
using BgmHandle = uint32_t;

// Owns every piece of music: a pool of tracks, a stream thread that keeps their rings
// filled every 16 ms and a thread that opens and closes tracks in the background.
class CBgmManager {
  public:
    static constexpr uint32_t kStreamPeriodMs = 16;

    // The clock drives delayed starts and fades; tests give their own.
    explicit CBgmManager(BgmClock clock = {});
    ~CBgmManager();
    CBgmManager(const CBgmManager&) = delete;
    CBgmManager& operator=(const CBgmManager&) = delete;

    void Start();
    void Stop();
    bool IsRunning() const { return running_; }

    void CreateBgm(BgmHandle* handle);
    bool Open(BgmHandle handle, const std::string& path, bool background, float volume);
    void Play(BgmHandle handle, uint32_t delay);
    void Pause(BgmHandle handle);
    void FadeOut(BgmHandle handle, uint32_t duration, uint32_t delay, bool close_after);
    void FadeTo(BgmHandle handle, uint32_t duration, uint32_t delay, float volume);
    void PlaySyncedTo(BgmHandle handle, BgmHandle reference);
    void SetMasterVolume(float volume);
    float GetMasterVolume() const { return master_volume_; }

    // One round of the stream thread: steps every playing track and hands the ones that
    // asked to close to the open/close thread.
    void StepStreams();
    // One round of the open/close thread: opens and releases until both lists are empty.
    void ProcessOpenClose();

    // Whether the handle still names a track (it is released once closed).
    bool IsValid(BgmHandle handle);
    // Runs a function on the named track under the manager's lock; false when the handle
    // names nothing.
    template <typename Function>
    bool Inspect(BgmHandle handle, Function&& function) {
        lock_.Lock();
        CScopedLock scoped(&lock_);
        BgmBuffer* track = pool_.Get(handle);
        if (!track) return false;
        function(static_cast<const BgmBuffer&>(*track));
        return true;
    }

  private:
    uint32_t StreamThread();
    uint32_t OpenCloseThread();
    bool HasQueuedWork();

    BgmClock clock_;
    CThread stream_thread_;
    CThread open_close_thread_;
    platform::AutoResetEvent stream_event_;
    platform::AutoResetEvent open_close_event_;
    std::atomic<bool> running_{false};
    CCriticalSection lock_;
    CHandleManagerEx<BgmBuffer> pool_;
    std::deque<BgmHandle> playing_;
    std::deque<BgmHandle> to_open_;
    std::deque<BgmHandle> to_close_;
    float master_volume_ = 1.0f;
    float base_volume_ = 1.0f;
};

// The game's music manager.
CBgmManager& GetBgmManager();
