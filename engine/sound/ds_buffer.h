#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/pcm_format.h"
#include "platform/sound_buffer.h"

// One sound buffer of the game: a loaded effect, a temporary or a music ring.
class CDSBuffer {
  public:
    CDSBuffer() = default;
    virtual ~CDSBuffer();
    CDSBuffer(const CDSBuffer&) = delete;
    CDSBuffer& operator=(const CDSBuffer&) = delete;

    // A silent buffer of size bytes in the format; false after a message box.
    virtual bool Create(const platform::PcmFormat& format, uint32_t size);
    // Drops the buffer (a derived buffer drops its extras first).
    virtual void Release();

    // Releases any buffer held, creates one through Create and copies size bytes in (or
    // fills it with silence when bytes is null).
    bool CreateFilled(uint32_t size, const platform::PcmFormat& format, const void* bytes);
    // Releases any buffer held and loads a wave file (through the data files) into a new one.
    bool LoadWave(const std::string& path);

    void SetVolume(int32_t hundredths_db);
    void StopIfPlaying();
    bool FillSilence();

    platform::SoundBuffer* GetBuffer() const { return buffer_.get(); }
    uint32_t GetSize() const { return size_; }

  protected:
    std::unique_ptr<platform::SoundBuffer> buffer_;
    uint32_t size_ = 0;
};
