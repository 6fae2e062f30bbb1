/*
 * Keeps music tracks in a pool and moves their handles between a list to open, a list being played
 * and a list to close. The stream thread steps the playing tracks and passes finished ones to the
 * close list; the open/close thread opens queued tracks and releases closed ones. One lock guards
 * the lists and the fields the tracks share with callers, but files are opened outside it so that
 * streaming goes on meanwhile.
 */
#include "engine/sound/bgm_manager.h"

#include <algorithm>

namespace {

constexpr uint32_t kOpenCloseItemWaitMs = 1;

}  // namespace

CBgmManager::CBgmManager(BgmClock clock) : clock_(std::move(clock)) {}

CBgmManager::~CBgmManager() {
    Stop();
}

void CBgmManager::Start() {
    if (running_) return;
    running_ = true;
    base_volume_ = 1.0f;
    master_volume_ = 1.0f;
    stream_thread_.Start([this] { return StreamThread(); });
    stream_thread_.SetPriority(ThreadPriority::kTimeCritical);
    open_close_thread_.Start([this] { return OpenCloseThread(); });
    open_close_thread_.SetPriority(ThreadPriority::kNormal);
}

void CBgmManager::Stop() {
    // The flag falls before the events are set, so a woken thread sees it and leaves. Both joins
    // come before lock_ is taken, as a thread may need that lock to finish its round.
    running_ = false;
    open_close_event_.Set();
    stream_event_.Set();
    stream_thread_.Join();
    open_close_thread_.Join();
    lock_.Lock();
    CScopedLock scoped(&lock_);
    for (auto* list : {&playing_, &to_open_, &to_close_}) {
        for (BgmHandle handle : *list) pool_.Release(handle);
        list->clear();
    }
}

void CBgmManager::CreateBgm(BgmHandle* handle) {
    BgmBuffer* track = pool_.Alloc(handle);
    if (track) track->SetClock(&clock_);
}

// Returns true in every case; a failed open shows only when the handle is released and stops being
// valid.
bool CBgmManager::Open(BgmHandle handle, const std::string& path, bool background, float volume) {
    BgmBuffer* track = nullptr;
    {
        lock_.Lock();
        CScopedLock scoped(&lock_);
        track = pool_.Get(handle);
        if (!track) return true;
        // A track opens once; opening it again while it streams would pull its ring and
        // stream from under the stream thread.
        if (track->IsOpened() || !track->GetName().empty()) return true;
        track->Setup(path, base_volume_ * master_volume_, volume);
        if (background) {
            to_open_.push_back(handle);
            open_close_event_.Set();
            return true;
        }
    }
    // lock_ is free here because the track takes it itself for the last part of its opening. The
    // handle is on no list yet, so neither thread steps or releases the track.
    const bool opened = track->Open(lock_);
    lock_.Lock();
    CScopedLock scoped(&lock_);
    if (opened) {
        playing_.push_back(handle);
    } else {
        to_close_.push_back(handle);
        open_close_event_.Set();
    }
    return true;
}

void CBgmManager::Play(BgmHandle handle, uint32_t delay) {
    lock_.Lock();
    CScopedLock scoped(&lock_);
    if (BgmBuffer* track = pool_.Get(handle)) track->Play(delay);
}

void CBgmManager::Pause(BgmHandle handle) {
    lock_.Lock();
    CScopedLock scoped(&lock_);
    if (BgmBuffer* track = pool_.Get(handle)) track->Pause();
}

void CBgmManager::FadeOut(BgmHandle handle, uint32_t duration, uint32_t delay, bool close_after) {
    lock_.Lock();
    CScopedLock scoped(&lock_);
    // A zero duration ignores the delay: the volume drops at once, and close_after takes effect at
    // a following stream step.
    if (BgmBuffer* track = pool_.Get(handle)) track->Fade(duration, delay, 0.0f, close_after);
}

void CBgmManager::FadeTo(BgmHandle handle, uint32_t duration, uint32_t delay, float volume) {
    lock_.Lock();
    CScopedLock scoped(&lock_);
    if (BgmBuffer* track = pool_.Get(handle)) track->Fade(duration, delay, volume, false);
}

void CBgmManager::PlaySyncedTo(BgmHandle handle, BgmHandle reference) {
    lock_.Lock();
    CScopedLock scoped(&lock_);
    BgmBuffer* track = pool_.Get(handle);
    BgmBuffer* reference_track = pool_.Get(reference);
    // A track not yet open keeps the link and finishes the start in its own open; until then the
    // reference is not closed.
    if (track && reference_track) track->StartSyncedTo(reference_track);
}

void CBgmManager::SetMasterVolume(float volume) {
    lock_.Lock();
    CScopedLock scoped(&lock_);
    master_volume_ = std::clamp(volume, 0.0f, 1.0f);
    // Tracks still waiting to open keep the factor they were set up with.
    for (BgmHandle handle : playing_) {
        if (BgmBuffer* track = pool_.Get(handle)) {
            track->SetMasterFactor(base_volume_ * master_volume_);
        }
    }
}

bool CBgmManager::IsValid(BgmHandle handle) {
    return pool_.Get(handle) != nullptr;
}

void CBgmManager::StepStreams() {
    lock_.Lock();
    CScopedLock scoped(&lock_);
    bool closing = false;
    for (auto it = playing_.begin(); it != playing_.end();) {
        BgmBuffer* track = pool_.Get(*it);
        if (track && track->Update()) {
            to_close_.push_back(*it);
            it = playing_.erase(it);
            closing = true;
        } else {
            ++it;
        }
    }
    if (closing) open_close_event_.Set();
}

bool CBgmManager::HasQueuedWork() {
    lock_.Lock();
    CScopedLock scoped(&lock_);
    return !to_open_.empty() || !to_close_.empty();
}

void CBgmManager::ProcessOpenClose() {
    // Each pass opens at most one track but empties the close list: with three to open and two to
    // close, the first pass opens one and releases both, and two more passes open the rest.
    while (HasQueuedWork()) {
        open_close_event_.WaitFor(kOpenCloseItemWaitMs);
        BgmHandle handle = 0;
        BgmBuffer* track = nullptr;
        {
            lock_.Lock();
            CScopedLock scoped(&lock_);
            if (!to_open_.empty()) {
                handle = to_open_.front();
                to_open_.pop_front();
                track = pool_.Get(handle);
            }
        }
        // The track is on no list while it opens; play, pause and fade only change its
        // fields under the lock meanwhile.
        const bool opened = track && track->Open(lock_);
        lock_.Lock();
        CScopedLock scoped(&lock_);
        if (track) {
            (opened ? playing_ : to_close_).push_back(handle);
        }
        // Released under lock_, so no call is still using a pointer it looked up under the same
        // lock.
        for (BgmHandle closed : to_close_) pool_.Release(closed);
        to_close_.clear();
    }
}

uint32_t CBgmManager::StreamThread() {
    while (running_) {
        // Nothing signals this event while running: the wait is the stream period.
        stream_event_.WaitFor(kStreamPeriodMs);
        if (!running_) break;
        // At 44.1 kHz, 16-bit stereo, a 32768-byte chunk lasts about 186 ms, so a track needs a
        // new one only every eleven or twelve steps.
        StepStreams();
    }
    return 0;
}

uint32_t CBgmManager::OpenCloseThread() {
    while (running_) {
        open_close_event_.Wait();
        if (!running_) break;
        ProcessOpenClose();
    }
    return 0;
}

CBgmManager& GetBgmManager() {
    static CBgmManager manager;
    return manager;
}
