#pragma once

#include <cstdint>

#include "platform/pcm_format.h"

namespace platform {

class SoundMixer;
struct SoundVoice;

// Status bits of a sound buffer.
constexpr uint32_t kSoundStatusPlaying = 0x1;
constexpr uint32_t kSoundStatusLooping = 0x4;

// Volume and pan are in hundredths of a decibel.
constexpr int32_t kSoundVolumeMin = -10000;  // silence
constexpr int32_t kSoundVolumeMax = 0;
constexpr int32_t kSoundPanLeft = -10000;
constexpr int32_t kSoundPanRight = 10000;

// One block of PCM samples in a mixer, played once or as a looping ring. Byte offsets
// (cursors, positions, writes) are counted from the buffer's start.
class SoundBuffer {
  public:
    SoundBuffer() = default;
    ~SoundBuffer() { Release(); }
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    // Releases what it held, then makes a stopped buffer of the given size filled with
    // zeros; a trailing part frame is kept but never played. False for an unsupported
    // format, less than one frame or more than 256 MB.
    bool Create(SoundMixer& mixer, const PcmFormat& format, uint32_t bytes);
    void Release();
    bool IsCreated() const { return voice_ != nullptr; }
    uint32_t Size() const;
    PcmFormat Format() const;

    // Copies bytes in at the offset, continuing at the start when they run past the end,
    // as into a ring. False without a buffer, for an offset outside it or more bytes than
    // it holds.
    bool Write(uint32_t offset, const void* bytes, uint32_t count);
    // Sets every byte to the value.
    bool Fill(uint8_t value);

    bool Play(bool looping);
    void Stop();
    uint32_t GetStatus() const;
    // The play cursor is the next byte the mixer reads; everything before it has been
    // mixed, so the write cursor (the first byte safe to change) is the same offset.
    bool GetCursors(uint32_t* play, uint32_t* write) const;
    // Moves the play cursor (rounded down to a whole frame). False outside the buffer.
    bool SetPosition(uint32_t offset);

    void SetVolume(int32_t hundredths_db);
    int32_t GetVolume() const;
    void SetPan(int32_t hundredths_db);
    int32_t GetPan() const;
    // Playback rate in samples per second; 0 restores the format's own rate.
    void SetFrequency(uint32_t samples_per_second);
    uint32_t GetFrequency() const;

  private:
    SoundMixer* mixer_ = nullptr;
    SoundVoice* voice_ = nullptr;
};

}  // namespace platform
