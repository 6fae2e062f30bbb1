#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/handle_manager.h"
#include "engine/sound/ds_3d_buffer.h"
#include "engine/sound/ds_buffer.h"

// Names a loaded sound effect; 0 names none.
using SoundHandle = uint32_t;

// Owns every loaded sound effect behind a handle, the master volume of effects and the
// temporary buffers.
class CSEManager {
  public:
    static constexpr int kTempBufferCount = 32;
    static constexpr uint32_t kTempBufferBytes = 262144;
    // The temporaries' format: 16-bit mono at 44100 samples per second.
    static constexpr platform::PcmFormat kTempFormat{1, 44100, 16};

    CSEManager() = default;
    CSEManager(const CSEManager&) = delete;
    CSEManager& operator=(const CSEManager&) = delete;

    bool CreateTempBuffers();
    void ReleaseTempBuffers();

    // Gives out handle 0 when the sound cannot be loaded.
    void LoadSound(SoundHandle* handle, const std::string& path);
    // False for 0 or a handle that names nothing.
    bool FreeSound(SoundHandle handle);
    // Restarts the sound from its beginning, once.
    void PlaySound(SoundHandle handle);
    void SetVolume(SoundHandle handle, float volume);
    // Clamped to 0..1; loaded sounds keep their volume until SetVolume is called for them.
    void SetMasterVolume(float volume);
    float GetMasterVolume() const { return master_volume_; }

    // The buffer a handle names, or null.
    CDSBuffer* GetSound(SoundHandle handle);
    const CDSBuffer& GetTempBuffer(int index) const { return temp_buffers_[index]; }
    const CDS3DBuffer& GetTemp3DBuffer(int index) const { return temp_3d_buffers_[index]; }

  private:
    CHandleManager<std::unique_ptr<CDSBuffer>> sounds_;
    CDSBuffer temp_buffers_[kTempBufferCount];
    CDS3DBuffer temp_3d_buffers_[kTempBufferCount];
    float master_volume_ = 1.0f;
    float base_volume_ = 1.0f;
};

// The game's sound-effect manager.
CSEManager& GetSEManager();
// Replaces the game's manager with a fresh one (tests).
void ResetSEManager();
