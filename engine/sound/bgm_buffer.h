#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/sound/ds_buffer.h"
#include "engine/sound/ogg_stream.h"
#include "platform/pcm_format.h"

class CCriticalSection;

// Milliseconds of the clock the music runs on (injectable for tests).
using BgmClock = std::function<uint32_t()>;

// One piece of music: an Ogg Vorbis stream decoded into a looping 1 MB ring, 32 KB at a
// time. Pooled by the music manager, which steps it under its lock.
class BgmBuffer {
  public:
    static constexpr uint32_t kRingBytes = 1048576;
    static constexpr uint32_t kChunkBytes = 32768;
    static constexpr uint32_t kReadBytes = 4096;
    static constexpr uint32_t kNoEnd = 0xFFFFFFFF;
    static constexpr int32_t kStatePlay = 0;
    static constexpr int32_t kStateStopped = 3;

    BgmBuffer() = default;
    ~BgmBuffer();
    BgmBuffer(const BgmBuffer&) = delete;
    BgmBuffer& operator=(const BgmBuffer&) = delete;

    void SetClock(const BgmClock* clock) { clock_ = clock; }

    void Setup(const std::string& path, float master_factor, float volume);
    // Opens the stream and the ring without the lock, then finishes the set-up under it:
    // the fields it shares with play, pause and fade are written only under the lock.
    bool Open(CCriticalSection& lock);
    void Fade(uint32_t duration, uint32_t delay, float target, bool close_after);
    // One stream step; true asks the manager to close the track.
    bool Update();
    void StartSyncedTo(BgmBuffer* reference);

    // The manager's operations on a track (called under its lock).
    void Play(uint32_t delay);
    void Pause();
    void SetMasterFactor(float master_factor);

    bool IsOpened() const { return opened_; }
    int32_t GetState() const { return state_; }
    float GetVolume() const { return volume_; }
    const std::string& GetName() const { return name_; }
    const platform::PcmFormat& GetFormat() const { return format_; }
    double GetLoopStart() const { return loop_start_; }
    double GetLoopEnd() const { return loop_end_; }
    const CDSBuffer& GetRing() const { return ring_; }
    BgmBuffer* GetSyncReference() const { return sync_reference_; }
    BgmBuffer* GetWaiter() const { return waiter_; }

  private:
    uint32_t Now() const;
    bool OpenOggStream();
    void CloseOggStream();
    // Decodes up to one chunk into block; returns the bytes decoded (the rest is zeros).
    uint32_t FillMusicChunk(uint8_t* block);
    // Decodes one chunk into the ring at the write position and moves it on.
    void WriteNextChunk();
    void WriteSilentChunk();
    bool CursorInLastChunk(uint32_t write_cursor) const;
    bool PlayCursorPastEnd(uint32_t play_cursor) const;
    bool GetRingCursors(uint32_t* play, uint32_t* write) const;
    bool IsRingPlaying() const;
    void PlayRing();
    void ApplyVolume();
    // Waits for the reference's position, replacing any earlier link on either side.
    void WaitFor(BgmBuffer* reference);
    // Drops this track's reference (and the reference's note of it as its waiter).
    void UnlinkReference();
    // Drops this track's waiter (and the waiter's note of this track as its reference).
    void UnlinkWaiter();

    const BgmClock* clock_ = nullptr;
    std::string name_;
    int32_t state_ = kStateStopped;
    bool opened_ = false;
    CDSBuffer ring_;
    OggStream stream_;
    platform::PcmFormat format_;
    uint32_t average_bytes_per_second_ = 0;
    double loop_start_ = 0;
    double loop_end_ = 0;
    uint32_t write_position_ = 0;
    uint32_t previous_write_position_ = 0;
    uint32_t end_position_ = kNoEnd;
    uint32_t start_time_ = 0;
    uint32_t fade_start_time_ = 0;
    uint32_t fade_duration_ = 0;
    float volume_ = 0.0f;
    float fade_start_volume_ = 0.0f;
    float fade_target_volume_ = 0.0f;
    float master_factor_ = 1.0f;
    std::vector<uint8_t> block_;
    bool close_after_fade_ = false;
    // A fade of no length that asked to close: the next step closes the track.
    bool close_requested_ = false;
    BgmBuffer* sync_reference_ = nullptr;
    BgmBuffer* waiter_ = nullptr;
};
